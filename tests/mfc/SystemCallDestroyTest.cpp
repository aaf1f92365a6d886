// A system control's object deleted while the control's own system code runs (from a notification that
// code sends): the window goes once that code has returned, never under it.
#include "MfcTestSupport.h"

#include "tests/support/ParkedMemory.h"
#include "tests/support/SystemCallWatch.h"

#include <functional>
#include <memory>

namespace {

// Deletes its victim when the message arrives.
class CKillingParent : public CWnd {
public:
    CKillingParent() {
        CreateEx(0, AfxRegisterWndClass(0), "killing parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL,
                 NULL);
    }
    // Destroys the window while the object is still a CKillingParent, so messages sent on the way
    // out still find its WindowProc.
    ~CKillingParent() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == killOn && victim != nullptr) {
            CWnd* gone = victim;
            // Cleared before the delete: messages sent during the destruction then take the normal
            // route, and no second delete can happen. RunCase also reads the null as proof that
            // the message came.
            victim = nullptr;
            delete gone;
            return message == WM_MEASUREITEM ? TRUE : 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    UINT killOn = 0;
    CWnd* victim = nullptr;
};

// Creates the control, arms the parent, and runs a call whose system code sends killOn back to the
// parent, which deletes the control in the middle of it.
template <class T>
void RunCase(const char* name, DWORD style, UINT killOn, const std::function<void(T*)>& call) {
    SCOPED_TRACE(name);
    CKillingParent parent;
    auto* control = new Parked<CWatched<T>>();
    ASSERT_TRUE(control->Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 200, 120), &parent, 77));
    control->Watch();
    // Taken now, because the control object may not exist after the call.
    const HWND window = control->GetSafeHwnd();
    // Armed only after Create, so messages sent during creation delete nothing.
    parent.victim = control;
    parent.killOn = killOn;
    call(control);
    const bool deleted = parent.victim == nullptr;
    // Frees the control if the message never came; otherwise this deletes a null pointer, which
    // does nothing.
    delete parent.victim;
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(CWatched<T>::EndWatch());
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
}

TEST(SystemCallDestroy, AControlDeletedFromANotificationOfItsOwnSystemCodeGoesAfterThatCode) {
    RunCase<CEdit>("edit text", ES_AUTOHSCROLL, WM_COMMAND, [](CEdit* e) { e->SetWindowText("changed"); });
    RunCase<CListBox>("list box item", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, WM_MEASUREITEM,
                      [](CListBox* l) { l->AddString("row"); });
    RunCase<CComboBox>("combo box item", CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS,
                       WM_MEASUREITEM, [](CComboBox* c) { c->AddString("row"); });
}

} // namespace
