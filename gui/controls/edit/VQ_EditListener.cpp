#include "gui/controls/edit/VQ_EditListener.h"

namespace {
typedef CVQ_EditListener L;
}

// The list-wide flag guards every event; the event's bit only picks the listeners by their masks.
template <class Call> void CVQ_EditListenerAccu::Notify(UINT bit, Call call) {
    if (m_nReentry != 0 || IsEmpty()) return;
    UINT guard = 0;
    m_nReentry = 1;
    CLifeGuard life(*this);
    Fire<L>(&guard, bit, call);
    if (!life.Destroyed()) m_nReentry = 0;
}

void CVQ_EditListenerAccu::FireChanged(CVQ_Sender* sender) {
    Notify(L::kChanged, [&](L* l) { l->OnEditChanged(sender); });
}

void CVQ_EditListenerAccu::FireTextUpdated(CVQ_Sender* sender) {
    Notify(L::kTextUpdated, [&](L* l) { l->OnEditTextUpdated(sender); });
}

void CVQ_EditListenerAccu::FireSetFocus(CVQ_Sender* sender) {
    Notify(L::kSetFocus, [&](L* l) { l->OnEditSetFocus(sender); });
}

void CVQ_EditListenerAccu::FireEnable(CVQ_Sender* sender, BOOL enabled) {
    Notify(L::kEnable, [&](L* l) { l->OnEditEnable(sender, enabled); });
}

void CVQ_EditListenerAccu::FireDestroy(CVQ_Sender* sender) {
    Notify(L::kDestroy, [&](L* l) { l->OnEditDestroy(sender); });
}

void CVQ_EditListenerAccu::FireKillFocus(CVQ_Sender* sender) {
    Notify(L::kKillFocus, [&](L* l) { l->OnEditKillFocus(sender); });
}
