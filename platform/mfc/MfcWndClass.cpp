// AfxRegisterWndClass: window classes made on demand for CWnd::CreateEx.
#include "platform/mfc/MfcWnd.h"

#include "platform/mfc/MfcSync.h"

#include <cstdio>
#include <set>
#include <string>

namespace {

// Registers one window class for each distinct mix of style, cursor, brush and icon, and returns a
// generated name that stands for that mix. Because the name is built from the arguments, a set of
// names under one lock serves as the cache. Unregistering walks the same set and then empties it.
struct ClassRegistry {
    CCriticalSection lock;
    std::set<std::string> names; // nodes keep their c_str stable
    HINSTANCE instance = NULL;
};

ClassRegistry& Registry() {
    static ClassRegistry registry;
    return registry;
}

} // namespace

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    HINSTANCE hInst = AfxGetInstanceHandle();
    char name[96];
    snprintf(name, sizeof name, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(hInst), nClassStyle,
             static_cast<void*>(hCursor), static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    ClassRegistry& registry = Registry();
    CSingleLock lock(&registry.lock, TRUE);
    auto found = registry.names.find(name);
    if (found != registry.names.end()) return found->c_str();

    WNDCLASSA wc = {};
    // A class already known to the system under this name is taken into the set without being
    // registered again.
    if (!::GetClassInfoA(hInst, name, &wc)) {
        wc.style = nClassStyle;
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = hInst;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name;
        // Throws before the insert, so a failed name is not cached and a later call tries again.
        if (!::RegisterClassA(&wc)) AfxThrowResourceException();
    }
    registry.instance = hInst;
    return registry.names.insert(name).first->c_str();
}

void AfxUnregisterWndClasses() {
    ClassRegistry& registry = Registry();
    CSingleLock lock(&registry.lock, TRUE);
    for (const std::string& name : registry.names)
        ::UnregisterClassA(name.c_str(), registry.instance);
    registry.names.clear();
}
