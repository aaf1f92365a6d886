#include "gui/markup/IGraphicalEntity.h"

void IGraphicalEntity::NotifyListeners(
    const std::function<void(IGraphicalEntityActionEventListener*)>& call) {
    bool first;
    {
        CSingleLock lock(&m_fireLock, TRUE);
        first = m_firing++ == 0;
    }
    // A copy, so that a listener may add or remove listeners while it is called.
    ListenerList listeners;
    {
        CSingleLock listLock(&m_listLock, TRUE);
        listeners = m_listeners;
    }
    {
        CSingleLock held(&m_listLock, first ? TRUE : FALSE);
        for (IGraphicalEntityActionEventListener* listener : listeners)
            call(listener);
    }
    CSingleLock lock(&m_fireLock, TRUE);
    --m_firing;
}

void IGraphicalEntity::fireActionEvent(const EntityActionEvent& event) {
    NotifyListeners([&event](IGraphicalEntityActionEventListener* l) { l->onActionEvent(event); });
    if (IGraphicalEntity* parent = getParent()) parent->fireActionEvent(event);
}

void IGraphicalEntity::fireMouseEvent(const EntityMouseEvent& event) {
    NotifyListeners([&event](IGraphicalEntityActionEventListener* l) { l->onMouseEvent(event); });
    if (IGraphicalEntity* parent = getParent()) parent->fireMouseEvent(event);
}
