// CWnd: handle map, attaching, subclassing, creation, destruction and the window procedure.
#include "platform/mfc/MfcWnd.h"

#include "platform/mfc/MfcDialog.h"
#include "platform/mfc/MfcSystemCall.h"
#include "platform/mfc/MfcThreadState.h"
#include "platform/WinModule.h"

#include <unordered_set>
#include <vector>

namespace {

void SetWndHandle(CObject* p, HANDLE h) {
    static_cast<CWnd*>(p)->m_hWnd = static_cast<HWND>(h);
}

CHandleMap* WndMap(bool create) {
    AFX_THREAD_STATE* state = create ? AfxGetThreadState() : AfxPeekThreadState();
    if (state == NULL) return NULL;
    if (state->m_pmapHWND == NULL && create)
        state->m_pmapHWND = new CHandleMap(RUNTIME_CLASS(CWnd), SetWndHandle);
    return state->m_pmapHWND;
}

// The insert-after values of SetWindowPos that wndTop and friends hold; never windows. HWND_TOP is
// NULL, so this is asked only where a handle is about to be used.
bool IsSpecialHandle(HWND h) {
    return h == HWND_TOP || h == HWND_BOTTOM || h == HWND_TOPMOST || h == HWND_NOTOPMOST;
}

// A window of a system control class whose own code keeps state that its destruction frees. Dialogs, the
// default procedure and the button and static classes (whose skinned objects draw themselves and keep
// their end in their destroy handlers) are not.
bool IsSystemControl(HWND h) {
    char name[32] = {};
    if (::GetClassNameA(h, name, sizeof name) == 0) return false;
    return lstrcmpiA(name, "#32770") != 0 && lstrcmpiA(name, "Button") != 0 &&
           lstrcmpiA(name, "Static") != 0 &&
           reinterpret_cast<WNDPROC>(::GetClassLongPtrA(h, GCLP_WNDPROC)) != ::DefWindowProcA;
}

// Windows that the system makes on the side during another window's creation.
bool IsImeWindow(HWND hWnd) {
    char name[32] = {};
    ::GetClassNameA(hWnd, name, sizeof name);
    return lstrcmpiA(name, "IME") == 0 || lstrcmpiA(name, "MSCTFIME UI") == 0;
}

// Temporary maps stay locked while a message is handled; temporaries made then outlive the message.
class TempMapLock {
public:
    TempMapLock() { AfxLockTempMaps(); }
    ~TempMapLock() { AfxUnlockTempMaps(FALSE); }
    TempMapLock(const TempMapLock&) = delete;
    TempMapLock& operator=(const TempMapLock&) = delete;
};

// Every live window object of this module (the insert-after values excepted), so that a CWnd* from
// another module can be told apart by its address alone. Made with the first object, freed with the last.
SRWLOCK s_ownWndLock = SRWLOCK_INIT;
std::unordered_set<const CWnd*>* s_ownWnds = NULL;

void RegisterOwnWnd(const CWnd* pWnd) {
    ::AcquireSRWLockExclusive(&s_ownWndLock);
    bool ok = true;
    try {
        if (s_ownWnds == NULL) s_ownWnds = new std::unordered_set<const CWnd*>;
        s_ownWnds->insert(pWnd);
    } catch (...) {
        ok = false;
    }
    ::ReleaseSRWLockExclusive(&s_ownWndLock);
    if (!ok) AfxThrowMemoryException();
}

void UnregisterOwnWnd(const CWnd* pWnd) {
    ::AcquireSRWLockExclusive(&s_ownWndLock);
    if (s_ownWnds != NULL) {
        s_ownWnds->erase(pWnd);
        if (s_ownWnds->empty()) {
            delete s_ownWnds;
            s_ownWnds = NULL;
        }
    }
    ::ReleaseSRWLockExclusive(&s_ownWndLock);
}

// Code of this module (the image the detach is about to free).
bool IsInThisModule(const void* address) {
    HMODULE module = NULL;
    return address != NULL &&
           ::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                    GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                                static_cast<LPCSTR>(address), &module) &&
           module == WinOwnModule();
}

// A window made as a dialog, whose extra bytes hold a dialog procedure: of the system's dialog class, or
// a dialog object's (its template may name another class).
bool IsDialogWindow(CWnd* pWnd, HWND hWnd) {
    return ::GetClassLongPtrA(hWnd, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG) ||
           pWnd->IsKindOf(RUNTIME_CLASS(CDialog));
}

} // namespace

void AfxReleaseOwnWindowProcedures() {
    std::vector<CWnd*> wnds;
    ::AcquireSRWLockShared(&s_ownWndLock);
    try {
        if (s_ownWnds != NULL)
            for (const CWnd* pWnd : *s_ownWnds)
                wnds.push_back(const_cast<CWnd*>(pWnd));
    } catch (...) {
    }
    ::ReleaseSRWLockShared(&s_ownWndLock);
    for (CWnd* pWnd : wnds) {
        HWND hWnd = pWnd->m_hWnd;
        if (hWnd == NULL || !::IsWindow(hWnd)) continue;
        // The system's dialog procedure calls the dialog's own: without it, its defaults answer.
        if (IsDialogWindow(pWnd, hWnd) &&
            IsInThisModule(reinterpret_cast<const void*>(::GetWindowLongPtrA(hWnd, DWLP_DLGPROC))))
            ::SetWindowLongPtrA(hWnd, DWLP_DLGPROC, 0);
        if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC)) != AfxWndProc) continue;
        // The procedure it had before ours, else its class's, unless that is code of this module too.
        WNDPROC proc = pWnd->m_pfnSuper;
        if (proc == NULL || IsInThisModule(reinterpret_cast<const void*>(proc)))
            proc = reinterpret_cast<WNDPROC>(::GetClassLongPtrA(hWnd, GCLP_WNDPROC));
        if (proc == NULL || IsInThisModule(reinterpret_cast<const void*>(proc))) proc = ::DefWindowProcA;
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
        pWnd->m_pfnSuper = NULL;
    }
}

size_t AfxGetOwnWindowObjectCount() {
    ::AcquireSRWLockShared(&s_ownWndLock);
    size_t count = s_ownWnds != NULL ? s_ownWnds->size() : 0;
    ::ReleaseSRWLockShared(&s_ownWndLock);
    return count;
}

BOOL AfxIsOwnWindowObject(const void* p) {
    if (p == NULL) return FALSE;
    ::AcquireSRWLockShared(&s_ownWndLock);
    BOOL found = s_ownWnds != NULL && s_ownWnds->count(static_cast<const CWnd*>(p)) != 0;
    ::ReleaseSRWLockShared(&s_ownWndLock);
    return found;
}

CWnd* AfxGetOwnPermanentWindow(const void* p) {
    if (!AfxIsOwnWindowObject(p)) return NULL;
    CWnd* pWnd = static_cast<CWnd*>(const_cast<void*>(p));
    return pWnd->m_hWnd != NULL && CWnd::FromHandlePermanent(pWnd->m_hWnd) == pWnd ? pWnd : NULL;
}

HWND AfxGetOwnWindowHandle(const void* p) {
    CWnd* pWnd = AfxGetOwnPermanentWindow(p);
    return pWnd != NULL ? pWnd->m_hWnd : NULL;
}

HWND AfxGetSafeHwnd(const void* p) {
    return AfxIsOwnWindowObject(p) ? static_cast<const CWnd*>(p)->m_hWnd : NULL;
}

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::CWnd() : m_hWnd(NULL), m_pfnSuper(NULL), m_hWndOwner(NULL), m_nFlags(0), m_nModalResult(-1) {
    RegisterOwnWnd(this);
}

CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_pfnSuper(NULL), m_hWndOwner(NULL), m_nFlags(0), m_nModalResult(-1) {}

CWnd::~CWnd() {
    // The insert-after objects were never registered and hold no window.
    if (this == &wndTop || this == &wndBottom || this == &wndTopMost || this == &wndNoTopMost) return;
    UnregisterOwnWnd(this);
    if (m_hWnd == NULL) return;
    // Runs as CWnd here: the window's last messages reach CWnd's own handlers.
    DestroyWindow();
    if (m_hWnd != NULL) {
        // The window belongs to another thread or refused to go: leave it its old procedure.
        if (m_pfnSuper != NULL &&
            reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == AfxWndProc)
            ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        Detach();
    }
}

HWND CWnd::GetSafeHwnd() const {
    return AfxIsNullObject(this) ? NULL : m_hWnd;
}

// Handle map

CWnd* CWnd::FromHandle(HWND hWnd) {
    if (hWnd == NULL) return NULL;
    return static_cast<CWnd*>(WndMap(true)->FromHandle(hWnd));
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    CHandleMap* map = WndMap(false);
    return map != NULL && hWnd != NULL ? static_cast<CWnd*>(map->LookupPermanent(hWnd)) : NULL;
}

CWnd* AfxFromHandleOfClass(HWND hWnd, CRuntimeClass* pClass) {
    if (hWnd == NULL) return NULL;
    return static_cast<CWnd*>(WndMap(true)->FromHandle(hWnd, pClass));
}

void CWnd::DeleteTempMap() {
    if (CHandleMap* map = WndMap(false)) map->DeleteTemp();
}

size_t AfxGetTempObjectCount() {
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    if (state == NULL) return 0;
    size_t count = 0;
    for (CHandleMap* map : {state->m_pmapHWND, state->m_pmapHDC, state->m_pmapHMENU, state->m_pmapHGDIOBJ})
        if (map != NULL) count += map->GetTempCount();
    return count;
}

BOOL CWnd::Attach(HWND hWndNew) {
    if (hWndNew == NULL || m_hWnd != NULL) return FALSE;
    CHandleMap* map = WndMap(true);
    if (map->LookupPermanent(hWndNew) != NULL) return FALSE;
    m_hWnd = hWndNew;
    map->SetPermanent(hWndNew, this);
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h != NULL && !IsSpecialHandle(h))
        if (CHandleMap* map = WndMap(false)) map->RemoveHandle(h, this);
    m_hWnd = NULL;
    return h;
}

void CWnd::PreSubclassWindow() {}

// Our procedure over the window's; a window left on ours by a detached object falls back to its class's.
static WNDPROC InstallWndProc(HWND hWnd) {
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    if (old == AfxWndProc) old = reinterpret_cast<WNDPROC>(::GetClassLongPtrA(hWnd, GCLP_WNDPROC));
    if (old == AfxWndProc) old = ::DefWindowProcA;
    return old;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
    // A failed preparation leaves neither the object nor the window subclassed.
    try {
        PreSubclassWindow();
    } catch (...) {
        Detach();
        throw;
    }
    *GetSuperWndProcAddr() = InstallWndProc(hWnd);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), static_cast<int>(nID));
    return hWndControl != NULL && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow() {
    if (m_hWnd == NULL) return NULL;
    WNDPROC* lplpfn = GetSuperWndProcAddr();
    if (*lplpfn != NULL) {
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(*lplpfn));
        *lplpfn = NULL;
    }
    return Detach();
}

WNDPROC* CWnd::GetSuperWndProcAddr() {
    return &m_pfnSuper;
}

// Creation

LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (code == HCBT_CREATEWND && state->m_pWndInit != NULL) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (!IsImeWindow(hWnd)) {
            CWnd* pWndInit = state->m_pWndInit;
            state->m_pWndInit = NULL;
            if (pWndInit->Attach(hWnd)) {
                // No exception may leave through the system's code: a failed PreSubclassWindow
                // refuses the window, and the object stays the hook's, so that the creation call
                // reports the failure to it.
                bool prepared = false;
                try {
                    pWndInit->PreSubclassWindow();
                    prepared = true;
                } catch (CException* e) {
                    e->Delete();
                } catch (...) {
                }
                if (!prepared) {
                    pWndInit->Detach();
                    state->m_pWndInit = pWndInit;
                    return 1;
                }
                pWndInit->m_pfnSuper = InstallWndProc(hWnd);
            }
        }
    }
    return ::CallNextHookEx(state->m_hHookOldCbtFilter, code, wParam, lParam);
}

BOOL AfxHookWindowCreate(CWnd* pWnd) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_hHookOldCbtFilter == NULL) {
        state->m_hHookOldCbtFilter =
            ::SetWindowsHookExA(WH_CBT, AfxCbtFilterHook, NULL, ::GetCurrentThreadId());
        if (state->m_hHookOldCbtFilter == NULL) return FALSE;
    }
    state->m_pWndInit = pWnd;
    return TRUE;
}

BOOL AfxUnhookWindowCreate() {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_hHookOldCbtFilter != NULL) {
        ::UnhookWindowsHookEx(state->m_hHookOldCbtFilter);
        state->m_hHookOldCbtFilter = NULL;
    }
    if (state->m_pWndInit != NULL) {
        state->m_pWndInit = NULL;
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs) {
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                                           ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return TRUE;
}

DWORD CWnd::GetRequiredCreateStyle() const {
    return 0;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    if (m_hWnd != NULL) return FALSE;
    CREATESTRUCTA cs = {};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    BOOL prepared = FALSE;
    try {
        prepared = PreCreateWindow(cs);
        cs.style |= static_cast<LONG>(GetRequiredCreateStyle());
    } catch (CException* e) {
        e->Delete();
    }
    if (!prepared || !AfxHookWindowCreate(this)) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd =
        ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                          cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // Never attached: the object learns of the failure here (else its window's destruction told it).
    if (!AfxUnhookWindowCreate()) {
        PostNcDestroy();
        return FALSE;
    }
    return hWnd != NULL;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, AfxGetSafeHwnd(pParentWnd),
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

// Destruction

BOOL CWnd::DestroyWindow() {
    if (m_hWnd == NULL) return FALSE;
    HWND hWnd = m_hWnd;
    // Inside a system control's own code the window goes once that code returns (the object may be gone
    // then).
    if (AfxIsInSystemCall(hWnd) && IsSystemControl(hWnd) && AfxDeferDestroyInSystemCall(hWnd)) return TRUE;
    BOOL result = ::DestroyWindow(hWnd);
    // A subclassed object was detached (and may be gone) by OnNcDestroy. One still mapped never saw
    // the window's last message: attached only, or a temporary.
    CHandleMap* map = WndMap(false);
    bool stillPermanent = map != NULL && map->LookupPermanent(hWnd) == this;
    if (stillPermanent) {
        if (!::IsWindow(hWnd)) Detach();
    } else if (map == NULL || map->LookupTemporary(hWnd) == this) {
        if (!::IsWindow(hWnd)) m_hWnd = NULL;
    }
    return result;
}

void CWnd::PostNcDestroy() {}

// Restores the old procedure unless someone subclassed over ours, detaches and tells the object.
void CWnd::FinishNcDestroy() {
    if (m_hWnd != NULL && m_pfnSuper != NULL &&
        reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == AfxWndProc)
        ::SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = NULL;
    CWinThread* thread = AfxGetThread();
    if (thread != NULL && thread->m_pMainWnd == this) thread->m_pMainWnd = NULL;
    if (m_nFlags & WF_CONTINUEMODAL) EndModalLoop(m_nModalResult);
    Detach();
    PostNcDestroy();
}

void CWnd::OnNcDestroy() {
    Default();
    FinishNcDestroy();
}

// The window procedure

const MSG* CWnd::GetCurrentMessage() {
    return &AfxGetThreadState()->m_lastSentMsg;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == NULL || pWnd->m_hWnd != hWnd) {
        // No object (any more): the window's class knows what to do.
        WNDPROC classProc = reinterpret_cast<WNDPROC>(::GetClassLongPtrA(hWnd, GCLP_WNDPROC));
        if (classProc != NULL && classProc != AfxWndProc)
            return ::CallWindowProcA(classProc, hWnd, nMsg, wParam, lParam);
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

// No exception leaves here into the system's code.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    MSG previous = state->m_lastSentMsg;
    state->m_lastSentMsg.hwnd = hWnd;
    state->m_lastSentMsg.message = nMsg;
    state->m_lastSentMsg.wParam = wParam;
    state->m_lastSentMsg.lParam = lParam;
    LRESULT lResult = 0;
    {
        TempMapLock lock;
        try {
            lResult = pWnd->WindowProc(nMsg, wParam, lParam);
        } catch (CException* e) {
            e->Delete();
            lResult = nMsg == WM_CREATE ? -1 : 0;
            if (nMsg == WM_PAINT) ::ValidateRect(hWnd, NULL);
        } catch (...) {
            lResult = nMsg == WM_CREATE ? -1 : 0;
            if (nMsg == WM_PAINT) ::ValidateRect(hWnd, NULL);
        }
        // A handler that took WM_NCDESTROY without the base class: finish the object's side here.
        if (nMsg == WM_NCDESTROY) {
            CHandleMap* map = WndMap(false);
            if (map != NULL && map->LookupPermanent(hWnd) == pWnd) pWnd->FinishNcDestroy();
        }
    }
    AfxGetThreadState()->m_lastSentMsg = previous;
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC super = m_pfnSuper != NULL ? m_pfnSuper : *GetSuperWndProcAddr();
    if (super == NULL || super == ::DefWindowProcA) return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
    // The object may be deleted while the system's code runs: nothing of it is used after the call.
    CSystemCallScope scope(m_hWnd, message);
    return ::CallWindowProcA(super, m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

// Pre-translation

BOOL CWnd::PreTranslateMessage(MSG* pMsg) {
    if (m_nFlags & WF_TOOLTIPS) FilterToolTipMessage(pMsg);
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    for (HWND hWnd = pMsg->hwnd; hWnd != NULL; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd != NULL && pWnd->PreTranslateMessage(pMsg)) return TRUE;
        if (hWnd == hWndStop) break;
    }
    return FALSE;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const {
    POINT screen = point;
    ::ClientToScreen(m_hWnd, &screen);
    for (HWND child = ::GetTopWindow(m_hWnd); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (!::IsWindowVisible(child) || ::GetDlgCtrlID(child) == -1) continue;
        RECT rect;
        ::GetWindowRect(child, &rect);
        if (!::PtInRect(&rect, screen)) continue;
        if (pTI != NULL && pTI->cbSize >= TTTOOLINFOA_V1_SIZE) {
            pTI->hwnd = m_hWnd;
            pTI->uId = reinterpret_cast<UINT_PTR>(child);
            pTI->uFlags |= TTF_IDISHWND;
            pTI->lpszText = LPSTR_TEXTCALLBACKA;
            if (!(::SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON))
                pTI->uFlags |= TTF_NOTBUTTON | TTF_CENTERTIP;
        }
        return ::GetDlgCtrlID(child);
    }
    return -1;
}

BOOL CWnd::PreTranslateInput(LPMSG lpMsg) {
    bool key = lpMsg->message >= WM_KEYFIRST && lpMsg->message <= WM_KEYLAST;
    bool mouse = lpMsg->message >= WM_MOUSEFIRST && lpMsg->message <= WM_MOUSELAST;
    if (!key && !mouse) return FALSE;
    return IsDialogMessage(lpMsg);
}

BOOL CWnd::IsDialogMessage(LPMSG lpMsg) {
    return ::IsDialogMessageA(m_hWnd, lpMsg);
}

// Modal loops

BOOL CWnd::ContinueModal() {
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult) {
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wake the loop up.
        if (m_hWnd == NULL || !::PostMessageA(m_hWnd, WM_NULL, 0, 0))
            ::PostThreadMessageA(::GetCurrentThreadId(), WM_NULL, 0, 0);
    }
}

int CWnd::RunModalLoop(DWORD dwFlags) {
    bool idle = true;
    LONG idleCount = 0;
    bool showOnIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    HWND hWndParent = ::GetParent(m_hWnd);
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    TempMapLock lock;
    // Temporaries made for this loop's messages go in its idle phase; older ones belong to the caller.
    const ULONGLONG firstTemp = AfxGetThreadState()->m_nTempSerial;
    MSG msg = {};
    bool quit = false;
    while (ContinueModal()) {
        while (idle && !::PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
            if (idleCount == 0) AfxGetThreadState()->DeleteTempsSince(firstTemp);
            if (showOnIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showOnIdle = false;
            }
            if (!(dwFlags & MLF_NOIDLEMSG) && hWndParent != NULL && idleCount == 0)
                ::SendMessageA(hWndParent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(m_hWnd));
            if ((dwFlags & MLF_NOKICKIDLE) || m_hWnd == NULL ||
                !SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, static_cast<LPARAM>(idleCount++)))
                idle = false;
        }
        if (!ContinueModal()) break;
        if (::GetMessageA(&msg, NULL, 0, 0) <= 0) {
            // WM_QUIT ends the loop and goes back to the queue for the loop outside.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            quit = true;
            break;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        if (showOnIdle && (msg.message == 0x118 || msg.message == WM_SYSKEYDOWN)) {
            ShowWindow(SW_SHOWNORMAL);
            UpdateWindow();
            showOnIdle = false;
        }
        if (msg.message != WM_TIMER && msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE &&
            msg.message != 0x118) {
            idle = true;
            idleCount = 0;
        }
    }
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    if (quit) m_nModalResult = -1;
    return m_nModalResult;
}
