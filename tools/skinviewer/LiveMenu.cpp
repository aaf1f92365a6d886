// Live menus for the contact sheet: a skinned menu styled by each menu template, its entries drawn in
// their states as the system asks an owner-drawn menu to draw them.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/menu/VQ_Menu.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Draws a menu entry by entry without opening it: the sample entries are appended to a real menu,
// then each is measured and drawn through the same structures Windows hands to the owner of an
// owner-drawn menu. All pictures share one width, while each height comes from measuring that
// entry. An entry's index in the table is also its menu position, and its command id is that index
// plus one, so the order of the table matters.
struct Entry {
    const char* name;
    const char* text;
    UINT flags;
    UINT state;
};

// The entries of the sample menu and the state each is drawn in.
const Entry kEntries[] = {
    {"headline", "Presets", MF_STRING | MF_BITMAP, 0},
    {"normal", "Load...\tCtrl+L", MF_STRING, 0},
    {"selected", "Save as...", MF_STRING, ODS_SELECTED},
    {"disabled", "Delete", MF_STRING | MF_GRAYED, ODS_DISABLED | ODS_GRAYED},
    {"default", "Default", MF_STRING, 0},
    {"checked", "Bypass", MF_STRING | MF_CHECKED, ODS_CHECKED},
    {"checked and selected", "Mute", MF_STRING | MF_CHECKED, ODS_CHECKED | ODS_SELECTED},
    {"separator", "", MF_SEPARATOR, 0},
};
// Zero-based index of the "Default" row in the table above; it must follow that row if entries are
// added or moved.
const UINT kDefaultPosition = 4;

bool PictureLiveMenu(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_Menu" || section.options == nullptr) return false;
    // A reference is enough here, because the record is only read.
    const MenuOptions& record = *static_cast<const MenuOptions*>(section.options);
    CVQ_Menu menu(NULL, record.flags | VQM_FLG_OWNERDRAW);
    menu.ApplyMenuOptions(&record);
    // Sets the owner-draw bit once more, so that it holds whatever ApplyMenuOptions did to the
    // flags.
    menu.SetMenuFlags(menu.GetMenuFlags() | VQM_FLG_OWNERDRAW);
    // Ids start at 1: "Presets" gets 1 and "Mute" gets 7, while the separator is given 0.
    for (const Entry& entry : kEntries)
        if (!menu.AppendItem(entry.flags, entry.flags & MF_SEPARATOR ? 0 : 1 + (&entry - kEntries), entry.text))
            return false;
    // TRUE makes the first argument a position; as an id, 4 would mean "Delete".
    menu.SetDefaultItem(kDefaultPosition, TRUE);
    const int width = std::max(menu.GetItemWidth(), 120);
    pictures->label = section.section + " (live menu):";
    pictures->pictures.clear();
    for (UINT position = 0; position < sizeof kEntries / sizeof kEntries[0]; ++position) {
        const Entry& entry = kEntries[position];
        MEASUREITEMSTRUCT measure = {};
        measure.CtlType = ODT_MENU;
        measure.itemID = ::GetMenuItemID(menu.GetSafeHmenu(), static_cast<int>(position));
        // GetMenuItemID reports an item without a usable id as -1; 0 matches what the separator
        // was appended with.
        if (measure.itemID == static_cast<UINT>(-1)) measure.itemID = 0;
        menu.MeasureItem(&measure);
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        // Only the item data is asked for. Windows passes that value along with a draw request, so
        // it is put into itemData below.
        info.fMask = MIIM_DATA;
        ::GetMenuItemInfoA(menu.GetSafeHmenu(), position, TRUE, &info);
        pictures->pictures.push_back(SnapshotPicture(
            width, static_cast<int>(measure.itemHeight), RGB(236, 236, 236), [&](CDC* dc, const RECT& all) {
                DRAWITEMSTRUCT draw = {};
                draw.CtlType = ODT_MENU;
                draw.itemID = measure.itemID;
                draw.itemAction = ODA_DRAWENTIRE;
                // The state comes from the table, so an entry can be drawn as selected although
                // nothing in the menu is highlighted.
                draw.itemState = entry.state;
                draw.hDC = dc->GetSafeHdc();
                draw.rcItem = all;
                draw.itemData = info.dwItemData;
                menu.DrawItem(&draw);
            }));
        pictures->label += std::string(position == 0 ? " " : ", ") + entry.name;
    }
    return true;
}

const LivePicturerRegistration registration(PictureLiveMenu);

} // namespace
