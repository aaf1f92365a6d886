// Stand-in of the desktop-window-manager library: no composition is available here, so the extended
// frame bounds are never known and callers keep GetWindowRect.
#pragma once

#include "platform/WinCommon.h"

namespace DesktopWindowManager {

bool IsDesktopWindowManagerAvailable();
// False (rect unchanged) when the bounds cannot be had.
bool GetExtendedFrameBounds(HWND window, RECT* rect);

} // namespace DesktopWindowManager
