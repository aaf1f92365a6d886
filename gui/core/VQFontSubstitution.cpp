#include "gui/core/VQFontSubstitution.h"

short g_nVQFontSubstitution = 0;

bool SubstituteFontFace(HWND, LOGFONTA* font, bool, UINT, int) {
    if (font == nullptr || font->lfFaceName[0] == '\0' || g_nVQFontSubstitution == 0) return false;
    // No substitution policy is defined: the face stays.
    return false;
}
