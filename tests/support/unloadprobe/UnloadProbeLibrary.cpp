// A library built from the system's objects for the unload test (tests/mfc): one entry makes what the
// library makes for itself while a host uses it, then the host frees the library.
#include "gui/animation/AnimationHelper.h"
#include "platform/mfc/Mfc.h"

using vqlibs::animation::AnimationHelper;

// Fills windows with: the animation driver's window, a module window, and a window the library made
// and never destroys (its timer ticks every 10 ms). Answers how many it filled.
extern "C" __declspec(dllexport) int UnloadProbeStart(HWND* windows, int capacity) {
    return AfxGuardedEntry(0, [&] {
        if (windows == nullptr || capacity < 3) return 0;
        // As an overlay that fades: a user the host's unload comes before.
        SmartPointer<AnimationHelper> driver = AnimationHelper::AddUser();
        windows[0] = driver->GetTimer()->GetSafeHwnd();

        CWnd* single = new CWnd;
        single->CreateEx(0, AfxRegisterWndClass(0), "probe module window", WS_POPUP, 0, 0, 10, 10, NULL,
                         NULL);
        AfxAddModuleWindow(single);
        windows[1] = single->GetSafeHwnd();

        CWnd* forgotten = new CWnd;
        forgotten->CreateEx(0, "STATIC", "probe forgotten window", WS_POPUP, 0, 0, 10, 10, NULL, NULL);
        forgotten->SetTimer(1, 10);
        windows[2] = forgotten->GetSafeHwnd();
        return 3;
    });
}
