/*
 * Sends the bar's position and arrow events to the listeners whose masks include them. Both go
 * through Notify, so an event raised while another is being delivered is dropped and reported as
 * alive.
 */
#include "gui/controls/scrollbar/VQ_ScrollBarListener.h"

namespace {
typedef CVQ_ScrollBarListener L;
}

// The list-wide flag guards every event; the event's bit only picks the listeners by their masks.
template <class Call> CStillAlive CVQ_ScrollBarListenerAccu::Notify(UINT bit, Call call) {
    if (m_nReentry != 0 || IsEmpty()) return true;
    UINT guard = 0;
    m_nReentry = 1;
    CLifeGuard life(*this);
    if (!Fire<L>(&guard, bit, call)) return false;
    // The flag lives in the list, so it may be reset only if no listener destroyed the list.
    if (!life.Destroyed()) m_nReentry = 0;
    return true;
}

CStillAlive CVQ_ScrollBarListenerAccu::FirePositionChanged(CVQ_Sender* sender, SCROLLINFO* info) {
    return Notify(L::kPositionChanged, [&](L* l) { l->OnScrollBarPositionChanged(sender, info); });
}

CStillAlive CVQ_ScrollBarListenerAccu::FireArrowClicked(CVQ_Sender* sender, SCROLLINFO* info,
                                                        bool lessButton) {
    return Notify(L::kArrowClicked, [&](L* l) { l->OnScrollBarArrowClicked(sender, info, lessButton); });
}
