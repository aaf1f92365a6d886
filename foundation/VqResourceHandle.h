// The module whose string table the foundation's texts are loaded from.
#pragma once

#include "platform/WinCommon.h"

// Defaults to the module that contains this code.
HINSTANCE VqGetResourceHandle();
// Null restores the default.
void VqSetResourceHandle(HINSTANCE module);
