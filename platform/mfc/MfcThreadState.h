// Per-thread state of the MFC stand-in (internal to platform/mfc).
#pragma once

#include "platform/mfc/MfcHandleMap.h"

struct AFX_MODULE_STATE;
class CWinThread;
class CWnd;
class CToolTipCtrl;

struct AFX_THREAD_STATE {
    AFX_MODULE_STATE* m_pModuleState = NULL; // set by AFX_MANAGE_STATE; NULL means this module's own
    CWinThread* m_pCurrentWinThread = NULL;

    // Window creation: the object waiting for its window, and the hook that attaches it.
    CWnd* m_pWndInit = NULL;
    // The common dialog whose hook procedure attaches it at its WM_INITDIALOG.
    CWnd* m_pCommonDialogInit = NULL;
    HHOOK m_hHookOldCbtFilter = NULL;

    // The message being handled, for CWnd::Default.
    MSG m_lastSentMsg = {};
    // Temporaries are deleted only when this drops to 0 in a call that asks for it.
    int m_nTempMapLock = 0;
    // The serial number the next temporary gets (temporaries of a modal loop are those after its start).
    ULONGLONG m_nTempSerial = 0;
    HMENU m_hTrackingMenu = NULL;
    HWND m_hTrackingWindow = NULL; // the window that TrackPopupMenu of m_hTrackingMenu reports to

    // The tool tip shared by this thread's EnableToolTips windows and the tool it shows now.
    CToolTipCtrl* m_pToolTip = NULL;
    HWND m_hToolWnd = NULL;   // the window whose OnToolHitTest gave the tool
    HWND m_hToolOwner = NULL; // the tool's TOOLINFO hwnd and uId
    UINT_PTR m_nToolId = 0;

    CHandleMap* m_pmapHWND = NULL;
    CHandleMap* m_pmapHDC = NULL;
    CHandleMap* m_pmapHMENU = NULL;
    CHandleMap* m_pmapHGDIOBJ = NULL; // temporaries only; permanent GDI entries are process-wide

    ~AFX_THREAD_STATE();
    void DeleteTemps();
    void DeleteTempsSince(ULONGLONG nSerial);
};

// This thread's state, made on first use.
AFX_THREAD_STATE* AfxGetThreadState();
// This thread's state when it has one, else NULL (never makes one).
AFX_THREAD_STATE* AfxPeekThreadState();
// Frees this thread's state (thread or module detach).
void AfxTermThreadState();
// Frees the TLS slot itself (module detach, after AfxTermThreadState).
void AfxTermThreadStateSlot();
