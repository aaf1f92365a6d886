/*
 * Implements a circular doubly linked list of untyped pointers with a cursor per thread, plus
 * scratch buffers and small block helpers. The head is a sentinel whose m_pData holds the shared
 * cursor for callers without a thread slot. Removed elements are either parked, for the main
 * thread to collect through TakeParkedData, or disposed of, which means retired while a cursor
 * stands on them. Lock and Unlock save and restore the cursor, so iterations can nest. The objects
 * aren't owned by the list: callers get them back or pass a deleter.
 */
#include "source/audioeffects/lists/MRList.h"

#include "dspdll/services/IAudioEffectHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

// --- element ---

CMRListElem::CMRListElem() : m_pPrev(this), m_pNext(this), m_pData(this) {}

CMRListElem::CMRListElem(CMRListElem* after, void* data)
    : m_pPrev(after), m_pNext(after->m_pNext), m_pData(data) {
    // The old successor must be relinked first, because the next line overwrites after->m_pNext,
    // the path to it. Passing the sentinel as after adds at the front, passing its m_pPrev adds at
    // the end.
    after->m_pNext->m_pPrev = this;
    after->m_pNext = this;
}

CMRListElem::~CMRListElem() {
    // Each neighbour is changed only if it still points back here, so deleting an element that was
    // already detached doesn't disturb the list.
    if (m_pPrev && m_pPrev != this && m_pPrev->m_pNext == this) m_pPrev->m_pNext = m_pNext;
    if (m_pNext && m_pNext != this && m_pNext->m_pPrev == this) m_pNext->m_pPrev = m_pPrev;
    m_pPrev = m_pNext = nullptr;
    m_pData = nullptr;
}

void* CMRListElem::ReplaceData(void* data) {
    void* old = m_pData;
    m_pData = data;
    return old;
}

// --- list ---

namespace {
class ScopedSection {
public:
    // With enter false both ends do nothing, which makes locking conditional. Nesting on one
    // thread works, as the owner of a critical section can enter it again.
    explicit ScopedSection(CRITICAL_SECTION* cs, bool enter = true) : m_cs(enter ? cs : nullptr) {
        if (m_cs) EnterCriticalSection(m_cs);
    }
    ~ScopedSection() {
        if (m_cs) LeaveCriticalSection(m_cs);
    }
    ScopedSection(const ScopedSection&) = delete;
    ScopedSection& operator=(const ScopedSection&) = delete;

private:
    CRITICAL_SECTION* m_cs;
};
} // namespace

CMRListBase::CMRListBase(bool lockWhileIterating, bool threadAware, bool alwaysLockReads)
    : m_bLockWhileIterating(lockWhileIterating), m_bThreadAware(threadAware),
      m_bAlwaysLockReads(alwaysLockReads) {
    for (int t = 0; t < kThreadCount; ++t) {
        // A cursor on the sentinel stands outside the elements: stepping forward gives the first,
        // stepping back the last.
        m_cursors[t] = &m_head;
        m_savedDepth[t] = 0;
        for (int d = 0; d < kSavedDepth; ++d)
            m_saved[t][d] = &m_head;
    }
    InitializeCriticalSection(&m_lock);
    InitializeCriticalSection(&m_parkedLock);
}

CMRListBase::~CMRListBase() {
    // Owners empty the list of their objects first; the elements left are ours to free.
    while (m_parked.m_pNext != &m_parked) {
        CMRListElem* entry = m_parked.m_pNext;
        // A parked entry and the element it carries are separate allocations, so both are freed;
        // the object behind the element isn't.
        if (CMRListElem* elem = static_cast<CMRListElem*>(entry->m_pData)) {
            elem->ClearLinks();
            delete elem;
        }
        delete entry;
    }
    while (m_head.m_pNext != &m_head)
        delete m_head.m_pNext;
    while (m_nSavedShared > 0) {
        delete m_savedShared.m_pPrev;
        --m_nSavedShared;
    }
    for (CMRListElem* e : m_retired) {
        e->ClearLinks();
        delete e;
    }
    m_retired.clear();
    DeleteCriticalSection(&m_parkedLock);
    DeleteCriticalSection(&m_lock);
    m_head.ClearLinks();
    m_parked.ClearLinks();
    m_savedShared.ClearLinks();
}

int CMRListBase::ResolveThread(int t) const {
    if (t >= 0) return t;
    return m_pHost ? m_pHost->GetThreadIndex() : 0;
}

bool CMRListBase::IsMainThread(int t) const {
    return !m_pHost || m_pHost->IsMainThread(t);
}

bool CMRListBase::HasThreadSlot(int t) const {
    return m_bThreadAware && t >= 0 && t < kThreadCount;
}

CMRListElem* CMRListBase::GetCursor(int t) const {
    if (HasThreadSlot(t)) return m_cursors[t];
    return static_cast<CMRListElem*>(m_head.m_pData);
}

void CMRListBase::SetCursor(int t, CMRListElem* e) {
    if (HasThreadSlot(t))
        m_cursors[t] = e;
    else
        m_head.m_pData = e;
}

bool CMRListBase::ReadNeedsLock(int t) const {
    if (!m_bLockingEnabled) return false;
    // Without thread awareness the callers share one cursor, so reads lock. Thread-aware reads
    // lock only off the main thread, unless m_bAlwaysLockReads is set.
    if (!m_bThreadAware || m_bAlwaysLockReads) return true;
    return m_pHost && !m_pHost->IsMainThread(t);
}

void CMRListBase::EnterList() const {
    if (m_bLockingEnabled) EnterCriticalSection(&m_lock);
}

void CMRListBase::LeaveList() const {
    if (m_bLockingEnabled) LeaveCriticalSection(&m_lock);
}

bool CMRListBase::IsInMainList(const CMRListElem* e) const {
    for (const CMRListElem* p = m_head.m_pNext; p && p != &m_head; p = p->m_pNext)
        if (p == e) return true;
    return false;
}

bool CMRListBase::IsUnderCursor(const CMRListElem* e) const {
    if (m_head.m_pData == e) return true;
    if (m_bThreadAware)
        for (int t = 0; t < kThreadCount; ++t)
            if (m_cursors[t] == e) return true;
    return false;
}

// Takes e out of the main list; its own links stay so that a cursor on it can step on.
void CMRListBase::JoinNeighbours(CMRListElem* e) {
    // The flag tells later calls that the element has left the list, since its links still look
    // valid.
    e->m_bDetached = true;
    if (e->m_pPrev && e->m_pNext) {
        e->m_pPrev->m_pNext = e->m_pNext;
        e->m_pNext->m_pPrev = e->m_pPrev;
    }
    RetargetStrandedLinks(e);
}

// Parked and retired elements must never lead to an element that is about to be freed.
void CMRListBase::RetargetStrandedLinks(CMRListElem* leaving) {
    auto retarget = [leaving](CMRListElem* e) {
        if (e == leaving) return;
        // If B is parked out of A B C D, it still points to C. When C leaves too, B's next link
        // moves on to D, so a cursor on B steps to D.
        if (e->m_pNext == leaving) e->m_pNext = leaving->m_pNext;
        if (e->m_pPrev == leaving) e->m_pPrev = leaving->m_pPrev;
    };
    for (CMRListElem* p = m_parked.m_pNext; p && p != &m_parked; p = p->m_pNext)
        if (p->m_pData) retarget(static_cast<CMRListElem*>(p->m_pData));
    for (CMRListElem* e : m_retired)
        retarget(e);
}

// Frees an element that has left the main list, or keeps it while a cursor stands on it.
void CMRListBase::DisposeElement(CMRListElem* e) {
    if (IsUnderCursor(e)) {
        // The caller takes the object away, so a cursor still standing here must read null instead
        // of it.
        e->m_pData = nullptr;
        try {
            m_retired.push_back(e);
        } catch (...) {
            // Out of memory: the element stays allocated for good rather than freed under a cursor.
        }
        return;
    }
    RetargetStrandedLinks(e);
    e->ClearLinks();
    delete e;
}

void CMRListBase::FreeUnusedRetired() {
    for (size_t i = 0; i < m_retired.size();) {
        CMRListElem* e = m_retired[i];
        if (IsUnderCursor(e)) {
            ++i;
            continue;
        }
        // The erase moves the next element into slot i, so i isn't incremented.
        m_retired.erase(m_retired.begin() + static_cast<std::ptrdiff_t>(i));
        RetargetStrandedLinks(e);
        e->ClearLinks();
        delete e;
    }
}

void* CMRListBase::GetFirstData(int t) {
    t = ResolveThread(t);
    ScopedSection guard(&m_lock, ReadNeedsLock(t));
    if (m_nCount <= 0 || m_head.m_pNext == &m_head) return nullptr;
    CMRListElem* e = m_head.m_pNext;
    SetCursor(t, e);
    return e->m_pData;
}

void* CMRListBase::GetLastData(int t) {
    t = ResolveThread(t);
    ScopedSection guard(&m_lock, ReadNeedsLock(t));
    if (m_nCount <= 0 || m_head.m_pPrev == &m_head) return nullptr;
    CMRListElem* e = m_head.m_pPrev;
    SetCursor(t, e);
    return e->m_pData;
}

void* CMRListBase::StepFromCursor(int t, bool forward) {
    CMRListElem* cur = GetCursor(t);
    if (!cur) return nullptr;
    // A detached element's links are kept pointing at live neighbours (RetargetStrandedLinks).
    CMRListElem* e = forward ? cur->m_pNext : cur->m_pPrev;
    // At the end the cursor stays on the last element, so a repeated call answers null again,
    // while an element added meanwhile can still be reached.
    if (!e || e == &m_head || e->m_bDetached) return nullptr;
    SetCursor(t, e);
    return e->m_pData;
}

void* CMRListBase::GetNextData(int t) {
    t = ResolveThread(t);
    ScopedSection guard(&m_lock, ReadNeedsLock(t));
    return StepFromCursor(t, true);
}

// Lock enters the list's section only when the list locks while iterating; otherwise take it here.
void* CMRListBase::GetFirstHeldData(int t) {
    if (!m_bLockWhileIterating) return GetFirstData(t);
    t = ResolveThread(t);
    if (m_nCount <= 0 || m_head.m_pNext == &m_head) return nullptr;
    CMRListElem* e = m_head.m_pNext;
    SetCursor(t, e);
    return e->m_pData;
}

void* CMRListBase::GetNextHeldData(int t) {
    if (!m_bLockWhileIterating) return GetNextData(t);
    return StepFromCursor(ResolveThread(t), true);
}

void* CMRListBase::GetPrevData(int t) {
    t = ResolveThread(t);
    ScopedSection guard(&m_lock, ReadNeedsLock(t));
    return StepFromCursor(t, false);
}

void* CMRListBase::GetCurrentData(int t) {
    t = ResolveThread(t);
    ScopedSection guard(&m_lock, ReadNeedsLock(t));
    CMRListElem* cur = GetCursor(t);
    if (!cur || cur == &m_head || m_nCount <= 0) return nullptr;
    return cur->m_pData;
}

bool CMRListBase::AddHeadData(void* data) {
    EnterList();
    bool added = new (std::nothrow) CMRListElem(&m_head, data) != nullptr;
    if (added) ++m_nCount;
    FreeUnusedRetired();
    LeaveList();
    return added;
}

bool CMRListBase::AddTailData(void* data) {
    EnterList();
    bool added = new (std::nothrow) CMRListElem(m_head.m_pPrev, data) != nullptr;
    if (added) ++m_nCount;
    FreeUnusedRetired();
    LeaveList();
    return added;
}

bool CMRListBase::InsertAfterCurrentData(void* data) {
    EnterList();
    int t = ResolveThread(-1);
    CMRListElem* cur = GetCursor(t);
    // A cursor on a detached element no longer marks a place in the list, so the new element goes
    // to the front. The cursor itself doesn't move.
    if (!cur || cur->m_bDetached) cur = &m_head;
    bool added = new (std::nothrow) CMRListElem(cur, data) != nullptr;
    if (added) ++m_nCount;
    LeaveList();
    return added;
}

void* CMRListBase::RemoveCurrentData(bool park) {
    int t = ResolveThread(-1);
    EnterList();
    CMRListElem* cur = GetCursor(t);
    if (!cur || cur == &m_head || cur->m_bDetached) {
        LeaveList();
        return nullptr;
    }
    void* data = cur->m_pData;
    const bool parking = m_bThreadAware && park;
    // Parking works from any thread: the parked list has its own lock.
    if (parking && !ParkElement(cur)) {
        LeaveList(); // out of memory: the element stays where it was
        return nullptr;
    }
    --m_nCount;
    // The cursor steps back before the element is disposed of; otherwise DisposeElement would find
    // it in use and retire it. With the cursor on B in A B C, it moves to A, and GetNextData then
    // answers C. Removing A leads to the sentinel instead, so the cursor is put on B, the new
    // first element.
    SetCursor(t, cur->m_pPrev);
    if (!parking) {
        JoinNeighbours(cur);
        DisposeElement(cur);
    }
    if (GetCursor(t) == &m_head) SetCursor(t, m_head.m_pNext);
    FreeUnusedRetired();
    LeaveList();
    return data;
}

// Swaps the object under the cursor and returns the old one, or null if no live element is there.
// When parking, A B C becomes A N B C and then A N C, so m_nCount stays right without an update.
// Otherwise the pointer changes inside the same element, and other cursors on it see the new
// object.
void* CMRListBase::ReplaceCurrentData(void* data, bool park) {
    EnterList();
    int t = ResolveThread(-1);
    CMRListElem* cur = GetCursor(t);
    if (!cur || cur == &m_head || cur->m_bDetached) {
        LeaveList();
        return nullptr;
    }
    void* old = nullptr;
    if (m_bThreadAware && park) {
        // The new element goes in before the old one is parked, so a failure changes nothing.
        CMRListElem* fresh = new (std::nothrow) CMRListElem(cur->m_pPrev, data);
        if (!fresh) {
            LeaveList();
            return nullptr;
        }
        if (!ParkElement(cur)) {
            delete fresh; // unlinks it again
            LeaveList();
            return nullptr;
        }
        old = cur->m_pData;
        SetCursor(t, fresh);
        FreeUnusedRetired();
    } else {
        old = cur->ReplaceData(data);
    }
    LeaveList();
    return old;
}

void CMRListBase::RemoveAllData(void (*deleter)(void*)) {
    EnterList();
    // The deleter runs over the whole list before anything is unlinked. It must not remove
    // elements, since the loop reads m_pNext after the call.
    if (deleter)
        for (CMRListElem* e = m_head.m_pNext; e && e != &m_head; e = e->m_pNext)
            deleter(e->m_pData);
    while (m_head.m_pNext && m_head.m_pNext != &m_head) {
        CMRListElem* e = m_head.m_pNext;
        JoinNeighbours(e);
        e->ClearLinks();
        delete e;
    }
    m_nCount = 0;
    // The elements were freed without regard to cursors, so each cursor goes back to the sentinel
    // before the section is left. FreeUnusedRetired can then free the retired elements too.
    m_head.m_pData = &m_head;
    for (int i = 0; i < kThreadCount; ++i)
        m_cursors[i] = &m_head;
    FreeUnusedRetired();
    LeaveList();
}

// Saves the cursor for the matching Unlock, which needs the same flag. False means only that the
// cursor wasn't saved: the section may still be held, and Unlock is still due.
bool CMRListBase::Lock(bool noSave) {
    if (m_bLockWhileIterating) EnterList();
    if (noSave) return true;
    int t = ResolveThread(-1);
    if (HasThreadSlot(t)) {
        LONG d = m_savedDepth[t];
        if (d >= 0 && d < kSavedDepth) m_saved[t][d] = m_cursors[t];
        // The depth counts on past kSavedDepth though no slot is written, so that Unlock can tell
        // saved levels from unsaved ones.
        InterlockedIncrement(&m_savedDepth[t]);
        return true;
    }
    ScopedSection guard(&m_lock, m_bLockingEnabled);
    // Once a save is missing, deeper ones are skipped too so that each Unlock meets its own.
    if (m_nSavedSharedMissed == 0 && new (std::nothrow) CMRListElem(m_savedShared.m_pPrev, m_head.m_pData)) {
        ++m_nSavedShared;
        return true;
    }
    ++m_nSavedSharedMissed;
    return false;
}

void CMRListBase::Unlock(bool noRestore) {
    if (!noRestore) {
        int t = ResolveThread(-1);
        if (HasThreadSlot(t)) {
            LONG d = m_savedDepth[t];
            if (d >= kSavedDepth + 1) {
                InterlockedDecrement(&m_savedDepth[t]);
            } else if (d >= 1) {
                CMRListElem* s = m_saved[t][d - 1];
                ScopedSection guard(&m_lock, ReadNeedsLock(t));
                // The saved element may have left the list since Lock, so it's looked up by
                // address without being read; if it's gone, the cursor isn't moved.
                if (s == &m_head || IsInMainList(s)) m_cursors[t] = s;
                InterlockedDecrement(&m_savedDepth[t]);
            }
        } else {
            ScopedSection guard(&m_lock, m_bLockingEnabled);
            if (m_nSavedSharedMissed > 0) {
                --m_nSavedSharedMissed; // its Lock saved nothing to restore
            } else if (m_nSavedShared > 0) {
                CMRListElem* last = m_savedShared.m_pPrev;
                CMRListElem* s = static_cast<CMRListElem*>(last->m_pData);
                if (s == &m_head || IsInMainList(s)) m_head.m_pData = s;
                --m_nSavedShared;
                delete last;
            }
        }
    }
    if (m_bLockWhileIterating) LeaveList();
}

// Allocates the parked entry before unlinking the element, so running out of memory leaves both
// lists as they were. m_nCount is left to the caller: RemoveCurrentData lowers it,
// ReplaceCurrentData doesn't. The list's section is entered before the parked one, as in
// TakeParkedData; the opposite order in one of them could deadlock.
bool CMRListBase::ParkElement(CMRListElem* elem) {
    if (!elem || elem == &m_head) return false;
    EnterList();
    {
        ScopedSection guard(&m_parkedLock, m_bLockingEnabled);
        if (!new (std::nothrow) CMRListElem(m_parked.m_pPrev, elem)) {
            LeaveList();
            return false;
        }
        ++m_nParked;
    }
    JoinNeighbours(elem);
    LeaveList();
    return true;
}

// Moves the parked cursor to the entry after the cursor (or to the first) and answers its object.
void* CMRListBase::StepParked(int t, bool first) {
    if (!IsMainThread(ResolveThread(t))) return nullptr;
    ScopedSection guard(&m_parkedLock, m_bLockingEnabled);
    CMRListElem* cur = first ? &m_parked : static_cast<CMRListElem*>(m_parked.m_pData);
    CMRListElem* p = cur ? cur->m_pNext : nullptr;
    if (!p || p == &m_parked) return nullptr;
    m_parked.m_pData = p;
    CMRListElem* e = static_cast<CMRListElem*>(p->m_pData);
    return e ? e->m_pData : nullptr;
}

void* CMRListBase::GetFirstParkedData(int t) {
    return StepParked(t, true);
}

void* CMRListBase::GetNextParkedData(int t) {
    return StepParked(t, false);
}

// Hands over the object under the parked cursor, so GetFirstParkedData or GetNextParkedData has to
// reach it first. Off the main thread the answer is null.
void* CMRListBase::TakeParkedData(int t) {
    t = ResolveThread(t);
    if (!IsMainThread(t)) return nullptr;
    EnterList();
    void* data = nullptr;
    {
        ScopedSection guard(&m_parkedLock, m_bLockingEnabled);
        CMRListElem* entry = static_cast<CMRListElem*>(m_parked.m_pData);
        if (entry && entry != &m_parked && entry->m_pData) {
            CMRListElem* elem = static_cast<CMRListElem*>(entry->m_pData);
            data = elem->m_pData;
            // Stepping back before the entry is deleted lets a loop carry on: with X Y Z parked
            // and Y taken, the cursor is on X and GetNextParkedData answers Z.
            m_parked.m_pData = entry->m_pPrev;
            delete entry; // unlinks the entry from the parked list
            --m_nParked;
            DisposeElement(elem);
        }
    }
    LeaveList();
    return data;
}

int CMRListBase::GetParkedCount() {
    // -1 marks a call off the main thread, as 0 would read as nothing parked.
    if (!IsMainThread(ResolveThread(-1))) return -1;
    ScopedSection guard(&m_parkedLock, m_bLockingEnabled);
    return m_nParked;
}

// --- per-thread scratch memory ---

namespace {
struct ScratchEntry {
    void* block = nullptr;
    int capacity = 0;
};

struct ScratchTable {
    ScratchEntry entries[32][32];
    ~ScratchTable() {
        for (auto& row : entries)
            for (auto& e : row)
                std::free(e.block);
    }
};

ScratchTable& Scratch() {
    static ScratchTable table;
    return table;
}
} // namespace

// Fills out with count buffers of at least size bytes from row threadIndex + rowOffset; thread 3
// with offset 8 uses row 11. No lock is taken, so two threads must not share a row, as thread 11
// with offset 0 would here. The table keeps ownership of the buffers. If an allocation fails, the
// pointers filled so far remain in out.
bool GetThreadScratchBuffers(void** out, int size, int threadIndex, int rowOffset, int count, bool zero) {
    if (!out || size < 0 || threadIndex < 0 || threadIndex > 31 || count < 1 || count > 31) return false;
    int row = threadIndex + rowOffset;
    if (row < 0 || row > 31) return false;
    ScratchEntry* entries = Scratch().entries[row];
    for (int i = 0; i < count; ++i) {
        ScratchEntry& e = entries[i];
        // A buffer only grows: one of 4096 bytes serves a request for 1024, while 8192 replaces
        // it, which drops its contents and invalidates pointers from earlier calls.
        if (e.block && e.capacity < size) {
            std::free(e.block);
            e.block = nullptr;
            e.capacity = 0;
        }
        if (!e.block) {
            // malloc(0) may return null, which would look like a failure, so one byte is
            // requested.
            e.block = std::malloc(size > 0 ? static_cast<size_t>(size) : 1);
            if (!e.block) return false;
            e.capacity = size;
        }
        if (zero) std::memset(e.block, 0, static_cast<size_t>(e.capacity));
        out[i] = e.block;
    }
    return true;
}

void* AllocBlock(size_t size, bool zero) {
    if (size == 0) return nullptr;
    return zero ? std::calloc(1, size) : std::malloc(size);
}

void FreeBlock(void* block, size_t size) {
    // A size of 0 matches AllocBlock, which gives no memory for it.
    if (block && size) std::free(block);
}
