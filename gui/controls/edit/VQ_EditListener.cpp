/*
 * Delivers the edit box's events to the listeners whose masks ask for them. Every Fire method
 * passes its event bit and a small call to Notify, which drops the event if another is under way
 * or the list is empty, and otherwise runs the call through the base list.
 */
#include "gui/controls/edit/VQ_EditListener.h"

namespace {
typedef CVQ_EditListener L;
}

// The list-wide flag guards every event; the event's bit only picks the listeners by their masks.
template <class Call> CStillAlive CVQ_EditListenerAccu::Notify(UINT bit, Call call) {
    if (m_nReentry != 0 || IsEmpty()) return true;
    UINT guard = 0;
    m_nReentry = 1;
    CLifeGuard life(*this);
    if (!Fire<L>(&guard, bit, call)) return false;
    // A listener may destroy the list during the call. The flag is a member, so it is reset only
    // if the list still exists.
    if (!life.Destroyed()) m_nReentry = 0;
    return true;
}

CStillAlive CVQ_EditListenerAccu::FireChanged(CVQ_Sender* sender) {
    return Notify(L::kChanged, [&](L* l) { l->OnEditChanged(sender); });
}

CStillAlive CVQ_EditListenerAccu::FireTextUpdated(CVQ_Sender* sender) {
    return Notify(L::kTextUpdated, [&](L* l) { l->OnEditTextUpdated(sender); });
}

CStillAlive CVQ_EditListenerAccu::FireSetFocus(CVQ_Sender* sender) {
    return Notify(L::kSetFocus, [&](L* l) { l->OnEditSetFocus(sender); });
}

CStillAlive CVQ_EditListenerAccu::FireEnable(CVQ_Sender* sender, BOOL enabled) {
    return Notify(L::kEnable, [&](L* l) { l->OnEditEnable(sender, enabled); });
}

CStillAlive CVQ_EditListenerAccu::FireDestroy(CVQ_Sender* sender) {
    return Notify(L::kDestroy, [&](L* l) { l->OnEditDestroy(sender); });
}

CStillAlive CVQ_EditListenerAccu::FireKillFocus(CVQ_Sender* sender) {
    return Notify(L::kKillFocus, [&](L* l) { l->OnEditKillFocus(sender); });
}
