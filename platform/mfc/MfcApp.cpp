#include "platform/mfc/MfcApp.h"

#include "platform/mfc/MfcString.h"
#include "platform/mfc/MfcThreadState.h"
#include "platform/mfc/MfcModuleWindows.h"
#include "platform/mfc/MfcWnd.h"
#include "platform/WinModule.h"

#include <cstdlib>
#include <cstring>

namespace {

AFX_MODULE_STATE s_moduleState = {NULL, NULL, NULL, NULL, FALSE};
// Set once InitInstance has run, so ExitInstance runs once per attach.
bool s_appStarted = false;

// NULL stands for MessageBoxA.
AFX_MESSAGEBOX_HOOK volatile s_messageBoxHook = NULL;

// The file name of the module without folder and extension.
char* ModuleBaseName(HINSTANCE hInstance) {
    char path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameA(hInstance, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return _strdup("");
    char* name = path;
    for (char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') name = p + 1;
    if (char* dot = strrchr(name, '.')) *dot = '\0';
    return _strdup(name);
}

void DoWaitCursorState(int nCode, int& count, HCURSOR& restore) {
    HCURSOR wait = ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_WAIT));
    if (nCode > 0) {
        HCURSOR previous = ::SetCursor(wait);
        if (count++ == 0) restore = previous;
    } else if (nCode < 0) {
        if (count > 0 && --count == 0) ::SetCursor(restore);
    } else if (count > 0) {
        ::SetCursor(wait);
    }
}

int s_appLessWaitCount = 0;
HCURSOR s_appLessWaitRestore = NULL;

} // namespace

// Module state

AFX_MODULE_STATE* AfxGetStaticModuleState() {
    return &s_moduleState;
}

AFX_MODULE_STATE* AfxGetModuleState() {
    AFX_THREAD_STATE* thread = AfxPeekThreadState();
    AFX_MODULE_STATE* current = thread != NULL ? thread->m_pModuleState : NULL;
    return current != NULL ? current : &s_moduleState;
}

AFX_MAINTAIN_STATE::AFX_MAINTAIN_STATE(AFX_MODULE_STATE* pNewState) {
    AFX_THREAD_STATE* thread = AfxGetThreadState();
    m_pPrevModuleState = thread->m_pModuleState;
    thread->m_pModuleState = pNewState;
}

AFX_MAINTAIN_STATE::~AFX_MAINTAIN_STATE() {
    AfxGetThreadState()->m_pModuleState = m_pPrevModuleState;
}

HINSTANCE AfxGetInstanceHandle() {
    HINSTANCE h = AfxGetModuleState()->m_hCurrentInstanceHandle;
    return h != NULL ? h : WinOwnModule();
}

HINSTANCE AfxGetResourceHandle() {
    HINSTANCE h = AfxGetModuleState()->m_hCurrentResourceHandle;
    return h != NULL ? h : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType) {
    HINSTANCE resource = AfxGetResourceHandle();
    if (::FindResourceA(resource, lpszName, lpszType) != NULL) return resource;
    HINSTANCE instance = AfxGetInstanceHandle();
    if (instance != resource && ::FindResourceA(instance, lpszName, lpszType) != NULL) return instance;
    return resource;
}

CWinApp* AfxGetApp() {
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWinThread* AfxGetThread() {
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    CWinThread* thread = state != NULL ? state->m_pCurrentWinThread : NULL;
    return thread != NULL ? thread : AfxGetApp();
}

CWnd* AfxGetMainWnd() {
    CWinThread* thread = AfxGetThread();
    return thread != NULL ? thread->GetMainWnd() : NULL;
}

LPCSTR AfxGetAppName() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_lpszCurrentAppName != NULL) return state->m_lpszCurrentAppName;
    CWinApp* app = state->m_pCurrentWinApp;
    return app != NULL && app->m_pszAppName != NULL ? app->m_pszAppName : "";
}

// Attach and detach

BOOL AfxModuleAttach(HINSTANCE hInstance) {
    AFX_MODULE_STATE* state = &s_moduleState;
    state->m_hCurrentInstanceHandle = hInstance;
    state->m_hCurrentResourceHandle = hInstance;
    CWinApp* app = state->m_pCurrentWinApp;
    if (app == NULL) return TRUE;
    app->m_hInstance = hInstance;
    if (app->m_pszAppName == NULL) app->m_pszAppName = ModuleBaseName(hInstance);
    state->m_lpszCurrentAppName = app->m_pszAppName;

    AFX_MANAGE_STATE(state);
    BOOL started = FALSE;
    try {
        started = app->InitInstance();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    if (started) {
        s_appStarted = true;
        return TRUE;
    }
    try {
        app->ExitInstance();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    return FALSE;
}

void AfxModuleDetach() {
    AFX_MODULE_STATE* state = &s_moduleState;
    CWinApp* app = state->m_pCurrentWinApp;
    if (app != NULL && s_appStarted) {
        s_appStarted = false;
        AFX_MANAGE_STATE(state);
        try {
            app->ExitInstance();
        } catch (CException* e) {
            e->Delete();
        } catch (...) {
        }
    }
    AfxReleaseOwnWindowProcedures();
    AfxUnregisterWndClasses();
    AfxTermThreadState();
    AfxTermThreadStateSlot();
    AfxTermGdiMaps();
}

void AfxThreadDetach() {
    AfxTermThreadState();
}

// Temporary maps

void AfxLockTempMaps() {
    ++AfxGetThreadState()->m_nTempMapLock;
}

BOOL AfxUnlockTempMaps(BOOL bDeleteTemps) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_nTempMapLock > 0 && --state->m_nTempMapLock == 0 && bDeleteTemps) state->DeleteTemps();
    return state->m_nTempMapLock != 0;
}

// Message boxes

AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK fn) {
    if (fn == ::MessageBoxA) fn = NULL;
    void* previous = ::InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&s_messageBoxHook),
                                                  reinterpret_cast<void*>(fn));
    return previous != NULL ? reinterpret_cast<AFX_MESSAGEBOX_HOOK>(previous) : ::MessageBoxA;
}

int AfxShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType) {
    AFX_MESSAGEBOX_HOOK hook = s_messageBoxHook;
    if (hook == NULL) hook = ::MessageBoxA;
    AfxLockTempMaps();
    int result = 0;
    try {
        result = hook(hWndOwner, lpszText != NULL ? lpszText : "", lpszCaption, nType);
    } catch (...) {
        AfxUnlockTempMaps(FALSE);
        throw;
    }
    AfxUnlockTempMaps(FALSE);
    return result;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT /*nIDHelp*/) {
    HWND owner = ::GetActiveWindow();
    if (owner != NULL) owner = ::GetAncestor(owner, GA_ROOT);
    return AfxShowMessageBox(owner, lpszText, AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    char text[1024];
    AfxLoadString(nIDPrompt, text, sizeof text);
    return AfxMessageBox(text, nType, nIDHelp);
}

// Threads and the application

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

CWinThread::CWinThread() : m_pMainWnd(NULL), m_hThread(NULL), m_nThreadID(0), m_msgCur() {}

CWinThread::~CWinThread() {
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    if (state != NULL && state->m_pCurrentWinThread == this) state->m_pCurrentWinThread = NULL;
}

CWnd* CWinThread::GetMainWnd() {
    return m_pMainWnd;
}

BOOL CWinThread::InitInstance() {
    return FALSE;
}

int CWinThread::ExitInstance() {
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinThread::OnIdle(LONG lCount) {
    if (lCount <= 0) {
        AfxLockTempMaps();
        AfxUnlockTempMaps(TRUE);
    }
    return FALSE;
}

CWinApp::CWinApp(LPCSTR lpszAppName)
    : m_hInstance(NULL), m_pszAppName(lpszAppName != NULL ? _strdup(lpszAppName) : NULL),
      m_nWaitCursorCount(0), m_hcurWaitCursorRestore(NULL) {
    m_hThread = ::GetCurrentThread();
    m_nThreadID = ::GetCurrentThreadId();
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_pCurrentWinApp == NULL) state->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp() {
    AFX_MODULE_STATE* state = AfxGetModuleState();
    if (state->m_pCurrentWinApp == this) {
        state->m_pCurrentWinApp = NULL;
        if (state->m_lpszCurrentAppName == m_pszAppName) state->m_lpszCurrentAppName = NULL;
    }
    free(const_cast<char*>(m_pszAppName));
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    AfxDestroyModuleWindows();
    return CWinThread::ExitInstance();
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursorA(AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), RT_GROUP_CURSOR),
                         MAKEINTRESOURCEA(nIDResource));
}

HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const {
    return ::LoadCursorA(NULL, lpszCursorName);
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxFindResourceHandle(MAKEINTRESOURCEA(nIDResource), RT_GROUP_ICON),
                       MAKEINTRESOURCEA(nIDResource));
}

HICON CWinApp::LoadStandardIcon(LPCSTR lpszIconName) const {
    return ::LoadIconA(NULL, lpszIconName);
}

void CWinApp::DoWaitCursor(int nCode) {
    DoWaitCursorState(nCode, m_nWaitCursorCount, m_hcurWaitCursorRestore);
}

static void WaitCursor(int nCode) {
    if (CWinApp* app = AfxGetApp())
        app->DoWaitCursor(nCode);
    else
        DoWaitCursorState(nCode, s_appLessWaitCount, s_appLessWaitRestore);
}

CWaitCursor::CWaitCursor() {
    WaitCursor(1);
}
CWaitCursor::~CWaitCursor() {
    WaitCursor(-1);
}
void CWaitCursor::Restore() {
    WaitCursor(0);
}
