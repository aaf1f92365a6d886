// What a drawing manager asks of its host, and the manager's listener list.
#pragma once

#include "gui/core/VQMemoryRCDrawingInfo.h"
#include "gui/core/VQ_Listener.h"

class CDC;

class IVQMemoryRCDrawingManagerListener : public CVQ_Listener {
public:
    // rect in host client coordinates.
    virtual void OnInvalidateRect(CVQ_Sender* /*sender*/, const RECT* /*rect*/) {}
    virtual void OnDrawBackground(CVQ_Sender* /*sender*/, CDC* /*dc*/, const RECT* /*rect*/) {}
    virtual bool OnQueryMemoryRCDrawing(CVQ_Sender* /*sender*/, tagsVQMemoryRCDrawingInfo* /*info*/) {
        return false;
    }
};

class CVQMemoryRCDrawingManagerListenerAccu : public CVQ_ListenerAccu {
public:
    static const UINT kInvalidateRectBit = 0x1;
    static const UINT kQueryMemoryRCDrawingBit = 0x2;
    static const UINT kDrawBackgroundBit = 0x4;

    CStillAlive FireInvalidateRect(CVQ_Sender* sender, const RECT* rect);
    CStillAlive FireDrawBackground(CVQ_Sender* sender, CDC* dc, const RECT* rect);
    // True at the first listener that answers true.
    bool FireQueryMemoryRCDrawing(CVQ_Sender* sender, tagsVQMemoryRCDrawingInfo* info);

private:
    UINT m_reentrancy = 0;
};
