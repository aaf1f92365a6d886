#include "gui/controls/button/VQ_UniButtonGUIBaseListener.h"

namespace {
typedef CVQ_UniButtonGUIBaseListener L;
}

CStillAlive CVQ_UniButtonGUIBaseListenerAccu::FireBackgroundDrawn(CVQ_Sender* sender, CDC* dc) {
    return Fire<L>(&m_nReentry, L::kBackgroundDrawn,
                   [&](L* l) { l->OnUniButtonGUIBaseBackgroundDrawn(sender, dc); });
}

CStillAlive CVQ_UniButtonGUIBaseListenerAccu::FireDrawTextAndIcon(CVQ_Sender* sender, CDC* dc, RECT* rect) {
    return Fire<L>(&m_nReentry, L::kDrawTextAndIcon,
                   [&](L* l) { l->OnUniButtonGUIBaseDrawTextAndIcon(sender, dc, rect); });
}

CStillAlive CVQ_UniButtonGUIBaseListenerAccu::FireDrawIcon(CVQ_Sender* sender, IVQMemoryRC* rc, HICON icon,
                                                           RECT* rect) {
    return Fire<L>(&m_nReentry, L::kDrawIcon,
                   [&](L* l) { l->OnUniButtonGUIBaseDrawIcon(sender, rc, icon, rect); });
}
