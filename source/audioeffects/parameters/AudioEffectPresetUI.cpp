// The preset-list UI object of the effect dialogs. Plain effects create none: the dialogs that own
// one are not part of this library's effects.
#include "source/audioeffects/effect/AudioEffect.h"

CAFXPresetUI* CAudioEffect::CreatePresetUI(INT_PTR /*value*/) { // 271
    return nullptr;
}

bool CAudioEffect::RestorePresetBackup(CAFXPresetUI* /*ui*/) { // 272
    return false;
}

bool CAudioEffect::DeletePresetUI(CAFXPresetUI* /*ui*/) { // 273
    return false;
}
