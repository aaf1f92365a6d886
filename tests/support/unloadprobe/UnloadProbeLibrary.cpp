// A library built from the system's objects for the unload test (tests/mfc): one entry makes what the
// library makes for itself while a host uses it, then the host frees the library.
#include "gui/animation/AnimationHelper.h"
#include "gui/dialogs/VQ_BeautyDialog.h"
#include "platform/mfc/Mfc.h"
#include "tests/support/unloadprobe/UnloadProbeIds.h"

using vqlibs::animation::AnimationHelper;

// Fills windows with: the animation driver's window, a module window, a window the library made and
// never destroys (its timer ticks every 10 ms), a modeless dialog, a skinned dialog (disabled, so that
// it darkens) and its darkening overlay; all but the first two are left open. Answers how many it filled.
extern "C" __declspec(dllexport) int UnloadProbeStart(HWND* windows, int capacity) {
    return AfxGuardedEntry(0, [&] {
        if (windows == nullptr || capacity < 6) return 0;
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

        CDialog* plain = new CDialog;
        if (!plain->Create(IDD_UNLOAD_PROBE)) return 0;
        plain->SetTimer(1, 10);
        windows[3] = plain->GetSafeHwnd();

        CVQ_BeautyDialog* skinned = new CVQ_BeautyDialog(IDD_UNLOAD_PROBE, nullptr, 0);
        if (!skinned->Create(IDD_UNLOAD_PROBE)) return 0;
        skinned->SetWindowPos(nullptr, 40, 40, 0, 0,
                              SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        skinned->SetDialogFlags(VQBDLG_FLG_CREATE_DECORATIONWINDOW, 0xFFFFFFFF, nullptr, nullptr);
        if (!skinned->GetDarkenWindow()) return 0;
        skinned->EnableWindow(FALSE);
        windows[4] = skinned->GetSafeHwnd();
        windows[5] = skinned->GetDarkenWindow()->GetSafeHwnd();
        return 6;
    });
}
