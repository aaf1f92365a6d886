// What a control's animated icon asks and tells the control's listeners, and their list.
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQAnimatedIconControlListener : public CVQ_Listener {
public:
    // Fills rect with where the icon goes; true when it did.
    virtual bool OnAnimatedIconQueryRect(CVQ_Sender* /*sender*/, RECT* /*rect*/) { return false; }
    // reserved is always 0.
    virtual void OnAnimatedIconInvalidate(CVQ_Sender* /*sender*/, const RECT* /*rect*/, UINT /*reserved*/) {}
};

// Both events share the list's one firing flag: while either is delivered, both are dropped.
class CVQAnimatedIconControlListenerAccu : public CVQ_ListenerAccu {
public:
    static const UINT kQueryRectBit = 0x1;
    static const UINT kInvalidateBit = 0x2;

    // True when any listener answered true; every listener is asked.
    virtual bool FireQueryRect(CVQ_Sender* sender, RECT* rect);
    virtual CStillAlive FireInvalidate(CVQ_Sender* sender, RECT* rect, UINT reserved);
};
