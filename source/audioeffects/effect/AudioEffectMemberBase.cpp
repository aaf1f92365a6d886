// The base answers of the chain and channel-grouper operations: a plain effect has no members.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/effect/EffectIds.h"

#include <cstring>

// chain channel hint set by the factory

void CAudioEffect::SetChainChannels(int channels) { // 121
    m_nChainChannels = channels;
}

int CAudioEffect::GetChainChannels() { // 120
    return m_nChainChannels;
}

// chain members (base answers)

int CAudioEffect::AppendEffect(IAudioEffect* /*member*/) { // 122
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::CreateAndInsertEffect(int /*effectId*/, IAudioEffect* /*anchor*/, bool /*after*/,
                                        int* /*positionValue*/, bool /*sendCommand*/) { // 123
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::InsertEffect(IAudioEffect* /*member*/, IAudioEffect* /*anchor*/, bool /*after*/,
                               int* /*positionValue*/, bool /*sendCommand*/) { // 124
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RemoveEffect(IAudioEffect* /*member*/, bool /*release*/) { // 125
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetEffectIDs(const int* /*ids*/, int /*count*/, bool /*release*/) { // 126
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RemoveAllEffects(bool /*keepConverters*/) { // 127
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RebuildFromIDs(const int* /*ids*/, int /*count*/) { // 128
    return 0;
}

int CAudioEffect::Reformat(int /*flags*/) { // 129
    return 0;
}

int CAudioEffect::CopyIDArray(int* /*buffer*/, int /*capacity*/) { // 130
    return 0;
}

int CAudioEffect::GetEffectCount() { // 132
    return 0;
}

void CAudioEffect::LockEffects() { // 135
}

void CAudioEffect::UnlockEffects() { // 136
}

int CAudioEffect::GetEffectCountEx() { // 137
    return 0;
}

IAudioEffect* CAudioEffect::GetEffectAt(int /*n*/) { // 138
    return nullptr;
}

// A plain effect answers itself when its id lies in the selector's family.
IAudioEffect* CAudioEffect::FindFirstEffect(int selector, int flags) { // 139
    if (!IsEffectInFamily(GetEffectID(false), selector)) return nullptr;
    if ((flags & 0x8) && TestCapabilities(0x80))
        return (flags & 0x400) && TestCapabilities(0x800000) ? this : nullptr;
    return this;
}

IAudioEffect* CAudioEffect::FindNextEffect(int /*selector*/, int /*flags*/) { // 140
    return nullptr;
}

IAudioEffect* CAudioEffect::ReplaceEffect(IAudioEffect* /*oldEffect*/, IAudioEffect* /*newEffect*/,
                                          bool /*release*/, bool /*park*/) { // 141
    return nullptr;
}

IAudioEffect* CAudioEffect::ReplaceEffectByID(IAudioEffect* /*oldEffect*/, int /*effectId*/, bool /*release*/,
                                              bool /*park*/) { // 142
    return nullptr;
}

IAudioEffect* CAudioEffect::ReplaceEffectAt(int /*n*/, int /*effectId*/, bool /*release*/,
                                            bool /*park*/) { // 143
    return nullptr;
}

int CAudioEffect::MoveEffect(IAudioEffect* /*a*/, IAudioEffect* /*b*/) { // 144
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::InsertChain(bool /*moveLeftovers*/, IAudioEffect* /*otherChain*/, int /*unused*/) { // 145
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetIDArray(const int* /*ids*/, int /*count*/) { // 146
    return AE_ERR_NOTAVAILABLE;
}

CAEChannelBuffer* CAudioEffect::GetIntermediateBuffer(bool /*create*/) { // 184
    return nullptr;
}

CAEChannelBuffer* CAudioEffect::CreateIntermediateBuffer(int /*channels*/, int /*bytes*/) { // 185
    return nullptr;
}

int CAudioEffect::SetupLayouts(bool /*forcePull*/, int /*inputLayout*/, int /*outputLayout*/) { // 190
    return AE_ERR_NOTAVAILABLE;
}

// channel grouper (base answers)

void CAudioEffect::SetGroupChannels(int /*channels*/, int /*presetNumber*/) { // 169
}

bool CAudioEffect::GetChannelFlags(AudioEffectChannelMap* /*map*/) { // 170
    return false;
}

AudioEffectChannelMap* CAudioEffect::GetChannelMap() { // 171
    return nullptr;
}

AudioEffectGroupInfo* CAudioEffect::GetGroupMatrix() { // 172
    return nullptr;
}

bool CAudioEffect::SetChannelFlags(const AudioEffectChannelMap* /*map*/, bool /*apply*/) { // 173
    return false;
}

bool CAudioEffect::DoGroupPresetMenu(CWnd* /*dialog*/, CWnd* /*owner*/, AudioEffectChannelMap* /*map*/,
                                     AudioEffectGroupPresetMenu* /*menu*/, int /*channel*/,
                                     int /*command*/) { // 174
    return false;
}

void CAudioEffect::ApplySpeakerLayout(int /*layout*/) { // 175
}

bool CAudioEffect::SetMemberEffectID(int /*id*/) { // 176
    return false;
}

IAudioEffect* CAudioEffect::GetMemberForChannel(int /*channel*/) { // 178
    return nullptr;
}
