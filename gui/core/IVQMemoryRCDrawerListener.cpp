#include "gui/core/IVQMemoryRCDrawerListener.h"

bool CVQMemoryRCDrawerListenerAccu::FireQueryManaged(IVQMemoryRCDrawer* drawer,
                                                     tagsVQMemoryRCDrawingInfo* info) {
    return Fire<IVQMemoryRCDrawerListener, CVQ_FirstTrueRule>(
        &m_reentrancy, kQueryManagedBit, false,
        [&](IVQMemoryRCDrawerListener* listener) { return listener->OnQueryManaged(drawer, info); });
}

void CVQMemoryRCDrawerListenerAccu::FireRectChanged(IVQMemoryRCDrawer* drawer, const RECT* rect) {
    Fire<IVQMemoryRCDrawerListener>(&m_reentrancy, kRectChangedBit, [&](IVQMemoryRCDrawerListener* listener) {
        listener->OnRectChanged(drawer, rect);
    });
}

void CVQMemoryRCDrawerListenerAccu::FireInvalidate(IVQMemoryRCDrawer* drawer, const RECT* rect) {
    Fire<IVQMemoryRCDrawerListener>(&m_reentrancy, kInvalidateBit, [&](IVQMemoryRCDrawerListener* listener) {
        listener->OnInvalidate(drawer, rect);
    });
}

void CVQMemoryRCDrawerListenerAccu::FireShow(IVQMemoryRCDrawer* drawer, bool shown) {
    Fire<IVQMemoryRCDrawerListener>(&m_reentrancy, kShowBit, [&](IVQMemoryRCDrawerListener* listener) {
        listener->OnShow(drawer, shown);
    });
}

void CVQMemoryRCDrawerListenerAccu::FireDestroyed(IVQMemoryRCDrawer* drawer) {
    Fire<IVQMemoryRCDrawerListener>(&m_reentrancy, kDestroyedBit, [&](IVQMemoryRCDrawerListener* listener) {
        listener->OnDestroyed(drawer);
    });
}

void CVQMemoryRCDrawerListenerAccu::FireDrawBackground(IVQMemoryRCDrawer* drawer, CDC* dc, const RECT* rect) {
    Fire<IVQMemoryRCDrawerListener>(
        &m_reentrancy, kDrawBackgroundBit,
        [&](IVQMemoryRCDrawerListener* listener) { listener->OnDrawBackground(drawer, dc, rect); });
}

void CVQMemoryRCDrawerListenerAccu::FireMouseEvent(IVQMemoryRCDrawer* drawer,
                                                   tagsVQMemoryRCMouseEvent* event) {
    Fire<IVQMemoryRCDrawerListener>(&m_reentrancy, kMouseEventBit, [&](IVQMemoryRCDrawerListener* listener) {
        listener->OnMouseEvent(drawer, event);
    });
}
