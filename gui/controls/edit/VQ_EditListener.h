// What a skinned edit box tells its listeners, and the list that tells them (one re-entry flag for all
// of its events).
#pragma once

#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class CVQ_EditListener : public CVQ_Listener {
public:
    static const UINT kChanged = 0x1;
    static const UINT kTextUpdated = 0x2;
    static const UINT kSetFocus = 0x4;
    static const UINT kEnable = 0x8;
    static const UINT kDestroy = 0x10;
    static const UINT kKillFocus = 0x20;

    virtual void OnEditChanged(CVQ_Sender* /*sender*/) {}
    virtual void OnEditTextUpdated(CVQ_Sender* /*sender*/) {}
    virtual void OnEditSetFocus(CVQ_Sender* /*sender*/) {}
    virtual void OnEditEnable(CVQ_Sender* /*sender*/, BOOL /*enabled*/) {}
    virtual void OnEditDestroy(CVQ_Sender* /*sender*/) {}
    virtual void OnEditKillFocus(CVQ_Sender* /*sender*/) {}
};

// While any event is being delivered every other event of the same list is dropped.
class CVQ_EditListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireChanged(CVQ_Sender* sender);
    virtual CStillAlive FireTextUpdated(CVQ_Sender* sender);
    virtual CStillAlive FireSetFocus(CVQ_Sender* sender);
    virtual CStillAlive FireEnable(CVQ_Sender* sender, BOOL enabled);
    virtual CStillAlive FireDestroy(CVQ_Sender* sender);
    virtual CStillAlive FireKillFocus(CVQ_Sender* sender);

private:
    template <class Call> CStillAlive Notify(UINT bit, Call call);

    UINT m_nReentry = 0;
};
