/*
 * Drives a scroll bar that stays hidden itself while two buttons and a fader stand in for it, and
 * checks layout, position mapping, messages to the parent and the showing of the parts. The
 * fixture's Make builds such a bar from a record and connects it to two logs: the host window
 * keeps the scroll messages, a listener keeps the arrow and position events. A vertical fader
 * counts against the scroll position, with its highest value at the top, so vertical and
 * horizontal cases expect mirrored numbers.
 */
#include "tests/support/MessagePump.h"

#include "gui/controls/fader/VQFaderFlags.h"
#include "gui/controls/scrollbar/VQ_ScrollBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const UINT kBarID = 3201;

// A visible top-level window that records the scroll messages of one bar.
class CHost : public CWnd {
public:
    CHost() {
        LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                         reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        CreateEx(0, cls, "scroll bar test", WS_POPUP | WS_CLIPCHILDREN, 800, 80, 320, 260, NULL, NULL);
        CWnd::ShowWindow(SW_SHOWNA);
    }
    ~CHost() override { DestroyWindow(); }
    struct Entry {
        UINT message;
        WPARAM wParam;
    };
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Scroll messages carry the sending bar's handle in lParam. Those of other bars, or those
        // that come before bar is set, are passed on without being logged.
        if ((message == WM_VSCROLL || message == WM_HSCROLL) && bar != NULL && reinterpret_cast<HWND>(lParam) == bar)
            log.push_back(Entry{message, wParam});
        return CWnd::WindowProc(message, wParam, lParam);
    }
    HWND bar = NULL;
    std::vector<Entry> log;
};

class CArrowLog : public CVQ_ScrollBarListener {
public:
    void OnScrollBarArrowClicked(CVQ_Sender*, SCROLLINFO*, bool less) override { arrows.push_back(less); }
    void OnScrollBarPositionChanged(CVQ_Sender*, SCROLLINFO* info) override { positions.push_back(info->nPos); }
    std::vector<bool> arrows;
    std::vector<int> positions;
};

// Fills in all the values, but the receiver is meant to heed only those named in the mask. A mask
// of 0 suits a structure that is only to be filled by a query.
SCROLLINFO Info(UINT mask, int minimum, int maximum, UINT page, int pos) {
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = mask;
    info.nMin = minimum;
    info.nMax = maximum;
    info.nPage = page;
    info.nPos = pos;
    return info;
}

// Converts the window's screen rectangle to its parent's client coordinates. Bar and parts can be
// compared this way because they are all children of the host; as children of the hidden bar the
// parts could not be visible.
RECT InParent(CWnd* window) {
    RECT r = {0, 0, 0, 0};
    window->GetWindowRect(&r);
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(window->m_hWnd), reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

class CScrollBarTest : public ::testing::Test {
protected:
    // A bar drawn by two 16-pixel buttons and a fader: vertical at (200, 10) 16 x 160, horizontal at
    // (10, 200) 160 x 16; range 0..100, page 10.
    void Make(CVQ_ScrollBar& bar, bool vertical, UINT flags = 0, bool statics = false) {
        ScrollBarOptions record;
        // The one bit VQSB_OPT_STATICLESS brings both statics: the test that sets it finds the
        // more static as well.
        record.options = VQSB_OPT_CREATE | VQSB_OPT_INIT | VQSB_OPT_CREATEVQCONTROLS | VQSB_OPT_BUTTONLESS |
                         VQSB_OPT_BUTTONMORE | VQSB_OPT_FADERSCROLL | (statics ? VQSB_OPT_STATICLESS : 0);
        for (auto* block : {&record.staticLess, &record.staticMore}) {
            block->area = RECT{0, 0, 16, 8};
            block->style = WS_CHILD | WS_VISIBLE;
        }
        record.creation.style = WS_CHILD | WS_VISIBLE | (vertical ? SBS_VERT : SBS_HORZ);
        record.creation.rect = vertical ? RECT{200, 10, 216, 170} : RECT{10, 200, 170, 216};
        record.flags = VQSB_FLAG_USEVQCONTROLS | (vertical ? VQSB_FLAG_VERTICAL : VQSB_FLAG_HORIZONTAL) | flags;
        for (auto* block : {&record.buttonLess, &record.buttonMore}) {
            block->area = RECT{0, 0, 16, 16};
            block->style = WS_CHILD | WS_VISIBLE;
        }
        record.faderScroll.style = WS_CHILD | WS_VISIBLE;
        // A failure here ends Make but not the test that called it.
        ASSERT_EQ(1, bar.CreateFromTemplate(&host, kBarID, &record));
        // With two bars in one test, the host logs only the one made last.
        host.bar = bar.m_hWnd;
        bar.CVQ_ScrollBarListenerAccu::AddListener(&events, 0);
        SCROLLINFO info = Info(SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 0);
        bar.SetBarScrollInfo(&info, TRUE);
        // Drops whatever the setup has sent. The listener's lists are not emptied here, so tests
        // that make several bars clear them on their own.
        host.log.clear();
    }
    // Calls the bar's handler directly, with a sender that names the button, so no mouse input or
    // cursor position is involved.
    void Press(CVQ_ScrollBar& bar, bool less) {
        CVQ_UniButton* button = less ? bar.GetLessButton() : bar.GetMoreButton();
        CVQ_Sender sender(button, button->GetDlgCtrlID());
        bar.OnUniButtonPressed(&sender, 0, nullptr);
    }
    // As fixture members, the host and the listener outlive the bars, which are locals of the test
    // bodies.
    CHost host;
    CArrowLog events;
};

TEST_F(CScrollBarTest, PartsStandBesideTheHiddenBar) {
    for (bool vertical : {true, false}) {
        CVQ_ScrollBar bar;
        Make(bar, vertical);
        ASSERT_NE(nullptr, bar.GetFader());
        ASSERT_TRUE(bar.GetFader()->GetSafeHwnd() != NULL);
        EXPECT_FALSE(bar.IsWindowVisible());
        const RECT b = InParent(&bar), less = InParent(bar.GetLessButton()), more = InParent(bar.GetMoreButton());
        const RECT fader = InParent(bar.GetFader());
        EXPECT_EQ(b.left, less.left);
        EXPECT_EQ(b.top, less.top);
        // From here on the three parts are checked to fill the bar without a gap: of the 160
        // pixels each button takes 16 at its end and the fader the 128 between them.
        EXPECT_EQ(vertical ? b.bottom : b.right, vertical ? more.bottom : more.right);
        EXPECT_EQ(vertical ? less.bottom : less.right, vertical ? fader.top : fader.left);
        EXPECT_EQ(vertical ? more.top : more.left, vertical ? fader.bottom : fader.right);
        EXPECT_EQ(vertical, (bar.GetFader()->GetOptions() & VQF_HORIZONTAL) == 0);
        // Thickness comes from the parts.
        RECT rect = {0, 0, 0, 0};
        bar.GetBarRect(&rect);
        EXPECT_EQ(16, vertical ? rect.right - rect.left : rect.bottom - rect.top);
    }
}

TEST_F(CScrollBarTest, StaticsSitBeyondTheButtonsAndStayWhenTheFaderHides) {
    CVQ_ScrollBar bar;
    Make(bar, true, VQSB_FLAG_DYNAMICHIDE, true);
    ASSERT_NE(nullptr, bar.GetLessStatic());
    ASSERT_TRUE(bar.GetMoreStatic()->GetSafeHwnd() != NULL);
    const RECT less = InParent(bar.GetLessButton()), more = InParent(bar.GetMoreButton());
    const RECT top = InParent(bar.GetLessStatic()), bottom = InParent(bar.GetMoreStatic());
    EXPECT_EQ(less.left, top.left);
    // The statics lie outside the stretch between the buttons: the first ends where the less
    // button begins, the second starts where the more button ends.
    EXPECT_EQ(less.top, top.bottom);
    EXPECT_EQ(more.bottom, bottom.top);
    // The fader is hidden before the statics are reached: they stay.
    bar.ShowBar(SW_SHOW);
    // A thumb that fills the whole track means there is nothing to scroll, which is when
    // VQSB_FLAG_DYNAMICHIDE takes the fader away.
    bar.SetThumbSizePercent(100.0f);
    EXPECT_FALSE(bar.GetFader()->IsWindowVisible());
    EXPECT_TRUE(bar.GetLessStatic()->IsWindowVisible());
    EXPECT_TRUE(bar.GetMoreStatic()->IsWindowVisible());
    // Destroying is done part by part: the other static must survive.
    bar.DestroyParts(VQSB_PART_STATICLESS);
    EXPECT_EQ(nullptr, bar.GetLessStatic());
    EXPECT_NE(nullptr, bar.GetMoreStatic());
}

TEST_F(CScrollBarTest, ScrollInfoAndFaderKeepInStep) {
    struct Case {
        bool vertical;
        int faderAt20;   // fader value for scroll position 20
        UINT message;
        int sentFor71;   // position sent when the fader moves to 71
    };
    // The fader runs from 0 to the last position that still shows a full page, 100 - 10 + 1 = 91.
    // Position 20 is fader value 20 on a horizontal bar but 91 - 20 = 71 on a vertical one. The
    // same sum works backwards, so a vertical fader at 71 sends position 20.
    const Case cases[] = {{true, 71, WM_VSCROLL, 20}, {false, 20, WM_HSCROLL, 71}};
    for (const Case& c : cases) {
        CVQ_ScrollBar bar;
        Make(bar, c.vertical);
        CVQ_Fader* fader = bar.GetFader();
        EXPECT_EQ(0, fader->GetMinimum());
        EXPECT_EQ(91, fader->GetMaximum());
        EXPECT_EQ(45, fader->GetDefaultValue());
        EXPECT_EQ(10, fader->GetPageSize());
        SCROLLINFO info = Info(SIF_POS, 0, 0, 0, 20);
        bar.SetBarScrollInfo(&info, TRUE);
        EXPECT_EQ(c.faderAt20, fader->GetPos());
        SCROLLINFO back = Info(0, 0, 0, 0, 0);
        bar.GetBarScrollInfo(&back, SIF_ALL);
        EXPECT_EQ(20, back.nTrackPos);
        // The vertical fader already stands at 71 here. It is first moved away without a message,
        // so that the next call is a real change and exactly one message is logged.
        fader->SetPos(0, false, true);
        fader->SetPos(71, true, false);
        ASSERT_EQ(1u, host.log.size());
        EXPECT_EQ(c.message, host.log[0].message);
        // The new position is in the high word and the scroll code in the low word.
        EXPECT_EQ((static_cast<WPARAM>(c.sentFor71) << 16) | SB_THUMBPOSITION, host.log[0].wParam);
        EXPECT_EQ(c.sentFor71, bar.GetScrollPos());
        ASSERT_EQ(1u, events.positions.size());
        EXPECT_EQ(c.sentFor71, events.positions[0]);
        events.positions.clear();
        // A page of 0 keeps the thumb size and the fader's page.
        const float percent = fader->GetThumbSizePercent();
        SCROLLINFO noPage = Info(SIF_PAGE | SIF_RANGE, 0, 200, 0, 0);
        bar.SetBarScrollInfo(&noPage, TRUE);
        EXPECT_EQ(percent, fader->GetThumbSizePercent());
        EXPECT_EQ(10, fader->GetPageSize());
    }
}

// A vertical bar whose range does not start at 0: the thumb at the top stands for the range's minimum,
// at the bottom for the last page, in both directions of the mapping.
TEST_F(CScrollBarTest, VerticalBarMapsRangesNotStartingAtZero) {
    struct Case {
        int minimum, maximum;
        UINT page;
    };
    // For -50..50 with page 20 the last position is 50 - 20 + 1 = 31, so the fader runs from -50
    // to 31. A position p maps to minimum + last - p: -50 gives 31 and 31 gives -50. Leaving out
    // the minimum would go unnoticed in the first case alone, where it is 0.
    const Case cases[] = {{0, 100, 10}, {10, 110, 10}, {-50, 50, 20}, {1000, 1100, 1}, {-300, -100, 50}};
    for (const Case& c : cases) {
        CVQ_ScrollBar bar;
        Make(bar, true);
        CVQ_Fader* fader = bar.GetFader();
        SCROLLINFO range = Info(SIF_RANGE | SIF_PAGE | SIF_POS, c.minimum, c.maximum, c.page, c.minimum);
        bar.SetBarScrollInfo(&range, TRUE);
        const int last = c.maximum - static_cast<int>(c.page) + 1;
        ASSERT_EQ(c.minimum, fader->GetMinimum()) << c.minimum;
        ASSERT_EQ(last, fader->GetMaximum()) << c.minimum;
        // Scroll position to thumb: the first position at the top, the last at the bottom.
        EXPECT_EQ(last, fader->GetPos()) << c.minimum;
        SCROLLINFO back = Info(0, 0, 0, 0, 0);
        bar.GetBarScrollInfo(&back, SIF_ALL);
        EXPECT_EQ(c.minimum, back.nTrackPos) << c.minimum;
        SCROLLINFO toLast = Info(SIF_POS, 0, 0, 0, last);
        bar.SetBarScrollInfo(&toLast, TRUE);
        EXPECT_EQ(c.minimum, fader->GetPos()) << c.minimum;
        // A third of the way and not half, because the exact middle mirrors onto itself and would
        // hide a missing reversal. For 0..91 this is position 30, at fader value 61.
        const int middle = c.minimum + (last - c.minimum) / 3;
        SCROLLINFO toMiddle = Info(SIF_POS, 0, 0, 0, middle);
        bar.SetBarScrollInfo(&toMiddle, TRUE);
        bar.GetBarScrollInfo(&back, SIF_ALL);
        EXPECT_EQ(middle, back.nTrackPos) << c.minimum;
        // Thumb to scroll position: dragged to the top and to the bottom.
        const struct { int faderValue, sent; } moves[] = {{last, c.minimum}, {c.minimum, last}};
        for (const auto& m : moves) {
            host.log.clear();
            events.positions.clear();
            fader->SetPos(m.faderValue, true, false);
            ASSERT_EQ(1u, host.log.size()) << c.minimum << " to " << m.faderValue;
            // The high word is unsigned, so a negative position has to be read back as a short:
            // -300 arrives as 65236.
            EXPECT_EQ(m.sent, static_cast<short>(HIWORD(host.log[0].wParam)))
                << c.minimum << " to " << m.faderValue;
            EXPECT_EQ(m.sent, bar.GetScrollPos()) << c.minimum << " to " << m.faderValue;
        }
    }
}

TEST_F(CScrollBarTest, ArrowsStepTheFaderOrSendLineMessages) {
    // Zero can't stand for no message, since SB_LINEUP and SB_LINELEFT are themselves 0.
    const int kNone = -1;
    struct Case {
        bool vertical;
        UINT flags;
        bool less;
        int faderStart;
        int code;      // line code sent, kNone for none (SB_THUMBPOSITION when the fader moved)
        int faderEnd;
    };
    const UINT kNoUpdate = VQSB_FLAG_NOINTERNALUPDATE;
    const UINT kSilent = VQSB_FLAG_NOINTERNALUPDATE | VQSB_FLAG_NO_MESSAGES;
    // Without flags the arrow moves the fader by one, and the less arrow raises a vertical fader
    // but lowers a horizontal one. With kNoUpdate the fader stays and a line message goes out
    // instead. At the ends nothing is sent, except by the horizontal less arrow, which still sends
    // SB_LINELEFT at 0. With kSilent neither happens.
    const Case cases[] = {
        {true, 0, true, 50, SB_THUMBPOSITION, 51},
        {true, 0, false, 50, SB_THUMBPOSITION, 49},
        {false, 0, true, 50, SB_THUMBPOSITION, 49},
        {false, 0, false, 50, SB_THUMBPOSITION, 51},
        {true, kNoUpdate, true, 50, SB_LINEUP, 50},
        {true, kNoUpdate, true, 91, kNone, 91},
        {true, kNoUpdate, false, 0, kNone, 0},
        {false, kNoUpdate, true, 0, SB_LINELEFT, 0},
        {false, kNoUpdate, false, 91, kNone, 91},
        {false, kNoUpdate, false, 50, SB_LINERIGHT, 50},
        {true, kSilent, true, 50, kNone, 50},
        {false, kSilent, false, 50, kNone, 50},
    };
    for (const Case& c : cases) {
        CVQ_ScrollBar bar;
        Make(bar, c.vertical, c.flags);
        bar.GetFader()->SetPos(c.faderStart, false, true);
        host.log.clear();
        events.arrows.clear();
        Press(bar, c.less);
        if (c.code == kNone) {
            EXPECT_TRUE(host.log.empty()) << c.vertical << c.flags << c.less << c.faderStart;
        } else {
            ASSERT_EQ(1u, host.log.size()) << c.vertical << c.flags << c.less << c.faderStart;
            // Only the low word is compared, because SB_THUMBPOSITION also carries a position in
            // the high word.
            EXPECT_EQ(static_cast<WPARAM>(c.code), host.log[0].wParam & 0xFFFF);
        }
        EXPECT_EQ(c.faderEnd, bar.GetFader()->GetPos());
        // The listener hears of the arrow in each case, even where no message is sent and the
        // fader stays.
        ASSERT_EQ(1u, events.arrows.size());
        EXPECT_EQ(c.less, events.arrows[0]);
    }
    // Line steps per orientation.
    for (bool vertical : {true, false}) {
        CVQ_ScrollBar bar;
        Make(bar, vertical);
        // The pair holds the horizontal step first and the vertical one second. The more arrow
        // therefore takes the fader from 50 to 50 + 3 = 53, or to 50 - 5 = 45 on a vertical bar.
        // The returned pair is the old setting.
        const std::pair<int, int> old = bar.SetLineSteps(std::make_pair(3, 5));
        EXPECT_EQ(1, old.first);
        EXPECT_EQ(1, old.second);
        bar.GetFader()->SetPos(50, false, true);
        Press(bar, false);
        EXPECT_EQ(vertical ? 45 : 53, bar.GetFader()->GetPos());
    }
}

TEST_F(CScrollBarTest, TrackPageStepsSendPageMessagesAndLeaveTheFader) {
    struct Case {
        bool vertical;
        UINT flags;
        int delta;
        int faderStart;
        bool sent;
        int code;
    };
    const UINT kNoUpdate = VQSB_FLAG_NOINTERNALUPDATE;
    // A positive delta pages towards the fader's maximum, which is up on a vertical bar. At 91 no
    // such message is sent, while a page left at 0 still is. The code in the rows without a
    // message is a mere filler and is not compared.
    const Case cases[] = {
        {true, 0, 1, 50, false, 0},
        {true, kNoUpdate, 1, 50, true, SB_PAGEUP},
        {true, kNoUpdate, 1, 91, false, 0},
        {true, kNoUpdate, -1, 50, true, SB_PAGEDOWN},
        {false, kNoUpdate, -1, 0, true, SB_PAGELEFT},
        {false, kNoUpdate, 1, 91, false, 0},
        {false, kNoUpdate | VQSB_FLAG_NO_MESSAGES, 1, 50, false, 0},
    };
    for (const Case& c : cases) {
        CVQ_ScrollBar bar;
        Make(bar, c.vertical, c.flags);
        bar.GetFader()->SetPos(c.faderStart, false, true);
        host.log.clear();
        CVQ_Sender sender(bar.GetFader(), 0);
        // The answer is the opposite of sending: false once the bar has sent a page message, true
        // when it has sent none.
        EXPECT_EQ(!c.sent, bar.OnFaderQueryPageStep(&sender, c.delta));
        ASSERT_EQ(c.sent ? 1u : 0u, host.log.size());
        if (c.sent) {
            EXPECT_EQ(static_cast<WPARAM>(c.code), host.log[0].wParam);
        }
        // The bar's handler itself must not move the fader, whether it sends or not.
        EXPECT_EQ(c.faderStart, bar.GetFader()->GetPos());
    }
}

TEST_F(CScrollBarTest, ShowBarDrivesThePartsAndDynamicHideWatchesTheThumb) {
    CVQ_ScrollBar bar;
    Make(bar, true, VQSB_FLAG_DYNAMICHIDE);
    EXPECT_EQ(1, bar.ShowBar(SW_SHOW));
    EXPECT_FALSE(bar.IsWindowVisible());
    // The bar's own window stays hidden throughout, so IsBarVisible and not IsWindowVisible tells
    // whether the bar is shown.
    EXPECT_EQ(1, bar.IsBarVisible());
    EXPECT_TRUE(bar.GetFader()->IsWindowVisible());
    bar.SetThumbSizePercent(100.0f);
    EXPECT_FALSE(bar.GetLessButton()->IsWindowVisible());
    EXPECT_FALSE(bar.GetMoreButton()->IsWindowVisible());
    EXPECT_FALSE(bar.GetFader()->IsWindowVisible());
    // Anything to scroll at all is enough to bring the parts back.
    bar.SetThumbSizePercent(99.0f);
    EXPECT_TRUE(bar.GetLessButton()->IsWindowVisible());
    EXPECT_TRUE(bar.GetFader()->IsWindowVisible());
    // ShowBar returns the previous state, here that the bar was shown.
    EXPECT_EQ(SW_SHOW, bar.ShowBar(SW_HIDE));
    EXPECT_EQ(0, bar.IsBarVisible());
}

TEST_F(CScrollBarTest, MovedOrSizedBarCarriesItsParts) {
    for (bool vertical : {true, false}) {
        CVQ_ScrollBar bar;
        Make(bar, vertical);
        const RECT less = InParent(bar.GetLessButton()), fader = InParent(bar.GetFader());
        const RECT b = InParent(&bar);
        // Moves the bar's hidden window alone; the parts have to follow by the same 7 and 3
        // pixels.
        bar.SetWindowPos(NULL, b.left + 7, b.top + 3, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        const RECT movedLess = InParent(bar.GetLessButton()), movedFader = InParent(bar.GetFader());
        EXPECT_EQ(less.left + 7, movedLess.left);
        EXPECT_EQ(less.top + 3, movedLess.top);
        EXPECT_EQ(fader.left + 7, movedFader.left);
        EXPECT_EQ(b.left + 7, bar.GetPosition().x);
        // Twenty pixels longer: the more button moves to the new end and the fader grows.
        const int w = b.right - b.left + (vertical ? 0 : 20), h = b.bottom - b.top + (vertical ? 20 : 0);
        bar.SetSize(CVQSize<int>(w, h));
        const RECT grown = InParent(&bar), more = InParent(bar.GetMoreButton()), longer = InParent(bar.GetFader());
        EXPECT_EQ(vertical ? grown.bottom : grown.right, vertical ? more.bottom : more.right);
        EXPECT_EQ(vertical ? more.top : more.left, vertical ? longer.bottom : longer.right);
        EXPECT_EQ(w, bar.GetSize().cx);
    }
}

TEST_F(CScrollBarTest, LayoutInFrameLeavesTheCornerFree) {
    CVQ_ScrollBar horizontal, vertical;
    Make(horizontal, false);
    Make(vertical, true);
    // A frame of 200 x 100 with bars 16 thick leaves 210 - 16 = 194 and 110 - 16 = 94. The
    // rectangle is shrunk to that area, and since both bars stop at its corner, the square from
    // (194, 94) to (210, 110) belongs to neither.
    RECT rect = {10, 10, 210, 110};
    EXPECT_TRUE(LayoutScrollBarsInFrame(&horizontal, &vertical, &rect));
    EXPECT_EQ(194, rect.right);
    EXPECT_EQ(94, rect.bottom);
    const RECT h = InParent(&horizontal), v = InParent(&vertical);
    EXPECT_EQ(10, h.left);
    EXPECT_EQ(94, h.top);
    EXPECT_EQ(194, h.right);
    EXPECT_EQ(194, v.left);
    EXPECT_EQ(10, v.top);
    EXPECT_EQ(94, v.bottom);
    // The parts came along: the horizontal more button ends left of the corner.
    EXPECT_EQ(194, InParent(horizontal.GetMoreButton()).right);
    EXPECT_EQ(94, InParent(vertical.GetMoreButton()).bottom);
    RECT none = {0, 0, 50, 50};
    // With no bars there is nothing to lay out, and the rectangle keeps its size.
    EXPECT_FALSE(LayoutScrollBarsInFrame(nullptr, nullptr, &none));
    EXPECT_EQ(50, none.right);
}

TEST_F(CScrollBarTest, FailuresAndPlainBar) {
    CVQ_ScrollBar bar;
    ScrollBarOptions record;
    EXPECT_EQ(0, bar.CreateFromTemplate(nullptr, kBarID, &record));
    EXPECT_EQ(0, bar.CreateFromTemplate(&host, kBarID, nullptr));
    // No child with the id 999 exists. Creation is not tried in its place although its bit is set.
    record.options = VQSB_OPT_SUBCLASS | VQSB_OPT_CREATE;
    EXPECT_EQ(0, bar.CreateFromTemplate(&host, 999, &record));
    // Without part drawing the bar is a plain one.
    record.options = VQSB_OPT_CREATE | VQSB_OPT_FADERSCROLL;
    record.creation.style = WS_CHILD | SBS_VERT;
    record.creation.rect = RECT{10, 10, 26, 100};
    // The fader option alone has no effect without VQSB_FLAG_USEVQCONTROLS.
    ASSERT_EQ(1, bar.CreateFromTemplate(&host, kBarID, &record));
    EXPECT_EQ(nullptr, bar.GetFader());
    // The bar was created without WS_VISIBLE, so its previous state is hidden. Having no parts, it
    // now shows its own window.
    EXPECT_EQ(0, bar.ShowBar(SW_SHOW));
    EXPECT_TRUE(bar.IsWindowVisible());
    EXPECT_EQ(nullptr, bar.GetPart(7, true));
}

} // namespace
