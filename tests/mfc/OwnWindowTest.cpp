/*
 * Tests which addresses the library takes for its own window objects. Objects die in several ways,
 * then their old addresses go to the lookup functions, and the object count must be back at its
 * starting value. The old pointers serve here as addresses to look up, not as objects to use. The
 * last test covers the predefined insert-after objects, which must place windows without counting
 * as window objects.
 */
#include "MfcTestSupport.h"

#include <functional>
#include <new>

namespace {

class OwnWindowTest : public ::testing::Test {
protected:
    void TearDown() override { AfxGetThread()->OnIdle(0); }
};

HWND PlainWindow() {
    return ::CreateWindowExA(0, "STATIC", "plain", WS_POPUP, 0, 0, 20, 20, NULL, NULL, NULL, NULL);
}

} // namespace

TEST_F(OwnWindowTest, ObjectsThatAreGoneNeverCountAsOursAndTheRegistryShrinksBack) {
    struct Case {
        const char* name;
        // Makes an object, lets it die its way, and answers the address it had.
        std::function<const void*()> run;
    };
    const Case cases[] = {
        {"deleted temporary",
         [] {
             HWND plain = PlainWindow();
             const void* temp = CWnd::FromHandle(plain);
             // The idle step frees the wrapper while its window still exists, so the entry has to
             // go with the object and not with the window.
             AfxGetThread()->OnIdle(0);
             ::DestroyWindow(plain);
             return temp;
         }},
        {"windowless object",
         [] {
             CWnd* windowless = new CWnd;
             delete windowless;
             return static_cast<const void*>(windowless);
         }},
        {"object deleted after its window",
         [] {
             CWnd* wnd = new CWnd;
             CreateTopLevel(*wnd);
             ::DestroyWindow(wnd->m_hWnd);
             // Destroying the window cleared the handle, so the delete below finds no window left
             // to destroy.
             EXPECT_EQ(nullptr, wnd->m_hWnd);
             delete wnd;
             return static_cast<const void*>(wnd);
         }},
        {"object deleted with its window",
         [] {
             CWnd* wnd = new CWnd;
             CreateTopLevel(*wnd);
             // The window is still alive here, so the destructor has to destroy it.
             delete wnd;
             return static_cast<const void*>(wnd);
         }},
    };
    for (const Case& c : cases) {
        // Counted anew for each case, so a leftover entry is reported under the name of the case
        // that left it.
        const size_t before = AfxGetOwnWindowObjectCount();
        const void* gone = c.run();
        EXPECT_EQ(before, AfxGetOwnWindowObjectCount()) << c.name;
        EXPECT_FALSE(AfxIsOwnWindowObject(gone)) << c.name;
        EXPECT_EQ(nullptr, AfxGetSafeHwnd(gone)) << c.name;
        EXPECT_EQ(nullptr, AfxGetOwnPermanentWindow(gone)) << c.name;

        // Whatever the allocator hands out next, often the freed block: not ours unless we made it.
        void* fresh = ::operator new(sizeof(CWnd));
        memset(fresh, 0, sizeof(CWnd));
        EXPECT_FALSE(AfxIsOwnWindowObject(fresh)) << c.name << (fresh == gone ? " (same address)" : "");
        EXPECT_EQ(nullptr, AfxGetOwnWindowHandle(fresh)) << c.name;
        ::operator delete(fresh);
    }
}

TEST_F(OwnWindowTest, ManyTemporariesLeaveNoEntryBehind) {
    const size_t before = AfxGetOwnWindowObjectCount();
    HWND plain = PlainWindow();
    // With 100 rounds, one entry left behind per round would put the count 100 too high.
    for (int i = 0; i < 100; ++i) {
        CWnd::FromHandle(plain);
        AfxGetThread()->OnIdle(0);
    }
    ::DestroyWindow(plain);
    EXPECT_EQ(before, AfxGetOwnWindowObjectCount());
}

TEST_F(OwnWindowTest, TheInsertAfterObjectsStillPlaceWindows) {
    CWnd first, second;
    ASSERT_NE(nullptr, CreateTopLevel(first, WS_POPUP | WS_VISIBLE));
    ASSERT_NE(nullptr, CreateTopLevel(second, WS_POPUP | WS_VISIBLE));
    // The flags keep position and size, so the zeros below are ignored and just the stacking order
    // changes.
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

    ASSERT_TRUE(first.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, flags));
    EXPECT_NE(0u, first.GetExStyle() & WS_EX_TOPMOST);
    ASSERT_TRUE(first.SetWindowPos(&CWnd::wndNoTopMost, 0, 0, 0, 0, flags));
    EXPECT_EQ(0u, first.GetExStyle() & WS_EX_TOPMOST);

    ASSERT_TRUE(first.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, flags));
    ASSERT_TRUE(second.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, flags));
    // Other programs' windows may stand between them.
    auto follows = [](HWND from, UINT direction, HWND wanted) {
        // GW_HWNDNEXT walks towards the bottom of the stacking order and GW_HWNDPREV towards the
        // top. The walk goes on until the wanted window or the end.
        for (HWND h = ::GetWindow(from, direction); h != NULL; h = ::GetWindow(h, direction))
            if (h == wanted) return true;
        return false;
    };
    EXPECT_TRUE(follows(first.m_hWnd, GW_HWNDNEXT, second.m_hWnd)) << "second below";
    ASSERT_TRUE(second.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, flags));
    EXPECT_TRUE(follows(first.m_hWnd, GW_HWNDPREV, second.m_hWnd)) << "second above";

    // They are no window objects of ours and hold no window.
    EXPECT_FALSE(AfxIsOwnWindowObject(&CWnd::wndTop));
    EXPECT_FALSE(AfxIsOwnWindowObject(&CWnd::wndNoTopMost));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(HWND_BOTTOM));
}
