// What a colour frame reports: a click into its caption band.
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQ_ColorFrameListener : public CVQ_Listener {
public:
    static const UINT kClicked = 0x1;

    virtual void OnColorFrameClicked(CVQ_Sender* /*sender*/) {}
};

// One busy flag for the whole list.
class CVQ_ColorFrameListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireColorFrameClicked(CVQ_Sender* sender);
};
