/*
 * Lets an up-down control paint its own face while the native window procedure keeps doing the
 * counting. Mouse messages become bits of m_nSpinState, OnPaint picks one bitmap per part from
 * those bits, and Default() passes the messages on so that the native behaviour continues. Hover
 * starts with a mouse move and is then followed by a timer that polls the cursor until it has left
 * both parts. Capture changes and release reports can run outside code, so the handlers check
 * afterwards that the control still exists.
 */
#include "gui/controls/spin/VQ_SpinButtonCtrl.h"

namespace {

// Stands on the stack across a call that may destroy the control. Once Destroyed() answers true,
// no member may be touched, and Default() may not be called either.
typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

} // namespace

IMPLEMENT_DYNAMIC(CVQ_SpinButtonCtrl, CSpinButtonCtrl)

BEGIN_MESSAGE_MAP(CVQ_SpinButtonCtrl, CSpinButtonCtrl)
ON_WM_NCCALCSIZE()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_TIMER()
ON_WM_SIZE()
ON_WM_MOVE()
END_MESSAGE_MAP()

CVQ_SpinButtonCtrl::CVQ_SpinButtonCtrl() = default;

CVQ_SpinButtonCtrl::~CVQ_SpinButtonCtrl() {
    // The window goes first, while the state bitmaps are still there for its last messages.
    if (GetSafeHwnd() != NULL) CWnd::DestroyWindow();
}

CVQ_Sender CVQ_SpinButtonCtrl::Sender() {
    return CVQ_Sender(static_cast<CVQ_SpinButtonCtrl*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

// The control keeps ownership. SetStateDib refills the same object, so a pointer once given out
// stays good for the control's life while its picture may change.
CVQ_DIB* CVQ_SpinButtonCtrl::GetStateDib(int index) const {
    if (index < 0 || index >= VQSP_DIB_COUNT) return nullptr;
    return m_pStateDibs[index].get();
}

bool CVQ_SpinButtonCtrl::GetStateSource(int index, RECT* source) const {
    if (index < 0 || index >= VQSP_DIB_COUNT || source == nullptr) return false;
    *source = m_rcSources[index];
    return true;
}

// PtInRect leaves out the right and bottom edges, so the row where the parts meet belongs to the
// down part: with rows 0 to 12 and 12 to 25, y = 12 answers 2.
int CVQ_SpinButtonCtrl::HitTest(const POINT* point) const {
    POINT p = {0, 0};
    if (point != nullptr) {
        p = *point;
    } else {
        if (GetSafeHwnd() == NULL || !::GetCursorPos(&p)) return VQSP_PART_NONE;
        ::ScreenToClient(m_hWnd, &p);
    }
    if (::PtInRect(&m_rcUp, p)) return VQSP_PART_UP;
    if (::PtInRect(&m_rcDown, p)) return VQSP_PART_DOWN;
    return VQSP_PART_NONE;
}

RECT CVQ_SpinButtonCtrl::WindowRectInParent() const {
    RECT rect = {0, 0, 0, 0};
    ::GetWindowRect(m_hWnd, &rect);
    const HWND parent = ::GetParent(m_hWnd);
    // Passing two points converts both corners in one call. A popup keeps its screen coordinates,
    // although GetParent returns its owner.
    if ((GetStyle() & WS_CHILD) != 0 && parent != NULL)
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

CVQPoint<int> CVQ_SpinButtonCtrl::GetPosition() const {
    return CVQPoint<int>(m_ptPosition.x, m_ptPosition.y);
}

// Asks the window to move and records nothing itself; m_ptPosition follows when WM_MOVE reaches
// OnMove.
void CVQ_SpinButtonCtrl::SetPosition(CVQPoint<int> position) {
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, position.x, position.y, 0, 0, 0x11D);
}

CVQSize<int> CVQ_SpinButtonCtrl::GetSize() const {
    return CVQSize<int>(m_rcSize.right - m_rcSize.left, m_rcSize.bottom - m_rcSize.top);
}

void CVQ_SpinButtonCtrl::SetSize(CVQSize<int> size) {
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, 0, 0, size.cx, size.cy, 0x11E);
}

void CVQ_SpinButtonCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    Default();
}

BOOL CVQ_SpinButtonCtrl::OnEraseBkgnd(CDC*) {
    return TRUE;
}

void CVQ_SpinButtonCtrl::OnPaint() {
    if (!IsOwnerDrawn()) {
        // Has to run without a CPaintDC: BeginPaint would validate the update region and leave the
        // native painting nothing to draw.
        Default();
        return;
    }
    CPaintDC dc(this);
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    const int w = client.right - client.left, h = client.bottom - client.top;
    if (w <= 0 || h <= 0) return;
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, w, h)) return;
    CBitmap* previous = memory.SelectObject(&bitmap);
    const UINT s = m_nSpinState;
    // Pressed outranks hovered. With state 0x5 (up pressed and hovered) the up part takes its
    // pressed bitmap, and the down part, having no bit, its normal one.
    const int up = (s & VQSP_STATE_UP_PRESSED)  ? VQSP_DIB_PRESSED_UP
                   : (s & VQSP_STATE_UP_HOVER) ? VQSP_DIB_HILITE_UP
                                               : VQSP_DIB_NORMAL_UP;
    const int down = (s & VQSP_STATE_DOWN_PRESSED)  ? VQSP_DIB_PRESSED_DOWN
                     : (s & VQSP_STATE_DOWN_HOVER) ? VQSP_DIB_HILITE_DOWN
                                                   : VQSP_DIB_NORMAL_DOWN;
    if (m_pStateDibs[up]) m_pStateDibs[up]->Draw(&memory, m_rcUp.left, m_rcUp.top, SRCCOPY, 255);
    if (m_pStateDibs[down]) m_pStateDibs[down]->Draw(&memory, m_rcDown.left, m_rcDown.top, SRCCOPY, 255);
    dc.BitBlt(client.left, client.top, w, h, &memory, 0, 0, SRCCOPY);
    // A bitmap still selected into a DC cannot be deleted, and bitmap is destroyed before memory.
    memory.SelectObject(previous);
}

void CVQ_SpinButtonCtrl::OnLButtonDown(UINT, CPoint point) {
    if (IsOwnerDrawn()) {
        const int part = HitTest(&point);
        if (part == VQSP_PART_UP) m_nSpinState |= VQSP_STATE_UP_PRESSED;
        if (part == VQSP_PART_DOWN) m_nSpinState |= VQSP_STATE_DOWN_PRESSED;
        // The window losing the capture hears of it.
        LifeGuard life(static_cast<CVQ_SpinButtonListenerAccu&>(*this));
        SetCapture();
        if (life.Destroyed()) return;
        Invalidate(TRUE);
    }
    Default();
}

void CVQ_SpinButtonCtrl::OnLButtonUp(UINT, CPoint) {
    if (IsOwnerDrawn()) {
        LifeGuard life(static_cast<CVQ_SpinButtonListenerAccu&>(*this));
        CVQ_Sender sender = Sender();
        // The bits noted at the press decide, not the point, so a release is reported even when
        // the cursor has left the part. The copy keeps the second test independent of what a
        // listener does during the first report.
        const UINT pressed = m_nSpinState;
        if (pressed & VQSP_STATE_UP_PRESSED) {
            if (!FireReleased(&sender, VQSP_PART_UP)) return;
        }
        if (pressed & VQSP_STATE_DOWN_PRESSED) {
            if (!FireReleased(&sender, VQSP_PART_DOWN)) return;
        }
        // Cleared after the reports, so a listener still finds the pressed bit in GetSpinState.
        m_nSpinState &= ~(VQSP_STATE_UP_PRESSED | VQSP_STATE_DOWN_PRESSED);
        // Another window's capture is not ended here.
        if (::GetCapture() == m_hWnd) {
            ::ReleaseCapture();
            if (life.Destroyed()) return;
        }
        Invalidate(TRUE);
    }
    Default();
}

void CVQ_SpinButtonCtrl::SetHover(int part) {
    const UINT bits = part == VQSP_PART_UP     ? VQSP_STATE_UP_HOVER
                      : part == VQSP_PART_DOWN ? VQSP_STATE_DOWN_HOVER
                                               : 0u;
    // Both hover bits go before at most one is added, and the pressed bits stay: 0x5 with the down
    // part becomes 0x1, then 0x9.
    const UINT state = (m_nSpinState & ~(VQSP_STATE_UP_HOVER | VQSP_STATE_DOWN_HOVER)) | bits;
    if (state == m_nSpinState) return;
    m_nSpinState = state;
    Invalidate(TRUE);
}

void CVQ_SpinButtonCtrl::OnMouseMove(UINT, CPoint point) {
    // While the timer runs, HoverTick alone tracks the hover.
    if (IsOwnerDrawn() && m_nHoverTimer == 0) {
        const int part = HitTest(&point);
        const UINT s = m_nSpinState;
        if ((part == VQSP_PART_UP && (s & VQSP_STATE_UP_HOVER) == 0) ||
            (part == VQSP_PART_DOWN && (s & VQSP_STATE_DOWN_HOVER) == 0)) {
            SetHover(part);
            // Once outside the window the cursor sends no more moves here unless captured, so the
            // timer has to find out that it left.
            m_nHoverTimer = SetTimer(kHoverTimer, kHoverInterval);
        } else if (part == VQSP_PART_NONE) {
            SetHover(VQSP_PART_NONE);
        }
    }
    Default();
}

void CVQ_SpinButtonCtrl::StopHoverTimer() {
    if (m_nHoverTimer != 0 && GetSafeHwnd() != NULL) KillTimer(m_nHoverTimer);
    // Cleared even without a window, because OnMouseMove starts a timer only while this is 0.
    m_nHoverTimer = 0;
}

void CVQ_SpinButtonCtrl::HoverTick() {
    const int part = HitTest(nullptr);
    SetHover(part);
    if (part == VQSP_PART_NONE) StopHoverTimer();
}

void CVQ_SpinButtonCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (m_nHoverTimer != 0 && nIDEvent == m_nHoverTimer) {
        // A face made native again while the watchdog ran stops it.
        if (IsOwnerDrawn())
            HoverTick();
        else
            StopHoverTimer();
        return;
    }
    // Other timer ids belong to the native control, which needs them for its auto-repeat.
    Default();
}

void CVQ_SpinButtonCtrl::RecordPlacement() {
    const RECT window = WindowRectInParent();
    m_rcSize = RECT{0, 0, window.right - window.left, window.bottom - window.top};
    m_ptPosition = POINT{window.left, window.top};
}

void CVQ_SpinButtonCtrl::PreSubclassWindow() {
    CSpinButtonCtrl::PreSubclassWindow();
    RecordPlacement();
}

void CVQ_SpinButtonCtrl::OnSize(UINT, int, int) {
    Default();
    // The whole window is measured, since the message's own numbers describe the client area only.
    const RECT window = WindowRectInParent();
    m_rcSize = RECT{0, 0, window.right - window.left, window.bottom - window.top};
}

void CVQ_SpinButtonCtrl::OnMove(int, int) {
    Default();
    const RECT window = WindowRectInParent();
    m_ptPosition = POINT{window.left, window.top};
}
