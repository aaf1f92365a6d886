// Copies one window's region onto another.
#pragma once

#include "platform/mfc/Mfc.h"

// Gives destination a copy of source's window region; true when the destination took it (the region
// then belongs to that window). Nothing happens when source has no window or no region.
bool CopyWindowRegion(CWnd* destination, CWnd* source);
