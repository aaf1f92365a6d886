// The Volume effect (id 192): separate gains in dB for the left and right channel.
#pragma once

#include "AudioEffect.h"

class CVolume : public CAudioEffect {
public:
    CVolume(float leftGain, float rightGain, const AudioEffectFormat* record);
    ~CVolume() override;

    int GetEffectID(bool deep) override;

protected:
    float m_fLeftGain = 1.0f;
    float m_fRightGain = 1.0f;
    float m_fBalance = 0.0f;
    int m_nVolume = 65535;
};
