#include "gui/controls/static/VQ_StaticGUIBaseListener.h"

CStillAlive CVQ_StaticGUIBaseListenerAccu::FireDrawn(CVQ_Sender* sender, IVQMemoryRC* rc) {
    return Fire<CVQ_StaticGUIBaseListener>(
        &m_reentrancy, kDrawnBit, [&](CVQ_StaticGUIBaseListener* l) { l->OnStaticGUIBaseDrawn(sender, rc); });
}

bool CVQ_StaticGUIBaseListenerAccu::FireDrawText(CVQ_Sender* sender, StaticTextDrawInfo* info) {
    return Fire<CVQ_StaticGUIBaseListener, CVQ_FirstTrueRule>(
        &m_reentrancy, kDrawTextBit, false,
        [&](CVQ_StaticGUIBaseListener* l) { return l->OnStaticGUIBaseDrawText(sender, info); });
}

bool CVQ_StaticGUIBaseListenerAccu::FireDrawIcon(CVQ_Sender* sender, IVQMemoryRC* rc, HICON icon,
                                                 RECT* iconRect) {
    return Fire<CVQ_StaticGUIBaseListener, CVQ_FirstTrueRule>(
        &m_reentrancy, kDrawIconBit, false,
        [&](CVQ_StaticGUIBaseListener* l) { return l->OnStaticGUIBaseDrawIcon(sender, rc, icon, iconRect); });
}
