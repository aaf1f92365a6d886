/*
 * Starts GDI+ and shuts it down again; Start leaves the token and the unhook procedure in the
 * object for Stop.
 */
#include "platform/WinGdiPlus.h"

namespace platform_gdiplus {

bool SessionToken::Start() {
    if (m_token) return true;
    Gdiplus::GdiplusStartupInput input;
    input.GdiplusVersion = 1;
    input.DebugEventCallback = nullptr;
    input.SuppressBackgroundThread = TRUE;
    input.SuppressExternalCodecs = FALSE;
    Gdiplus::GdiplusStartupOutput output = {};
    ULONG_PTR token = 0;
    if (Gdiplus::GdiplusStartup(&token, &input, &output) != Gdiplus::Ok || !token) return false;
    m_token = token;
    m_unhook = output.NotificationUnhook;
    // A failed hook does not fail the start: clearing m_unhook makes Stop skip the unhooking and
    // still shut GDI+ down.
    if (output.NotificationHook && output.NotificationHook(&m_hookToken) != Gdiplus::Ok) {
        m_hookToken = 0;
        m_unhook = nullptr;
    }
    return true;
}

void SessionToken::Stop() {
    if (!m_token) return;
    if (m_unhook) m_unhook(m_hookToken);
    m_unhook = nullptr;
    m_hookToken = 0;
    Gdiplus::GdiplusShutdown(m_token);
    m_token = 0;
}

} // namespace platform_gdiplus
