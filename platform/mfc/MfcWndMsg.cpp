// CWnd: message-map dispatch, command and notification routing, reflection and the default handlers.
#include "platform/mfc/MfcWnd.h"

#include "platform/mfc/MfcThreadState.h"

// Finds and calls the handler for each message a window receives. OnWndMsg sends WM_COMMAND and
// WM_NOTIFY to their own routers and looks up the rest in the message maps, from the object's
// class towards its bases; DispatchEntry then unpacks the parameters. Messages that a control
// sends to its parent are first offered to the control's own object, through OnChildNotify, under
// numbers raised by WM_REFLECT_BASE. If nobody takes them, Default passes the current message on.
// Default and the scroll handlers depend on the message kept in the thread state.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_DRAWITEM()
ON_WM_MEASUREITEM()
ON_WM_COMPAREITEM()
ON_WM_DELETEITEM()
ON_WM_CTLCOLOR()
ON_WM_HSCROLL()
ON_WM_VSCROLL()
ON_WM_NCDESTROY()
ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
END_MESSAGE_MAP()

namespace {

// Relies on the WM_CTLCOLOR messages having consecutive numbers; the same order gives the control
// type by subtraction elsewhere.
bool IsCtlColorMessage(UINT message) {
    return message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
}

// A registered message gets its number at run time, so its entry holds 0xC000 as a marker and
// keeps the address of the variable with the real number in nSig. The marker is tested first
// because nSig is a pointer only in such entries.
const AFX_MSGMAP_ENTRY* FindRegisteredEntry(const AFX_MSGMAP_ENTRY* e, UINT message) {
    for (; e->nSig != AfxSig_end; ++e)
        if (e->nMessage == 0xC000 && *reinterpret_cast<const UINT*>(e->nSig) == message) return e;
    return NULL;
}

// The window's object when it has one; reflection goes only to those.
CWnd* PermanentChild(HWND hWndChild) {
    return hWndChild != NULL ? CWnd::FromHandlePermanent(hWndChild) : NULL;
}

// FALSE when the window has no permanent object or its object declined; the parent then carries on
// with its own handling.
BOOL ReflectTo(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    CWnd* child = PermanentChild(hWndChild);
    return child != NULL && child->OnChildNotify(message, wParam, lParam, pResult);
}

// The attached menu (under pMenu) holding the item, for owner-drawn measuring. A popup entry's item id
// is its submenu's handle.
CMenu* FindMenuOfItem(HMENU hMenu, UINT nID) {
    if (hMenu == NULL) return NULL;
    // On failure the count is -1, so the loop does not run.
    int count = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        if (HMENU sub = ::GetSubMenu(hMenu, i)) {
            // Item ids are 32 bits wide, so the submenu handle is cut to UINT before comparing.
            if (static_cast<UINT>(reinterpret_cast<UINT_PTR>(sub)) == nID) {
                // A match counts only if the menu holding it has a permanent object; otherwise the
                // scan goes on.
                if (CMenu* menu = CMenu::FromHandlePermanent(hMenu)) return menu;
            } else if (CMenu* found = FindMenuOfItem(sub, nID)) {
                return found;
            }
        } else if (::GetMenuItemID(hMenu, i) == nID) {
            if (CMenu* menu = CMenu::FromHandlePermanent(hMenu)) return menu;
        }
    }
    return NULL;
}

} // namespace

// Returns whether the message was handled; *pResult is written only in that case.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT lResult = 0;
    BOOL handled = FALSE;
    if (message == WM_COMMAND) {
        handled = OnCommand(wParam, lParam);
        // OnCommand has no way to hand back a result, so a handled command reports 1.
        lResult = 1;
    } else if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        handled = pNMHDR != NULL && OnNotify(wParam, lParam, &lResult);
    } else {
        // All control colour messages share the one WM_CTLCOLOR entry. The original number is
        // still passed on, since DispatchEntry derives the control type from it.
        UINT mapMessage = IsCtlColorMessage(message) ? WM_CTLCOLOR : message;
        // The most derived map comes first and the walk stops at the first handler that accepts.
        // When DispatchEntry returns FALSE, the search continues in the base map.
        for (const AFX_MSGMAP* map = GetMessageMap(); map != NULL && !handled;
             map = map->pfnGetBaseMap != NULL ? map->pfnGetBaseMap() : NULL) {
            // Numbers from 0xC000 up come from RegisterWindowMessage and need the lookup through
            // the stored address.
            if (message < 0xC000) {
                if (const AFX_MSGMAP_ENTRY* e = AfxFindMessageEntry(map->lpEntries, mapMessage, 0, 0))
                    handled = DispatchEntry(e, message, wParam, lParam, &lResult);
            } else if (const AFX_MSGMAP_ENTRY* e = FindRegisteredEntry(map->lpEntries, message)) {
                lResult = (this->*e->pfn.pfn_lwl)(wParam, lParam);
                handled = TRUE;
            }
        }
    }
    if (handled && pResult != NULL) *pResult = lResult;
    return handled;
}

// Unpacks the message for the entry's handler; FALSE when the handler passed (a NULL reflected brush).
BOOL CWnd::DispatchEntry(const AFX_MSGMAP_ENTRY* e, UINT message, WPARAM wParam, LPARAM lParam,
                         LRESULT* pResult) {
    // nSig decides which member pointer type is used for the call, so an entry's signature must
    // match the handler stored in it.
    const AfxMsgFn& f = e->pfn;
    // Stays 0 for handlers without a return value, except where a case sets TRUE.
    LRESULT r = 0;
    switch (e->nSig) {
    case AfxSig_lwl:
        r = (this->*f.pfn_lwl)(wParam, lParam);
        break;
    case AfxSig_vv:
        (this->*f.pfn_vv)();
        break;
    case AfxSig_bv:
        r = (this->*f.pfn_bv)();
        break;
    case AfxSig_wv:
        r = (this->*f.pfn_wv)();
        break;
    // BOOL is an int, so both signatures can share one pointer type.
    case AfxSig_is:
    case AfxSig_bs:
        r = (this->*f.pfn_is)(reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_bD:
        r = (this->*f.pfn_bD)(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
        break;
    case AfxSig_vTIMER:
        (this->*f.pfn_vTIMER)(wParam);
        break;
    case AfxSig_vwii:
        (this->*f.pfn_vwii)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    // The casts keep negative coordinates, as found on a monitor left of the main one: 0xFFF6
    // becomes -10 instead of 65526.
    case AfxSig_vMOVE:
        (this->*f.pfn_vii)(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
        break;
    case AfxSig_vbw:
        (this->*f.pfn_vbw)(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        break;
    case AfxSig_vwp:
        (this->*f.pfn_vwp)(static_cast<UINT>(wParam), CPoint(lParam));
        break;
    // The wheel distance is signed: a high word of 0xFF88 is -120, one notch towards the user.
    case AfxSig_bWHEEL:
        r = (this->*f.pfn_bWHEEL)(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), CPoint(lParam));
        break;
    case AfxSig_bWww:
    case AfxSig_iWww:
        r = (this->*f.pfn_iWww)(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam),
                                HIWORD(lParam));
        break;
    case AfxSig_vwww:
        (this->*f.pfn_vwww)(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        break;
    case AfxSig_vW:
        (this->*f.pfn_vW)(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
        break;
    // Same handler type as the case above, but here the window arrives in lParam.
    case AfxSig_vWl:
        (this->*f.pfn_vW)(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
        break;
    case AfxSig_vb:
        (this->*f.pfn_vb)(static_cast<BOOL>(wParam));
        break;
    // The control type is the distance from the first colour message, so WM_CTLCOLOREDIT gives 1.
    case AfxSig_hDWw:
        r = reinterpret_cast<LRESULT>((this->*f.pfn_hDWw)(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                          CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                                          message - WM_CTLCOLORMSGBOX));
        break;
    // Reflected form: lParam points to the AFX_CTLCOLOR built by ReflectChildNotify. A NULL brush
    // counts as not handled, so base maps and then the parent still get a chance to choose.
    case AfxSig_hDw: {
        AFX_CTLCOLOR* ctl = reinterpret_cast<AFX_CTLCOLOR*>(lParam);
        HBRUSH brush = (this->*f.pfn_hDw)(CDC::FromHandle(ctl->hDC), ctl->nCtlType);
        if (brush == NULL) return FALSE;
        r = reinterpret_cast<LRESULT>(brush);
        break;
    }
    case AfxSig_vDRAW:
        (this->*f.pfn_vDRAW)(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case AfxSig_vMEASURE:
        (this->*f.pfn_vMEASURE)(static_cast<int>(wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case AfxSig_iCOMPARE:
        r = (this->*f.pfn_iCOMPARE)(static_cast<int>(wParam), reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case AfxSig_vDELETE:
        (this->*f.pfn_vDELETE)(static_cast<int>(wParam), reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    // The reflected forms drop the control id, because the handler belongs to the control itself.
    case AfxSig_vDRAW_R:
        (this->*f.pfn_vDRAW_R)(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case AfxSig_vMEASURE_R:
        (this->*f.pfn_vMEASURE_R)(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    case AfxSig_iCOMPARE_R:
        r = (this->*f.pfn_iCOMPARE_R)(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam));
        break;
    case AfxSig_vDELETE_R:
        (this->*f.pfn_vDELETE_R)(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam));
        r = TRUE;
        break;
    // lParam is NULL when the window's own scroll bar moved. The position has only 16 bits; larger
    // ranges need GetScrollInfo.
    case AfxSig_vSCROLL:
        (this->*f.pfn_vSCROLL)(
            LOWORD(wParam), HIWORD(wParam),
            reinterpret_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))));
        break;
    case AfxSig_vSCROLL_R:
        (this->*f.pfn_vww)(LOWORD(wParam), HIWORD(wParam));
        break;
    case AfxSig_lHIT:
        r = (this->*f.pfn_lHIT)(CPoint(lParam));
        break;
    case AfxSig_vPOS:
        (this->*f.pfn_vPOS)(reinterpret_cast<WINDOWPOS*>(lParam));
        break;
    case AfxSig_vMINMAX:
        (this->*f.pfn_vMINMAX)(reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    // The low word is the activation state and the high word tells whether the window is
    // minimized.
    case AfxSig_vACTIVATE:
        (this->*f.pfn_vACTIVATE)(LOWORD(wParam), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),
                                 HIWORD(wParam));
        break;
    case AfxSig_vwl:
        (this->*f.pfn_vwl)(static_cast<UINT>(wParam), lParam);
        break;
    case AfxSig_vWp:
        (this->*f.pfn_vWp)(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), CPoint(lParam));
        break;
    case AfxSig_vNCCALC:
        (this->*f.pfn_vNCCALC)(static_cast<BOOL>(wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        break;
    case AfxSig_bHELP:
        r = (this->*f.pfn_bHELP)(reinterpret_cast<HELPINFO*>(lParam));
        break;
    case AfxSig_vMENUPOPUP:
        (this->*f.pfn_vMENUPOPUP)(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam),
                                  HIWORD(lParam));
        break;
    case AfxSig_vSTYLE:
        (this->*f.pfn_vSTYLE)(static_cast<int>(wParam), reinterpret_cast<LPSTYLESTRUCT>(lParam));
        break;
    case AfxSig_iCHARTOITEM:
        r = (this->*f.pfn_iCHARTOITEM)(
            LOWORD(wParam), reinterpret_cast<CListBox*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam))),
            HIWORD(wParam));
        break;
    // An unknown signature counts as not handled, and *pResult stays untouched.
    default:
        return FALSE;
    }
    *pResult = r;
    return TRUE;
}

// Commands and notifications

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    // A menu item and an accelerator differ in the high word, so it is replaced by CN_COMMAND and
    // both reach the same handler.
    if (hWndCtrl == NULL) {
        // Menus and accelerators.
        nCode = CN_COMMAND;
    } else {
        // The control's own object goes first, and if it takes the notification the parent's map
        // is not consulted.
        if (ReflectTo(hWndCtrl, WM_COMMAND, wParam, lParam, NULL)) return TRUE;
        // A control with id 0 cannot be told apart in the parent's map, so routing ends here.
        if (nID == 0) return FALSE;
    }
    return OnCmdMsg(nID, nCode, NULL, NULL);
}

// Reads the header without a check; OnWndMsg has already turned away a NULL one.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (ReflectTo(pNMHDR->hwndFrom, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    // By the sender's own control id (a tool tip's idFrom is its tool, the tip's id is 0); idFrom only
    // for a notification that no window sent.
    UINT nID = ::IsWindow(pNMHDR->hwndFrom) ? static_cast<UINT>(::GetDlgCtrlID(pNMHDR->hwndFrom))
                                            : static_cast<UINT>(pNMHDR->idFrom);
    AFX_NOTIFY notify = {pResult, pNMHDR};
    // The high word marks the code as a notification and the low word keeps its lower 16 bits:
    // NM_CLICK, which is -2, becomes 0x004EFFFE.
    return OnCmdMsg(nID, MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, NULL);
}

// Reflection

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // Naming CWnd skips an override of OnWndMsg in a derived class, while the map search still
        // starts from the object's own class.
        return CWnd::OnWndMsg(WM_REFLECT_BASE + message, wParam, lParam, pResult);
    case WM_COMMAND:
        // Reflected entries are looked up under id 0, since the object already is the control; the
        // raised message number in the high word keeps them apart from ordinary ones.
        if (CWnd::OnCmdMsg(0, MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), NULL, NULL)) {
            if (pResult != NULL) *pResult = 1;
            return TRUE;
        }
        return FALSE;
    case WM_NOTIFY: {
        // Gives the handler a place to write its result when the caller passed none.
        LRESULT ignored = 0;
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify = {pResult != NULL ? pResult : &ignored, pNMHDR};
        return CWnd::OnCmdMsg(0, MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, NULL);
    }
    default:
        if (IsCtlColorMessage(message)) {
            // Packs window, context and type behind one pointer. It lives on the stack, which is
            // enough because the handler runs before this call returns.
            AFX_CTLCOLOR ctl = {reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
                                message - WM_CTLCOLORMSGBOX};
            return CWnd::OnWndMsg(WM_REFLECT_BASE + WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), pResult);
        }
        return FALSE;
    }
}

// Used by the scroll handlers, whose arguments are already unpacked: the child is given the
// original message from the thread state.
BOOL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* child = PermanentChild(hWndChild);
    return child != NULL && child->SendChildNotifyLastMsg(pResult);
}

// Valid only while the message to be reflected is still the last one recorded for the thread.
BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return OnChildNotify(msg.message, msg.wParam, msg.lParam, pResult);
}

void CWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    // Some controls leave CtlType unset (a status bar's record may read ODT_MENU): a record naming a
    // window is a control's.
    if (lpDrawItemStruct->CtlType == ODT_MENU && !::IsWindow(lpDrawItemStruct->hwndItem)) {
        // For a menu item hwndItem carries the menu handle, not a window.
        if (CMenu* menu = CMenu::FromHandlePermanent(reinterpret_cast<HMENU>(lpDrawItemStruct->hwndItem))) {
            menu->DrawItem(lpDrawItemStruct);
            return;
        }
    } else if (ReflectTo(lpDrawItemStruct->hwndItem, WM_DRAWITEM, static_cast<WPARAM>(nIDCtl),
                         reinterpret_cast<LPARAM>(lpDrawItemStruct), NULL)) {
        return;
    }
    // Reached when the menu has no permanent object or the control did not draw the item itself.
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct) {
    if (lpMeasureItemStruct->CtlType == ODT_MENU) {
        // The tracked menu when this window is the one it reports to, else the window's own menu.
        HWND tracking = NULL;
        HMENU tracked = AfxGetTrackingMenu(&tracking);
        // The tracked menu is searched only if its tracking window is this one.
        CMenu* menu = tracking == m_hWnd ? FindMenuOfItem(tracked, lpMeasureItemStruct->itemID) : NULL;
        if (menu == NULL) menu = FindMenuOfItem(::GetMenu(m_hWnd), lpMeasureItemStruct->itemID);
        if (menu != NULL) {
            menu->MeasureItem(lpMeasureItemStruct);
            return;
        }
    } else {
        // The measure record names no window, so the control is found by its id, at any depth,
        // among windows with a permanent object.
        CWnd* child = GetDescendantWindow(static_cast<int>(lpMeasureItemStruct->CtlID), TRUE);
        if (child != NULL && child->OnChildNotify(WM_MEASUREITEM, static_cast<WPARAM>(nIDCtl),
                                                  reinterpret_cast<LPARAM>(lpMeasureItemStruct), NULL))
            return;
    }
    Default();
}

// The control's answer is the sort order of the two items, so it is returned as it stands.
int CWnd::OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct) {
    LRESULT result = 0;
    if (ReflectTo(lpCompareItemStruct->hwndItem, WM_COMPAREITEM, static_cast<WPARAM>(nIDCtl),
                  reinterpret_cast<LPARAM>(lpCompareItemStruct), &result))
        return static_cast<int>(result);
    return static_cast<int>(Default());
}

void CWnd::OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct) {
    if (ReflectTo(lpDeleteItemStruct->hwndItem, WM_DELETEITEM, static_cast<WPARAM>(nIDCtl),
                  reinterpret_cast<LPARAM>(lpDeleteItemStruct), NULL))
        return;
    Default();
}

HBRUSH CWnd::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    // A control's colours, and a window's own (WM_CTLCOLORDLG names the dialog itself), go to its
    // reflected handler first.
    HWND hWndCtl = pWnd->GetSafeHwnd();
    if (hWndCtl != NULL) {
        LRESULT result = 0;
        // Adding the type back restores the original message number: type 6 gives
        // WM_CTLCOLORSTATIC.
        if (ReflectTo(hWndCtl, WM_CTLCOLORMSGBOX + nCtlColor, reinterpret_cast<WPARAM>(pDC->GetSafeHdc()),
                      reinterpret_cast<LPARAM>(hWndCtl), &result))
            return reinterpret_cast<HBRUSH>(result);
    }
    return reinterpret_cast<HBRUSH>(Default());
}

// For the window's own scroll bar lParam is NULL, no child is found, and Default runs.
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) {
    if (!ReflectLastMsg(reinterpret_cast<HWND>(AfxGetThreadState()->m_lastSentMsg.lParam))) Default();
}

void CWnd::OnVScroll(UINT, UINT, CScrollBar*) {
    if (!ReflectLastMsg(reinterpret_cast<HWND>(AfxGetThreadState()->m_lastSentMsg.lParam))) Default();
}

// Default handlers

int CWnd::OnCreate(LPCREATESTRUCT) {
    // Like the handlers below, ignores its arguments, because Default works from the recorded
    // message; changing an argument in an override therefore does not alter what Default sees. A
    // result of -1 stops the creation.
    return static_cast<int>(Default());
}
// FALSE stops the window from being created.
BOOL CWnd::OnNcCreate(LPCREATESTRUCT) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnDestroy() {
    Default();
}
// Default processing of WM_CLOSE destroys the window, so an override that does not call it keeps
// the window open.
void CWnd::OnClose() {
    Default();
}
// An override must either call this or use BeginPaint and EndPaint; otherwise the area stays
// invalid and WM_PAINT keeps coming.
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnNcPaint() {
    Default();
}
void CWnd::OnCancelMode() {
    Default();
}
void CWnd::OnMouseLeave() {
    Default();
}
// Nonzero tells Windows that the background has been erased.
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnMButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnMouseHover(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnNcMouseMove(UINT, CPoint) {
    Default();
}
// Default processing hands an unused wheel message to the parent window.
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
// TRUE stops further processing, so an override that sets its own cursor should return it.
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
    return static_cast<int>(Default());
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
// Alt+F4 and the menu keys work through the default processing, so an override that drops the call
// loses them.
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
// The result tells a dialog which keys the control wants for itself, such as the arrows or Tab.
UINT CWnd::OnGetDlgCode() {
    return static_cast<UINT>(Default());
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
    Default();
}
// Default processing sends WM_SIZE and WM_MOVE from here; an override that skips it also silences
// OnSize and OnMove.
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
// Default processing sets the keyboard focus to a window being activated, unless it is minimized.
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
// Moving, sizing, minimizing and closing from the title bar are carried out by the default
// processing.
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
// Default processing passes the request up to the parent of a child window.
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    Default();
}
// Default processing passes the help request on to the parent of a child window.
BOOL CWnd::OnHelpInfo(HELPINFO*) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) {
    Default();
}
