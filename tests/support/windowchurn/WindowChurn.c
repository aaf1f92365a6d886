/* A process that makes and destroys top-level windows until its time (argument, in ms) is up: the other
   process of tests that place windows while windows of another process come and go. */
#include <windows.h>
#include <stdlib.h>

static LRESULT CALLBACK ChurnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

int main(int argc, char** argv) {
    WNDCLASSA windowClass = {0};
    DWORD end = GetTickCount() + (argc > 1 ? (DWORD)atoi(argv[1]) : 5000);
    windowClass.lpfnWndProc = ChurnProc;
    windowClass.hInstance = GetModuleHandleA(NULL);
    windowClass.lpszClassName = "WindowChurn";
    if (!RegisterClassA(&windowClass)) return 1;
    while ((LONG)(GetTickCount() - end) < 0) {
        /* Shown without activation, off every screen: other tests see nothing of them. */
        HWND passing = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, "WindowChurn", "passing", WS_POPUP,
                                       -32000, -32000, 10, 10, NULL, NULL, windowClass.hInstance, NULL);
        if (!passing) continue;
        ShowWindow(passing, SW_SHOWNA);
        DestroyWindow(passing);
    }
    return 0;
}
