// The two- and three-choice questions, answered by a test timer: answers, check box, layouts, sizing,
// the Escape latch, queued commands and what the host sees.
#include "FakeDialogHost.h"
#include "DialogTestSupport.h"
#include "gui/dialogs/QuestionKeyState.h"
#include "gui/dialogs/QuestionRequests.h"
#include "gui/dialogs/ThreeReq.h"
#include "gui/dialogs/TwoReq.h"
#include "resources/resource.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using dialogtest::CFakeDialogHost;

namespace {

// What a question looked like while it was open. It is copied out in a step, because the controls
// are gone once the call under test returns.
struct Seen {
    RECT window = {};
    RECT message = {}; // the message control in the dialog's client coordinates
    RECT ok = {};
    RECT client = {};
    bool cancelVisible = false;
    bool cancelEnabled = false;
    bool checkBox = false;
    bool flagRaised = false;
    std::string okText, cancelText, thirdText, messageText;
};

// A control's rectangle in the client coordinates of the dialog. A control that does not exist
// gives an empty rectangle at 0, 0.
RECT ChildRect(HWND dialog, int id) {
    RECT rect = {};
    HWND child = ::GetDlgItem(dialog, id);
    if (child == NULL) return rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(NULL, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Fills the snapshot from the open dialog. IsWindowVisible also depends on the parent, so the
// dialog must already be shown. Without a host the group flag reads as not raised.
Seen Look(HWND dialog, CFakeDialogHost* host, int flag) {
    Seen seen;
    ::GetWindowRect(dialog, &seen.window);
    ::GetClientRect(dialog, &seen.client);
    seen.message = ChildRect(dialog, IDC_REQ_MESSAGE);
    seen.ok = ChildRect(dialog, IDOK);
    HWND cancel = ::GetDlgItem(dialog, IDCANCEL);
    seen.cancelVisible = cancel != NULL && ::IsWindowVisible(cancel);
    seen.cancelEnabled = cancel != NULL && ::IsWindowEnabled(cancel);
    HWND check = ::GetDlgItem(dialog, IDC_REQ_DONT_SHOW);
    seen.checkBox = check != NULL && ::IsWindowVisible(check);
    seen.flagRaised = host != nullptr && host->GroupFlag(flag);
    seen.okText = CDialogAnswerer::ItemText(dialog, IDOK);
    seen.cancelText = CDialogAnswerer::ItemText(dialog, IDCANCEL);
    seen.thirdText = CDialogAnswerer::ItemText(dialog, IDC_REQ_THIRD);
    seen.messageText = CDialogAnswerer::ItemText(dialog, IDC_REQ_MESSAGE);
    return seen;
}

// One step: look at the dialog, optionally tick the check box, press a button.
CDialogAnswerer::Step LookAndPress(Seen* seen, CFakeDialogHost* host, int flag, int button,
                                   bool check = false) {
    // Captures by value, since the step runs after this function has returned. The pointers inside
    // it are still the caller's, so seen and host must live until the question is answered.
    return CDialogAnswerer::Question([=](HWND dialog) {
        *seen = Look(dialog, host, flag);
        // Ticked after the snapshot, so the snapshot shows the dialog as it opened.
        if (check) ::CheckDlgButton(dialog, IDC_REQ_DONT_SHOW, BST_CHECKED);
        CDialogAnswerer::Press(dialog, button);
        return true;
    });
}

// Asks one two-choice question and answers it with the given button. The answerer is made first
// because ShowTwoReq does not return until the question is closed; with no answerer waiting,
// nobody would press a button.
bool AskTwo(const char* message, int* state, UINT flags, int button, Seen* seen, bool check = false,
            CFakeDialogHost* host = nullptr) {
    CDialogAnswerer answerer({LookAndPress(seen, host, QUESTION_FLAG_TWO_REQ, button, check)});
    const bool answer = ShowTwoReq(message, "Yes", "No", state, flags);
    EXPECT_EQ(1u, answerer.StepsDone()) << message;
    EXPECT_FALSE(answerer.WatchdogFired()) << message;
    return answer;
}

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

// Width of a text in the font the two-choice dialog measures with.
int MeasureAnsiVar(const std::string& text) {
    HDC dc = ::GetDC(NULL);
    // A stock font needs no deletion, but the old font goes back before the DC is released.
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(ANSI_VAR_FONT));
    SIZE size = {};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    return size.cx;
}

// A message of at least 80 characters of short words: fits, one line.
const char kLongFitting[] =
    "This question is long enough to reach eighty characters but every word fits the line.";
// Seven short lines: one more than the six that the three-choice dialog holds without growing.
const char kSeven[] = "1\n2\n3\n4\n5\n6\n7";

} // namespace

TEST(QuestionDialogs, TwoChoicesAnswerOkAndCancelAndTheHostSeesTheBox) {
    CFakeDialogHost host;
    for (int button : {IDOK, IDCANCEL}) {
        Seen seen;
        // Cleared for each button, so that exactly one request is expected per question.
        host.requestCodes.clear();
        const bool answer = AskTwo("Overwrite?", nullptr, 0x20, button, &seen, false, &host);
        EXPECT_EQ(button == IDOK, answer);
        EXPECT_EQ("Yes", seen.okText);
        EXPECT_EQ("No", seen.cancelText);
        EXPECT_EQ("Overwrite?", seen.messageText);
        // Sampled by the step while the question was open; the next check reads the host after the
        // return.
        EXPECT_TRUE(seen.flagRaised) << "group 5 raised while the box is open";
        EXPECT_FALSE(host.GroupFlag(QUESTION_FLAG_TWO_REQ)) << "and lowered after";
        ASSERT_EQ(1u, host.requestCodes.size());
        EXPECT_EQ(7, host.requestCodes[0]);
    }
}

TEST(QuestionDialogs, TheCheckBoxAnswersWhetherToAskAgain) {
    struct Case {
        int state;
        bool tick;
        int button;
        bool shown;
        int answer;
    };
    // The answer is 1 to ask again and 0 not to, whichever button closes the question: {1, ticked,
    // Cancel} still gives 0. State 0 shows no check box and stays 0, while 5 counts as set and
    // comes back as plain 1.
    const Case cases[] = {
        {1, false, IDOK, true, 1},    {1, true, IDOK, true, 0},   {1, false, IDCANCEL, true, 1},
        {1, true, IDCANCEL, true, 0}, {0, false, IDOK, false, 0}, {5, false, IDOK, true, 1},
    };
    for (const Case& c : cases) {
        int state = c.state;
        Seen seen;
        AskTwo("Again?", &state, 0, c.button, &seen, c.tick);
        EXPECT_EQ(c.shown, seen.checkBox) << "state " << c.state;
        EXPECT_EQ(c.answer, state) << "state " << c.state << (c.tick ? " ticked" : "");
    }
    // Without a state pointer there is nowhere to store the answer, so no check box is offered.
    Seen seen;
    EXPECT_TRUE(AskTwo("No state", nullptr, 0, IDOK, &seen));
    EXPECT_FALSE(seen.checkBox);
}

TEST(QuestionDialogs, OneButtonLayoutsHideCancel) {
    for (UINT flags : {0x100u, 0x200u}) {
        Seen seen;
        EXPECT_TRUE(AskTwo("One button", nullptr, flags, IDOK, &seen));
        EXPECT_FALSE(seen.cancelVisible) << flags;
        EXPECT_FALSE(seen.cancelEnabled) << flags;
        const int width = Width(seen.ok);
        if (flags == 0x100) {
            // Both halves are cut by integer division, as in the layout; a client width of 301 and
            // a button of 75 give 150 - 37 = 113.
            EXPECT_EQ(seen.client.right / 2 - width / 2, seen.ok.left);
        } else {
            const int below = seen.client.bottom - seen.ok.bottom;
            // The right margin repeats the gap below the button when that is at least 6, otherwise
            // it is 5. With a client width of 300 and a button of 75, a gap of 10 puts the left
            // edge at 215 and a gap of 4 at 220.
            EXPECT_EQ(seen.client.right - width - (below >= 6 ? below : 5), seen.ok.left);
        }
    }
}

TEST(QuestionDialogs, TheTwoChoiceDialogSizesItselfToItsMessage) {
    // The reference is a message that fits on one line and leaves the dialog at its own size. The
    // cases below give their expected sizes as differences from it.
    Seen base;
    AskTwo(kLongFitting, nullptr, 0, IDOK, &base);
    const int w = Width(base.message);
    ASSERT_GT(w, 0);

    // Words just over half the message width: together (quoted) they do not fit, alone they do.
    std::string half;
    // Stops at 60 percent of the message width or just above. One such word fits, while two
    // together need at least 120 percent.
    while (MeasureAnsiVar(half) < w * 6 / 10)
        half += 'n';
    const std::string quoted = "\"" + half + " " + half + "\"";
    const std::string unquoted = half + " " + half;
    const std::string longWord(90, 'W');
    // The dialog grows by the same amount on both sides: half the missing width, rounded down,
    // plus 1. For a message width of 300 and a word of 400 that is 100 / 2 + 1 = 51 a side, 102 in
    // all.
    auto widen = [w](const std::string& word) { return 2 * ((MeasureAnsiVar(word) - w) / 2 + 1); };

    struct Case {
        std::string what;
        std::string message;
        int dw, dh;
        bool centred;
    };
    // The quoted and the unquoted case hold the same words, so the quotes alone cause the
    // widening. The long fitting text is added to both to keep them from counting as short and
    // shrinking by 25. Just the last case keeps its size, and with it its place.
    const Case cases[] = {
        {"short line shrinks", "Short question?", 0, -25, true},
        {"seven lines grow", kSeven, 0, 25, true},
        {"a long word widens", longWord, widen(longWord), 0, true},
        {"a quoted phrase is one word", quoted + " " + kLongFitting, widen(quoted), 0, true},
        {"the same words unquoted fit", unquoted + " " + kLongFitting, 0, 0, false},
    };
    const int screenW = ::GetSystemMetrics(SM_CXSCREEN), screenH = ::GetSystemMetrics(SM_CYSCREEN);
    for (const Case& c : cases) {
        Seen seen;
        AskTwo(c.message.c_str(), nullptr, 0, IDOK, &seen);
        EXPECT_EQ(Width(base.window) + c.dw, Width(seen.window)) << c.what;
        EXPECT_EQ(Height(base.window) + c.dh, Height(seen.window)) << c.what;
        if (c.centred) {
            // Each half is divided on its own, because screenW / 2 - width / 2 and (screenW -
            // width) / 2 can differ by one pixel.
            EXPECT_EQ(screenW / 2 - Width(seen.window) / 2, seen.window.left) << c.what;
            EXPECT_EQ(screenH / 2 - Height(seen.window) / 2, seen.window.top) << c.what;
        } else {
            EXPECT_EQ(base.window.left, seen.window.left) << c.what;
            EXPECT_EQ(base.window.top, seen.window.top) << c.what;
        }
    }
}

TEST(QuestionDialogs, FlagsWidenLeftAlignAndPlaceTheCheckBox) {
    Seen base;
    AskTwo("Short question?", nullptr, 0, IDOK, &base);
    Seen widened;
    AskTwo("Short question?", nullptr, 0x8, IDOK, &widened);
    EXPECT_EQ(Width(base.window) + 80, Width(widened.window)) << "a message that fits widens by 2 x 40";
    // The reference here is itself a short question and so already 25 lower than the unshrunk
    // dialog. The difference of 60 gives those 25 back and adds 35.
    EXPECT_EQ(Height(base.window) + 25 + 35, Height(widened.window))
        << "and heightens by 35 instead of shrinking";

    DWORD style = 0;
    RECT check = {}, text = {};
    // A non-zero state is needed for the check box to appear at all.
    int state = 1;
    CDialogAnswerer answerer({CDialogAnswerer::Question([&](HWND dialog) {
        style = static_cast<DWORD>(::GetWindowLongA(::GetDlgItem(dialog, IDC_REQ_MESSAGE), GWL_STYLE));
        check = ChildRect(dialog, IDC_REQ_DONT_SHOW);
        text = ChildRect(dialog, IDC_REQ_MESSAGE);
        CDialogAnswerer::Press(dialog, IDOK);
        return true;
    })});
    EXPECT_TRUE(ShowTwoReq("Left?", "OK", "Cancel", &state, 0x4 | 0x400));
    // The two low bits of a static control's style tell left (0), centre (1) and right (2) apart.
    EXPECT_EQ(0u, style & 0x3) << "left-aligned";
    EXPECT_EQ(text.left, check.left) << "the check box starts at the message's left edge";
}

TEST(QuestionDialogs, ThreeChoicesAnswerTheirButtonsAndTheHostSeesTheBox) {
    CFakeDialogHost host;
    struct Case {
        int button;
        int answer;
    };
    // The first two answers equal the Windows ids of their buttons; the third button answers 5,
    // which is not its control id.
    for (const Case& c : {Case{IDOK, 1}, Case{IDCANCEL, 2}, Case{IDC_REQ_THIRD, 5}}) {
        Seen seen;
        host.requestCodes.clear();
        CDialogAnswerer answerer({LookAndPress(&seen, &host, QUESTION_FLAG_THREE_REQ, c.button)});
        EXPECT_EQ(c.answer, ShowThreeReq("Which?", IDS_NEW_NAME, IDS_CANCEL, IDS_OVERWRITE, 0));
        EXPECT_EQ(1u, answerer.StepsDone());
        EXPECT_EQ("New file name", seen.okText);
        EXPECT_EQ("&Cancel", seen.cancelText);
        EXPECT_EQ("Overwrite", seen.thirdText);
        EXPECT_EQ("Which?", seen.messageText);
        EXPECT_TRUE(seen.flagRaised) << "group 5 raised for the whole run";
        EXPECT_FALSE(host.GroupFlag(QUESTION_FLAG_THREE_REQ));
        ASSERT_EQ(1u, host.requestCodes.size());
        EXPECT_EQ(7, host.requestCodes[0]);
    }
}

TEST(QuestionDialogs, TheThreeChoiceDialogGrowsALinePerLineAboveSix) {
    // Returns the look of the dialog together with the line height in its message control, since
    // the expected growth is counted in lines and depends on the font of the machine.
    auto ask = [](const char* message) {
        Seen seen;
        int lineHeight = 0;
        CDialogAnswerer answerer({CDialogAnswerer::Question([&](HWND dialog) {
            seen = Look(dialog, nullptr, 0);
            HWND text = ::GetDlgItem(dialog, IDC_REQ_MESSAGE);
            // No font is selected into this DC, so the height is that of the DC's own font and not
            // necessarily that of the text shown.
            HDC dc = ::GetDC(text);
            SIZE size = {};
            ::GetTextExtentPoint32A(dc, "DUMMY", 5, &size);
            ::ReleaseDC(text, dc);
            lineHeight = size.cy;
            CDialogAnswerer::Press(dialog, IDOK);
            return true;
        })});
        // The answer of the first button is 1, the same value as IDOK.
        EXPECT_EQ(IDOK, ShowThreeReq(message, IDS_NEW_NAME, IDS_CANCEL, IDS_OVERWRITE, 0));
        return std::make_pair(seen, lineHeight);
    };
    const auto base = ask("Short");
    const auto seven = ask(kSeven);
    const auto nine = ask("1\n2\n3\n4\n5\n6\n7\n8\n9");
    ASSERT_GT(seven.second, 0);
    EXPECT_EQ(Width(base.first.window), Width(seven.first.window));
    EXPECT_EQ(Height(base.first.window) + seven.second, Height(seven.first.window));
    // Nine lines are three above six, so three line heights; the seven-line message above grew by
    // one.
    EXPECT_EQ(Height(base.first.window) + 3 * nine.second, Height(nine.first.window));
    // The message control grows by the same amount as the window, so the added height goes to the
    // text.
    EXPECT_EQ(Height(base.first.message) + 3 * nine.second, Height(nine.first.message));
}

namespace {

// The Escape key as the dialogs read it: held until the release timer lets it go.
bool g_escapeDown = false;
// Tick count of the release; 0 means the key has not been released yet.
DWORD g_escapeReleased = 0;

// Answers like the Windows key state calls, with the high bit set while the key is down. Other
// keys read as up.
SHORT HeldEscape(int key) {
    return key == VK_ESCAPE && g_escapeDown ? static_cast<SHORT>(0x8000) : 0;
}

// A timer procedure runs when the thread that set the timer dispatches messages, so the wait for
// the key has to keep the message loop going or the release would never come. The timer repeats
// until it is killed, hence the KillTimer first.
void CALLBACK ReleaseEscape(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(NULL, id);
    g_escapeDown = false;
    g_escapeReleased = ::GetTickCount();
}

} // namespace

TEST(QuestionDialogs, EscapeHeldAtOpeningDoesNotCancelAndTheCallWaitsForItsRelease) {
    const QuestionKeyStateHook previous = SetQuestionKeyStateHook(&HeldEscape);
    // Set before the question opens, because the dialog looks at the key at its opening to decide
    // whether the first cancel is ignored.
    g_escapeDown = true;
    g_escapeReleased = 0;
    bool openAfterCancel = false;
    UINT_PTR release = 0;
    CDialogAnswerer answerer({
        CDialogAnswerer::Question(
            [](HWND dialog) {
                // The cancel that the held Escape brings is ignored once.
                ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                return true;
            },
            CDialogAnswerer::Then::StaysOpen),
        CDialogAnswerer::Question([&](HWND dialog) {
            openAfterCancel = ::IsWindow(dialog) != FALSE;
            // The release comes 300 ms later, but OK is pressed at once. The dialog is thus
            // answered while the key is still down, and the call has to wait out the rest.
            release = ::SetTimer(NULL, 0, 300, &ReleaseEscape);
            CDialogAnswerer::Press(dialog, IDOK);
            return true;
        }),
    });
    const bool answer = ShowTwoReq("Escape?", "OK", "Cancel", nullptr, 0);
    // Taken directly after the return, before the clean-up, to compare it with the moment of
    // release.
    const DWORD returned = ::GetTickCount();
    ::KillTimer(NULL, release);
    g_escapeDown = false;
    // The previous key reader is back before the second question, which therefore opens without
    // the pretended key.
    SetQuestionKeyStateHook(previous);
    EXPECT_TRUE(answer);
    EXPECT_TRUE(openAfterCancel);
    EXPECT_EQ(2u, answerer.StepsDone());
    ASSERT_NE(0u, g_escapeReleased) << "the call returned before the key was released";
    EXPECT_GE(returned, g_escapeReleased);

    // Without the key held the first cancel ends the question.
    CDialogAnswerer cancel({CDialogAnswerer::Question([](HWND dialog) {
        ::SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    })});
    // The same message that was ignored above now ends the question with false in a single step.
    EXPECT_FALSE(ShowTwoReq("Escape?", "OK", "Cancel", nullptr, 0));
    EXPECT_EQ(1u, cancel.StepsDone());
    EXPECT_FALSE(cancel.WatchdogFired());
}

TEST(QuestionDialogs, AQueuedCancelIsDroppedAndOtherCommandsRunFirst) {
    // A window of the same thread that is never shown; messages posted to it wait in the queue the
    // question drains.
    dialogtest::CRecorder recorder;
    ASSERT_TRUE(recorder.CreateEx(0, AfxRegisterWndClass(0), "recorder", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    ::PostMessageA(recorder.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    ::PostMessageA(recorder.m_hWnd, WM_COMMAND, 1234, 0);
    // Starts at -1, so a step that never ran cannot pass for a count.
    int commandsWhenOpen = -1;
    CDialogAnswerer answerer({CDialogAnswerer::Question([&](HWND dialog) {
        commandsWhenOpen = recorder.Count(WM_COMMAND);
        CDialogAnswerer::Press(dialog, IDOK);
        return true;
    })});
    EXPECT_TRUE(ShowTwoReq("Queued?", "OK", "Cancel", nullptr, 0));
    // The ordinary command was delivered before the step looked at the open dialog, and the cancel
    // was not.
    EXPECT_EQ(1, commandsWhenOpen);
    // Counted again after the question has closed: a cancel that was merely delayed would raise
    // this to 2.
    ASSERT_EQ(1, recorder.Count(WM_COMMAND));
    for (const MSG& msg : recorder.messages)
        if (msg.message == WM_COMMAND) {
            EXPECT_EQ(1234u, msg.wParam);
        }
    recorder.DestroyWindow();
}

// Pictures of the questions as they open, for a person to look at (build folder).
TEST(QuestionDialogs, PicturesOfTheQuestions) {
    auto snap = [](const char* file) {
        // The file name is captured by value, since the step outlives the call that makes it.
        return CDialogAnswerer::Question([file](HWND dialog) {
            // A few ticks first: the box paints itself once it is shown.
            static int waited = 0;
            // Returns false on the first three ticks, which keeps the step waiting, and goes on at
            // the fourth. The counter is static and shared by the steps made here, so it is reset
            // for the next picture.
            if (++waited < 4) return false;
            waited = 0;
            RECT window = {};
            ::GetWindowRect(dialog, &window);
            // Filled with magenta, a colour the dialog is not expected to use, so that unpainted
            // pixels can be counted.
            Canvas canvas(Width(window), Height(window), RGB(255, 0, 255));
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dialog, IDOK))) << file;
            ScreenShot(dialog, canvas);
            int magenta = 0;
            for (int y = 0; y < canvas.Height(); ++y)
                for (int x = 0; x < canvas.Width(); ++x)
                    if (canvas.Pixel(x, y) == RGB(255, 0, 255)) ++magenta;
            // Less than a tenth may stay magenta: for a window of 400 x 200 that is fewer than
            // 8000 of 80000 pixels.
            EXPECT_LT(magenta, canvas.Width() * canvas.Height() / 10)
                << file << ": the dialog painted itself";
            EXPECT_FALSE(canvas.SavePng(file).empty());
            CDialogAnswerer::Press(dialog, IDOK);
            return true;
        });
    };
    {
        // Each picture has its own block, so the first answerer is gone before the second one
        // starts.
        CDialogAnswerer answerer({snap("question_two.png")});
        // The non-zero state brings the check box into the picture.
        int state = 1;
        ShowTwoReq(
            "The following file already exist:\n\"C:\\Presets\\Front Left.fxp\"\nWould you like to overwrite "
            "this file?",
            "Overwrite", "New file name", &state, 0);
    }
    {
        CDialogAnswerer answerer({snap("question_three.png")});
        ShowThreeReq(
            "The following files already exist:\nFront.gpr06\n\nWould you like to overwrite these files?",
            IDS_NEW_NAME, IDS_CANCEL, IDS_OVERWRITE, 0);
    }
}
