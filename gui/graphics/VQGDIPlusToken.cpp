#include "gui/graphics/VQGDIPlusToken.h"

#include <new>

namespace vqlibs {
namespace graphics {

namespace {

// Made by the first EnsureGdiplusStarted. No static destructor ends it: at unload the loader lock is
// held, and GDI+ must not be shut down there; ShutdownGdiplus is the way out.
CVQGDIPlusToken* s_token = nullptr;

bool ProcessIsEnding() {
    typedef BOOLEAN(WINAPI * ShutdownInProgress)();
    HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    auto query = ntdll ? reinterpret_cast<ShutdownInProgress>(
                             reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlDllShutdownInProgress")))
                       : nullptr;
    return query && query();
}

} // namespace

CVQGDIPlusToken::CVQGDIPlusToken() {
    m_session.Start();
}

CVQGDIPlusToken::~CVQGDIPlusToken() {
    m_session.Stop();
}

bool EnsureGdiplusStarted() {
    if (!s_token) s_token = new (std::nothrow) CVQGDIPlusToken;
    return s_token != nullptr;
}

void ShutdownGdiplus() {
    if (!s_token || ProcessIsEnding()) return;
    delete s_token;
    s_token = nullptr;
}

bool IsGdiplusRunning() {
    return s_token && s_token->IsStarted();
}

} // namespace graphics
} // namespace vqlibs
