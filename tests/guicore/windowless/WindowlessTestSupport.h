// Fixtures of the windowless drawing tests: drawers that log what reaches them and a handler that records
// the host requests of its manager.
#pragma once

#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQMemoryRCDrawingHandler.h"
#include "gui/core/VQ_SimpleControl.h"

#include <string>
#include <vector>

// One mouse event as a drawer received it.
struct MouseDelivery {
    std::string drawer;
    int kind;
    CVQPoint<int> parentPoint;
};

typedef std::vector<MouseDelivery> MouseLog;

// A managed drawer without a window, at rect, whose picture is one colour.
class CProbeDrawer : public CVQMemoryRCDrawer<CVQ_SimpleControl> {
public:
    CProbeDrawer(const char* name, const RECT& rect, COLORREF colour, MouseLog* log = nullptr);

    void Render() override;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) override;

    std::string name;
    COLORREF colour;
    MouseLog* log;
    int renders = 0;
};

// A drawer that is not a control: it accepts every point.
class CBareDrawer : public IVQMemoryRCDrawer, public CVQMemoryRCDrawerListenerAccu {
public:
    void Render() override {}
    bool QueryManaged(tagsVQMemoryRCDrawingInfo*) override { return false; }
    void Invalidate(bool) override {}
    bool IsInvalidating() override { return false; }
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent*, bool) override { ++events; }
    bool HitTest(CVQPoint<int>) override { return true; }
    IVQMemoryRC* GetMemoryRC() override { return &rc; }
    void RouteMouseEvent(tagsVQMemoryRCMouseEvent*) override {}
    void DrawParentBackground(CDC*) override {}

    CVQControlRC rc;
    int events = 0;
};

// Records the host operations the manager asks for; answers the drawing query with windowless.
class CRecordingHandler : public CVQMemoryRCDrawingHandler {
public:
    explicit CRecordingHandler(int windowless = 1) : windowless(windowless) {}

    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override;
    void InvalidateHostRect(const RECT* rect) override { invalidated.push_back(*rect); }
    void InvalidateHost() override { ++wholeInvalidations; }
    void DrawHostBackground(CDC* dc, const RECT* rect) override;

    int windowless;
    std::vector<RECT> invalidated;
    int wholeInvalidations = 0;
    std::vector<RECT> backgrounds;
    std::vector<CDC*> backgroundDCs;
};

RECT MakeRect(int left, int top, int right, int bottom);
bool SameRect(const RECT& a, const RECT& b);
tagsVQMemoryRCMouseEvent HostEvent(int kind, int x, int y);
