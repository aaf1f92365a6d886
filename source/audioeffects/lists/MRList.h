// Thread-aware intrusive list of object pointers with per-thread cursors.
#pragma once

#include "platform/WinCommon.h"

#include <cstddef>
#include <vector>

class IAudioEffectHost;

// One element; a sentinel links to itself and carries itself as data.
class CMRListElem {
public:
    CMRListElem();
    CMRListElem(CMRListElem* after, void* data);
    virtual ~CMRListElem();

    CMRListElem(const CMRListElem&) = delete;
    CMRListElem& operator=(const CMRListElem&) = delete;

    void* GetData() const { return m_pData; }
    CMRListElem* GetNextElem() const { return m_pNext == this ? nullptr : m_pNext; }
    CMRListElem* GetPrevElem() const { return m_pPrev == this ? nullptr : m_pPrev; }
    void* ReplaceData(void* data);
    void ClearLinks() { m_pPrev = m_pNext = nullptr; }

    CMRListElem* m_pPrev;
    CMRListElem* m_pNext;
    void* m_pData;
    bool m_bDetached = false; // left the main list (parked or retired)
};

// The untyped list behind CMRList<T>.
class CMRListBase {
public:
    enum { kThreadCount = 32, kSavedDepth = 8 };

    CMRListBase(bool lockWhileIterating, bool threadAware, bool alwaysLockReads);
    virtual ~CMRListBase();

    CMRListBase(const CMRListBase&) = delete;
    CMRListBase& operator=(const CMRListBase&) = delete;

    void SetHost(IAudioEffectHost* host) { m_pHost = host; }
    IAudioEffectHost* GetHost() const { return m_pHost; }
    int GetCount() const { return m_nCount; }
    bool IsThreadAware() const { return m_bThreadAware; }

    void* GetFirstData(int t = -1);
    void* GetLastData(int t = -1);
    void* GetNextData(int t = -1);
    void* GetPrevData(int t = -1);
    void* GetCurrentData(int t = -1);
    // The same steps while the caller holds the list through Lock: the lock is not taken again.
    void* GetFirstHeldData(int t = -1);
    void* GetNextHeldData(int t = -1);

    // False when out of memory; the list is unchanged then.
    bool AddHeadData(void* data);
    bool AddTailData(void* data);
    bool InsertAfterCurrentData(void* data);
    void* RemoveCurrentData(bool park);
    void* ReplaceCurrentData(void* data, bool park);
    // Frees every element; with deleteData the carried objects go through the deleter first.
    void RemoveAllData(void (*deleter)(void*));

    // False when the cursor could not be saved (out of memory): Unlock then restores nothing.
    bool Lock(bool noSave = false);
    void Unlock(bool noRestore = false);

    bool ParkElement(CMRListElem* elem);
    void* GetFirstParkedData(int t = -1);
    void* GetNextParkedData(int t = -1);
    void* TakeParkedData(int t = -1);
    int GetParkedCount();

    // Elements kept because a cursor stood on them when they left the list (for tests).
    int GetRetiredCount() const { return static_cast<int>(m_retired.size()); }

private:
    int ResolveThread(int t) const;
    bool HasThreadSlot(int t) const; // a per-thread cursor and saved stack exist for t
    bool IsMainThread(int t) const;
    CMRListElem* GetCursor(int t) const;
    void SetCursor(int t, CMRListElem* e);
    bool ReadNeedsLock(int t) const;
    void EnterList() const;
    void LeaveList() const;
    bool IsInMainList(const CMRListElem* e) const;
    bool IsUnderCursor(const CMRListElem* e) const;
    void JoinNeighbours(CMRListElem* e);
    void RetargetStrandedLinks(CMRListElem* leaving);
    void DisposeElement(CMRListElem* e);
    void FreeUnusedRetired();
    void* StepFromCursor(int t, bool forward);
    void* StepParked(int t, bool first);

    CMRListElem m_head;
    int m_nCount = 0;
    bool m_bLockWhileIterating;
    bool m_bThreadAware;
    bool m_bAlwaysLockReads;
    bool m_bLockingEnabled = true;
    CMRListElem m_savedShared;
    int m_nSavedShared = 0;
    int m_nSavedSharedMissed = 0; // Locks whose cursor could not be saved
    CMRListElem* m_cursors[kThreadCount];
    mutable CRITICAL_SECTION m_lock;
    CMRListElem* m_saved[kThreadCount][kSavedDepth];
    volatile LONG m_savedDepth[kThreadCount];
    CMRListElem m_parked;
    int m_nParked = 0;
    mutable CRITICAL_SECTION m_parkedLock;
    IAudioEffectHost* m_pHost = nullptr;
    // Elements out of the list that a cursor may still stand on; freed once none does.
    std::vector<CMRListElem*> m_retired;
};

// Typed view: the list carries T pointers and never owns them (except RemoveAll(true)).
template <class T> class CMRList : public CMRListBase {
public:
    CMRList(bool lockWhileIterating, bool threadAware, bool alwaysLockReads)
        : CMRListBase(lockWhileIterating, threadAware, alwaysLockReads) {}

    T* GetFirst(int t = -1) { return static_cast<T*>(GetFirstData(t)); }
    T* GetLast(int t = -1) { return static_cast<T*>(GetLastData(t)); }
    T* GetNext(int t = -1) { return static_cast<T*>(GetNextData(t)); }
    T* GetFirstHeld(int t = -1) { return static_cast<T*>(GetFirstHeldData(t)); }
    T* GetNextHeld(int t = -1) { return static_cast<T*>(GetNextHeldData(t)); }
    T* GetPrev(int t = -1) { return static_cast<T*>(GetPrevData(t)); }
    T* GetCurrent(int t = -1) { return static_cast<T*>(GetCurrentData(t)); }
    bool AddHead(T* p) { return AddHeadData(p); }
    bool AddTail(T* p) { return AddTailData(p); }
    bool InsertAfterCurrent(T* p) { return InsertAfterCurrentData(p); }
    T* RemoveCurrent(bool park) { return static_cast<T*>(RemoveCurrentData(park)); }
    T* ReplaceCurrent(T* p, bool park) { return static_cast<T*>(ReplaceCurrentData(p, park)); }
    void RemoveAll(bool deleteData) { RemoveAllData(deleteData ? &DeleteObject : nullptr); }
    T* GetFirstParked(int t = -1) { return static_cast<T*>(GetFirstParkedData(t)); }
    T* GetNextParked(int t = -1) { return static_cast<T*>(GetNextParkedData(t)); }
    T* TakeParked(int t = -1) { return static_cast<T*>(TakeParkedData(t)); }

private:
    static void DeleteObject(void* p) { delete static_cast<T*>(p); }
};

// Per-thread scratch blocks (row = host thread index) and plain blocks.
bool GetThreadScratchBuffers(void** out, int size, int threadIndex, int rowOffset, int count, bool zero);
void* AllocBlock(size_t size, bool zero);
void FreeBlock(void* block, size_t size);
