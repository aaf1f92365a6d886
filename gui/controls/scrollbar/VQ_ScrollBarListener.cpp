#include "gui/controls/scrollbar/VQ_ScrollBarListener.h"

namespace {
typedef CVQ_ScrollBarListener L;
}

// The list-wide flag guards every event; the event's bit only picks the listeners by their masks.
template <class Call> void CVQ_ScrollBarListenerAccu::Notify(UINT bit, Call call) {
    if (m_nReentry != 0 || IsEmpty()) return;
    UINT guard = 0;
    m_nReentry = 1;
    CLifeGuard life(*this);
    Fire<L>(&guard, bit, call);
    if (!life.Destroyed()) m_nReentry = 0;
}


void CVQ_ScrollBarListenerAccu::FirePositionChanged(CVQ_Sender* sender, SCROLLINFO* info) {
    Notify(L::kPositionChanged, [&](L* l) { l->OnScrollBarPositionChanged(sender, info); });
}

void CVQ_ScrollBarListenerAccu::FireArrowClicked(CVQ_Sender* sender, SCROLLINFO* info, bool lessButton) {
    Notify(L::kArrowClicked, [&](L* l) { l->OnScrollBarArrowClicked(sender, info, lessButton); });
}
