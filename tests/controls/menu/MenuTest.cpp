#include "gui/controls/menu/VQ_Menu.h"

#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

const COLORREF kBackground = RGB(10, 20, 30);
const COLORREF kSelected = RGB(200, 40, 40);
const COLORREF kText = RGB(250, 250, 250);
const COLORREF kSelectedText = RGB(0, 0, 0);

UINT Measure(CVQ_Menu& menu, UINT itemID, ULONG_PTR data, UINT* width) {
    MEASUREITEMSTRUCT info = {};
    info.CtlType = ODT_MENU;
    info.itemID = itemID;
    info.itemData = data;
    menu.MeasureItem(&info);
    if (width) *width = info.itemWidth;
    return info.itemHeight;
}

ULONG_PTR DataOf(HMENU menu, UINT position) {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    return ::GetMenuItemInfoA(menu, position, TRUE, &info) ? info.dwItemData : 0;
}

// Draws the entry at position into the canvas as the system asks an owner-drawn entry to draw itself.
void DrawEntry(CVQ_Menu& menu, UINT position, Canvas& canvas, UINT state, UINT action = ODA_DRAWENTIRE) {
    DRAWITEMSTRUCT info = {};
    info.CtlType = ODT_MENU;
    info.itemID = ::GetMenuItemID(menu.GetSafeHmenu(), static_cast<int>(position));
    if (info.itemID == static_cast<UINT>(-1)) info.itemID = 0;
    info.itemAction = action;
    info.itemState = state;
    info.hDC = canvas.Dc();
    info.rcItem = RECT{0, 0, canvas.Width(), canvas.Height()};
    info.itemData = DataOf(menu.GetSafeHmenu(), position);
    menu.DrawItem(&info);
}

// A menu with the test colours.
std::unique_ptr<CVQ_Menu> ColouredMenu(UINT flags = VQM_DEFAULT_FLAGS) {
    std::unique_ptr<CVQ_Menu> menu(new CVQ_Menu(NULL, flags));
    menu->SetTextColors(kText, kSelectedText);
    menu->SetBackgroundColors(kBackground, kSelected);
    return menu;
}

bool SamePixels(Canvas& a, Canvas& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

int CountPixels(Canvas& canvas, COLORREF colour) {
    int n = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            n += canvas.Pixel(x, y) == colour;
    return n;
}

class CDrawnLog : public CVQ_MenuListener {
public:
    void OnMenuItemDrawn(CVQ_Sender* sender, CDC*, DRAWITEMSTRUCT*, CVQ_MenuItem* item) override {
        senders.push_back(sender->m_nControlID);
        items.push_back(item);
    }
    std::vector<INT_PTR> senders;
    std::vector<CVQ_MenuItem*> items;
};

} // namespace

TEST(MenuTest, MeasuringWidensOnlyForLongerTextsAndClearStartsAgain) {
    CVQ_Menu menu(NULL, VQM_DEFAULT_FLAGS);
    UINT width = 0;
    EXPECT_EQ(10u, Measure(menu, 0, 0, &width)); // a separator of an empty menu
    EXPECT_EQ(5u, width);
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 1, "A rather long entry of the menu"));
    const int wide = menu.GetItemWidth(), high = menu.GetItemHeight();
    EXPECT_GT(wide, 5);
    EXPECT_GE(high, 10);
    CVQ_MenuItem* widest = menu.GetWidestItem();
    ASSERT_NE(nullptr, widest);
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 2, "B"));
    EXPECT_EQ(wide, menu.GetItemWidth());
    EXPECT_EQ(high, menu.GetItemHeight());
    EXPECT_EQ(widest, menu.GetWidestItem());
    EXPECT_EQ(static_cast<UINT>(high), Measure(menu, 2, 0, &width));
    EXPECT_EQ(static_cast<UINT>(wide), width);

    menu.Clear();
    EXPECT_EQ(0, menu.GetMenuItemCount());
    EXPECT_TRUE(menu.GetItems().empty());
    EXPECT_EQ(nullptr, menu.GetWidestItem());
    EXPECT_EQ(5, menu.GetItemWidth());
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 3, "B"));
    EXPECT_LT(menu.GetItemWidth(), wide);
    // Larger fonts measure the widest entry again.
    menu.SetTextHeights(30, 30);
    EXPECT_GT(menu.GetItemHeight(), high);
}

TEST(MenuTest, PicturesGoByEntryPosition) {
    std::vector<std::unique_ptr<CVQ_DIB>> owned;
    std::vector<CVQ_DIBBase*> pictures;
    for (int w = 1; w <= 4; ++w) {
        owned.emplace_back(new CVQ_DIB);
        ASSERT_TRUE(owned.back()->Create(w, 2, 24, 0));
        pictures.push_back(owned.back().get());
    }
    CVQ_Menu menu(NULL, VQM_DEFAULT_FLAGS | VQM_FLG_CUSTOM_PICTURES);
    ASSERT_TRUE(menu.Init(0, VQM_DEFAULT_FLAGS | VQM_FLG_CUSTOM_PICTURES, &pictures));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(menu.AppendItem(MF_STRING, 100 + i, "entry"));
    const int expected[6] = {1, 2, 3, 4, 1, 2};
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(nullptr, menu.GetItems()[i]->GetPicture());
        EXPECT_EQ(expected[i], menu.GetItems()[i]->GetPicture()->GetWidth()) << i;
    }
    // A cleared menu starts from the first picture again.
    menu.Clear();
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 1, "again"));
    EXPECT_EQ(1, menu.GetItems()[0]->GetPicture()->GetWidth());
}

TEST(MenuTest, PopupsAndCopiedMenusKeepTheirStructure) {
    CMenu third;
    ASSERT_TRUE(third.CreatePopupMenu());
    third.AppendMenu(MF_STRING, 31, "deep");
    CMenu second;
    ASSERT_TRUE(second.CreatePopupMenu());
    second.AppendMenu(MF_STRING, 21, "two");
    second.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(third.Detach()), "third");
    CMenu source;
    ASSERT_TRUE(source.CreatePopupMenu());
    source.AppendMenu(MF_STRING | MF_GRAYED, 11, "grey");
    source.AppendMenu(MF_SEPARATOR);
    source.AppendMenu(MF_STRING | MF_CHECKED, 12, "ticked");

    CVQ_Menu menu(source.GetSafeHmenu(), VQM_DEFAULT_FLAGS);
    ASSERT_EQ(3, menu.GetMenuItemCount());
    EXPECT_EQ(3u, menu.GetItems().size());
    EXPECT_TRUE(menu.GetMenuState(11, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(menu.GetMenuState(12, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_EQ(static_cast<UINT>(MF_SEPARATOR), menu.GetItems()[1]->m_nMenuFlags & MF_SEPARATOR);

    ASSERT_TRUE(menu.AppendPopup(&second, "second", 0));
    ASSERT_EQ(1u, menu.GetSubmenus().size());
    CVQ_Menu* sub = menu.GetSubmenus()[0];
    // The popup's record belongs to the submenu alone.
    ASSERT_NE(nullptr, sub->GetPopupItem());
    EXPECT_EQ(CString("second"), sub->GetPopupItem()->m_strText);
    for (CVQ_MenuItem* item : menu.GetItems())
        EXPECT_NE(sub->GetPopupItem(), item);
    ASSERT_EQ(1u, sub->GetSubmenus().size());
    CVQ_Menu* deep = sub->GetSubmenus()[0];

    // The third level's entry is found in its own menu, and a submenu handle in the menu holding it.
    EXPECT_EQ(static_cast<CMenu*>(deep), FindPopupMenuFromID(&menu, 31));
    EXPECT_EQ(static_cast<CMenu*>(sub), FindPopupMenuFromID(&menu, 21));
    EXPECT_EQ(static_cast<CMenu*>(sub),
              FindPopupMenuFromID(&menu, reinterpret_cast<UINT_PTR>(deep->GetSafeHmenu())));
    EXPECT_EQ(nullptr, FindPopupMenuFromID(&menu, 999));
    EXPECT_EQ(nullptr, FindPopupMenuFromID(nullptr, 31));

    // The submenus take the menu's style.
    menu.SetTextColors(RGB(1, 2, 3), RGB(4, 5, 6));
    EXPECT_EQ(RGB(1, 2, 3), deep->GetStyle().textColor);
    EXPECT_EQ(RGB(4, 5, 6), deep->GetStyle().selDefaultItemColor);
    menu.Clear();
    EXPECT_TRUE(menu.GetSubmenus().empty());
}

TEST(MenuTest, GetMenuStringReadsRecordsWithinTheBuffer) {
    CVQ_Menu menu(NULL, VQM_DEFAULT_FLAGS);
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 7, "Volume"));
    CString text;
    EXPECT_EQ(6, menu.GetMenuString(7, text, MF_BYCOMMAND));
    EXPECT_EQ(CString("Volume"), text);
    EXPECT_EQ(6, menu.GetMenuString(0, text, MF_BYPOSITION));
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(0, menu.GetMenuString(7, buffer, 0, MF_BYCOMMAND));
    EXPECT_EQ('x', buffer[0]);
    EXPECT_EQ(6, menu.GetMenuString(7, buffer, 3, MF_BYCOMMAND));
    EXPECT_STREQ("Vo", buffer);
    EXPECT_EQ('x', buffer[3]);
    EXPECT_EQ(0, menu.GetMenuString(8, buffer, 8, MF_BYCOMMAND));
    // Without owner draw the entries have no record: the standard text, and nothing for the buffer.
    CVQ_Menu plain(NULL, VQM_FLG_NONE);
    ASSERT_TRUE(plain.AppendItem(MF_STRING, 7, "Plain"));
    EXPECT_EQ(5, plain.GetMenuString(7, text, MF_BYCOMMAND));
    EXPECT_EQ(CString("Plain"), text);
}

TEST(MenuTest, OptionsApplyInTheirOrder) {
    CVQ_Menu menu(NULL, VQM_DEFAULT_FLAGS);
    EXPECT_FALSE(menu.ApplyMenuOptions(nullptr));
    MenuOptions options;
    EXPECT_EQ(VQM_DEFAULT_FLAGS, options.flags);
    options.options = VQM_OPT_MENUFLAGS | VQM_OPT_TEXTCOLOR | VQM_OPT_HEADLINEITEM | VQM_OPT_ITEMMARGINS;
    options.flags = VQM_FLG_OWNERDRAW | VQM_FLG_NOPREFIX;
    options.textColor = RGB(9, 9, 9);
    options.bkgColor = RGB(8, 8, 8);
    options.headColor = RGB(7, 7, 7);
    options.itemMargins = RECT{1, 2, 3, 4};
    options.textColorDisabled = RGB(6, 6, 6); // not applied without its option
    ASSERT_TRUE(menu.ApplyMenuOptions(&options));
    EXPECT_EQ(VQM_FLG_OWNERDRAW | VQM_FLG_NOPREFIX, menu.GetMenuFlags());
    EXPECT_EQ(RGB(9, 9, 9), menu.GetStyle().textColor);
    EXPECT_EQ(RGB(9, 9, 9), menu.GetStyle().defaultItemColor);
    EXPECT_EQ(RGB(8, 8, 8), menu.GetStyle().bkgColor);
    EXPECT_EQ(RGB(7, 7, 7), menu.GetStyle().headColor);
    EXPECT_EQ(3, menu.GetStyle().itemMargins.right);
    EXPECT_EQ(0x808080u, menu.GetStyle().textColorDisabled);
}

TEST(MenuTest, EntriesDrawTheirBackgroundsTicksAndSeparators) {
    std::unique_ptr<CVQ_Menu> menu = ColouredMenu();
    ASSERT_TRUE(menu->AppendItem(MF_STRING, 1, ""));
    ASSERT_TRUE(menu->AppendItem(MF_SEPARATOR, 0, ""));
    CDrawnLog log;
    menu->AddListener(&log, 0);

    Canvas plain(60, 16);
    DrawEntry(*menu, 0, plain, 0);
    EXPECT_EQ(kBackground, plain.Pixel(30, 8));
    Canvas selected(60, 16);
    DrawEntry(*menu, 0, selected, ODS_SELECTED);
    EXPECT_EQ(kSelected, selected.Pixel(30, 8));
    // The tick: seven bars of 1 x 3 pixels from x = 4, the middle one a pixel lower.
    Canvas ticked(60, 16);
    DrawEntry(*menu, 0, ticked, ODS_CHECKED);
    EXPECT_EQ(21, CountPixels(ticked, kText));
    EXPECT_EQ(kText, ticked.Pixel(6, 9));
    EXPECT_EQ(kText, ticked.Pixel(10, 5));
    EXPECT_EQ(kBackground, ticked.Pixel(11, 8));
    // The separator: a line in the text colour across the middle, five pixels in.
    Canvas separator(60, 10);
    DrawEntry(*menu, 1, separator, 0);
    EXPECT_EQ(kText, separator.Pixel(5, 5));
    EXPECT_EQ(kText, separator.Pixel(54, 5));
    EXPECT_EQ(kBackground, separator.Pixel(4, 5));
    EXPECT_EQ(kBackground, separator.Pixel(30, 4));
    menu->SetMenuFlags(VQM_DEFAULT_FLAGS | VQM_FLG_WINDOWSSTYLE);
    DrawEntry(*menu, 1, separator, 0);
    EXPECT_EQ(RGB(128, 128, 128), separator.Pixel(30, 5));
    EXPECT_EQ(RGB(255, 255, 255), separator.Pixel(30, 6));

    ASSERT_EQ(5u, log.senders.size());
    EXPECT_EQ(reinterpret_cast<INT_PTR>(menu->GetSafeHmenu()), log.senders[0]);
    EXPECT_EQ(menu->GetItems()[0], log.items[0]);
    menu->RemoveListener(&log);
}

TEST(MenuTest, MnemonicsAndPrefixesFollowTheFlags) {
    // Each pair must draw the same pixels.
    struct Case {
        UINT flagsA;
        const char* textA;
        UINT flagsB;
        const char* textB;
    };
    const Case cases[] = {
        // Single ampersands go, a doubled one reaches DrawText as it is (one shown).
        {VQM_FLG_NOMNEMONICS, "&File &&Edit", VQM_FLG_NONE, "File &&Edit"},
        // With no prefix processing the doubled ampersand shows twice.
        {VQM_FLG_NOMNEMONICS | VQM_FLG_NOPREFIX, "a&&b", VQM_FLG_NONE, "a&&&&b"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CVQ_Menu> a = ColouredMenu(VQM_DEFAULT_FLAGS | c.flagsA);
        std::unique_ptr<CVQ_Menu> b = ColouredMenu(VQM_DEFAULT_FLAGS | c.flagsB);
        ASSERT_TRUE(a->AppendItem(MF_STRING, 1, c.textA));
        ASSERT_TRUE(b->AppendItem(MF_STRING, 1, c.textB));
        Canvas ca(120, 18), cb(120, 18);
        DrawEntry(*a, 0, ca, 0);
        DrawEntry(*b, 0, cb, 0);
        EXPECT_TRUE(SamePixels(ca, cb)) << c.textA;
        EXPECT_GT(CountPixels(ca, kBackground), 0) << c.textA;
        EXPECT_LT(CountPixels(ca, kBackground), 120 * 18) << "no text drawn for " << c.textA;
    }
}

TEST(MenuTest, MeasureItemIsDispatchedToTheMenuHoldingTheEntry) {
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, AfxRegisterWndClass(0), "menu host", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    CVQ_Menu menu(NULL, VQM_DEFAULT_FLAGS);
    ASSERT_TRUE(menu.AppendItem(MF_STRING, 5, "A long entry to widen the menu"));
    CMenu bar;
    ASSERT_TRUE(bar.CreateMenu());
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(menu.GetSafeHmenu()), "Menu"));
    ASSERT_TRUE(::SetMenu(window.GetSafeHwnd(), bar.GetSafeHmenu()));
    MEASUREITEMSTRUCT info = {};
    info.CtlType = ODT_MENU;
    info.itemID = 5;
    DispatchMeasureItem(&window, &info);
    EXPECT_EQ(static_cast<UINT>(menu.GetItemWidth()), info.itemWidth);
    EXPECT_EQ(static_cast<UINT>(menu.GetItemHeight()), info.itemHeight);
    ::SetMenu(window.GetSafeHwnd(), NULL);
    bar.RemoveMenu(0, MF_BYPOSITION);
    window.DestroyWindow();
}
