// Finding the menu of an entry, and WM_MEASUREITEM for windows that show skinned menus.
#include "gui/controls/menu/VQ_Menu.h"

namespace {

// The menu under menu (itself included) that holds the entry or submenu x; null when none does.
HMENU FindHolder(HMENU menu, UINT_PTR x, int depth) {
    // Menus cannot nest without bound; a cycle would need a damaged menu.
    if (menu == NULL || depth > 64) return NULL;
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = ::GetSubMenu(menu, i)) {
            if (reinterpret_cast<UINT_PTR>(sub) == x) return menu;
            if (HMENU found = FindHolder(sub, x, depth + 1)) return found;
        } else if (static_cast<UINT_PTR>(::GetMenuItemID(menu, i)) == x) {
            return menu;
        }
    }
    return NULL;
}

} // namespace

CMenu* FindPopupMenuFromID(CMenu* root, UINT_PTR idOrHandle) {
    if (root == NULL) return NULL;
    const HMENU holder = FindHolder(root->GetSafeHmenu(), idOrHandle, 0);
    return holder != NULL ? CMenu::FromHandlePermanent(holder) : NULL;
}

void DispatchMeasureItem(CWnd* window, MEASUREITEMSTRUCT* info) {
    if (window == NULL || info == nullptr || window->GetSafeHwnd() == NULL) return;
    if (info->CtlType == ODT_MENU) {
        HWND trackingWindow = NULL;
        HMENU menu = AfxGetTrackingMenu(&trackingWindow);
        if (menu == NULL || trackingWindow != window->GetSafeHwnd()) menu = ::GetMenu(window->GetSafeHwnd());
        if (menu == NULL) return;
        if (CMenu* holder = FindPopupMenuFromID(CMenu::FromHandle(menu), info->itemID)) holder->MeasureItem(info);
        return;
    }
    if (CWnd* child = window->GetDescendantWindow(static_cast<int>(info->CtlID), TRUE))
        child->OnChildNotify(WM_MEASUREITEM, static_cast<WPARAM>(info->CtlID), reinterpret_cast<LPARAM>(info), NULL);
}
