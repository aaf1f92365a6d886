// A locked list of listener pointers without duplicates.
#pragma once

#include "platform/mfc/MfcSync.h"

#include <algorithm>
#include <functional>
#include <list>

template <class T> class CListenerAccu {
public:
    typedef std::list<T*> ListenerList;

    CListenerAccu() : m_firing(0) {}

    // A new list with the other list's entries; its locks are its own.
    CListenerAccu(const CListenerAccu& other) : m_firing(0) {
        CSingleLock lock(&other.m_listLock, TRUE);
        m_listeners = other.m_listeners;
    }

    virtual ~CListenerAccu() { CListenerAccu::Clear(); }

    virtual void Clear() {
        CSingleLock lock(&m_listLock, TRUE);
        m_listeners.clear();
    }

    // Appends a listener; null and listeners already in the list are ignored.
    virtual void Add(T* listener) {
        if (!listener) return;
        CSingleLock lock(&m_listLock, TRUE);
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            m_listeners.push_back(listener);
    }

    virtual void Remove(T* listener) {
        if (!listener) return;
        CSingleLock lock(&m_listLock, TRUE);
        m_listeners.remove(listener);
    }

    // Copies the other list's entries in order. Both list locks are held, always taken in address order,
    // so that two threads assigning two lists to each other cannot deadlock.
    virtual CListenerAccu& operator=(const CListenerAccu& other) {
        if (this == &other) return *this;
        const bool thisFirst = std::less<const CListenerAccu*>()(this, &other);
        CSingleLock first(thisFirst ? &m_listLock : &other.m_listLock, TRUE);
        CSingleLock second(thisFirst ? &other.m_listLock : &m_listLock, TRUE);
        m_listeners = other.m_listeners;
        return *this;
    }

protected:
    ListenerList m_listeners;
    // Guards membership.
    mutable CCriticalSection m_listLock;
    // Held by derived lists while they notify.
    mutable CCriticalSection m_fireLock;
    // Kept by derived lists while they notify.
    int m_firing;
};
