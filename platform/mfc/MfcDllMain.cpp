// The DLL entry point of the module (never called in test programs, which are EXEs).
#include "platform/mfc/MfcApp.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID /*lpReserved*/) {
    switch (dwReason) {
    case DLL_PROCESS_ATTACH:
        return AfxModuleAttach(hInstance);
    case DLL_PROCESS_DETACH:
        AfxModuleDetach();
        break;
    case DLL_THREAD_DETACH:
        AfxThreadDetach();
        break;
    default:
        break;
    }
    return TRUE;
}
