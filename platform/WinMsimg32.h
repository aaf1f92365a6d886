// AlphaBlend and TransparentBlt of msimg32, bound at run time for the code that copes without them
#pragma once

#include "platform/WinCommon.h"

typedef BOOL(WINAPI* VQAlphaBlendProc)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);
typedef BOOL(WINAPI* VQTransparentBltProc)(HDC, int, int, int, int, HDC, int, int, int, int, UINT);

// Each binds on the first request; null when msimg32 or the function is missing. A failed load is final.
VQAlphaBlendProc GetAlphaBlendProc();
VQTransparentBltProc GetTransparentBltProc();

// Frees the bound module (not from DLL detach: the loader lock is held there); later requests answer null.
void ReleaseMsimg32Binding();

namespace vqlibs {
namespace graphics {
namespace testing {
// While set, both requests answer null as though msimg32 were missing; the binding itself is untouched.
void SimulateMissingMsimg32(bool missing);
} // namespace testing
} // namespace graphics
} // namespace vqlibs
