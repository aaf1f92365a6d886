// Windows that live as long as the module (lazily made singletons): destroyed by CWinApp::ExitInstance,
// while the window maps still exist, never by static destructors after the module's detach.
#pragma once

#include "platform/mfc/MfcWnd.h"

// Registers pWnd (made on first need, never by a static initialiser); its object outlives the call.
void AfxAddModuleWindow(CWnd* pWnd);
void AfxRemoveModuleWindow(CWnd* pWnd);
// Destroys the windows of the registered objects that belong to this thread (their destroy handlers
// run) and this thread's tool tip; the list is emptied.
void AfxDestroyModuleWindows();
