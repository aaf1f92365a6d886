/*
 * Finds or makes the wrapper object for a Windows handle. FromHandle prefers the permanent entry
 * and otherwise uses a temporary keyed by handle and class, so one handle can have several
 * temporaries. Clean-up deletes temporaries but leaves permanent objects to their owners. The lock
 * covers only the permanent entries, so the temporary ones must stay with one thread.
 */
#include "platform/mfc/MfcHandleMap.h"

#include "platform/mfc/MfcThreadState.h"

namespace {
// Holds the lock for its scope; with on false it does nothing, which spares unshared maps the
// locking.
class MapLock {
public:
    MapLock(CRITICAL_SECTION* cs, bool on) : m_cs(on ? cs : NULL) {
        if (m_cs) ::EnterCriticalSection(m_cs);
    }
    ~MapLock() {
        if (m_cs) ::LeaveCriticalSection(m_cs);
    }
    MapLock(const MapLock&) = delete;
    MapLock& operator=(const MapLock&) = delete;

private:
    CRITICAL_SECTION* m_cs;
};
} // namespace

CHandleMap::CHandleMap(CRuntimeClass* pTempClass, PFN_SETHANDLE pfnSetHandle, bool bShared)
    : m_pTempClass(pTempClass), m_pfnSetHandle(pfnSetHandle), m_bShared(bShared) {
    ::InitializeCriticalSection(&m_lock);
}

CHandleMap::~CHandleMap() {
    DeleteTemp();
    ::DeleteCriticalSection(&m_lock);
}

CObject* CHandleMap::LookupPermanent(HANDLE h) {
    MapLock lock(&m_lock, m_bShared);
    auto it = m_permanent.find(h);
    return it != m_permanent.end() ? it->second : NULL;
}

CObject* CHandleMap::LookupTemporary(HANDLE h, CRuntimeClass* pClass) {
    auto it = m_temporary.find(TempKey(h, pClass != NULL ? pClass : m_pTempClass));
    return it != m_temporary.end() ? it->second.pObject : NULL;
}

CObject* CHandleMap::MakeTemporary(HANDLE h, CRuntimeClass* pClass) {
    if (h == NULL) return NULL;
    if (pClass == NULL) pClass = m_pTempClass;
    // A new key gets a slot with a NULL pObject, which marks the wrapper as still to be made. The
    // slot is erased when CreateObject returns NULL, because DeleteEntries expects an object in
    // each entry.
    TempEntry& slot = m_temporary[TempKey(h, pClass)];
    if (slot.pObject == NULL) {
        CObject* object = pClass->CreateObject();
        if (object == NULL) {
            m_temporary.erase(TempKey(h, pClass));
            AfxThrowMemoryException();
        }
        m_pfnSetHandle(object, h);
        slot.pObject = object;
        slot.nSerial = AfxGetThreadState()->m_nTempSerial++;
    }
    return slot.pObject;
}

CObject* CHandleMap::FromHandle(HANDLE h, CRuntimeClass* pClass) {
    if (h == NULL) return NULL;
    if (CObject* permanent = LookupPermanent(h)) return permanent;
    return MakeTemporary(h, pClass);
}

void CHandleMap::SetPermanent(HANDLE h, CObject* pObject) {
    MapLock lock(&m_lock, m_bShared);
    m_permanent[h] = pObject;
}

void CHandleMap::RemoveHandle(HANDLE h, CObject* pObject) {
    MapLock lock(&m_lock, m_bShared);
    auto it = m_permanent.find(h);
    // The comparison keeps a wrapper from removing an entry that now belongs to another object.
    if (it != m_permanent.end() && (pObject == NULL || it->second == pObject)) m_permanent.erase(it);
}

void CHandleMap::DeleteTemp() {
    // A destructor could look up handles again, so take the entries out first.
    std::map<TempKey, TempEntry> doomed;
    doomed.swap(m_temporary);
    DeleteEntries(doomed);
}

void CHandleMap::DeleteTempSince(ULONGLONG nSerial) {
    std::map<TempKey, TempEntry> doomed;
    for (auto it = m_temporary.begin(); it != m_temporary.end();) {
        // With nSerial 5, temporaries 5 and 6 go, while 4, which an outer caller may still use,
        // stays.
        if (it->second.nSerial >= nSerial) {
            doomed.insert(*it);
            it = m_temporary.erase(it);
        } else {
            ++it;
        }
    }
    DeleteEntries(doomed);
}

void CHandleMap::DeleteEntries(std::map<TempKey, TempEntry>& doomed) {
    for (auto& entry : doomed) {
        m_pfnSetHandle(entry.second.pObject, NULL);
        delete entry.second.pObject;
    }
}
