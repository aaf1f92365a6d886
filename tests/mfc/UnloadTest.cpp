#include "MfcTestSupport.h"

#include <string>

namespace {

typedef int(__cdecl* ProbeStart)(HWND* windows, int capacity);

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
    bool Holds(const void* p) const { return p >= begin && p < end; }
};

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
// it still tick; its loop then goes on dispatching.
TEST(UnloadTest, AFreedLibraryLeavesNoWindowThatReachesItsCode) {
    HMODULE library = ::LoadLibraryA(ProbePath().c_str());
    ASSERT_NE(nullptr, library) << ProbePath();
    ProbeStart start =
        reinterpret_cast<ProbeStart>(reinterpret_cast<void*>(::GetProcAddress(library, "UnloadProbeStart")));
    ASSERT_NE(nullptr, start);
    HWND windows[3] = {};
    ASSERT_EQ(3, start(windows, 3));
    for (HWND hWnd : windows)
        ASSERT_TRUE(::IsWindow(hWnd));
    const ImageRange image = RangeOf(library);
    ASSERT_TRUE(image.Holds(reinterpret_cast<const void*>(::GetWindowLongPtrA(windows[0], GWLP_WNDPROC))));

    // Their timers are due when the library goes.
    ::Sleep(60);
    ASSERT_TRUE(::FreeLibrary(library));
    PumpFor(200);

    EXPECT_FALSE(::IsWindow(windows[0])) << "the animation driver's window";
    EXPECT_FALSE(::IsWindow(windows[1])) << "the module window";
    // A window the library never destroyed lives on with a procedure outside the freed image.
    ASSERT_TRUE(::IsWindow(windows[2]));
    EXPECT_FALSE(image.Holds(reinterpret_cast<const void*>(::GetWindowLongPtrA(windows[2], GWLP_WNDPROC))));
    EXPECT_FALSE(image.Holds(reinterpret_cast<const void*>(::GetClassLongPtrA(windows[2], GCLP_WNDPROC))));
    char text[64] = {};
    ::GetWindowTextA(windows[2], text, sizeof text);
    EXPECT_STREQ("probe forgotten window", text);
    ::DestroyWindow(windows[2]);
}
