// The library's plain message box: the host is told first, and every box goes through one
// replaceable seam so that nothing can block a test.
#pragma once

#include "platform/WinCommon.h"

typedef int (*DspMessageBoxHook)(HWND owner, const char* text, const char* caption, UINT type);

// Installs a hook in place of MessageBoxA; answers the previous one (null: the system box).
DspMessageBoxHook SetDspMessageBoxHook(DspMessageBoxHook hook);

int ShowDspMessageBox(const char* text, UINT type);
