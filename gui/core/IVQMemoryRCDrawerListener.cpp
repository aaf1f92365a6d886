#include "gui/core/IVQMemoryRCDrawerListener.h"

bool CVQMemoryRCDrawerListenerAccu::FireQueryManaged(IVQMemoryRCDrawer* drawer,
                                                     tagsVQMemoryRCDrawingInfo* info) {
    return Fire<IVQMemoryRCDrawerListener, CVQ_FirstTrueRule>(
        &m_reentrancy, kQueryManagedBit, false,
        [&](IVQMemoryRCDrawerListener* listener) { return listener->OnQueryManaged(drawer, info); });
}

CStillAlive CVQMemoryRCDrawerListenerAccu::FireRectChanged(IVQMemoryRCDrawer* drawer, const RECT* rect) {
    return Fire<IVQMemoryRCDrawerListener>(
        &m_reentrancy, kRectChangedBit,
        [&](IVQMemoryRCDrawerListener* listener) { listener->OnRectChanged(drawer, rect); });
}

CStillAlive CVQMemoryRCDrawerListenerAccu::FireInvalidate(IVQMemoryRCDrawer* drawer, const RECT* rect) {
    return Fire<IVQMemoryRCDrawerListener>(
        &m_reentrancy, kInvalidateBit,
        [&](IVQMemoryRCDrawerListener* listener) { listener->OnInvalidate(drawer, rect); });
}

CStillAlive CVQMemoryRCDrawerListenerAccu::FireShow(IVQMemoryRCDrawer* drawer, bool shown) {
    return Fire<IVQMemoryRCDrawerListener>(&m_reentrancy, kShowBit, [&](IVQMemoryRCDrawerListener* listener) {
        listener->OnShow(drawer, shown);
    });
}

CStillAlive CVQMemoryRCDrawerListenerAccu::FireDestroyed(IVQMemoryRCDrawer* drawer) {
    return Fire<IVQMemoryRCDrawerListener>(
        &m_reentrancy, kDestroyedBit,
        [&](IVQMemoryRCDrawerListener* listener) { listener->OnDestroyed(drawer); });
}

CStillAlive CVQMemoryRCDrawerListenerAccu::FireDrawBackground(IVQMemoryRCDrawer* drawer, CDC* dc,
                                                              const RECT* rect) {
    return Fire<IVQMemoryRCDrawerListener>(
        &m_reentrancy, kDrawBackgroundBit,
        [&](IVQMemoryRCDrawerListener* listener) { listener->OnDrawBackground(drawer, dc, rect); });
}

CStillAlive CVQMemoryRCDrawerListenerAccu::FireMouseEvent(IVQMemoryRCDrawer* drawer,
                                                          tagsVQMemoryRCMouseEvent* event) {
    return Fire<IVQMemoryRCDrawerListener>(
        &m_reentrancy, kMouseEventBit,
        [&](IVQMemoryRCDrawerListener* listener) { listener->OnMouseEvent(drawer, event); });
}
