// The file dialog with its recent-folder box, answered by a test timer against a fake host.
#include "FakeDialogHost.h"
#include "gui/dialogs/EffectDialogHooks.h"
#include "gui/dialogs/KelFileDialog.h"
#include "gui/dialogs/RunFileDialog.h"
#include "resources/resource.h"
#include "tests/support/DialogAnswerer.h"
#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using dialogtest::CFakeDialogHost;

namespace {

// Control ids inside the system's file dialog, looked up on the system window itself and not on
// the child that holds the recent box.
const int kFileNameCombo = 1148;
const int kFileNameEdit = 1152;
const int kFileTypeCombo = 1136;

// Ignores case but nothing else: a trailing backslash makes two paths differ, and the tests use
// that to check whether it was removed.
bool SamePath(const std::string& a, const std::string& b) {
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// Stores the window through the LPARAM and returns FALSE to stop the enumeration at the first
// match.
BOOL CALLBACK FindRecent(HWND window, LPARAM found) {
    if (::GetDlgCtrlID(window) == IDC_FILE_RECENT) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

// Searches all descendants, since the recent box sits in a child dialog of the system window,
// where GetDlgItem on the system window would not find it. NULL when there is no such box.
HWND Recent(HWND system) {
    HWND found = NULL;
    ::EnumChildWindows(system, &FindRecent, reinterpret_cast<LPARAM>(&found));
    return found;
}

struct Entry {
    std::string text;
    LONG_PTR data;
};

// Reads the box in its display order. With a NULL combo the count is 0 and the list comes back
// empty, which the case without a host needs.
std::vector<Entry> Entries(HWND combo) {
    std::vector<Entry> entries;
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[1024] = {};
        ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back({text, static_cast<LONG_PTR>(::SendMessageA(combo, CB_GETITEMDATA, i, 0))});
    }
    return entries;
}

// Finds an entry by its item data, because its position depends on which special folders are
// listed. The answer -1 also clears the selection when it is passed to CB_SETCURSEL.
int IndexOf(HWND combo, LONG_PTR data) {
    const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
        if (static_cast<LONG_PTR>(::SendMessageA(combo, CB_GETITEMDATA, i, 0)) == data) return i;
    return -1;
}

// Chooses an entry as the user does: selection, then the combo's notice to its dialog.
void Choose(HWND combo, LONG_PTR data) {
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(IndexOf(combo, data)), 0);
    ::SendMessageA(::GetParent(combo), WM_COMMAND, MAKEWPARAM(IDC_FILE_RECENT, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(combo));
}

// The name field is either a combo or a plain edit, depending on the style of the system dialog;
// the combo is tried first.
HWND FileNameField(HWND system) {
    HWND field = ::GetDlgItem(system, kFileNameCombo);
    return field != NULL ? field : ::GetDlgItem(system, kFileNameEdit);
}

std::string Text(HWND window) {
    char text[1024] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// A step that presses Cancel as soon as the dialog is there, for runs that need no other look at
// it.
CDialogAnswerer::Step Cancel() {
    return CDialogAnswerer::FileDialog([](HWND system) {
        CDialogAnswerer::Press(system, IDCANCEL);
        return true;
    });
}

// Gives each test its own temporary folder with a subfolder and one empty file, plus the buffers
// RunFileDialog reads and writes. The host is a member, so it is registered before SetUp and
// released after TearDown.
class FileDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = {}, longTemp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        ::GetLongPathNameA(temp, longTemp, MAX_PATH);
        // The long form of the temporary path is used because a short 8.3 name would not compare
        // equal to the path the dialog reports. The process id keeps parallel runs apart.
        base = std::string(longTemp) + "kel-file-dialog-" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(base.c_str(), NULL);
        other = base + "\\other";
        ::CreateDirectoryA(other.c_str(), NULL);
        file = base + "\\pick.txt";
        HANDLE h = ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ::CloseHandle(h);
        // The folder goes in with a trailing backslash and the output with old text, so that a
        // test can see the first one cut and the second one emptied.
        std::strcpy(folder, (base + "\\").c_str());
        std::strcpy(output, "stale");
    }
    void TearDown() override {
        ::DeleteFileA(file.c_str());
        ::RemoveDirectoryA(other.c_str());
        ::RemoveDirectoryA(base.c_str());
    }
    // Runs one dialog to its end on the fixture's buffers. The answerer must exist before
    // RunFileDialog, which does not return until the dialog is closed. The buffers keep their
    // contents between runs in one test.
    int Run(const std::vector<CDialogAnswerer::Step>& steps, int titleId = IDS_SETUP_NAME, int flags = 0,
            int* options = nullptr, const char* filter = "Text (*.txt)|*.txt|All (*.*)|*.*||",
            bool withHost = true) {
        CDialogAnswerer answerer(steps);
        const int result = RunFileDialog(titleId, folder, name, filter, flags, options, output,
                                         withHost ? &host : nullptr, true);
        EXPECT_FALSE(answerer.WatchdogFired());
        // Saved here because the answerer goes away with this call, while tests check the count
        // afterwards.
        stepsDone = answerer.StepsDone();
        return result;
    }
    // Picks the notices of one code in the order they arrived; the tests use 12 for a folder or
    // file change and 13 for a missing recent folder.
    std::vector<CFakeDialogHost::Event> Notices(int code) const {
        std::vector<CFakeDialogHost::Event> found;
        for (const auto& event : host.notices)
            if (event.code == code) found.push_back(event);
        return found;
    }

    std::string base, other, file;
    char folder[EFFECT_DIALOG_PATH_LENGTH] = {};
    char name[EFFECT_DIALOG_PATH_LENGTH] = {};
    char output[EFFECT_DIALOG_PATH_LENGTH] = {};
    size_t stepsDone = 0;
    CFakeDialogHost host;
};

} // namespace

TEST_F(FileDialogTest, AChoiceFillsTheBuffersAndTellsTheHost) {
    ASSERT_EQ(1, Run({CDialogAnswerer::TypeFileName("pick.txt")}));
    EXPECT_TRUE(SamePath(file, output)) << output;
    EXPECT_TRUE(SamePath(base + "\\", folder)) << folder;
    EXPECT_STREQ("pick.txt", name);
    const auto changes = Notices(12);
    // At least two, since the dialog may report further folder changes between the opening and the
    // choice; therefore just the first and the last are checked.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(1.0, changes.front().value) << "the folder the dialog opened in";
    EXPECT_TRUE(SamePath(base, changes.front().text))
        << "without the trailing backslash: " << changes.front().text;
    EXPECT_EQ(0.0, changes.back().value) << "the file chosen";
    EXPECT_TRUE(SamePath(file, changes.back().text)) << changes.back().text;
}

TEST_F(FileDialogTest, CancelAnswersZeroAndKeepsTheBuffers) {
    std::strcpy(name, "keep.txt");
    EXPECT_EQ(0, Run({Cancel()}));
    EXPECT_EQ(1u, stepsDone);
    EXPECT_STREQ("", output);
    EXPECT_STREQ("keep.txt", name);
    EXPECT_EQ(base, folder) << "the initial folder loses its trailing backslash";
    // Folder notices carry 1.0 and file notices 0.0, so a last notice of 1.0 means that the
    // cancelled run ended without naming a file.
    EXPECT_TRUE(Notices(12).empty() || Notices(12).back().value == 1.0) << "no file reported";
}

TEST_F(FileDialogTest, TheRecentBoxListsTheHostsFolders) {
    // Item data 0 stands for the subfolder and 1 for the base folder, the positions in this list.
    host.recent = {other + "\\", base + "\\"};
    struct Case {
        bool project;
        bool withHost;
        std::vector<LONG_PTR> data;
    };
    // The expected item data in ascending order: -3 is the last folder, -2 the project folder,
    // present just when the host has a project, and 0 and 1 are the recent folders. Without a host
    // the list is empty even though a project is set.
    const Case cases[] = {{true, true, {-3, -2, 0, 1}}, {false, true, {-3, 0, 1}}, {true, false, {}}};
    for (const Case& c : cases) {
        host.projectService.hasProject = c.project;
        std::vector<Entry> entries;
        std::string okText, title;
        int dropped = 0;
        Run({CDialogAnswerer::FileDialog([&](HWND system) {
                HWND combo = Recent(system);
                entries = Entries(combo);
                okText = CDialogAnswerer::ItemText(system, IDOK);
                title = Text(system);
                dropped = static_cast<int>(::SendMessageA(combo, CB_GETDROPPEDWIDTH, 0, 0));
                CDialogAnswerer::Press(system, IDCANCEL);
                return true;
            })},
            IDS_SETUP_NAME, 0, nullptr, "Text (*.txt)|*.txt||", c.withHost);
        std::vector<LONG_PTR> data;
        for (const Entry& e : entries) {
            data.push_back(e.data);
            if (e.data == -2) {
                EXPECT_EQ("<Current project folder>", e.text);
            }
            if (e.data == -3) {
                EXPECT_EQ("<Last Folder>", e.text);
            }
            if (e.data >= 0) {
                // Recent folders are listed exactly as the host gave them, trailing backslash
                // included.
                EXPECT_EQ(host.recent[static_cast<size_t>(e.data)], e.text);
            }
        }
        // Sorted so that the check covers which entries exist and not the order in which the box
        // shows them.
        std::sort(data.begin(), data.end());
        EXPECT_EQ(c.data, data) << "project " << c.project << ", host " << c.withHost;
        EXPECT_EQ("OK", okText);
        EXPECT_EQ("Name for effects setup file...", title);
        if (c.withHost) {
            EXPECT_GT(dropped, 0);
        }
    }
}

TEST_F(FileDialogTest, ChoosingAnEntryEntersItsFolderAndAFolderChangeSelectsItsEntry) {
    host.recent = {other + "\\", base + "\\"};
    std::string kept;
    // Starts at -2, a value that neither an index nor the -1 of an empty selection can equal, so a
    // step that never ran is noticed.
    int selectedAfter = -2;
    Run({CDialogAnswerer::FileDialog(
             [&](HWND system) {
                 ::SendMessageA(system, CDM_SETCONTROLTEXT, kFileNameCombo,
                                reinterpret_cast<LPARAM>("typed.txt"));
                 ::SendMessageA(system, CDM_SETCONTROLTEXT, kFileNameEdit,
                                reinterpret_cast<LPARAM>("typed.txt"));
                 // Entry 0 is the subfolder. The name was typed before this, because the folder
                 // change could replace it, and the next step checks that it is still there.
                 Choose(Recent(system), 0);
                 return true;
             },
             CDialogAnswerer::Then::StaysOpen),
         CDialogAnswerer::FileDialog([&](HWND system) {
             HWND combo = Recent(system);
             selectedAfter = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
             // The index is looked up by item data again, as the special entries stand in the same
             // box and position 0 need not be entry 0.
             EXPECT_EQ(IndexOf(combo, 0), selectedAfter);
             kept = Text(FileNameField(system));
             CDialogAnswerer::Press(system, IDCANCEL);
             return true;
         })});
    EXPECT_EQ(2u, stepsDone);
    EXPECT_EQ("typed.txt", kept) << "the typed name is put back";
    const auto changes = Notices(12);
    // The first change is the folder the dialog opened in, the last the subfolder that was chosen.
    ASSERT_GE(changes.size(), 2u);
    EXPECT_EQ(1.0, changes.back().value);
    EXPECT_TRUE(SamePath(other, changes.back().text)) << changes.back().text;
}

TEST_F(FileDialogTest, AMissingRecentFolderOrOneNamingAFileIsClearedReportedAndRefilled) {
    // Two ways to be no folder: a path that does not exist, and one that exists but names a file.
    // The second would pass a check for mere existence and could be taken as the chosen file.
    for (const std::string& entry : {base + "\\gone\\", file}) {
        host.recent = {entry, other + "\\"};
        // Both lists are emptied per round, otherwise the counts of the first entry would add to
        // those of the second.
        host.notices.clear();
        host.queries.clear();
        int selected = -2;
        size_t entries = 0;
        Run({CDialogAnswerer::FileDialog(
                 [&](HWND system) {
                     Choose(Recent(system), 0);
                     return true;
                 },
                 CDialogAnswerer::Then::StaysOpen),
             CDialogAnswerer::FileDialog([&](HWND system) {
                 HWND combo = Recent(system);
                 selected = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
                 entries = Entries(combo).size();
                 CDialogAnswerer::Press(system, IDCANCEL);
                 return true;
             })});
        EXPECT_EQ(-1, selected) << entry;
        // Three entries are what a host without a project gives: -3, 0 and 1. The fake host does
        // not drop the missing folder from its list, so the refill brings it back.
        EXPECT_EQ(3u, entries) << entry;
        const auto missing = Notices(13);
        ASSERT_EQ(1u, missing.size()) << entry;
        EXPECT_EQ(0, missing[0].entry);
        // A real 0.0 came with the notice; had no value been passed, the fake would have stored
        // -1.0.
        EXPECT_EQ(0.0, missing[0].value);
        // The count of recent folders is asked once when the box is first filled and once more
        // after the missing folder is reported.
        EXPECT_EQ(2, std::count(host.queries.begin(), host.queries.end(), 10)) << "filled again: " << entry;
        for (const auto& change : Notices(12))
            EXPECT_FALSE(SamePath(file, change.text)) << "the file was not chosen";
    }
}

TEST_F(FileDialogTest, FiltersComeByIdOrAsTextCutAt2047Characters) {
    const std::string head = "Text (*.txt)|*.txt|";
    // The head is 19 characters, so 2981 letters follow. Cut at 2047 characters, the text leaves
    // 2047 - 19 = 2028 of them, and these form the name of the second type.
    const std::string longText = head + std::string(3000 - head.size(), 'L');
    struct Case {
        const char* filter;
        std::string first;
        size_t secondLength;
    };
    // The first filter is a string resource id carried in the pointer argument, not an address, so
    // it must not be read as text here. Its secondLength of 0 skips the check of the second type.
    const Case cases[] = {
        {reinterpret_cast<const char*>(static_cast<INT_PTR>(IDS_GROUPER_TEMPLATE)),
         "Preset for grouped effects", 0},
        {longText.c_str(), "Text (*.txt)", 2047 - head.size()},
    };
    for (const Case& c : cases) {
        std::vector<std::string> types;
        Run({CDialogAnswerer::FileDialog([&](HWND system) {
                HWND combo = ::GetDlgItem(system, kFileTypeCombo);
                const int count = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
                for (int i = 0; i < count; ++i) {
                    // CB_GETLBTEXT takes no buffer size, so the buffer must be larger than the
                    // longest name, here 2028 characters.
                    std::string text(4096, '\0');
                    ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]));
                    // Taken through c_str to stop at the terminator; the string itself would keep
                    // its 4096 characters and spoil the length check.
                    types.push_back(text.c_str());
                }
                CDialogAnswerer::Press(system, IDCANCEL);
                return true;
            })},
            IDS_SETUP_NAME, 0, nullptr, c.filter);
        ASSERT_FALSE(types.empty()) << c.first;
        EXPECT_EQ(c.first, types[0]);
        if (c.secondLength != 0) {
            ASSERT_EQ(2u, types.size());
            EXPECT_EQ(c.secondLength, types[1].size());
        }
    }
}

TEST_F(FileDialogTest, TheDeleteTitleTurnsOkIntoDelete) {
    // Only the title id differs from the other runs; the flags stay 0, so the changed button text
    // comes from the title.
    std::string okText;
    Run({CDialogAnswerer::FileDialog([&](HWND system) {
            okText = CDialogAnswerer::ItemText(system, IDOK);
            CDialogAnswerer::Press(system, IDCANCEL);
            return true;
        })},
        IDS_PROJECT_DELETE);
    EXPECT_EQ("&Delete", okText);
}

TEST_F(FileDialogTest, TheSecondTemplatesCheckBoxFollowsTheOptionWord) {
    // The tick field toggles the box, so it clears a box that started checked and sets one that
    // started clear.
    struct Case {
        int flags;
        int options;
        bool tick;
        bool shownOne, shownTwo;
        int answer;
    };
    // Bit 4 of the option word is the check box on the way in and out. With flags 4 | 1 and
    // options 4 it starts checked, is toggled off and gives 0; with 4 | 2 and options 0 it starts
    // clear, is toggled on and gives 4. Flag 1 shows the first option control, flag 2 the second
    // and third.
    const Case cases[] = {
        {4, 4, false, false, false, 4},   // starts checked, kept
        {4 | 1, 4, true, true, false, 0}, // unticked
        {4 | 2, 0, true, false, true, 4}, // ticked
    };
    for (const Case& c : cases) {
        int options = c.options;
        bool looked = false, startedChecked = false, one = false, two = false, three = false;
        ASSERT_EQ(1, Run({CDialogAnswerer::FileDialog([&](HWND system) {
                             // A step that returns false is called again on a later tick. The
                             // guard makes a repeat go on with the file name only; a second pass
                             // through the rest would toggle the box back and read a changed
                             // state.
                             if (looked) return CDialogAnswerer::EnterFileName(system, "pick.txt");
                             looked = true;
                             // The option controls belong to the same child dialog as the recent
                             // box, so its parent is the window to ask.
                             HWND child = ::GetParent(Recent(system));
                             startedChecked =
                                 ::IsDlgButtonChecked(child, IDC_FILE_OPTION_CHECK) == BST_CHECKED;
                             one = ::IsWindowVisible(::GetDlgItem(child, IDC_FILE_OPTION_1)) != FALSE;
                             two = ::IsWindowVisible(::GetDlgItem(child, IDC_FILE_OPTION_2)) != FALSE;
                             three = ::IsWindowVisible(::GetDlgItem(child, IDC_FILE_OPTION_3)) != FALSE;
                             if (c.tick)
                                 ::CheckDlgButton(child, IDC_FILE_OPTION_CHECK,
                                                  startedChecked ? BST_UNCHECKED : BST_CHECKED);
                             return CDialogAnswerer::EnterFileName(system, "pick.txt");
                         })},
                         IDS_SETUP_NAME, c.flags, &options))
            << c.flags;
        EXPECT_EQ((c.options & 4) != 0, startedChecked) << c.flags;
        EXPECT_EQ(c.shownOne, one) << c.flags;
        EXPECT_EQ(c.shownTwo, two) << c.flags;
        EXPECT_EQ(c.shownTwo, three) << c.flags;
        EXPECT_EQ(c.answer, options) << c.flags;
    }
}

TEST_F(FileDialogTest, AnUnterminatedHostAnswerIsCutAndAChoiceTooLongForTheBuffersAnswersZero) {
    host.recent = {"x"};
    // The host now fills the buffer up to its last byte and still answers 1, so the reader has to
    // end the text itself; 258 characters of it are expected to remain.
    host.fillWholeBuffer = true;
    std::vector<Entry> entries;
    Run({CDialogAnswerer::FileDialog([&](HWND system) {
        entries = Entries(Recent(system));
        CDialogAnswerer::Press(system, IDCANCEL);
        return true;
    })});
    ASSERT_FALSE(entries.empty());
    for (const Entry& e : entries)
        if (e.data == 0) {
            EXPECT_EQ(258u, e.text.size());
        }

    // Through the replacement hook: a path of 300 characters fits no buffer.
    EffectDialogHooks hooks;
    // The hook answers in place of the system dialog, which would not let a path of 3 + 297 = 300
    // characters be entered so directly.
    hooks.chooseFile = [](const EffectFileDialogRequest&, std::string& path) {
        path = "C:\\" + std::string(297, 'p');
        return true;
    };
    // The setter returns the hooks that were in force. They are put back before the checks, so
    // later tests open the real dialog again.
    const EffectDialogHooks previous = SetEffectDialogHooks(hooks);
    std::strcpy(name, "keep.txt");
    // Called directly and not through Run: the hook opens no window, so there is nothing for an
    // answerer to do.
    EXPECT_EQ(0, RunFileDialog(IDS_SETUP_NAME, folder, name, "All|*.*||", 0, nullptr, output, &host, true));
    SetEffectDialogHooks(previous);
    EXPECT_STREQ("", output);
    EXPECT_STREQ("keep.txt", name);
    // The cancelled run above already removed the trailing backslash, and the refused choice
    // leaves the folder as it was.
    EXPECT_EQ(base, folder);
}

// A picture of the dialog with its recent-folder box, for a person to look at (build folder).
TEST_F(FileDialogTest, PictureOfTheDialog) {
    host.recent = {other + "\\", base + "\\"};
    host.projectService.hasProject = true;
    Run({CDialogAnswerer::FileDialog([&](HWND system) {
        RECT window = {};
        ::GetWindowRect(system, &window);
        // The canvas starts in magenta, so areas the screenshot did not cover stand out in the
        // picture.
        Canvas canvas(window.right - window.left, window.bottom - window.top, RGB(255, 0, 255));
        ScreenShot(system, canvas);
        EXPECT_FALSE(canvas.SavePng("file_dialog.png").empty());
        CDialogAnswerer::Press(system, IDCANCEL);
        return true;
    })});
}
