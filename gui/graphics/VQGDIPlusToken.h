// The process-wide GDI+ start-up.
#pragma once

#include "platform/WinGdiPlus.h"

namespace vqlibs {
namespace graphics {

// Holds one GDI+ start-up, made without GDI+'s background thread (the notification hook runs on the
// thread that started it).
class CVQGDIPlusToken {
public:
    CVQGDIPlusToken();
    virtual ~CVQGDIPlusToken();
    CVQGDIPlusToken(const CVQGDIPlusToken&) = delete;
    CVQGDIPlusToken& operator=(const CVQGDIPlusToken&) = delete;

    bool IsStarted() const { return m_session.IsStarted(); }
    // Ends the start-up now (never from DllMain or a static destructor).
    void Shutdown() { m_session.Stop(); }

private:
    platform_gdiplus::SessionToken m_session;
};

// Starts GDI+ once; true when the token object exists (even when GDI+ refused to start).
bool EnsureGdiplusStarted();
// Shuts GDI+ down and drops the token object; the next EnsureGdiplusStarted starts it again. Call it
// before the library is unloaded, outside the loader lock. When the process is ending it does nothing.
void ShutdownGdiplus();
// True when the token object exists and GDI+ runs.
bool IsGdiplusRunning();

} // namespace graphics
} // namespace vqlibs
