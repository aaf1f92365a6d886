#include "gui/core/VQ_SimpleControl.h"

#include "gui/core/VQCoreSettings.h"

#include <algorithm>
#include <cstring>

namespace {

// Control ids whose window help is swallowed.
const int kSwallowedHelpIDs[] = {8612, 52411, 52438};

bool IsHidingCommand(int nCmdShow) {
    switch (nCmdShow) {
    case SW_HIDE:
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return true;
    default:
        return false;
    }
}

// A window name that is text (not null, not a resource ordinal).
bool IsTextName(LPCSTR name) {
    return name != NULL && !IS_INTRESOURCE(name) && static_cast<unsigned char>(name[0]) != 0xFF;
}

} // namespace

IMPLEMENT_DYNAMIC(CVQ_SimpleControl, CStatic)

BEGIN_MESSAGE_MAP(CVQ_SimpleControl, CStatic)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_ENABLE()
ON_WM_SHOWWINDOW()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
ON_MESSAGE(WM_GETTEXT, OnGetText)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
ON_WM_MBUTTONDOWN()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_SYSKEYDOWN()
ON_WM_SYSKEYUP()
ON_WM_GETDLGCODE()
ON_WM_TIMER()
END_MESSAGE_MAP()

CVQ_SimpleControl::CVQ_SimpleControl()
    : ControlText(&m_pSelf, &CVQ_SimpleControl::SetControlText, &CVQ_SimpleControl::GetControlText) {
    m_pSelf = this;
}

// The window goes while the object is whole, so its last messages find every member.
CVQ_SimpleControl::~CVQ_SimpleControl() {
    if (GetSafeHwnd() != NULL) CWnd::DestroyWindow();
}

BOOL CVQ_SimpleControl::ShowWindow(int nCmdShow) {
    CLifeGuard life(*this);
    CVQ_ControlBase::SetVisibility(IsHidingCommand(nCmdShow) ? VQ_HIDDEN : VQ_VISIBLE);
    if (life.Destroyed() || GetSafeHwnd() == NULL) return FALSE;
    return CWnd::ShowWindow(nCmdShow);
}

BOOL CVQ_SimpleControl::EnableWindow(BOOL bEnable) {
    CVQ_ControlBase::SetEnabled(bEnable);
    if (GetSafeHwnd() == NULL) return FALSE;
    return CWnd::EnableWindow(bEnable);
}

bool CVQ_SimpleControl::IsCursorInside() {
    POINT cursor;
    if (GetSafeHwnd() == NULL || !::GetCursorPos(&cursor)) return false;
    ScreenToClient(&cursor);
    return ::PtInRect(&m_rcClient, cursor) != FALSE;
}

void CVQ_SimpleControl::StopHover() {
    if (m_nMouseLeaveTimer != 0) {
        if (GetSafeHwnd() != NULL) KillTimer(m_nMouseLeaveTimer);
        m_nMouseLeaveTimer = 0;
    }
    const CPoint none(-1, -1);
    SetHoverPoint(&none);
}

CString CVQ_SimpleControl::GetControlText() const {
    return m_strText;
}

void CVQ_SimpleControl::SetControlText(CString text) {
    m_strText = text;
    static_cast<void>(FireWindowPropertyChanged(VQPROP_CONTROL_TEXT));
}

LRESULT CVQ_SimpleControl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_UPDATEUISTATE) return 1;
    if (message == WM_HELP) {
        const HELPINFO* info = reinterpret_cast<const HELPINFO*>(lParam);
        if (info == NULL) return 1;
        if (info->iContextType == HELPINFO_WINDOW &&
            std::find(std::begin(kSwallowedHelpIDs), std::end(kSwallowedHelpIDs), info->iCtrlId) !=
                std::end(kSwallowedHelpIDs))
            return 1;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}

void CVQ_SimpleControl::PreSubclassWindow() {
    CStatic::PreSubclassWindow();
    InitFromWindow(true);
}

BOOL CVQ_SimpleControl::PreTranslateMessage(MSG* pMsg) {
    return CWnd::PreTranslateMessage(pMsg);
}

void CVQ_SimpleControl::DrawItem(LPDRAWITEMSTRUCT) {}

EVisibility CVQ_SimpleControl::GetVisibility() const {
    return IsWindowVisible() ? VQ_VISIBLE : VQ_HIDDEN;
}

void CVQ_SimpleControl::SetVisibility(EVisibility visibility) {
    ShowWindow(visibility == VQ_VISIBLE ? SW_SHOW : SW_HIDE);
}

int CVQ_SimpleControl::GetEnabled() const {
    return IsWindowEnabled();
}

void CVQ_SimpleControl::SetEnabled(int enabled) {
    EnableWindow(enabled);
}

CVQPoint<int> CVQ_SimpleControl::GetPosition() const {
    return m_position;
}

void CVQ_SimpleControl::SetPosition(CVQPoint<int> position) {
    if (GetSafeHwnd() == NULL) {
        m_position = position;
        return;
    }
    SetWindowPos(NULL, position.x, position.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}

CVQSize<int> CVQ_SimpleControl::GetSize() const {
    return CVQSize<int>(m_rcClient.right - m_rcClient.left, m_rcClient.bottom - m_rcClient.top);
}

void CVQ_SimpleControl::SetSize(CVQSize<int> size) {
    if (GetSafeHwnd() == NULL) {
        m_rcClient = RECT{0, 0, size.cx, size.cy};
        return;
    }
    SetWindowPos(NULL, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}

CString CVQ_SimpleControl::GetCaption() const {
    return ControlText.Get();
}

void CVQ_SimpleControl::SetCaption(CString caption) {
    if (GetSafeHwnd() != NULL) SetWindowText(caption);
}

void CVQ_SimpleControl::SetHoverPoint(const CPoint* point) {
    if (!VQCoreSettings().hoverReport) return;
    if (point == NULL || point->x < 0 || point->y < 0) {
        KillHoverTimer();
        return;
    }
    m_hoverPoint = CVQPoint<int>(point->x, point->y);
    if (m_nHoverTimer == 0 && GetSafeHwnd() != NULL)
        m_nHoverTimer = SetTimer(kHoverTimer, VQCoreSettings().hoverDelay);
}

void CVQ_SimpleControl::KillHoverTimer() {
    if (m_nHoverTimer == 0) return;
    if (GetSafeHwnd() != NULL) KillTimer(m_nHoverTimer);
    m_nHoverTimer = 0;
}

void CVQ_SimpleControl::OnMouseMove(UINT, CPoint) {
    m_nMouseLeaveTimer = SetTimer(kMouseLeaveTimer, kMouseLeaveInterval);
    Default();
}

void CVQ_SimpleControl::OnMouseButtonDown(UINT, CPoint) {
    const UINT message = VQCoreSettings().pressBroadcastMessage;
    if (message != 0 && m_hWndParent != NULL) {
        CLifeGuard life(*this);
        ::SendMessageA(m_hWndParent, message, 0, 0);
        if (life.Destroyed()) return;
    }
    Default();
}

void CVQ_SimpleControl::OnLButtonDown(UINT nFlags, CPoint point) {
    OnMouseButtonDown(nFlags, point);
}

void CVQ_SimpleControl::OnRButtonDown(UINT nFlags, CPoint point) {
    OnMouseButtonDown(nFlags, point);
}

void CVQ_SimpleControl::OnMButtonDown(UINT nFlags, CPoint point) {
    OnMouseButtonDown(nFlags, point);
}

void CVQ_SimpleControl::OnTimer(UINT_PTR nIDEvent) {
    CLifeGuard life(*this);
    if (nIDEvent == kHoverTimer) {
        if (VQCoreSettings().hoverReport && (GetState() & kStateNoHover) == 0 && m_hWndParent != NULL) {
            const LPARAM packed = static_cast<LPARAM>((static_cast<UINT>(m_hoverPoint.x) & 0xFFFF) << 16 |
                                                      (static_cast<UINT>(m_hoverPoint.y) & 0xFFFF));
            ::PostMessageA(m_hWndParent, kHoverNotification, static_cast<WPARAM>(GetNotifyID()), packed);
        }
        // One report per started timer.
        KillHoverTimer();
    } else if (m_nMouseLeaveTimer != 0 && nIDEvent == m_nMouseLeaveTimer) {
        if (!IsCursorInside()) StopHover();
        if (life.Destroyed()) return;
    }
    Default();
}

void CVQ_SimpleControl::OnEnable(BOOL bEnable) {
    CLifeGuard life(*this);
    State = bEnable ? (GetState() | 0x1) : (GetState() & ~0x1u);
    if (life.Destroyed()) return;
    CVQ_ControlBase::SetEnabled(bEnable);
    static_cast<void>(FireWindowPropertyChanged(VQPROP_WINDOW_ENABLED));
}

void CVQ_SimpleControl::OnSize(UINT, int, int) {
    Default();
    const RECT window = WindowRectInParent();
    m_rcClient = RECT{0, 0, window.right - window.left, window.bottom - window.top};
    static_cast<void>(FireWindowPropertyChanged(VQPROP_SIZE));
}

void CVQ_SimpleControl::OnMove(int, int) {
    Default();
    const RECT window = WindowRectInParent();
    m_position = CVQPoint<int>(window.left, window.top);
    static_cast<void>(FireWindowPropertyChanged(VQPROP_POSITION));
}

void CVQ_SimpleControl::OnShowWindow(BOOL bShow, UINT) {
    CLifeGuard life(*this);
    Default();
    if (life.Destroyed()) return;
    CVQ_ControlBase::SetVisibility(bShow ? VQ_VISIBLE : VQ_HIDDEN);
    if (life.Destroyed()) return;
    static_cast<void>(FireWindowPropertyChanged(VQPROP_VISIBILITY));
}

CWnd* CVQ_SimpleControl::GetNotifyWindow() const {
    return m_hWndParent != NULL && ::IsWindow(m_hWndParent) ? CWnd::FromHandle(m_hWndParent) : NULL;
}

int CVQ_SimpleControl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    const int result = static_cast<int>(Default());
    InitFromWindow(false);
    if (lpCreateStruct != NULL) {
        m_strText = IsTextName(lpCreateStruct->lpszName) ? lpCreateStruct->lpszName : "";
        m_rcClient = RECT{0, 0, lpCreateStruct->cx, lpCreateStruct->cy};
        m_position = CVQPoint<int>(lpCreateStruct->x, lpCreateStruct->y);
    }
    return result;
}

BOOL CVQ_SimpleControl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

LRESULT CVQ_SimpleControl::OnGetTextLength(WPARAM, LPARAM) {
    return m_strText.GetLength();
}

LRESULT CVQ_SimpleControl::OnGetText(WPARAM wParam, LPARAM lParam) {
    char* buffer = reinterpret_cast<char*>(lParam);
    const size_t size = static_cast<size_t>(wParam);
    if (buffer == NULL || size == 0) return 0;
    const size_t count = std::min(size - 1, static_cast<size_t>(m_strText.GetLength()));
    std::memcpy(buffer, static_cast<LPCSTR>(m_strText), count);
    buffer[count] = '\0';
    return static_cast<LRESULT>(count);
}

LRESULT CVQ_SimpleControl::OnSetText(WPARAM, LPARAM lParam) {
    LPCSTR text = reinterpret_cast<LPCSTR>(lParam);
    if (text != NULL && !ControlText.Assign(CString(text))) return TRUE;
    if (IsCreated() != 0) RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    return TRUE;
}

void CVQ_SimpleControl::ForwardKey(UINT message, UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (m_hWndParent != NULL) {
        CLifeGuard life(*this);
        ::SendMessageA(m_hWndParent, message, nChar, MAKELPARAM(nRepCnt, nFlags));
        if (life.Destroyed()) return;
    }
    Default();
}

void CVQ_SimpleControl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ForwardKey(WM_KEYDOWN, nChar, nRepCnt, nFlags);
}

void CVQ_SimpleControl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ForwardKey(WM_KEYUP, nChar, nRepCnt, nFlags);
}

void CVQ_SimpleControl::OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ForwardKey(WM_SYSKEYDOWN, nChar, nRepCnt, nFlags);
}

void CVQ_SimpleControl::OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    ForwardKey(WM_SYSKEYUP, nChar, nRepCnt, nFlags);
}

UINT CVQ_SimpleControl::OnGetDlgCode() {
    return DLGC_WANTALLKEYS;
}

bool CVQ_SimpleControl::FireWindowPropertyChanged(UINT propertyId) {
    CVQ_Sender sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
    return FirePropertyChanged(&sender, propertyId);
}

void CVQ_SimpleControl::InitFromWindow(bool takeText) {
    m_hWndParent = ::GetParent(m_hWnd);
    if (takeText) GetWindowText(m_strText);
    const RECT window = WindowRectInParent();
    m_position = CVQPoint<int>(window.left, window.top);
    m_rcClient = RECT{0, 0, window.right - window.left, window.bottom - window.top};
}

RECT CVQ_SimpleControl::WindowRectInParent() const {
    RECT rect = {0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return rect;
    ::GetWindowRect(m_hWnd, &rect);
    HWND parent = ::GetParent(m_hWnd);
    if ((GetStyle() & WS_CHILD) != 0 && parent != NULL)
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}
