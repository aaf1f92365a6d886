/*
 * Delivers a fader's events to the listeners subscribed to them. Notify serves events without an
 * answer and Ask those whose listeners return a bool; the public Fire methods supply the event's
 * bit and a lambda that makes the call. Both templates share m_bReentry, so an event raised from
 * inside a listener's handler reaches nobody. A handler may also destroy the list, so a caller
 * must look at the returned CStillAlive before it touches the fader again.
 */
#include "gui/controls/fader/VQ_FaderListener.h"

namespace {
typedef CVQ_FaderListener L;
}

// The list-wide flag guards every event; the event's bit only picks the listeners by their masks.
template <class Call> CStillAlive CVQ_FaderListenerAccu::Notify(UINT bit, Call call) {
    // A nested or empty call reports true, meaning alive, though no listener was called: a key
    // event fired from within OnFaderValueChanged ends here.
    if (m_bReentry != 0 || IsEmpty()) return true;
    UINT guard = 0;
    m_bReentry = 1;
    CLifeGuard life(*this);
    if (!Fire<L>(&guard, bit, call)) return false;
    // The flag is a member, so it may be cleared only while the list still exists.
    if (!life.Destroyed()) m_bReentry = 0;
    return true;
}

template <class Rule, class Call> bool CVQ_FaderListenerAccu::Ask(UINT bit, bool noAnswer, Call call) {
    // With nobody to ask, the caller's neutral answer stands: false for drawing, true for a page
    // step.
    if (m_bReentry != 0 || IsEmpty()) return noAnswer;
    UINT guard = 0;
    m_bReentry = 1;
    CLifeGuard life(*this);
    const bool result = Fire<L, Rule>(&guard, bit, noAnswer, call);
    if (!life.Destroyed()) m_bReentry = 0;
    return result;
}

CStillAlive CVQ_FaderListenerAccu::FireValueChanged(CVQ_Sender* sender, int pos, bool horizontal) {
    return Notify(L::kValueBit, [&](L* l) { l->OnFaderValueChanged(sender, pos, horizontal); });
}

CStillAlive CVQ_FaderListenerAccu::FireValueCommitted(CVQ_Sender* sender, int pos, bool flag) {
    return Notify(L::kValueBit, [&](L* l) { l->OnFaderValueCommitted(sender, pos, flag); });
}

CStillAlive CVQ_FaderListenerAccu::FireRButtonUp(CVQ_Sender* sender, UINT controlId, int pos) {
    return Notify(L::kRButtonUpBit, [&](L* l) { l->OnFaderRButtonUp(sender, controlId, pos); });
}

CStillAlive CVQ_FaderListenerAccu::FireRButtonDown(CVQ_Sender* sender, UINT controlId, int pos) {
    return Notify(L::kRButtonDownBit, [&](L* l) { l->OnFaderRButtonDown(sender, controlId, pos); });
}

CStillAlive CVQ_FaderListenerAccu::FireKeyDown(CVQ_Sender* sender, UINT key, UINT repeat, UINT flags) {
    return Notify(L::kKeyDownBit, [&](L* l) { l->OnFaderKeyDown(sender, key, repeat, flags); });
}

CStillAlive CVQ_FaderListenerAccu::FireKeyUp(CVQ_Sender* sender, UINT key, UINT repeat, UINT flags) {
    return Notify(L::kKeyUpBit, [&](L* l) { l->OnFaderKeyUp(sender, key, repeat, flags); });
}

CStillAlive CVQ_FaderListenerAccu::FireDragState(CVQ_Sender* sender, int state, UINT controlId) {
    return Notify(L::kDragStateBit, [&](L* l) { l->OnFaderDragState(sender, state, controlId); });
}

bool CVQ_FaderListenerAccu::FireDrawOverlay(CVQ_Sender* sender, CDC* dc, RECT* rect) {
    return Ask<CVQ_FirstTrueRule>(L::kDrawOverlayBit, false,
                                  [&](L* l) { return l->OnFaderDrawOverlay(sender, dc, rect); });
}

bool CVQ_FaderListenerAccu::FireQueryPageStep(CVQ_Sender* sender, int step) {
    return Ask<CVQ_FirstFalseRule>(L::kQueryPageStepBit, true,
                                   [&](L* l) { return l->OnFaderQueryPageStep(sender, step); });
}

CStillAlive CVQ_FaderListenerAccu::FirePageStep(CVQ_Sender* sender, int step) {
    return Notify(L::kPageStepBit, [&](L* l) { l->OnFaderPageStep(sender, step); });
}

CStillAlive CVQ_FaderListenerAccu::FireWheelStep(CVQ_Sender* sender, UINT w, POINT* cursor) {
    CLifeGuard life(*this);
    // The answer is dropped. Ask cannot report destruction, so the outer guard supplies the return
    // value.
    Ask<CVQ_FirstFalseRule>(L::kWheelStepBit, true, [&](L* l) { return l->OnFaderWheelStep(sender, w, cursor); });
    return !life.Destroyed();
}
