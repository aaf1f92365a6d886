#include "dspdll/services/DspMessageBox.h"

#include "dspdll/services/HostModule.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/ResString.h"
#include "foundation/VqString.h"

namespace {

// No owner and an empty caption.
int RunBox(const char* text, UINT type) {
    return AfxShowMessageBox(nullptr, text ? text : "", "", type);
}

} // namespace

void TellHostBoxOpens() {
    if (IAudioEffectHost* host = GetDspHost())
        host->Request(AE_HOST_REQUEST_MESSAGEBOX, nullptr, 0, 0, false);
}

DspMessageBoxHook SetDspMessageBoxHook(DspMessageBoxHook hook) {
    DspMessageBoxHook old = AfxSetMessageBoxHook(hook);
    return old == ::MessageBoxA ? nullptr : old;
}

int ShowMessageBox(const char* text, UINT type) {
    return RunBox(text, type);
}

int ShowHostMessageBox(const char* text, UINT type) {
    TellHostBoxOpens();
    return RunBox(text, type);
}

int ShowDspMessageBox(const char* text, UINT type) {
    return ShowHostMessageBox(text, type);
}

int ShowErrorBox(unsigned int id, UINT type) {
    if (TestHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, DSP_HOST_FLAG_NO_MESSAGEBOX)) return 0;
    CVqString text(LoadResString(id));
    IAudioEffectHost* host = GetDspHost();
    if (host && host->Request(AE_HOST_REQUEST_SHOWMESSAGE, const_cast<char*>(static_cast<const char*>(text)),
                              0, static_cast<int>(type), false))
        return 0;
    TellHostBoxOpens();
    SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, DSP_HOST_FLAG_MESSAGEBOX_OPEN, true);
    int button = RunBox(text, type);
    SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, DSP_HOST_FLAG_MESSAGEBOX_OPEN, false);
    if (button == 0) PassTextToHost("No memory!");
    return button;
}

void PassTextToHost(const char* text) {
    if (IAudioEffectHost* host = GetDspHost())
        host->Request(AE_HOST_REQUEST_TEXT, const_cast<char*>(text ? text : ""), 0, 0, false);
}
