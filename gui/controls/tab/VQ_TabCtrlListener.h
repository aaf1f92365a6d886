// What a tab control in arrange mode tells its listeners: the page area is to be painted.
#pragma once

#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class CVQ_TabCtrlListener : public CVQ_Listener {
public:
    static const UINT kPaint = 0x1;

    // page: the client rectangle below the tab row. The answer is not used.
    virtual bool OnTabCtrlPaint(CVQ_Sender* /*sender*/, CPaintDC* /*dc*/, RECT* /*page*/) { return false; }
};

// One flag for the whole list: nothing is delivered while it fires; every listener is called.
class CVQ_TabCtrlListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireTabCtrlPaint(CVQ_Sender* sender, CPaintDC* dc, RECT* page);
};
