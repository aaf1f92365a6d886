// The library's module instance handle, kept by the application object.
#pragma once

#include "platform/WinCommon.h"

// Null before InitInstance and after ExitInstance.
HINSTANCE GetDllInstanceHandle();
void SetDllInstanceHandle(HINSTANCE instance);
