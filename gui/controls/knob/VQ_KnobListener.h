// What a knob tells its listeners, and the list that tells them (one re-entry flag for all events).
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQ_KnobListener : public CVQ_Listener {
public:
    // Mask bits under which a listener subscribes to each event.
    static const UINT kValueChanged = 0x1;
    static const UINT kRButtonUp = 0x2;
    static const UINT kRButtonDown = 0x4;
    static const UINT kLButtonUp = 0x8;
    static const UINT kLButtonDown = 0x10;

    // Each drag or rotate step while the left button is held; value is the knob's value after it.
    virtual void OnKnobValueChanged(CVQ_Sender* /*sender*/, UINT /*controlId*/, double /*value*/) {}
    virtual void OnKnobRButtonDown(CVQ_Sender* /*sender*/, UINT /*controlId*/) {}
    virtual void OnKnobRButtonUp(CVQ_Sender* /*sender*/, UINT /*controlId*/) {}
    // Before the press nudges the value.
    virtual void OnKnobLButtonDown(CVQ_Sender* /*sender*/, UINT /*controlId*/) {}
    virtual void OnKnobLButtonUp(CVQ_Sender* /*sender*/, UINT /*controlId*/) {}
};

// While any event is delivered every other event of the list is dropped.
class CVQ_KnobListenerAccu : public CVQ_ListenerAccu {
public:
    CStillAlive FireValueChanged(CVQ_Sender* sender, UINT controlId, double value);
    CStillAlive FireRButtonDown(CVQ_Sender* sender, UINT controlId);
    CStillAlive FireRButtonUp(CVQ_Sender* sender, UINT controlId);
    CStillAlive FireLButtonDown(CVQ_Sender* sender, UINT controlId);
    CStillAlive FireLButtonUp(CVQ_Sender* sender, UINT controlId);

private:
    template <class Call> CStillAlive Notify(UINT bit, Call call);

    bool m_bReentry = false;
};
