#include "MfcTestIds.h"
#include "MfcTestSupport.h"

#include <cstring>
#include <vector>

namespace {

// Ends at once, after reading what its init data gave the combo and the list.
class CInitDialog : public CDialog {
public:
    CInitDialog() : CDialog(IDD_MFC_INIT) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(IDC_MFC_COMBO));
        comboCount = combo->GetCount();
        combo->GetLBText(1, second);
        listCount = static_cast<int>(SendDlgItemMessage(IDC_MFC_LIST, LB_GETCOUNT));
        EndDialog(IDOK);
        return TRUE;
    }
    int comboCount = -1;
    int listCount = -1;
    CString second;
};

std::vector<BYTE> ResourceBytes(UINT id, LPCSTR type) {
    HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceA(hInst, MAKEINTRESOURCEA(id), type);
    if (resource == NULL) return {};
    const BYTE* p = static_cast<const BYTE*>(::LockResource(::LoadResource(hInst, resource)));
    return std::vector<BYTE>(p, p + ::SizeofResource(hInst, resource));
}

std::vector<BYTE> InitRecord(WORD id, WORD msg, const std::string& text, DWORD length) {
    std::vector<BYTE> r(8 + text.size());
    memcpy(r.data(), &id, 2);
    memcpy(r.data() + 2, &msg, 2);
    memcpy(r.data() + 4, &length, 4);
    memcpy(r.data() + 8, text.data(), text.size());
    return r;
}

class DialogTemplateTest : public ::testing::Test {
protected:
    void TearDown() override {
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    CHangGuard guard;
};

} // namespace

TEST_F(DialogTemplateTest, ANewFontKeepsEveryControlOfBothTemplateForms) {
    struct Case {
        UINT id;
        const char* form;
        bool hasFont;
        std::vector<int> controls;
    };
    const Case cases[] = {
        {IDD_MFC_TEST, "extended", true, {IDC_MFC_EDIT, IDC_MFC_CHECK, IDOK, IDCANCEL}},
        {IDD_MFC_INIT, "plain", true, {IDC_MFC_COMBO, IDC_MFC_LIST, IDOK}},
        {IDD_MFC_NOFONT, "plain without font", false, {IDC_MFC_EDIT, IDOK}},
    };
    for (const Case& c : cases) {
        CDialogTemplate dlgTemplate;
        ASSERT_TRUE(dlgTemplate.Load(MAKEINTRESOURCEA(c.id))) << c.form;
        EXPECT_EQ(c.hasFont, dlgTemplate.HasFont() != FALSE) << c.form;
        CString face;
        WORD size = 0;
        if (c.hasFont) {
            ASSERT_TRUE(dlgTemplate.GetFont(face, size)) << c.form;
            EXPECT_STREQ("MS Shell Dlg", face) << c.form;
            EXPECT_EQ(8, size) << c.form;
        }
        ASSERT_TRUE(dlgTemplate.SetFont("Tahoma", 13)) << c.form;
        ASSERT_TRUE(dlgTemplate.GetFont(face, size));
        EXPECT_STREQ("Tahoma", face) << c.form;
        EXPECT_EQ(13, size) << c.form;

        HGLOBAL memory = dlgTemplate.Detach();
        ASSERT_NE(nullptr, memory);
        EXPECT_EQ(nullptr, dlgTemplate.m_hTemplate) << "the caller owns it now";
        CDialog dialog;
        ASSERT_TRUE(dialog.CreateIndirect(memory)) << c.form;
        for (int id : c.controls)
            EXPECT_NE(nullptr, ::GetDlgItem(dialog.m_hWnd, id)) << c.form << " control " << id;
        LOGFONTA font = {};
        ::GetObjectA(reinterpret_cast<HFONT>(dialog.SendMessage(WM_GETFONT)), sizeof font, &font);
        EXPECT_STREQ("Tahoma", font.lfFaceName) << c.form;
        dialog.DestroyWindow();
        ::GlobalFree(memory);
    }
}

TEST_F(DialogTemplateTest, ACutTemplateIsRefusedWhole) {
    for (UINT id : {IDD_MFC_TEST, IDD_MFC_INIT}) {
        std::vector<BYTE> bytes = ResourceBytes(id, RT_DIALOG);
        ASSERT_FALSE(bytes.empty());
        const UINT whole = CDialogTemplate::GetTemplateSize(reinterpret_cast<DLGTEMPLATE*>(bytes.data()),
                                                            static_cast<UINT>(bytes.size()));
        ASSERT_GT(whole, 0u);
        EXPECT_LE(whole, bytes.size());
        for (UINT cut : {0u, 10u, whole / 2, whole - 1}) {
            CDialogTemplate dlgTemplate;
            EXPECT_FALSE(dlgTemplate.SetTemplate(reinterpret_cast<DLGTEMPLATE*>(bytes.data()), cut)) << cut;
            EXPECT_EQ(nullptr, dlgTemplate.m_hTemplate) << cut;
            EXPECT_FALSE(dlgTemplate.SetFont("Tahoma", 8)) << cut;
        }
    }
}

TEST_F(DialogTemplateTest, ADialogFromAResourceRunsItsInitDataBeforeOnInitDialog) {
    CInitDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_EQ(2, dialog.comboCount);
    EXPECT_STREQ("beta", dialog.second);
    EXPECT_EQ(1, dialog.listCount);
}

TEST_F(DialogTemplateTest, DamagedInitDataIsReportedAndTheGoodRecordsStillApply) {
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_MFC_INIT));
    ::SendDlgItemMessageA(dialog.m_hWnd, IDC_MFC_COMBO, CB_RESETCONTENT, 0, 0);
    struct Case {
        const char* what;
        std::vector<BYTE> bad;
    };
    const Case cases[] = {
        {"unknown message", InitRecord(IDC_MFC_COMBO, 0x0999, std::string("x\0", 2), 2)},
        {"unterminated text", InitRecord(IDC_MFC_COMBO, 0x0403, "xyz", 3)},
        {"no control of that id", InitRecord(9999, 0x0403, std::string("x\0", 2), 2)},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> data = InitRecord(IDC_MFC_COMBO, 0x0403, std::string("ok\0", 3), 3);
        data.insert(data.end(), c.bad.begin(), c.bad.end());
        data.push_back(0);
        data.push_back(0);
        int before = static_cast<int>(::SendDlgItemMessageA(dialog.m_hWnd, IDC_MFC_COMBO, CB_GETCOUNT, 0, 0));
        EXPECT_FALSE(dialog.ExecuteDlgInit(data.data())) << c.what;
        EXPECT_EQ(before + 1, ::SendDlgItemMessageA(dialog.m_hWnd, IDC_MFC_COMBO, CB_GETCOUNT, 0, 0))
            << c.what;
    }
    EXPECT_TRUE(dialog.ExecuteDlgInit(static_cast<LPCSTR>(NULL))) << "no data is no failure";
    EXPECT_TRUE(dialog.ExecuteDlgInit(MAKEINTRESOURCEA(IDD_MFC_NOFONT))) << "nor is a dialog without any";
    dialog.DestroyWindow();
}
