/*
 * Answers no to both queries without calling Windows and ignores the arguments.
 */
#include "platform/dwm/DesktopWindowManager.h"

namespace DesktopWindowManager {

bool IsDesktopWindowManagerAvailable() {
    return false;
}

bool GetExtendedFrameBounds(HWND, RECT*) {
    return false;
}

} // namespace DesktopWindowManager
