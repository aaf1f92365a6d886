// What a composite scroll bar tells its listeners, and the list that tells them (one re-entry flag for
// both events).
#pragma once

#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class CVQ_ScrollBarListener : public CVQ_Listener {
public:
    static const UINT kArrowClicked = 0x1;
    static const UINT kPositionChanged = 0x2;

    virtual void OnScrollBarPositionChanged(CVQ_Sender* /*sender*/, SCROLLINFO* /*info*/) {}
    virtual void OnScrollBarArrowClicked(CVQ_Sender* /*sender*/, SCROLLINFO* /*info*/, bool /*lessButton*/) {}
};

class CVQ_ScrollBarListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FirePositionChanged(CVQ_Sender* sender, SCROLLINFO* info);
    virtual CStillAlive FireArrowClicked(CVQ_Sender* sender, SCROLLINFO* info, bool lessButton);

private:
    template <class Call> CStillAlive Notify(UINT bit, Call call);

    UINT m_nReentry = 0;
};
