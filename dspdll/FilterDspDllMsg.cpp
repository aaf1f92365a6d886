#include "dspdll/DspDllMain.h"

#include "platform/mfc/Mfc.h"

// The host runs its window messages through the library's pre-translation, so that the library's
// dialogs work inside the host's message loop.
extern "C" int FilterDspDllMsg(MSG* message) {
    if (!message) return 0;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        return AfxPreTranslateMessage(message) ? 1 : 0;
    } catch (CException* e) {
        e->Delete();
        return 0;
    } catch (...) {
        return 0;
    }
}
