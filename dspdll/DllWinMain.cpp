#include "dspdll/DllWinMain.h"

#include "dspdll/services/DllInstance.h"
#include "source/audioeffects/lists/FftCache.h"
#include "source/audioeffects/parameters/PresetMenu.h"
#include "dspdll/services/LanguageDll.h"

CDllWinMain::CDllWinMain() : CWinApp(nullptr) {}

BOOL CDllWinMain::InitInstance() {
    SetDllInstanceHandle(AfxGetInstanceHandle());
    return TRUE;
}

BOOL CDllWinMain::PreTranslateMessage(MSG* pMsg) {
    return CWinApp::PreTranslateMessage(pMsg);
}

int CDllWinMain::ExitInstance() {
    FreeMenuStringArray();
    ReleaseFftCache(true);
    FreeLanguageDll();
    SetDllInstanceHandle(nullptr);
    return CWinApp::ExitInstance();
}

// The one application object of the library.
CDllWinMain theApp;
