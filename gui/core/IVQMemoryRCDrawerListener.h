// What a windowless drawer reports to its host's drawing manager, and the drawer's listener list.
#pragma once

#include "gui/core/IVQMemoryRCDrawer.h"
#include "gui/core/VQ_Listener.h"

class IVQMemoryRCDrawerListener : public CVQ_Listener {
public:
    virtual bool OnQueryManaged(IVQMemoryRCDrawer* /*drawer*/, tagsVQMemoryRCDrawingInfo* /*info*/) {
        return false;
    }
    // rect: what the drawer occupies (host coordinates) before a move or resize.
    virtual void OnRectChanged(IVQMemoryRCDrawer* /*drawer*/, const RECT* /*rect*/) {}
    virtual void OnInvalidate(IVQMemoryRCDrawer* /*drawer*/, const RECT* /*rect*/) {}
    virtual void OnShow(IVQMemoryRCDrawer* /*drawer*/, bool /*shown*/) {}
    virtual void OnDestroyed(IVQMemoryRCDrawer* /*drawer*/) {}
    virtual void OnDrawBackground(IVQMemoryRCDrawer* /*drawer*/, CDC* /*dc*/, const RECT* /*rect*/) {}
    virtual void OnMouseEvent(IVQMemoryRCDrawer* /*drawer*/, tagsVQMemoryRCMouseEvent* /*event*/) {}
};

class CVQMemoryRCDrawerListenerAccu : public CVQ_ListenerAccu {
public:
    static const UINT kRectChangedBit = 0x1;
    static const UINT kInvalidateBit = 0x2;
    static const UINT kShowBit = 0x4;
    static const UINT kMouseEventBit = 0x8;
    static const UINT kDestroyedBit = 0x10;
    static const UINT kQueryManagedBit = 0x20;
    static const UINT kDrawBackgroundBit = 0x40;

    // True at the first listener that answers true.
    bool FireQueryManaged(IVQMemoryRCDrawer* drawer, tagsVQMemoryRCDrawingInfo* info);
    CStillAlive FireRectChanged(IVQMemoryRCDrawer* drawer, const RECT* rect);
    CStillAlive FireInvalidate(IVQMemoryRCDrawer* drawer, const RECT* rect);
    CStillAlive FireShow(IVQMemoryRCDrawer* drawer, bool shown);
    CStillAlive FireDestroyed(IVQMemoryRCDrawer* drawer);
    CStillAlive FireDrawBackground(IVQMemoryRCDrawer* drawer, CDC* dc, const RECT* rect);
    CStillAlive FireMouseEvent(IVQMemoryRCDrawer* drawer, tagsVQMemoryRCMouseEvent* event);

private:
    UINT m_reentrancy = 0;
};
