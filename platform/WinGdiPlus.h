// GDI+ for the system's code: the flat API and its types.
#pragma once

#include "platform/WinCommon.h"

#include <gdiplus.h>
