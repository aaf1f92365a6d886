// Modal runs of the skinned dialog: closing keys and commands, restarts, error reports, caption buttons
// and handlers that outlive their dialog.
#include "DialogTestSupport.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/core/VQFontSettings.h"

#include <cstring>
#include <memory>
#include <string>

using namespace dialogtest;

namespace {

// Differs from IDOK (1) and IDCANCEL (2), so a run that answers 99 shows that the action under
// test did not close the dialog.
const int kStillOpen = 99;

// Ends a run that nothing else ended.
void EndOpen(CTestDialog& d) {
    d.EndDialog(kStillOpen);
}

MSG KeyDown(HWND window, WPARAM key) {
    MSG msg = {};
    msg.hwnd = window;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    return msg;
}

} // namespace

TEST(DialogRun, EscapeAndEnterCloseUnlessTheirFlagSaysNot) {
    struct Case {
        const char* name;
        UINT flags;
        std::function<void(CTestDialog&)> act;
        INT_PTR expected;
    };
    // Dialog keys are handled before dispatch, so the message takes the route of a message loop:
    // AfxPreTranslateMessage first, and translation and dispatch if nobody consumed it. It is
    // addressed to the edit control, as a real key goes to the focused child and reaches the
    // dialog from there.
    auto escape = [](CTestDialog& d) {
        MSG msg = KeyDown(d.GetDlgItem(IDC_DLG_EDIT)->GetSafeHwnd(), VK_ESCAPE);
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    };
    auto cancel = [](CTestDialog& d) { d.SendMessage(WM_COMMAND, IDCANCEL); };
    auto ok = [](CTestDialog& d) { d.SendMessage(WM_COMMAND, IDOK); };
    // The escape flag blocks the key and also the IDCANCEL command. The enter flag blocks IDOK and
    // leaves IDCANCEL working, as the last row checks.
    const Case cases[] = {
        {"escape key", 0, escape, IDCANCEL},
        {"escape key, not on escape", VQBDLG_FLG_DO_NOT_CLOSE_ON_ESCAPE, escape, kStillOpen},
        {"cancel command", 0, cancel, IDCANCEL},
        {"cancel command, not on escape", VQBDLG_FLG_DO_NOT_CLOSE_ON_ESCAPE, cancel, kStillOpen},
        {"ok command", 0, ok, IDOK},
        {"ok command, not on enter", VQBDLG_FLG_DO_NOT_CLOSE_ON_ENTER, ok, kStillOpen},
        {"cancel command, not on enter", VQBDLG_FLG_DO_NOT_CLOSE_ON_ENTER, cancel, IDCANCEL},
    };
    for (const Case& c : cases) {
        CTestDialog dialog;
        dialog.onInit = [&c](CTestDialog& d) { d.SetDialogFlags(c.flags, 0xFFFFFFFF, nullptr, nullptr); };
        // EndOpen comes after the action: a blocked close ends with 99, while a close that worked
        // keeps its own result.
        dialog.steps = {c.act, EndOpen};
        EXPECT_EQ(c.expected, dialog.DoModal()) << c.name;
        EXPECT_FALSE(dialog.watchdogFired) << c.name;
    }
}

TEST(DialogRun, ARestartRunsTheDialogAgainOnTheKeptTemplateCopyAndReturnsTheLastResult) {
    // The mode is shared beyond this dialog, so the previous one is kept and put back at the end.
    const int mode = SetDialogFontMode(1);
    SetDialogFont("Tahoma", 9);
    std::vector<std::string> faces;
    CTestDialog dialog(IDD_DLG_FRAMED, nullptr, CVQ_BeautyDialog::kInitDialogFont);
    // Records the font face at every initialisation, so the list gets one entry per run.
    dialog.onInit = [&faces](CTestDialog& d) {
        LOGFONTA font = {};
        CFont* used = d.GetFont();
        if (used != nullptr && used->GetLogFont(&font)) faces.push_back(font.lfFaceName);
    };
    dialog.steps = {[](CTestDialog& d) {
        // The same step serves both runs and tells them apart by the number of initialisations.
        // The first asks for a restart before it ends with 5, and that 5 is dropped; the second
        // ends with 7, which DoModal returns.
        if (d.inits == 1) {
            d.RestartModal();
            d.EndDialog(5);
        } else {
            d.EndDialog(7);
        }
    }};
    EXPECT_EQ(7, dialog.DoModal());
    EXPECT_EQ(2, dialog.inits);
    ASSERT_EQ(2u, faces.size());
    EXPECT_EQ("Tahoma", faces[0]);
    // The second run must still get Tahoma, so the template with the replaced font has to last
    // until the final run is over.
    EXPECT_EQ("Tahoma", faces[1]);
    SetDialogFontMode(mode);
}

TEST(DialogRun, ReportErrorShowsHeadAndTextWholeAndBitOneCancels) {
    // Installed before the run, because a real message box would wait for a user and block the
    // test.
    BoxLog::Install();
    // Head and text make 1200 characters together, so cutting either one short would show in the
    // comparison.
    const std::string head(600, 'h');
    const std::string text(600, 't');
    CTestDialog dialog;
    int handledAnswer = -1;
    int shownAnswer = -1;
    // The first call passes 1 as handled, gets 1 back and shows no box. The second passes 0 with
    // bit value 1 and shows the one box counted below. The call in the next step passes 2, which
    // ends the run with IDCANCEL; otherwise EndOpen would make it 99.
    dialog.steps = {[&](CTestDialog& d) {
                        handledAnswer = d.ReportError(1, 3, head.c_str(), text.c_str());
                        shownAnswer = d.ReportError(0, 1, head.c_str(), text.c_str());
                    },
                    [](CTestDialog& d) { d.ReportError(0, 2, "", ""); }, EndOpen};
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ(1, handledAnswer);
    EXPECT_EQ(0, shownAnswer);
    EXPECT_EQ(1, BoxLog::calls);
    EXPECT_EQ(head + text, BoxLog::text);
    BoxLog::Uninstall();
}

TEST(DialogRun, TheCloseCaptionButtonAndACloseButtonTemplateCloseTheDialog) {
    for (bool ownButton : {false, true}) {
        CTestDialog dialog;
        dialog.onInit = [](CTestDialog& d) {
            d.SetDialogFlags(VQBDLG_FLG_CLOSE_BUTTON, 0xFFFFFFFF, nullptr, nullptr);
        };
        // Lives outside the step because it has to exist for the rest of the run, not just until
        // the click returns.
        CVQ_UniButton other;
        // The empty step leaves a close that the click merely requested one more turn before
        // EndOpen would end the run. A failed ASSERT_TRUE leaves just the lambda, so EndOpen can
        // still finish the dialog.
        dialog.steps = {[&](CTestDialog& d) {
                            CWnd* close = nullptr;
                            ASSERT_TRUE(d.GetCaptionButton(VQBDLG_CAPTION_CLOSE, &close, nullptr));
                            if (!ownButton) {
                                Click(close);
                                return;
                            }
                            // Any button of the dialog marked as a close button.
                            ASSERT_TRUE(other.CWnd::Create("Button", NULL, WS_CHILD | WS_VISIBLE,
                                                           CRect(40, 40, 80, 60), &d, 4711));
                            // The id 4711 is no closing command, so the close has to come from the
                            // close-button flag.
                            other.InitControl(4711, "x", 0, VQB_XFLG_CLOSEBUTTON);
                            other.OnCreated();
                            Click(&other);
                        },
                        [](CTestDialog&) {}, EndOpen};
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << (ownButton ? "close-button template" : "caption button");
    }
}

TEST(DialogRun, MaximiseAndRestoreClicksSwapTheirButtons) {
    CTestDialog dialog;
    dialog.onInit = [](CTestDialog& d) {
        d.SetDialogFlags(VQBDLG_FLG_CLOSE_BUTTON | VQBDLG_FLG_MAXIMIZE_BUTTON | VQBDLG_FLG_RESTORE_BUTTON,
                         0xFFFFFFFF, nullptr, nullptr);
    };
    CWnd* maximise = nullptr;
    CWnd* restore = nullptr;
    // Each value starts as the opposite of what is expected, so a step that never ran fails the
    // test.
    bool zoomed = false, maximiseShown = true, restoreShown = false, unzoomed = false;
    dialog.steps = {[&](CTestDialog& d) {
                        // The pointers are fetched once and used again in the second step, so
                        // maximising has to hide and show the existing buttons and not replace
                        // them.
                        d.GetCaptionButton(VQBDLG_CAPTION_MAXIMIZE, &maximise, nullptr);
                        d.GetCaptionButton(VQBDLG_CAPTION_RESTORE, &restore, nullptr);
                        Click(maximise);
                        zoomed = d.IsZoomed() != FALSE;
                        maximiseShown = maximise->IsWindowVisible() != FALSE;
                        restoreShown = restore->IsWindowVisible() != FALSE;
                    },
                    [&](CTestDialog& d) {
                        Click(restore);
                        unzoomed = d.IsZoomed() == FALSE && maximise->IsWindowVisible() &&
                                   !restore->IsWindowVisible();
                    },
                    EndOpen};
    EXPECT_EQ(kStillOpen, dialog.DoModal());
    EXPECT_TRUE(zoomed);
    EXPECT_FALSE(maximiseShown);
    EXPECT_TRUE(restoreShown);
    EXPECT_TRUE(unzoomed);
}

TEST(DialogRun, AClickWhoseSizeChangeRebuildsTheCaptionButtonsLeavesTheHandlerSafe) {
    CTestDialog dialog;
    const UINT flags = VQBDLG_FLG_CLOSE_BUTTON | VQBDLG_FLG_MAXIMIZE_BUTTON | VQBDLG_FLG_RESTORE_BUTTON;
    dialog.onInit = [flags](CTestDialog& d) { d.SetDialogFlags(flags, 0xFFFFFFFF, nullptr, nullptr); };
    int rebuilds = 0;
    // May be left dangling by the click, so it is not used afterwards. It is not compared with the
    // new pointer either, since a new button can get the same address.
    CWnd* before = nullptr;
    CWnd* after = nullptr;
    dialog.steps = {[&](CTestDialog& d) {
                        d.GetCaptionButton(VQBDLG_CAPTION_MAXIMIZE, &before, nullptr);
                        // Every size change applies the flags again: the clicked button goes inside its own
                        // click.
                        d.onSize = [&rebuilds, flags](CTestDialog& s) {
                            ++rebuilds;
                            s.SetDialogFlags(flags, 0xFFFFFFFF, nullptr, nullptr);
                        };
                        // The click maximises, the size change calls onSize, and that applies the
                        // flags while the button's handler is still on the stack.
                        Click(before);
                        // Cleared so that size changes later in the run do not rebuild the buttons
                        // again.
                        d.onSize = nullptr;
                        d.GetCaptionButton(VQBDLG_CAPTION_MAXIMIZE, &after, nullptr);
                    },
                    EndOpen};
    EXPECT_EQ(kStillOpen, dialog.DoModal());
    // Without at least one rebuild, the click would not have met the situation this test is about.
    EXPECT_GT(rebuilds, 0);
    EXPECT_NE(nullptr, after);
}

namespace {

// Deletes its dialog from inside an event and scribbles over the freed block.
class CDialogKiller : public CVQ_BeautyDialogDesignerListener {
public:
    bool OnDesignerWindowProc(CVQ_Sender*, LRESULT* result, UINT message, WPARAM, LPARAM) override {
        // Messages other than the trigger are passed on by answering false. The null check keeps a
        // second trigger from deleting twice.
        if (message != WM_APP + 7 || dialog == nullptr) return false;
        *result = 77;
        Kill();
        return true;
    }
    void Kill() {
        // The pointer is cleared right after the delete, so the tests can tell from it that the
        // deletion took place.
        delete dialog;
        dialog = nullptr;
        // A new block of the same size is likely to land where the dialog was. Filled with 0xCD,
        // it turns late reads of the dialog into garbage instead of values that still look right.
        // The member holds the block until the killer itself goes.
        scribble.reset(new unsigned char[sizeof(CTestDialog)]);
        std::memset(scribble.get(), 0xCD, sizeof(CTestDialog));
    }
    CTestDialog* dialog = nullptr;
    std::unique_ptr<unsigned char[]> scribble;
};

} // namespace

TEST(DialogRun, AWindowProcListenerThatDestroysTheDialogEndsTheHandlingSafely) {
    CDialogKiller killer;
    // Allocated with new because the killer deletes it; the test itself never does.
    killer.dialog = new CTestDialog;
    ASSERT_TRUE(killer.dialog->CreateShown());
    killer.dialog->SetDialogFlags(VQBDLG_FLG_NOTIFY_WINDOW_PROC | VQBDLG_FLG_CLOSE_BUTTON, 0xFFFFFFFF,
                                  nullptr, nullptr);
    killer.dialog->CVQ_BeautyDialogDesignerListenerAccu::AddListener(&killer, 0);
    // Kept apart from the object, since the dialog pointer is null by the time the handle is
    // checked.
    HWND window = killer.dialog->GetSafeHwnd();
    // The trigger goes to the raw handle. The listener's 77 must still come back as the result,
    // although the dialog was deleted before the window procedure returned.
    EXPECT_EQ(77, ::SendMessageA(window, WM_APP + 7, 0, 0));
    EXPECT_EQ(nullptr, killer.dialog);
    EXPECT_FALSE(::IsWindow(window));
}

TEST(DialogRun, ARestoreClickThatDeletesTheDialogLeavesTheHandlerSafe) {
    CDialogKiller killer;
    killer.dialog = new CTestDialog;
    ASSERT_TRUE(killer.dialog->CreateShown());
    killer.dialog->SetDialogFlags(VQBDLG_FLG_CLOSE_BUTTON | VQBDLG_FLG_MAXIMIZE_BUTTON |
                                      VQBDLG_FLG_RESTORE_BUTTON,
                                  0xFFFFFFFF, nullptr, nullptr);
    CWnd* restore = nullptr;
    ASSERT_TRUE(killer.dialog->GetCaptionButton(VQBDLG_CAPTION_RESTORE, &restore, nullptr));
    HWND window = killer.dialog->GetSafeHwnd();
    // Maximised before onSize is set; the other way round, this size change would already delete
    // the dialog and there would be no button to click.
    killer.dialog->ShowWindow(SW_SHOWMAXIMIZED);
    // The restore command deletes the dialog (and with it the clicked button) while the click runs.
    killer.dialog->onSize = [&killer](CTestDialog&) { killer.Kill(); };
    restore->ShowWindow(SW_SHOW);
    // The click restores the window, the size change calls onSize, and Kill deletes the dialog.
    // The call chain then returns through handlers whose objects are gone.
    Click(restore);
    // Null here proves that the restore did change the size and reach the killer.
    EXPECT_EQ(nullptr, killer.dialog);
    EXPECT_FALSE(::IsWindow(window));
}
