// Module state, threads, the application object and message boxes of the MFC stand-in.
#pragma once

#include "platform/mfc/MfcMsgMap.h"

class CWinApp;
class CWinThread;
class CWnd;

// What one module (this DLL, or a test program) knows about itself.
struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    LPCSTR m_lpszCurrentAppName;
    CWinApp* m_pCurrentWinApp;
    BOOL m_bDLL;
};

// The module state in effect on this thread (set by AFX_MANAGE_STATE), else this module's own.
AFX_MODULE_STATE* AfxGetModuleState();
// This module's own state.
AFX_MODULE_STATE* AfxGetStaticModuleState();

// Makes a module state current for a scope and restores the previous one on leaving it.
class AFX_MAINTAIN_STATE {
public:
    explicit AFX_MAINTAIN_STATE(AFX_MODULE_STATE* pNewState);
    ~AFX_MAINTAIN_STATE();
    AFX_MAINTAIN_STATE(const AFX_MAINTAIN_STATE&) = delete;
    AFX_MAINTAIN_STATE& operator=(const AFX_MAINTAIN_STATE&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevModuleState;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE _afxManageState(p)

// The form that entries of a library take around calls from another module: the same module switch.
class AFX_MAINTAIN_STATE2 : public AFX_MAINTAIN_STATE {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pNewState) : AFX_MAINTAIN_STATE(pNewState) {}
};

// The module's instance; before the module is attached, the module holding this code.
HINSTANCE AfxGetInstanceHandle();
// Where resources are loaded from (the instance unless set).
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
// The resource module holding the named resource: the resource handle, else the instance.
HINSTANCE AfxFindResourceHandle(LPCSTR lpszName, LPCSTR lpszType);
CWinApp* AfxGetApp();
// This thread's thread object, else the application object.
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
LPCSTR AfxGetAppName();

// Process attach of the module: records the instance as instance and resource handle and runs the
// application's InitInstance (FALSE or an exception fails the attach, after ExitInstance).
BOOL AfxModuleAttach(HINSTANCE hInstance);
// Process detach: ExitInstance once, every window still on our procedure handed back one outside the
// module, window classes unregistered, this thread's state freed.
void AfxModuleDetach();
// The thread detach of the module.
void AfxThreadDetach();
// Test programs are EXEs and never get DllMain: they run the attach and detach parts themselves.
inline BOOL AfxInitModuleForTests(HINSTANCE hInstance) {
    return AfxModuleAttach(hInstance);
}
inline void AfxTermModuleForTests() {
    AfxModuleDetach();
}

// Runs the message through the current thread object's PreTranslateMessage (the application's when
// the thread has none); TRUE when it was translated and must not be dispatched.
BOOL AfxPreTranslateMessage(MSG* pMsg);

// Temporary wrapper objects live while the maps are locked; the last unlock asked to delete them does.
void AfxLockTempMaps();
// Returns TRUE while still locked.
BOOL AfxUnlockTempMaps(BOOL bDeleteTemps = TRUE);

// Every message box of the module goes through this one seam (MessageBoxA by default).
typedef int(WINAPI* AFX_MESSAGEBOX_HOOK)(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
// Installs fn (NULL restores MessageBoxA) and returns the previous hook.
AFX_MESSAGEBOX_HOOK AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK fn);
int AfxShowMessageBox(HWND hWndOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType);
// Owned by the thread's active window, captioned with the application name.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    virtual CWnd* GetMainWnd();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Walks from the message's window up through its parents' PreTranslateMessage, then offers the
    // message to the main window when that is not one of them.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // With lCount 0, deletes the temporary wrapper objects when nothing holds the maps.
    virtual BOOL OnIdle(LONG lCount);

    CWnd* m_pMainWnd;
    HANDLE m_hThread;
    DWORD m_nThreadID;
    MSG m_msgCur;
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    // Registers this object as the module's application (the first one constructed).
    explicit CWinApp(LPCSTR lpszAppName = NULL);
    ~CWinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const;

    void BeginWaitCursor() { DoWaitCursor(1); }
    void EndWaitCursor() { DoWaitCursor(-1); }
    void RestoreWaitCursor() { DoWaitCursor(0); }
    // 1 shows the wait cursor (nesting), -1 undoes one level, 0 shows it again if any level is active.
    virtual void DoWaitCursor(int nCode);

    HINSTANCE m_hInstance;
    LPCSTR m_pszAppName; // owned

private:
    int m_nWaitCursorCount;
    HCURSOR m_hcurWaitCursorRestore;
};

// The wait cursor for the lifetime of the object.
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore();
};
