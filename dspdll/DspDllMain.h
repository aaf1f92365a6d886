// The library's two exports.
#pragma once

#include "IAudioEffect.h"

constexpr int DSPDLL_INTERFACE_MAJOR = 3;
constexpr int DSPDLL_INTERFACE_MINOR = 22;

int GetInterfaceMajor();
int GetInterfaceMinor();

extern "C" {
__declspec(dllexport) IAudioEffect* DspDllMain(int effectId, AudioEffectFormat* record, int* major,
                                               int* minor, int flags, int* error);
__declspec(dllexport) int FilterDspDllMsg(MSG* message);
}
