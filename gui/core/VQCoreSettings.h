// Library-wide settings read by the control base, the window base and the legacy INI readers. Nothing in
// the library changes them; tests do.
#pragma once

#include "platform/WinCommon.h"

struct CVQCoreSettings {
    // Screen resolution that DPI scaling uses.
    int dpiX = 96;
    int dpiY = 96;
    // Hover report of the window base (timer 333) and its delay.
    bool hoverReport = false;
    UINT hoverDelay = 500;
    // Sent to the parent on a mouse-button press; 0: none.
    UINT pressBroadcastMessage = 0;
    // Character set of fonts read without one.
    BYTE defaultCharset = DEFAULT_CHARSET;
    // Whether a font face can be used; null: the font library's rule.
    bool (*isFontFaceUsable)(const char* face) = nullptr;
};

CVQCoreSettings& VQCoreSettings();
// The check of isFontFaceUsable, or the font library's rule when none is set.
bool VQIsFontFaceUsable(const char* face);
