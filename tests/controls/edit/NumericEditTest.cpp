/*
 * Drives a numeric edit through window messages and checks both the text it shows and the value it
 * keeps. Make builds an edit from a template record and registers the fixture's log as its
 * listener; the tests then set a text and send keys, drags, wheel turns or step messages. Text and
 * value are separate state: Enter turns the text into the value, while losing the focus over
 * letters writes the value back as text. The parent and the log are fixture members, so they
 * outlast the edits, which are local to each test.
 */
#include "EditTestSupport.h"

#include "gui/controls/edit/VQEditValueFormat.h"

#include <cmath>
#include <string>

using namespace edittest;

namespace {

const UINT kEditID = 3102;

class CNumericTest : public ::testing::Test {
protected:
    // A numeric edit of range 0..10, step 1 and "%.2f" (or the given values).
    void Make(CTestEdit& edit, UINT flags = 0, UINT xflags = 0, float maximum = 10.0f, float minimum = 0.0f,
              bool init = true) {
        EditOptions record;
        // With VQE_OPT_INITFLAGS the limits in the record do not take hold: in StepsAndLimits a
        // step up from 5 then shows 0.00, not 6.00, although the record says 0..10.
        record.options = VQE_OPT_CREATE | (init ? VQE_OPT_INIT : VQE_OPT_INITFLAGS);
        record.creation.style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
        record.creation.rect = RECT{20, 20, 140, 44};
        record.flags = VQE_FLOAT_EDIT | flags;
        record.extendedFlags = xflags;
        record.step = 1.0f;
        record.maximum = maximum;
        record.minimum = minimum;
        // ASSERT macros return from the function they stand in, so this helper has to stay void.
        ASSERT_EQ(1, edit.CreateFromTemplate(&host, kEditID, &record));
        edit.CVQ_EditListenerAccu::AddListener(&log, 0);
    }
    // Through the key table first, as the message loop does, then to the window.
    void Key(CTestEdit& edit, UINT key) {
        MSG msg = {edit.m_hWnd, WM_KEYDOWN, key, 0, 0, {0, 0}};
        if (!edit.PreTranslateMessage(&msg)) edit.SendMessage(WM_KEYDOWN, key, 0);
    }
    // A positive dy drags upward, since client y grows downward. With dy 35 the end is y = -5,
    // which travels as a 16-bit word and must be read back signed.
    void Drag(CTestEdit& edit, int dy) {
        edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 30));
        edit.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 30 - dy));
        edit.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 30 - dy));
    }
    void TearDown() override {
        // Mouse capture belongs to the thread, not to the test, so one left held by a broken drag
        // would reach into the next test.
        if (::GetCapture() != NULL) ::ReleaseCapture();
    }
    CHost host;
    CEditLog log;
};

TEST_F(CNumericTest, EnterCommitsTheTypedValue) {
    struct Case {
        UINT flags;
        const char* typed;
        const char* shown;
        double value;
    };
    // Only the shown text is rounded: 3.14159 shows as 3.14 but stays whole in the value. High
    // precision shows the typed digits, yet a clamped 12 goes through the format again and reads
    // 10.00.
    const Case cases[] = {
        {0, "3.14159", "3.14", 3.14159},
        {VQE_HIGH_PRECISION, "3.14159", "3.14159", 3.14159},
        {0, "12", "10.00", 10.0},
        {VQE_HIGH_PRECISION, "12", "10.00", 10.0},
        {0, "abc", "0.00", 0.0},
    };
    for (const Case& c : cases) {
        CTestEdit edit;
        Make(edit, c.flags);
        edit.SetWindowText(c.typed);
        Key(edit, VK_RETURN);
        EXPECT_EQ(c.shown, Text(edit)) << c.typed << " " << c.flags;
        // The tolerance is tighter than float precision: 3.14159 kept as a float would be off by
        // about 1e-7 and fail.
        EXPECT_NEAR(c.value, edit.GetValue(), 1e-9) << c.typed;
    }
}

TEST_F(CNumericTest, LettersThenFocusLossRestoreTheValueText) {
    CTestEdit edit;
    Make(edit);
    edit.SetFocus();
    edit.SetWindowText("7");
    Key(edit, VK_RETURN);
    EXPECT_EQ(7.0, edit.GetValue());
    edit.SetWindowText("xyz");
    // Drops the events of the Enter above, so the counts below belong to the focus change alone.
    log.events.clear();
    host.SetFocus();
    EXPECT_EQ("7.00", Text(edit));
    EXPECT_EQ(1, log.Count(CVQ_EditListener::kKillFocus));
    EXPECT_GE(log.Count(CVQ_EditListener::kTextUpdated), 1);
}

TEST_F(CNumericTest, DragStepsOncePerTenPixelsFromTheStartText) {
    struct Case {
        bool ctrl;
        bool shift;
        int dy;
        const char* shown;
    };
    // Ten pixels make one step and the rest is dropped: 25 up with Shift is two steps of 0.1, 9 is
    // none, 35 is three steps of 1. With Ctrl the two steps down are large enough to hit the
    // minimum.
    const Case cases[] = {
        {false, true, 25, "5.20"}, {false, false, 9, "5.00"}, {true, false, -25, "0.00"}, {false, false, 35, "8.00"}};
    for (const Case& c : cases) {
        CTestEdit edit;
        Make(edit);
        edit.SetWindowText("5.00");
        edit.ctrl = c.ctrl;
        edit.shift = c.shift;
        Drag(edit, c.dy);
        EXPECT_EQ(c.shown, Text(edit)) << c.dy;
        EXPECT_FALSE(edit.IsDragging());
    }
    // Moving back during one drag restores the start text.
    CTestEdit edit;
    Make(edit);
    edit.SetWindowText("5.00");
    edit.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 30));
    edit.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 0));
    EXPECT_EQ("8.00", Text(edit));
    EXPECT_TRUE(edit.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(edit.m_hWnd), HTCLIENT));
    // The distance is taken from the press, not from the last move: zero pixels means zero steps
    // from 5.00, where counting from the shown text would leave 8.00.
    edit.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 30));
    EXPECT_EQ("5.00", Text(edit));
    edit.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 30));
}

TEST_F(CNumericTest, StepsAndLimits) {
    struct Case {
        float maximum;
        bool init;
        const char* start;
        UINT key; // 0: the wheel with delta 240
        const char* shown;
    };
    // The step starts from the text, without an Enter first. 9.5 + 1 is cut to 10 and 0.5 - 1 to
    // 0; a wheel delta of 240, two notches, still makes one step; with kNoLimit nothing is cut, so
    // 99999.5 goes on to 100000.50.
    const Case cases[] = {
        {10.0f, true, "9.5", VK_UP, "10.00"},
        {10.0f, true, "0.5", VK_DOWN, "0.00"},
        {10.0f, true, "2", VK_PRIOR, "10.00"},
        {10.0f, true, "2", 0, "3.00"},
        {10.0f, false, "5", VK_UP, "0.00"},
        {CVQ_Edit::kNoLimit, true, "99999.5", VK_UP, "100000.50"},
    };
    for (const Case& c : cases) {
        CTestEdit edit;
        Make(edit, 0, 0, c.maximum, 0.0f, c.init);
        edit.SetWindowText(c.start);
        if (c.key != 0)
            Key(edit, c.key);
        else
            EXPECT_TRUE(edit.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0));
        EXPECT_EQ(c.shown, Text(edit)) << c.start << " " << c.key;
    }
}

TEST_F(CNumericTest, CtrlHomeAndEndGiveTheLimits) {
    CTestEdit edit;
    Make(edit);
    edit.SetWindowText("4");
    Key(edit, VK_HOME);
    // Without Ctrl the key leaves even the unformatted "4" alone.
    EXPECT_EQ("4", Text(edit));
    edit.ctrl = true;
    Key(edit, VK_HOME);
    EXPECT_EQ("10.00", Text(edit));
    Key(edit, VK_END);
    EXPECT_EQ("0.00", Text(edit));
}

TEST_F(CNumericTest, StepMessageToAFocusedEditChangesNothing) {
    CTestEdit edit;
    Make(edit);
    edit.SetWindowText("4");
    // The first message steps 4 to 5 and also gives the edit the focus; that focus is what makes
    // the second one a no-op, though it still answers 1.
    EXPECT_EQ(1, edit.SendMessage(CVQ_Edit::kStepMessage, 1, 0));
    EXPECT_EQ("5.00", Text(edit));
    EXPECT_TRUE(edit.IsFocused());
    EXPECT_EQ(1, edit.SendMessage(CVQ_Edit::kStepMessage, 1, 0));
    EXPECT_EQ("5.00", Text(edit));
    // An edit without VQE_FLOAT_EDIT answers 0, which tells the sender that no numeric edit took
    // the message.
    CVQ_Edit plain;
    EditOptions record;
    record.options = VQE_OPT_CREATE;
    record.creation.style = WS_CHILD | WS_VISIBLE;
    record.creation.rect = RECT{20, 60, 100, 80};
    ASSERT_EQ(1, plain.CreateFromTemplate(&host, kEditID + 1, &record));
    EXPECT_EQ(0, plain.SendMessage(CVQ_Edit::kStepMessage, 1, 0));
}

TEST_F(CNumericTest, CommaBecomesAPoint) {
    CTestEdit edit;
    Make(edit);
    MSG msg = {edit.m_hWnd, WM_CHAR, ',', 0, 0, {0, 0}};
    edit.PreTranslateMessage(&msg);
    // The character is replaced inside the message itself, so whatever is dispatched afterwards
    // already carries the point.
    EXPECT_EQ(static_cast<WPARAM>('.'), msg.wParam);
}

TEST_F(CNumericTest, EnterNotifiesWithNotifyEnter) {
    CTestEdit edit;
    Make(edit, VQE_NOTIFY_ENTER);
    edit.SetWindowText("2");
    MSG msg = {edit.m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(edit.PreTranslateMessage(&msg));
    EXPECT_EQ("2.00", Text(edit));
    // A second Enter commits nothing new: only the edit's own notification reaches the parent.
    host.commands.clear();
    EXPECT_TRUE(edit.PreTranslateMessage(&msg));
    EXPECT_EQ(1, host.Count(EN_CHANGE));
    // Escape is not in the default key mask.
    msg.wParam = VK_ESCAPE;
    EXPECT_FALSE(edit.PreTranslateMessage(&msg));
}

TEST_F(CNumericTest, LongTextsAndBadFormatsAreSafe) {
    CTestEdit edit;
    Make(edit, 0, VQE_XFLG_FORMATSETTEXT, CVQ_Edit::kNoLimit, CVQ_Edit::kNoLimit);
    edit.SetWindowText("2.5");
    EXPECT_EQ("2.50", Text(edit));
    std::string huge(100000, '7');
    edit.SetWindowText(huge.c_str());
    EXPECT_FALSE(Text(edit).empty());
    std::string letters(100000, 'q');
    edit.SetWindowText(letters.c_str());
    edit.SetFormat("%f");
    edit.SetValue(1e308);
    // 1e308 has 309 digits before the point, and "%f" adds the point and six decimals.
    EXPECT_EQ(309u + 7u, edit.FormatValue(1e308).size());
    // Each of these would make printf read something other than one double: a pointer, an int, a
    // long double, a second argument or none. "%999f" does take one double but asks for a huge
    // width.
    for (const char* bad : {"%s", "%n", "%f %f", "%d", "%*f", "%Lf", "%999f", "abc"}) {
        edit.SetFormat(bad);
        EXPECT_EQ("%.2f", edit.GetFormat()) << bad;
        EXPECT_FALSE(IsValueFormat(bad)) << bad;
    }
    for (const char* good : {"%.3f", "%+08.2e", "%g dB", "100%% %5.1f"}) {
        EXPECT_TRUE(IsValueFormat(good)) << good;
    }
    EXPECT_EQ("1.5 dB", FormatEditValue("%g dB", 1.5));
    // A rejected format falls back to two decimals here too.
    EXPECT_EQ("0.50", FormatEditValue("%s", 0.5));
}

} // namespace
