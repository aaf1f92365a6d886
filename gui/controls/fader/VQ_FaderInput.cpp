// The fader's mouse, key and step input: press, drag, page step, jump, zoom, glide, double click, right
// button, arrow keys and the wheel step message.
#include "gui/controls/fader/VQ_Fader.h"

#include <algorithm>
#include <climits>

namespace {

// A managed fader hands left-button and move events to its router only while no drag is running.
// Once a drag has begun, the same events are handled here directly, so the control that took the
// press also sees the moves and the release.
bool Routes(bool managed, bool dragging) {
    return managed && !dragging;
}

} // namespace

// The thumb where the stored value puts it, as the next paint will draw it, so that input does not
// depend on a paint having happened.
static void SyncThumb(CVQ_FaderGUIBase* look, const CVQ_Fader* fader) {
    if (look == nullptr) return;
    look->UpdateTrackRange(fader);
    const CVQSize<int> size = fader->GetSize();
    const long pos = look->ValueToPos(fader->GetValue(), fader);
    // Read before the thumb is touched, so that MarkDrawn below is called only for a look that was
    // not already stale. A look still waiting for a refresh is left as it was.
    const bool stale = look->IsStale();
    look->SetThumbPos(pos);
    look->PlaceThumb(RECT{0, 0, size.cx, size.cy}, fader);
    if (!stale) look->MarkDrawn();
}

// Calls that can run outside code are followed by a test of the life guard, because a listener or
// the parent may destroy the fader in the middle of a press. No member may be used once
// Destroyed() is true.
void CVQ_Fader::OnLButtonDown(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (Routes(IsManaged(), IsDragging())) {
        if (life.Destroyed()) return;
        tagsVQMemoryRCMouseEvent event = {VQMRC_MOUSE_BUTTONDOWN, point.x, point.y, CVQPoint<int>(), nFlags,
                                          VQMRC_BUTTON_LEFT};
        RouteMouseEvent(&event);
        return;
    }
    if (life.Destroyed()) return;
    BeginPress(nFlags, point);
    if (life.Destroyed()) return;
    OnMouseButtonDown(nFlags, point);
    if (life.Destroyed()) return;
    if (!InputDisabled() && (GetOptions() & VQF_ZOOMFADER)) SetZoomCursor(m_nZoomArea);
}

void CVQ_Fader::OnLButtonUp(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    // The dragging bit is still set when the release of a drag arrives, so that release goes to
    // EndPress even on a managed fader. A release without a drag is routed.
    if (Routes(IsManaged(), IsDragging())) {
        if (life.Destroyed()) return;
        tagsVQMemoryRCMouseEvent event = {VQMRC_MOUSE_BUTTONUP, point.x, point.y, CVQPoint<int>(), nFlags,
                                          VQMRC_BUTTON_LEFT};
        RouteMouseEvent(&event);
        return;
    }
    if (life.Destroyed()) return;
    EndPress(nFlags, point);
    if (life.Destroyed()) return;
    CVQ_Sender sender = MakeSender();
    // On a false result the handler leaves without touching the object again, so Default() is
    // skipped too.
    if (!FireDragState(&sender, 3, GetControlID())) return;
    Default();
}

void CVQ_Fader::OnMouseMove(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    // The base class sees every move first, even one that is then routed.
    CVQ_SimpleControl::OnMouseMove(nFlags, point);
    if (life.Destroyed()) return;
    if (Routes(IsManaged(), IsDragging())) {
        if (life.Destroyed()) return;
        tagsVQMemoryRCMouseEvent event = {VQMRC_MOUSE_MOVE, point.x, point.y, CVQPoint<int>(), nFlags,
                                          VQMRC_BUTTON_NONE};
        RouteMouseEvent(&event);
        return;
    }
    if (!life.Destroyed()) MouseMoveImpl(nFlags, point);
}

void CVQ_Fader::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (Routes(IsManaged(), IsDragging())) {
        if (life.Destroyed()) return;
        tagsVQMemoryRCMouseEvent event = {VQMRC_MOUSE_DOUBLECLICK, point.x, point.y, CVQPoint<int>(), nFlags,
                                          VQMRC_BUTTON_LEFT};
        RouteMouseEvent(&event);
        return;
    }
    if (life.Destroyed()) return;
    DoubleClickImpl(nFlags, point);
    if (!life.Destroyed()) Default();
}

void CVQ_Fader::OnRButtonDown(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    // Unlike the left button, the right button is routed for a managed fader even during a drag.
    if (IsManaged()) {
        if (life.Destroyed()) return;
        tagsVQMemoryRCMouseEvent event = {VQMRC_MOUSE_BUTTONDOWN, point.x, point.y, CVQPoint<int>(), nFlags,
                                          VQMRC_BUTTON_RIGHT};
        RouteMouseEvent(&event);
        return;
    }
    if (life.Destroyed()) return;
    RButtonDownImpl(nFlags, point);
    if (!life.Destroyed()) OnMouseButtonDown(nFlags, point);
}

void CVQ_Fader::OnRButtonUp(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (IsManaged()) {
        if (life.Destroyed()) return;
        tagsVQMemoryRCMouseEvent event = {VQMRC_MOUSE_BUTTONUP, point.x, point.y, CVQPoint<int>(), nFlags,
                                          VQMRC_BUTTON_RIGHT};
        RouteMouseEvent(&event);
        return;
    }
    if (life.Destroyed()) return;
    RButtonUpImpl(nFlags, point);
    if (!life.Destroyed()) Default();
}

// Takes an event in the parent's coordinates and turns it into the fader's own: with the fader at
// (100, 40), parent point (130, 45) becomes (30, 5). It calls the inner handlers, not the On...
// ones, which would route a managed fader's event again. Other buttons and unknown kinds are
// ignored.
void CVQ_Fader::OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool) {
    if (event == nullptr) return;
    const CVQPoint<int> position = GetPosition();
    const CPoint point(event->parentPoint.x - position.x, event->parentPoint.y - position.y);
    switch (event->kind) {
    case VQMRC_MOUSE_MOVE:
        MouseMoveImpl(event->keyFlags, point);
        break;
    case VQMRC_MOUSE_BUTTONDOWN:
        if (event->button == VQMRC_BUTTON_LEFT)
            BeginPress(event->keyFlags, point);
        else if (event->button == VQMRC_BUTTON_RIGHT)
            RButtonDownImpl(event->keyFlags, point);
        break;
    case VQMRC_MOUSE_BUTTONUP:
        if (event->button == VQMRC_BUTTON_LEFT)
            EndPress(event->keyFlags, point);
        else if (event->button == VQMRC_BUTTON_RIGHT)
            RButtonUpImpl(event->keyFlags, point);
        break;
    case VQMRC_MOUSE_DOUBLECLICK:
        if (event->button == VQMRC_BUTTON_LEFT) DoubleClickImpl(event->keyFlags, point);
        break;
    default:
        break;
    }
}

// Decides what a left press does: on the thumb it starts a drag, elsewhere it jumps or steps a
// page. The drag state 1 is reported at the end in each of these cases, and also when input is
// disabled, but not when there is no look.
void CVQ_Fader::BeginPress(UINT, CPoint point) {
    CLife life(LifeList());
    if (GetSafeHwnd() != NULL) {
        SetFocus();
        if (life.Destroyed()) return;
    }
    if (!m_pLook) return;
    const UINT options = GetOptions();
    if (!InputDisabled()) {
        SyncThumb(m_pLook.get(), this);
        // Small and smart controls have no track to click: a press anywhere on them starts a drag.
        if (m_pLook->HitThumb(point, this) || (options & (VQF_SMALLCONTROL | VQF_SMART_CONTROL))) {
            const CVQRect<int> t = m_pLook->GetThumbRect();
            const RECT thumb = {t.left, t.top, t.right, t.bottom};
            if ((options & VQF_QUILL_FADER) && m_dragOverlay.Get() != nullptr) {
                quillFaderState& o = *m_dragOverlay;
                const RECT inner = {thumb.left + o.insets.left, thumb.top + o.insets.top,
                                    thumb.right - o.insets.right, thumb.bottom - o.insets.bottom};
                // Only the border of the thumb, between its outline and the inset rectangle,
                // starts the overlay pull. With a thumb from x 100 to 140 and side insets of 10, x
                // 105 pulls on the left side, 135 on the other, and 120 is an ordinary drag.
                // PtInRect leaves out the right and bottom edges, so 130 already counts as border.
                if (::PtInRect(&thumb, point) && !::PtInRect(&inner, point)) {
                    o.active = true;
                    o.thumbPos = POINT{thumb.left, thumb.top};
                    o.grab = POINT{point.x - thumb.left, point.y - thumb.top};
                    o.side = point.x < thumb.left + o.insets.left;
                    if (GetSafeHwnd() != NULL) m_nBandTimer = SetTimer(VQF_TIMER_BAND, VQF_BAND_PERIOD);
                    o.timer.GetElapsed();
                }
            }
            if (GetSafeHwnd() != NULL) SetCapture();
            SetStateBit(VQF_STATE_DRAGGING, true);
            if (life.Destroyed()) return;
            // Two sets of start values are kept. The last point and the thumb position move along
            // with DragTo, while the press point and press rectangle stay fixed for the whole
            // drag, as ZoomDrag measures from them.
            m_lastMousePoint = point;
            m_dragThumbPos = m_pLook->GetThumbPos();
            m_pressPoint = point;
            m_pressThumbRect = thumb;
        } else if (options & VQF_POSITIONFADER) {
            JumpToPoint(point);
        } else {
            OnTrackClick(point);
        }
        if (life.Destroyed()) return;
    }
    PostDragState(1);
    CVQ_Sender sender = MakeSender();
    static_cast<void>(FireDragState(&sender, 1, GetControlID()));
}

// Moves the thumb by the mouse's way since the last call, derives the value from it and returns
// the scroll code for Notify. After the value is set only locals are used, since that call may
// destroy the fader; the caller has to test for it.
int CVQ_Fader::DragTo(UINT flags, CPoint point) {
    if (!m_pLook) return 0;
    const int trackStart = m_pLook->GetTrackStart();
    const int trackEnd = m_pLook->GetTrackEnd();
    const UINT options = GetOptions();
    const bool horizontal = (options & VQF_HORIZONTAL) != 0;
    const bool small = (options & (VQF_SMALLCONTROL | VQF_SMART_CONTROL)) != 0;
    double delta;
    if (horizontal) {
        delta = point.x - m_lastMousePoint.x;
        // Small controls add up both axes: 3 pixels right and 2 up give a delta of 5. In the
        // vertical case below, a move to the right lowers the position, which raises the value.
        if (small) delta += m_lastMousePoint.y - point.y;
    } else {
        delta = point.y - m_lastMousePoint.y;
        if (small) delta += m_lastMousePoint.x - point.x;
    }
    // With Shift held a pixel counts as a tenth. The position is kept as a double so that such
    // fractions add up over several moves instead of being lost.
    if ((options & VQF_SHIFTACCURACY) && (flags & MK_SHIFT)) delta = delta / 10.0;
    double p = m_dragThumbPos + delta;
    m_lastMousePoint = point;
    // Stored before the clamp below, so the mouse must come back as far as it overshot before the
    // thumb moves again. With the track ending at 200 and a position of 230, going back 20 gives
    // 210 and the thumb stays at 200.
    m_dragThumbPos = p;
    m_pLook->SetThumbPos(static_cast<long>(p));
    int clamped = 0; // 1 at the end, -1 at the start
    if (p > trackEnd) {
        m_pLook->SetThumbPos(trackEnd);
        p = trackEnd;
        clamped = 1;
    } else if (p < trackStart) {
        m_pLook->SetThumbPos(trackStart);
        p = trackStart;
        clamped = -1;
    }
    int code = SB_THUMBTRACK;
    // SB_BOTTOM stands for the maximum and SB_TOP for the minimum in both directions. A vertical
    // fader has its maximum at the track start, hence the swapped codes. A position exactly on the
    // end still gives SB_THUMBTRACK.
    if (horizontal)
        code = clamped > 0 ? SB_BOTTOM : clamped < 0 ? SB_TOP : SB_THUMBTRACK;
    else
        code = clamped > 0 ? SB_TOP : clamped < 0 ? SB_BOTTOM : SB_THUMBTRACK;
    // Widened before the subtraction, because a range from a large negative minimum to a large
    // maximum does not fit in an int.
    const double range = static_cast<double>(static_cast<long long>(m_nMaximum) - m_nMinimum);
    double v;
    // A track of no length gives the maximum and avoids a division by zero. Otherwise, with values
    // 0 to 100 and a track from 20 to 220, position 70 gives 25 on a horizontal fader and 75 on a
    // vertical one.
    if (trackEnd == trackStart)
        v = m_nMaximum;
    else if (horizontal)
        v = range * (p - trackStart) / (trackEnd - trackStart) + m_nMinimum;
    else
        v = m_nMaximum - range * (p - trackStart) / (trackEnd - trackStart);
    // Limited before the cast, since converting a double outside the int range is undefined. The
    // cast then cuts towards zero, so 25.9 becomes 25.
    v = std::max<double>(INT_MIN, std::min<double>(INT_MAX, v));
    const int value = static_cast<int>(v);
    if (value != m_nValue) {
        // An inert fader only records where it should go; GlideTick brings the value there step by
        // step.
        if (options & VQF_INERT_FADER) {
            m_nGlideTarget = value;
            if (horizontal) GlideTick();
        } else {
            AssignValue(value);
        }
    }
    return code;
}

// Without a drag this only updates the zoom strip and cursor. During a drag the first match takes
// the move: an active overlay pull, then a zoom, then the plain thumb drag.
void CVQ_Fader::MouseMoveImpl(UINT flags, CPoint point) {
    CLife life(LifeList());
    const UINT options = GetOptions();
    if (!IsDragging() && !InputDisabled() && (options & VQF_ZOOMFADER)) {
        SyncThumb(m_pLook.get(), this);
        // Updated only between drags, so the strip under the mouse at the press stays in force
        // until the drag ends.
        m_nZoomArea = ZoomAreaAt(point);
        SetZoomCursor(m_nZoomArea);
    }
    if (!IsDragging() || InputDisabled()) return;
    if ((options & VQF_QUILL_FADER) && m_dragOverlay.Get() != nullptr && m_dragOverlay->active) {
        MoveDragOverlay(point);
        if (!life.Destroyed()) Redraw(TRUE);
        return;
    }
    if (options & VQF_ZOOMFADER) {
        // False means that the press was not on a zoom strip, and the move goes on as an ordinary
        // drag.
        const bool zoomed = ZoomDrag(point);
        if (life.Destroyed()) return;
        if (zoomed) {
            Redraw(TRUE);
            return;
        }
    }
    const int code = DragTo(flags, point);
    if (life.Destroyed()) return;
    if ((options & VQF_SYNCHRONDRAWING) && GetSafeHwnd() != NULL) {
        // Paints at once, so that the new thumb position is on screen before the parent and
        // listeners are told.
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        if (life.Destroyed()) return;
    }
    Notify(code, 1);
}

void CVQ_Fader::EndPress(UINT, CPoint) {
    CLife life(LifeList());
    if (IsDragging() && !InputDisabled()) {
        // Releases the capture only if this window holds it. ReleaseCapture sends a message to the
        // window synchronously, hence the life test after it.
        if (GetSafeHwnd() != NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
        if (life.Destroyed()) return;
        // Sent before the dragging bit is cleared, so whoever receives it still finds the fader in
        // its drag.
        if (!Notify(SB_THUMBPOSITION, 2)) return;
        SetStateBit(VQF_STATE_DRAGGING, false);
        if (life.Destroyed()) return;
    }
    // Reported for every release that gets here, even if no drag was running.
    PostDragState(3);
    if ((GetOptions() & VQF_QUILL_FADER) && m_dragOverlay.Get() != nullptr) {
        quillFaderState& o = *m_dragOverlay;
        o.active = false;
        o.pull = 0;
        o.speed = 0.0;
        if (GetSafeHwnd() != NULL) KillTimer(VQF_TIMER_BAND);
        m_nBandTimer = 0;
        if (o.window && o.window->GetSafeHwnd() != NULL) o.window->ShowWindow(SW_HIDE);
        Redraw(TRUE);
    }
}

void CVQ_Fader::OnTrackClick(CPoint point) {
    if (!m_pLook) return;
    CLife life(LifeList());
    // Shift turns the page step into a single step.
    int step = IsShiftDown() ? 1 : m_nPageSize;
    SyncThumb(m_pLook.get(), this);
    const bool due = m_pLook->PageStepDirection(point, step, this);
    CVQ_Sender sender = MakeSender();
    if (due) {
        // Listeners are asked only when the look says that a step is due, and they can refuse it.
        // The FirePageStep below comes in either case, also when nothing was moved.
        const bool allowed = FireQueryPageStep(&sender, step);
        if (life.Destroyed()) return;
        if (allowed) {
            StepPos(step);
            if (life.Destroyed()) return;
        }
    }
    static_cast<void>(FirePageStep(&sender, step));
}

void CVQ_Fader::JumpToPoint(CPoint point) {
    if (!m_pLook) return;
    const int value = m_pLook->PosToValue(point, this);
    SetPosEx(value, false, false);
}

// On the thumb this toggles between the default and the value before it. With default 50 and value
// 30, the first double click stores 30 and sets 50, the second sets 30 again.
void CVQ_Fader::DoubleClickImpl(UINT, CPoint point) {
    if (InputDisabled() || !m_pLook) return;
    const UINT options = GetOptions();
    SyncThumb(m_pLook.get(), this);
    if (m_pLook->HitThumb(point, this) || (options & (VQF_SMALLCONTROL | VQF_SMART_CONTROL))) {
        if (options & VQF_NO_DEFAULT_VALUE_VIA_DBL_CLICK) return;
        if (m_nValue == m_nDefaultValue) {
            SetPos(m_nValueBeforeReset, true, false);
        } else {
            m_nValueBeforeReset = m_nValue;
            SetPos(m_nDefaultValue, true, false);
        }
        return;
    }
    // Windows sends the second press of a fast pair as a double click, so it has to step here or
    // quick clicks on the track would lose every other step.
    OnTrackClick(point);
}

void CVQ_Fader::RButtonDownImpl(UINT, CPoint) {
    CLife life(LifeList());
    if (GetSafeHwnd() != NULL) {
        SetFocus();
        if (life.Destroyed()) return;
    }
    CVQ_Sender sender = MakeSender();
    static_cast<void>(FireRButtonDown(&sender, GetControlID(), GetPos()));
}

// The right button's release also ends a running drag, in the same order as EndPress: capture,
// notification, then the dragging bit.
void CVQ_Fader::RButtonUpImpl(UINT, CPoint) {
    CLife life(LifeList());
    if (IsDragging() && !InputDisabled()) {
        if (GetSafeHwnd() != NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
        if (life.Destroyed()) return;
        if (!Notify(SB_THUMBPOSITION, 0)) return;
        SetStateBit(VQF_STATE_DRAGGING, false);
        if (life.Destroyed()) return;
    }
    const UINT options = GetOptions();
    if ((options & VQF_INPUT_NOTIFICATION) && (options & VQF_DISABLE_MESSAGES) == 0 && GetSafeHwnd() != NULL) {
        // SendMessage returns only after the parent has handled the message, and the parent may
        // destroy the fader while doing so.
        if (CWnd* parent = GetParent()) {
            ::SendMessageA(parent->GetSafeHwnd(), VQF_MSG_RBUTTONUP, GetControlID(), static_cast<LPARAM>(GetPos()));
            if (life.Destroyed()) return;
        }
    }
    CVQ_Sender sender = MakeSender();
    static_cast<void>(FireRButtonUp(&sender, GetControlID(), GetPos()));
}

void CVQ_Fader::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CLife life(LifeList());
    const UINT options = GetOptions();
    if (options & VQF_INPUT_NOTIFICATION) {
        // Bit 14 is set when the key was already down, so auto-repeat is dropped here. Without
        // VQF_INPUT_NOTIFICATION the test is not reached and a held arrow key keeps stepping.
        if (nFlags & 0x4000) return;
        if ((options & VQF_DISABLE_MESSAGES) == 0 && GetSafeHwnd() != NULL) {
            // The message parameter is built again from its parts, flags in the high word and
            // repeat count in the low: 0x014D and 1 give 0x014D0001.
            if (CWnd* parent = GetParent()) {
                ::SendMessageA(parent->GetSafeHwnd(), WM_KEYDOWN, nChar,
                               static_cast<LPARAM>((static_cast<DWORD>(nFlags) << 16) | (nRepCnt & 0xFFFF)));
                if (life.Destroyed()) return;
            }
        }
        CVQ_Sender sender = MakeSender();
        // A false result stops both the arrow step and the base class handling.
        if (!FireKeyDown(&sender, nChar, nRepCnt, nFlags)) return;
    }
    // Left and down lower the value, up and right raise it, whatever the fader's direction.
    if (nChar == VK_LEFT || nChar == VK_DOWN)
        StepPos(-1);
    else if (nChar == VK_UP || nChar == VK_RIGHT)
        StepPos(1);
    if (life.Destroyed()) return;
    CVQ_SimpleControl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CVQ_Fader::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    CLife life(LifeList());
    const UINT options = GetOptions();
    if (options & VQF_INPUT_NOTIFICATION) {
        if ((options & VQF_DISABLE_MESSAGES) == 0 && GetSafeHwnd() != NULL) {
            if (CWnd* parent = GetParent()) {
                ::SendMessageA(parent->GetSafeHwnd(), WM_KEYUP, nChar,
                               static_cast<LPARAM>((static_cast<DWORD>(nFlags) << 16) | (nRepCnt & 0xFFFF)));
                if (life.Destroyed()) return;
            }
        }
        CVQ_Sender sender = MakeSender();
        // As with key down, a false result keeps the key from the base class; repeats are not
        // filtered here.
        if (!FireKeyUp(&sender, nChar, nRepCnt, nFlags)) return;
    }
    CVQ_SimpleControl::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CVQ_Fader::OnWheelStep(WPARAM wParam, LPARAM) {
    // Only the sign of this 16-bit word sets the step, not its size: 1 and 120 both give +10,
    // 0xFFFF gives -10. With Shift it is one step either way. Zero has no direction and is
    // dropped.
    const UINT w = LOWORD(wParam);
    if (w == 0) return;
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    CLife life(LifeList());
    CVQ_Sender sender = MakeSender();
    // Asked before anything moves, with the raw word and the cursor in screen coordinates; false
    // cancels the step.
    if (!FireWheelStep(&sender, w, &cursor)) return;
    int step = IsShiftDown() ? 1 : 10;
    if (w & 0x8000) step = -step;
    StepPos(step);
}

// Returns 1 for the left strip of the thumb, 2 top, 3 right, 4 bottom and 0 for none. The strips
// overlap at the corners and the first match wins, so the top left corner counts as left. It reads
// the placed thumb rectangle, so SyncThumb has to run first.
int CVQ_Fader::ZoomAreaAt(CPoint point) const {
    if (!m_pLook) return 0;
    const CVQRect<int> t = m_pLook->GetThumbRect();
    const RECT strips[4] = {{t.left, t.top, t.left + m_thumbAreas.left, t.bottom},
                            {t.left, t.top, t.right, t.top + m_thumbAreas.top},
                            {t.right - m_thumbAreas.right, t.top, t.right, t.bottom},
                            {t.left, t.bottom - m_thumbAreas.bottom, t.right, t.bottom}};
    for (int i = 0; i < 4; ++i)
        if (::PtInRect(&strips[i], point)) return i + 1;
    return 0;
}

void CVQ_Fader::SetZoomCursor(int area) {
    LPCSTR shape = IDC_ARROW;
    if (area == 1 || area == 3)
        shape = IDC_SIZEWE;
    else if (area == 2 || area == 4)
        shape = IDC_SIZENS;
    ::SetCursor(::LoadCursorA(NULL, shape));
}

// Resizes the thumb about its centre by moving two opposite edges by the same amount. Pulling the
// left strip 5 pixels outward turns 100..140 into 95..145. Measuring from the press rectangle
// keeps the limits below from piling up from move to move.
bool CVQ_Fader::ZoomDrag(CPoint point) {
    const int minimum = m_pLook ? m_pLook->GetMinThumbSize() : 25;
    RECT r = m_pressThumbRect;
    const RECT& p = m_pressThumbRect;
    LONG* start;
    LONG* end;
    switch (m_nZoomArea) {
    case 1: {
        const int d = point.x - m_pressPoint.x;
        r.left = p.left + d;
        r.right = p.right - d;
        start = &r.left;
        end = &r.right;
        break;
    }
    case 3: {
        const int d = point.x - m_pressPoint.x;
        r.left = p.left - d;
        r.right = p.right + d;
        start = &r.left;
        end = &r.right;
        break;
    }
    case 2: {
        const int d = point.y - m_pressPoint.y;
        r.top = p.top + d;
        r.bottom = p.bottom - d;
        start = &r.top;
        end = &r.bottom;
        break;
    }
    case 4: {
        const int d = point.y - m_pressPoint.y;
        r.top = p.top - d;
        r.bottom = p.bottom + d;
        start = &r.top;
        end = &r.bottom;
        break;
    }
    default:
        return false;
    }
    // Also catches edges that have crossed. With a minimum of 25, both 115..125 and the crossed
    // 125..115 become 107..132, so the thumb stays about its centre.
    if (*end - *start < minimum) {
        *start = *start - (*start - *end + 1 + minimum) / 2;
        *end = *start + minimum;
    }
    return ApplyZoomRect(r);
}

bool CVQ_Fader::ApplyZoomRect(RECT rect) {
    if (!m_pLook) return false;
    const CVQSize<int> size = GetSize();
    const CVQRect<int> m = m_pLook->GetThumbMargins();
    const RECT inner = {m.left, m.top, size.cx - m.right, size.cy - m.bottom};
    RECT r;
    // The new thumb is cut to the control less its margins. If nothing is left over, the size
    // becomes zero.
    if (!::IntersectRect(&r, &rect, &inner)) r = RECT{0, 0, 0, 0};
    m_pLook->SetThumbSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
    CLife life(LifeList());
    // The value follows the centre of the resized thumb, for instance x 120 for 95..145.
    JumpToPoint(CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    // True says only that the move was used up. The caller tests its own life guard before it
    // looks at the result.
    if (life.Destroyed()) return true;
    Notify(SB_THUMBTRACK, 0);
    return true;
}

// Steps a tenth of the way, at least one, never past the target; quiet once there.
void CVQ_Fader::GlideTick() {
    if ((GetOptions() & VQF_INERT_FADER) == 0 || m_nGlideTarget == m_nValue) return;
    // Computed in long long, as the distance between two ints may not fit in an int. From 0
    // towards 100 the steps are 10, then 9 from the remaining 90; below a gap of 10 the division
    // gives 0 and the step becomes 1 in the direction of the target.
    const long long gap = static_cast<long long>(m_nGlideTarget) - m_nValue;
    long long step = gap / 10;
    if (step == 0) step = gap > 0 ? 1 : -1;
    m_nValue = static_cast<int>(m_nValue + step);
    CLife life(LifeList());
    Redraw(TRUE);
    if (life.Destroyed()) return;
    Notify(SB_THUMBPOSITION, 0);
}
