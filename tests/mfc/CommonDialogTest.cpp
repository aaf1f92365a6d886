/*
 * Drives the real system file and colour dialogs without a user. DoModal blocks the test, so each
 * derived dialog starts a timer in OnInitDialog, and the timer's handler fills in fields and posts
 * the button press from inside the modal loop. What can be seen just while the file dialog is open
 * is stored in public members and checked after DoModal returns. The fixture supplies a folder
 * with one file, a host window to act as owner, and a guard that the tests expect not to have
 * fired.
 */
#include "MfcTestIds.h"
#include "MfcTestSupport.h"

#include <colordlg.h>

#include <string>
#include <vector>

namespace {

// The file-name field of the system dialog (one of the two, by the system's version).
const int kFileNameCombo = 1148;
const int kFileNameEdit = 1152;

enum class Answer { Ok, Cancel };

// Types the file name and presses OK (or Cancel) from a timer; may refuse the first OK.
class CPickingFileDialog : public CFileDialog {
public:
    CPickingFileDialog(const std::string& folder, Answer answer, bool refuseFirst, HWND host)
        : CFileDialog(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_ENABLETEMPLATE | OFN_ENABLESIZING,
                      "Text (*.txt)|*.txt|All (*.*)|*.*||"),
          m_folder(folder), m_answer(answer), m_refuseFirst(refuseFirst), m_host(host) {
        // The structure holds just a pointer, so it points into m_folder, which lives as long as
        // the dialog, and not into the constructor's argument.
        m_ofn.lpstrInitialDir = m_folder.c_str();
        // With OFN_ENABLETEMPLATE the system loads this template from the module in hInstance and
        // places it as a child inside its own dialog.
        m_ofn.lpTemplateName = MAKEINTRESOURCEA(IDD_MFC_FILECHILD);
        m_ofn.hInstance = AfxGetResourceHandle();
    }
    BOOL OnInitDialog() override {
        CFileDialog::OnInitDialog();
        // m_hWnd is the child made from the template. The file name field and the OK and Cancel
        // buttons are on its parent.
        HWND system = ::GetParent(m_hWnd);
        onChild = ::GetDlgItem(m_hWnd, IDC_MFC_COMBO) != NULL;
        parentIsSystem =
            system != NULL && ::GetDlgItem(system, IDOK) != NULL && ::GetDlgItem(system, IDCANCEL) != NULL;
        hostDisabled = !::IsWindowEnabled(m_host);
        SetTimer(1, 100, NULL);
        return TRUE;
    }
    // On Cancel the timer stops after one tick. On OK it keeps running, so that when OnFileNameOK
    // refuses the first press, the next tick types the name and presses again. The presses are
    // posted, so this handler returns before the dialog acts on them.
    void OnTimer(UINT_PTR) {
        HWND system = ::GetParent(m_hWnd);
        if (m_answer == Answer::Cancel) {
            KillTimer(1);
            ::PostMessageA(system, WM_COMMAND, IDCANCEL, 0);
            return;
        }
        // Just one of the two fields is there, so the name is sent to both ids.
        SetControlText(kFileNameCombo, "pick.txt");
        SetControlText(kFileNameEdit, "pick.txt");
        ::PostMessageA(system, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(system, IDOK)));
    }
    BOOL OnFileNameOK() override {
        pathsAtOk.push_back(std::string(GetPathName()));
        // A nonzero answer keeps the dialog open. The path is stored before this test, so a size
        // of 1 means the first press.
        return m_refuseFirst && pathsAtOk.size() == 1;
    }
    void OnFolderChange() override { folders.push_back(std::string(GetFolderPath())); }

    bool onChild = false;
    bool parentIsSystem = false;
    bool hostDisabled = false;
    std::vector<std::string> pathsAtOk;
    std::vector<std::string> folders;
    DECLARE_MESSAGE_MAP()

private:
    std::string m_folder;
    Answer m_answer;
    bool m_refuseFirst;
    HWND m_host;
};
BEGIN_MESSAGE_MAP(CPickingFileDialog, CFileDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

// Types a colour into the fully opened dialog's fields and presses OK from a timer.
class CAnsweringColorDialog : public CColorDialog {
public:
    // CC_FULLOPEN shows the red, green and blue fields from the start, and OnTimer needs them. The
    // initial colour is 0, so another result must come from what was typed.
    explicit CAnsweringColorDialog(COLORREF answer)
        : CColorDialog(0, CC_FULLOPEN | CC_ANYCOLOR), m_answer(answer) {}
    BOOL OnInitDialog() override {
        CColorDialog::OnInitDialog();
        SetTimer(1, 50, NULL);
        return TRUE;
    }
    void OnTimer(UINT_PTR) {
        // Nothing refuses this dialog's OK, so one press is enough and the timer stops first.
        KillTimer(1);
        SetDlgItemInt(COLOR_RED, GetRValue(m_answer));
        SetDlgItemInt(COLOR_GREEN, GetGValue(m_answer));
        SetDlgItemInt(COLOR_BLUE, GetBValue(m_answer));
        PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                    reinterpret_cast<LPARAM>(::GetDlgItem(m_hWnd, IDOK)));
    }
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_answer;
};
BEGIN_MESSAGE_MAP(CAnsweringColorDialog, CColorDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

bool SamePath(const std::string& a, const std::string& b) {
    // Windows file names ignore case, so two spellings of one path count as equal.
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        // The temporary path can contain short 8.3 names while the dialog reports long ones, so it
        // is lengthened before it is used in comparisons. It already ends in a backslash, so the
        // folder name is simply appended, and the process id keeps parallel runs apart.
        char longTemp[MAX_PATH] = {};
        ::GetLongPathNameA(temp, longTemp, MAX_PATH);
        folder = std::string(longTemp) + "mfc-file-dialog-" + std::to_string(::GetCurrentProcessId());
        ::CreateDirectoryA(folder.c_str(), NULL);
        file = folder + "\\pick.txt";
        HANDLE h = ::CreateFileA(file.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
        ::CloseHandle(h);
        host = ::CreateWindowExA(0, "STATIC", "host", WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, NULL, NULL,
                                 NULL, NULL);
        ::SetActiveWindow(host);
    }
    // The file is deleted before its folder, because RemoveDirectory removes just empty folders.
    void TearDown() override {
        ::DestroyWindow(host);
        ::DeleteFileA(file.c_str());
        ::RemoveDirectoryA(folder.c_str());
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    std::string folder;
    std::string file;
    HWND host = NULL;
    CHangGuard guard{30000};
};

} // namespace

TEST_F(CommonDialogTest, TheFileDialogReportsThePickedFileAndItsFolder) {
    struct Case {
        const char* what;
        Answer answer;
        bool refuseFirst;
        INT_PTR result;
        size_t oks;
    };
    // The last number is how often OnFileNameOK runs: once for a plain pick, twice when the first
    // press is refused, and not at all on Cancel.
    const Case cases[] = {
        {"picked", Answer::Ok, false, IDOK, 1},
        {"refused once, then picked", Answer::Ok, true, IDOK, 2},
        {"cancelled", Answer::Cancel, false, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        // The dialog has no parent: its owner is the active window, which a closed dialog may have moved.
        ::SetActiveWindow(host);
        CPickingFileDialog dialog(folder, c.answer, c.refuseFirst, host);
        ASSERT_EQ(c.result, dialog.DoModal()) << c.what;
        EXPECT_FALSE(CHangGuard::Fired());
        EXPECT_TRUE(dialog.onChild) << c.what << ": the object sits on the child template";
        EXPECT_TRUE(dialog.parentIsSystem) << c.what << ": whose parent is the system dialog";
        EXPECT_TRUE(dialog.hostDisabled) << c.what << ": the host window is not live meanwhile";
        EXPECT_TRUE(::IsWindowEnabled(host)) << c.what;
        EXPECT_EQ(nullptr, dialog.m_hWnd) << c.what;
        // The next check calls front, which needs at least one entry. The first folder reported is
        // the one the dialog was told to start in.
        ASSERT_FALSE(dialog.folders.empty()) << c.what;
        EXPECT_TRUE(SamePath(folder, dialog.folders.front())) << dialog.folders.front();
        ASSERT_EQ(c.oks, dialog.pathsAtOk.size()) << c.what;
        for (const std::string& path : dialog.pathsAtOk)
            EXPECT_TRUE(SamePath(file, path)) << path;
        // After Cancel there is no picked file to compare.
        if (c.result != IDOK) continue;
        EXPECT_TRUE(SamePath(file, std::string(dialog.GetPathName()))) << dialog.GetPathName();
        EXPECT_TRUE(SamePath(folder, std::string(dialog.GetFolderPath()))) << dialog.GetFolderPath();
        EXPECT_STREQ("pick.txt", dialog.GetFileName());
        // The extension comes without its dot: pick.txt splits into pick and txt.
        EXPECT_STREQ("txt", dialog.GetFileExt());
        EXPECT_STREQ("pick", dialog.GetFileTitle());
    }
}

TEST_F(CommonDialogTest, TheColourDialogAnswersTheColourTypedIntoIt) {
    // The three parts differ within each colour, so a mix-up of red, green and blue would show.
    for (COLORREF colour : {RGB(10, 20, 30), RGB(255, 0, 128)}) {
        CAnsweringColorDialog dialog(colour);
        ASSERT_EQ(IDOK, dialog.DoModal()) << colour;
        EXPECT_FALSE(CHangGuard::Fired());
        EXPECT_EQ(colour, dialog.GetColor());
        EXPECT_EQ(nullptr, dialog.m_hWnd);
        EXPECT_TRUE(::IsWindowEnabled(host));
    }
}
