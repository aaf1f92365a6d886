#include "gui/core/IVQMemoryRCDrawingManagerListener.h"

CStillAlive CVQMemoryRCDrawingManagerListenerAccu::FireInvalidateRect(CVQ_Sender* sender, const RECT* rect) {
    return Fire<IVQMemoryRCDrawingManagerListener>(
        &m_reentrancy, kInvalidateRectBit,
        [&](IVQMemoryRCDrawingManagerListener* listener) { listener->OnInvalidateRect(sender, rect); });
}

CStillAlive CVQMemoryRCDrawingManagerListenerAccu::FireDrawBackground(CVQ_Sender* sender, CDC* dc,
                                                                      const RECT* rect) {
    return Fire<IVQMemoryRCDrawingManagerListener>(
        &m_reentrancy, kDrawBackgroundBit,
        [&](IVQMemoryRCDrawingManagerListener* listener) { listener->OnDrawBackground(sender, dc, rect); });
}

bool CVQMemoryRCDrawingManagerListenerAccu::FireQueryMemoryRCDrawing(CVQ_Sender* sender,
                                                                     tagsVQMemoryRCDrawingInfo* info) {
    return Fire<IVQMemoryRCDrawingManagerListener, CVQ_FirstTrueRule>(
        &m_reentrancy, kQueryMemoryRCDrawingBit, false, [&](IVQMemoryRCDrawingManagerListener* listener) {
            return listener->OnQueryMemoryRCDrawing(sender, info);
        });
}
