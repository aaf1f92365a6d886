// What a colour wheel reports: every move of its reticle, the end of a drag or a centre toggle, and a
// zoom step.
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQ_ColorWheelListener : public CVQ_Listener {
public:
    static const UINT kColorCommitted = 0x2;
    static const UINT kColorChanged = 0x4;
    static const UINT kWheelStep = 0x8;

    virtual void OnColorWheelColorChanged(CVQ_Sender* /*sender*/) {}
    virtual void OnColorWheelColorCommitted(CVQ_Sender* /*sender*/) {}
    virtual void OnColorWheelWheelStep(CVQ_Sender* /*sender*/) {}
};

// A busy bit per event.
class CVQ_ColorWheelListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireColorChanged(CVQ_Sender* sender);
    virtual CStillAlive FireColorCommitted(CVQ_Sender* sender);
    virtual CStillAlive FireWheelStep(CVQ_Sender* sender);

private:
    UINT m_reentrancy = 0;
};
