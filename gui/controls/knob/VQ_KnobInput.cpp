// The knob's input: press, drag and rotation, releases, double click and steps, and its window messages.
#include "gui/controls/knob/VQ_Knob.h"

#include "gui/controls/meter/VQDrawerControlHandlers.h"
#include "gui/core/VQCoreSettings.h"

#include <cmath>
#include <cstdlib>

namespace {

// The pointer's angle uses single-precision pi; the fraction of a mouse angle the exact one.
const double kPointerPi = 3.1415927f;
const double kPi = 3.14159265358979323846;

} // namespace

BEGIN_MESSAGE_MAP(CVQ_Knob, CVQ_SimpleControl)
ON_WM_DESTROY()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_ENABLE()
ON_MESSAGE(VQK_MSG_STEP, OnStepMessage)
ON_WM_SHOWWINDOW()
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

bool CVQ_Knob::NotifyValue(long v, bool send) {
    // With no notify window there is nobody to tell; true means only that the knob still exists.
    if (!::IsWindow(m_hNotifyWindow)) return true;
    const WPARAM wParam = static_cast<WPARAM>(GetControlID());
    const LPARAM lParam = static_cast<LPARAM>(v);
    if (!send) {
        ::PostMessageA(m_hNotifyWindow, VQK_MSG_VALUE, wParam, lParam);
        return true;
    }
    // A sent message runs the receiver's code before the call returns, and that code may delete
    // the knob. False then tells the caller to touch no member again; a posted message cannot have
    // this effect here.
    CLife life(LifeList());
    ::SendMessageA(m_hNotifyWindow, VQK_MSG_VALUE, wParam, lParam);
    return !life.Destroyed();
}

// Nudges the value one step towards the pressed side and arms the drag that DragMove continues.
// Every call that can run other code is followed by a check that the knob still exists.
void CVQ_Knob::LeftPress(CPoint point) {
    CLife life(LifeList());
    if (GetSafeHwnd() != NULL) {
        SetFocus();
        if (life.Destroyed()) return;
    }
    const long before = GetValue();
    m_lastMousePoint = point;
    // Keeps the value that DoubleClick can bring back. With default 50, a press at 70 stores 70;
    // after the reset to 50 the first press of the next double click moves the value only to 49 or
    // 51, so 70 is not overwritten.
    if (std::llabs(static_cast<long long>(before) - m_nDefaultValue) > 1) m_nValueBeforeReset = before;
    const RECT& client = GetStoredClientRect();
    // The exact middle counts as left: in a knob 60 wide, x = 30 steps down and x = 31 steps up.
    const long long step = point.x > (client.right - client.left) / 2 ? 1 : -1;
    // Worked out before the listeners run, so a value they set during the button event is replaced
    // by this one.
    const long nudged = Clamp(static_cast<long long>(before) + step);
    NotifyValue(before, false);
    CVQ_Sender sender = WindowSender();
    // False means that a listener destroyed the knob.
    if (!FireLButtonDown(&sender, GetControlID())) return;
    Redraw(TRUE);
    if (life.Destroyed()) return;
    // A knob without a window cannot take the mouse capture, but it still gets the state bit
    // below, which is what DragMove tests.
    if (GetSafeHwnd() != NULL) {
        // The window losing the capture hears of it at once.
        SetCapture();
        if (life.Destroyed()) return;
    }
    SetStateBit(VQK_STATE_CAPTURE, true);
    if (life.Destroyed()) return;
    // In rotate mode this makes the first move put the cursor on the pointer instead of reading an
    // angle.
    m_nRotateState = kRotatePressed;
    SetValue(nudged);
    if (life.Destroyed()) return;
    // The notify window also hears the value the press left.
    if (nudged != before) NotifyValue(GetValue(), false);
}

// Turns an offset from the centre into a fraction of the range, clockwise, with straight up at
// 0.5. Directly right gives 0.75 on the full circle and 0.8 on the 300 degree sweep. In the gap at
// the bottom of that sweep the result passes 0 or 1, up to about 1.1, so the caller has to clamp.
double CVQ_Knob::AngleToFraction(int dx, int dy) const {
    // The centre itself has no direction and counts as the middle of the range.
    if (dx == 0 && dy == 0) return 0.5;
    const double k = (GetOptions() & VQK_360DEGREES) ? 0.5 : 0.6;
    return std::atan2(static_cast<double>(dx), -static_cast<double>(dy)) * k / kPi + 0.5;
}

void CVQ_Knob::PlaceCursor(POINT client) {
    if (GetSafeHwnd() == NULL) return;
    ClientToScreen(&client);
    ::SetCursorPos(client.x, client.y);
}

// Turns a mouse position into a value, by distance moved or by angle. In rotate mode
// m_nRotateState goes from pressed to cursor placed to idle, and only idle moves read the angle.
void CVQ_Knob::ApplyMousePoint(CPoint point, const RECT& client) {
    long long v = GetValue();
    const bool fullCircle = (GetOptions() & VQK_360DEGREES) != 0;
    // The maximum must be at least 1 because the rotate branch divides by it.
    const bool rotate = IsMouseRotateAllowed() && (GetOptions() & VQK_MOUSEROTATE) && m_nMaximum >= 1;
    if (!rotate) {
        // Right and up both raise the value: 3 pixels right and 2 up add 5.
        v += static_cast<long long>(point.x - m_lastMousePoint.x) + (m_lastMousePoint.y - point.y);
    } else {
        // One radius serves both axes, so the centre lies at (left + r, top + r).
        const int r = client.bottom / 2;
        if (m_nRotateState == kRotatePressed) {
            const double f = static_cast<double>(v) / m_nMaximum;
            // The inverse of AngleToFraction, as an anticlockwise angle from the right. A fraction
            // of 0.5 gives pi/2, straight up, in both modes; on the sweep 0 gives 240 degrees and
            // 1 gives -60. Changing one formula without the other would make the value jump when a
            // drag starts.
            const double phi = fullCircle ? (3.0 - 4.0 * f) * kPointerPi / 2.0 : (4.0 - 5.0 * f) * kPointerPi / 3.0;
            const POINT onPointer = {client.left + r + static_cast<int>(std::cos(phi) * (r - 1)),
                                     client.top + r - static_cast<int>(std::sin(phi) * (r - 1))};
            PlaceCursor(onPointer);
            m_nRotateState = kRotateCursorPlaced;
            return;
        }
        if (m_nRotateState == kRotateCursorPlaced) {
            // The move that placing the cursor caused.
            m_nRotateState = kRotateIdle;
            return;
        }
        // With a maximum of 100 on the sweep, a value of 95 and a pointer at 0.05 differ by 0.9,
        // so the value stays at 95 instead of falling to 5.
        const double f = AngleToFraction(point.x - client.left - r, point.y - client.top - r);
        const double current = static_cast<double>(v) / m_nMaximum;
        // Without the full circle a jump across the gap of the sweep is refused.
        if (fullCircle || std::fabs(current - f) < 0.5) v = static_cast<long long>(m_nMaximum * f);
    }
    SetValue(Clamp(v));
}

// Needs both the capture bit and a held left button to change the value. A move without the
// capture bit can only report the hover point.
void CVQ_Knob::DragMove(UINT keyFlags, CPoint point) {
    CLife life(LifeList());
    if ((GetState() & VQK_STATE_CAPTURE) == 0 || (keyFlags & MK_LBUTTON) == 0) {
        if ((GetState() & VQK_STATE_CAPTURE) == 0 && VQCoreSettings().hoverReport) SetHoverPoint(&point);
        return;
    }
    ApplyMousePoint(point, GetStoredClientRect());
    if (life.Destroyed()) return;
    // Updated after ApplyMousePoint, which measures the distance from the previous point.
    m_lastMousePoint = point;
    NotifyValue(GetValue(), false);
    CVQ_Sender sender = WindowSender();
    if (FireValueChanged(&sender, GetControlID(), static_cast<double>(GetValue()))) Redraw(TRUE);
}

void CVQ_Knob::LeftRelease() {
    CLife life(LifeList());
    if (GetState() & VQK_STATE_CAPTURE) {
        // Releases the capture only if this window still holds it, so that another window's
        // capture is left alone.
        if (GetSafeHwnd() != NULL && ::GetCapture() == m_hWnd) {
            ::ReleaseCapture();
            if (life.Destroyed()) return;
        }
        SetStateBit(VQK_STATE_CAPTURE, false);
        if (life.Destroyed()) return;
    }
    // Listeners hear of the release even when no captured press came before it.
    CVQ_Sender sender = WindowSender();
    static_cast<void>(FireLButtonUp(&sender, GetControlID()));
}

void CVQ_Knob::RightPress() {
    NotifyValue(GetValue(), false);
    CVQ_Sender sender = WindowSender();
    static_cast<void>(FireRButtonDown(&sender, GetControlID()));
}

void CVQ_Knob::RightRelease() {
    CVQ_Sender sender = WindowSender();
    static_cast<void>(FireRButtonUp(&sender, GetControlID()));
}

// The outer quarters act as one more press; the middle half switches between the default and the
// remembered value. In a knob 100 wide, x from 25 to 75 is the middle.
void CVQ_Knob::DoubleClick(CPoint point) {
    const RECT& client = GetStoredClientRect();
    const int width = client.right - client.left;
    if (point.x < width / 4 || point.x > 3 * width / 4) {
        LeftPress(point);
        return;
    }
    CLife life(LifeList());
    // A difference of 1 still counts as being at the default, because the first press of the
    // double click has already nudged the value.
    if (std::llabs(static_cast<long long>(m_nValue) - m_nDefaultValue) <= 1)
        SetValue(m_nValueBeforeReset);
    else
        value = defaultValue;
    if (life.Destroyed()) return;
    NotifyValue(GetValue(), false);
    Redraw(TRUE);
}

void CVQ_Knob::Step(int delta) {
    CLife life(LifeList());
    long long v = static_cast<long long>(GetValue()) + delta;
    const long long top = m_nMaximum;
    // With a top of 100, -3 becomes 97, 103 becomes 3 and 200 becomes 100. Without the full circle
    // the value stops at the limits through Clamp.
    if ((GetOptions() & VQK_360DEGREES) && top > 0) {
        // The wrap by whole turns: below 0 into 0..top-1, above the top into 1..top.
        if (v < 0) {
            v %= top;
            if (v < 0) v += top;
        } else if (v > top) {
            v %= top;
            if (v == 0) v = top;
        }
    }
    const long clamped = Clamp(v);
    // Sent before SetValue, so the notify window handles the new value while the knob still holds
    // the old one.
    if (!NotifyValue(clamped, true)) return;
    SetValue(clamped);
    if (!life.Destroyed()) Redraw(TRUE);
}

LRESULT CVQ_Knob::OnStepMessage(WPARAM wParam, LPARAM) {
    // The low word is read as signed, so 0xFFFF means -1. Only the sign sets the direction; the
    // step is 10, or 1 with Shift held, and zero does nothing.
    const short amount = static_cast<short>(LOWORD(wParam));
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    if (amount > 0)
        Step(shift ? 1 : 10);
    else if (amount < 0)
        Step(shift ? -1 : -10);
    return 1;
}

// Passes the event on for a managed knob and returns true without touching the object again, as
// the routing may have destroyed it. False leaves the event to the caller.
bool CVQ_Knob::RouteWindowless(int kind, int button, UINT keyFlags, CPoint point) {
    if (!IsManaged()) return false;
    tagsVQMemoryRCMouseEvent event = {kind, point.x, point.y, CVQPoint<int>(), keyFlags, button};
    RouteMouseEvent(&event);
    return true;
}

void CVQ_Knob::OnLButtonDown(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (!RouteWindowless(VQMRC_MOUSE_BUTTONDOWN, VQMRC_BUTTON_LEFT, nFlags, point)) LeftPress(point);
    if (!life.Destroyed()) OnMouseButtonDown(nFlags, point);
}

void CVQ_Knob::OnRButtonDown(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    const bool routed = (GetState() & VQK_STATE_RPRESSED) == 0 &&
                        RouteWindowless(VQMRC_MOUSE_BUTTONDOWN, VQMRC_BUTTON_RIGHT, nFlags, point);
    if (!routed && !life.Destroyed()) RightPress();
    if (!life.Destroyed()) OnMouseButtonDown(nFlags, point);
}

void CVQ_Knob::OnLButtonUp(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    // While the capture bit is set, the release and the moves go straight to this knob, so a drag
    // ends where it began.
    const bool routed = (GetState() & VQK_STATE_CAPTURE) == 0 &&
                        RouteWindowless(VQMRC_MOUSE_BUTTONUP, VQMRC_BUTTON_LEFT, nFlags, point);
    if (!routed && !life.Destroyed()) LeftRelease();
    if (!life.Destroyed()) Default();
}

void CVQ_Knob::OnRButtonUp(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    const bool routed = (GetState() & VQK_STATE_CAPTURE) == 0 &&
                        RouteWindowless(VQMRC_MOUSE_BUTTONUP, VQMRC_BUTTON_RIGHT, nFlags, point);
    if (!routed && !life.Destroyed()) RightRelease();
    if (!life.Destroyed()) Default();
}

void CVQ_Knob::OnMouseMove(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    const bool routed = (GetState() & VQK_STATE_CAPTURE) == 0 &&
                        RouteWindowless(VQMRC_MOUSE_MOVE, VQMRC_BUTTON_NONE, nFlags, point);
    if (!routed && !life.Destroyed()) DragMove(nFlags, point);
    if (!life.Destroyed()) CVQ_SimpleControl::OnMouseMove(nFlags, point);
}

void CVQ_Knob::OnLButtonDblClk(UINT, CPoint point) {
    CLife life(LifeList());
    // Double clicks are not routed, even for a managed knob.
    DoubleClick(point);
    if (!life.Destroyed()) Default();
}

void CVQ_Knob::OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool) {
    if (event == nullptr) return;
    const CVQPoint<int> position = GetPosition();
    // The handlers expect coordinates relative to the knob, as a window message gives them, so its
    // position in the parent is taken off.
    const CPoint point(event->parentPoint.x - position.x, event->parentPoint.y - position.y);
    switch (event->kind) {
    case VQMRC_MOUSE_MOVE:
        DragMove(event->keyFlags, point);
        break;
    case VQMRC_MOUSE_BUTTONDOWN:
        if (event->button == VQMRC_BUTTON_LEFT) LeftPress(point);
        if (event->button == VQMRC_BUTTON_RIGHT) RightPress();
        break;
    case VQMRC_MOUSE_BUTTONUP:
        if (event->button == VQMRC_BUTTON_LEFT) LeftRelease();
        if (event->button == VQMRC_BUTTON_RIGHT) RightRelease();
        break;
    default:
        break;
    }
}

void CVQ_Knob::OnDestroy() {
    CLife life(LifeList());
    if (!FireDestroyed(this)) return;
    CVQMemoryRCDrawerListenerAccu::Clear();
    Default();
}

void CVQ_Knob::OnSize(UINT nType, int cx, int cy) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    if (life.Destroyed()) return;
    if (m_look) {
        // The control's drawing surface takes the new size before the look is marked dirty, so the
        // next drawing uses the right size.
        GetControlRC().SetSize(GetSize());
        m_look->SetDirty(this);
    }
    Redraw(TRUE);
}

void CVQ_Knob::OnPaint() {
    m_pendingPaint.Painted();
    PaintDrawerControl(this, [this](CDC* dc, const RECT& client) { PaintTo(dc, client); });
}

void CVQ_Knob::OnEnable(BOOL bEnable) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnEnable(bEnable);
    if (!life.Destroyed()) Redraw(TRUE);
}

void CVQ_Knob::OnShowWindow(BOOL bShow, UINT nStatus) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnShowWindow(bShow, nStatus);
    if (!life.Destroyed()) ReportDrawerShown(this, bShow);
}

void CVQ_Knob::OnWindowPosChanging(WINDOWPOS* position) {
    CLife life(LifeList());
    // Default processing may still alter the position record, so the report comes after it.
    Default();
    if (!life.Destroyed()) ReportDrawerPosition(this, position);
}
