#include "MfcTestIds.h"
#include "MfcTestSupport.h"

#include <vector>

namespace {

// What the dialog does at its first timer tick (a person never has to).
enum class Action { EndWith1234, PressEscape, PressEnter, QuitInInit, EndInInit, ThrowInInit };

class CTestDialog : public CDialog {
public:
    explicit CTestDialog(Action action, CWnd* parent = NULL)
        : CDialog(IDD_MFC_TEST, parent), m_action(action) {}

    BOOL OnInitDialog() override {
        ++inits;
        window = m_hWnd;
        CDialog::OnInitDialog();
        editSubclassed = m_edit.SubclassDlgItem(IDC_MFC_EDIT, this);
        switch (m_action) {
        case Action::QuitInInit:
            ::PostQuitMessage(5);
            break;
        case Action::EndInInit:
            EndDialog(77);
            break;
        case Action::ThrowInInit:
            AfxThrowResourceException();
        default:
            SetTimer(1, 20);
        }
        return TRUE;
    }
    void OnTimer(UINT_PTR) {
        KillTimer(1);
        CWnd* owner = GetWindow(GW_OWNER);
        ownerDisabled = owner != NULL && !owner->IsWindowEnabled();
        HWND edit = ::GetDlgItem(m_hWnd, IDC_MFC_EDIT);
        switch (m_action) {
        case Action::EndWith1234:
            EndDialog(1234);
            break;
        case Action::PressEscape:
            ::PostMessageA(edit, WM_KEYDOWN, VK_ESCAPE, 1);
            break;
        case Action::PressEnter:
            ::PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 1);
            break;
        default:
            break;
        }
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        seen.push_back(*msg);
        return CDialog::PreTranslateMessage(msg);
    }
    void OnOK() override {
        ++oks;
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++cancels;
        CDialog::OnCancel();
    }
    bool Saw(UINT message, HWND hwnd) const {
        for (const MSG& m : seen)
            if (m.message == message && m.hwnd == hwnd) return true;
        return false;
    }

    int inits = 0;
    int oks = 0;
    int cancels = 0;
    bool ownerDisabled = false;
    HWND window = NULL;
    BOOL editSubclassed = FALSE;
    std::vector<MSG> seen;
    CWnd m_edit;
    DECLARE_MESSAGE_MAP()

private:
    Action m_action;
};
BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

class DialogTest : public ::testing::Test {
protected:
    void TearDown() override {
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    CHangGuard guard;
};

} // namespace

TEST_F(DialogTest, ModalDialogFromAResourceEndsWithTheCodeGivenAndSawItsMessagesPreTranslated) {
    struct Case {
        Action action;
        INT_PTR result;
        UINT key;
        int oks;
        int cancels;
    };
    const Case cases[] = {
        {Action::EndWith1234, 1234, 0, 0, 0},
        {Action::PressEscape, IDCANCEL, VK_ESCAPE, 0, 1},
        {Action::PressEnter, IDOK, VK_RETURN, 1, 0},
    };
    for (const Case& c : cases) {
        CWnd owner;
        ASSERT_NE(nullptr, CreateTopLevel(owner, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
        CTestDialog dialog(c.action, &owner);
        EXPECT_EQ(c.result, dialog.DoModal()) << c.result;
        EXPECT_FALSE(CHangGuard::Fired());
        EXPECT_EQ(1, dialog.inits);
        EXPECT_TRUE(dialog.editSubclassed);
        EXPECT_EQ(c.oks, dialog.oks);
        EXPECT_EQ(c.cancels, dialog.cancels);
        EXPECT_TRUE(dialog.ownerDisabled) << "the owner is disabled while the dialog runs";
        EXPECT_TRUE(owner.IsWindowEnabled()) << "and enabled again after";
        HWND dialogWindow = dialog.window;
        ASSERT_NE(nullptr, dialogWindow);
        EXPECT_TRUE(dialog.Saw(WM_TIMER, dialogWindow)) << "the loop pre-translated the dialog's messages";
        if (c.key != 0) {
            bool sawKey = false;
            for (const MSG& m : dialog.seen)
                sawKey |= m.message == WM_KEYDOWN && m.wParam == c.key;
            EXPECT_TRUE(sawKey) << "the key went up from the edit to the dialog's PreTranslateMessage";
        }
        EXPECT_EQ(nullptr, dialog.m_hWnd);
        EXPECT_FALSE(::IsWindow(dialogWindow)) << "destroyed at the end";
        EXPECT_EQ(nullptr, dialog.m_edit.m_hWnd) << "the subclassed control learnt it too";
    }
}

TEST_F(DialogTest, ModalDialogsThatEndEarlyOrCannotRun) {
    struct Case {
        Action action;
        INT_PTR result;
        bool quitLeftQueued;
    };
    const Case cases[] = {
        {Action::EndInInit, 77, false},
        {Action::QuitInInit, -1, true},
        {Action::ThrowInInit, -1, false},
    };
    for (const Case& c : cases) {
        CTestDialog dialog(c.action);
        EXPECT_EQ(c.result, dialog.DoModal()) << static_cast<int>(c.action);
        EXPECT_EQ(c.quitLeftQueued, DrainQuit()) << "WM_QUIT goes back to the loop outside";
        EXPECT_EQ(nullptr, dialog.m_hWnd);
        EXPECT_FALSE(CHangGuard::Fired());
    }

    CDialog missing(static_cast<UINT>(9999));
    EXPECT_EQ(-1, missing.DoModal()) << "no such template";
    CDialog empty;
    EXPECT_EQ(-1, empty.DoModal()) << "no template at all";
}

namespace {
class CMemoryDialog : public CDialog {
public:
    BOOL OnInitDialog() override {
        SetTimer(2, 10);
        return TRUE;
    }
    void OnTimer(UINT_PTR) { EndDialog(55); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CMemoryDialog, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()

// A template without controls: header, then empty menu, class and title.
struct alignas(4) EmptyTemplate {
    DLGTEMPLATE header;
    WORD menu;
    WORD windowClass;
    WORD title;
};
} // namespace

TEST_F(DialogTest, ModalDialogFromATemplateInMemory) {
    EmptyTemplate tmpl = {};
    tmpl.header.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
    tmpl.header.cx = 100;
    tmpl.header.cy = 40;
    CMemoryDialog dialog;
    ASSERT_TRUE(dialog.InitModalIndirect(&tmpl.header));
    EXPECT_EQ(55, dialog.DoModal());

    HGLOBAL global = ::GlobalAlloc(GMEM_MOVEABLE, sizeof tmpl);
    memcpy(::GlobalLock(global), &tmpl, sizeof tmpl);
    ::GlobalUnlock(global);
    CMemoryDialog fromGlobal;
    ASSERT_TRUE(fromGlobal.InitModalIndirect(global));
    EXPECT_EQ(55, fromGlobal.DoModal());
    ::GlobalFree(global);
    EXPECT_FALSE(CHangGuard::Fired());
}

namespace {
class CModelessDialog : public CDialog {
public:
    BOOL OnInitDialog() override {
        ++inits;
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) keys.push_back(static_cast<UINT>(msg->wParam));
        return CDialog::PreTranslateMessage(msg);
    }
    void OnCancel() override {
        ++cancels;
        CDialog::OnCancel();
    }
    int inits = 0;
    int cancels = 0;
    std::vector<UINT> keys;
};
} // namespace

TEST_F(DialogTest, KeysThroughTheThreadsPreTranslationReachAModelessDialog) {
    CModelessDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_MFC_TEST));
    EXPECT_EQ(1, dialog.inits);
    HWND hDialog = dialog.m_hWnd;
    HWND edit = ::GetDlgItem(hDialog, IDC_MFC_EDIT);
    ASSERT_NE(nullptr, edit);

    MSG msg = {};
    msg.hwnd = edit;
    msg.message = WM_KEYDOWN;
    msg.wParam = 'A';
    msg.lParam = 1;
    EXPECT_TRUE(AfxGetThread()->PreTranslateMessage(&msg)) << "IsDialogMessage took the dialog's key";
    EXPECT_EQ((std::vector<UINT>{'A'}), dialog.keys);

    msg.wParam = VK_ESCAPE;
    EXPECT_TRUE(AfxPreTranslateMessage(&msg));
    EXPECT_EQ(1, dialog.cancels);
    EXPECT_FALSE(dialog.IsWindowVisible()) << "a modeless EndDialog hides";
    EXPECT_TRUE(::IsWindow(hDialog));

    MSG other = msg;
    other.hwnd = NULL;
    dialog.keys.clear();
    EXPECT_FALSE(AfxPreTranslateMessage(&other));
    EXPECT_TRUE(dialog.keys.empty());

    EXPECT_TRUE(dialog.DestroyWindow());
    EXPECT_EQ(nullptr, dialog.m_hWnd);
    EXPECT_FALSE(::IsWindow(hDialog));
}

TEST_F(DialogTest, DialogItemsAreReadAndWrittenDirectly) {
    CModelessDialog dialog;
    ASSERT_TRUE(dialog.Create(MAKEINTRESOURCEA(IDD_MFC_TEST)));
    dialog.SetDlgItemText(IDC_MFC_EDIT, "typed");
    CString text;
    EXPECT_EQ(5, dialog.GetDlgItemText(IDC_MFC_EDIT, text));
    EXPECT_STREQ("typed", text);
    dialog.SetDlgItemInt(IDC_MFC_EDIT, 314);
    EXPECT_EQ(314u, dialog.GetDlgItemInt(IDC_MFC_EDIT));
    dialog.CheckDlgButton(IDC_MFC_CHECK, BST_CHECKED);
    EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dialog.IsDlgButtonChecked(IDC_MFC_CHECK));
    EXPECT_EQ(IDOK, static_cast<int>(LOWORD(dialog.GetDefID())));
    dialog.SetDefID(IDCANCEL);
    EXPECT_EQ(IDCANCEL, static_cast<int>(LOWORD(dialog.GetDefID())));
    CRect units(0, 0, 4, 8);
    dialog.MapDialogRect(&units);
    EXPECT_GT(units.Width(), 0);
    EXPECT_GT(units.Height(), 0);
    CWnd* edit = dialog.GetDlgItem(IDC_MFC_EDIT);
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(edit->m_hWnd))
        << "an item without object comes as a temporary";
}

namespace {
// Frees the template copy it runs from in OnInitDialog, as a dialog with a font-patched copy does, and
// sets up the copy of its next run there (kept open for its own edits).
class CRestartingDialog : public CDialog {
public:
    static HGLOBAL Copy() {
        EmptyTemplate tmpl = {};
        tmpl.header.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        tmpl.header.cx = 100;
        tmpl.header.cy = 40;
        HGLOBAL global = ::GlobalAlloc(GMEM_MOVEABLE, sizeof tmpl);
        memcpy(::GlobalLock(global), &tmpl, sizeof tmpl);
        ::GlobalUnlock(global);
        return global;
    }
    BOOL OnInitDialog() override {
        ::GlobalFree(m_hDialogTemplate);
        m_hDialogTemplate = NULL;
        if (++runs == 1) {
            next = Copy();
            ::GlobalLock(next);
            m_hDialogTemplate = next;
        }
        SetTimer(3, 10, NULL);
        return TRUE;
    }
    void OnTimer(UINT_PTR) { EndDialog(60 + runs); }
    int runs = 0;
    HGLOBAL next = NULL;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRestartingDialog, CDialog)
ON_WM_TIMER()
END_MESSAGE_MAP()
} // namespace

TEST_F(DialogTest, ADialogFreeingItsTemplateInInitDialogRunsAgain) {
    CRestartingDialog dialog;
    ASSERT_TRUE(dialog.InitModalIndirect(CRestartingDialog::Copy()));
    EXPECT_EQ(61, dialog.DoModal());
    ASSERT_NE(nullptr, dialog.next);
    EXPECT_EQ(dialog.next, dialog.m_hDialogTemplate);
    EXPECT_EQ(1u, ::GlobalFlags(dialog.next) & GMEM_LOCKCOUNT) << "the run left the next copy as it was";
    ::GlobalUnlock(dialog.next);
    EXPECT_EQ(62, dialog.DoModal()) << "the restarted run found its template";
    EXPECT_EQ(nullptr, dialog.m_hDialogTemplate);
    EXPECT_EQ(-1, dialog.DoModal()) << "no template left";
    EXPECT_FALSE(CHangGuard::Fired());
}
