// A control whose picture lives in a memory RC, so that a host can compose it windowless.
#pragma once

#include "foundation/VqGeometry.h"
#include "gui/core/VQMemoryRCDrawingInfo.h"
#include "gui/core/VQMemoryRCMouseEvent.h"

class CDC;
class IVQMemoryRC;

class IVQMemoryRCDrawer {
public:
    virtual ~IVQMemoryRCDrawer() = default;
    // Brings the picture in the memory RC up to date.
    virtual void Render() = 0;
    // Asks the drawer's listeners whether a host draws it; they fill info.
    virtual bool QueryManaged(tagsVQMemoryRCDrawingInfo* info) = 0;
    // report: tell the listeners that the picture changed.
    virtual void Invalidate(bool report) = 0;
    virtual bool IsInvalidating() = 0;
    // A mouse event delivered by a drawing manager.
    virtual void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) = 0;
    // point in host coordinates.
    virtual bool HitTest(CVQPoint<int> point) = 0;
    virtual IVQMemoryRC* GetMemoryRC() = 0;
    // Hands an event the control's own window received to the listeners (the drawing manager).
    virtual void RouteMouseEvent(tagsVQMemoryRCMouseEvent* event) = 0;
    // Asks the listeners to paint the host background under the drawer into dc.
    virtual void DrawParentBackground(CDC* dc) = 0;
};
