// The system's XML parser (MSXML DOM through COM) for the system's code.
#pragma once

#include "platform/WinCommon.h"

#include <msxml2.h>
#include <objbase.h>
