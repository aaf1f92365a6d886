// The universal skinned button: push, status, radio, auto-repeat and colour button in one window class,
// drawn entirely by its look, on its own window or windowless through a host's drawing manager.
#pragma once

#include "gui/controls/button/VQ_DropDownContainerOpener.h"
#include "gui/controls/button/VQ_UniButtonFlags.h"
#include "gui/controls/button/VQ_UniButtonGUIBase.h"
#include "gui/controls/button/VQ_UniButtonListener.h"
#include "gui/controls/icon/VQAnimatedIconControl.h"
#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQ_SimpleControl.h"
#include "gui/graphics/CountedMemory.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQGUIUtils.h"

#include <memory>

struct UniButtonOptions;
class CGUIAnimation;

// Messages to the notify window.
#define VQB_MSG_QUERYDROP 0x9000
#define VQB_MSG_DODROP 0x9001
#define VQB_MSG_PRESSED 0x9029
// Notification codes of WM_COMMAND.
#define VQB_NOTIFY_PRESSED 0x9002
#define VQB_NOTIFY_RELEASED 0x9003
#define VQB_NOTIFY_RBUTTONUP 2

class CVQ_UniButton : public CVQMemoryRCDrawer<CVQ_SimpleControl>,
                      public CVQ_UniButtonListenerAccu,
                      public CVQAnimatedIconControl,
                      public CVQ_UniButtonGUIBaseListener,
                      public CVQ_DropDownContainerOpener {
    DECLARE_DYNAMIC(CVQ_UniButton)
public:
    static constexpr UINT_PTR kRepeatTimer = 64;
    static constexpr int kFirstRepeatInterval = 160;
    static constexpr int kDefaultEffectDuration = 500;

    CVQ_UniButton();
    ~CVQ_UniButton() override;

    conceptual::Property<CVQ_UniButton, SmartPointer<tagsVQGUIGenericOptions>, 1> genericOptions;

    // Creation and configuration.
    BOOL CreateFromTemplate(CWnd* parent, UINT id, UniButtonOptions* options);
    void Init(UINT id, CVQ_DIBBase* standard, CVQ_DIBBase* pressed, const char* text, UINT flags,
              CVQ_DIBBase* second, CVQ_DIBBase* third, CVQ_DIBBase* disabled, const RECT* source,
              CVQ_DIBBase* mask, const POINT* maskOrigin, UINT extendedFlags, bool created);
    void InitControl(UINT id, const char* text, UINT flags, UINT extendedFlags);

    // Owners' operations; without look they do nothing and answer false or 0.
    void SetCheck(int check, bool redraw);
    void SetText(const char* text);
    bool SetColor(COLORREF color, UINT selector, bool redraw);
    void SetColors(COLORREF text, COLORREF pressed, COLORREF mouseOver, COLORREF hilite, COLORREF disabled);
    void SetStateColors(COLORREF text, COLORREF pressed, COLORREF mouseOver);
    UINT SetButtonTextFormat(UINT format);
    void SetTextOffsetAndFormat(const RECT* offset, int format);
    void SetTextOffset(int left, int top, int right, int bottom);
    // state 1 normal, 2 pressed, 4 disabled, 8 highlighted, anything else all four.
    bool SetStateFont(const LOGFONTA* font, WORD state, bool redraw);
    int SetStateDIB(int kind, CVQ_DIBBase* skin, const RECT* source);
    int SetMouseOverDIB(CVQ_DIBBase* skin, const RECT* source);
    SIZE SetMinTextExtent(SIZE extent);
    SIZE SetMaxTextExtent(SIZE extent);
    void SetBorderStyle(WORD style, const RECT* insets, WORD thickness, int segmentX, int segmentY,
                        int penStyle, COLORREF color);
    void SetBorderStyleStruct(const tagsVQBBorderStyle* border);
    void SetMarker(COLORREF color, const RECT* rect, UINT style);
    bool SetHoverDIBIndexes(short normal, short checked);
    bool SetDisabledDIBIndexes(short normal, short checked);
    void SetGenericDrawing(const RECT* offset, UINT type);
    void SetGenericOptions(const tagsVQGUIGenericOptions* options);
    void SetHandledKeys(UINT keys);
    void SetForcePressed(int selector);
    int Redraw(BOOL erase);
    int RedrawRect(const RECT* rect, BOOL erase);
    UINT GetFlags(BOOL extended) const;
    SIZE GetTextExtent();
    // False when a listener of the new size destroyed the button.
    [[nodiscard]] bool SizeToText();
    CVQ_DIB* GetStateDIBByIndex(short index) const;
    CVQ_UniButtonGUIBase* GetLook() const { return m_pLook.get(); }

    // Colour mode: the chosen colour, or -1 when the dialog was cancelled.
    int ChooseColor(CWnd* parent);
    // Image effects: the effect object is made, but no effect plays in this library.
    void SetAnimation(int kind, int duration, int parameter1, int parameter2, bool pauseOnHover);
    bool SetAnimationDIBIndexes(short index, short highlightIndex);
    // Makes the effect object once a standard picture exists and effects are on.
    void CreateAnimation();
    int GetAnimationKind() const { return m_nEffectKind; }
    int GetAnimationDuration() const { return m_nEffectDuration; }
    CGUIAnimation* GetAnimation() const { return m_pEffect.get(); }

    // The press, release and auto-repeat steps, also for the keyboard and windowless input.
    void AbortPress();
    void AutoRepeatTimer(int interval);
    void StopAutoRepeat();
    int GetRepeatInterval() const { return m_nRepeatInterval; }
    void HandleKey(UINT key);
    void UncheckRadioGroup();
    // Draws one state into rc (the own context when null) on dc.
    void RenderState(CDC* dc, const RECT* client, IVQMemoryRC* rc);

    // Window side.
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool IsCursorInside() override;
    void StopHover() override;
    virtual SmartPointer<tagsVQGUIGenericOptions> GetGenericOptions() const;

    // Control base side.
    CStillAlive FirePropertyChanged(CVQ_Sender* sender, UINT propertyId) override;
    void OnCreated() override;
    bool IsDrawingValid() const override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    CVQRect<int> GetTextMargins() const override;
    void SetTextMargins(CVQRect<int> margins) override;
    UINT GetTextFormat() const override;
    void SetTextFormat(UINT format) override;
    int GetAdvancedTextMode() const override;
    void SetAdvancedTextMode(int mode) override;
    // The colour setters of the control base do nothing for the button (SetColor sets its colours).
    void SetBackgroundColor(RGBAColor<short>) override {}
    void SetTextColor(RGBAColor<short>) override {}

    // Drawer side.
    void Render() override;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) override;
    bool HitTest(CVQPoint<int> point) override;

    // Animated icon: the client rectangle inset by the icon offset; false without window.
    bool GetIconRect(RECT* out, const SIZE* imageSize) override;
    bool InvalidateIcon() override;

    // Look side.
    void OnUniButtonGUIBaseBackgroundDrawn(CVQ_Sender* sender, CDC* dc) override;
    void OnUniButtonGUIBaseDrawIcon(CVQ_Sender* sender, IVQMemoryRC* rc, HICON icon, RECT* rect) override;

protected:
    void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnPaint();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnTimer(UINT_PTR nIDEvent);
    void OnEnable(BOOL bEnable);
    void OnDestroy();
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    UINT OnGetDlgCode();
    void OnCaptureChanged(CWnd* pWnd);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    LRESULT OnSetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCheck(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetState(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnAnswerZero(WPARAM wParam, LPARAM lParam);
    LRESULT OnDoDrop(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryDrop(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CreateLook();
    void DestroyLook();
    // The input steps, shared by window messages, windowless events and the keyboard.
    void Press(UINT keyFlags, CPoint point);
    void Release(UINT keyFlags, CPoint point);
    void DoubleClick(UINT keyFlags, CPoint point);
    void RightPress(UINT keyFlags, CPoint point);
    void RightRelease(UINT keyFlags, CPoint point);
    void MouseMove(UINT keyFlags, CPoint point);
    // Ends the capture (windowless: AbortPress); false when the button went meanwhile.
    bool EndCapture();
    bool IsInside(CPoint point) const;
    bool IsWindowless() const;
    // Sends or posts to the notify window; false when the button went meanwhile.
    bool Notify(UINT message, WPARAM wParam, LPARAM lParam, bool post);
    bool NotifyCommand(UINT code, bool post);
    bool PostByOption() const;
    CVQ_Sender WindowSender();
    CVQ_Sender BaseSender();
    CPoint ClientCentre() const;
    // Routes a message of the own window to the drawing manager when drawn windowless.
    bool RouteWindowless(int kind, int button, UINT keyFlags, CPoint point);
    static CGUIAnimation* MakeEffect(int kind);

    UINT_PTR m_nRepeatTimer = 0;
    int m_nRepeatInterval = kFirstRepeatInterval;
    // Image effects (stored only).
    int m_bEffectCreated = 0;
    int m_nEffectKind = 0;
    int m_nEffectDuration = kDefaultEffectDuration;
    int m_nEffectParameter1 = 0;
    int m_nEffectParameter2 = 0;
    bool m_bPauseOnHover = false;
    struct CountedFree {
        void operator()(void* block) const { FreeCountedMemory(block); }
    };
    std::unique_ptr<void, CountedFree> m_effectBuffers[2];
    std::unique_ptr<CGUIAnimation> m_pEffect;
    CPoint m_lastMousePoint;
    // The template file of the record the button was made from: its pictures live as long as the button.
    ControlTemplatePointer m_template;
    std::unique_ptr<CVQ_UniButtonGUIBase> m_pLook;
    UINT m_nHandledKeys = VQB_HANDLE_DEFAULT;
    bool m_bTextFormatSet = false;
    short m_nEffectIndex = -1;
    short m_nEffectHighlightIndex = -1;
    short m_nIconAlphaDisabled = 255;
    CVQ_UniButton* m_pSelf = nullptr;
};
