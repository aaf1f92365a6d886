#include "ComboTestSupport.h"

#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQMenuTemplates.h"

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
    MakeComboSkin(normal, 60, 20, 16, RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200));
    MakeComboSkin(pressed, 60, 20, 16, RGB(100, 0, 0), RGB(0, 100, 0), RGB(0, 0, 100));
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
