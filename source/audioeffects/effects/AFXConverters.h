// The 16-bit to float converter (id 15) and the mono to stereo converter (id 17). Both work
// through the layout conversions of the processing path.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"

class CAFXShortFloatConverter : public CAudioEffect {
public:
    explicit CAFXShortFloatConverter(const AudioEffectFormat* record);
    const char* GetName() override;
    int GetEffectID(bool deep) override;

protected:
    int CalcFloatBlock(float* data, int length, AudioEffectRateRecord* rate,
                       CAEChannelBuffer* channels) override;
};

class CAFXMonoStereoConverter : public CAudioEffect {
public:
    explicit CAFXMonoStereoConverter(const AudioEffectFormat* record);
    const char* GetName() override;
    int GetEffectID(bool deep) override;
};
