/*
 * Holds one shared settings object, made on first use, and lets a callback replace the font face
 * check.
 */
#include "gui/core/VQCoreSettings.h"

#include "gui/core/VQFontSettings.h"

CVQCoreSettings& VQCoreSettings() {
    static CVQCoreSettings settings;
    return settings;
}

bool VQIsFontFaceUsable(const char* face) {
    if (VQCoreSettings().isFontFaceUsable != nullptr) return VQCoreSettings().isFontFaceUsable(face);
    return IsFontFaceUsable(face);
}
