#include "gui/core/VQCoreSettings.h"

#include "platform/fontlib/BQLFont.h"

CVQCoreSettings& VQCoreSettings() {
    static CVQCoreSettings settings;
    return settings;
}

bool VQIsFontFaceUsable(const char* face) {
    if (VQCoreSettings().isFontFaceUsable != nullptr) return VQCoreSettings().isFontFaceUsable(face);
    return !CBQLFont::IsZevraFont(face) || CBQLFont::IsZevraFontAvailable();
}
