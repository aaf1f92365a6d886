// What the skinned list view tells its listeners: its layer holds a finished picture.
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQDCLayer;

class CVQ_ListCtrlListener : public CVQ_Listener {
public:
    static const UINT kPainted = 0x1;

    virtual void OnListCtrlPainted(CVQ_Sender* /*sender*/, CVQDCLayer* /*layer*/) {}
};

// One flag for the whole list: nothing is delivered while it fires.
class CVQ_ListCtrlListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireListCtrlPainted(CVQ_Sender* sender, CVQDCLayer* layer);
};
