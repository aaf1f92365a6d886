#include "gui/core/VQ_Listener.h"

#include <algorithm>

void CVQ_ListenerAccu::AddListener(CVQ_Listener* listener, UINT mask) {
    if (listener == nullptr) return;
    SetListenerMask(listener, mask);
    Add(listener);
}

void CVQ_ListenerAccu::RemoveListener(CVQ_Listener* listener) {
    if (listener != nullptr) Remove(listener);
}

UINT CVQ_ListenerAccu::GetListenerMask(CVQ_Listener* listener) const {
    if (listener == nullptr) return 0;
    for (const auto& pair : m_masks)
        if (pair.first == listener) return pair.second;
    return 0;
}

void CVQ_ListenerAccu::SetListenerMask(CVQ_Listener* listener, UINT mask) {
    if (listener == nullptr) return;
    for (auto& pair : m_masks) {
        if (pair.first == listener) {
            pair.second = mask;
            return;
        }
    }
    if (mask != 0) m_masks.emplace_back(listener, mask);
}

bool CVQ_ListenerAccu::IsEmpty() const {
    CSingleLock lock(&m_listLock, TRUE);
    return m_listeners.empty();
}

CVQ_Listener* CVQ_ListenerAccu::NextToCall(const std::vector<CVQ_Listener*>& done) const {
    CSingleLock lock(&m_listLock, TRUE);
    for (CVQ_Listener* entry : m_listeners)
        if (std::find(done.begin(), done.end(), entry) == done.end()) return entry;
    return nullptr;
}

bool CVQ_ListenerAccu::GuardSet(const UINT* guardWord, UINT eventBit) const {
    return guardWord != nullptr ? (*guardWord & eventBit) != 0 : m_bFiring;
}

void CVQ_ListenerAccu::SetGuard(UINT* guardWord, UINT eventBit, bool on) {
    if (guardWord == nullptr)
        m_bFiring = on;
    else if (on)
        *guardWord |= eventBit;
    else
        *guardWord &= ~eventBit;
}
