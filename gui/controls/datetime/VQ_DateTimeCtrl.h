// The date/time picker with a skinned face: a skinned drop button over the native arrow (it forwards
// its presses to the picker, so the native calendar drops), the native up-down part subclassed into a
// skinned spin button, a non-client frame of chosen widths and a background bitmap for frame and client.
#pragma once

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/controls/datetime/VQ_DateTimeCtrlFlags.h"
#include "gui/controls/datetime/VQ_DateTimeCtrlListener.h"
#include "gui/controls/spin/VQ_SpinButtonCtrl.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

struct DateTimeCtrlOptions;

class CVQ_DateTimeCtrl : public CDateTimeCtrl, public CVQ_DateTimeCtrlListenerAccu, public CVQ_UniButtonListener {
    DECLARE_DYNAMIC(CVQ_DateTimeCtrl)
public:
    static constexpr UINT kDropButtonID = 101;

    CVQ_DateTimeCtrl();
    ~CVQ_DateTimeCtrl() override;

    // Parent and id come from the record. A control that has a window keeps it; otherwise the record's
    // subclass bit subclasses the dialog item (also when the create bit is set too) and the create bit
    // alone creates the picker. False when that fails or a listener destroyed the picker meanwhile.
    bool CreateFromTemplate(const DateTimeCtrlOptions* record);
    // Stores the flags, then makes the drop button and subclasses the spin button as they ask. False
    // only when a listener destroyed the picker.
    bool ApplyFlags(UINT flags, const UniButtonOptions* dropTemplate, const SpinButtonCtrlOptions* spinTemplate);
    // The drop button as child 101 over the native arrow (disabled with the picker), styled by a listener
    // or else by the template. False only without window or when a listener destroyed the picker.
    bool CreateDropButton(const UniButtonOptions* dropTemplate);
    // Subclasses the picker's child of the up-down class into the spin button, styled by a listener or
    // else by the template. False when there is no such child (nothing is subclassed).
    bool SubclassSpinButton(const SpinButtonCtrlOptions* spinTemplate);
    // Nothing for a null font.
    void SetDateTimeFont(const LOGFONTA* font, LPARAM redraw);
    // A copy of the options' source of bitmap (the whole bitmap when the source is empty) and the
    // options; false for a null bitmap.
    bool SetBackground(CVQ_DIBBase* bitmap, const tagsVQGUIGenericOptions* options);
    // Widths of the left, top, right and bottom frame strips; a client edge is removed.
    void SetNonClientEdge(const RECT* edge);
    // The client rectangle narrowed to its right SM_CXVSCROLL pixels.
    void GetDropButtonRect(RECT* rect) const;
    // The background less the margins drawn into target; false without background.
    bool DrawBackground(CDC* dc, const RECT* target, const RECT* margins);

    UINT GetDateTimeFlags() const { return m_nFlags; }
    CVQ_UniButton& GetDropButton() { return m_dropButton; }
    CVQ_SpinButtonCtrl& GetSpinButton() { return m_spinButton; }
    const RECT& GetNonClientEdge() const { return m_rcEdge; }
    const CVQ_DIB& GetBackground() const { return m_background; }
    HFONT GetDateTimeFont() const { return static_cast<HFONT>(m_font.GetSafeHandle()); }

    // Drop-button events: presses and releases go to the picker at the same spot.
    bool OnUniButtonPreTranslateMessage(CVQ_Sender* sender, MSG* msg) override;
    void OnUniButtonPressed(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    void OnUniButtonReleased(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    bool OnUniButtonQueryPress(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    bool OnUniButtonMove(CVQ_Sender* sender, int x, int y) override;

protected:
    void OnEnable(BOOL bEnable);
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    void OnNcPaint();
    DECLARE_MESSAGE_MAP()

private:
    bool HasEdge() const;
    // Sends the mouse message to the picker at the button's point moved into the picker's client area.
    void ForwardToPicker(UINT message, CVQ_Sender* sender, UINT keyFlags, const POINT* point);
    HWND FindUpDownChild() const;

    UINT m_nFlags = VQDTC_FLAG_NONE;
    CVQ_UniButton m_dropButton;
    CVQ_SpinButtonCtrl m_spinButton;
    CFont m_font;
    RECT m_rcEdge = {0, 0, 0, 0};
    CVQ_DIB m_background;
    tagsVQGUIGenericOptions m_backgroundOptions;
};
