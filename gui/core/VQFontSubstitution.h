// The one hook every font creation passes its description through before the font is made.
#pragma once

#include "platform/WinCommon.h"

// Switches substitution on when non-zero; nothing in the library sets it.
extern short g_nVQFontSubstitution;

// May replace the face of font by one that covers codePage; true when it changed the description.
// Callers pass (NULL, font, true, 0, 0) and ignore the result. With substitution off, or for an empty
// face, the description stays as it is.
bool SubstituteFontFace(HWND hWnd, LOGFONTA* font, bool apply, UINT codePage, int mode);
