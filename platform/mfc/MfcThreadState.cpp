/*
 * Keeps one state object per thread behind a TLS slot that is allocated on first use.
 * AfxGetThreadState makes the slot and the object on demand, while peeking and terminating leave a
 * missing one alone. Freeing the slot does not delete the objects it pointed to, so a thread's
 * state has to be terminated first.
 */
#include "platform/mfc/MfcThreadState.h"

#include "platform/mfc/MfcToolTip.h"

namespace {
volatile LONG s_tlsIndex = static_cast<LONG>(TLS_OUT_OF_INDEXES);

DWORD TlsSlot() {
    DWORD index = static_cast<DWORD>(s_tlsIndex);
    if (index != TLS_OUT_OF_INDEXES) return index;
    DWORD fresh = ::TlsAlloc();
    if (fresh == TLS_OUT_OF_INDEXES) AfxThrowResourceException();
    // Two threads may both have allocated an index by now; the first exchange wins, and the loser
    // frees its own slot and uses the winner's.
    LONG previous = ::InterlockedCompareExchange(&s_tlsIndex, static_cast<LONG>(fresh),
                                                 static_cast<LONG>(TLS_OUT_OF_INDEXES));
    if (previous != static_cast<LONG>(TLS_OUT_OF_INDEXES)) {
        ::TlsFree(fresh);
        return static_cast<DWORD>(previous);
    }
    return fresh;
}
} // namespace

void AFX_THREAD_STATE::DeleteTemps() {
    for (CHandleMap* map : {m_pmapHWND, m_pmapHDC, m_pmapHMENU, m_pmapHGDIOBJ})
        if (map != NULL) map->DeleteTemp();
}

void AFX_THREAD_STATE::DeleteTempsSince(ULONGLONG nSerial) {
    for (CHandleMap* map : {m_pmapHWND, m_pmapHDC, m_pmapHMENU, m_pmapHGDIOBJ})
        if (map != NULL) map->DeleteTempSince(nSerial);
}

AFX_THREAD_STATE::~AFX_THREAD_STATE() {
    if (m_hHookOldCbtFilter != NULL) ::UnhookWindowsHookEx(m_hHookOldCbtFilter);
    // No window is destroyed here (thread or module detach): the tool tip's window goes with its thread.
    if (m_pToolTip != NULL) {
        // This sets m_hWnd to NULL, so the DestroyWindow in the tool tip's destructor finds no
        // window and returns at once.
        m_pToolTip->UnsubclassWindow();
        delete m_pToolTip;
    }
    // Windows before DCs and GDI objects: a window's destructor may not use the others' temporaries.
    delete m_pmapHWND;
    delete m_pmapHMENU;
    delete m_pmapHDC;
    delete m_pmapHGDIOBJ;
}

AFX_THREAD_STATE* AfxGetThreadState() {
    DWORD slot = TlsSlot();
    AFX_THREAD_STATE* state = static_cast<AFX_THREAD_STATE*>(::TlsGetValue(slot));
    if (state == NULL) {
        state = new AFX_THREAD_STATE;
        ::TlsSetValue(slot, state);
    }
    return state;
}

AFX_THREAD_STATE* AfxPeekThreadState() {
    DWORD index = static_cast<DWORD>(s_tlsIndex);
    if (index == TLS_OUT_OF_INDEXES) return NULL;
    return static_cast<AFX_THREAD_STATE*>(::TlsGetValue(index));
}

void AfxTermThreadState() {
    DWORD index = static_cast<DWORD>(s_tlsIndex);
    if (index == TLS_OUT_OF_INDEXES) return;
    AFX_THREAD_STATE* state = static_cast<AFX_THREAD_STATE*>(::TlsGetValue(index));
    if (state == NULL) return;
    ::TlsSetValue(index, NULL);
    // The slot already holds NULL, so a destructor that peeks at the state gets NULL and not a
    // half-deleted object.
    delete state;
}

void AfxTermThreadStateSlot() {
    // Swapping the index out first makes a second call find TLS_OUT_OF_INDEXES and free nothing.
    LONG index = ::InterlockedExchange(&s_tlsIndex, static_cast<LONG>(TLS_OUT_OF_INDEXES));
    if (index != static_cast<LONG>(TLS_OUT_OF_INDEXES)) ::TlsFree(static_cast<DWORD>(index));
}
