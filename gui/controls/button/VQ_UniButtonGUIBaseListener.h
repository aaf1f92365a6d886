// What the universal button's look tells its listeners (the button) while it draws, and its list.
#pragma once

#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class IVQMemoryRC;

class CVQ_UniButtonGUIBaseListener : public CVQ_Listener {
public:
    static const UINT kBackgroundDrawn = 0x1;
    static const UINT kDrawTextAndIcon = 0x2;
    static const UINT kDrawIcon = 0x4;

    virtual void OnUniButtonGUIBaseBackgroundDrawn(CVQ_Sender* /*sender*/, CDC* /*dc*/) {}
    virtual void OnUniButtonGUIBaseDrawTextAndIcon(CVQ_Sender* /*sender*/, CDC* /*dc*/, RECT* /*rect*/) {}
    virtual void OnUniButtonGUIBaseDrawIcon(CVQ_Sender* /*sender*/, IVQMemoryRC* /*rc*/, HICON /*icon*/,
                                            RECT* /*rect*/) {}
};

// One re-entry bit per event.
class CVQ_UniButtonGUIBaseListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireBackgroundDrawn(CVQ_Sender* sender, CDC* dc);
    virtual CStillAlive FireDrawTextAndIcon(CVQ_Sender* sender, CDC* dc, RECT* rect);
    virtual CStillAlive FireDrawIcon(CVQ_Sender* sender, IVQMemoryRC* rc, HICON icon, RECT* rect);

private:
    UINT m_nReentry = 0;
};
