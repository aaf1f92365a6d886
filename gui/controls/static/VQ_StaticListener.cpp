#include "gui/controls/static/VQ_StaticListener.h"

CStillAlive CVQ_StaticListenerAccu::FireDrawn(CVQ_Sender* sender, CDC* dc) {
    if (m_reentrancy & kMouseMoveBit) return true;
    return Fire<CVQ_StaticListener>(&m_reentrancy, kDrawnBit,
                                    [&](CVQ_StaticListener* l) { l->OnStaticDrawn(sender, dc); });
}

bool CVQ_StaticListenerAccu::FireDrawText(CVQ_Sender* sender, StaticTextDrawInfo* info) {
    return Fire<CVQ_StaticListener, CVQ_FirstTrueRule>(
        &m_reentrancy, kDrawTextBit, false,
        [&](CVQ_StaticListener* l) { return l->OnStaticDrawText(sender, info); });
}

CStillAlive CVQ_StaticListenerAccu::FireLButtonDown(CVQ_Sender* sender, UINT keyFlags, CPoint point) {
    return Fire<CVQ_StaticListener>(&m_reentrancy, kLButtonDownBit, [&](CVQ_StaticListener* l) {
        l->OnStaticLButtonDown(sender, keyFlags, point);
    });
}

CStillAlive CVQ_StaticListenerAccu::FireLButtonUp(CVQ_Sender* sender, UINT keyFlags, CPoint point) {
    return Fire<CVQ_StaticListener>(&m_reentrancy, kLButtonUpBit, [&](CVQ_StaticListener* l) {
        l->OnStaticLButtonUp(sender, keyFlags, point);
    });
}

CStillAlive CVQ_StaticListenerAccu::FireLButtonDblClk(CVQ_Sender* sender, UINT keyFlags, CPoint point) {
    return Fire<CVQ_StaticListener>(&m_reentrancy, kLButtonDblClkBit, [&](CVQ_StaticListener* l) {
        l->OnStaticLButtonDblClk(sender, keyFlags, point);
    });
}

CStillAlive CVQ_StaticListenerAccu::FireMouseMove(CVQ_Sender* sender, CPoint point) {
    if (m_reentrancy != 0) return true;
    return Fire<CVQ_StaticListener>(&m_reentrancy, kMouseMoveBit,
                                    [&](CVQ_StaticListener* l) { l->OnStaticMouseMove(sender, point); });
}
