#include "gui/controls/tab/VQ_TabCtrlListener.h"

CStillAlive CVQ_TabCtrlListenerAccu::FireTabCtrlPaint(CVQ_Sender* sender, CPaintDC* dc, RECT* page) {
    return Fire<CVQ_TabCtrlListener, CVQ_AnyTrueRule>(
        nullptr, CVQ_TabCtrlListener::kPaint, false,
        [&](CVQ_TabCtrlListener* l) { return l->OnTabCtrlPaint(sender, dc, page); });
}
