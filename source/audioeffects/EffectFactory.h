// The effect factory: builds the effect for an id, applies the creation record and wraps
// multichannel effects in a channel grouper.
#pragma once

#include "IAudioEffect.h"

// Creation flags read by the factory.
constexpr int AE_CREATE_REPORT_VARIANTS = 0x1; // unlisted variant ids are reported too
constexpr int AE_CREATE_NO_GROUPER = 0x2;      // a multichannel record does not wrap the effect
constexpr int AE_CREATE_GROUPER_ONLY = 0x4;    // the grouper is built from the id alone
constexpr int AE_CREATE_NO_PRESET = 0x30;      // either bit suppresses the initial preset

constexpr int AE_CAP_MULTICHANNEL = 0x20000;

IAudioEffect* CreateAudioEffect(int id, AudioEffectFormat* record, int flags, IAudioEffectHost* host);
IAudioEffect* NewAudioEffect(int id, AudioEffectFormat* record, int flags, IAudioEffectHost* host);

// Chain and grouper constructors (their own units).
IAudioEffect* CreateEffectChain(AudioEffectFormat* record);
IAudioEffect* CreateChannelGrouperChain(int effectId, AudioEffectFormat* record);
