// GDI+ image encoders for the tests that write pictures (PNG to look at, JPEG and PNG fixtures).
#pragma once

#include "platform/WinCommon.h"

// Starts GDI+ for the test program once (kept running to the end).
void StartTestGdiplus();
// The encoder of a MIME type ("image/png", "image/jpeg", "image/bmp"); false when GDI+ has none.
bool FindImageEncoder(const wchar_t* mimeType, CLSID* clsid);
