#include "gui/controls/knob/VQ_KnobListener.h"

namespace {
typedef CVQ_KnobListener L;
}

// The list-wide flag guards every event; the event's bit only picks listeners by their masks.
template <class Call> void CVQ_KnobListenerAccu::Notify(UINT bit, Call call) {
    if (m_bReentry || IsEmpty()) return;
    UINT guard = 0;
    m_bReentry = true;
    CLifeGuard life(*this);
    Fire<L>(&guard, bit, call);
    if (!life.Destroyed()) m_bReentry = false;
}

void CVQ_KnobListenerAccu::FireValueChanged(CVQ_Sender* sender, UINT controlId, double value) {
    Notify(L::kValueChanged, [&](L* l) { l->OnKnobValueChanged(sender, controlId, value); });
}

void CVQ_KnobListenerAccu::FireRButtonDown(CVQ_Sender* sender, UINT controlId) {
    Notify(L::kRButtonDown, [&](L* l) { l->OnKnobRButtonDown(sender, controlId); });
}

void CVQ_KnobListenerAccu::FireRButtonUp(CVQ_Sender* sender, UINT controlId) {
    Notify(L::kRButtonUp, [&](L* l) { l->OnKnobRButtonUp(sender, controlId); });
}

void CVQ_KnobListenerAccu::FireLButtonDown(CVQ_Sender* sender, UINT controlId) {
    Notify(L::kLButtonDown, [&](L* l) { l->OnKnobLButtonDown(sender, controlId); });
}

void CVQ_KnobListenerAccu::FireLButtonUp(CVQ_Sender* sender, UINT controlId) {
    Notify(L::kLButtonUp, [&](L* l) { l->OnKnobLButtonUp(sender, controlId); });
}
