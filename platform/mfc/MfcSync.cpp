/*
 * Implements the critical-section lock and the scoped holder that works through the abstract Lock
 * and Unlock pair and remembers whether it holds the lock.
 */
#include "platform/mfc/MfcSync.h"

IMPLEMENT_DYNAMIC(CSyncObject, CObject)
IMPLEMENT_DYNAMIC(CCriticalSection, CSyncObject)

CCriticalSection::CCriticalSection() {
    if (!::InitializeCriticalSectionAndSpinCount(&m_sect, 0)) AfxThrowResourceException();
}

CCriticalSection::~CCriticalSection() {
    ::DeleteCriticalSection(&m_sect);
}

BOOL CCriticalSection::Lock(DWORD dwTimeout) {
    if (dwTimeout == INFINITE) return Lock();
    return ::TryEnterCriticalSection(&m_sect) ? TRUE : FALSE;
}

CSingleLock::CSingleLock(CSyncObject* pObject, BOOL bInitialLock) : m_pObject(pObject), m_bAcquired(FALSE) {
    if (bInitialLock) Lock();
}

BOOL CSingleLock::Lock(DWORD dwTimeOut) {
    if (m_pObject == NULL) return FALSE;
    // A repeated call does not enter the section again, so the single Unlock in the destructor
    // still balances a recursive lock.
    if (m_bAcquired) return TRUE;
    m_bAcquired = m_pObject->Lock(dwTimeOut);
    return m_bAcquired;
}

BOOL CSingleLock::Unlock() {
    if (m_pObject != NULL && m_bAcquired) m_bAcquired = !m_pObject->Unlock();
    return !m_bAcquired;
}
