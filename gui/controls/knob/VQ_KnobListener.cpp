/*
 * Delivers the knob's events to the subscribed listeners. Each Fire method wraps one listener call
 * in a lambda and hands it with its mask bit to Notify, which does the guarding and the delivery.
 * The result tells the caller whether the list, and so the knob that owns it, survived.
 */
#include "gui/controls/knob/VQ_KnobListener.h"

namespace {
typedef CVQ_KnobListener L;
}

// The list-wide flag guards every event; the event's bit only picks listeners by their masks.
template <class Call> CStillAlive CVQ_KnobListenerAccu::Notify(UINT bit, Call call) {
    // A dropped event also returns true, since nothing was destroyed.
    if (m_bReentry || IsEmpty()) return true;
    UINT guard = 0;
    m_bReentry = true;
    CLifeGuard life(*this);
    if (!Fire<L>(&guard, bit, call)) return false;
    // The flag is cleared only while the list exists; after a destroying listener this write would
    // hit freed memory.
    if (!life.Destroyed()) m_bReentry = false;
    return true;
}

CStillAlive CVQ_KnobListenerAccu::FireValueChanged(CVQ_Sender* sender, UINT controlId, double value) {
    return Notify(L::kValueChanged, [&](L* l) { l->OnKnobValueChanged(sender, controlId, value); });
}

CStillAlive CVQ_KnobListenerAccu::FireRButtonDown(CVQ_Sender* sender, UINT controlId) {
    return Notify(L::kRButtonDown, [&](L* l) { l->OnKnobRButtonDown(sender, controlId); });
}

CStillAlive CVQ_KnobListenerAccu::FireRButtonUp(CVQ_Sender* sender, UINT controlId) {
    return Notify(L::kRButtonUp, [&](L* l) { l->OnKnobRButtonUp(sender, controlId); });
}

CStillAlive CVQ_KnobListenerAccu::FireLButtonDown(CVQ_Sender* sender, UINT controlId) {
    return Notify(L::kLButtonDown, [&](L* l) { l->OnKnobLButtonDown(sender, controlId); });
}

CStillAlive CVQ_KnobListenerAccu::FireLButtonUp(CVQ_Sender* sender, UINT controlId) {
    return Notify(L::kLButtonUp, [&](L* l) { l->OnKnobLButtonUp(sender, controlId); });
}
