/*
 * Loads a probe library that opens windows, frees it while they are alive, and checks that no
 * surviving window still has a procedure inside the freed image. RangeOf notes the image's
 * addresses while it is loaded, PumpFor keeps the message loop running, and the test then sends
 * messages to the surviving windows. The order matters: handles and range must be collected before
 * FreeLibrary.
 */
#include "MfcTestSupport.h"

#include <string>

namespace {

// Fills the array with window handles, up to capacity, and returns how many there are.
typedef int(__cdecl* ProbeStart)(HWND* windows, int capacity);

// Looks beside the running executable. The + 1 keeps the separator; with no separator in the path,
// npos + 1 wraps to 0 and the folder is empty.
std::string ProbePath() {
    char path[MAX_PATH] = {};
    DWORD n = ::GetModuleFileNameA(NULL, path, MAX_PATH);
    std::string folder(path, n);
    return folder.substr(0, folder.find_last_of("\\/") + 1) + "unload_probe.dll";
}

// The address range of a loaded image.
struct ImageRange {
    const BYTE* begin = nullptr;
    const BYTE* end = nullptr;
    // Half open: end is the first byte behind the image.
    bool Holds(const void* p) const { return p >= begin && p < end; }
};

// A module handle is the base address of the mapped image, so the headers can be read directly.
// Call this while the module is loaded; the resulting range stays usable for comparisons
// afterwards.
ImageRange RangeOf(HMODULE module) {
    ImageRange range;
    const BYTE* base = reinterpret_cast<const BYTE*>(module);
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    range.begin = base;
    range.end = base + nt->OptionalHeader.SizeOfImage;
    return range;
}

void PumpFor(DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    MSG msg;
    // Unsigned subtraction gives the right elapsed time even when the tick count wraps to 0.
    while (::GetTickCount() - start < milliseconds) {
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
    }
}

} // namespace

// The host frees the library while the animation driver, a module window and a forgotten window of
// it still tick and two of its dialogs are open (one skinned and darkened); its loop then goes on
// dispatching and sending.
TEST(UnloadTest, AFreedLibraryLeavesNoWindowThatReachesItsCode) {
    HMODULE library = ::LoadLibraryA(ProbePath().c_str());
    ASSERT_NE(nullptr, library) << ProbePath();
    ProbeStart start =
        reinterpret_cast<ProbeStart>(reinterpret_cast<void*>(::GetProcAddress(library, "UnloadProbeStart")));
    ASSERT_NE(nullptr, start);
    HWND windows[6] = {};
    ASSERT_EQ(6, start(windows, 6));
    for (HWND hWnd : windows)
        ASSERT_TRUE(::IsWindow(hWnd));
    const ImageRange image = RangeOf(library);
    // Proves that the procedures lie in the image beforehand; without this the later negative
    // checks would mean nothing.
    ASSERT_TRUE(image.Holds(reinterpret_cast<const void*>(::GetWindowLongPtrA(windows[0], GWLP_WNDPROC))));
    const HWND plainDialog = windows[3], skinnedDialog = windows[4], overlay = windows[5];
    for (HWND dialog : {plainDialog, skinnedDialog})
        ASSERT_TRUE(image.Holds(reinterpret_cast<const void*>(::GetWindowLongPtrA(dialog, DWLP_DLGPROC))));

    // Their timers are due when the library goes.
    ::Sleep(60);
    ASSERT_TRUE(::FreeLibrary(library));
    // Gives timers and queued messages of the surviving windows time to arrive after the code is
    // gone.
    PumpFor(200);

    EXPECT_FALSE(::IsWindow(windows[0])) << "the animation driver's window";
    EXPECT_FALSE(::IsWindow(windows[1])) << "the module window";
    // The windows the library never destroyed live on with procedures outside the freed image.
    struct Left {
        HWND hWnd;
        const char* name;
        bool dialog;
    };
    for (const Left& left :
         {Left{windows[2], "forgotten window", false}, Left{plainDialog, "plain dialog", true},
          Left{skinnedDialog, "skinned dialog", true}, Left{overlay, "darkening overlay", false}}) {
        ASSERT_TRUE(::IsWindow(left.hWnd)) << left.name;
        EXPECT_FALSE(image.Holds(reinterpret_cast<const void*>(::GetWindowLongPtrA(left.hWnd, GWLP_WNDPROC))))
            << left.name;
        // The class procedure counts too, not just that of the single window.
        EXPECT_FALSE(image.Holds(reinterpret_cast<const void*>(::GetClassLongPtrA(left.hWnd, GCLP_WNDPROC))))
            << left.name;
        // Only dialogs have a dialog procedure slot to read.
        if (left.dialog) {
            EXPECT_FALSE(
                image.Holds(reinterpret_cast<const void*>(::GetWindowLongPtrA(left.hWnd, DWLP_DLGPROC))))
                << left.name;
        }
    }
    // Within one process, reading the text sends WM_GETTEXT, so this also runs the window's
    // present procedure.
    char text[64] = {};
    ::GetWindowTextA(windows[2], text, sizeof text);
    EXPECT_STREQ("probe forgotten window", text);
    // Messages sent to the open dialogs and their controls return.
    for (HWND dialog : {plainDialog, skinnedDialog}) {
        ::SendMessageA(dialog, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("probe dialog after unload"));
        ::GetWindowTextA(dialog, text, sizeof text);
        EXPECT_STREQ("probe dialog after unload", text);
        ::SendMessageA(dialog, WM_COMMAND, IDOK, 0);
        ::SendMessageA(dialog, WM_SIZE, SIZE_RESTORED, MAKELPARAM(150, 90));
        ::SendMessageA(dialog, WM_NCACTIVATE, TRUE, 0);
        ::RedrawWindow(dialog, NULL, NULL,
                       RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        ::GetDlgItemTextA(dialog, IDOK, text, sizeof text);
        // Reading the button after the IDOK command also shows that the dialog and its controls
        // still exist.
        EXPECT_STREQ("OK", text);
    }
    ::EnableWindow(skinnedDialog, TRUE);
    PumpFor(100);
    // The overlay is left out on purpose: the system destroys owned windows together with their
    // owner.
    for (HWND hWnd : {windows[2], plainDialog, skinnedDialog})
        EXPECT_TRUE(::DestroyWindow(hWnd));
    EXPECT_FALSE(::IsWindow(overlay)) << "owned by the skinned dialog";
}
