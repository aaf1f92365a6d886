// What a skinned menu reports: an entry was drawn.
#pragma once

#include "gui/controls/menu/VQ_MenuItem.h"
#include "gui/core/VQ_Listener.h"

class CVQ_MenuListener : public CVQ_Listener {
public:
    // The sender is the menu; its control id is the menu handle.
    virtual void OnMenuItemDrawn(CVQ_Sender* /*sender*/, CDC* /*dc*/, DRAWITEMSTRUCT* /*info*/,
                                 CVQ_MenuItem* /*item*/) {}
};

// One flag for the whole list: nothing is delivered while it fires.
class CVQ_MenuListenerAccu : public CVQ_ListenerAccu {
public:
    static const UINT kItemDrawnBit = 0x1;

    virtual CStillAlive FireMenuItemDrawn(CVQ_Sender* sender, CDC* dc, DRAWITEMSTRUCT* info,
                                          CVQ_MenuItem* item);
};
