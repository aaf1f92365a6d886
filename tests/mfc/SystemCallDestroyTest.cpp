// A system control's object deleted while the control's own system code runs (from a notification that
// code sends): the window goes once that code has returned, never under it.
#include "MfcTestSupport.h"

#include "tests/support/ParkedMemory.h"

#include <functional>
#include <memory>

namespace {

// Counts the runs of the window's system procedure; a hook sees the window destroyed while one runs.
template <class T> class CWatched : public T {
public:
    void Watch() {
        s_system = this->m_pfnSuper;
        this->m_pfnSuper = &Watched;
        s_window = this->m_hWnd;
        s_destroyedUnder = false;
        s_hook = ::SetWindowsHookExA(WH_CBT, &OnCbt, NULL, ::GetCurrentThreadId());
    }
    // True when the window was destroyed inside its system procedure; ends the watch.
    static bool EndWatch() {
        ::UnhookWindowsHookEx(s_hook);
        s_window = NULL;
        return s_destroyedUnder;
    }

private:
    static LRESULT CALLBACK Watched(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        ++s_depth;
        const LRESULT result = ::CallWindowProcA(s_system, hWnd, message, wParam, lParam);
        --s_depth;
        return result;
    }
    static LRESULT CALLBACK OnCbt(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(wParam) == s_window && s_depth > 0)
            s_destroyedUnder = true;
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    }
    static inline WNDPROC s_system = NULL;
    static inline HWND s_window = NULL;
    static inline HHOOK s_hook = NULL;
    static inline int s_depth = 0;
    static inline bool s_destroyedUnder = false;
};

// Deletes its victim when the message arrives.
class CKillingParent : public CWnd {
public:
    CKillingParent() {
        CreateEx(0, AfxRegisterWndClass(0), "killing parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, NULL,
                 NULL);
    }
    ~CKillingParent() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == killOn && victim != nullptr) {
            CWnd* gone = victim;
            victim = nullptr;
            delete gone;
            return message == WM_MEASUREITEM ? TRUE : 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    UINT killOn = 0;
    CWnd* victim = nullptr;
};

template <class T>
void RunCase(const char* name, DWORD style, UINT killOn, const std::function<void(T*)>& call) {
    SCOPED_TRACE(name);
    CKillingParent parent;
    auto* control = new Parked<CWatched<T>>();
    ASSERT_TRUE(control->Create(WS_CHILD | WS_VISIBLE | style, CRect(10, 10, 200, 120), &parent, 77));
    control->Watch();
    const HWND window = control->GetSafeHwnd();
    parent.victim = control;
    parent.killOn = killOn;
    call(control);
    const bool deleted = parent.victim == nullptr;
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
