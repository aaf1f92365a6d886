// The standard drawing manager: drawers in registration order, the one under the mouse and the one that
// took the last routed button-down.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/core/IVQMemoryRCDrawingManager.h"
#include "gui/core/IVQMemoryRCDrawingManagerListener.h"

#include <vector>

struct CVQMemoryRCDrawerEntry {
    IVQMemoryRCDrawer* drawer;
    // The last rectangle the drawer reported (host coordinates); all zero at registration.
    RECT rect;
};

struct CVQMemoryRCDrawingManagerState {
    std::vector<SmartPointer<CVQMemoryRCDrawerEntry>> entries;
    IVQMemoryRCDrawer* hover = nullptr;
    IVQMemoryRCDrawer* capture = nullptr;
    bool reverseOrder = false;
    // The drawer whose destruction notice is being handled.
    IVQMemoryRCDrawer* destroying = nullptr;
};

class CVQMemoryRCDrawingManager : public IVQMemoryRCDrawingManager,
                                  public CVQMemoryRCDrawingManagerListenerAccu {
public:
    // reverseOrder: the first registered drawer is painted last (on top) and wins the hit test.
    explicit CVQMemoryRCDrawingManager(bool reverseOrder);
    ~CVQMemoryRCDrawingManager() override;
    CVQMemoryRCDrawingManager(const CVQMemoryRCDrawingManager&) = delete;
    CVQMemoryRCDrawingManager& operator=(const CVQMemoryRCDrawingManager&) = delete;

    // As the drawers' listener.
    bool OnQueryManaged(IVQMemoryRCDrawer* drawer, tagsVQMemoryRCDrawingInfo* info) override;
    void OnRectChanged(IVQMemoryRCDrawer* drawer, const RECT* rect) override;
    // Renders the drawer and asks the host to repaint the union of its old and new rectangles.
    void OnInvalidate(IVQMemoryRCDrawer* drawer, const RECT* rect) override;
    void OnShow(IVQMemoryRCDrawer* drawer, bool shown) override;
    void OnDestroyed(IVQMemoryRCDrawer* drawer) override;
    void OnDrawBackground(IVQMemoryRCDrawer* drawer, CDC* dc, const RECT* rect) override;
    // A drawer's own event: dispatched without capture.
    void OnMouseEvent(IVQMemoryRCDrawer* drawer, tagsVQMemoryRCMouseEvent* event) override;

    // Subscribes to a drawer that has a drawer listener list.
    bool RegisterDrawer(IVQMemoryRCDrawer* drawer) override;
    // Unsubscribes from the drawer, except while it reports its own destruction.
    bool UnregisterDrawer(IVQMemoryRCDrawer* drawer) override;
    void GetRect(RECT* rect) override;
    IVQMemoryRCDrawer* HitTest(CVQPoint<int> point) override;
    IVQMemoryRCDrawer* RouteMouseMessage(tagsVQMemoryRCMouseEvent* event) override;
    IVQMemoryRCDrawer* GetHoverDrawer() override;
    bool Paint(IVQMemoryRC* hostRC, const RECT* clip) override;

private:
    CVQMemoryRCDrawerEntry* FindEntry(IVQMemoryRCDrawer* drawer) const;
    // Calls visit(drawer) for each drawer, in paint order; stops when visit answers false.
    template <class Visit> void ForEachDrawer(Visit visit);
    void PaintDrawer(IVQMemoryRCDrawer* drawer, CDC* dc, const RECT& clip);
    IVQMemoryRCDrawer* Dispatch(tagsVQMemoryRCMouseEvent* event, bool allowCapture);
    void FireOwnInvalidateRect(const RECT& rect);

    SmartPointer<CVQMemoryRCDrawingManagerState> m_state;
};
