/*
 * Converts blocks of samples between the layout codes 4 to 7 and scales byte lengths to match. The
 * code is read as a set of bits, one for float samples and one for stereo, and a conversion may
 * add bits but not drop one. Frames therefore never get narrower, which is what allows a block to
 * be converted inside its own buffer.
 */
#include "source/audioeffects/processing/AELayoutConvert.h"

#include "dspdll/services/AudioEffectTypes.h"
#include "source/audioeffects/effect/IAudioEffect.h"

#include <cstdint>

namespace {
constexpr float kShortScale = 1.0f / 32768.0f;

bool IsLayout(int layout) {
    return layout >= AE_LAYOUT_SHORT_MONO && layout <= AE_LAYOUT_FLOAT_STEREO;
}
} // namespace

int ConvertLayoutLength(int bytes, int from, int to) {
    int a = LayoutFrameBytes(from), b = LayoutFrameBytes(to);
    if (!a || !b) return 0;
    // Dividing first drops a partial frame: 7 bytes of 16-bit mono become 7 / 2 * 8 = 24 bytes of
    // float stereo.
    return static_cast<int>(static_cast<long long>(bytes) / a * b);
}

bool CanConvertLayout(int from, int to) {
    return IsLayout(from) && IsLayout(to) && !((from & AE_LAYOUT_FLOAT) && !(to & AE_LAYOUT_FLOAT)) &&
           !((from & AE_LAYOUT_STEREO) && !(to & AE_LAYOUT_STEREO));
}

int ConvertLayoutInPlace(void* data, int frames, int from, int to) {
    if (!IsLayout(to) || !IsLayout(from)) return AE_ERR_LAYOUT;
    if (!CanConvertLayout(from, to)) return AE_ERR_FAILED;
    if (from == to || frames <= 0 || !data) return 0;
    auto* s16 = static_cast<std::int16_t*>(data);
    auto* f32 = static_cast<float*>(data);
    // From the end, so that nothing is overwritten before it is read.
    switch (from * 8 + to) {
    // Both codes are below 8, so from * 8 + to is unique for each pair; 4 to 7 gives 39.
    case AE_LAYOUT_SHORT_MONO * 8 + AE_LAYOUT_FLOAT_MONO:
        for (int i = frames - 1; i >= 0; --i)
            f32[i] = s16[i] * kShortScale;
        break;
    case AE_LAYOUT_SHORT_MONO * 8 + AE_LAYOUT_SHORT_STEREO:
        for (int i = frames - 1; i >= 0; --i)
            s16[2 * i] = s16[2 * i + 1] = s16[i];
        break;
    case AE_LAYOUT_SHORT_MONO * 8 + AE_LAYOUT_FLOAT_STEREO:
        for (int i = frames - 1; i >= 0; --i)
            f32[2 * i] = f32[2 * i + 1] = s16[i] * kShortScale;
        break;
    case AE_LAYOUT_FLOAT_MONO * 8 + AE_LAYOUT_FLOAT_STEREO:
        for (int i = frames - 1; i >= 0; --i)
            f32[2 * i] = f32[2 * i + 1] = f32[i];
        break;
    case AE_LAYOUT_SHORT_STEREO * 8 + AE_LAYOUT_FLOAT_STEREO:
        // Counts samples, not frames: 2 stereo frames are samples 3 down to 0.
        for (int i = 2 * frames - 1; i >= 0; --i)
            f32[i] = s16[i] * kShortScale;
        break;
    default:
        return AE_ERR_FAILED;
    }
    return 0;
}

int LayoutOf(IAudioEffect* effect, int property) {
    int value = 0;
    return effect->GetProperty(property, &value) < 0 ? 0 : value;
}
