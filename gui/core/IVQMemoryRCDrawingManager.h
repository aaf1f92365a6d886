// Keeps a host's windowless drawers: paints them, finds the one under a point and routes mouse events.
#pragma once

#include "gui/core/IVQMemoryRCDrawerListener.h"

class IVQMemoryRCDrawingManager : public IVQMemoryRCDrawerListener {
public:
    virtual bool RegisterDrawer(IVQMemoryRCDrawer* drawer) = 0;
    virtual bool UnregisterDrawer(IVQMemoryRCDrawer* drawer) = 0;
    // Always the all-zero rectangle.
    virtual void GetRect(RECT* rect) = 0;
    // point in host coordinates; the drawer painted on top that accepts it, or null.
    virtual IVQMemoryRCDrawer* HitTest(CVQPoint<int> point) = 0;
    // A host's own mouse event (button-down captures); the drawer that received it, or null.
    virtual IVQMemoryRCDrawer* RouteMouseMessage(tagsVQMemoryRCMouseEvent* event) = 0;
    virtual IVQMemoryRCDrawer* GetHoverDrawer() = 0;
    // Composes the drawers that meet clip into the host RC's device context.
    virtual bool Paint(IVQMemoryRC* hostRC, const RECT* clip) = 0;
};
