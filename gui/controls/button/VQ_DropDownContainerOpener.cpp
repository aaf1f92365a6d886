#include "gui/controls/button/VQ_DropDownContainerOpener.h"

namespace {
typedef IVQ_DropDownContainerOpenerListener L;
}

CStillAlive CVQ_DropDownContainerOpenerListenerAccu::FireOpenerPressed(CVQ_Sender* sender, UINT reserved) {
    return Fire<L>(&m_nReentry, L::kOpenerPressed, [&](L* l) { l->OnOpenerPressed(sender, reserved); });
}

CStillAlive CVQ_DropDownContainerOpenerListenerAccu::FireOpenerMouseMove(CVQ_Sender* sender, UINT reserved) {
    return Fire<L>(&m_nReentry, L::kOpenerMouseMove, [&](L* l) { l->OnOpenerMouseMove(sender, reserved); });
}

void CVQ_DropDownContainerOpener::GetOpenerWindowRect(RECT* rect) {
    if (rect == nullptr || m_pOpenerWindow == nullptr || m_pOpenerWindow->GetSafeHwnd() == NULL) return;
    ::GetWindowRect(m_pOpenerWindow->GetSafeHwnd(), rect);
}

LRESULT CVQ_DropDownContainerOpener::SendOpenerMessage(UINT message, WPARAM wParam) {
    if (m_pOpenerWindow == nullptr || m_pOpenerWindow->GetSafeHwnd() == NULL) return 0;
    return ::SendMessageA(m_pOpenerWindow->GetSafeHwnd(), message, wParam, 0);
}

CStillAlive CVQ_DropDownContainerOpener::NotifyOpenerPressed(UINT id) {
    CVQ_Sender sender(this, id);
    return FireOpenerPressed(&sender, 0);
}

CStillAlive CVQ_DropDownContainerOpener::NotifyOpenerMouseMove(UINT id) {
    CVQ_Sender sender(this, id);
    return FireOpenerMouseMove(&sender, 0);
}
