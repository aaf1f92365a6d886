// The host-window side of windowless drawing: owns a drawing manager and turns its requests into window
// operations.
#pragma once

#include "gui/core/IVQMemoryRCDrawer.h"

class CDC;
class IVQMemoryRC;

class IVQMemoryRCDrawingHandler {
public:
    virtual ~IVQMemoryRCDrawingHandler() = default;
    // options bit 0: reverse order (the first registered drawer is on top).
    virtual bool CreateDrawingManager(const BYTE* options) = 0;
    virtual bool RegisterDrawer(IVQMemoryRCDrawer* drawer) = 0;
    virtual bool UnregisterDrawer(IVQMemoryRCDrawer* drawer) = 0;
    virtual IVQMemoryRCDrawer* GetHoverDrawer() = 0;
    // True when the host draws controls through a manager; info says whether they are windowless.
    virtual bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) = 0;
    virtual void SuspendDrawing() = 0;
    // Repaints the whole host.
    virtual void ResumeDrawing() = 0;
    virtual bool Paint(IVQMemoryRC* hostRC, const RECT* clip) = 0;
    virtual IVQMemoryRCDrawer* RouteMouseMessage(tagsVQMemoryRCMouseEvent* event) = 0;
    virtual void InvalidateHostRect(const RECT* rect) = 0;
    virtual void InvalidateHost() = 0;
    // Paints the host background under rect into dc at (0, 0).
    virtual void DrawHostBackground(CDC* dc, const RECT* rect) = 0;
};
