#include "gui/graphics/VQGDIPlusToken.h"

#include "platform/WinGdiPlus.h"

namespace vqlibs {
namespace graphics {

namespace {
bool g_attempted = false;
} // namespace

// GDI+ is left running: its shutdown is not allowed while the loader lock is held.
bool EnsureGdiplusStarted() {
    if (g_attempted) return true;
    g_attempted = true;
    Gdiplus::GdiplusStartupInput input;
    input.SuppressBackgroundThread = TRUE;
    Gdiplus::GdiplusStartupOutput output = {};
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, &output) == Gdiplus::Ok && output.NotificationHook) {
        ULONG_PTR hookToken = 0;
        output.NotificationHook(&hookToken);
    }
    return true;
}

} // namespace graphics
} // namespace vqlibs
