// Helpers of the command multiplexer that other areas use too.
#pragma once

#include "source/audioeffects/effect/IAudioEffect.h"

// Nearest integer, halves away from zero; saturates at the int limits (NaN gives 0).
int RoundToInt(double value);

// Puts newEffect into the host's effect variable in place of the effect it holds, handing over
// layouts, play state and the editor window. False for a null slot, an empty slot or a null newEffect.
bool ExchangeSlotEffect(IAudioEffect** slot, IAudioEffect* newEffect, bool releaseOld);
