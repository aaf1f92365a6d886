#include "dspdll/DspDllMain.h"

#include "platform/mfc/Mfc.h"

// The host runs its window messages through the library's pre-translation, so that the library's
// dialogs work inside the host's message loop.
extern "C" int FilterDspDllMsg(MSG* message) {
    if (!message) return 0;
    return AfxGuardedEntry(0, [message] { return AfxPreTranslateMessage(message) ? 1 : 0; });
}
