// The one Windows header of the system's code.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif

// WIN32_LEAN_AND_MEAN stays undefined: the code needs mmsystem, commctrl and shellapi.
#include <windows.h>
#include <mmsystem.h>
