// The library's two exports.
#pragma once

#include "source/audioeffects/effect/AudioEffectVersion.h"
#include "source/audioeffects/effect/IAudioEffect.h"

int GetInterfaceMajor();
int GetInterfaceMinor();

extern "C" {
__declspec(dllexport) IAudioEffect* DspDllMain(int effectId, AudioEffectFormat* record, int* major,
                                               int* minor, int flags, int* error);
__declspec(dllexport) int FilterDspDllMsg(MSG* message);
}
