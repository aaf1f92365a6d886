// The GDI+ flat interface, reached through the platform layer like every other Windows header.
#pragma once

#include "platform/WinCommon.h"

#include <algorithm>

// The GDI+ headers use unqualified min and max.
namespace Gdiplus {
using std::max;
using std::min;
} // namespace Gdiplus
#include <gdiplus.h>

namespace platform_gdiplus {

// A GDI+ start-up without its background thread: the caller's thread serves the notification hook.
// Start-ups nest; each successful Start needs one Stop on the same object.
class SessionToken {
public:
    SessionToken() = default;
    SessionToken(const SessionToken&) = delete;
    SessionToken& operator=(const SessionToken&) = delete;

    bool Start();
    void Stop();
    bool IsStarted() const { return m_token != 0; }

private:
    ULONG_PTR m_token = 0;
    ULONG_PTR m_hookToken = 0;
    Gdiplus::NotificationUnhookProc m_unhook = nullptr;
};

} // namespace platform_gdiplus
