/*
 * Answers the plug-in's host calls that need more than a constant: its texts go to stderr, string
 * buffers come back empty, and the GUI rectangle is a fixed 1024 by 768. A message box announced
 * through Request starts a watcher thread, which looks through the top-level windows every 20 ms
 * until it has answered a dialog of this process or its time is up.
 */
#include "tools/fxhost/CommandLineHost.h"

#include <cstdio>

namespace {

constexpr int kBoxWatchMilliseconds = 10000;

BOOL CALLBACK AnswerBox(HWND window, LPARAM answered) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char name[16] = {};
    if (process != GetCurrentProcessId() || !GetClassNameA(window, name, sizeof name) ||
        lstrcmpA(name, "#32770"))
        return TRUE;
    char text[1024] = {};
    GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
    std::fprintf(stderr, "fxhost: the plug-in says: %s\n", text);
    // Posted, not sent, so the watcher does not wait for the box's thread to handle it.
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    *reinterpret_cast<bool*>(answered) = true;
    // Ends the enumeration, so one pass answers at most one box.
    return FALSE;
}

// Waits for the message box that the plug-in announced and presses its first button.
DWORD WINAPI WatchForBox(void*) {
    bool answered = false;
    for (int waited = 0; !answered && waited < kBoxWatchMilliseconds; waited += 20) {
        Sleep(20);
        EnumWindows(&AnswerBox, reinterpret_cast<LPARAM>(&answered));
    }
    return 0;
}

} // namespace

INT_PTR CCommandLineHost::Request(int code, void* data, INT_PTR, int, bool) {
    switch (code) {
    case AE_HOST_REQUEST_MESSAGEBOX:
        // The waiting needs its own thread, as Request must return before the plug-in goes on.
        // Closing the handle does not stop the thread.
        if (HANDLE thread = CreateThread(nullptr, 0, &WatchForBox, nullptr, 0, nullptr)) CloseHandle(thread);
        return 0;
    case AE_HOST_REQUEST_SHOWMESSAGE:
    case AE_HOST_REQUEST_TEXT:
        std::fprintf(stderr, "fxhost: the plug-in says: %s\n", data ? static_cast<const char*>(data) : "");
        return 1;
    default:
        return 0;
    }
}

int CCommandLineHost::Query(int, void*, void*, char* buffer, int size) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
}

int CCommandLineHost::GetFolder(char* buffer, int, int) {
    if (buffer) buffer[0] = 0;
    return 0;
}

int CCommandLineHost::GetString(char* buffer, int size, int) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
}

bool CCommandLineHost::GetGUIRect(RECT* rect) {
    if (!rect) return false;
    rect->left = rect->top = 0;
    rect->right = 1024;
    rect->bottom = 768;
    return true;
}
