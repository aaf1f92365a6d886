// The MFC stand-in: every area in one include.
#pragma once

#include "MfcCore.h"
#include "MfcSync.h"
#include "MfcString.h"
#include "MfcCollections.h"
#include "MfcTypes.h"
#include "MfcMsgMap.h"
#include "MfcApp.h"
#include "MfcGdi.h"
#include "MfcMenu.h"
#include "MfcWnd.h"
#include "MfcDialog.h"
#include "MfcStatic.h"
#include "MfcEntry.h"
#include "MfcToolTip.h"
#include "MfcModuleWindows.h"
