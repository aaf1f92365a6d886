// The edit box's numeric mode and its input: value, steps and limits, commit, mouse drag, wheel, the step
// message and the key table.
#include "gui/controls/edit/VQ_Edit.h"

#include "gui/controls/edit/VQEditValueFormat.h"

namespace {

// Vertical mouse travel that makes one step while dragging.
const UINT kDragPixels = 10;

} // namespace

bool CVQ_Edit::IsKeyHeld(int key) const {
    // The top bit tells whether the key is down at this moment, whatever messages are still
    // waiting in the queue.
    return (::GetAsyncKeyState(key) & 0x8000) != 0;
}

void CVQ_Edit::SetFormat(const char* format) {
    // FormatValue uses m_format without testing it again, so a null or rejected format is replaced
    // here by two decimals.
    m_format = format != nullptr && IsValueFormat(format) ? format : "%.2f";
}

std::string CVQ_Edit::FormatValue(double value) const {
    return FormatEditValue(m_format.c_str(), value);
}

void CVQ_Edit::SetFactors(int ctrlFactor, int shiftDivisor) {
    m_nCtrlFactor = ctrlFactor;
    m_nShiftDivisor = shiftDivisor;
}

// Ctrl wins over Shift when both are held. With a step of 0.5, a factor of 10 and a divisor of 10,
// Ctrl gives 5 and Shift 0.05. A divisor of zero leaves the step as it is.
double CVQ_Edit::ModifierStep() const {
    const double step = m_fStep;
    if (IsKeyHeld(VK_CONTROL)) return step * m_nCtrlFactor;
    if (IsKeyHeld(VK_SHIFT) && (m_nFlags & VQE_DONT_HANDLE_SHIFT) == 0)
        return m_nShiftDivisor != 0 ? step / m_nShiftDivisor : step;
    return step;
}

double CVQ_Edit::Clamp(double x) const {
    if (MaxActive() && x >= m_fMaximum) return m_fMaximum;
    if (MinActive() && x <= m_fMinimum) return m_fMinimum;
    return x;
}

// Text that is no number counts as 0 and is then limited like any other value, so with an active
// minimum of 20 the text "abc" gives 20.
double CVQ_Edit::ParseClamped(const char* text) const {
    double v = 0.0;
    if (!ReadEditValue(text, &v)) v = 0.0;
    if (MinActive() && v < m_fMinimum) v = m_fMinimum;
    if (MaxActive() && v > m_fMaximum) v = m_fMaximum;
    return v;
}

// Steps from the text handed in, not from m_dValue, so typed digits that were not committed yet
// count. Kind 8 follows the held keys, kind 16 uses the Ctrl factor whatever is held, and other
// kinds take the plain step. From "9.8" with a step of 0.5 and a maximum of 10 the result is 10.
// The value is stored here, but the caller has to show the returned text.
std::string CVQ_Edit::StepUp(const char* text, int kind) {
    const double v = ParseClamped(text);
    const double step = kind == 8 ? ModifierStep() : kind == 16 ? static_cast<double>(m_fStep) * m_nCtrlFactor
                                                                : static_cast<double>(m_fStep);
    double d = v + step;
    if (MaxActive() && d >= m_fMaximum) d = m_fMaximum;
    m_dValue = d;
    return FormatValue(d);
}

// The counterpart of StepUp, stopping at the minimum: "0.2" less 0.5 with a minimum of 0 gives 0.
std::string CVQ_Edit::StepDown(const char* text, int kind) {
    const double v = ParseClamped(text);
    const double step = kind == 8 ? ModifierStep() : kind == 16 ? static_cast<double>(m_fStep) * m_nCtrlFactor
                                                                : static_cast<double>(m_fStep);
    double d = v - step;
    if (MinActive() && d <= m_fMinimum) d = m_fMinimum;
    m_dValue = d;
    return FormatValue(d);
}

// Takes the typed text over as the value. Unreadable text falls back to the last value, and a
// value outside the active limits is pulled to the nearer one; both cases rewrite the text.
void CVQ_Edit::Commit() {
    if (GetSafeHwnd() == NULL) return;
    const CString text = WindowText();
    double parsed = 0.0;
    bool rewrite = false;
    if (!ReadEditValue(text, &parsed)) {
        parsed = m_dValue;
        rewrite = true;
    }
    const double c = Clamp(parsed);
    if (c != parsed) rewrite = true;
    if (c != m_dValue) {
        m_dValue = c;
        // A new value is normally shown in the set format: "2.34567" with "%.2f" becomes "2.35",
        // while m_dValue keeps 2.34567. In high precision mode the typed digits stay, so a later
        // commit does not read back a rounded number.
        if ((m_nFlags & VQE_HIGH_PRECISION) == 0) rewrite = true;
    }
    if (rewrite) SetWindowText(FormatValue(m_dValue).c_str());
}

LRESULT CVQ_Edit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Formats numbers on their way into the control, whoever sets the text. Unreadable text passes
    // unchanged. The local string lives until the call returns, which is as long as the message
    // needs it.
    if (message == WM_SETTEXT && lParam != 0 && IsNumeric() && (m_nXFlags & VQE_XFLG_FORMATSETTEXT)) {
        double v = 0.0;
        if (ReadEditValue(reinterpret_cast<const char*>(lParam), &v)) {
            const std::string text = FormatValue(v);
            return CEdit::DefWindowProc(message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    return CEdit::DefWindowProc(message, wParam, lParam);
}

void CVQ_Edit::SetSteppedText(const std::string& text) {
    // Setting the text sends notifications to the parent, whose handlers may destroy the window or
    // the object. Both are tested before anything else is touched.
    CLife life(LifeList());
    SetWindowText(text.c_str());
    if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    RequestNotify();
}

void CVQ_Edit::RunSetCursor() {
    if (GetSafeHwnd() != NULL)
        SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

BOOL CVQ_Edit::OnSetCursor(CWnd*, UINT, UINT) {
    // TRUE ends the handling, so the current cursor stays during a numeric drag.
    if (m_bDrag && IsNumeric()) return TRUE;
    return static_cast<BOOL>(Default());
}

// Mouse.

void CVQ_Edit::OnLButtonDown(UINT, CPoint point) {
    // The life guard must exist before Default, which can run foreign handlers through the focus
    // change.
    CLife life(LifeList());
    Default();
    if (life.Destroyed() || GetSafeHwnd() == NULL || (GetStyle() & ES_READONLY)) return;
    // The capture may already be held by the hover handling of the static look, and then it is not
    // taken again.
    if ((m_nXFlags & VQE_XFLG_SELECTALLONFOCUS) == 0 && ::GetCapture() != m_hWnd) {
        SetCapture();
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    }
    m_nRuntime |= VQE_RUNTIME_MOUSE_SELECT;
    m_ptDragStart = m_ptDragCurrent = POINT{point.x, point.y};
    m_bDrag = true;
    m_bFocused = true;
    const CString text = WindowText();
    // The text at the press is the fixed base of the whole drag. An empty numeric edit starts from
    // its stored value instead.
    m_dragStartText = static_cast<const char*>(text);
    if (IsNumeric() && m_dragStartText.empty()) m_dragStartText = FormatEditValue("%f", m_dValue);
    if (IsNumeric()) RunSetCursor();
}

// Computes the value from the start of the drag, not from the last move, so returning to the start
// point restores the start value. Returns true only if the shown text changed, which is when the
// caller notifies.
bool CVQ_Edit::DragStep(CPoint point) {
    m_ptDragCurrent = POINT{point.x, point.y};
    if (!IsNumeric()) return false;
    double v = 0.0;
    if (ReadEditValue(m_dragStartText.c_str(), &v))
        v = ParseClamped(m_dragStartText.c_str());
    else
        v = m_dValue;
    // Upward is positive and the division drops the remainder: 35 pixels up give 3 steps, 9 pixels
    // give none. Without the cast the division would be unsigned and downward moves would give
    // huge numbers.
    const int n = (m_ptDragStart.y - point.y) / static_cast<int>(kDragPixels);
    const double d = Clamp(v + ModifierStep() * n);
    m_dValue = d;
    const std::string text = FormatValue(d);
    if (text == static_cast<const char*>(WindowText())) return false;
    // Once the value moves, the drag stops being a text selection, and later moves no longer reach
    // the standard handling.
    m_nRuntime &= ~VQE_RUNTIME_MOUSE_SELECT;
    SetWindowText(text.c_str());
    return true;
}

void CVQ_Edit::OnMouseMove(UINT, CPoint point) {
    CLife life(LifeList());
    // Read before DragStep, which may clear the bit, so the move that first changes the value
    // still reaches Default.
    const bool selecting = (m_nRuntime & VQE_RUNTIME_MOUSE_SELECT) != 0;
    bool changed = false;
    if (m_bDrag && m_bFocused) {
        changed = DragStep(point);
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    }
    if (m_bLikeStatic) {
        // The static look takes the capture on entry because moves outside the edit would
        // otherwise not arrive, and the leaving would go unnoticed. During a drag the pointer may
        // leave without ending the hover.
        if (::GetCapture() != m_hWnd) {
            m_nRuntime |= VQE_RUNTIME_MOUSE_ON_EDIT;
            SetCapture();
            if (life.Destroyed() || GetSafeHwnd() == NULL) return;
            UpdateHoverFrame();
        } else if (!m_bDrag) {
            RECT client = {0, 0, 0, 0};
            GetClientRect(&client);
            if (!::PtInRect(&client, POINT{point.x, point.y})) {
                m_nRuntime &= ~VQE_RUNTIME_MOUSE_ON_EDIT;
                UpdateHoverFrame();
                ::ReleaseCapture();
                if (life.Destroyed() || GetSafeHwnd() == NULL) return;
            }
        }
    }
    if (changed) {
        RequestNotify();
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    }
    if (!IsNumeric() || selecting) Default();
}

void CVQ_Edit::OnLButtonUp(UINT, CPoint) {
    CLife life(LifeList());
    Default();
    if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    if (m_bDrag) {
        // The capture stays while a static edit is still hovered, since it is needed to notice the
        // pointer leaving.
        const bool keep = (m_nXFlags & VQE_XFLG_SELECTALLONFOCUS) != 0 ||
                          (m_bLikeStatic && (m_nRuntime & VQE_RUNTIME_MOUSE_ON_EDIT) != 0);
        if (!keep && ::GetCapture() == m_hWnd) {
            ::ReleaseCapture();
            if (life.Destroyed() || GetSafeHwnd() == NULL) return;
        }
        m_bDrag = false;
    }
    if (IsNumeric()) RunSetCursor();
    if (m_nFlags & VQE_NOTIFY_LBUTTONUP) RequestNotify();
}

// Wheel and step message.

BOOL CVQ_Edit::OnMouseWheel(UINT, short zDelta, CPoint) {
    if (!IsNumeric()) {
        const LRESULT result = Default();
        return (m_nFlags & VQE_COMBO_EDIT) ? TRUE : static_cast<BOOL>(result);
    }
    const CString text = WindowText();
    // One message makes one step, however large the delta: 120 and 240 do the same. A delta of
    // zero changes nothing.
    if (zDelta > 0)
        SetSteppedText(StepUp(text, 8));
    else if (zDelta < 0)
        SetSteppedText(StepDown(text, 8));
    return TRUE;
}

LRESULT CVQ_Edit::OnStepMessage(WPARAM wParam, LPARAM) {
    if (!IsNumeric()) return 0;
    // An edit that has the focus answers 1 without stepping; the code below is for one that first
    // has to get it.
    if (m_bFocused) return 1;
    CLife life(LifeList());
    SetFocus();
    if (life.Destroyed() || GetSafeHwnd() == NULL) return 1;
    // The low word is read as signed: 0xFF88 is -120 and steps down, where the unsigned value
    // would step up.
    const short delta = static_cast<short>(LOWORD(wParam));
    const CString text = WindowText();
    if (delta > 0)
        SetSteppedText(StepUp(text, 8));
    else if (delta < 0)
        SetSteppedText(StepDown(text, 8));
    return 1;
}

// Keys.

BOOL CVQ_Edit::PreTranslateMessage(MSG* pMsg) {
    if (pMsg != nullptr && pMsg->hwnd == m_hWnd && m_hWnd != NULL &&
        (m_nFlags & (VQE_FLOAT_EDIT | VQE_STANDARD_EDIT | VQE_NOTIFY_ENTER)) != 0) {
        if (pMsg->message == WM_KEYDOWN) {
            CLife life(LifeList());
            // TRUE keeps the key from being translated and dispatched. A false result lets it go
            // on to the standard edit handling.
            const bool handled = HandleKeyDown(static_cast<UINT>(pMsg->wParam));
            // An edit that went meanwhile is not asked any further.
            if (handled || life.Destroyed()) return TRUE;
        } else if (pMsg->message == WM_CHAR && IsNumeric() && pMsg->wParam == ',') {
            // A typed comma reaches a numeric edit as a decimal point.
            pMsg->wParam = '.';
        }
    }
    return CEdit::PreTranslateMessage(pMsg);
}

bool CVQ_Edit::HandleKeyDown(UINT key) {
    UINT bit = 0;
    switch (key) {
    case VK_RETURN: bit = VQE_KEY_ENTER; break;
    case VK_ESCAPE: bit = VQE_KEY_ESCAPE; break;
    case VK_PRIOR: bit = VQE_KEY_PRIOR; break;
    case VK_NEXT: bit = VQE_KEY_NEXT; break;
    case VK_UP: bit = VQE_KEY_UP; break;
    case VK_DOWN: bit = VQE_KEY_DOWN; break;
    case VK_HOME: bit = VQE_KEY_HOME; break;
    case VK_END: bit = VQE_KEY_END; break;
    default: return false;
    }
    // A key missing from the mask is left to the standard handling.
    if ((m_nKeyMask & bit) == 0) return false;
    CLife life(LifeList());
    const bool numeric = IsNumeric();
    const bool notifyUpDown = (m_nFlags & VQE_NO_NOTIFY_UP_DOWN) == 0;
    auto gone = [&]() { return life.Destroyed() || GetSafeHwnd() == NULL; };
    switch (bit) {
    case VQE_KEY_ENTER:
    case VQE_KEY_ESCAPE:
        if (numeric) {
            Commit();
            if (gone()) return true;
        }
        // The value is committed even if the key is then passed on for lack of the notify flag.
        // Escape commits just like Enter and does not restore the old text.
        if ((m_nFlags & VQE_NOTIFY_ENTER) == 0) return false;
        KillNotifyTimer();
        if (m_nFlags & VQE_LOSE_FOCUS_ON_ENTER) {
            if (CWnd* parent = GetParent()) parent->SetFocus();
            if (gone()) return true;
        }
        RequestNotify();
        return true;
    case VQE_KEY_PRIOR:
    case VQE_KEY_NEXT:
        if (numeric)
            SetSteppedText(bit == VQE_KEY_PRIOR ? StepUp(WindowText(), 16) : StepDown(WindowText(), 16));
        else
            RequestNotify();
        return true;
    case VQE_KEY_UP:
    case VQE_KEY_DOWN:
        if (numeric) {
            // SetSteppedText is not used here because it would notify in any case, while the arrow
            // keys can be set not to. In that case false is returned and the edit also sees the
            // key.
            SetWindowText((bit == VQE_KEY_UP ? StepUp(WindowText(), 8) : StepDown(WindowText(), 8)).c_str());
            if (gone()) return true;
        }
        if (!notifyUpDown) return false;
        RequestNotify();
        return true;
    case VQE_KEY_HOME:
    case VQE_KEY_END: {
        // Ctrl+Home goes to the maximum and Ctrl+End to the minimum. Without Ctrl, or without that
        // limit, the keys keep their normal caret movement.
        if (!numeric || !IsKeyHeld(VK_CONTROL)) return false;
        const bool home = bit == VQE_KEY_HOME;
        if (home ? !MaxActive() : !MinActive()) return false;
        SetSteppedText(FormatValue(home ? m_fMaximum : m_fMinimum));
        return true;
    }
    default: return false;
    }
}
