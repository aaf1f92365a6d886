/*
 * Defines two converter effects that give the base class a fixed capability word and answer with a
 * fixed id and the name looked up from it. The block method passes its arguments unchanged to
 * CAudioEffect.
 */
#include "AFXConverters.h"

#include "EffectIds.h"

namespace {
// The two words differ only in bits 0x10 and 0x08: this one sets 0x10, the next sets 0x08.
constexpr int kShortFloatCapabilities = 0x802393;
constexpr int kMonoStereoCapabilities = 0x80238B;
} // namespace

CAFXShortFloatConverter::CAFXShortFloatConverter(const AudioEffectFormat* record)
    : CAudioEffect(0, kShortFloatCapabilities, record) {}

const char* CAFXShortFloatConverter::GetName() { return GetEffectName(AE_ID_SHORT_FLOAT_CONVERTER, false); }

int CAFXShortFloatConverter::GetEffectID(bool /*deep*/) { return AE_ID_SHORT_FLOAT_CONVERTER; }

int CAFXShortFloatConverter::CalcFloatBlock(float* data, int length, AudioEffectRateRecord* rate,
                                            CAEChannelBuffer* channels) {
    return CAudioEffect::CalcFloatBlock(data, length, rate, channels);
}

CAFXMonoStereoConverter::CAFXMonoStereoConverter(const AudioEffectFormat* record)
    : CAudioEffect(0, kMonoStereoCapabilities, record) {}

const char* CAFXMonoStereoConverter::GetName() { return GetEffectName(AE_ID_MONO_STEREO_CONVERTER, false); }

int CAFXMonoStereoConverter::GetEffectID(bool /*deep*/) { return AE_ID_MONO_STEREO_CONVERTER; }
