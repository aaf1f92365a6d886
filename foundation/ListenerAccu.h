// A locked list of listener pointers without duplicates.
#pragma once

#include "platform/mfc/MfcSync.h"

#include <algorithm>
#include <functional>
#include <list>

// What every listener list has besides its entries: its list lock and the life guards of the calls that
// may destroy it.
class CListenerAccuBase {
public:
    // Put on the stack around calls that may destroy the list (and so its owner): Destroyed() tells
    // afterwards, without touching the freed object.
    class CLifeGuard {
    public:
        explicit CLifeGuard(const CListenerAccuBase& list);
        ~CLifeGuard();
        CLifeGuard(const CLifeGuard&) = delete;
        CLifeGuard& operator=(const CLifeGuard&) = delete;
        bool Destroyed() const { return m_list == nullptr; }

    private:
        friend class CListenerAccuBase;
        const CListenerAccuBase* m_list;
        CLifeGuard* m_next;
    };

protected:
    CListenerAccuBase() = default;
    // Guards belong to the calls on one list: a copy starts without any.
    CListenerAccuBase(const CListenerAccuBase&) {}
    CListenerAccuBase& operator=(const CListenerAccuBase&) { return *this; }
    // Tells every guard still on the stack.
    virtual ~CListenerAccuBase();

    // Guards membership.
    mutable CCriticalSection m_listLock;

private:
    mutable CLifeGuard* m_lifeGuards = nullptr;
};

inline CListenerAccuBase::~CListenerAccuBase() {
    CSingleLock lock(&m_listLock, TRUE);
    for (CLifeGuard* guard = m_lifeGuards; guard != nullptr; guard = guard->m_next)
        guard->m_list = nullptr;
    m_lifeGuards = nullptr;
}

inline CListenerAccuBase::CLifeGuard::CLifeGuard(const CListenerAccuBase& list) : m_list(&list) {
    CSingleLock lock(&list.m_listLock, TRUE);
    m_next = list.m_lifeGuards;
    list.m_lifeGuards = this;
}

inline CListenerAccuBase::CLifeGuard::~CLifeGuard() {
    if (m_list == nullptr) return;
    CSingleLock lock(&m_list->m_listLock, TRUE);
    for (CLifeGuard** link = &m_list->m_lifeGuards; *link != nullptr; link = &(*link)->m_next) {
        if (*link == this) {
            *link = m_next;
            break;
        }
    }
}

// What a call that may destroy its object answers: true while the object still lives. No caller can drop
// it unseen (unlike a bare bool, this also holds for virtual calls).
class [[nodiscard]] CStillAlive {
public:
    CStillAlive(bool alive) : m_alive(alive) {}
    operator bool() const { return m_alive; }

private:
    bool m_alive;
};

template <class T> class CListenerAccu : public CListenerAccuBase {
public:
    typedef std::list<T*> ListenerList;

    CListenerAccu() : m_firing(0) {}

    // A new list with the other list's entries; its locks are its own.
    CListenerAccu(const CListenerAccu& other) : CListenerAccuBase(), m_firing(0) {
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
    // Held by derived lists while they notify.
    mutable CCriticalSection m_fireLock;
    // Kept by derived lists while they notify.
    int m_firing;
};
