#include "SpinTestSupport.h"

#include "gui/controls/spin/VQ_SpinButtonCtrl.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/skins/VQStandardControlTemplates.h"
#include "tests/support/CoreSettingsScope.h"

#include <functional>
#include <vector>

using namespace spintest;

namespace {

const UINT kSpinID = 2201;
// One colour per state bitmap.
const COLORREF kStateColours[VQSP_DIB_COUNT] = {RGB(200, 0, 0),   RGB(0, 200, 0),   RGB(0, 0, 200),
                                                RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 0, 200)};

class CReleaseLog : public CVQ_SpinButtonListener {
public:
    void OnSpinButtonReleased(CVQ_Sender* sender, int part) override {
        parts.push_back(part);
        senders.push_back(sender != nullptr ? sender->m_pObject : nullptr);
        if (hook) hook(part);
    }
    std::vector<int> parts;
    std::vector<void*> senders;
    std::function<void(int)> hook;
};

LRESULT Send(CWnd& window, UINT message, int x, int y, WPARAM keys = 0) {
    return window.SendMessage(message, keys, MAKELPARAM(x, y));
}

class CSpinTest : public ::testing::Test {
protected:
    // A spin button of w x h at (10, 10) in the host, laid out with the flags and its six state bitmaps.
    void Make(CVQ_SpinButtonCtrl& spin, UINT flags, int w = 20, int h = 40) {
        SpinButtonCtrlOptions record;
        record.options = VQSP_OPT_CREATE | VQSP_OPT_INIT | VQSP_OPT_SETDIBS;
        record.creation.style = WS_CHILD | WS_VISIBLE | UDS_ARROWKEYS;
        record.creation.rect = RECT{10, 10, 10 + w, 10 + h};
        record.flags = flags;
        for (int i = 0; i < VQSP_DIB_COUNT; ++i) {
            record.dibs[i / 2][i % 2] = &skins[i];
            record.placements[i / 2][i % 2] = RECT{0, 0, 16, 16};
        }
        ASSERT_EQ(1, spin.CreateFromTemplate(&host, kSpinID, &record));
        spin.CVQ_SpinButtonListenerAccu::AddListener(&log, 0);
    }
    void SetUp() override {
        for (int i = 0; i < VQSP_DIB_COUNT; ++i)
            MakeSolid(skins[i], 16, 16, kStateColours[i]);
    }
    void TearDown() override {
        if (::GetCapture() != NULL) ::ReleaseCapture();
    }
    CHost host;
    CVQ_DIB skins[VQSP_DIB_COUNT];
    CReleaseLog log;
};

TEST_F(CSpinTest, WithoutOwnerDrawnItStaysNative) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_NONE);
    Send(spin, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Send(spin, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(0u, spin.GetSpinState());
    EXPECT_TRUE(log.parts.empty());
    CClientDC dc(&spin);
    EXPECT_EQ(TRUE, spin.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc())));
    // The native face: none of the skins' colours.
    std::unique_ptr<Canvas> picture = Capture(spin.m_hWnd, false);
    EXPECT_NE(kStateColours[VQSP_DIB_NORMAL_UP], picture->Pixel(10, 5));
    EXPECT_NE(kStateColours[VQSP_DIB_NORMAL_DOWN], picture->Pixel(10, 30));
}

TEST_F(CSpinTest, ReleaseFiresThePressedPartWhereverTheCursorIs) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN);
    Send(spin, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_EQ(VQSP_STATE_UP_PRESSED, spin.GetSpinState() & (VQSP_STATE_UP_PRESSED | VQSP_STATE_DOWN_PRESSED));
    EXPECT_EQ(spin.m_hWnd, ::GetCapture());
    Send(spin, WM_LBUTTONUP, -40, 200);
    EXPECT_EQ(std::vector<int>{VQSP_PART_UP}, log.parts);
    EXPECT_EQ(std::vector<void*>{&spin}, log.senders);
    EXPECT_EQ(0u, spin.GetSpinState() & (VQSP_STATE_UP_PRESSED | VQSP_STATE_DOWN_PRESSED));
    EXPECT_NE(spin.m_hWnd, ::GetCapture());
}

TEST_F(CSpinTest, PressOutsideBothPartsCapturesAndFiresNothing) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN);
    Send(spin, WM_LBUTTONDOWN, 30, 50, MK_LBUTTON);
    EXPECT_EQ(spin.m_hWnd, ::GetCapture());
    EXPECT_EQ(0u, spin.GetSpinState());
    Send(spin, WM_LBUTTONUP, 30, 50);
    EXPECT_TRUE(log.parts.empty());
    EXPECT_NE(spin.m_hWnd, ::GetCapture());
}

TEST_F(CSpinTest, BothPressedPartsFireUpThenDown) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN);
    Send(spin, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Send(spin, WM_LBUTTONDOWN, 5, 35, MK_LBUTTON);
    Send(spin, WM_LBUTTONUP, 5, 35);
    EXPECT_EQ((std::vector<int>{VQSP_PART_UP, VQSP_PART_DOWN}), log.parts);
}

// A listener that deletes the spin button in its first release: no second fire, and the handler
// touches nothing of the freed control.
TEST_F(CSpinTest, ListenerDeletingTheSpinEndsTheRelease) {
    CVQ_SpinButtonCtrl* spin = new CVQ_SpinButtonCtrl;
    Make(*spin, VQSP_FLAG_OWNERDRAWN);
    const HWND window = spin->m_hWnd;
    log.hook = [&spin](int) {
        delete spin;
        spin = nullptr;
    };
    Send(*spin, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    Send(*spin, WM_LBUTTONDOWN, 5, 35, MK_LBUTTON);
    ::SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(5, 35));
    EXPECT_EQ(std::vector<int>{VQSP_PART_UP}, log.parts);
    EXPECT_EQ(nullptr, spin);
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_NE(window, ::GetCapture());
}

// The hover watchdog follows the real cursor: a move switches the highlight only while the timer is
// stopped; a running timer switches it at its next tick and stops once the cursor is outside.
TEST_F(CSpinTest, HoverSwitchesPartsAtTheNextTick) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN);
    auto cursorAt = [&spin](int x, int y) {
        POINT p = {x, y};
        ::ClientToScreen(spin.m_hWnd, &p);
        ::SetCursorPos(p.x, p.y);
        POINT now = {0, 0};
        ::GetCursorPos(&now);
        return now.x == p.x && now.y == p.y;
    };
    const UINT hover = VQSP_STATE_UP_HOVER | VQSP_STATE_DOWN_HOVER;
    if (!cursorAt(5, 5)) GTEST_SKIP() << "the cursor cannot be placed on this display";
    Send(spin, WM_MOUSEMOVE, 5, 5);
    EXPECT_EQ(VQSP_STATE_UP_HOVER, spin.GetSpinState() & hover);
    EXPECT_TRUE(spin.IsHoverTimerRunning());
    ASSERT_TRUE(cursorAt(5, 35));
    Send(spin, WM_MOUSEMOVE, 5, 35);
    EXPECT_EQ(VQSP_STATE_UP_HOVER, spin.GetSpinState() & hover);
    spin.SendMessage(WM_TIMER, CVQ_SpinButtonCtrl::kHoverTimer);
    EXPECT_EQ(VQSP_STATE_DOWN_HOVER, spin.GetSpinState() & hover);
    EXPECT_TRUE(spin.IsHoverTimerRunning());
    ASSERT_TRUE(cursorAt(200, 150));
    spin.SendMessage(WM_TIMER, CVQ_SpinButtonCtrl::kHoverTimer);
    EXPECT_EQ(0u, spin.GetSpinState() & hover);
    EXPECT_FALSE(spin.IsHoverTimerRunning());
}

TEST_F(CSpinTest, StateDibSourceMustLieInsideTheSkin) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN);
    CVQ_DIB skin;
    MakeSolid(skin, 16, 32, RGB(10, 20, 30));
    const RECT inside = {0, 16, 16, 32};
    struct Case {
        int index;
        RECT source;
        bool accepted;
    } cases[] = {{VQSP_DIB_PRESSED_DOWN, {0, 16, 16, 32}, true}, {VQSP_DIB_PRESSED_DOWN, {0, 16, 17, 32}, false},
                 {VQSP_DIB_PRESSED_DOWN, {0, 16, 16, 33}, false}, {VQSP_DIB_PRESSED_DOWN, {-1, 0, 8, 8}, false},
                 {VQSP_DIB_COUNT, {0, 0, 8, 8}, false},           {-1, {0, 0, 8, 8}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_TRUE(spin.SetStateDib(VQSP_DIB_PRESSED_DOWN, &skin, &inside, nullptr));
        EXPECT_EQ(c.accepted, spin.SetStateDib(c.index, &skin, &c.source, nullptr));
        RECT stored = {};
        if (c.index >= 0 && c.index < VQSP_DIB_COUNT) {
            ASSERT_TRUE(spin.GetStateSource(c.index, &stored));
            EXPECT_TRUE(::EqualRect(c.accepted ? &c.source : &inside, &stored));
        } else {
            EXPECT_FALSE(spin.GetStateSource(c.index, &stored));
        }
    }
    // The accepted bitmap is cut to its part's size.
    const CVQ_DIB* dib = spin.GetStateDib(VQSP_DIB_PRESSED_DOWN);
    ASSERT_NE(nullptr, dib);
    EXPECT_EQ(spin.GetDownRect().right - spin.GetDownRect().left, dib->GetWidth());
    EXPECT_EQ(spin.GetDownRect().bottom - spin.GetDownRect().top, std::abs(dib->GetHeight()));
    // Without skin only the source is stored.
    const RECT other = {1, 1, 5, 5};
    EXPECT_TRUE(spin.SetStateDib(VQSP_DIB_NORMAL_UP, nullptr, &other, nullptr));
    RECT stored = {};
    spin.GetStateSource(VQSP_DIB_NORMAL_UP, &stored);
    EXPECT_TRUE(::EqualRect(&other, &stored));
}

TEST_F(CSpinTest, BordersStayUnscaled) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN, 40, 40);
    CVQ_DIB skin;
    MakeSolid(skin, 12, 12, RGB(0, 0, 255));
    PaintRect(skin, RECT{0, 0, 3, 12}, RGB(255, 0, 0));
    const RECT source = {0, 0, 12, 12}, borders = {3, 0, 0, 0};
    ASSERT_TRUE(spin.SetStateDib(VQSP_DIB_NORMAL_UP, &skin, &source, &borders));
    const CVQ_DIB* dib = spin.GetStateDib(VQSP_DIB_NORMAL_UP);
    ASSERT_NE(nullptr, dib);
    EXPECT_EQ(RGB(255, 0, 0), dib->GetPixel(POINT{2, 5}));
    EXPECT_EQ(RGB(0, 0, 255), dib->GetPixel(POINT{3, 5}));
}

TEST_F(CSpinTest, CorrectionGrowsTheWindowOutwards) {
    auto placed = [this](const CWnd& window) {
        RECT rect = {};
        window.GetWindowRect(&rect);
        ::MapWindowPoints(HWND_DESKTOP, host.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    };
    struct Case {
        RECT correction;
        RECT growth;
    } cases[] = {{{0, 0, 0, 0}, {0, 0, 0, 0}}, {{1, 2, 3, 4}, {-1, -2, 3, 4}}, {{-2, -2, 0, 0}, {2, 2, 0, 0}}};
    for (const Case& c : cases) {
        CVQ_SpinButtonCtrl spin;
        Make(spin, VQSP_FLAG_OWNERDRAWN);
        const RECT before = placed(spin);
        spin.InitLayout(VQSP_FLAG_OWNERDRAWN, &c.correction);
        const RECT window = placed(spin);
        const RECT expected = {before.left + c.growth.left, before.top + c.growth.top,
                               before.right + c.growth.right, before.bottom + c.growth.bottom};
        EXPECT_TRUE(::EqualRect(&expected, &window))
            << window.left << "," << window.top << "," << window.right << "," << window.bottom;
        EXPECT_EQ(CVQPoint<int>(expected.left, expected.top), spin.GetPosition());
        EXPECT_EQ(CVQSize<int>(expected.right - expected.left, expected.bottom - expected.top), spin.GetSize());
    }
}

TEST_F(CSpinTest, PartsAreStackedAndTheOddRowGoesDown) {
    struct Case {
        int w, h;
        DWORD style;
    } cases[] = {{20, 41, 0}, {20, 40, 0}, {40, 21, UDS_HORZ}};
    for (const Case& c : cases) {
        CVQ_SpinButtonCtrl spin;
        Make(spin, VQSP_FLAG_OWNERDRAWN, c.w, c.h);
        if (c.style != 0) {
            spin.ModifyStyle(0, c.style);
            spin.InitLayout(VQSP_FLAG_OWNERDRAWN, nullptr);
        }
        RECT client = {};
        spin.GetClientRect(&client);
        const int half = client.bottom / 2;
        const RECT up = {0, 0, client.right, half}, down = {0, half, client.right, client.bottom};
        EXPECT_TRUE(::EqualRect(&up, &spin.GetUpRect()));
        EXPECT_TRUE(::EqualRect(&down, &spin.GetDownRect()));
        EXPECT_GE(down.bottom - down.top, up.bottom - up.top);
        const POINT lastUp = {1, half - 1}, firstDown = {1, half}, below = {1, client.bottom};
        EXPECT_EQ(VQSP_PART_UP, spin.HitTest(&lastUp));
        EXPECT_EQ(VQSP_PART_DOWN, spin.HitTest(&firstDown));
        EXPECT_EQ(VQSP_PART_NONE, spin.HitTest(&below));
    }
}

// The buddy keeps only the span the spin button does not cover, by the alignment style.
TEST_F(CSpinTest, NoOverlapClipsTheBuddyForBothAlignments) {
    struct Case {
        DWORD align;
        RECT spin;
        RECT region;
    } cases[] = {{UDS_ALIGNRIGHT, {100, 10, 120, 34}, {0, 0, 90, 24}},
                 {UDS_ALIGNLEFT, {0, 10, 20, 34}, {10, 0, 100, 24}}};
    for (const Case& c : cases) {
        CEdit buddy;
        ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, RECT{10, 10, 110, 34}, &host, 2300));
        CVQ_SpinButtonCtrl spin;
        ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, c.spin, &host, kSpinID));
        spin.SetBuddy(&buddy);
        spin.ModifyStyle(0, c.align);
        spin.SetWindowPos(NULL, c.spin.left, c.spin.top, c.spin.right - c.spin.left, c.spin.bottom - c.spin.top,
                          SWP_NOZORDER | SWP_NOACTIVATE);
        spin.InitLayout(VQSP_FLAG_OWNERDRAWN | VQSP_FLAG_NOOVERLAP, nullptr);
        HRGN region = ::CreateRectRgn(0, 0, 0, 0);
        ASSERT_EQ(SIMPLEREGION, ::GetWindowRgn(buddy.m_hWnd, region));
        RECT box = {};
        ::GetRgnBox(region, &box);
        ::DeleteObject(region);
        EXPECT_TRUE(::EqualRect(&c.region, &box)) << box.left << "," << box.top << "," << box.right << ","
                                                  << box.bottom;
    }
}

// The cursor really over the point, so that the hover watchdog's ticks keep the hover, and the move.
void HoverAt(CVQ_SpinButtonCtrl& spin, int x, int y) {
    POINT screen = {x, y};
    ::ClientToScreen(spin.m_hWnd, &screen);
    ::SetCursorPos(screen.x, screen.y);
    Send(spin, WM_MOUSEMOVE, x, y);
}

// Each state shows its bitmap in its part.
TEST_F(CSpinTest, PaintsEachStateFromItsBitmap) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN);
    struct Case {
        const char* name;
        std::function<void()> enter;
        int up, down;
    } cases[] = {
        {"normal", [] {}, VQSP_DIB_NORMAL_UP, VQSP_DIB_NORMAL_DOWN},
        {"up pressed", [&] { Send(spin, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON); }, VQSP_DIB_PRESSED_UP,
         VQSP_DIB_NORMAL_DOWN},
        {"down pressed", [&] { Send(spin, WM_LBUTTONDOWN, 5, 35, MK_LBUTTON); }, VQSP_DIB_NORMAL_UP,
         VQSP_DIB_PRESSED_DOWN},
        {"up hovered", [&] { HoverAt(spin, 5, 5); }, VQSP_DIB_HILITE_UP, VQSP_DIB_NORMAL_DOWN},
        {"down hovered", [&] { HoverAt(spin, 5, 35); }, VQSP_DIB_NORMAL_UP, VQSP_DIB_HILITE_DOWN},
    };
    POINT away = {0, 0};
    ::GetCursorPos(&away);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.enter();
        std::unique_ptr<Canvas> picture = Capture(spin.m_hWnd, false);
        picture->SavePng((std::string("spin-") + c.name + ".png").c_str());
        // The corners and the middle of each part.
        for (int i = 0; i < 2; ++i) {
            const RECT& part = i == 0 ? spin.GetUpRect() : spin.GetDownRect();
            const COLORREF expected = kStateColours[i == 0 ? c.up : c.down];
            for (const POINT& p : {POINT{part.left, part.top}, POINT{part.right - 1, part.bottom - 1},
                                   POINT{(part.left + part.right) / 2, (part.top + part.bottom) / 2}})
                EXPECT_EQ(expected, picture->Pixel(p.x, p.y)) << p.x << "," << p.y;
        }
        Send(spin, WM_LBUTTONUP, 50, 50);
        ::SetCursorPos(away.x, away.y);
        Send(spin, WM_MOUSEMOVE, 50, 50);
        spin.SendMessage(WM_TIMER, CVQ_SpinButtonCtrl::kHoverTimer);
    }
}

TEST_F(CSpinTest, CreationFromTemplate) {
    SpinButtonCtrlOptions record;
    CVQ_SpinButtonCtrl nothing;
    EXPECT_EQ(0, nothing.CreateFromTemplate(nullptr, kSpinID, &record));
    EXPECT_EQ(0, nothing.CreateFromTemplate(&host, kSpinID, nullptr));
    record.options = VQSP_OPT_SUBCLASS;
    EXPECT_EQ(0, nothing.CreateFromTemplate(&host, 4444, &record));
    EXPECT_EQ(NULL, nothing.GetSafeHwnd());
    // Both bits subclass the existing item only.
    CSpinButtonCtrl item;
    ASSERT_TRUE(item.Create(WS_CHILD | WS_VISIBLE, RECT{50, 10, 70, 50}, &host, 4445));
    const HWND itemWindow = item.Detach();
    record.options = VQSP_OPT_SUBCLASS | VQSP_OPT_CREATE | VQSP_OPT_MOVEWINDOW | VQSP_OPT_INIT;
    record.creation.rect = RECT{60, 20, 76, 52};
    record.flags = VQSP_FLAG_OWNERDRAWN;
    CVQ_SpinButtonCtrl spin;
    ASSERT_EQ(1, spin.CreateFromTemplate(&host, 4445, &record));
    EXPECT_EQ(itemWindow, spin.m_hWnd);
    EXPECT_EQ(itemWindow, ::GetDlgItem(host.m_hWnd, 4445));
    int children = 0;
    for (HWND child = ::GetWindow(host.m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(1, children);
    EXPECT_EQ(CVQPoint<int>(60, 20), spin.GetPosition());
    EXPECT_EQ(CVQSize<int>(16, 32), spin.GetSize());
    EXPECT_EQ(VQSP_FLAG_OWNERDRAWN, spin.GetSpinFlags());
    const RECT up = {0, 0, 16, 16};
    EXPECT_TRUE(::EqualRect(&up, &spin.GetUpRect()));
    // The setters move and size the window; the getters answer what the window reported.
    spin.SetPosition(CVQPoint<int>(30, 40));
    spin.SetSize(CVQSize<int>(18, 30));
    EXPECT_EQ(CVQPoint<int>(30, 40), spin.GetPosition());
    EXPECT_EQ(CVQSize<int>(18, 30), spin.GetSize());
}

// The library's DPI switch is off and no skinned dialog class exists: nothing switches scaling on.
TEST_F(CSpinTest, DpiAdaptionNeedsASkinnedDialog) {
    CVQ_SpinButtonCtrl spin;
    Make(spin, VQSP_FLAG_OWNERDRAWN);
    spin.ApplyDpiAdaption(&host, 0);
    EXPECT_EQ(0, spin.GetScaleWithDpi());
    CCoreSettingsScope settings;
    VQCoreSettings().dpiAdaption = true;
    spin.ApplyDpiAdaption(&host, 0);
    spin.ApplyDpiAdaption(nullptr, 0);
    EXPECT_EQ(0, spin.GetScaleWithDpi());
}

} // namespace
