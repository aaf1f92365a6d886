// The MFC stand-in: every area in one include.
#pragma once

#include "platform/mfc/MfcCore.h"
#include "platform/mfc/MfcSync.h"
#include "platform/mfc/MfcString.h"
#include "platform/mfc/MfcCollections.h"
#include "platform/mfc/MfcTypes.h"
#include "platform/mfc/MfcMsgMap.h"
#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcMenu.h"
#include "platform/mfc/MfcWnd.h"
#include "platform/mfc/MfcDialog.h"
