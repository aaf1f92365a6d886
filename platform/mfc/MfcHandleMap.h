// Maps from Windows handles to the stand-in's wrapper objects (permanent and temporary).
#pragma once

#include "platform/mfc/MfcCore.h"

#include <map>
#include <unordered_map>
#include <utility>

// Permanent entries belong to their objects; temporary ones are made on demand by FromHandle and
// deleted (handle cleared first, so the Windows object survives) by DeleteTemp.
class CHandleMap {
public:
    // Sets the wrapper's handle member; NULL clears it.
    typedef void (*PFN_SETHANDLE)(CObject* pObject, HANDLE h);

    // With bShared the permanent entries are guarded for use from several threads.
    CHandleMap(CRuntimeClass* pTempClass, PFN_SETHANDLE pfnSetHandle, bool bShared = false);
    ~CHandleMap();
    CHandleMap(const CHandleMap&) = delete;
    CHandleMap& operator=(const CHandleMap&) = delete;

    // The permanent object, else a temporary of pClass (the map's class when NULL), made if needed.
    CObject* FromHandle(HANDLE h, CRuntimeClass* pClass = NULL);
    CObject* LookupPermanent(HANDLE h);
    CObject* LookupTemporary(HANDLE h, CRuntimeClass* pClass = NULL);
    // A temporary of pClass, made if needed, whatever the permanent map holds.
    CObject* MakeTemporary(HANDLE h, CRuntimeClass* pClass = NULL);
    void SetPermanent(HANDLE h, CObject* pObject);
    // Removes h from the permanent entries when it maps to pObject (any object when NULL).
    void RemoveHandle(HANDLE h, CObject* pObject = NULL);
    void DeleteTemp();
    // Deletes the temporaries made at or after the thread's temporary serial number nSerial.
    void DeleteTempSince(ULONGLONG nSerial);
    size_t GetTempCount() const { return m_temporary.size(); }

private:
    typedef std::pair<HANDLE, CRuntimeClass*> TempKey;
    struct TempEntry {
        CObject* pObject;
        ULONGLONG nSerial; // when it was made, for the modal loops' idle clean-up
    };
    CRuntimeClass* m_pTempClass;
    PFN_SETHANDLE m_pfnSetHandle;
    bool m_bShared;
    CRITICAL_SECTION m_lock;
    std::unordered_map<HANDLE, CObject*> m_permanent;
    std::map<TempKey, TempEntry> m_temporary;
    void DeleteEntries(std::map<TempKey, TempEntry>& doomed);
};
