/*
 * Checks which listeners a button calls, in which order, and what their answers do. Mouse messages
 * sent to the button, or direct calls of its Fire methods, raise the events, and a log attached to
 * the button records their names. The log can also answer questions and run a hook from inside an
 * event, which is how the tests reach nested events, removal during a round and exceptions. The
 * fixture's button is made with VQB_PRESS_BUTTON, so timer ticks can repeat a press.
 */
#include "ButtonTestSupport.h"

#include <stdexcept>

using namespace buttontest;

namespace {

class CButtonEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeButton(button, parent, VQB_PRESS_BUTTON, 0, "OK");
        parent.messages.clear();
    }
    void Click() {
        Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        Send(button, WM_LBUTTONUP, 5, 5);
    }
    CParent parent;
    CVQ_UniButton button;
};

// A mask of 0 hears everything, the question included. The press and the tick give one Pressed
// each, and a release inside the button reports PressAborted as well, ahead of Released and
// Clicked.
TEST_F(CButtonEventsTest, MaskSelectsTheEvents) {
    struct Case {
        UINT mask;
        std::vector<std::string> heard;
    } cases[] = {
        {CVQ_UniButtonListener::kPressed, {"Pressed", "Pressed"}},
        {CVQ_UniButtonListener::kClicked | CVQ_UniButtonListener::kPressAborted, {"PressAborted", "Clicked"}},
        {0, {"QueryPress", "Pressed", "Pressed", "PressAborted", "Released", "Clicked"}},
    };
    for (const Case& c : cases) {
        CEventLog log;
        Listeners(button).AddListener(&log, c.mask);
        Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
        // An auto-repeat tick is a press as well.
        button.SendMessage(WM_TIMER, CVQ_UniButton::kRepeatTimer, 0);
        Send(button, WM_LBUTTONUP, 5, 5);
        EXPECT_EQ(c.heard, log.Input()) << c.mask;
        Listeners(button).RemoveListener(&log);
    }
}

// Listeners are asked in the order they were added, and the first no ends the round, so third is
// never asked. As the press did not begin, the release that follows raises no event either.
TEST_F(CButtonEventsTest, QueryPressStopsAtTheFirstVeto) {
    CEventLog first, second, third;
    first.queryAnswer = true;
    second.queryAnswer = false;
    for (CEventLog* log : {&first, &second, &third})
        Listeners(button).AddListener(log, 0);
    Click();
    EXPECT_EQ(std::vector<std::string>{"QueryPress"}, first.Input());
    EXPECT_EQ(std::vector<std::string>{"QueryPress"}, second.Input());
    EXPECT_TRUE(third.Input().empty());
    EXPECT_EQ(0u, button.GetState() & VQB_STATE_LPRESSED);
}

// With nobody to ask, a press is allowed, while a move and a message count as not handled, so the
// button goes on with its own work.
TEST_F(CButtonEventsTest, WithoutListenersQueriesAnswerTheirDefaults) {
    CVQ_Sender sender(&button, 0);
    POINT point = {1, 1};
    EXPECT_TRUE(button.FireQueryPress(&sender, 0, &point));
    EXPECT_FALSE(button.FireMove(&sender, 1, 2));
    EXPECT_FALSE(button.FirePreTranslateMessage(&sender, nullptr));
}

// Unlike a press query, this round does not end at the first decisive answer: second is called
// too. A true from either makes the button keep its old position value; once the answer is false,
// the next move is taken over as (31, 41).
TEST_F(CButtonEventsTest, MoveAnsweredByOneListenerCallsAllAndSkipsTheOwnHandling) {
    CEventLog first, second;
    first.moveAnswer = true;
    Listeners(button).AddListener(&first, 0);
    Listeners(button).AddListener(&second, 0);
    const CVQPoint<int> before = button.GetPosition();
    button.SetWindowPos(NULL, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(1, first.Count("Move"));
    EXPECT_EQ(1, second.Count("Move"));
    EXPECT_EQ(before, button.GetPosition());
    first.moveAnswer = false;
    button.SetWindowPos(NULL, 31, 41, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(CVQPoint<int>(31, 41), button.GetPosition());
}

TEST_F(CButtonEventsTest, EventsFiredInsideAnEventAreDropped) {
    CEventLog log;
    bool nestedQuery = false;
    log.hook = [&](const std::string& name) {
        if (name != "Pressed") return;
        // Both would be heard outside an event.
        button.StopHover();
        CVQ_Sender sender(&button, 0);
        POINT point = {0, 0};
        // The log would now say no. Getting true therefore shows that the nested query returned
        // its default without asking; the one QueryPress counted below comes from the mouse press.
        log.queryAnswer = false;
        nestedQuery = button.FireQueryPress(&sender, 0, &point);
        log.queryAnswer = true;
    };
    Listeners(button).AddListener(&log, 0);
    Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_EQ(0, log.Count("MouseLeave"));
    EXPECT_TRUE(nestedQuery);
    EXPECT_EQ(1, log.Count("QueryPress"));
    log.hook = nullptr;
    button.StopHover();
    EXPECT_EQ(1, log.Count("MouseLeave"));
    Send(button, WM_LBUTTONUP, 5, 5);
}

// The list changes while it is being walked. The second listener must still get the same Pressed,
// and the first must get nothing after its removal.
TEST_F(CButtonEventsTest, ListenerThatRemovesItselfLeavesTheOthersCalled) {
    CEventLog first, second;
    first.hook = [&](const std::string& name) {
        if (name == "Pressed") Listeners(button).RemoveListener(&first);
    };
    Listeners(button).AddListener(&first, 0);
    Listeners(button).AddListener(&second, 0);
    Click();
    EXPECT_EQ(1, second.Count("Pressed"));
    EXPECT_EQ(1, second.Count("Clicked"));
    EXPECT_EQ(0, first.Count("Clicked"));
}

class COpenerLog : public IVQ_DropDownContainerOpenerListener {
public:
    void OnOpenerPressed(CVQ_Sender* sender, UINT) override {
        ++pressed;
        id = sender->m_nControlID;
    }
    void OnOpenerMouseMove(CVQ_Sender*, UINT) override { ++moved; }
    int pressed = 0;
    int moved = 0;
    INT_PTR id = 0;
};

TEST_F(CButtonEventsTest, OpenerHearsPressesAndMoves) {
    COpenerLog opener;
    // The button takes several kinds of listener, so the cast names the base whose AddListener is
    // meant.
    static_cast<CVQ_DropDownContainerOpener&>(button).AddListener(&opener, 0);
    Send(button, WM_MOUSEMOVE, 3, 3);
    Click();
    EXPECT_EQ(1, opener.pressed);
    EXPECT_EQ(kButtonID, opener.id);
    EXPECT_GE(opener.moved, 1);
    RECT rect = {0, 0, 0, 0};
    button.GetOpenerWindowRect(&rect);
    EXPECT_EQ(60, rect.right - rect.left);
}

// Since events inside an event are dropped, the mark for a running event has to be cleared when an
// exception leaves the round. Otherwise the later calls would reach nobody. The log has two
// Pressed entries because the name is recorded before the hook throws.
TEST_F(CButtonEventsTest, AListenerThatThrowsLeavesLaterEventsDelivered) {
    CEventLog log;
    bool thrown = false;
    log.hook = [&](const std::string& name) {
        if (name == "Pressed" && !thrown) {
            thrown = true;
            throw std::runtime_error("listener");
        }
    };
    Listeners(button).AddListener(&log, 0);
    CVQ_Sender sender(&button, 0);
    POINT point = {1, 1};
    EXPECT_THROW(static_cast<void>(button.FirePressed(&sender, 0, &point)), std::runtime_error);
    // Both kinds of event, a notice and a question, are heard again.
    EXPECT_TRUE(button.FirePressed(&sender, 0, &point));
    EXPECT_TRUE(button.FireQueryPress(&sender, 0, &point));
    EXPECT_EQ((std::vector<std::string>{"Pressed", "Pressed", "QueryPress"}), log.Input());
    Listeners(button).RemoveListener(&log);
}

} // namespace
