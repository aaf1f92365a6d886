// The MFC stand-in: every area in one include.
#pragma once

#include "MfcCore.h"
#include "MfcSync.h"
#include "MfcString.h"
#include "MfcMsgMap.h"
#include "MfcApp.h"
