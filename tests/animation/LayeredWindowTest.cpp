/*
 * Tests the layered window classes against the real system: opacity and colour key, placement over
 * an owner, paint listeners, loading of the layered-window library, the decoration window's fill,
 * and copying of window regions. Most tests create a window, change it through its properties and
 * then ask Windows what arrived, rather than relying on the object's own getters. The library
 * tests swap the load and free calls for counting ones, and the swap has to be undone after each
 * test because it is shared by the whole class.
 */
#include "AnimationTestSupport.h"

#include "gui/graphics/CopyWindowRegion.h"
#include "gui/graphics/VQ_DecorationWindow.h"
#include "tests/support/GdiObjectCount.h"

#include <memory>
#include <string>

namespace {

struct LayeredAttributes {
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
};

// Reads the values back from the system, so a value that is merely stored in the object does not
// pass. The call fails for a window whose attributes were never set, which the expectation
// reports.
LayeredAttributes ReadAttributes(CWnd& wnd) {
    LayeredAttributes a;
    EXPECT_TRUE(::GetLayeredWindowAttributes(wnd.GetSafeHwnd(), &a.key, &a.alpha, &a.flags));
    return a;
}

// A plain top-level window to own the layered ones.
class OwnerWindow : public CWnd {
public:
    OwnerWindow() { CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 100, 100, 200, 150, NULL, NULL); }
};

TEST(ConstantAlphaWindow, OpacityAndColorKeyReachTheWindow) {
    struct Case {
        const char* what;
        bool setKey;
        COLORREF key;
        short opacity;
        BYTE alpha;
        DWORD flags;
    };
    // Opacity is a short but the system takes a byte: 256 is 0x100 and leaves 0, while -1 is
    // 0xFFFF and leaves 255. An explicit black key differs from no key only in the LWA_COLORKEY
    // flag.
    const Case cases[] = {
        // Without a key of its own, black stays opaque: no colour key is passed.
        {"no key keys nothing", false, 0, 200, 200, LWA_ALPHA},
        {"a key set before the opacity", true, RGB(255, 0, 255), 254, 254, LWA_ALPHA | LWA_COLORKEY},
        {"black as an explicit key", true, RGB(0, 0, 0), 128, 128, LWA_ALPHA | LWA_COLORKEY},
        {"only the low byte counts: 256", false, 0, 256, 0, LWA_ALPHA},
        {"only the low byte counts: -1", false, 0, -1, 255, LWA_ALPHA},
    };
    OwnerWindow owner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CVQ_ConstantAlphaWindow window(&owner);
        ASSERT_TRUE(window.LayeredSupported.Get());
        // The key goes first because it reaches the system together with the next opacity.
        if (c.setKey) window.ColorKey = c.key;
        window.Opacity = c.opacity;
        EXPECT_EQ(static_cast<short>(c.alpha), window.Opacity.Get());
        LayeredAttributes a = ReadAttributes(window);
        EXPECT_EQ(c.alpha, a.alpha);
        EXPECT_EQ(c.flags, a.flags);
        // Without LWA_COLORKEY the key has no meaning, so it is compared only where one was set.
        if (c.setKey) {
            EXPECT_EQ(c.key, a.key);
        }
    }
}

TEST(ConstantAlphaWindow, ColorKeyWaitsForTheNextOpacity) {
    CVQ_ConstantAlphaWindow window(nullptr);
    window.Opacity = short(90);
    window.ColorKey = RGB(255, 0, 255);
    EXPECT_EQ(RGB(255, 0, 255), window.ColorKey.Get());
    // The getter already returns the new key, yet the system still has only the alpha from the
    // first opacity.
    EXPECT_EQ(DWORD(LWA_ALPHA), ReadAttributes(window).flags);
    window.Opacity = short(91);
    LayeredAttributes a = ReadAttributes(window);
    EXPECT_EQ(DWORD(LWA_ALPHA | LWA_COLORKEY), a.flags);
    EXPECT_EQ(RGB(255, 0, 255), a.key);
    EXPECT_EQ(91, a.alpha);
}

TEST(LayeredWindow, IsAOneByOneToolPopupOverItsOwner) {
    OwnerWindow owner;
    CVQ_LayeredWindow window(&owner);
    HWND hWnd = window.GetSafeHwnd();
    ASSERT_TRUE(::IsWindow(hWnd));
    EXPECT_TRUE(window.IsWindowVisible());
    CRect rect;
    window.GetWindowRect(&rect);
    EXPECT_EQ(CRect(0, 0, 1, 1), rect);
    const DWORD exStyle = window.GetExStyle();
    EXPECT_EQ(DWORD(WS_EX_LAYERED | WS_EX_TOOLWINDOW), exStyle & (WS_EX_LAYERED | WS_EX_TOOLWINDOW));
    // The base window takes mouse input; the decoration window below is the one that lets it
    // through.
    EXPECT_EQ(0u, exStyle & WS_EX_TRANSPARENT);
    EXPECT_EQ(owner.GetSafeHwnd(), ::GetWindow(hWnd, GW_OWNER));
    // The base window has no opacity or key of its own.
    EXPECT_FALSE(window.SetOpacity(10));
    EXPECT_EQ(255, window.Opacity.Get());
    EXPECT_EQ(0u, window.ColorKey.Get());

    window.Size = CVQSize<int>(40, 30);
    window.Position = CVQPoint<int>(120, 110);
    window.GetWindowRect(&rect);
    EXPECT_EQ(CRect(120, 110, 160, 140), rect);
    EXPECT_EQ(CVQSize<int>(40, 30), window.Size.Get());
    EXPECT_EQ(CVQPoint<int>(120, 110), window.Position.Get());
}

// Starts the churn program beside this one: it makes and destroys windows for the given time.
bool StartWindowChurn(DWORD milliseconds, PROCESS_INFORMATION* process) {
    char path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameA(NULL, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut off, so it cannot be used to find the program
    // beside it.
    if (n == 0 || n >= MAX_PATH) return false;
    std::string command(path);
    // The + 1 keeps the trailing separator, and the quotes hold a path with spaces together as one
    // argument.
    command = "\"" + command.substr(0, command.find_last_of("\\/") + 1) + "window_churn.exe\" " +
              std::to_string(milliseconds);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    // CreateProcessA wants a command line it may write to, hence the address of the string's own
    // buffer. On success the caller has to close both handles in process.
    return ::CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, process) != FALSE;
}

TEST(LayeredWindow, PlacingOverItsOwnerHoldsWhileOtherProcessesMakeAndDestroyWindows) {
    // The system inserts the window after the one above its owner: that one may belong to another
    // process and go at any moment, and the call then fails with or without an error of its own.
    // A new window each time: until it is first placed, windows made since the owner lie between them.
    OwnerWindow owner;
    PROCESS_INFORMATION churns[4] = {};
    int started = 0;
    for (PROCESS_INFORMATION& churn : churns)
        if (StartWindowChurn(4000, &churn)) ++started;
    int failed = 0;
    int placed = 0;
    // The first churn program serves as the timer: a zero wait returns WAIT_TIMEOUT as long as it
    // runs, about 4 seconds. The count of 5000 bounds the loop on a fast machine.
    while (started == 4 && ::WaitForSingleObject(churns[0].hProcess, 0) == WAIT_TIMEOUT && placed < 5000) {
        CVQ_LayeredWindow window(&owner);
        ASSERT_TRUE(::IsWindow(window.GetSafeHwnd()));
        // The remainders vary the size from 40 to 46 and the position from 120 to 124, so
        // consecutive windows are not all placed alike.
        if (!window.SetSize(CVQSize<int>(40 + placed % 7, 30))) ++failed;
        if (!window.SetPosition(CVQPoint<int>(120 + placed % 5, 110))) ++failed;
        ++placed;
    }
    for (int i = 0; i < started; ++i) {
        ::TerminateProcess(churns[i].hProcess, 0);
        ::WaitForSingleObject(churns[i].hProcess, 60000);
        ::CloseHandle(churns[i].hThread);
        ::CloseHandle(churns[i].hProcess);
    }
    // This comes after the cleanup because a failed ASSERT leaves the test at once, and programs
    // already started would keep running.
    ASSERT_EQ(4, started);
    EXPECT_EQ(0, failed) << placed;
}

class PaintRecorder : public IVQ_LayeredWindowListener {
public:
    void OnLayeredWindowPaint(CPaintDC& dc, const CRect& clientRect) override {
        ++calls;
        rect = clientRect;
        hadDC = dc.GetSafeHdc() != NULL;
        // Removing itself from inside the callback changes the window's listener list while the
        // paint is being handed round.
        if (list && removeSelf) list->Remove(this);
    }
    int calls = 0;
    CRect rect;
    bool hadDC = false;
    bool removeSelf = false;
    CVQ_LayeredWindow* list = nullptr;
};

// The first listener leaves in round one and so counts 1. The second is added twice but counts 2
// over two rounds, not 4, which shows that a repeated Add has no effect and that the first one's
// leaving does not skip it.
TEST(LayeredWindow, PaintGoesToEveryListener) {
    CVQ_ConstantAlphaWindow window(nullptr);
    window.Size = CVQSize<int>(30, 20);
    PaintRecorder first;
    PaintRecorder second;
    first.list = &window;
    first.removeSelf = true; // leaving during the paint is allowed
    window.Add(&first);
    window.Add(&second);
    window.Add(&second);
    for (int round = 0; round < 2; ++round) {
        window.InvalidateRect(NULL, FALSE);
        window.UpdateWindow();
    }
    EXPECT_EQ(1, first.calls);
    EXPECT_EQ(2, second.calls);
    EXPECT_TRUE(second.hadDC);
    EXPECT_EQ(CRect(0, 0, 30, 20), second.rect);
    CRect update;
    // The paint must also validate the window; a remaining update region would make the system
    // send WM_PAINT again and again.
    EXPECT_FALSE(::GetUpdateRect(window.GetSafeHwnd(), &update, FALSE));
}

// Counts the loads and frees of the layered-window library and may refuse to load it.
struct LibraryCounter {
    // The counters are static because the replaced calls are plain function pointers and carry no
    // object.
    static int loads;
    static int frees;
    static bool refuse;
    static HMODULE WINAPI Load(LPCSTR name) {
        // A refused load counts too, so loads tells the attempts and not the successes.
        ++loads;
        return refuse ? NULL : ::LoadLibraryA(name);
    }
    static BOOL WINAPI Free(HMODULE module) {
        ++frees;
        return ::FreeLibrary(module);
    }
};
int LibraryCounter::loads = 0;
int LibraryCounter::frees = 0;
bool LibraryCounter::refuse = false;

// Resets the counters and installs the counting calls before each test, then puts the previous
// calls back. Windows made in a test body are gone before TearDown runs, so their frees are still
// counted.
class LayeredLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        LibraryCounter::loads = LibraryCounter::frees = 0;
        LibraryCounter::refuse = false;
        m_previous = CVQ_LayeredWindow::SetLibraryCalls({&LibraryCounter::Load, &LibraryCounter::Free});
    }
    void TearDown() override { CVQ_LayeredWindow::SetLibraryCalls(m_previous); }
    LayeredLibraryCalls m_previous;
};

TEST_F(LayeredLibrary, IsBoundOnceForTwoWindowsAndFreedByTheLast) {
    // A holder left by an earlier test would mean no load here, and the counts below would be
    // wrong.
    ASSERT_EQ(0, CVQ_LayeredWindow::GetLibraryHolderCount());
    std::unique_ptr<CVQ_ConstantAlphaWindow> first(new CVQ_ConstantAlphaWindow(nullptr));
    std::unique_ptr<CVQ_ConstantAlphaWindow> second(new CVQ_ConstantAlphaWindow(nullptr));
    EXPECT_EQ(1, LibraryCounter::loads);
    EXPECT_EQ(2, CVQ_LayeredWindow::GetLibraryHolderCount());
    EXPECT_TRUE(first->SetOpacity(120));
    EXPECT_TRUE(second->SetOpacity(130));

    first.reset();
    // The second window still holds the library, so it must stay loaded and usable.
    EXPECT_EQ(0, LibraryCounter::frees);
    EXPECT_TRUE(second->SetOpacity(140));
    second.reset();
    EXPECT_EQ(1, LibraryCounter::frees);
    EXPECT_EQ(0, CVQ_LayeredWindow::GetLibraryHolderCount());

    // With no holder left, the next window has to load the library afresh, which brings the loads
    // to 2.
    CVQ_ConstantAlphaWindow third(nullptr);
    EXPECT_EQ(2, LibraryCounter::loads);
    EXPECT_TRUE(third.SetOpacity(150));
}

TEST_F(LayeredLibrary, WithoutTheLibraryTheWindowsStillWork) {
    // This must be set before the window is made, since the constructor is what asks for the
    // library.
    LibraryCounter::refuse = true;
    CVQ_DecorationWindow window(nullptr);
    EXPECT_TRUE(::IsWindow(window.GetSafeHwnd()));
    EXPECT_FALSE(window.LayeredSupported.Get());
    EXPECT_EQ(0, CVQ_LayeredWindow::GetLibraryHolderCount());
    EXPECT_FALSE(window.SetOpacity(10));
    EXPECT_EQ(255, window.Opacity.Get());
    EXPECT_EQ(0u, window.GetExStyle() & WS_EX_TRANSPARENT);
    // No module was obtained, so there is none to free.
    EXPECT_EQ(0, LibraryCounter::frees);
}

// The colour the window's erase paints into a 24-bit DIB section of its client size.
COLORREF ErasedColor(CWnd& window, int x, int y) {
    CRect client;
    window.GetClientRect(&client);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = client.Width();
    // A negative height makes the section top-down, with row 0 at the top.
    info.bmiHeader.biHeight = -client.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(NULL);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    // The old bitmap is kept to be selected again at the end, because a bitmap cannot be deleted
    // while a DC holds it. The white fill below makes a pixel the erase missed stand out from the
    // expected colours.
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    ::PatBlt(dc, 0, 0, client.Width(), client.Height(), WHITENESS);
    // Sending the message directly with this DC makes the window draw into the section instead of
    // the screen.
    EXPECT_EQ(TRUE, window.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc)));
    const COLORREF color = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return color;
}

TEST(DecorationWindow, FillsWithItsColorAndLetsTheMouseThrough) {
    OwnerWindow owner;
    CVQ_DecorationWindow window(&owner);
    EXPECT_NE(0u, window.GetExStyle() & WS_EX_TRANSPARENT);
    EXPECT_EQ(RGBAColor<short>(20, 20, 20, 255), window.Color.Get());
    window.Size = CVQSize<int>(16, 12);
    EXPECT_EQ(RGB(20, 20, 20), ErasedColor(window, 0, 0));
    // (15, 11) is the last pixel of the 16 x 12 client area, so with (0, 0) the fill is checked at
    // opposite corners.
    EXPECT_EQ(RGB(20, 20, 20), ErasedColor(window, 15, 11));

    // Clears any pending paint first, so the update region found below can only come from the
    // colour change.
    window.UpdateWindow();
    window.Color = RGBAColor<short>(200, 100, 50, 0); // alpha is not used
    CRect update;
    EXPECT_TRUE(::GetUpdateRect(window.GetSafeHwnd(), &update, FALSE));
    EXPECT_EQ(CRect(0, 0, 16, 12), update);
    EXPECT_EQ(RGB(200, 100, 50), ErasedColor(window, 8, 6));
    // A null DC erases nothing and still counts as erased.
    EXPECT_EQ(TRUE, window.SendMessage(WM_ERASEBKGND, 0));
}

TEST(CopyWindowRegion, HandsACopyOfTheSourceRegionToTheDestination) {
    OwnerWindow source;
    OwnerWindow destination;
    OwnerWindow plain;
    ::SetWindowRgn(source.GetSafeHwnd(), ::CreateEllipticRgn(0, 0, 80, 60), FALSE);

    EXPECT_TRUE(CopyWindowRegion(&destination, &source));
    // GetWindowRgn copies into a region that already exists, so empty ones are made to receive the
    // shapes.
    HRGN copy = ::CreateRectRgn(0, 0, 0, 0);
    HRGN original = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(COMPLEXREGION, ::GetWindowRgn(destination.GetSafeHwnd(), copy));
    // The source keeps its own region, and the destination has the same shape.
    ASSERT_EQ(COMPLEXREGION, ::GetWindowRgn(source.GetSafeHwnd(), original));
    EXPECT_TRUE(::EqualRgn(copy, original));
    ::DeleteObject(copy);
    ::DeleteObject(original);

    struct Case {
        const char* what;
        CWnd* destination;
        CWnd* source;
    };
    // This object never gets a window, so its handle is null although the pointer is valid.
    CWnd unmade;
    const Case refused[] = {
        {"source without a region", &destination, &plain},  {"no source", &destination, nullptr},
        {"source without a window", &destination, &unmade}, {"no destination", nullptr, &source},
        {"destination without a window", &unmade, &source},
    };
    // Counted after the regions above are deleted. An equal count after the loop shows that a
    // refused copy leaves no region behind.
    const int gdiBefore = CountGdiObjects();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(CopyWindowRegion(c.destination, c.source));
    }
    EXPECT_EQ(gdiBefore, CountGdiObjects());
}

} // namespace
