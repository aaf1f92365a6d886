#include "ComboTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "gui/core/VQPlacement.h"

#include <gtest/gtest.h>

#include <string>

using namespace combotest;

namespace {

void AddItems(CVQ_ComboBox& combo, std::initializer_list<const char*> items) {
    for (const char* item : items)
        combo.AddString(item);
}

// The native list reports a choice: the parent hears CBN_SELENDOK and reflects it.
void ChooseInList(CTestCombo& combo, CHost& host, int index) {
    combo.NativeSelect(index);
    host.SendMessage(WM_COMMAND, MAKEWPARAM(kComboID, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo.m_hWnd));
}

// Answers WM_CHARTOITEM with the item index in the low word of wParam.
class CCharCombo : public CVQ_ComboBox {
protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_CHARTOITEM) return LOWORD(wParam);
        return CVQ_ComboBox::DefWindowProc(message, wParam, lParam);
    }
};

void DrawListItem(CVQ_ComboBox& combo, int item, UINT state, Canvas& canvas) {
    DRAWITEMSTRUCT info = {};
    info.CtlType = ODT_COMBOBOX;
    info.itemID = static_cast<UINT>(item);
    info.itemAction = ODA_DRAWENTIRE;
    info.itemState = state;
    info.hDC = canvas.Dc();
    info.rcItem = RECT{0, 0, canvas.Width(), canvas.Height()};
    info.itemData = item >= 0 ? combo.GetItemData(item) : 0;
    combo.DrawItem(&info);
}

int CountPixels(Canvas& canvas, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            n += canvas.Pixel(x, y) == colour;
    return n;
}

COLORREF ToColorRef(const RGBAColor<short>& c) {
    return RGB(c.r, c.g, c.b);
}

} // namespace

TEST(ComboBoxTest, CreationAsksForOwnerDrawAndStringsAndMarksAddedItemsEnabled) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host, CBS_SORT));
    EXPECT_EQ(static_cast<DWORD>(CBS_OWNERDRAWFIXED | CBS_HASSTRINGS),
              combo.GetStyle() & (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS));
    EXPECT_EQ(0u, combo.GetStyleAtSubclassing() & (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS));
    EXPECT_NE(0u, combo.GetOptions() & VQCB_STYLE_ENABLE_DISABLE);
    // Sorted: "a" goes before "b"; each item added carries the bit, not the last one only.
    combo.AddString("b");
    combo.AddString("a");
    ASSERT_EQ(2, combo.GetCount());
    for (int i = 0; i < 2; ++i)
        EXPECT_NE(0u, combo.GetItemData(i) & VQCB_ITEM_ENABLED) << i;
    combo.SetItemData(1, 0);
    EXPECT_FALSE(combo.IsItemEnabled(1));
    EXPECT_TRUE(combo.IsItemEnabled(0));
    EXPECT_TRUE(combo.IsItemEnabled(-1));
    EXPECT_TRUE(combo.IsItemEnabled(2));
    // Bitmap items and combo boxes without the style have no enabled bit to read.
    combo.SetOptions(VQCB_STYLE_ENABLE_DISABLE | VQCB_STYLE_BITMAP);
    EXPECT_TRUE(combo.IsItemEnabled(1));
    combo.SetOptions(0);
    EXPECT_TRUE(combo.IsItemEnabled(1));
}

TEST(ComboBoxTest, SelectionIndexesSkipSeparatorsOnlyWhenBothFlagsAreSet) {
    struct Case {
        UINT flags;
        int listIndex; // after SetCurSelIndex(1)
        int answered;  // GetCurSelIndex then
    } cases[] = {{VQCB_INTERPRET_SEPARATOR | VQCB_IGNORE_SEPARATORS_ON_SEL, 2, 1},
                 {VQCB_INTERPRET_SEPARATOR, 1, 1},
                 {VQCB_IGNORE_SEPARATORS_ON_SEL, 1, 1}};
    for (const Case& c : cases) {
        CHost host;
        CVQ_ComboBox combo;
        ASSERT_TRUE(MakeCombo(combo, host));
        AddItems(combo, {"A", "$----------$", "B"});
        combo.SetOptions(combo.GetOptions() | c.flags);
        combo.SetCurSelIndex(1);
        EXPECT_EQ(c.listIndex, combo.GetCurSel()) << c.flags;
        EXPECT_EQ(c.answered, combo.GetCurSelIndex()) << c.flags;
        combo.SetCurSelIndex(-1);
        EXPECT_EQ(-1, combo.GetCurSelIndex()) << c.flags;
    }
}

TEST(ComboBoxTest, ListChoiceIsCheckedOnceAndADisabledChoiceReturnsToThePrevious) {
    CHost host;
    CTestCombo combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    CListenerLog log;
    combo.CVQ_ComboBoxListenerAccu::AddListener(&log, 0);
    AddItems(combo, {"one", "two", "three"});
    combo.SetItemData(2, 0);

    ChooseInList(combo, host, 1);
    EXPECT_EQ(1, host.selChangeMessages);
    EXPECT_EQ(1, log.selChanges);
    EXPECT_EQ(1, combo.GetCurSel());

    ChooseInList(combo, host, 2);
    EXPECT_EQ(1, host.selChangeMessages) << "a disabled item is refused";
    EXPECT_EQ(1, log.selChanges);
    EXPECT_EQ(1, combo.GetCurSel()) << "the previous choice comes back";

    combo.SetOptions(combo.GetOptions() | VQCB_DISABLE_MESSAGES);
    ChooseInList(combo, host, 0);
    EXPECT_EQ(1, host.selChangeMessages);
    EXPECT_EQ(2, log.selChanges);
    // Without the style (as after a SetSkin whose flags leave it out) no item data is read as the bit.
    combo.SetOptions(VQCB_STYLE_OTHER);
    ChooseInList(combo, host, 2);
    EXPECT_EQ(2, host.selChangeMessages);
    EXPECT_EQ(3, log.selChanges);
    EXPECT_EQ(2, combo.GetCurSel());
    combo.CVQ_ComboBoxListenerAccu::RemoveListener(&log);
}

TEST(ComboBoxTest, CustomComboRefusesADisabledChoiceAndRestoresItsText) {
    CHost host;
    CTestCombo combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, RECT{10, 10, 130, 150}, &host,
                             kComboID));
    AddItems(combo, {"one", "two"});
    combo.SetupCustomCombo(nullptr, nullptr);
    combo.SetCurSel(0);
    combo.SetItemData(1, 0);
    ChooseInList(combo, host, 1);
    EXPECT_EQ(0, combo.GetCurSel());
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(CString("one"), text);
    EXPECT_EQ(0, host.selChangeMessages);
    ChooseInList(combo, host, 0);
    EXPECT_EQ(1, host.selChangeMessages);
}

TEST(ComboBoxTest, NotifySelChangeIsHeardOnceOnEveryChannel) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    CListenerLog log;
    combo.CVQ_ComboBoxListenerAccu::AddListener(&log, 0);
    AddItems(combo, {"one", "two"});
    combo.SetCurSel(1);
    host.codes.clear();
    combo.NotifySelChange();
    ASSERT_EQ(2u, host.codes.size());
    EXPECT_EQ(CBN_SELENDOK, host.codes[0]);
    EXPECT_EQ(CBN_SELCHANGE, host.codes[1]);
    EXPECT_EQ(1, log.selChanges) << "the reflected notification is not checked again";
    EXPECT_EQ(0, host.selChangeMessages);
    combo.CVQ_ComboBoxListenerAccu::RemoveListener(&log);
}

TEST(ComboBoxTest, CharToItemRefusesDisabledItems) {
    CHost host;
    CCharCombo combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    AddItems(combo, {"one", "two"});
    combo.SetItemData(1, 0);
    EXPECT_EQ(0, combo.SendMessage(WM_CHARTOITEM, MAKEWPARAM(0, 0), 0));
    EXPECT_EQ(-2, combo.SendMessage(WM_CHARTOITEM, MAKEWPARAM(1, 0), 0));
}

TEST(ComboBoxTest, TextItemsDrawGreyWhenDisabledAndHighlightedWhenSelected) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    AddItems(combo, {"WWWW", "WWWW"});
    combo.SetItemData(1, 0);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW), highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    Canvas enabled(60, 18, RGB(1, 2, 3)), disabled(60, 18, RGB(1, 2, 3)), selected(60, 18, RGB(1, 2, 3));
    DrawListItem(combo, 0, 0, enabled);
    DrawListItem(combo, 1, 0, disabled);
    DrawListItem(combo, 0, ODS_SELECTED, selected);
    EXPECT_EQ(window, enabled.Pixel(55, 15));
    EXPECT_GT(CountPixels(enabled, ::GetSysColor(COLOR_WINDOWTEXT)), 10);
    EXPECT_GT(CountPixels(disabled, RGB(0x80, 0x80, 0x80)), 10);
    EXPECT_EQ(window, disabled.Pixel(55, 15));
    EXPECT_EQ(highlight, selected.Pixel(55, 15));
    // A disabled item does not light up when selected.
    Canvas refused(60, 18, RGB(1, 2, 3));
    DrawListItem(combo, 1, ODS_SELECTED, refused);
    EXPECT_EQ(window, refused.Pixel(55, 15));
}

TEST(ComboBoxTest, BitmapItemsSizeTheListAndDrawTheirPictures) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    combo.SetOptions(VQCB_STYLE_BITMAP);
    CVQ_DIB small, large;
    MakeComboSkin(small, 8, 8, 0, RGB(250, 0, 0), RGB(250, 0, 0), RGB(250, 0, 0));
    MakeComboSkin(large, 12, 20, 0, RGB(0, 250, 0), RGB(0, 250, 0), RGB(0, 250, 0));
    EXPECT_EQ(0, combo.AddBitmapItem(&small, nullptr));
    EXPECT_EQ(1, combo.AddBitmapItem(&large, "big"));
    EXPECT_EQ(26, combo.GetItemHeight(0));
    EXPECT_LE(26, combo.GetItemHeight(-1));
    MEASUREITEMSTRUCT measure = {};
    combo.MeasureItem(&measure);
    EXPECT_EQ(14u, measure.itemWidth);
    EXPECT_EQ(22u, measure.itemHeight);
    Canvas centred(40, 26, RGB(1, 2, 3)), withText(60, 26, RGB(1, 2, 3));
    DrawListItem(combo, 0, 0, centred);
    DrawListItem(combo, 1, 0, withText);
    EXPECT_EQ(RGB(250, 0, 0), centred.Pixel(20, 13));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), centred.Pixel(2, 13));
    EXPECT_EQ(RGB(0, 250, 0), withText.Pixel(3, 13));
    // The item still reads as enabled: its data is the bitmap.
    EXPECT_TRUE(combo.IsItemEnabled(1));
}

TEST(ComboBoxTest, MenuModeHidesTheComboBehindAButtonWithComposedPictures) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host, 0, 100));
    AddItems(combo, {"first", "second"});
    combo.SetCurSel(1);
    EnterMenuMode(combo, host, VQCB_STYLE_ENABLE_DISABLE);
    CVQ_UniButton* button = combo.GetCompanionButton();
    ASSERT_NE(nullptr, button);
    ASSERT_NE((HWND)NULL, button->GetSafeHwnd());
    EXPECT_FALSE(combo.IsWindowVisible());
    EXPECT_TRUE(button->IsWindowVisible());
    EXPECT_EQ(&host, combo.GetNotifyWindow());
    EXPECT_EQ(static_cast<int>(kComboID), button->GetNotifyID());
    EXPECT_EQ(CString("second"), button->GetCaption());
    RECT r = {0, 0, 0, 0};
    button->GetWindowRect(&r);
    host.ScreenToClient(&r);
    EXPECT_EQ(10, r.left);
    EXPECT_EQ(10, r.top);
    EXPECT_EQ(100, r.right - r.left);
    EXPECT_EQ(20, r.bottom - r.top);
    // Left slice, stretched middle column, arrow at the right edge.
    const CVQ_DIB* normal = combo.GetNormalPicture();
    ASSERT_NE(nullptr, normal);
    EXPECT_EQ(100, normal->GetWidth());
    EXPECT_EQ(RGB(200, 0, 0), normal->GetPixel(POINT{2, 5}));
    EXPECT_EQ(RGB(0, 200, 0), normal->GetPixel(POINT{50, 5}));
    EXPECT_EQ(RGB(0, 0, 200), normal->GetPixel(POINT{90, 5}));
    EXPECT_EQ(RGB(0, 0, 100), combo.GetPressedPicture()->GetPixel(POINT{99, 5}));
    ASSERT_NE(nullptr, combo.GetDropMenu());
    EXPECT_EQ(VQM_FLG_OWNERDRAW | VQM_FLG_CUSTOMBKGND, combo.GetDropMenu()->GetMenuFlags());
    // The selection and WM_SETTEXT reach the button.
    combo.SetCurSel(0);
    EXPECT_EQ(CString("first"), button->GetCaption());
    combo.SetWindowText("typed");
    EXPECT_EQ(CString("typed"), button->GetCaption());
    combo.SetOptions(combo.GetOptions() | VQCB_FIXED_TEXT);
    combo.SetCurSel(1);
    EXPECT_EQ(CString("typed"), button->GetCaption());
}

TEST(ComboBoxTest, ShowingInMenuModeShowsOnlyTheButton) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    EnterMenuMode(combo, host, 0);
    CVQ_UniButton* button = combo.GetCompanionButton();
    combo.ShowWindow(SW_HIDE);
    EXPECT_FALSE(button->IsWindowVisible());
    combo.ShowWindow(SW_SHOW);
    EXPECT_TRUE(button->IsWindowVisible());
    EXPECT_FALSE(combo.IsWindowVisible());
    // The library's helper goes the same way.
    EXPECT_TRUE(ShowControlWindow(&combo, SW_HIDE));
    EXPECT_FALSE(button->IsWindowVisible());
    EXPECT_TRUE(ShowControlWindow(&combo, SW_SHOW));
    EXPECT_TRUE(button->IsWindowVisible());
    EXPECT_FALSE(combo.IsWindowVisible());
    // Move, size and enable follow the combo box.
    combo.SetWindowPos(NULL, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    combo.SetWindowPos(NULL, 0, 0, 90, 22, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT r = {0, 0, 0, 0};
    button->GetWindowRect(&r);
    host.ScreenToClient(&r);
    EXPECT_EQ(30, r.left);
    EXPECT_EQ(40, r.top);
    EXPECT_EQ(90, r.right - r.left);
    combo.EnableWindow(FALSE);
    EXPECT_FALSE(button->IsWindowEnabled());
    // A button moved away goes back onto the combo box.
    button->SetWindowPos(NULL, 100, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    button->GetWindowRect(&r);
    host.ScreenToClient(&r);
    EXPECT_EQ(30, r.left);
    // Without menu mode the combo box shows itself.
    CVQ_ComboBox plain;
    ASSERT_TRUE(MakeCombo(plain, host));
    plain.ShowWindow(SW_HIDE);
    EXPECT_FALSE(plain.IsWindowVisible());
    EXPECT_TRUE(ShowControlWindow(&plain, SW_SHOW));
    EXPECT_TRUE(plain.IsWindowVisible());
}

TEST(ComboBoxTest, MenuEntriesFollowTheItems) {
    CHost host;
    CTestCombo combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    const std::string longText(1000, 'x');
    AddItems(combo, {"plain", "", "$----------$", "column|", "grey", longText.c_str(), "shown"});
    combo.SetItemData(4, 0);
    EnterMenuMode(combo, host,
                  VQCB_STYLE_ENABLE_DISABLE | VQCB_INTERPRET_SEPARATOR | VQCB_INTERPRET_MENUBREAK);
    combo.SetMenuBreakText("|");
    CListenerLog log;
    log.replaceIndex = 6;
    log.replacement = "replaced";
    combo.CVQ_ComboBoxListenerAccu::AddListener(&log, 0);
    combo.FillDropMenu();
    CVQ_Menu* menu = combo.GetDropMenu();
    ASSERT_EQ(7, menu->GetMenuItemCount());
    const HMENU h = menu->GetSafeHmenu();
    struct Expect {
        UINT id;
        bool separator, breaks, disabled;
    } expected[] = {{1, false, false, false}, {0, true, false, false}, {0, true, false, false},
                    {4, false, true, false},  {5, false, false, true}, {6, false, false, false},
                    {7, false, false, false}};
    for (int i = 0; i < 7; ++i) {
        const UINT state = ::GetMenuState(h, static_cast<UINT>(i), MF_BYPOSITION);
        EXPECT_EQ(expected[i].separator, (state & MF_SEPARATOR) != 0) << i;
        EXPECT_EQ(expected[i].breaks, (state & MF_MENUBREAK) != 0) << i;
        if (expected[i].separator) continue;
        EXPECT_EQ(expected[i].disabled, (state & MF_DISABLED) != 0) << i;
        EXPECT_EQ(expected[i].id, ::GetMenuItemID(h, i)) << i;
    }
    CString text;
    menu->GetMenuString(4, text, MF_BYCOMMAND);
    EXPECT_EQ(CString("column"), text);
    menu->GetMenuString(6, text, MF_BYCOMMAND);
    EXPECT_EQ(1000, text.GetLength()) << "long items are read whole";
    menu->GetMenuString(7, text, MF_BYCOMMAND);
    EXPECT_EQ(CString("replaced"), text);
    // A break text that is not at the end, or an empty one, changes nothing.
    menu->Clear();
    combo.SetMenuBreakText("");
    combo.FillDropMenu();
    EXPECT_EQ(0u, ::GetMenuState(h, 3, MF_BYPOSITION) & MF_MENUBREAK);
    combo.CVQ_ComboBoxListenerAccu::RemoveListener(&log);
}

TEST(ComboBoxTest, ChoosingAnEntrySelectsNotifiesAndEmptiesTheMenu) {
    struct Case {
        const char* name;
        std::vector<WORD> keys;
        int selected;
        size_t codes;
    } cases[] = {{"third entry", {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}, 2, 2},
                 {"escape", {VK_ESCAPE}, 0, 0},
                 {"closed", {}, 0, 0}};
    for (const Case& c : cases) {
        CHost host;
        CVQ_ComboBox combo;
        ASSERT_TRUE(MakeCombo(combo, host));
        AddItems(combo, {"one", "two", "three", "four"});
        combo.SetCurSel(0);
        EnterMenuMode(combo, host, VQCB_STYLE_ENABLE_DISABLE);
        CListenerLog log;
        combo.CVQ_ComboBoxListenerAccu::AddListener(&log, 0);
        host.codes.clear();
        TrackedMenu seen;
        AnswerMenu(c.keys, &seen);
        combo.ShowDropMenu();
        EXPECT_EQ(4, seen.count) << c.name;
        EXPECT_EQ(1, log.dropDowns) << c.name;
        EXPECT_EQ(c.selected, combo.GetCurSel()) << c.name;
        ASSERT_EQ(c.codes, host.codes.size()) << c.name;
        if (c.codes == 2) {
            EXPECT_EQ(CBN_SELENDOK, host.codes[0]);
            EXPECT_EQ(CBN_SELCHANGE, host.codes[1]);
            EXPECT_EQ(1, log.selChanges);
            EXPECT_EQ(CString("three"), combo.GetCompanionButton()->GetCaption());
        } else {
            EXPECT_EQ(0, log.selChanges) << c.name;
        }
        EXPECT_EQ(0, combo.GetDropMenu()->GetMenuItemCount()) << c.name;
        EXPECT_TRUE(combo.GetDropMenu()->GetItems().empty()) << c.name;
        EXPECT_EQ(0u, combo.GetCompanionButton()->GetState() & VQB_STATE_DOWN) << c.name;
        combo.CVQ_ComboBoxListenerAccu::RemoveListener(&log);
    }
}

TEST(ComboBoxTest, ChoiceAfterASeparatorSelectsShowsAndHighlightsThatItem) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    AddItems(combo, {"A", "$----------$", "B"});
    EnterMenuMode(combo, host,
                  VQCB_STYLE_ENABLE_DISABLE | VQCB_INTERPRET_SEPARATOR | VQCB_IGNORE_SEPARATORS_ON_SEL |
                      VQCB_LEAVE_SELECTION);
    TrackedMenu first;
    AnswerMenu({VK_DOWN, VK_DOWN, VK_RETURN}, &first);
    combo.ShowDropMenu();
    EXPECT_EQ(2, combo.GetCurSel());
    EXPECT_EQ(1, combo.GetCurSelIndex());
    EXPECT_EQ(CString("B"), combo.GetCompanionButton()->GetCaption());
    TrackedMenu second;
    AnswerMenu({VK_ESCAPE}, &second);
    combo.ShowDropMenu();
    ASSERT_EQ(3u, second.states.size());
    EXPECT_EQ(0u, second.states[0] & MF_HILITE);
    EXPECT_NE(0u, second.states[2] & MF_HILITE) << "B is highlighted at the next opening";
    EXPECT_EQ(2, combo.GetCurSel());
}

TEST(ComboBoxTest, KeysStepOverEmptyItemsWithinTheList) {
    struct Case {
        const char* name;
        std::vector<const char*> items;
        int start;
        WPARAM key;
        int expected;
        int notified;
    } cases[] = {{"down over an empty item", {"A", "", "B", "", ""}, 0, VK_DOWN, 2, 1},
                 {"down with only empty items beyond", {"A", "", "B", "", ""}, 2, VK_DOWN, 2, 0},
                 {"up over an empty item", {"A", "", "B"}, 2, VK_UP, 0, 1},
                 {"page down to the last", {"A", "B", "C"}, 0, VK_NEXT, 2, 1},
                 {"page up to the first", {"A", "B", "C"}, 2, VK_PRIOR, 0, 1},
                 {"nothing selected", {"A", "B"}, -1, VK_DOWN, 0, 0},
                 {"only empty items", {"", "", ""}, 1, VK_DOWN, 1, 0},
                 {"only empty items, up", {"", "", ""}, 1, VK_UP, 1, 0}};
    for (const Case& c : cases) {
        CHost host;
        CVQ_ComboBox combo;
        ASSERT_TRUE(MakeCombo(combo, host));
        for (const char* item : c.items)
            combo.AddString(item);
        combo.SetCurSel(c.start);
        EnterMenuMode(combo, host, VQCB_STYLE_ENABLE_DISABLE);
        CListenerLog log;
        combo.CVQ_ComboBoxListenerAccu::AddListener(&log, 0);
        MSG msg = {};
        msg.hwnd = combo.GetCompanionButton()->m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = c.key;
        EXPECT_TRUE(combo.GetCompanionButton()->PreTranslateMessage(&msg)) << c.name;
        EXPECT_EQ(c.expected, combo.GetCurSel()) << c.name;
        EXPECT_EQ(c.notified, log.selChanges) << c.name;
        combo.CVQ_ComboBoxListenerAccu::RemoveListener(&log);
    }
}

TEST(ComboBoxTest, ItemPicturesNeedACurrentItemAndStayTheSameOverOpenings) {
    CHost host;
    CTestCombo combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    AddItems(combo, {"red", "green"});
    EnterMenuMode(combo, host, VQCB_STYLE_ENABLE_DISABLE | VQCB_CUSTOM_MENU_PICTURES);
    CVQ_DIB red, green;
    MakeComboSkin(red, 10, 10, 0, RGB(250, 0, 0), RGB(250, 0, 0), RGB(250, 0, 0));
    MakeComboSkin(green, 10, 10, 0, RGB(0, 250, 0), RGB(0, 250, 0), RGB(0, 250, 0));
    std::vector<CVQ_DIBBase*> pictures = {&red, &green};
    CVQ_Menu* menu = combo.GetDropMenu();
    ASSERT_TRUE(menu->Init(0, menu->GetMenuFlags() | VQM_FLG_CUSTOM_PICTURES, &pictures));
    combo.SetPictureOffset(POINT{3, 2}, VQCB_CMP_NORESIZE);
    CVQ_UniButton* button = combo.GetCompanionButton();
    CVQ_Sender sender(static_cast<CVQ_UniButton*>(button), 0);
    RECT client = {0, 0, 40, 20};
    Canvas none(40, 20, RGB(1, 2, 3));
    combo.OnUniButtonBackgroundDrawn(&sender, none.Cdc(), &client);
    EXPECT_EQ(RGB(1, 2, 3), none.Pixel(5, 5)) << "no current item, no picture";
    combo.SetCurSel(1);
    Canvas drawn(40, 20, RGB(1, 2, 3));
    combo.OnUniButtonBackgroundDrawn(&sender, drawn.Cdc(), &client);
    EXPECT_EQ(RGB(0, 250, 0), drawn.Pixel(5, 5));
    EXPECT_EQ(RGB(1, 2, 3), drawn.Pixel(1, 1));
    // Two openings build the same menu.
    int widths[2] = {0, 0};
    CVQ_DIB* firstPictures[2][2] = {};
    for (int opening = 0; opening < 2; ++opening) {
        combo.FillDropMenu();
        widths[opening] = menu->GetItemWidth();
        for (int i = 0; i < 2; ++i) {
            ASSERT_NE(nullptr, menu->GetItems()[static_cast<size_t>(i)]->GetPicture());
            firstPictures[opening][i] = menu->GetItems()[static_cast<size_t>(i)]->GetPicture();
        }
        EXPECT_EQ(10, firstPictures[opening][0]->GetWidth());
        EXPECT_EQ(RGB(0, 250, 0), firstPictures[opening][1]->GetPixel(POINT{1, 1})) << opening;
        menu->Clear();
    }
    EXPECT_EQ(widths[0], widths[1]);
}

TEST(ComboBoxTest, ColoursAndFontsReachMenuAndButton) {
    CHost host;
    CVQ_ComboBox combo;
    ASSERT_TRUE(MakeCombo(combo, host));
    EnterMenuMode(combo, host, 0);
    const COLORREF menuDisabled = combo.GetDropMenu()->GetStyle().textColorDisabled;
    combo.SetMenuColors(RGB(10, 20, 30), RGB(40, 50, 60));
    combo.SetTextColors(RGB(200, 200, 200), RGB(255, 255, 0), 0xFFFFFFFF);
    EXPECT_EQ(RGB(10, 20, 30), combo.GetDisabledTextColor());
    EXPECT_EQ(menuDisabled, combo.GetDropMenu()->GetStyle().textColorDisabled);
    const CVQ_UniButtonGUIBase* look = combo.GetCompanionButton()->GetLook();
    ASSERT_NE(nullptr, look);
    EXPECT_EQ(RGB(10, 20, 30), ToColorRef(look->GetDisabledTextColor()));
    EXPECT_EQ(RGB(255, 255, 0), ToColorRef(look->GetPressedTextColor()));
    EXPECT_EQ(RGB(200, 200, 200), combo.GetDropMenu()->GetStyle().textColor);
    combo.SetTextColors(RGB(200, 200, 200), RGB(255, 255, 0), RGB(90, 90, 90));
    EXPECT_EQ(RGB(90, 90, 90), combo.GetDropMenu()->GetStyle().textColorDisabled);
    LOGFONTA font = {};
    font.lfHeight = -20;
    lstrcpyA(font.lfFaceName, "Courier New");
    combo.SetFont(&font);
    EXPECT_STREQ("Courier New", combo.GetDropMenu()->GetStyle().font.lfFaceName);
    // A list combo box takes the font itself; its own WM_SETFONT comes back through SetFont once.
    CVQ_ComboBox plain;
    ASSERT_TRUE(MakeCombo(plain, host));
    plain.SetFont(&font);
    EXPECT_EQ(reinterpret_cast<LRESULT>(plain.GetComboFont()), plain.SendMessage(WM_GETFONT));
    HFONT other = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(0, plain.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(other), TRUE));
    EXPECT_EQ(reinterpret_cast<LRESULT>(plain.GetComboFont()), plain.SendMessage(WM_GETFONT));
}

TEST(ComboBoxTest, CompanionButtonShowsTheComposedPicturesNormalAndPressed) {
    for (UINT buttonFlags : {0u, VQCB_DEFAULT_BUTTONFLAGS}) {
        CHost host;
        CVQ_ComboBox combo;
        ASSERT_TRUE(MakeCombo(combo, host, 0, 100));
        AddItems(combo, {"item"});
        combo.SetCurSel(0);
        CVQ_DIB normal, pressed;
        MakeComboSkins(normal, pressed);
        combo.SetSkin(&host, &normal, &pressed, RECT{0, 0, 44, 20}, RECT{44, 0, 60, 20}, kButtonID,
                      VQCB_STYLE_OTHER, buttonFlags, VQCB_DEFAULT_BUTTONXFLAGS, 0);
        CVQ_UniButton* button = combo.GetCompanionButton();
        ASSERT_NE(nullptr, button);
        const RECT client = {0, 0, 100, 20};
        Canvas up(100, 20, RGB(1, 2, 3)), down(100, 20, RGB(1, 2, 3));
        CVQControlRC rc;
        rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        button->RenderState(up.Cdc(), &client, &rc);
        button->SetState(button->GetState() | VQB_STATE_DOWN);
        button->RenderState(down.Cdc(), &client, &rc);
        EXPECT_EQ(RGB(200, 0, 0), up.Pixel(2, 10)) << buttonFlags;
        EXPECT_EQ(RGB(0, 200, 0), up.Pixel(60, 2)) << buttonFlags;
        EXPECT_EQ(RGB(0, 0, 200), up.Pixel(97, 10)) << buttonFlags;
        EXPECT_EQ(RGB(100, 0, 0), down.Pixel(2, 10)) << buttonFlags;
        EXPECT_EQ(RGB(0, 0, 100), down.Pixel(97, 10)) << buttonFlags;
    }
}
