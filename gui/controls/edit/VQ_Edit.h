// The skinned single-line edit box: a standard edit window with its own non-client frame (insets, an
// owner-drawn border, a skin picture over the window, a level strip), colours and brushes, optional
// skinned scroll bars in place of the system ones, a change notification with an optional delay, a look
// like a static text, a temporary mode and a numeric mode (value, range, steps, drag, wheel and keys).
#pragma once

#include "gui/controls/edit/VQ_EditFlags.h"
#include "gui/controls/edit/VQ_EditListener.h"
#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

#include <functional>
#include <string>

class CVQ_Edit : public CEdit, public CVQ_EditListenerAccu, public CVQ_ControlBase {
    DECLARE_DYNAMIC(CVQ_Edit)
public:
    static constexpr UINT_PTR kNotifyTimer = 61291;
    static constexpr UINT kNotifyDelay = 50;
    // The toolkit's step message.
    static constexpr UINT kStepMessage = 0x4E0;
    // The value limit that switches that side's limit off.
    static constexpr float kNoLimit = 100000.0f;

    CVQ_Edit(UINT flags = VQE_FLG_NONE, UINT extendedFlags = 0);
    ~CVQ_Edit() override;

    // 1 on success; 0 for a missing parent or record, a missing or unsubclassable item, a failed creation.
    // A record asking both to subclass and to create subclasses only.
    int CreateFromTemplate(CWnd* parent, UINT id, const EditOptions* record);
    // kind 0 horizontal, 1 vertical; nothing unless the extended flags ask for own bars.
    void CreateOwnScrollBar(int kind, UINT id, const ScrollBarOptions* record);
    // which: 0 horizontal, 1 vertical, 3 both.
    void UpdateScrollBars(int which);
    void Init(float step, float maximum, float minimum, UINT flags, CFont* font, UINT extendedFlags);
    // With VQE_XFLG_COMBINEFLAGS the flags are ORed into the old ones, else they replace them. Deletes
    // both own scroll bars. An owner-drawn border grows the window by the border indent once.
    void SetEditFlags(UINT flags, UINT extendedFlags);
    // The thin form: mode bit 0 combines. Only the flags change (with what they switch); the extended
    // flags, a drag and the own scroll bars stay.
    void SetFlags(UINT flags, UINT mode);
    // -1 leaves the two static-look colours unchanged.
    void SetColors(COLORREF background, COLORREF text, COLORREF staticBackground, COLORREF staticText);
    void SetBorderIndent(RECT indent);
    void SetNonClientEdge(RECT edge);
    void SetLevelDisplay(COLORREF level, COLORREF background, WORD offset, WORD height);
    void SetFontIndirect(const LOGFONTA* font);
    // kind 1 only. False without a picture or when the placement does not fit it.
    bool SetFrameDib(int kind, CVQ_DIBBase* picture, const RECT* placement, const tagsVQGUIGenericOptions* options);
    void NotifyChange();
    void RequestNotify();
    void GetPositionRect(RECT* rect);

    // Numeric mode.
    double Clamp(double x) const;
    double ParseClamped(const char* text) const;
    // kind 8: the modifier step, 16: the coarse step. Stores the stepped value; the formatted text.
    std::string StepUp(const char* text, int kind);
    std::string StepDown(const char* text, int kind);
    void Commit();
    // The format applied to value; a format that is not one conversion of a double falls back to "%.2f".
    std::string FormatValue(double value) const;
    // Only one printf conversion of a double (flags, width, precision) is taken, else "%.2f".
    void SetFormat(const char* format);
    const std::string& GetFormat() const { return m_format; }
    double GetValue() const { return m_dValue; }
    void SetValue(double value) { m_dValue = value; }
    float GetStep() const { return m_fStep; }
    float GetMaximum() const { return m_fMaximum; }
    float GetMinimum() const { return m_fMinimum; }
    void SetFactors(int ctrlFactor, int shiftDivisor);
    UINT GetKeyMask() const { return m_nKeyMask; }
    void SetKeyMask(UINT mask) { m_nKeyMask = mask; }
    bool IsDragging() const { return m_bDrag; }

    UINT GetEditFlags() const { return m_nFlags; }
    UINT GetEditExtendedFlags() const { return m_nXFlags; }
    UINT GetRuntimeBits() const { return m_nRuntime; }
    bool IsLikeStatic() const { return m_bLikeStatic; }
    bool IsFocused() const { return m_bFocused; }
    bool IsNotifyPending() const { return m_nNotifyTimer != 0; }
    RECT GetNonClientInsets() const { return m_rcInsets; }
    RECT GetBorderIndent() const { return m_rcBorder; }
    CVQ_ScrollBar* GetOwnScrollBar(int kind) const { return kind == 0 ? m_pBarH : m_pBarV; }
    const CVQ_DIB& GetFramePicture() const { return m_frame; }

    // Control base.
    CVQPoint<int> GetPosition() const override;
    void SetPosition(CVQPoint<int> position) override;
    CVQSize<int> GetSize() const override;
    void SetSize(CVQSize<int> size) override;
    RGBAColor<short> GetBackgroundColor() const override;
    void SetBackgroundColor(RGBAColor<short> color) override;
    RGBAColor<short> GetTextColor() const override;
    void SetTextColor(RGBAColor<short> color) override;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PreSubclassWindow() override;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Whether the key is held now (GetAsyncKeyState).
    virtual bool IsKeyHeld(int key) const;

    void OnDestroy();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnEnable(BOOL bEnable);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnStepMessage(WPARAM wParam, LPARAM lParam);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void OnNcPaint();
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnCaptureChanged(CWnd* pWnd);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    BOOL OnReflectChange();
    void OnReflectUpdate();
    void OnReflectHScroll();
    void OnReflectVScroll();
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const { return static_cast<const CVQ_EditListenerAccu&>(*this); }
    CVQ_Sender MakeSender();
    bool IsNumeric() const { return (m_nFlags & VQE_FLOAT_EDIT) != 0; }
    bool MaxActive() const { return m_fMaximum != kNoLimit; }
    bool MinActive() const { return m_fMinimum != kNoLimit; }
    double ModifierStep() const;
    CString WindowText() const;
    void RecalcFrame();
    // Stores the flags (the library's Enter notification added) and applies what they switch.
    void ApplyFlags(UINT flags);
    // The record and control id of the own bar of kind from the template record.
    void OwnBarRecord(int kind, const EditOptions& record, CWnd* parent, ScrollBarOptions* bar, UINT* id);
    void UpdateHoverFrame();
    void DeleteOwnScrollBars();
    void DeleteGdi();
    void KillNotifyTimer();
    void DrawOwnFrame();
    // Paints in a window DC clipped to the window less the inset client area (window from 0, 0).
    void PaintFrameArea(const std::function<void(CDC&, const RECT&)>& paint);
    void FillFrameArea(COLORREF colour);
    void DrawLevelStrip(CDC* dc);
    RECT WindowInParent() const;
    // Sets the text from a key, the wheel or the step message and asks for the notification.
    void SetSteppedText(const std::string& text);
    // The numeric drag step of a mouse move; false when the edit went meanwhile.
    bool DragStep(CPoint point);
    void RunSetCursor();
    // The key table; true when the key is swallowed.
    bool HandleKeyDown(UINT key);

    UINT m_nFlags;
    UINT m_nXFlags;
    bool m_bLikeStatic = false;
    UINT m_nRuntime = VQE_RUNTIME_HAS_EDITFRAME;
    bool m_bFocused = false;
    UINT_PTR m_nNotifyTimer = 0;
    // Set while NotifyChange sends its own EN_CHANGE, which comes back reflected.
    bool m_bSending = false;
    COLORREF m_crText = static_cast<COLORREF>(-1);
    bool m_bTextSet = false;
    COLORREF m_crBackground = static_cast<COLORREF>(-1);
    bool m_bBackgroundSet = false;
    COLORREF m_crStaticText;
    COLORREF m_crStaticBackground;
    HBRUSH m_hBackgroundBrush = NULL;
    HBRUSH m_hStaticBrush = NULL;
    HBRUSH m_hPictureBrush = NULL;
    CVQ_DIB m_frame;
    tagsVQGUIGenericOptions m_frameOptions;
    CBitmap m_clientPicture;
    RECT m_rcEdge = {0, 0, 0, 0};
    RECT m_rcInsets = {0, 0, 0, 0};
    RECT m_rcBorder = {3, 3, 3, 3};
    // The window has grown by the owner-drawn border (once, until the border goes).
    bool m_bBorderGrown = false;
    COLORREF m_crLevel;
    COLORREF m_crLevelBackground = 0xFFFFFF;
    WORD m_nLevelOffset = 5;
    WORD m_nLevelHeight = 2;
    CFont m_font;
    CVQ_ScrollBar* m_pBarH = nullptr;
    CVQ_ScrollBar* m_pBarV = nullptr;
    RECT m_rcSize = {0, 0, 0, 0};
    POINT m_ptPosition = {0, 0};

    // Numeric mode.
    double m_dValue = 0.0;
    float m_fStep = 1.0f;
    float m_fMaximum = 0.0f;
    float m_fMinimum = 0.0f;
    int m_nCtrlFactor = 10;
    int m_nShiftDivisor = 10;
    std::string m_format = "%.2f";
    UINT m_nKeyMask = 0xFD;
    bool m_bDrag = false;
    POINT m_ptDragStart = {0, 0};
    POINT m_ptDragCurrent = {0, 0};
    std::string m_dragStartText;
};
