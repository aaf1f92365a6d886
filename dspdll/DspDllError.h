// Load-error codes of DspDllMain and the error report of the factory.
#pragma once

struct DspDllLoadInfo;

enum DspDllErrorCode {
    DspDll_ErrorCode_None = 0,
    DspDll_ErrorCode_WrongVersion = 1,
    DspDll_ErrorCode_WrongHostHandshakeExecute = 4,
    DspDll_ErrorCode_EffectCouldNotCreated = 5,
    DspDll_ErrorCode_HostRejectedEffect = 6, // same meaning as 5: the host rejected the new effect
    DspDll_ErrorCode_EffectNotHandled = 12,
    DspDll_ErrorCode_NoHost = 16,
};

void ReportDspDllError(int code, const char* moduleName, int effectId, DspDllLoadInfo* info, int n,
                       const char* missingFile);
