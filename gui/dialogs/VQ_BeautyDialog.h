// The toolkit's modal dialog: a dialog from a resource that can take a skinned look (region,
// backgrounds, bitmap-font caption, caption buttons, borders for frameless sizing), darkens while a
// child dialog is open and hosts windowless controls in its back buffer.
#pragma once

#include "gui/controls/button/VQ_UniButtonListener.h"
#include "gui/core/VQControlRC.h"
#include "gui/core/VQMemoryRCDrawingHandler.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/dialogs/VQ_BeautyDialogDesigner.h"
#include "gui/dialogs/VQ_DarkenWndProvider.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/skins/VQDialogTemplate.h"

#include <memory>
#include <vector>

class CVQ_DIB;
class CVQ_DIBBase;
class CVQ_UniButton;
class CVQDCLayer;
class CVQTexFontMapper;

class CVQ_BeautyDialog : public CDialog,
                         public CVQ_UniButtonListener,
                         public CVQ_ControlBase,
                         public CVQ_BeautyDialogDesigner,
                         public CVQMemoryRCDrawingHandler,
                         public CVQ_DarkenWndProvider {
    DECLARE_DYNAMIC(CVQ_BeautyDialog)
public:
    // State bits.
    static const UINT kStateBackBufferDirty = 0x1;
    static const UINT kStateRestart = 0x2;
    // Init mode bits.
    static const int kInitDialogFont = 0x1;
    static const int kInitRescale = 0x2;
    static const int kDefaultCaptionBar = 19;
    static const int kCaptionTextChars = 128;
    static const size_t kBackgrounds = 3;

    CVQ_BeautyDialog(UINT templateId, CWnd* parent, int initMode);
    ~CVQ_BeautyDialog() override;

    // Added operations, in slot order.
    // handled != 0: 1 at once. Else how bit 0 shows head and text joined in a box, bit 1 ends the
    // dialog with IDCANCEL; 0.
    virtual int ReportError(int handled, UINT how, const char* head, const char* text);
    virtual bool IsSizable();
    virtual int PaintWindowlessControls(CDC* dc, const RECT* clip, UINT blitMode, int alpha);
    virtual void DrawBackground(CDC* dc, const RECT* rect, const RECT* source, const POINT* at,
                                bool drawCaption);
    virtual void DrawWindowlessBackground(CDC* dc, const RECT* rect);
    virtual void DrawCaptionText(CDC* dc);
    virtual bool OnDialogKey(int key);
    virtual bool OnSpaceKey(UINT id);

    // Dialog overrides.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* info) const override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Caption buttons.
    void OnUniButtonClicked(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;

    // Control base: the window rectangle on the screen.
    CVQPoint<int> GetPosition() const override;
    void SetPosition(CVQPoint<int> position) override;
    CVQSize<int> GetSize() const override;
    void SetSize(CVQSize<int> size) override;

    // Windowless-drawing host.
    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override;
    void InvalidateHostRect(const RECT* rect) override;
    void InvalidateHost() override;
    void DrawHostBackground(CDC* dc, const RECT* rect) override;

    // Setters.
    void SetDialogFlags(UINT flags, COLORREF backgroundColor, CVQ_DIBBase* background, const RECT* placement);
    // The bits that were set before; clear removes the bits, else they are added.
    UINT ModifyFlags(UINT bits, bool clear);
    UINT GetDialogFlags() const { return m_nFlags; }
    // Taken only between 0 and the client height.
    bool SetCaptionBarHeight(int height);
    int GetCaptionBarHeight() const { return m_nCaptionBar; }
    RECT SetDialogBorders(const RECT& borders);
    RECT GetDialogBorders() const { return m_borders; }
    void SetCaptionButtonOffset(int x, int y);
    // which: 32 close, 64 maximise, 128 restore, 256 minimise; false when that button's flag is clear.
    bool GetCaptionButton(UINT which, CWnd** button, int* id) const;
    void GetOuterWindowRect(RECT* rect) const;
    BOOL SetOuterWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags);

    // Look (template application, region, backgrounds, caption font).
    bool ApplyTemplateOptions(const BeautyDialogOptions* options);
    // -1 removes the brush; the previous colour.
    COLORREF SetBackgroundColor(COLORREF color);
    // The control base's colour property is the same colour (alpha 0 for none).
    RGBAColor<short> GetBackgroundColor() const override;
    void SetBackgroundColor(RGBAColor<short> color) override;
    COLORREF GetBackgroundColorRef() const { return m_backgroundColor; }
    void SetBackgroundDIB(CVQ_DIBBase* bitmap, const RECT* placement, int index);
    int SelectBackground(int index);
    int GetSelectedBackground() const { return m_nBackground; }
    bool SetCaptionFont(const VQCaptionBarItem* caption);
    bool SetRegionDIB(CVQ_DIBBase* bitmap, const tagsVQGUIGenericOptions* options);
    bool SetRegionCorners(int width, int height);
    bool SetRegionPoints(const std::vector<RECT>& points);
    void SetBackgroundGeneric(const tagsVQGUIGenericOptions& options) { m_backgroundGeneric = options; }
    const tagsVQGUIGenericOptions& GetBackgroundGeneric() const { return m_backgroundGeneric; }
    CVQTexFontMapper* GetCaptionFont() const { return m_pCaptionFont.get(); }
    CVQControlRC& GetBackBuffer() { return m_backBuffer; }
    bool IsBackBufferDirty() const { return (m_nState & kStateBackBufferDirty) != 0; }
    // Times the background was drawn from its bitmap (for tests and tools).
    int GetBackgroundDrawCount() const { return m_nBackgroundDraws; }
    void RestartModal() { m_nState |= kStateRestart; }
    bool IsWindowlessDrawing();

    // Live skinned dialog windows of this thread.
    static int GetLiveDialogCount();

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnNcLButtonDown(UINT hitTest, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnNcPaint();
    LRESULT OnNcHitTest(CPoint point);
    void OnSize(UINT type, int cx, int cy);
    void OnMove(int x, int y);
    void OnActivate(UINT state, CWnd* other, BOOL minimised);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnMeasureItem(int id, LPMEASUREITEMSTRUCT item);
    BOOL OnToolTipNeedText(UINT id, NMHDR* header, LRESULT* result);
    void OnEnable(BOOL enable);
    void OnWindowPosChanging(WINDOWPOS* position);
    DECLARE_MESSAGE_MAP()

private:
    CVQ_Sender Sender();
    void ReleaseLook();
    void FreeTemplateCopy();
    void CreateCaptionButtons();
    void DestroyCaptionButtons();
    void PlaceCaptionButtons();
    CVQ_UniButton* MakeCaptionButton(int rightFrom, int rightTo);
    void MeasureNonClient();
    void RebuildRegion();
    bool HasRegionSource() const;
    void RebuildBackground(int cx, int cy);
    void PaintBackground(CDC* dc, const RECT* rect);
    void RefreshBackBuffer(CDC* dc, const RECT* rect);
    void ApplyCaptionColors(bool active);
    bool IsSizableStyle() const;
    void RemoveSysMenuForSizing();

    // Construction values.
    UINT m_nTemplateId;
    int m_nInitMode;
    UINT m_nFlags = 0;
    UINT m_nSavedStyle = 0;
    UINT m_nSavedExStyle = 0;
    bool m_bStyleSaved = false;
    HBRUSH m_hBackgroundBrush = NULL;
    COLORREF m_backgroundColor = 0xFFFFFFFF;
    std::unique_ptr<CVQ_DIB> m_backgrounds[kBackgrounds];
    RECT m_placements[kBackgrounds] = {};
    int m_nBackground = 0;
    RECT m_nonClient = {0, 0, 0, 0};
    RECT m_lastClientInWindow = {0, 0, 0, 0};
    CRgn m_nonClientRegion;
    CRgn m_region;
    std::unique_ptr<CVQ_DIB> m_pRegionDib;
    tagsVQGUIGenericOptions m_regionGeneric;
    int m_nCornerWidth = 0;
    int m_nCornerHeight = 0;
    std::vector<RECT> m_regionPoints;
    int m_nCaptionBar = kDefaultCaptionBar;
    RECT m_borders = {3, 3, 3, 3};
    bool m_bHasCaption = true;
    bool m_bHasFrame = true;
    std::unique_ptr<CVQ_UniButton> m_pClose;
    std::unique_ptr<CVQ_UniButton> m_pMaximize;
    std::unique_ptr<CVQ_UniButton> m_pRestore;
    std::unique_ptr<CVQ_UniButton> m_pMinimize;
    POINT m_closeOffset = {0, 0};
    VQCaptionBarItem m_caption;
    std::unique_ptr<CVQTexFontMapper> m_pCaptionFont;
    tagsVQGUIGenericOptions m_backgroundGeneric;
    std::unique_ptr<CVQDCLayer> m_pCache;
    CVQControlRC m_backBuffer;
    UINT m_nState = kStateBackBufferDirty;
    // The in-memory template with the dialog font, kept until destruction (a restart runs on it again).
    HGLOBAL m_hTemplateCopy = NULL;
    bool m_bTemplateCopy = false;
    bool m_bInitData = false;
    bool m_bCounted = false;
    int m_nBackgroundDraws = 0;
};
