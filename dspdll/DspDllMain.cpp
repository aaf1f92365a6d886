#include "DspDllMain.h"

#include "DspDllError.h"
#include "EffectFactory.h"
#include "HostStartup.h"
#include "IAudioEffectHost.h"
#include "platform/mfc/MfcEntry.h"

namespace {
constexpr int kInterfaceVersion = 30022; // 3.0022
} // namespace

int GetInterfaceMajor() {
    return kInterfaceVersion / 10000;
}
int GetInterfaceMinor() {
    return kInterfaceVersion - 10000 * GetInterfaceMajor();
}

static IAudioEffect* CreateForHost(int effectId, AudioEffectFormat* record, int* major, int flags,
                                   int& code) {
    if (!major || *major != GetInterfaceMajor()) {
        code = DspDll_ErrorCode_WrongVersion;
        return nullptr;
    }
    if (!record || !record->host) {
        code = DspDll_ErrorCode_NoHost;
        return nullptr;
    }
    IAudioEffectHost* host = record->host;
    if (!host->AcceptEffect(nullptr)) {
        code = DspDll_ErrorCode_WrongHostHandshakeExecute;
        return nullptr;
    }
    InitHostModule(host);
    IAudioEffect* effect = NewAudioEffect(effectId, record, flags, host);
    if (!effect) {
        code = DspDll_ErrorCode_EffectCouldNotCreated;
        return nullptr;
    }
    if (!host->AcceptEffect(effect)) {
        effect->DeleteThis(1);
        code = DspDll_ErrorCode_HostRejectedEffect;
        return nullptr;
    }
    code = DspDll_ErrorCode_None;
    return effect;
}

extern "C" IAudioEffect* DspDllMain(int effectId, AudioEffectFormat* record, int* major, int* minor,
                                    int flags, int* error) {
    int code = DspDll_ErrorCode_None;
    IAudioEffect* effect = nullptr;
    try {
        AFX_MANAGE_ENTRY();
        effect = CreateForHost(effectId, record, major, flags, code);
    } catch (...) {
        AfxDeleteCurrentException();
        effect = nullptr;
        code = DspDll_ErrorCode_EffectCouldNotCreated;
    }
    if (error) *error = code;
    if (major) *major = GetInterfaceMajor();
    if (minor) *minor = GetInterfaceMinor();
    return effect;
}
