// Library-wide settings and switches read by the controls. No operation of the library changes them, so
// their features stay as set here (tests change them).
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
    // Switches of features that stay off: DPI adaption, masked input, image effects, the effect buffer
    // kept on resize, the designer overlay; the knob's mouse rotation stays on.
    bool dpiAdaption = false;
    bool maskedInput = false;
    bool imageEffects = false;
    bool effectBufferOnResize = false;
    bool designerOverlay = false;
    bool knobMouseRotation = true;
    // Whether a font face can be used; null: the font library's rule.
    bool (*isFontFaceUsable)(const char* face) = nullptr;
};

CVQCoreSettings& VQCoreSettings();
// The check of isFontFaceUsable, or the font library's rule when none is set.
bool VQIsFontFaceUsable(const char* face);
