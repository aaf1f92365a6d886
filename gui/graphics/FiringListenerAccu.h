// A listener list that calls its listeners one by one under its locks.
#pragma once

#include "foundation/ListenerAccu.h"

#include <algorithm>

template <class T> class CFiringListenerAccu : public CListenerAccu<T> {
protected:
    // Calls call(listener) for every listener in the order added. The list lock is held throughout, so
    // other threads wait; listeners on this thread may add or remove listeners meanwhile: the walk runs
    // over a snapshot and skips the ones that left the list before their turn. A listener that destroys
    // the list ends the walk at once; then the answer is false and nothing of the list is touched again.
    template <class Call> bool FireEach(Call call) {
        typename CListenerAccu<T>::CLifeGuard life(*this);
        this->m_listLock.Lock();
        typename CListenerAccu<T>::ListenerList snapshot;
        {
            CSingleLock fire(&this->m_fireLock, TRUE);
            if (!this->m_listeners.empty()) {
                snapshot = this->m_listeners;
                ++this->m_firing;
            }
        }
        struct Lower {
            CFiringListenerAccu* self;
            const typename CListenerAccu<T>::CLifeGuard& life;
            bool counted;
            ~Lower() {
                if (life.Destroyed()) return;
                if (counted) {
                    CSingleLock fire(&self->m_fireLock, TRUE);
                    --self->m_firing;
                }
                self->m_listLock.Unlock();
            }
        } lower{this, life, !snapshot.empty()};
        for (T* listener : snapshot) {
            if (std::find(this->m_listeners.begin(), this->m_listeners.end(), listener) ==
                this->m_listeners.end())
                continue;
            call(listener);
            if (life.Destroyed()) return false;
        }
        return true;
    }
};
