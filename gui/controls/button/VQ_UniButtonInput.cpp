#include "gui/controls/button/VQ_UniButton.h"

namespace {

typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

// Registered drop messages of list boxes.
UINT DoDropMessage() {
    static const UINT message = ::RegisterWindowMessageA("MyListBox.DoDrop");
    return message;
}

UINT QueryDropMessage() {
    static const UINT message = ::RegisterWindowMessageA("MyListBox.QueryDrop");
    return message;
}

bool IsEditWindow(HWND window) {
    char name[16] = {};
    return window != NULL && ::GetClassNameA(window, name, sizeof(name)) > 0 && lstrcmpiA(name, "Edit") == 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CVQ_UniButton, CVQ_SimpleControl)
ON_WM_STYLECHANGING()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_TIMER()
ON_WM_ENABLE()
ON_WM_DESTROY()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SHOWWINDOW()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_GETDLGCODE()
ON_WM_CAPTURECHANGED()
ON_WM_KEYDOWN()
ON_MESSAGE(BM_SETCHECK, OnSetCheck)
ON_MESSAGE(BM_GETCHECK, OnGetCheck)
ON_MESSAGE(BM_SETSTATE, OnSetState)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(0x9011, OnAnswerZero)
ON_MESSAGE(0x9012, OnAnswerZero)
ON_MESSAGE(0x9013, OnAnswerZero)
ON_MESSAGE(0x9014, OnAnswerZero)
ON_MESSAGE(0x9015, OnAnswerZero)
ON_MESSAGE(0x9016, OnAnswerZero)
ON_MESSAGE(0x9017, OnAnswerZero)
END_MESSAGE_MAP()

bool CVQ_UniButton::IsInside(CPoint point) const {
    return ::PtInRect(&GetStoredClientRect(), point) != FALSE;
}

CPoint CVQ_UniButton::ClientCentre() const {
    const RECT& client = GetStoredClientRect();
    return CPoint((client.left + client.right) / 2, (client.top + client.bottom) / 2);
}

bool CVQ_UniButton::PostByOption() const {
    return (GetOptions() & VQB_POSTMESSAGE_CTRL) != 0;
}

bool CVQ_UniButton::Notify(UINT message, WPARAM wParam, LPARAM lParam, bool post) {
    CWnd* notify = GetNotifyWindow();
    if (notify == nullptr) return true;
    if (post) {
        ::PostMessageA(notify->GetSafeHwnd(), message, wParam, lParam);
        return true;
    }
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    ::SendMessageA(notify->GetSafeHwnd(), message, wParam, lParam);
    return !life.Destroyed();
}

bool CVQ_UniButton::NotifyCommand(UINT code, bool post) {
    const WPARAM wParam = MAKEWPARAM(static_cast<WORD>(GetControlID()), static_cast<WORD>(code));
    return Notify(WM_COMMAND, wParam, reinterpret_cast<LPARAM>(m_hWnd), post);
}

bool CVQ_UniButton::RouteWindowless(int kind, int button, UINT keyFlags, CPoint point) {
    if (!IsWindowless() || (GetState() & VQB_STATE_LPRESSED)) return false;
    tagsVQMemoryRCMouseEvent event = {kind, point.x, point.y, CVQPoint<int>(), keyFlags, button};
    RouteMouseEvent(&event);
    return true;
}

void CVQ_UniButton::Press(UINT keyFlags, CPoint point) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_Sender sender = WindowSender();
    POINT p = point;
    const bool allowed = FireQueryPress(&sender, keyFlags, &p);
    if (life.Destroyed() || !allowed) return;
    if (!IsInside(point) || (GetState() & VQB_STATE_BLOCKED)) return;
    if (GetOptions() & VQB_NO_LBUTTONDOWN) {
        CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
        if (parent == nullptr) return;
        POINT inParent = point;
        ::MapWindowPoints(m_hWnd, parent->GetSafeHwnd(), &inParent, 1);
        ::SendMessageA(parent->GetSafeHwnd(), WM_LBUTTONDOWN, keyFlags, MAKELPARAM(inParent.x, inParent.y));
        return;
    }
    if (!IsWindowless() && GetSafeHwnd() != NULL) SetCapture();
    SetState((GetState() | VQB_STATE_LPRESSED | VQB_STATE_DOWN) & ~VQB_STATE_HOVER);
    if (life.Destroyed()) return;
    if ((GetOptions() & VQB_FOCUSONLBUTTON) && !IsWindowless() && GetSafeHwnd() != NULL) {
        SetFocus();
        if (life.Destroyed()) return;
    }
    const RECT client = GetStoredClientRect();
    RedrawRect(&client, FALSE);
    if (life.Destroyed()) return;
    AutoRepeatTimer(kFirstRepeatInterval);
    if (!FirePressed(&sender, keyFlags, &p)) return;
    if (!NotifyOpenerPressed(GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0)) return;
    if (!Notify(VQB_MSG_PRESSED, 0, 0, PostByOption())) return;
    NotifyCommand(VQB_NOTIFY_PRESSED, PostByOption());
}

bool CVQ_UniButton::EndCapture() {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if (!IsWindowless() && GetSafeHwnd() != NULL && ::GetCapture() == m_hWnd) {
        // The capture change runs AbortPress.
        ::ReleaseCapture();
        if (life.Destroyed()) return false;
    }
    // A press that held no capture (windowless, or taken away already) is ended here.
    if (GetState() & (VQB_STATE_LPRESSED | VQB_STATE_RPRESSED)) AbortPress();
    return !life.Destroyed();
}

void CVQ_UniButton::Release(UINT keyFlags, CPoint point) {
    if ((GetState() & VQB_STATE_LPRESSED) == 0) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    StopAutoRepeat();
    if (!EndCapture()) return;
    SetState(GetState() & ~VQB_STATE_DOWN);
    if (life.Destroyed()) return;
    const bool inside = IsInside(point);
    const UINT options = GetOptions();
    if ((options & VQB_STATUS) && inside) {
        const bool checked = (GetState() & VQB_STATE_CHECKED) != 0;
        if (!((options & VQB_RADIO) && checked)) {
            SetState(GetState() ^ VQB_STATE_CHECKED);
            if (life.Destroyed()) return;
            UncheckRadioGroup();
            if (life.Destroyed()) return;
        }
    }
    const RECT client = GetStoredClientRect();
    RedrawRect(&client, FALSE);
    if (life.Destroyed()) return;
    if (options & VQB_COLORBUTTON) {
        ChooseColor(nullptr);
        if (life.Destroyed()) return;
    }
    CVQ_Sender sender = WindowSender();
    POINT p = point;
    if (!FireReleased(&sender, keyFlags, &p)) return;
    if (!inside || GetNotifyWindow() == nullptr) return;
    // A listener may have deleted the button: nothing more is sent through it.
    if (!FireClicked(&sender, keyFlags, &p)) return;
    NotifyCommand(VQB_NOTIFY_RELEASED, true);
    NotifyCommand(BN_CLICKED, true);
}

void CVQ_UniButton::AbortPress() {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_Sender sender = BaseSender();
    if (!FirePressAborted(&sender)) return;
    StopAutoRepeat();
    for (UINT bit : {VQB_STATE_LPRESSED, VQB_STATE_RPRESSED, VQB_STATE_DOWN}) {
        SetState(GetState() & ~bit);
        if (life.Destroyed()) return;
    }
    const RECT client = GetStoredClientRect();
    RedrawRect(&client, FALSE);
}

void CVQ_UniButton::DoubleClick(UINT keyFlags, CPoint point) {
    if (!IsInside(point) || (GetOptions() & VQB_NO_LBUTTONDOWN) || (GetState() & VQB_STATE_BLOCKED)) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if (!IsWindowless() && GetSafeHwnd() != NULL) SetCapture();
    SetState(GetState() | VQB_STATE_LPRESSED | VQB_STATE_DOWN);
    if (life.Destroyed()) return;
    const RECT client = GetStoredClientRect();
    RedrawRect(&client, FALSE);
    if (life.Destroyed()) return;
    CVQ_Sender sender = WindowSender();
    POINT p = point;
    if (!FireDoubleClick(&sender, keyFlags, &p)) return;
    NotifyCommand(BN_DOUBLECLICKED, PostByOption());
}

void CVQ_UniButton::RightPress(UINT keyFlags, CPoint point) {
    if (!IsInside(point)) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if (!IsWindowless() && GetSafeHwnd() != NULL) SetCapture();
    SetState(GetState() | VQB_STATE_RPRESSED);
    if (life.Destroyed()) return;
    CVQ_Sender sender = WindowSender();
    POINT p = point;
    static_cast<void>(FireRButtonDown(&sender, keyFlags, &p));
}

void CVQ_UniButton::RightRelease(UINT keyFlags, CPoint point) {
    if ((GetState() & VQB_STATE_RPRESSED) == 0) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    StopAutoRepeat();
    if (!EndCapture() || !IsInside(point)) return;
    CVQ_Sender sender = WindowSender();
    POINT p = point;
    if (!FireRButtonUp(&sender, keyFlags, &p)) return;
    NotifyCommand(VQB_NOTIFY_RBUTTONUP, PostByOption());
}

void CVQ_UniButton::MouseMove(UINT keyFlags, CPoint point) {
    if (!m_pLook) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    const RECT client = GetStoredClientRect();
    const UINT state = GetState();
    if (state & VQB_STATE_LPRESSED) {
        const bool inside = IsInside(point);
        if (inside && !(state & VQB_STATE_DOWN)) {
            SetState(state | VQB_STATE_DOWN);
            if (life.Destroyed()) return;
            RedrawRect(&client, FALSE);
            if (life.Destroyed()) return;
        } else if (!inside && (state & VQB_STATE_DOWN) && !(state & VQB_STATE_CHECKED)) {
            SetState(state & ~VQB_STATE_DOWN);
            if (life.Destroyed()) return;
            if (IsWindowless())
                AbortPress();
            else
                RedrawRect(&client, FALSE);
            if (life.Destroyed()) return;
        }
    } else {
        if ((GetExtendedFlags() & VQB_XFLG_SETFOCUSONMOUSEOVER) && GetSafeHwnd() != NULL) {
            const HWND focus = ::GetFocus();
            const HWND active = ::GetActiveWindow();
            if (focus != m_hWnd && !IsEditWindow(focus) && active != NULL && ::IsChild(active, m_hWnd) &&
                point != m_lastMousePoint) {
                SetFocus();
                if (life.Destroyed()) return;
            }
        }
        const SmartPointer<CVQ_DIB> hover = m_pLook->GetStateDIB(VQB_DIB_MOUSEOVER);
        if (hover && !(GetState() & VQB_STATE_HOVER)) {
            SetState(GetState() | VQB_STATE_HOVER);
            if (life.Destroyed()) return;
            CVQ_Sender sender = WindowSender();
            POINT p = point;
            if (!FireMouseEnter(&sender, &p, keyFlags)) return;
            Redraw(FALSE);
        }
    }
    if (life.Destroyed()) return;
    m_lastMousePoint = point;
    CVQ_Sender sender = WindowSender();
    POINT p = point;
    if (!FireMouseMove(&sender, &p)) return;
    static_cast<void>(NotifyOpenerMouseMove(GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0));
}

bool CVQ_UniButton::IsCursorInside() {
    if (!CVQ_SimpleControl::IsCursorInside()) return false;
    if (!IsWindowless()) return true;
    POINT cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    const CVQPoint<int> position = GetPosition();
    return HitTest(CVQPoint<int>(cursor.x + position.x, cursor.y + position.y));
}

void CVQ_UniButton::StopHover() {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_SimpleControl::StopHover();
    SetState(GetState() & ~VQB_STATE_HOVER);
    if (life.Destroyed()) return;
    Redraw(FALSE);
    if (life.Destroyed()) return;
    CVQ_Sender sender = BaseSender();
    static_cast<void>(FireMouseLeave(&sender));
}

void CVQ_UniButton::AutoRepeatTimer(int interval) {
    if ((GetOptions() & VQB_PRESS_BUTTON) == 0 || GetSafeHwnd() == NULL) return;
    if (m_nRepeatTimer != 0) KillTimer(m_nRepeatTimer);
    if (interval == -1) {
        int next = m_nRepeatInterval - 1;
        switch (next) {
        case 150:
            next = 110;
            break;
        case 100:
            next = 70;
            break;
        case 65:
            next = 45;
            break;
        case 25:
            next = 20;
            break;
        default:
            break;
        }
        m_nRepeatInterval = next > 0 ? next : 0;
    } else {
        m_nRepeatInterval = interval;
    }
    m_nRepeatTimer = SetTimer(kRepeatTimer, static_cast<UINT>(m_nRepeatInterval), NULL);
}

void CVQ_UniButton::StopAutoRepeat() {
    if ((GetOptions() & VQB_PRESS_BUTTON) == 0) return;
    if (m_nRepeatTimer != 0 && GetSafeHwnd() != NULL) KillTimer(m_nRepeatTimer);
    m_nRepeatTimer = 0;
    m_nRepeatInterval = kFirstRepeatInterval;
}

void CVQ_UniButton::HandleKey(UINT key) {
    UINT bit = 0;
    switch (key) {
    case VK_RETURN:
        bit = VQB_HANDLE_RETURN;
        break;
    case VK_PRIOR:
        bit = VQB_HANDLE_PRIOR;
        break;
    case VK_NEXT:
        bit = VQB_HANDLE_NEXT;
        break;
    case VK_SPACE:
        bit = VQB_HANDLE_SPACE;
        break;
    default:
        return;
    }
    if ((m_nHandledKeys & bit) == 0 || GetSafeHwnd() == NULL) return;
    const CPoint centre = ClientCentre();
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(centre.x, centre.y));
    if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
}

void CVQ_UniButton::UncheckRadioGroup() {
    if ((GetOptions() & VQB_RADIO) == 0 || (GetState() & VQB_STATE_CHECKED) == 0 || GetSafeHwnd() == NULL)
        return;
    HWND first = m_hWnd;
    for (HWND w = m_hWnd; w != NULL; w = ::GetWindow(w, GW_HWNDPREV)) {
        first = w;
        if (::GetWindowLongA(w, GWL_STYLE) & WS_GROUP) break;
    }
    // The group's windows first: what the messages do cannot change the walk.
    std::vector<HWND> group;
    for (HWND w = first; w != NULL; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (w != first && (::GetWindowLongA(w, GWL_STYLE) & WS_GROUP)) break;
        group.push_back(w);
    }
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    for (HWND w : group) {
        if (w == m_hWnd || !::IsWindow(w)) continue;
        if ((::SendMessageA(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) == 0) continue;
        ::SendMessageA(w, BM_SETCHECK, BST_UNCHECKED, 0);
        if (life.Destroyed()) return;
    }
}

BOOL CVQ_UniButton::PreTranslateMessage(MSG* pMsg) {
    if (pMsg != nullptr && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        CVQ_Sender sender = WindowSender();
        if (FirePreTranslateMessage(&sender, pMsg)) return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CVQ_UniButton::PreSubclassWindow() {
    SetCheck(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0, false);
    CVQ_SimpleControl::PreSubclassWindow();
}

void CVQ_UniButton::OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool) {
    if (event == nullptr) return;
    const CVQPoint<int> position = GetPosition();
    const CPoint point(event->parentPoint.x - position.x, event->parentPoint.y - position.y);
    const bool left = event->button == VQMRC_BUTTON_LEFT, right = event->button == VQMRC_BUTTON_RIGHT;
    switch (event->kind) {
    case VQMRC_MOUSE_MOVE:
        MouseMove(event->keyFlags, point);
        break;
    case VQMRC_MOUSE_LEAVE:
        StopHover();
        break;
    case VQMRC_MOUSE_BUTTONDOWN:
        if (left) Press(event->keyFlags, point);
        if (right) RightPress(event->keyFlags, point);
        break;
    case VQMRC_MOUSE_BUTTONUP:
        if (left) Release(event->keyFlags, point);
        if (right) RightRelease(event->keyFlags, point);
        break;
    case VQMRC_MOUSE_DOUBLECLICK:
        if (left) DoubleClick(event->keyFlags, point);
        break;
    default:
        break;
    }
}

void CVQ_UniButton::OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    if (nStyleType == GWL_STYLE && lpStyleStruct != nullptr && (GetExtendedFlags() & VQB_XFLG_NOTABSTOP))
        lpStyleStruct->styleNew &= ~WS_TABSTOP;
    Default();
}

void CVQ_UniButton::OnLButtonDown(UINT nFlags, CPoint point) {
    if (!RouteWindowless(VQMRC_MOUSE_BUTTONDOWN, VQMRC_BUTTON_LEFT, nFlags, point)) Press(nFlags, point);
}

void CVQ_UniButton::OnLButtonUp(UINT nFlags, CPoint point) {
    if (!RouteWindowless(VQMRC_MOUSE_BUTTONUP, VQMRC_BUTTON_LEFT, nFlags, point)) Release(nFlags, point);
}

void CVQ_UniButton::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (!RouteWindowless(VQMRC_MOUSE_DOUBLECLICK, VQMRC_BUTTON_LEFT, nFlags, point))
        DoubleClick(nFlags, point);
}

void CVQ_UniButton::OnRButtonDown(UINT nFlags, CPoint point) {
    if (!RouteWindowless(VQMRC_MOUSE_BUTTONDOWN, VQMRC_BUTTON_RIGHT, nFlags, point))
        RightPress(nFlags, point);
}

void CVQ_UniButton::OnRButtonUp(UINT nFlags, CPoint point) {
    if (!RouteWindowless(VQMRC_MOUSE_BUTTONUP, VQMRC_BUTTON_RIGHT, nFlags, point))
        RightRelease(nFlags, point);
}

void CVQ_UniButton::OnMouseMove(UINT nFlags, CPoint point) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_SimpleControl::OnMouseMove(nFlags, point);
    if (life.Destroyed()) return;
    if (!RouteWindowless(VQMRC_MOUSE_MOVE, VQMRC_BUTTON_NONE, nFlags, point)) MouseMove(nFlags, point);
}

void CVQ_UniButton::OnPaint() {
    CPaintDC dc(this);
    if (IsWindowless()) {
        CWnd* notify = GetNotifyWindow();
        if (notify != nullptr && (notify->GetStyle() & WS_CLIPCHILDREN)) DrawParentBackground(&dc);
        return;
    }
    RECT client;
    GetClientRect(&client);
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    RenderState(&dc, &client, nullptr);
    if (!life.Destroyed()) GetControlRC().BlitMode(&dc, &client, 0, 255);
}

void CVQ_UniButton::OnSetFocus(CWnd* pOldWnd) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if (GetExtendedFlags() == 0) Default();
    if (life.Destroyed()) return;
    SetState(GetState() | VQB_STATE_FOCUSED);
    if (life.Destroyed()) return;
    Redraw(FALSE);
    if (life.Destroyed()) return;
    CVQ_Sender sender = WindowSender();
    static_cast<void>(FireSetFocus(&sender, pOldWnd));
}

void CVQ_UniButton::OnKillFocus(CWnd* pNewWnd) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if (GetExtendedFlags() == 0) Default();
    if (life.Destroyed()) return;
    SetState(GetState() & ~VQB_STATE_FOCUSED);
    if (life.Destroyed()) return;
    Redraw(FALSE);
    if (life.Destroyed()) return;
    StopAutoRepeat();
    CVQ_Sender sender = WindowSender();
    static_cast<void>(FireKillFocus(&sender, pNewWnd));
}

void CVQ_UniButton::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kRepeatTimer && m_nRepeatTimer != 0) {
        LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
        if (GetNotifyWindow() != nullptr) {
            CVQ_Sender sender = WindowSender();
            POINT centre = ClientCentre();
            if (!FirePressed(&sender, 0, &centre)) return;
            NotifyCommand(BN_CLICKED, true);
            AutoRepeatTimer(-1);
        }
        return;
    }
    CVQ_SimpleControl::OnTimer(nIDEvent);
}

void CVQ_UniButton::OnEnable(BOOL bEnable) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_SimpleControl::OnEnable(bEnable);
    if (!life.Destroyed()) Redraw(FALSE);
}

void CVQ_UniButton::OnDestroy() {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    // A window being destroyed draws nothing.
    SetCheck(0, false);
    if (life.Destroyed()) return;
    StopAutoRepeat();
    // Without its window the icon has nowhere to go.
    if (GetAnimatedIcon() != nullptr) StopIconAnimation(false);
    if (!FireDestroyed(this)) return;
    CVQMemoryRCDrawerListenerAccu::Clear();
    Default();
}

void CVQ_UniButton::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    Default();
    if (lpwndpos != nullptr && (lpwndpos->flags & (SWP_NOSIZE | SWP_NOMOVE))) {
        const RECT rect = GetDrawerRect();
        static_cast<void>(FireRectChanged(this, &rect));
    }
}

void CVQ_UniButton::OnShowWindow(BOOL bShow, UINT nStatus) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_SimpleControl::OnShowWindow(bShow, nStatus);
    if (!life.Destroyed() && IsWindowless()) static_cast<void>(FireShow(this, bShow == 1));
}

void CVQ_UniButton::OnSize(UINT nType, int cx, int cy) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    if (life.Destroyed()) return;
    GetControlRC().SetSize(GetSize());
    if (m_pLook) m_pLook->SetDirty();
    Redraw(TRUE);
}

void CVQ_UniButton::OnMove(int x, int y) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_Sender sender = WindowSender();
    const bool handled = FireMove(&sender, x, y);
    if (life.Destroyed() || handled) return;
    if (IsWindowless()) {
        RECT window;
        GetWindowRect(&window);
        if (CWnd* parent = GetParent()) parent->ScreenToClient(&window);
        if (!CVQMemoryRCDrawerListenerAccu::FireInvalidate(this, &window)) return;
    }
    CVQ_SimpleControl::OnMove(x, y);
}

UINT CVQ_UniButton::OnGetDlgCode() {
    const UINT options = GetOptions();
    UINT code = (options & VQB_RADIO) ? DLGC_RADIOBUTTON : 0;
    if (options & VQB_HANDLE_SHORTCUTS) {
        if (options & VQB_STATUS)
            code |= DLGC_BUTTON;
        else
            code |= ::GetFocus() == m_hWnd ? (DLGC_BUTTON | DLGC_DEFPUSHBUTTON)
                                           : (DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    }
    return code != 0 ? code : CVQ_SimpleControl::OnGetDlgCode();
}

void CVQ_UniButton::OnCaptureChanged(CWnd* pWnd) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    Default();
    if (life.Destroyed()) return;
    if (pWnd == nullptr || pWnd->GetSafeHwnd() != m_hWnd) AbortPress();
}

void CVQ_UniButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    CVQ_SimpleControl::OnKeyDown(nChar, nRepCnt, nFlags);
    if (!life.Destroyed() && GetSafeHwnd() != NULL) HandleKey(nChar);
}

LRESULT CVQ_UniButton::OnSetCheck(WPARAM wParam, LPARAM) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if (wParam == 0 || wParam == 1) SetCheck(static_cast<int>(wParam), true);
    if (life.Destroyed()) return 1;
    if ((GetExtendedFlags() & VQB_XFLG_NOTABSTOPREMOVE) == 0 && GetSafeHwnd() != NULL)
        ModifyStyle(WS_TABSTOP, 0);
    return 1;
}

LRESULT CVQ_UniButton::OnGetCheck(WPARAM, LPARAM) {
    return (GetState() & VQB_STATE_CHECKED) ? 1 : 0;
}

LRESULT CVQ_UniButton::OnSetState(WPARAM, LPARAM) {
    return 1;
}

LRESULT CVQ_UniButton::OnSetText(WPARAM wParam, LPARAM lParam) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    const LRESULT result = CVQ_SimpleControl::OnSetText(wParam, lParam);
    if (!life.Destroyed()) Redraw(FALSE);
    return result;
}

LRESULT CVQ_UniButton::OnGetFont(WPARAM, LPARAM) {
    const SmartPointer<CFont> font = m_pLook ? m_pLook->GetFont() : SmartPointer<CFont>();
    if (font && font->GetSafeHandle() != NULL) return reinterpret_cast<LRESULT>(font->GetSafeHandle());
    return Default();
}

// The drop messages are registered on first use, not while the library loads.
LRESULT CVQ_UniButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= 0xC000) {
        if (message == DoDropMessage()) return OnDoDrop(wParam, lParam);
        if (message == QueryDropMessage()) return OnQueryDrop(wParam, lParam);
    }
    return CVQ_SimpleControl::WindowProc(message, wParam, lParam);
}

LRESULT CVQ_UniButton::OnAnswerZero(WPARAM, LPARAM) {
    return 0;
}

LRESULT CVQ_UniButton::OnDoDrop(WPARAM, LPARAM lParam) {
    CWnd* notify = GetNotifyWindow();
    if (notify != nullptr) ::SendMessageA(notify->GetSafeHwnd(), VQB_MSG_DODROP, GetControlID(), lParam);
    return 1;
}

LRESULT CVQ_UniButton::OnQueryDrop(WPARAM, LPARAM lParam) {
    CWnd* notify = GetNotifyWindow();
    if (notify == nullptr) return 0;
    return ::SendMessageA(notify->GetSafeHwnd(), VQB_MSG_QUERYDROP, GetControlID(), lParam);
}
