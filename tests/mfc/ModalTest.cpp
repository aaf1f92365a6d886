/*
 * Tests modal dialogs, temporary wrappers and module windows in situations a host application
 * brings about: its windows around our dialogs, its message loop inside an entry, another
 * framework's objects and a second GUI thread. The modal dialogs are driven by a timer whose
 * callback inspects the state and calls EndDialog, so DoModal returns without a user. The fixture
 * holds a hang guard, and its teardown removes a leftover WM_QUIT and frees temporaries. Tests
 * that count temporaries depend on the exact moment of the idle step.
 */
#include "MfcTestIds.h"
#include "MfcTestSupport.h"

#include <functional>
#include <thread>
#include <vector>

namespace {

// Runs onTick at each timer tick (every 20 ms) until it ends the dialog.
class CTickDialog : public CDialog {
public:
    explicit CTickDialog(std::function<void(CTickDialog&)> onTick)
        : CDialog(IDD_MFC_TEST), m_onTick(onTick) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // Ticks arrive through the modal loop, so the callback sees the state while DoModal is
        // running.
        SetTimer(1, 20);
        return TRUE;
    }
    void OnTimer(UINT_PTR) { m_onTick(*this); }
    // Sent in each idle phase of the loop, right after it freed its temporaries.
    LRESULT OnKickIdle(WPARAM, LPARAM) {
        if (onIdle) onIdle(*this);
        // FALSE says that no more idle work is wanted, so the loop goes back to waiting for
        // messages.
        return FALSE;
    }
    int ticks = 0;
    std::function<void(CTickDialog&)> onIdle;
    DECLARE_MESSAGE_MAP()

private:
    std::function<void(CTickDialog&)> m_onTick;
};
BEGIN_MESSAGE_MAP(CTickDialog, CDialog)
ON_WM_TIMER()
ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

// A window counting its destruction, as a module-lifetime singleton would.
class CSingletonWnd : public CWnd {
public:
    void OnDestroy() {
        ++destroys;
        CWnd::OnDestroy();
    }
    int destroys = 0;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CSingletonWnd, CWnd)
ON_WM_DESTROY()
END_MESSAGE_MAP()

// Windows of the host, made without our objects.
HWND HostWindow(HWND owner = NULL) {
    return ::CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, owner, NULL, NULL,
                             NULL);
}

class ModalTest : public ::testing::Test {
protected:
    void TearDown() override {
        // A fired guard may leave WM_QUIT in the queue, where it would end the next test's loop at
        // once.
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    CHangGuard guard;
};

} // namespace

TEST_F(ModalTest, ADialogWithoutParentDisablesTheActiveHostWindowAndItsPopup) {
    struct Case {
        const char* active;
        bool popupActive;
        bool foreignParent; // another framework's CWnd* as parent: only a token, never read
    };
    for (const Case& c : {Case{"host window", false, false}, Case{"host popup", true, false},
                          Case{"host window, foreign parent", false, true}}) {
        HWND host = HostWindow();
        // Owned by host, so destroying host at the end of the case destroys the popup too.
        HWND popup = HostWindow(host);
        ASSERT_NE(nullptr, popup);
        ::SetActiveWindow(c.popupActive ? popup : host);
        // The dialog takes its owner from the active window, so the case means nothing unless the
        // activation took hold.
        ASSERT_EQ(c.popupActive ? popup : host, ::GetActiveWindow()) << c.active;

        bool hostEnabled = true, popupEnabled = true;
        HWND owner = NULL;
        // The state is sampled in the callback because the windows are enabled again by the time
        // DoModal returns.
        CTickDialog dialog([&](CTickDialog& d) {
            hostEnabled = ::IsWindowEnabled(host) != FALSE;
            popupEnabled = ::IsWindowEnabled(popup) != FALSE;
            owner = ::GetWindow(d.m_hWnd, GW_OWNER);
            d.EndDialog(IDOK);
        });
        alignas(CWnd) unsigned char foreign[sizeof(CWnd)];
        // The filler makes a handle or pointer read from this memory nonsense instead of a
        // harmless null.
        memset(foreign, 0xCD, sizeof foreign);
        if (c.foreignParent) dialog.m_pParentWnd = reinterpret_cast<CWnd*>(foreign);
        EXPECT_EQ(IDOK, dialog.DoModal()) << c.active;
        EXPECT_FALSE(hostEnabled) << c.active << ": the host cannot be clicked while the dialog runs";
        // The popup must be disabled exactly when it is the active window: with the host active
        // just the host is disabled, with the popup active both are.
        EXPECT_EQ(c.popupActive, !popupEnabled) << c.active;
        EXPECT_EQ(c.popupActive ? popup : host, owner) << c.active;
        EXPECT_TRUE(::IsWindowEnabled(host)) << c.active << ": enabled again after";
        EXPECT_TRUE(::IsWindowEnabled(popup)) << c.active;
        ::DestroyWindow(host);
    }
}

TEST_F(ModalTest, TemporariesOfAModalLoopGoInItsIdlePhaseAndOlderOnesStay) {
    CWnd frame;
    ASSERT_NE(nullptr, CreateTopLevel(frame));
    std::vector<HWND> plain;
    for (int i = 0; i < 300; ++i)
        plain.push_back(
            ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, frame.m_hWnd, NULL, NULL, NULL));
    AfxLockTempMaps(); // as an entry holds them
    CWnd* early = CWnd::FromHandle(plain[0]);
    const size_t before = AfxGetTempObjectCount();

    size_t during = 0, idle = 0, later = 0;
    bool idleSeen = false;
    CTickDialog dialog([&](CTickDialog& d) {
        if (++d.ticks == 1) {
            // Starts at 1 because plain[0] got its wrapper before the loop; that makes 299 new
            // temporaries.
            for (size_t i = 1; i < plain.size(); ++i)
                CWnd::FromHandle(plain[i]);
            during = AfxGetTempObjectCount();
            d.PostMessage(WM_NULL); // the loop goes idle once this is handled
        } else if ((d.ticks >= 3 && idleSeen) || d.ticks > 200) {
            // On a loaded machine more ticks may come before the loop's first idle phase.
            later = AfxGetTempObjectCount();
            // Reached with the idle count taken, or after more than 200 ticks, so that a missing
            // idle phase fails the idleSeen check instead of keeping the dialog open.
            d.EndDialog(IDOK);
        }
    });
    dialog.onIdle = [&](CTickDialog& d) {
        // An idle phase before the first tick is skipped, since the temporaries do not exist yet
        // and the count would prove nothing.
        if (d.ticks >= 1 && !idleSeen) {
            idle = AfxGetTempObjectCount();
            idleSeen = true;
        }
    };
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_GE(during, before + 299);
    EXPECT_TRUE(idleSeen);
    // The loop's own 299 temporaries go in its next idle phase; on a loaded display a few others made
    // for messages about other windows may be there by then.
    EXPECT_LE(idle, before + 20) << "the loop's own temporaries go in its next idle phase";
    EXPECT_LT(later, before + 299) << "and stay gone later in the same dialog";
    EXPECT_EQ(plain[0], early->m_hWnd) << "one made before the loop is still whole";
    EXPECT_EQ(early, CWnd::FromHandle(plain[0]));
    // Balances the lock above. TRUE lets the temporaries go with it, so early must not be used
    // after this.
    AfxUnlockTempMaps(TRUE);
}

TEST_F(ModalTest, AnEntryKeepsItsTemporariesAcrossANestedHostPreTranslation) {
    CWnd frame;
    ASSERT_NE(nullptr, CreateTopLevel(frame));
    HWND plain = ::CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 1, 1, frame.m_hWnd, NULL, NULL, NULL);
    // Clears earlier temporaries, so that the wrapper for plain raises the count by exactly one.
    AfxGetThread()->OnIdle(0);
    const size_t idle = AfxGetTempObjectCount();
    {
        // Holds until the end of this block. temp is freed there and must not be used outside it.
        AFX_MANAGE_ENTRY();
        CWnd* temp = CWnd::FromHandle(plain);
        // The host's loop runs inside the entry and feeds its messages to the library.
        frame.PostMessage(WM_NULL);
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
            if (!AfxPreTranslateMessage(&msg)) ::DispatchMessageA(&msg);
        EXPECT_EQ(idle + 1, AfxGetTempObjectCount()) << "still held";
        EXPECT_EQ(plain, temp->m_hWnd);
    }
    EXPECT_EQ(idle, AfxGetTempObjectCount()) << "freed when the outermost entry returns";
}

TEST_F(ModalTest, TheEntryGuardStopsEveryException) {
    // The first argument is the answer when the callable throws: -1 comes back for a library
    // exception and -2 for a thrown int, while a normal 7 passes through in place of the 0.
    EXPECT_EQ(-1, AfxGuardedEntry(-1, []() -> int { AfxThrowResourceException(); }));
    EXPECT_EQ(-2, AfxGuardedEntry(-2, []() -> int { throw 5; }));
    EXPECT_EQ(7, AfxGuardedEntry(0, [] { return 7; }));
    EXPECT_EQ(AfxGetStaticModuleState(), AfxGetModuleState()) << "the state is restored";
}

TEST_F(ModalTest, OnlyOurOwnWindowObjectsGiveTheirHandles) {
    CWnd own;
    ASSERT_NE(nullptr, CreateTopLevel(own));
    EXPECT_EQ(own.m_hWnd, AfxGetOwnWindowHandle(&own));
    EXPECT_EQ(&own, AfxGetOwnPermanentWindow(&own));

    // Another framework's object: any bytes, never read.
    alignas(CWnd) unsigned char foreign[sizeof(CWnd)];
    memset(foreign, 0xCD, sizeof foreign);
    EXPECT_FALSE(AfxIsOwnWindowObject(foreign));
    EXPECT_EQ(nullptr, AfxGetOwnWindowHandle(foreign));

    HWND plain = HostWindow();
    // Being ours and being permanent are separate questions: this wrapper passes the first check
    // below but yields no handle.
    CWnd* temp = CWnd::FromHandle(plain);
    EXPECT_TRUE(AfxIsOwnWindowObject(temp));
    EXPECT_EQ(nullptr, AfxGetOwnWindowHandle(temp)) << "a temporary is no permanent object";
    ::DestroyWindow(plain);

    CWnd windowless;
    EXPECT_TRUE(AfxIsOwnWindowObject(&windowless));
    EXPECT_EQ(nullptr, AfxGetOwnWindowHandle(&windowless));
}

TEST_F(ModalTest, ExitInstanceDestroysTheModuleWindowsWhileTheirHandlersStillRun) {
    CSingletonWnd singleton;
    ASSERT_NE(nullptr, CreateTopLevel(singleton));
    AfxAddModuleWindow(&singleton);
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    // Makes the thread's tooltip before ExitInstance, so that the later call has to make it again.
    ASSERT_NE(nullptr, AfxGetThreadToolTip(&parent));

    CWinApp other("other"); // not the module's application; its ExitInstance does the same work
    other.ExitInstance();
    // Exactly one count shows that WM_DESTROY still reached the object's message map.
    EXPECT_EQ(1, singleton.destroys);
    EXPECT_EQ(nullptr, singleton.m_hWnd);
    CToolTipCtrl* fresh = AfxGetThreadToolTip(&parent);
    ASSERT_NE(nullptr, fresh) << "made again on the next need";
    AfxDestroyModuleWindows();
    // singleton is a local object, so its registration must end before the scope does.
    AfxRemoveModuleWindow(&singleton);
}

TEST_F(ModalTest, AnotherThreadsModuleWindowIsLeftToTheDetachBackstop) {
    CSingletonWnd* singleton = new CSingletonWnd;
    HWND hWnd = NULL;
    // Both events are manual-reset and start unset: made says that the window exists, done tells
    // the owner thread to finish.
    HANDLE made = ::CreateEventA(NULL, TRUE, FALSE, NULL);
    HANDLE done = ::CreateEventA(NULL, TRUE, FALSE, NULL);
    // Windows lets a window be destroyed by the thread that created it and no other, so making and
    // deleting both happen in here.
    std::thread owner([&] {
        hWnd = CreateTopLevel(*singleton);
        AfxAddModuleWindow(singleton);
        ::SetEvent(made);
        // Its loop runs on, as a second GUI thread's would.
        MSG msg;
        // done has index 0, so WAIT_OBJECT_0 ends the loop and the next value means queued input.
        // Without this pumping, a message sent from the main thread would block it.
        while (::MsgWaitForMultipleObjects(1, &done, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0)
            while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
                ::DispatchMessageA(&msg);
        AfxRemoveModuleWindow(singleton);
        delete singleton;
        AfxThreadDetach();
    });
    ::WaitForSingleObject(made, INFINITE);
    ASSERT_TRUE(::IsWindow(hWnd));

    CWinApp other("other");
    other.ExitInstance();
    EXPECT_TRUE(::IsWindow(hWnd)) << "not destroyed from another thread";
    EXPECT_EQ(0, singleton->destroys);
    // The window outlives this call but no longer runs AfxWndProc, which the check below reads
    // from the raw handle.
    AfxReleaseOwnWindowProcedures();
    EXPECT_NE(reinterpret_cast<LONG_PTR>(AfxWndProc), ::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));

    ::SetEvent(done);
    // After the join the deletion is complete, so the check has no race and the events can be
    // closed.
    owner.join();
    EXPECT_FALSE(::IsWindow(hWnd));
    ::CloseHandle(made);
    ::CloseHandle(done);
}
