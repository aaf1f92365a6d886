// Turns a window control into one that a host can draw windowless: the control keeps its picture in an
// own memory RC and reports to its listeners (the host's drawing manager).
#pragma once

#include "gui/core/IVQMemoryRCDrawerListener.h"
#include "gui/core/VQControlRC.h"
#include "gui/core/VQ_ControlBase.h"

// The rectangle a drawer occupies in its host: position to position plus size.
inline RECT VQDrawerRect(const CVQ_ControlBase& control) {
    const CVQPoint<int> position = control.GetPosition();
    const CVQSize<int> size = control.GetSize();
    return RECT{position.x, position.y, position.x + size.cx, position.y + size.cy};
}

// T is a CVQ_ControlBase window control (CVQ_SimpleControl). Families implement Render and
// OnMemoryRCMouseEvent.
template <class T>
class CVQMemoryRCDrawer : public T, public IVQMemoryRCDrawer, public CVQMemoryRCDrawerListenerAccu {
public:
    // Drawing modes.
    static constexpr int kModeUndecided = 0;
    static constexpr int kModeOwnWindow = 1;
    static constexpr int kModeManaged = 2; // drawn windowless by the host
    // State bits the hit test reads: enabled, and a left or right press that holds the mouse.
    static constexpr UINT kStateEnabled = 0x1;
    static constexpr UINT kStateHoldingMouse = 0x8 | 0x10;

    CVQMemoryRCDrawer() = default;
    // The manager hears of the end first and lets the drawer go; then nobody hears any more.
    ~CVQMemoryRCDrawer() override {
        static_cast<void>(FireDestroyed(this));
        CVQMemoryRCDrawerListenerAccu::Clear();
    }
    CVQMemoryRCDrawer(const CVQMemoryRCDrawer&) = delete;
    CVQMemoryRCDrawer& operator=(const CVQMemoryRCDrawer&) = delete;

    // Keeps the window's own Invalidate(BOOL) beside the drawer's.
    using T::Invalidate;

    bool QueryManaged(tagsVQMemoryRCDrawingInfo* info) override { return FireQueryManaged(this, info); }

    void Invalidate(bool report) override {
        m_nInvalidating = report ? 1 : 0;
        if (!report) return;
        const RECT rect = GetDrawerRect();
        // The manager renders the drawer here: a listener may destroy it meanwhile.
        CLifeGuard life(static_cast<const CVQMemoryRCDrawerListenerAccu&>(*this));
        if (!FireInvalidate(this, &rect)) return;
        m_nInvalidating = 0;
    }

    bool IsInvalidating() override { return m_nInvalidating != 0; }

    bool HitTest(CVQPoint<int> point) override {
        const UINT state = this->GetState();
        if ((state & kStateEnabled) == 0) return false;
        if (state & kStateHoldingMouse) return true;
        const RECT rect = GetDrawerRect();
        if (point.x < rect.left || point.x >= rect.right || point.y < rect.top || point.y >= rect.bottom)
            return false;
        return m_memoryRC.IsPointVisible(point.x - rect.left, point.y - rect.top);
    }

    IVQMemoryRC* GetMemoryRC() override { return &m_memoryRC; }

    void RouteMouseEvent(tagsVQMemoryRCMouseEvent* event) override {
        if (event == nullptr) return;
        const CVQPoint<int> position = this->GetPosition();
        event->parentPoint = CVQPoint<int>(position.x + event->x, position.y + event->y);
        static_cast<void>(FireMouseEvent(this, event));
    }

    void DrawParentBackground(CDC* dc) override {
        const RECT rect = GetDrawerRect();
        static_cast<void>(FireDrawBackground(this, dc, &rect));
    }

    // Managed: the values stored in the control data; otherwise the window's.
    EVisibility GetVisibility() const override {
        return m_nDrawingMode == kModeManaged ? CVQ_ControlBase::GetVisibility() : T::GetVisibility();
    }
    int GetEnabled() const override {
        return m_nDrawingMode == kModeManaged ? CVQ_ControlBase::GetEnabled() : T::GetEnabled();
    }

    int GetDrawingMode() const { return m_nDrawingMode; }
    // The mode is decided once: false (and nothing changed) when it was decided before or mode is not
    // kModeOwnWindow or kModeManaged.
    bool SetDrawingMode(int mode) {
        if (m_nDrawingMode != kModeUndecided || (mode != kModeOwnWindow && mode != kModeManaged))
            return false;
        m_nDrawingMode = mode;
        return true;
    }

    RECT GetDrawerRect() const { return VQDrawerRect(*this); }

protected:
    CVQControlRC& GetControlRC() { return m_memoryRC; }

private:
    CVQControlRC m_memoryRC;
    int m_nInvalidating = 1; // cleared by the first Invalidate
    int m_nDrawingMode = kModeUndecided;
};
