// The fader's value, range and notifications: SetPos, SetRange, the scroll messages and the listener
// events they raise, and the trackbar messages.
#include "FaderTestSupport.h"

using namespace fadertest;

namespace {

class CFaderWindowTest : public ::testing::Test {
protected:
    void SetUp() override { host.Clear(); }
    CNotifyHost host;
    CFaderLog log;
};

TEST_F(CFaderWindowTest, ValueRangeAndPageSizeAreZeroUntilInitOrSetRange) {
    CVQ_Fader fader;
    EXPECT_EQ(0, fader.GetPos());
    EXPECT_EQ(0, fader.GetMinimum());
    EXPECT_EQ(0, fader.GetMaximum());
    EXPECT_EQ(0, fader.GetDefaultValue());
    EXPECT_EQ(0, fader.GetPageSize());
    EXPECT_EQ(VQF_HORIZONTAL, fader.GetOptions());
    EXPECT_FLOAT_EQ(-1.0f, fader.GetThumbSizePercent());
    EXPECT_EQ(255, fader.GetAlpha());
}

TEST_F(CFaderWindowTest, SetPosClampsAndNotifiesOnlyAChange) {
    const struct {
        const char* name;
        int minimum, maximum, start, set;
        int expected;
        bool notified;
    } cases[] = {
        {"inside", 0, 100, 50, 70, 70, true},
        {"above the maximum", 0, 100, 50, 105, 100, true},
        {"below the minimum", 0, 100, 50, -3, 0, true},
        {"same value", 0, 100, 50, 50, 50, false},
        {"clamped to the same value", 0, 100, 100, 120, 100, false},
        {"minimum above maximum: the minimum wins", 60, 40, 50, 45, 60, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTestFader fader;
        MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL | VQF_SEND_MESSAGES);
        fader.SetRange(c.minimum, c.maximum, c.minimum);
        fader.SetPos(c.start, false, true);
        fader.AddListener(&log, 0);
        log.events.clear();
        host.Clear();
        fader.SetPos(c.set, true, false);
        EXPECT_EQ(c.expected, fader.GetPos());
        EXPECT_EQ(c.notified ? 1u : 0u, host.Received(WM_HSCROLL).size());
        EXPECT_EQ(c.notified ? 1 : 0, log.Count("Changed"));
        EXPECT_EQ(0, log.Count("Committed"));
        fader.RemoveListener(&log);
    }
}

TEST_F(CFaderWindowTest, TheScrollMessageCarriesTheLow16BitsOfThePosition) {
    const struct {
        UINT flags;
        int value;
        UINT message;
        WPARAM high;
    } cases[] = {
        {VQF_HORIZONTAL, 70000, WM_HSCROLL, 4464},
        {VQF_HORIZONTAL, -1, WM_HSCROLL, 0xFFFF},
        {0, 7, WM_VSCROLL, 7},
        {VQF_HORIZONTAL | VQF_ALWAYS_VSCROLL, 9, WM_VSCROLL, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CTestFader fader;
        MakeFader(fader, host, RECT{10, 10, 210, 34}, c.flags, 100000, 1);
        fader.SetRange(-10, 100000, 0);
        host.Clear();
        fader.SetPos(c.value, true, false);
        const std::vector<MSG> got = host.Received(c.message);
        ASSERT_EQ(1u, got.size());
        EXPECT_EQ(c.high, got[0].wParam >> 16);
        EXPECT_EQ(static_cast<WPARAM>(SB_THUMBPOSITION), got[0].wParam & 0xFFFF);
        EXPECT_EQ(reinterpret_cast<LPARAM>(fader.GetSafeHwnd()), got[0].lParam);
    }
}

// Only the horizontal path commits; messages switched off still leave the listener events.
TEST_F(CFaderWindowTest, NotifyPathsAndTheirEvents) {
    const struct {
        UINT flags;
        bool horizontal;
        bool message;
    } cases[] = {
        {VQF_HORIZONTAL, true, true},
        {0, false, true},
        {VQF_HORIZONTAL | VQF_ALWAYS_VSCROLL, false, true},
        {VQF_HORIZONTAL | VQF_DISABLE_MESSAGES, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        CTestFader fader;
        MakeFader(fader, host, RECT{10, 10, 210, 34}, c.flags | VQF_SEND_MESSAGES);
        fader.AddListener(&log, CVQ_FaderListener::kValueBit);
        log.events.clear();
        host.Clear();
        EXPECT_TRUE(fader.Notify(SB_THUMBPOSITION, 2));
        EXPECT_EQ(c.message ? 1u : 0u,
                  host.Received(WM_HSCROLL).size() + host.Received(WM_VSCROLL).size());
        EXPECT_EQ(1, log.Count(c.horizontal ? "Changed" : "ChangedV"));
        EXPECT_EQ(c.horizontal ? 1 : 0, log.Count("Committed"));
        fader.RemoveListener(&log);
    }
}

TEST_F(CFaderWindowTest, WithoutNotifyWindowNothingIsReported) {
    CTestFader fader;
    ASSERT_TRUE(fader.Create(NULL, WS_CHILD, RECT{0, 0, 100, 20}, &host, 4402));
    fader.Init(4402, 100, 0, 10, nullptr, VQF_HORIZONTAL, 0, TRUE);
    fader.AddListener(&log, 0);
    fader.SetPos(20, true, false);
    EXPECT_EQ(20, fader.GetPos());
    EXPECT_EQ(0, log.Count("Changed"));
}

TEST_F(CFaderWindowTest, SetRangeKeepsTheValueAndClampsTheDefault) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL, 100, 150);
    fader.SetRange(0, 100, 150);
    EXPECT_EQ(150, fader.GetPos());
    EXPECT_EQ(100, fader.GetDefaultValue());
    fader.SetRange(10, 100, 5);
    EXPECT_EQ(10, fader.GetDefaultValue());
    EXPECT_EQ(10, fader.SetPageSize(7));
    EXPECT_EQ(7, fader.GetPageSize());
}

TEST_F(CFaderWindowTest, PropertiesFireTheirEventsAndReachTheLook) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL, 100, 0);
    struct CIds : CVQPropertyChangedListener {
        void OnPropertyChanged(CVQ_Sender*, UINT id) override { ids.push_back(id); }
        std::vector<UINT> ids;
    } ids;
    fader.CVQPropertyChangedListenerAccu::AddListener(&ids, 0);
    fader.Value = 40;
    fader.DefaultValue = 30;
    fader.Minimum = -5;
    fader.Maximum = 90;
    EXPECT_EQ((std::vector<UINT>{20, 21, 22, 23}), ids.ids);
    EXPECT_EQ(40, fader.GetPos());
    EXPECT_EQ(30, static_cast<long>(fader.DefaultValue));
    EXPECT_EQ(-5, fader.GetMinimum());
    EXPECT_EQ(90, fader.GetMaximum());
    fader.CVQPropertyChangedListenerAccu::RemoveListener(&ids);
}

TEST_F(CFaderWindowTest, TrackbarMessagesOnlyWithTheirFlag) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL | VQF_ACCEPT_TBMESSAGES, 100, 40);
    EXPECT_EQ(40, fader.SendMessage(VQF_TBM_GETPOS, 0, 0));
    EXPECT_EQ(1, fader.SendMessage(VQF_TBM_SETPOS, TRUE, 60));
    EXPECT_EQ(60, fader.GetPos());
    EXPECT_EQ(1, fader.SendMessage(VQF_TBM_SETRANGE, TRUE, MAKELPARAM(static_cast<WORD>(-10), 100)));
    EXPECT_EQ(-10, fader.SendMessage(VQF_TBM_GETRANGEMIN, 0, 0));
    EXPECT_EQ(100, fader.SendMessage(VQF_TBM_GETRANGEMAX, 0, 0));
    EXPECT_EQ(1, fader.SendMessage(VQF_TBM_SETRANGE, TRUE, MAKELPARAM(100, 0)));
    EXPECT_EQ(-10, fader.GetMinimum());
    EXPECT_EQ(100, fader.GetMaximum());
    EXPECT_EQ(1, fader.SendMessage(VQF_TBM_SETPAGESIZE, 0, 25));
    EXPECT_EQ(25, fader.SendMessage(VQF_TBM_GETPAGESIZE, 0, 0));

    fader.SetFaderOptions(VQF_HORIZONTAL, 0);
    fader.SendMessage(VQF_TBM_SETPOS, TRUE, 10);
    EXPECT_EQ(60, fader.GetPos());
}

// One re-entry flag for the whole list: the nested change is made and sent, but nobody hears it.
TEST_F(CFaderWindowTest, ANestedSetPosFiresNothing) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL | VQF_SEND_MESSAGES, 100, 0);
    fader.AddListener(&log, 0);
    log.hook = [&](const std::string& name) {
        if (name == "Changed" && fader.GetPos() == 10) fader.SetPos(20, true, false);
    };
    fader.SetPos(10, true, false);
    EXPECT_EQ(20, fader.GetPos());
    EXPECT_EQ((std::vector<int>{10}), log.Values("Changed"));
    EXPECT_EQ(2u, host.Received(WM_HSCROLL).size());
    fader.RemoveListener(&log);
}

TEST_F(CFaderWindowTest, EnableSwitchesUserInputAndTheLookDrawsDisabled) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL, 100, 0);
    fader.EnableWindow(FALSE);
    EXPECT_TRUE(fader.GetOptions() & VQF_DISABLE_USERINPUT);
    EXPECT_EQ(0u, fader.GetState() & VQF_STATE_ENABLED);
    fader.EnableWindow(TRUE);
    EXPECT_EQ(0u, fader.GetOptions() & VQF_DISABLE_USERINPUT);
    EXPECT_EQ(static_cast<LRESULT>(DLGC_WANTARROWS), fader.SendMessage(WM_GETDLGCODE, 0, 0));
}

TEST_F(CFaderWindowTest, TheBlinkTimerFlipsItsStateBit) {
    CTestFader fader;
    MakeFader(fader, host, RECT{10, 10, 210, 34}, VQF_HORIZONTAL, 100, 0);
    fader.SendMessage(WM_TIMER, VQF_TIMER_BLINK, 0);
    EXPECT_TRUE(fader.GetState() & VQF_STATE_BLINK);
    fader.SendMessage(WM_TIMER, VQF_TIMER_BLINK, 0);
    EXPECT_FALSE(fader.GetState() & VQF_STATE_BLINK);
}

} // namespace
