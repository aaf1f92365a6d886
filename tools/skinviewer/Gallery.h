// The gallery: the sample skin's dialog INI loaded by the dialog designer into a dialog of the skin's
// dialog template, controls set into their states, pictured into a PNG.
#pragma once

#include "platform/WinCommon.h"

// The GDI+ encoder of PNG files; false when there is none.
bool FindPngEncoder(CLSID* clsid);
// 0 when every record whose class is built got a window and the picture was written; 1 otherwise.
int RunGallery(const char* iniPath, const char* pngPath);
