/*
 * Overrides only the effect id; the processing stays with CAudioEffect.
 */
#include "source/audioeffects/effects/NULLEffect.h"

constexpr int kNullEffectID = 3;

CNULLEffect::CNULLEffect() : CAudioEffect(AE_SWITCH_BYPASS, 3, nullptr) {}

int CNULLEffect::GetEffectID(bool /*deep*/) {
    return kNullEffectID;
}
