// The message handlers of the skinned dialog.
#include "gui/dialogs/VQ_BeautyDialog.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/controls/menu/VQ_Menu.h"
#include "gui/markup/VQTexFontMapper.h"

namespace {

// Handlers that let listeners or layout code run hold one of these, because such code may destroy
// the dialog while its handler is still on the stack.
typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

// Half-open test: the left and top edges belong to the rectangle, the right and bottom do not.
// Neighbouring rectangles never share a pixel, and a border of width 0 matches nothing.
bool PointIn(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}

} // namespace

// The tooltip entry spans the whole 32-bit id range because a tool marked TTF_IDISHWND sends its
// window handle as the id, which can be any number.
BEGIN_MESSAGE_MAP(CVQ_BeautyDialog, CDialog)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_CTLCOLOR_REFLECT()
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_NCLBUTTONDOWN()
ON_WM_MOUSEWHEEL()
ON_WM_NCPAINT()
ON_WM_NCHITTEST()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_ACTIVATE()
ON_WM_GETMINMAXINFO()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_WM_MEASUREITEM()
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFFFFFF, OnToolTipNeedText)
ON_WM_ENABLE()
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

HBRUSH CVQ_BeautyDialog::CtlColor(CDC* dc, UINT) {
    // NULL from a reflected colour message tells MFC that the dialog supplies no brush, so the
    // parent's own handling goes on.
    if ((m_nFlags & VQBDLG_FLG_CUSTOMBKGND) == 0) return NULL;
    if ((m_nFlags & VQBDLG_FLG_SOLIDERASEBKGND) && dc != nullptr && m_hBackgroundBrush != NULL) {
        // Only the clip box is filled, so a partial repaint doesn't touch the rest; when
        // GetClipBox fails, the brush is still returned.
        RECT box = {};
        if (::GetClipBox(dc->GetSafeHdc(), &box) != ERROR)
            ::FillRect(dc->GetSafeHdc(), &box, m_hBackgroundBrush);
    }
    return m_hBackgroundBrush;
}

void CVQ_BeautyDialog::OnLButtonDown(UINT flags, CPoint point) {
    if (m_nFlags & VQBDLG_FLG_HANDLE_FOCUS) SetFocus();
    CDialog::OnLButtonDown(flags, point);
}

void CVQ_BeautyDialog::OnNcLButtonDown(UINT hitTest, CPoint point) {
    // Focus is taken before the base call, since a press on the caption or a border can enter the
    // system's move or size loop, which returns only when the drag ends.
    if (m_nFlags & VQBDLG_FLG_HANDLE_FOCUS) SetFocus();
    CDialog::OnNcLButtonDown(hitTest, point);
}

BOOL CVQ_BeautyDialog::OnMouseWheel(UINT flags, short delta, CPoint point) {
    LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
    CVQ_Sender sender = Sender();
    POINT cursor = point;
    // Listeners come first, and a false result from them ends the message as handled: no
    // reflection and no default processing.
    if (!FireMouseWheel(&sender, delta, &cursor)) return TRUE;
    if ((m_nFlags & VQBDLG_FLG_MOUSE_REFLECT) == 0) return static_cast<BOOL>(Default());
    // Only to the dialog or a window inside it: a send to a window of another program would block on
    // it and mean something else there.
    HWND target = ::WindowFromPoint(point);
    if (target != NULL && (target == m_hWnd || ::IsChild(m_hWnd, target))) {
        ::SendMessageA(target, VQBDLG_MSG_WHEELSTEP, static_cast<WPARAM>(static_cast<INT_PTR>(delta)),
                       static_cast<LPARAM>(flags));
        // The step was delivered to the window under the cursor, so default processing must not
        // handle the same wheel turn again.
        return TRUE;
    }
    return static_cast<BOOL>(Default());
}

void CVQ_BeautyDialog::OnNcPaint() {
    if (m_nFlags & VQBDLG_FLG_NO_NONCLIENT) return;
    Default();
}

// Takes WS_SYSMENU off only if the saved style had it. OnNcHitTest calls this for sizable dialogs
// and OnActivate puts the style back on deactivation, so both must keep the same condition.
void CVQ_BeautyDialog::RemoveSysMenuForSizing() {
    if ((m_nFlags & VQBDLG_FLG_SYSMENU_FOR_NO_DLGFRAME) && (m_nFlags & VQBDLG_FLG_NO_DLGFRAME) &&
        m_bStyleSaved && (m_nSavedStyle & WS_SYSMENU))
        ModifyStyle(WS_SYSMENU, 0);
}

LRESULT CVQ_BeautyDialog::OnNcHitTest(CPoint point) {
    // The system's answer is obtained first and stays the result wherever no rule below claims the
    // point.
    const LRESULT result = Default();
    if (m_nFlags & VQBDLG_FLG_NO_DRAGNDROP) return result;
    const UINT own = VQBDLG_FLG_NO_NONCLIENT | VQBDLG_FLG_NO_DLGFRAME | VQBDLG_FLG_DRAGNDROP |
                     VQBDLG_FLG_DRAGNDROP_EVERYWHERE;
    if ((m_nFlags & own) == 0) return result;
    // The whole window acts as caption here, so this mode returns before the sizing borders are
    // looked at.
    if (m_nFlags & VQBDLG_FLG_DRAGNDROP_EVERYWHERE) return HTCAPTION;
    RECT outer = {};
    GetOuterWindowRect(&outer);
    const int x = point.x;
    const int y = point.y;
    const int l = m_borders.left;
    const int t = m_borders.top;
    const int r = m_borders.right;
    const int b = m_borders.bottom;
    if (IsSizable()) {
        RemoveSysMenuForSizing();
        // Corners are tested before edges because the edge strips run the full length and contain
        // them. With the outer rectangle at 100,100 and borders of 4, point 102,102 also lies in
        // the left and top strips; testing those first would lose diagonal sizing.
        if (PointIn(x, y, outer.left, outer.top, outer.left + l, outer.top + t)) return HTTOPLEFT;
        if (PointIn(x, y, outer.right - r, outer.top, outer.right, outer.top + t)) return HTTOPRIGHT;
        if (PointIn(x, y, outer.left, outer.bottom - b, outer.left + l, outer.bottom)) return HTBOTTOMLEFT;
        if (PointIn(x, y, outer.right - r, outer.bottom - b, outer.right, outer.bottom)) return HTBOTTOMRIGHT;
        if (PointIn(x, y, outer.left, outer.top, outer.left + l, outer.bottom)) return HTLEFT;
        if (PointIn(x, y, outer.left, outer.top, outer.right, outer.top + t)) return HTTOP;
        if (PointIn(x, y, outer.right - r, outer.top, outer.right, outer.bottom)) return HTRIGHT;
        if (PointIn(x, y, outer.left, outer.bottom - b, outer.right, outer.bottom)) return HTBOTTOM;
    }
    // The caption height counts from the outer top, so it includes the top border. With
    // m_nCaptionBar 30, a top border of 4 and the window top at 100, a sizable dialog drags by y
    // 104 to 129, as 100 to 103 has already returned a sizing code; a fixed one drags by 100 to
    // 129.
    if (PointIn(x, y, outer.left, outer.top, outer.right, outer.top + m_nCaptionBar)) return HTCAPTION;
    return result;
}

// The order matters: the region is rebuilt before it is copied to the overlay, which would
// otherwise keep the shape of the old size. The layout runs late because it may destroy the
// dialog.
void CVQ_BeautyDialog::OnSize(UINT type, int cx, int cy) {
    Default();
    if (IsWindowlessDrawing()) m_backBuffer.SetSize(CVQSize<int>(cx, cy));
    if (m_backgrounds[m_nBackground] || (m_nFlags & VQBDLG_FLG_CACHE_BACKGROUND)) RebuildBackground(cx, cy);
    m_nState |= kStateBackBufferDirty;
    if (HasRegionSource()) RebuildRegion();
    if (m_nFlags & VQBDLG_FLG_NO_NONCLIENT) MeasureNonClient();
    // The overlay keeps the window rectangle: the region is in window coordinates.
    SyncDarkenRegion(this);
    if (GetDarkenWindow()) {
        RECT window = {};
        GetWindowRect(&window);
        ResizeDarkenWindow(CVQSize<int>(window.right - window.left, window.bottom - window.top));
    }
    PlaceCaptionButtons();
    LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
    const bool placed = ApplyLayout(type, cx, cy);
    // After destruction no member may be touched, so neither the repaint nor the property
    // notification happens.
    if (life.Destroyed()) return;
    if (placed || (m_nFlags & VQBDLG_FLG_GENERICDRAWING)) Invalidate(TRUE);
    static_cast<void>(FireOwnPropertyChanged(8));
}

void CVQ_BeautyDialog::OnMove(int, int) {
    Default();
    if (GetDarkenWindow()) {
        RECT window = {};
        GetWindowRect(&window);
        MoveDarkenWindow(CVQPoint<int>(window.left, window.top));
    }
    static_cast<void>(FireOwnPropertyChanged(7));
}

// Without a caption font there is nothing to colour. The background is the same in both states;
// only the text colour follows activation.
void CVQ_BeautyDialog::ApplyCaptionColors(bool active) {
    if (!m_pCaptionFont) return;
    m_pCaptionFont->SetBackgroundColor(m_caption.background);
    m_pCaptionFont->SetTextColor(active ? m_caption.fontColor : m_caption.inactiveColor);
}

void CVQ_BeautyDialog::OnActivate(UINT state, CWnd* other, BOOL minimised) {
    Default();
    if (m_pCaptionFont) {
        ApplyCaptionColors(state != WA_INACTIVE);
        DrawCaptionText(nullptr);
    }
    // Gives back the system menu style that RemoveSysMenuForSizing took off during hit testing.
    if (state == WA_INACTIVE && (m_nFlags & VQBDLG_FLG_SYSMENU_FOR_NO_DLGFRAME) &&
        (m_nFlags & VQBDLG_FLG_NO_DLGFRAME) && m_bStyleSaved && (m_nSavedStyle & WS_SYSMENU))
        ModifyStyle(0, WS_SYSMENU);
    CVQ_Sender sender = Sender();
    static_cast<void>(FireActivate(&sender, this, state, other, minimised));
}

void CVQ_BeautyDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
    // Widens the limits by the borders so that a maximised window pushes them past the screen
    // edges. With left and right borders of 4, a maximum x of 0 becomes -4 and a width of 1920
    // becomes 1928, which leaves exactly 1920 between the borders.
    if (info != nullptr && (m_nFlags & VQBDLG_FLG_NO_NONCLIENT)) {
        const int dx = m_borders.left + m_borders.right;
        const int dy = m_borders.top + m_borders.bottom;
        info->ptMaxPosition.x -= m_borders.left;
        info->ptMaxPosition.y -= m_borders.top;
        info->ptMaxSize.x += dx;
        info->ptMaxSize.y += dy;
        info->ptMinTrackSize.x += dx;
        info->ptMinTrackSize.y += dy;
        info->ptMaxTrackSize.x += dx;
        info->ptMaxTrackSize.y += dy;
    }
    Default();
}

LRESULT CVQ_BeautyDialog::OnSetText(WPARAM, LPARAM) {
    // Default processing stores the new text first, so the caption redraw and the listeners come
    // after the change.
    const LRESULT result = Default();
    LifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
    DrawCaptionText(nullptr);
    CVQ_Sender sender = Sender();
    static_cast<void>(FireDialogTextChanged(&sender, this));
    return result;
}

void CVQ_BeautyDialog::OnMeasureItem(int id, LPMEASUREITEMSTRUCT item) {
    if ((GetDialogFlags() & VQBDLG_FLG_MEASUREPOPUPITEMS) && item != nullptr) {
        // Menu items to the menu that holds them, others to their control; then the default.
        DispatchMeasureItem(this, item);
        Default();
        return;
    }
    CDialog::OnMeasureItem(id, item);
}

BOOL CVQ_BeautyDialog::OnToolTipNeedText(UINT id, NMHDR* header, LRESULT* result) {
    const TOOLTIPTEXTA* text = reinterpret_cast<const TOOLTIPTEXTA*>(header);
    // Only tools identified by a window handle are offered to the listeners. FALSE lets MFC
    // continue routing the notification to other handlers.
    if (text == nullptr || (text->uFlags & TTF_IDISHWND) == 0) return FALSE;
    CVQ_Sender sender = Sender();
    return FireToolTipNeedText(&sender, id, header, result) ? TRUE : FALSE;
}

void CVQ_BeautyDialog::OnEnable(BOOL enable) {
    Default();
    // Enabling always asks for the fade-out, even with darkening switched off meanwhile, so an
    // overlay already shown cannot stay behind. Disabling with darkening off does nothing.
    if (IsDarkenEnabled() || enable) ShowDarkenWindow(IsDarkenEnabled() && !enable);
}

void CVQ_BeautyDialog::OnWindowPosChanging(WINDOWPOS* position) {
    Default();
    // Keeps a maximised frameless dialog inside the work area, off the taskbar, unless the
    // full-screen flag is set. With SWP_NOSIZE the proposed size carries no meaning, so the
    // proposal is left alone.
    if (position != nullptr && (m_nFlags & VQBDLG_FLG_NO_DLGFRAME) &&
        (m_nFlags & VQBDLG_FLG_FULLSCREEN_FOR_NO_DLGFRAME) == 0 && IsZoomed() &&
        (position->flags & SWP_NOSIZE) == 0) {
        const RECT wanted = {position->x, position->y, position->x + position->cx,
                             position->y + position->cy};
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof(monitor);
        // The monitor is chosen from the proposed rectangle, not the current one, so a move to
        // another screen gets that screen's work area. A work area from 0,0 to 1920,1040 yields cx
        // 1920 and cy 1040; if the query fails, the proposal stands.
        if (::GetMonitorInfoA(::MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor)) {
            const RECT& work = monitor.rcWork;
            position->x = work.left;
            position->y = work.top;
            position->cx = work.right - work.left;
            position->cy = work.bottom - work.top;
        }
    }
    CVQ_Sender sender = Sender();
    // Listeners run last and see the adjusted rectangle.
    static_cast<void>(FireWindowPosChanging(&sender, position));
}
