// The helper that answers the tests' modal dialogs: each dialog has its own guard, a step answers only
// its own dialog, and a step is done only once its answer was taken.
#include "DialogTestIds.h"
#include "gui/dialogs/QuestionRequests.h"
#include "platform/mfc/Mfc.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

namespace {

// Short, so that the cases where the guard must end a dialog stay short.
const DWORD kGuard = 400;

CDialogAnswerer::Step PressOnQuestion(int id) {
    return CDialogAnswerer::Question([id](HWND dialog) {
        CDialogAnswerer::Press(dialog, id);
        return true;
    });
}

} // namespace

TEST(DialogAnswerer, ADialogThatAppearsLateStillGetsItsAnswer) {
    // Time enough to answer and close a question, even on a busy machine.
    const DWORD guard = 3000;
    CDialogAnswerer answerer({PressOnQuestion(IDOK)}, guard);
    // Longer than the guard before the dialog opens.
    PumpFor(guard + 500);
    EXPECT_TRUE(ShowTwoReq("Late?", "Yes", "No", nullptr, 0));
    EXPECT_FALSE(answerer.WatchdogFired());
    EXPECT_EQ(1u, answerer.StepsDone());
}

TEST(DialogAnswerer, AnAnswerTheDialogDoesNotTakeLeavesTheStepUndone) {
    // No such button: the question stays open until the guard ends it.
    CDialogAnswerer answerer({PressOnQuestion(4242)}, kGuard);
    EXPECT_FALSE(ShowTwoReq("Ignored?", "Yes", "No", nullptr, 0));
    EXPECT_TRUE(answerer.WatchdogFired());
    EXPECT_EQ(0u, answerer.StepsDone());
}

TEST(DialogAnswerer, AStepAnswersOnlyItsOwnDialog) {
    struct Case {
        const char* name;
        CDialogAnswerer::Step step;
    };
    const Case cases[] = {
        {"question step", PressOnQuestion(IDOK)},
        {"file dialog step", CDialogAnswerer::TypeFileName("never.txt")},
    };
    for (const Case& c : cases) {
        // A dialog with OK and Cancel that is neither a question nor a file dialog.
        CDialogAnswerer answerer({c.step}, kGuard);
        CDialog other(IDD_DLG_FRAMED);
        EXPECT_EQ(-2, other.DoModal()) << c.name << ": ended by the guard, not answered";
        EXPECT_TRUE(answerer.WatchdogFired()) << c.name;
        EXPECT_EQ(0u, answerer.StepsDone()) << c.name;
    }
}
