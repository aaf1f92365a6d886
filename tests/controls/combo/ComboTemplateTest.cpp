#include "ComboTestSupport.h"

#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQMenuTemplates.h"
#include "gui/skins/VQStandardControlTemplates.h"

#include <gtest/gtest.h>

using namespace combotest;

TEST(ComboTemplateTest, CreationFailsWithoutParentRecordOrItem) {
    CHost host;
    ComboBoxOptions record;
    record.options = VQCB_OPT_SUBCLASS;
    CVQ_ComboBox a, b, c;
    EXPECT_EQ(0, a.CreateFromTemplate(nullptr, kComboID, &record));
    EXPECT_EQ(0, b.CreateFromTemplate(&host, kComboID, nullptr));
    EXPECT_EQ(0, c.CreateFromTemplate(&host, 4711, &record)) << "no such dialog item";
    EXPECT_EQ((HWND)NULL, c.GetSafeHwnd());
}

TEST(ComboTemplateTest, ARecordMakesTheMenuModeWithItsSettings) {
    CHost host;
    CVQ_DIB normal, pressed;
    MakeComboSkins(normal, pressed);
    ComboBoxOptions record;
    record.options = VQCB_OPT_CREATE | VQCB_OPT_MOVEWINDOW | VQCB_OPT_INIT | VQCB_OPT_MENUCOLOR |
                     VQCB_OPT_TEXTCOLOR | VQCB_OPT_MENUALIGN | VQCB_OPT_MENUPOPUPFLAGS | VQCB_OPT_MENUBREAK |
                     VQCB_OPT_MENUPROPS | VQCB_OPT_LEFTPIXELS;
    record.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;
    record.rect = RECT{20, 30, 140, 200};
    record.comboFlags = VQCB_STYLE_OTHER | VQCB_STYLE_ENABLE_DISABLE;
    record.standardDib = &normal;
    record.pressedDib = &pressed;
    record.comboPlacement = RECT{0, 0, 44, 20};
    record.buttonPlacement = RECT{44, 0, 60, 20};
    record.leftPixels = 4;
    record.backgroundColor = RGB(1, 2, 3);
    record.backgroundSelectedColor = RGB(4, 5, 6);
    record.textColor = RGB(7, 8, 9);
    record.menuAlign = VQCB_MENUALIGN_BOTTOMLEFT;
    record.menuPopupFlagsToAdd = TPM_VERTICAL;
    record.menuPopupFlagsToRemove = TPM_RIGHTALIGN;
    record.menuBreakString = "||";
    record.menu.textHeight = 17;
    record.menu.options = VQM_OPT_TEXTHEIGHT;
    CVQ_ComboBox combo;
    ASSERT_EQ(1, combo.CreateFromTemplate(&host, kComboID, &record));
    CVQ_UniButton* button = combo.GetCompanionButton();
    ASSERT_NE(nullptr, button);
    EXPECT_NE(0u, button->GetDlgCtrlID()) << "a free id from the parent";
    RECT r = {0, 0, 0, 0};
    button->GetWindowRect(&r);
    host.ScreenToClient(&r);
    EXPECT_EQ(20, r.left);
    EXPECT_EQ(30, r.top);
    EXPECT_EQ(120, r.right - r.left);
    EXPECT_EQ(4, combo.GetLeftSliceWidth());
    EXPECT_EQ(RGB(200, 0, 0), combo.GetNormalPicture()->GetPixel(POINT{3, 3}));
    // The stretched column is the skin's fifth, still in its red part.
    EXPECT_EQ(RGB(200, 0, 0), combo.GetNormalPicture()->GetPixel(POINT{60, 3})) << "a four-pixel left slice";
    EXPECT_EQ(VQCB_MENUALIGN_BOTTOMLEFT, combo.GetMenuAlignment());
    EXPECT_EQ(TPM_RETURNCMD | TPM_NONOTIFY | TPM_VERTICAL, combo.GetPopupFlags());
    EXPECT_EQ(CString("||"), combo.GetMenuBreakText());
    EXPECT_EQ(CVQ_ComboBox::kMenuOwned | CVQ_ComboBox::kMenuPropsApplied, combo.GetMenuState());
    EXPECT_EQ(RGB(1, 2, 3), combo.GetDropMenu()->GetStyle().bkgColor);
    EXPECT_EQ(RGB(7, 8, 9), combo.GetDropMenu()->GetStyle().textColor);
    EXPECT_EQ(RGB(1, 2, 3), combo.GetDisabledTextColor()) << "disabled -1 takes the menu background";
}

TEST(ComboTemplateTest, CustomComboHasADropButtonThatListenersMayStyle) {
    for (bool handled : {false, true}) {
        CHost host;
        CVQ_ComboBox combo;
        ASSERT_TRUE(MakeCombo(combo, host, 0, 120));
        CListenerLog log;
        log.handleDropButton = handled;
        combo.CVQ_ComboBoxListenerAccu::AddListener(&log, 0);
        UniButtonOptions buttonRecord;
        buttonRecord.options = VQB_OPT_TEXTCOLOR;
        buttonRecord.textColor = RGB(1, 2, 3);
        combo.SetupCustomCombo(&buttonRecord, nullptr);
        EXPECT_NE(0u, combo.GetOptions() & VQCB_STYLE_CUSTOMCOMBO);
        EXPECT_NE(0u, combo.GetStyle() & WS_CLIPCHILDREN);
        EXPECT_EQ(1, log.dropButtons);
        CVQ_UniButton* drop = combo.GetDropButton();
        ASSERT_NE(nullptr, drop);
        ASSERT_NE((HWND)NULL, drop->GetSafeHwnd());
        EXPECT_EQ(combo.m_hWnd, ::GetParent(drop->m_hWnd));
        EXPECT_EQ(static_cast<int>(CVQ_ComboBox::kDropButtonID), drop->GetDlgCtrlID());
        RECT expected = {0, 0, 0, 0}, actual = {0, 0, 0, 0};
        combo.GetDropButtonRect(&expected);
        drop->GetWindowRect(&actual);
        combo.ScreenToClient(&actual);
        EXPECT_TRUE(::EqualRect(&expected, &actual));
        RECT client = {0, 0, 0, 0};
        combo.GetClientRect(&client);
        EXPECT_EQ(client.right, expected.right);
        EXPECT_EQ(client.right - ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL), expected.left);
        combo.CVQ_ComboBoxListenerAccu::RemoveListener(&log);
    }
}

TEST(ComboTemplateTest, CustomEditIsTheEditChildAndOutlivesEnterAndFocusLoss) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host, 0, 120));
    // A combo box with an edit field.
    CVQ_ComboBox editable;
    ASSERT_TRUE(editable.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, RECT{10, 50, 130, 200}, &host,
                                kComboID + 1));
    // The drop button first: the edit is then no longer the first child.
    editable.CreateDropButton(nullptr);
    ASSERT_NE(nullptr, editable.GetDropButton());
    // A record that leaves the flags as the combo box made them.
    EditOptions record;
    editable.SetupCustomEdit(&record);
    CVQ_Edit* edit = editable.GetCustomEdit();
    ASSERT_NE(nullptr, edit);
    ASSERT_NE((HWND)NULL, edit->GetSafeHwnd());
    char name[16] = {};
    ::GetClassNameA(edit->m_hWnd, name, sizeof(name));
    EXPECT_STREQ("Edit", name);
    EXPECT_EQ(editable.m_hWnd, ::GetParent(edit->m_hWnd));
    EXPECT_EQ(0u, edit->GetEditFlags() & VQE_FLG_TEMPEDIT);
    // A second set-up keeps the edit it has.
    editable.SetupCustomEdit(&record);
    EXPECT_EQ(edit, editable.GetCustomEdit());
    const HWND window = edit->m_hWnd;
    edit->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    edit->SendMessage(WM_CHAR, '\r', 0);
    edit->SendMessage(WM_KILLFOCUS, 0, 0);
    PumpFor(30);
    EXPECT_TRUE(::IsWindow(window));
    EXPECT_EQ(window, editable.GetCustomEdit()->GetSafeHwnd());
    editable.SetTextColors(RGB(10, 200, 30), RGB(0, 0, 0), 0xFFFFFFFF);
    const RGBAColor<short> text = edit->GetTextColor();
    EXPECT_EQ(RGB(10, 200, 30), RGB(text.r, text.g, text.b));
    // A list combo box has no edit child.
    combo.SetupCustomEdit(&record);
    EXPECT_EQ(nullptr, combo.GetCustomEdit());
    editable.DestroyWindow();
    EXPECT_FALSE(::IsWindow(window));
    // Flags that the record sets are marked as those of a combo box's edit.
    CVQ_ComboBox flagged;
    ASSERT_TRUE(flagged.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, RECT{10, 90, 130, 200}, &host,
                               kComboID + 2));
    record.options = VQE_OPT_INITFLAGS;
    flagged.SetupCustomEdit(&record);
    ASSERT_NE(nullptr, flagged.GetCustomEdit());
    EXPECT_NE(0u, flagged.GetCustomEdit()->GetEditFlags() & VQE_COMBO_EDIT);
}

TEST(ComboTemplateTest, TheRecordsButtonIdNamesTheCompanionButton) {
    CHost host;
    CVQ_DIB normal, pressed;
    MakeComboSkins(normal, pressed);
    ComboBoxOptions record;
    record.options = VQCB_OPT_CREATE | VQCB_OPT_MOVEWINDOW | VQCB_OPT_INIT;
    record.style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;
    record.rect = RECT{20, 30, 140, 200};
    record.comboFlags = VQCB_STYLE_OTHER;
    record.standardDib = &normal;
    record.pressedDib = &pressed;
    record.comboPlacement = RECT{0, 0, 44, 20};
    record.buttonPlacement = RECT{44, 0, 60, 20};
    record.buttonId = 4712;
    CVQ_ComboBox combo;
    ASSERT_EQ(1, combo.CreateFromTemplate(&host, kComboID, &record));
    ASSERT_NE(nullptr, combo.GetCompanionButton());
    EXPECT_EQ(4712, combo.GetCompanionButton()->GetDlgCtrlID());
}
