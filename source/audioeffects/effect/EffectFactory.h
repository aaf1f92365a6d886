// The effect factory: builds the effect for an id, applies the creation record and wraps
// multichannel effects in a channel grouper.
#pragma once

#include "source/audioeffects/effect/IAudioEffect.h"

// Creation flags read by the factory.
constexpr int AE_CREATE_REPORT_VARIANTS = 0x1; // unlisted variant ids are reported too
constexpr int AE_CREATE_NO_GROUPER = 0x2;      // a multichannel record does not wrap the effect
constexpr int AE_CREATE_GROUPER_ONLY = 0x4;    // the grouper is built from the id alone
constexpr int AE_CREATE_NO_PRESET = 0x30;      // either bit suppresses the initial preset

constexpr int AE_CAP_MULTICHANNEL = 0x20000;

// An id that is neither built nor known (and not a silent variant) gives no effect; with `unhandled`
// the factory answers AE_FACTORY_UNHANDLED there (else 0) for the caller to report, without it the
// factory reports the ignored effect itself.
constexpr int AE_FACTORY_UNHANDLED = 12;

IAudioEffect* CreateAudioEffect(int id, AudioEffectFormat* record, int flags, IAudioEffectHost* host,
                                int* unhandled = nullptr);
IAudioEffect* NewAudioEffect(int id, AudioEffectFormat* record, int flags, IAudioEffectHost* host,
                             int* unhandled = nullptr);

// The factory's step for a multichannel record: a chain marks itself capable; an effect with the
// multichannel capability becomes the member of a channel grouper for its id (unless flags say
// otherwise), which is answered instead; an effect without it is released (null) unless it is a grouper.
IAudioEffect* WrapMultichannelEffect(IAudioEffect* effect, int id, AudioEffectFormat* record, int flags,
                                     IAudioEffectHost* host);

// Chain and grouper constructors (their own units).
IAudioEffect* CreateEffectChain(AudioEffectFormat* record);
IAudioEffect* CreateChannelGrouperChain(int effectId, AudioEffectFormat* record);
