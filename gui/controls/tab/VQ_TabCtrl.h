// The tab control whose tabs can be skinned buttons: in button mode a press on a button selects its tab
// and tells the parent, the buttons act as radio buttons, and in arrange mode every paint lines the
// visible buttons up from the left edge and lets the listeners paint the page.
#pragma once

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/controls/tab/VQ_TabCtrlListener.h"
#include "platform/mfc/MfcCommonControls.h"

// Tab flags.
#define VQTC_FLAG_BUTTONMODE 0x1u
#define VQTC_FLAG_ARRANGE 0x4u

// One tab: its button (owned) and its text.
struct tagSVQTCButton {
    CVQ_UniButton* button = nullptr;
    CString text;
};

class CVQ_TabCtrl : public CTabCtrl, public CVQ_UniButtonListener, public CVQ_TabCtrlListenerAccu {
    DECLARE_DYNAMIC(CVQ_TabCtrl)
public:
    CVQ_TabCtrl() = default;
    ~CVQ_TabCtrl() override;

    // TCM_GETITEMRECT; in button mode the tab button's window rectangle in the parent's coordinates, or
    // an empty rectangle when the tab has no button window. False (and an empty rectangle) for an index
    // that names no tab.
    BOOL GetTabRect(int index, RECT* rect);
    // The tab owning the button; -1 when none does or outside button mode.
    int FindTabOfButton(const CVQ_UniButton* button) const;
    // For a valid index: unchecks every other tab's button and, when asked, checks the selected one.
    void SetButtonStates(unsigned selected, bool checkSelected);
    // WM_NOTIFY with {this window, id, code} to the parent.
    void NotifyParent(int code);
    // Deletes every tab's button and record, last to first.
    void DeleteAllTabs();

    bool OnUniButtonPreTranslateMessage(CVQ_Sender*, MSG*) override { return false; }
    void OnUniButtonPressed(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    void OnUniButtonReleased(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    bool OnUniButtonQueryPress(CVQ_Sender*, UINT, POINT*) override { return true; }
    bool OnUniButtonMove(CVQ_Sender*, int, int) override { return false; }

    // The owner fills these directly.
    UINT m_nTabFlags = 0;
    CTypedPtrArray<CPtrArray, tagSVQTCButton*> m_tabs;
    // Owned, deleted with the control.
    CObject* m_pAuxiliary = nullptr;

protected:
    void OnPaint();
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    bool IsButtonMode() const { return (m_nTabFlags & VQTC_FLAG_BUTTONMODE) != 0; }
    void ArrangeButtons();
    static CVQ_UniButton* ButtonOf(CVQ_Sender* sender);
};
