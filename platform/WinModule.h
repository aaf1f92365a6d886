// The module (DLL or program) this code is linked into.
#pragma once

#include "platform/WinCommon.h"

HINSTANCE WinOwnModule();
