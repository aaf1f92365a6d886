#include "gui/controls/icon/VQIconTimer.h"

void CVQIconTimer::Retire() {
    Stop();
    Clear();
    m_retired = true;
    // Without window no tick is being delivered. Otherwise the close comes after the current tick and
    // the window's last message deletes the object (should the post fail, the object is left, not freed
    // under the tick).
    if (GetSafeHwnd() == NULL)
        delete this;
    else
        PostMessage(WM_CLOSE);
}

void CVQIconTimer::PostNcDestroy() {
    if (m_retired) delete this;
}
