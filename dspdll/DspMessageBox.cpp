#include "DspMessageBox.h"

#include "HostModule.h"
#include "IAudioEffectHost.h"

namespace {
DspMessageBoxHook g_hook = nullptr;
} // namespace

DspMessageBoxHook SetDspMessageBoxHook(DspMessageBoxHook hook) {
    DspMessageBoxHook old = g_hook;
    g_hook = hook;
    return old;
}

int ShowDspMessageBox(const char* text, UINT type) {
    if (IAudioEffectHost* host = GetDspHost())
        host->Request(AE_HOST_REQUEST_MESSAGEBOX, nullptr, 0, 0, false);
    if (g_hook)
        return g_hook(nullptr, text, nullptr, type);
    return MessageBoxA(nullptr, text, nullptr, type);
}
