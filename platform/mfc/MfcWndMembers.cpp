// CWnd: the members that wrap the window functions.
#include "platform/mfc/MfcWnd.h"

// Gives CWnd its window operations, largely by passing m_hWnd to the Win32 function of the same
// name. Window handles that come back are turned into objects through FromHandle, and object
// arguments are reduced to handles first. The members with logic of their own walk the window
// tree, edit style bits, centre a window, read text into a CString or choose the owner of a modal
// run. They keep little state here: m_hWnd is used throughout, and m_hWndOwner is a separately
// stored owner.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

// Queues the message and returns at once, so data that the parameters point to must still exist
// when it is handled later.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

// Waits for the handler only when the window belongs to the calling thread; for another thread's
// window it returns without waiting.
BOOL CWnd::SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendNotifyMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
    SendMessageToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

// Goes through the children in z-order, giving each child the message before its own children get
// it.
void CWnd::SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                    BOOL bOnlyPerm) {
    for (HWND child = ::GetTopWindow(hWnd); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            // The object's window procedure is called directly here, without SendMessageA. A child
            // that has no permanent object gets nothing, but the walk below still descends into
            // it.
            if (CWnd* wnd = FromHandlePermanent(child)) AfxCallWndProc(wnd, child, message, wParam, lParam);
        } else {
            ::SendMessageA(child, message, wParam, lParam);
        }
        if (bDeep && ::GetTopWindow(child) != NULL)
            SendMessageToDescendants(child, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

// Styles

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

// Bits are removed first and added second, so a bit named in both masks ends up set. With style 5,
// remove 4 and add 2 the result is (5 & ~4) | 2 = 3.
static BOOL ModifyStyleAt(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD style = static_cast<DWORD>(::GetWindowLongA(hWnd, nIndex));
    DWORD newStyle = (style & ~dwRemove) | dwAdd;
    // An unchanged style returns FALSE at once, and nFlags then has no effect.
    if (style == newStyle) return FALSE;
    ::SetWindowLongA(hWnd, nIndex, static_cast<LONG>(newStyle));
    // Windows caches frame data, so a border change shows only after a call with SWP_FRAMECHANGED,
    // which callers pass in nFlags. The fixed flags make the zero position and size ignored.
    if (nFlags != 0)
        ::SetWindowPos(hWnd, NULL, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleAt(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleAt(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyle(m_hWnd, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyStyleEx(m_hWnd, dwRemove, dwAdd, nFlags);
}

// Text and font

void CWnd::SetWindowText(LPCSTR lpszString) {
    ::SetWindowTextA(m_hWnd, lpszString);
}

// nMaxCount includes the terminating null, and longer text is cut to fit; the result counts the
// characters copied without the null.
int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

// The length is asked for first so that the buffer can be sized to it. For "Save" n is 4, and the
// copy is given 5 to leave room for the null.
void CWnd::GetWindowText(CString& rString) const {
    int n = ::GetWindowTextLengthA(m_hWnd);
    if (n <= 0) {
        rString.Empty();
        return;
    }
    ::GetWindowTextA(m_hWnd, rString.GetBufferSetLength(n), n + 1);
    // The reported length can exceed the real text, so the string's length is taken again from the
    // terminator.
    rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}

// The window keeps using the font handle but does not own it, so the font must live as long as the
// window draws with it.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont->GetSafeHandle()), bRedraw);
}

// A control that was never given a font answers WM_GETFONT with NULL, meaning it draws with the
// system font.
CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

// Size and position

void CWnd::GetWindowRect(LPRECT lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}
void CWnd::GetClientRect(LPRECT lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
}
void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    ::ClientToScreen(m_hWnd, lpPoint);
}

// A RECT is laid out as left, top, right, bottom, so it can be read as two POINTs; adding 1
// reaches the bottom right corner.
void CWnd::ClientToScreen(LPRECT lpRect) const {
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    ::ScreenToClient(m_hWnd, lpPoint);
}

void CWnd::ScreenToClient(LPRECT lpRect) const {
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}

// With a count of exactly 2 Windows treats the points as a rectangle and keeps left below right
// when one of the windows is mirrored.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

// Turns edges into a size: {10, 20, 110, 70} becomes position 10, 20 with width 100 and height 50.
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top,
               bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
}

// Centres on pAlternateOwner if it has a window, otherwise on the parent of a child or the owner
// of a top-level window. The result is then pushed back inside the allowed area: the parent's
// client area, or the monitor's work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    DWORD style = GetStyle();
    HWND hWndCenter = pAlternateOwner->GetSafeHwnd();
    if (hWndCenter == NULL)
        hWndCenter = (style & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    RECT rcDlg;
    ::GetWindowRect(m_hWnd, &rcDlg);
    RECT rcArea;
    RECT rcCenter;
    // SetWindowPos takes a child's position in its parent's client coordinates, so the screen
    // rectangles are mapped to the parent before any arithmetic.
    if (style & WS_CHILD) {
        HWND hWndParent = ::GetParent(m_hWnd);
        ::GetClientRect(hWndParent, &rcArea);
        if (hWndCenter != NULL && hWndCenter != hWndParent) {
            ::GetWindowRect(hWndCenter, &rcCenter);
            ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<LPPOINT>(&rcCenter), 2);
        } else {
            rcCenter = rcArea;
        }
        ::MapWindowPoints(NULL, hWndParent, reinterpret_cast<LPPOINT>(&rcDlg), 2);
    } else {
        // The monitor is that of the centring window, so a dialog opens on the same screen as its
        // owner. Without one, the window's own monitor is used.
        HMONITOR monitor =
            ::MonitorFromWindow(hWndCenter != NULL ? hWndCenter : m_hWnd, MONITOR_DEFAULTTONEAREST);
        MONITORINFO info = {};
        // GetMonitorInfo fails unless cbSize is set beforehand.
        info.cbSize = sizeof info;
        ::GetMonitorInfoA(monitor, &info);
        rcArea = info.rcWork;
        // A hidden or minimized window gives no useful place to centre on, so the work area stands
        // in for it.
        if (hWndCenter != NULL && ::IsWindowVisible(hWndCenter) && !::IsIconic(hWndCenter))
            ::GetWindowRect(hWndCenter, &rcCenter);
        else
            rcCenter = rcArea;
    }
    int width = rcDlg.right - rcDlg.left;
    int height = rcDlg.bottom - rcDlg.top;
    // The middle of the target less half the window: a target from 100 to 500 and a width of 200
    // give 300 - 100 = 200.
    int left = (rcCenter.left + rcCenter.right) / 2 - width / 2;
    int top = (rcCenter.top + rcCenter.bottom) / 2 - height / 2;
    // The far edge is corrected first and the near edge last, so an oversized window keeps its
    // left and top in view. In an area from 0 to 800 a width of 1000 starts at -100, moves to
    // -200, and ends at 0.
    if (left + width > rcArea.right) left = rcArea.right - width;
    if (left < rcArea.left) left = rcArea.left;
    if (top + height > rcArea.bottom) top = rcArea.bottom - height;
    if (top < rcArea.top) top = rcArea.top;
    ::SetWindowPos(m_hWnd, NULL, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// After success the system owns the region, and the caller must neither use nor delete the handle.
int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw) {
    return ::SetWindowRgn(m_hWnd, hRgn, bRedraw);
}
// Copies the window's region into hRgn, which must already be a valid region.
int CWnd::GetWindowRgn(HRGN hRgn) const {
    return ::GetWindowRgn(m_hWnd, hRgn);
}
// The caller must set the structure's length member before the call.
BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const {
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}
BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl) {
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}

// State

BOOL CWnd::ShowWindow(int nCmdShow) {
    // Returns whether the window was visible before, not whether the call succeeded.
    return ::ShowWindow(m_hWnd, nCmdShow);
}
// Also needs every parent to be visible, but a window fully covered by others still counts as
// visible.
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
// Nonzero means the window was disabled before the call; it is not a success flag.
BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}
BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}
BOOL CWnd::IsZoomed() const {
    return ::IsZoomed(m_hWnd);
}
// True for descendants at any depth, not only direct children.
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    return ::IsChild(m_hWnd, pWnd->GetSafeHwnd());
}
void CWnd::BringWindowToTop() {
    ::BringWindowToTop(m_hWnd);
}
// Returns the window that was active before; activation is limited to windows of the calling
// thread's message queue.
CWnd* CWnd::SetActiveWindow() {
    return FromHandle(::SetActiveWindow(m_hWnd));
}
CWnd* CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}
// Windows may refuse to bring the window forward, so the result matters.
BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}
CWnd* CWnd::GetForegroundWindow() {
    return FromHandle(::GetForegroundWindow());
}

// Painting

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}
// A NULL rectangle marks the whole client area. Nothing is drawn yet: painting waits for WM_PAINT,
// which UpdateWindow can force at once.
void CWnd::Invalidate(BOOL bErase) {
    ::InvalidateRect(m_hWnd, NULL, bErase);
}
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}

void CWnd::InvalidateRgn(CRgn* pRgn, BOOL bErase) {
    ::InvalidateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()), bErase);
}

void CWnd::ValidateRect(LPCRECT lpRect) {
    ::ValidateRect(m_hWnd, lpRect);
}
void CWnd::ValidateRgn(CRgn* pRgn) {
    ::ValidateRgn(m_hWnd, static_cast<HRGN>(pRgn->GetSafeHandle()));
}

// When both are given, the region is used and the rectangle ignored.
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, static_cast<HRGN>(prgnUpdate->GetSafeHandle()), flags);
}

// Turning redraw back on does not repaint what changed in the meantime; the caller has to
// invalidate the window.
void CWnd::SetRedraw(BOOL bRedraw) {
    SendMessage(WM_SETREDRAW, bRedraw);
}
BOOL CWnd::GetUpdateRect(LPRECT lpRect, BOOL bErase) {
    return ::GetUpdateRect(m_hWnd, lpRect, bErase);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect) {
    ::ScrollWindow(m_hWnd, xAmount, yAmount, lpRect, lpClipRect);
}

// Each context obtained here or from GetWindowDC must be given back through ReleaseDC.
CDC* CWnd::GetDC() {
    return CDC::FromHandle(::GetDC(m_hWnd));
}
CDC* CWnd::GetWindowDC() {
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}
int CWnd::ReleaseDC(CDC* pDC) {
    return ::ReleaseDC(m_hWnd, pDC->GetSafeHdc());
}
// For use while handling WM_PAINT. It validates the update region, and the context is given back
// with EndPaint, not ReleaseDC.
CDC* CWnd::BeginPaint(LPPAINTSTRUCT lpPaint) {
    return CDC::FromHandle(::BeginPaint(m_hWnd, lpPaint));
}
void CWnd::EndPaint(const PAINTSTRUCT* lpPaint) {
    ::EndPaint(m_hWnd, lpPaint);
}

// Timers, capture and focus

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    // Using an id that is already running on this window replaces that timer. With no callback,
    // ticks arrive as WM_TIMER.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}
CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}
// Sees only a capture held by the current thread's windows.
CWnd* CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}
CWnd* CWnd::SetFocus() {
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

// Relatives

CWnd* CWnd::GetParent() const {
    // For a popup window Win32 returns the owner here, not a parent.
    return FromHandle(::GetParent(m_hWnd));
}
// Returns the former parent. WS_CHILD and WS_POPUP are not adjusted, so callers that move a window
// between top level and child must change them too.
CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    return FromHandle(::SetParent(m_hWnd, pWndNewParent->GetSafeHwnd()));
}
// The owner stored by SetOwner wins. It is the object's own record and leaves the Win32 owner
// unchanged.
CWnd* CWnd::GetOwner() const {
    return m_hWndOwner != NULL ? FromHandle(m_hWndOwner) : GetParent();
}
void CWnd::SetOwner(CWnd* pOwnerWnd) {
    m_hWndOwner = pOwnerWnd->GetSafeHwnd();
}

// Climbs only while the window is a child, so it stops at the first popup or overlapped window and
// does not follow owner links.
CWnd* CWnd::GetParentOwner() const {
    HWND hWnd = m_hWnd;
    HWND parent;
    while ((::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) && (parent = ::GetParent(hWnd)) != NULL)
        hWnd = parent;
    return FromHandle(hWnd);
}

// Also continues through owners. For a button in a dialog owned by an unowned main frame,
// GetParentOwner gives the dialog and this gives the frame.
CWnd* CWnd::GetTopLevelParent() const {
    HWND hWnd = m_hWnd;
    for (;;) {
        HWND next =
            (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) ? ::GetParent(hWnd) : ::GetWindow(hWnd, GW_OWNER);
        if (next == NULL) break;
        hWnd = next;
    }
    return FromHandle(hWnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}
CWnd* CWnd::GetNextWindow(UINT nFlag) const {
    return FromHandle(::GetWindow(m_hWnd, nFlag));
}
CWnd* CWnd::GetTopWindow() const {
    return FromHandle(::GetTopWindow(m_hWnd));
}
// Returns the window itself when it owns no popup that was active more recently.
CWnd* CWnd::GetLastActivePopup() const {
    return FromHandle(::GetLastActivePopup(m_hWnd));
}

// Searches depth first in z-order: a child is tested, then everything below it, before its next
// sibling.
static HWND FindDescendant(HWND hWnd, int nID, BOOL bOnlyPerm) {
    for (HWND child = ::GetTopWindow(hWnd); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == nID && (!bOnlyPerm || CWnd::FromHandlePermanent(child) != NULL))
            return child;
        if (::GetTopWindow(child) != NULL)
            if (HWND found = FindDescendant(child, nID, bOnlyPerm)) return found;
    }
    return NULL;
}

// A direct child wins over a deeper window with the same id. If bOnlyPerm rules that child out,
// the full search may still find another match.
CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    HWND direct = ::GetDlgItem(m_hWnd, nID);
    if (direct != NULL && (!bOnlyPerm || FromHandlePermanent(direct) != NULL)) return FromHandle(direct);
    return FromHandle(FindDescendant(m_hWnd, nID, bOnlyPerm));
}

// Takes client coordinates and can return hidden or disabled children; a point inside the window
// but over no child gives the window itself. WindowFromPoint takes screen coordinates.
CWnd* CWnd::ChildWindowFromPoint(POINT point) const {
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}
CWnd* CWnd::WindowFromPoint(POINT point) {
    return FromHandle(::WindowFromPoint(point));
}

// Looks at top-level windows only; a NULL class or title matches any.
CWnd* CWnd::FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName) {
    return FromHandle(::FindWindowA(lpszClassName, lpszWindowName));
}

// Dialog items

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

// Returns the previous id.
int CWnd::SetDlgCtrlID(int nID) {
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, static_cast<LONG_PTR>(nID)));
}

CWnd* CWnd::GetDlgItem(int nID) const {
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}
void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
    *phWnd = ::GetDlgItem(m_hWnd, nID);
}
void CWnd::SetDlgItemText(int nID, LPCSTR lpszString) {
    ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}

int CWnd::GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const {
    return static_cast<int>(::GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount));
}

// Clears the string first, so a missing item and an empty one both leave it empty and return 0.
int CWnd::GetDlgItemText(int nID, CString& rString) const {
    rString.Empty();
    HWND item = ::GetDlgItem(m_hWnd, nID);
    if (item == NULL) return 0;
    int n = ::GetWindowTextLengthA(item);
    if (n > 0) {
        ::GetWindowTextA(item, rString.GetBufferSetLength(n), n + 1);
        rString.ReleaseBuffer();
    }
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}

// Zero can be a real value, so lpTrans is the way to tell it from text that is not a number.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}
UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

// Both ends of the range are included and the lowest checked id wins; 0 means none was checked.
int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id)) return id;
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl->GetSafeHwnd(), bPrevious));
}

// Menus and scroll bars

CMenu* CWnd::GetMenu() const {
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}
// The menu that was attached before is not destroyed, so its owner must still free it.
BOOL CWnd::SetMenu(CMenu* pMenu) {
    return ::SetMenu(m_hWnd, pMenu->GetSafeHmenu());
}
void CWnd::DrawMenuBar() {
    ::DrawMenuBar(m_hWnd);
}
// With bRevert TRUE Windows restores the standard menu and returns NULL.
CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}
int CWnd::GetScrollPos(int nBar) const {
    return ::GetScrollPos(m_hWnd, nBar);
}
// Returns the previous position.
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) {
    return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const {
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw) {
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) {
    ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow);
}

// Fills in the size and mask, so callers need not prepare the structure; only the members chosen
// by nMask are written.
BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

// Here fMask stays the caller's and must say which members are valid. Win32 returns the scroll
// position, which may be 0, so it is dropped and TRUE returned.
BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption != NULL ? lpszCaption : AfxGetAppName(), nType);
}

// Owners of modal runs

HWND CWnd::GetSafeOwner_(HWND hParent, HWND* pWndTop) {
    // Chooses the owner in order: the given parent, the main window, the active window.
    HWND hWnd = hParent;
    if (hWnd == NULL)
        if (CWnd* main = AfxGetMainWnd()) hWnd = main->GetSafeHwnd();
    // Inside a host the library has no main window: the host's active window owns the run.
    if (hWnd == NULL) hWnd = ::GetActiveWindow();
    // A child cannot own a window, so the search climbs to the nearest window that is not a child.
    while (hWnd != NULL && (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD))
        hWnd = ::GetParent(hWnd);
    // GetParent on a popup gives its owner, so this loop ends at the top of the owner chain.
    HWND hWndTop = hWnd;
    for (HWND h = hWnd; h != NULL; h = ::GetParent(h))
        hWndTop = h;
    // Only when no parent was named: the latest popup becomes the owner, so a new dialog opens
    // above one already showing.
    if (hParent == NULL && hWnd != NULL) hWnd = ::GetLastActivePopup(hWnd);
    if (pWndTop != NULL) {
        *pWndTop = NULL;
        // The top window is disabled only if it differs from the chosen owner and is enabled now.
        // Its handle goes back to the caller, who must enable it again afterwards; NULL means
        // nothing needs restoring.
        if (hWndTop != NULL && hWndTop != hWnd && ::IsWindowEnabled(hWndTop)) {
            ::EnableWindow(hWndTop, FALSE);
            *pWndTop = hWndTop;
        }
    }
    return hWnd;
}

CWnd* CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop) {
    return FromHandle(GetSafeOwner_(AfxGetSafeHwnd(pParent), pWndTop));
}

// Icons, scroll-bar controls and handlers

BOOL CWnd::HiliteMenuItem(CMenu* pMenu, UINT nIDHiliteItem, UINT nHilite) {
    return ::HiliteMenuItem(m_hWnd, pMenu->GetSafeHmenu(), nIDHiliteItem, nHilite);
}

// Returns the icon that was set before for that size.
HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const {
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL));
}

// The base class has no scroll-bar control for either direction, so it answers NULL.
CScrollBar* CWnd::GetScrollBarCtrl(int) const {
    return NULL;
}

void CWnd::OnStyleChanging(int, LPSTYLESTRUCT) {
    Default();
}

int CWnd::OnCharToItem(UINT, CListBox*, UINT) {
    return static_cast<int>(Default());
}

// FALSE reports the help command as not handled. The message map routes WM_COMMANDHELP here.
LRESULT CWnd::OnCommandHelp(WPARAM, LPARAM) {
    return FALSE;
}
