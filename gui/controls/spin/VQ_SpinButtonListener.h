// What a skinned spin button tells its listeners, and the list that tells them.
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQ_SpinButtonListener : public CVQ_Listener {
public:
    static const UINT kReleased = 0x1;

    // part: 1 up, 2 down.
    virtual void OnSpinButtonReleased(CVQ_Sender* /*sender*/, int /*part*/) {}
};

// A fire made while the list is delivering returns at once.
class CVQ_SpinButtonListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireReleased(CVQ_Sender* sender, int part);
};
