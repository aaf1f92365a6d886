// The pass-through effect (id 3): created bypassed, hands its input on unchanged.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"

class CNULLEffect : public CAudioEffect {
public:
    CNULLEffect();
    int GetEffectID(bool deep) override;
};
