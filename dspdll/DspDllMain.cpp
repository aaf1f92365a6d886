#include "dspdll/DspDllMain.h"

#include "dspdll/DspDllError.h"
#include "dspdll/services/HostStartup.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "gui/core/VQGUILibraryStartup.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "platform/mfc/MfcEntry.h"

namespace {
constexpr int kInterfaceVersion = DSPDLL_INTERFACE_MAJOR * 10000 + DSPDLL_INTERFACE_MINOR;
constexpr int kRaisedFirstControlID = 8500;

// The GUI library starts once, with the charset that the language start-up chose.
void StartGUILibraryForHost() {
    if (IsGUILibraryStarted()) return;
    if (InitGUILibrary("", "", 0, GetModuleCharset()) && GetFirstFreeControlID() < kRaisedFirstControlID)
        SetFirstFreeControlID(kRaisedFirstControlID);
}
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
    StartGUILibraryForHost();
    int unhandled = 0;
    IAudioEffect* effect = NewAudioEffect(effectId, record, flags, host, &unhandled);
    if (!effect) {
        if (unhandled) ReportDspDllError(unhandled, nullptr, effectId, nullptr, 0, nullptr);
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
