/*
 * Delivers an entity's events to its own listeners and then to its parent's, up to the root.
 * Listeners run from a copied list, and the parent is told only after NotifyListeners has released
 * what it locked.
 */
#include "gui/markup/IGraphicalEntity.h"

namespace {

// Counts one firing for its lifetime, also when a listener throws.
class FiringCount {
public:
    FiringCount(CCriticalSection& lock, int& count) : m_lock(lock), m_count(count) {
        CSingleLock held(&m_lock, TRUE);
        // Test and increment share one lock, so of several overlapping firers just one sees 0 and
        // is first.
        m_first = m_count++ == 0;
    }
    ~FiringCount() {
        CSingleLock held(&m_lock, TRUE);
        --m_count;
    }
    FiringCount(const FiringCount&) = delete;
    FiringCount& operator=(const FiringCount&) = delete;
    bool IsFirst() const { return m_first; }

private:
    CCriticalSection& m_lock;
    int& m_count;
    bool m_first;
};

} // namespace

void IGraphicalEntity::NotifyListeners(
    const std::function<void(IGraphicalEntityActionEventListener*)>& call) {
    FiringCount firing(m_fireLock, m_firing);
    // A copy, so that a listener may add or remove listeners while it is called.
    ListenerList listeners;
    {
        CSingleLock listLock(&m_listLock, TRUE);
        listeners = m_listeners;
    }
    // A later firer gets FALSE and leaves the lock untaken. As held is destroyed before firing,
    // the list lock is free again before the count drops.
    CSingleLock held(&m_listLock, firing.IsFirst() ? TRUE : FALSE);
    for (IGraphicalEntityActionEventListener* listener : listeners)
        call(listener);
}

void IGraphicalEntity::fireActionEvent(const EntityActionEvent& event) {
    NotifyListeners([&event](IGraphicalEntityActionEventListener* l) { l->onActionEvent(event); });
    if (IGraphicalEntity* parent = getParent()) parent->fireActionEvent(event);
}

void IGraphicalEntity::fireMouseEvent(const EntityMouseEvent& event) {
    NotifyListeners([&event](IGraphicalEntityActionEventListener* l) { l->onMouseEvent(event); });
    if (IGraphicalEntity* parent = getParent()) parent->fireMouseEvent(event);
}
