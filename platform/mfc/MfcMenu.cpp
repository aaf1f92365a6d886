/*
 * Wraps Windows menus: item calls go straight to Win32, while a handle map in the thread state
 * ties each HMENU to its object. Creating and loading end in Attach, which records the object as
 * permanent, and Detach removes that record. FromHandle and GetSubMenu return the recorded object
 * or a temporary. While a popup is tracked, the thread state also names the menu and its window
 * for AfxGetTrackingMenu.
 */
#include "platform/mfc/MfcMenu.h"

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcThreadState.h"
#include "platform/mfc/MfcWnd.h"

namespace {

// The map passes NULL before deleting a temporary, so the destructor's DestroyMenu finds no handle
// and the Windows menu survives.
void SetMenuHandle(CObject* p, HANDLE h) {
    static_cast<CMenu*>(p)->m_hMenu = static_cast<HMENU>(h);
}

// With create false, clean-up on a thread that never wrapped a menu builds neither state nor map,
// and callers must expect NULL. With true the map is made on first use.
CHandleMap* MenuMap(bool create) {
    AFX_THREAD_STATE* state = create ? AfxGetThreadState() : AfxPeekThreadState();
    if (state == NULL) return NULL;
    if (state->m_pmapHMENU == NULL && create)
        state->m_pmapHMENU = new CHandleMap(RUNTIME_CLASS(CMenu), SetMenuHandle);
    return state->m_pmapHMENU;
}

} // namespace

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu() {
    DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const {
    return AfxIsNullObject(this) ? NULL : m_hMenu;
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (hMenu == NULL) return NULL;
    return static_cast<CMenu*>(MenuMap(true)->FromHandle(hMenu));
}

CMenu* CMenu::FromHandlePermanent(HMENU hMenu) {
    CHandleMap* map = MenuMap(false);
    return map != NULL && hMenu != NULL ? static_cast<CMenu*>(map->LookupPermanent(hMenu)) : NULL;
}

void CMenu::DeleteTempMap() {
    if (CHandleMap* map = MenuMap(false)) map->DeleteTemp();
}

BOOL CMenu::Attach(HMENU hMenu) {
    // A failed create or load arrives here as NULL and becomes FALSE with the object unchanged, so
    // those callers need no check of their own.
    if (hMenu == NULL) return FALSE;
    if (m_hMenu != NULL) Detach();
    m_hMenu = hMenu;
    MenuMap(true)->SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    // Passing this keeps a temporary wrapper of the same menu from removing the attached object's
    // entry.
    if (h != NULL)
        if (CHandleMap* map = MenuMap(false)) map->RemoveHandle(h, this);
    m_hMenu = NULL;
    return h;
}

BOOL CMenu::CreateMenu() {
    return Attach(::CreateMenu());
}
BOOL CMenu::CreatePopupMenu() {
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName) {
    return Attach(::LoadMenuA(AfxFindResourceHandle(lpszResourceName, RT_MENU), lpszResourceName));
}

BOOL CMenu::LoadMenu(UINT nIDResource) {
    return LoadMenu(MAKEINTRESOURCEA(nIDResource));
}

BOOL CMenu::LoadMenuIndirect(const void* lpMenuTemplate) {
    return Attach(::LoadMenuIndirectA(lpMenuTemplate));
}

BOOL CMenu::DestroyMenu() {
    if (m_hMenu == NULL) return FALSE;
    // Detach runs first, so the map entry is gone before Windows can reuse the handle value.
    // Submenus are destroyed along with the menu.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::InsertMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem) {
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

// Leaves the item's submenu alive for reuse, whereas DeleteMenu destroys it.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    // The -1 for a missing item becomes 0xFFFFFFFF as a UINT, so compare with that rather than
    // testing for a negative.
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags) {
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

BOOL CMenu::SetDefaultItem(UINT uItem, BOOL fByPos) {
    return ::SetMenuDefaultItem(m_hMenu, uItem, fByPos);
}
UINT CMenu::GetDefaultItem(UINT gmdiFlags, BOOL fByPos) {
    // Win32 takes fByPos before the flags, the reverse of this method's order.
    return ::GetMenuDefaultItem(m_hMenu, fByPos, gmdiFlags);
}
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    return ::GetMenuState(m_hMenu, nID, nFlags);
}
int CMenu::GetMenuItemCount() const {
    return ::GetMenuItemCount(m_hMenu);
}
UINT CMenu::GetMenuItemID(int nPos) const {
    return ::GetMenuItemID(m_hMenu, nPos);
}

int CMenu::GetMenuString(UINT nIDItem, LPSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuStringA(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // Without a buffer the call only measures, not counting the terminator: for "Open" n is 4, so
    // the second call passes 5.
    int n = ::GetMenuStringA(m_hMenu, nIDItem, NULL, 0, nFlags);
    if (n <= 0) {
        rString.Empty();
        return 0;
    }
    ::GetMenuStringA(m_hMenu, nIDItem, rString.GetBufferSetLength(n), n + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

BOOL CMenu::GetMenuItemInfo(UINT uItem, LPMENUITEMINFOA lpMenuItemInfo, BOOL fByPos) {
    return ::GetMenuItemInfoA(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

BOOL CMenu::SetMenuItemInfo(UINT uItem, LPMENUITEMINFOA lpMenuItemInfo, BOOL fByPos) {
    return ::SetMenuItemInfoA(m_hMenu, uItem, fByPos, lpMenuItemInfo);
}

CMenu* CMenu::GetSubMenu(int nPos) const {
    // NULL when the item opens no submenu. The submenu still belongs to this menu, and the wrapper
    // may be temporary, so do not store it.
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

namespace {
// The menu being tracked and the window it reports to, for owner-draw measuring, while it runs.
class TrackingScope {
public:
    TrackingScope(HMENU hMenu, HWND hWnd) {
        AFX_THREAD_STATE* state = AfxGetThreadState();
        // Saving the previous pair lets tracking nest: when an inner menu closes, the outer one is
        // named again.
        m_hPreviousMenu = state->m_hTrackingMenu;
        m_hPreviousWnd = state->m_hTrackingWindow;
        state->m_hTrackingMenu = hMenu;
        state->m_hTrackingWindow = hWnd;
    }
    ~TrackingScope() {
        AFX_THREAD_STATE* state = AfxGetThreadState();
        state->m_hTrackingMenu = m_hPreviousMenu;
        state->m_hTrackingWindow = m_hPreviousWnd;
    }
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;

private:
    HMENU m_hPreviousMenu;
    HWND m_hPreviousWnd;
};
} // namespace

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    TrackingScope scope(m_hMenu, pWnd->GetSafeHwnd());
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
}

BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm) {
    TrackingScope scope(m_hMenu, pWnd->GetSafeHwnd());
    return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd->GetSafeHwnd(), lptpm);
}

HMENU AfxGetTrackingMenu(HWND* phWnd) {
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    // Peeking creates no thread state; without one nothing is being tracked, and both results are
    // NULL.
    if (phWnd != NULL) *phWnd = state != NULL ? state->m_hTrackingWindow : NULL;
    return state != NULL ? state->m_hTrackingMenu : NULL;
}

// The defaults do nothing; a derived menu with owner-drawn items overrides both.
void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}
void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}
