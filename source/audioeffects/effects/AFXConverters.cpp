/*
 * Defines two converting effects that don't touch samples themselves: each gives CAudioEffect a
 * capability word, a name and an id, and leaves the block to the base class. The short to float
 * one also adjusts the processing layout before a float block is calculated.
 */
#include "source/audioeffects/effects/AFXConverters.h"

#include "source/audioeffects/effect/EffectIds.h"

namespace {
constexpr int kShortFloatCapabilities = 0x802393;
constexpr int kMonoStereoCapabilities = 0x80238B;
constexpr int kOutputLayoutProperty = 5;
constexpr int kProcessLayoutProperty = 11;
} // namespace

CAFXShortFloatConverter::CAFXShortFloatConverter(const AudioEffectFormat* record)
    : CAudioEffect(0, kShortFloatCapabilities, record) {}

const char* CAFXShortFloatConverter::GetName() {
    return "short to float converter";
}

int CAFXShortFloatConverter::GetEffectID(bool /*deep*/) {
    return AE_ID_SHORT_FLOAT_CONVERTER;
}

// A 16-bit output takes the block in 16-bit, without the conversion to float.
int CAFXShortFloatConverter::CalcFloatBlock(float* data, int length, AudioEffectRateRecord* rate,
                                            CAEChannelBuffer* channels) {
    int output = 0, process = 0;
    GetProperty(kOutputLayoutProperty, &output);
    GetProperty(kProcessLayoutProperty, &process);
    // An output layout of 0 changes nothing. The switch needs an output without the float bit and
    // processing with it, and it has to come before the base call that handles the block.
    if (output && !(output & AE_LAYOUT_FLOAT) && (process & AE_LAYOUT_FLOAT))
        SetProperty(kProcessLayoutProperty, output);
    return CAudioEffect::CalcFloatBlock(data, length, rate, channels);
}

CAFXMonoStereoConverter::CAFXMonoStereoConverter(const AudioEffectFormat* record)
    : CAudioEffect(0, kMonoStereoCapabilities, record) {}

const char* CAFXMonoStereoConverter::GetName() {
    return "mono to stereo converter";
}

int CAFXMonoStereoConverter::GetEffectID(bool /*deep*/) {
    return AE_ID_MONO_STEREO_CONVERTER;
}
