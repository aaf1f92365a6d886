#include "gui/controls/button/VQ_DropDownContainerOpener.h"

namespace {
typedef IVQ_DropDownContainerOpenerListener L;
}

void CVQ_DropDownContainerOpenerListenerAccu::FireOpenerPressed(CVQ_Sender* sender, UINT reserved) {
    Fire<L>(&m_nReentry, L::kOpenerPressed, [&](L* l) { l->OnOpenerPressed(sender, reserved); });
}

void CVQ_DropDownContainerOpenerListenerAccu::FireOpenerMouseMove(CVQ_Sender* sender, UINT reserved) {
    Fire<L>(&m_nReentry, L::kOpenerMouseMove, [&](L* l) { l->OnOpenerMouseMove(sender, reserved); });
}

void CVQ_DropDownContainerOpener::GetOpenerWindowRect(RECT* rect) {
    if (rect == nullptr || m_pOpenerWindow == nullptr || m_pOpenerWindow->GetSafeHwnd() == NULL) return;
    ::GetWindowRect(m_pOpenerWindow->GetSafeHwnd(), rect);
}

LRESULT CVQ_DropDownContainerOpener::SendOpenerMessage(UINT message, WPARAM wParam) {
    if (m_pOpenerWindow == nullptr || m_pOpenerWindow->GetSafeHwnd() == NULL) return 0;
    return ::SendMessageA(m_pOpenerWindow->GetSafeHwnd(), message, wParam, 0);
}

void CVQ_DropDownContainerOpener::NotifyOpenerPressed(UINT id) {
    CVQ_Sender sender(this, id);
    FireOpenerPressed(&sender, 0);
}

void CVQ_DropDownContainerOpener::NotifyOpenerMouseMove(UINT id) {
    CVQ_Sender sender(this, id);
    FireOpenerMouseMove(&sender, 0);
}
