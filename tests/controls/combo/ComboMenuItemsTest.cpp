// The drop-down menu is built from the combo box's own copy of its items: after any change of the list,
// through the combo box's messages or past them, the entries are the list's items.
#include "ComboTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace combotest;

namespace {

// Each entry as its text, with a leading '-' when it is disabled.
std::vector<std::string> MenuEntries(CTestCombo& combo) {
    CVQ_Menu* menu = combo.GetDropMenu();
    menu->Clear();
    combo.FillDropMenu();
    std::vector<std::string> entries;
    const HMENU h = menu->GetSafeHmenu();
    for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
        CString text;
        menu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        const UINT state = ::GetMenuState(h, static_cast<UINT>(i), MF_BYPOSITION);
        entries.push_back(std::string((state & MF_DISABLED) ? "-" : "") + static_cast<LPCSTR>(text));
    }
    return entries;
}

// The same read from the list itself.
std::vector<std::string> ListItems(CTestCombo& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        const bool enabled = (combo.GetItemData(i) & VQCB_ITEM_ENABLED) != 0;
        items.push_back(std::string(enabled ? "" : "-") + static_cast<LPCSTR>(text));
    }
    return items;
}

HWND ListWindow(CTestCombo& combo) {
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    return ::GetComboBoxInfo(combo.m_hWnd, &info) ? info.hwndList : NULL;
}

TEST(ComboMenuItems, TheEntriesFollowEveryChangeOfTheList) {
    for (DWORD sorted : {0ul, static_cast<DWORD>(CBS_SORT)}) {
        SCOPED_TRACE(sorted ? "sorted" : "unsorted");
        CHost host;
        CTestCombo combo;
        ASSERT_TRUE(MakeCombo(combo, host, sorted));
        combo.AddString("before the menu mode");
        EnterMenuMode(combo, host, VQCB_STYLE_ENABLE_DISABLE);
        const struct {
            const char* name;
            std::function<void()> change;
            size_t count;
        } steps[] = {
            {"added",
             [&] {
                 for (const char* t : {"delta", "alpha", "charlie"})
                     combo.AddString(t);
             },
             4},
            {"inserted", [&] { combo.InsertString(1, "bravo"); }, 5},
            {"inserted at the end", [&] { combo.InsertString(-1, "echo"); }, 6},
            {"deleted", [&] { combo.DeleteString(0); }, 5},
            {"disabled", [&] { combo.SetItemData(2, combo.GetItemData(2) & ~VQCB_ITEM_ENABLED); }, 5},
            {"out of range",
             [&] {
                 combo.DeleteString(40);
                 combo.SetItemData(40, 0);
             },
             5},
            {"added past the combo box",
             [&] { ::SendMessageA(ListWindow(combo), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("foxtrot")); },
             6},
            {"emptied and refilled",
             [&] {
                 combo.ResetContent();
                 combo.AddString("golf");
             },
             1},
            {"emptied", [&] { combo.ResetContent(); }, 0},
        };
        for (const auto& step : steps) {
            step.change();
            ASSERT_EQ(step.count, ListItems(combo).size()) << step.name;
            EXPECT_EQ(ListItems(combo), MenuEntries(combo)) << step.name;
        }
    }
}

// A combo box that already holds items when it is subclassed shows them all.
TEST(ComboMenuItems, ASubclassedListsItemsAreTakenFromTheList) {
    CHost host;
    CComboBox native;
    ASSERT_TRUE(native.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                                  CBS_HASSTRINGS,
                              RECT{10, 10, 130, 150}, &host, kComboID));
    for (const char* t : {"one", "two", "three"})
        native.AddString(t);
    native.SetItemData(1, VQCB_ITEM_ENABLED);
    const HWND window = native.Detach();
    CTestCombo combo;
    ASSERT_TRUE(combo.SubclassWindow(window));
    EnterMenuMode(combo, host, VQCB_STYLE_ENABLE_DISABLE);
    EXPECT_EQ((std::vector<std::string>{"-one", "two", "-three"}), MenuEntries(combo));
    combo.AddString("four");
    EXPECT_EQ(ListItems(combo), MenuEntries(combo));
}

} // namespace
