// A listener list that calls its listeners one by one under its locks.
#pragma once

#include "foundation/ListenerAccu.h"

#include <algorithm>

template <class T> class CFiringListenerAccu : public CListenerAccu<T> {
protected:
    // Calls call(listener) for every listener in the order added. The list lock is held throughout, so
    // other threads wait; listeners on this thread may add or remove listeners meanwhile: the walk runs
    // over a snapshot and skips the ones that left the list before their turn.
    template <class Call> void FireEach(Call call) {
        CSingleLock list(&this->m_listLock, TRUE);
        typename CListenerAccu<T>::ListenerList snapshot;
        {
            CSingleLock fire(&this->m_fireLock, TRUE);
            if (this->m_listeners.empty()) return;
            snapshot = this->m_listeners;
            ++this->m_firing;
        }
        struct Lower {
            CFiringListenerAccu* self;
            ~Lower() {
                CSingleLock fire(&self->m_fireLock, TRUE);
                --self->m_firing;
            }
        } lower{this};
        for (T* listener : snapshot) {
            if (std::find(this->m_listeners.begin(), this->m_listeners.end(), listener) ==
                this->m_listeners.end())
                continue;
            call(listener);
        }
    }
};
