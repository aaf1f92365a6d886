// The main of every test program: no message box may block a test, and a hung program ends itself.
#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

int WINAPI AnswerMessageBox(HWND, LPCSTR text, LPCSTR, UINT type) {
    std::fprintf(stderr, "[message box] %s\n", text ? text : "");
    UINT buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
}

// Only a guard against a hung program: a whole program on a slow, busy machine takes minutes.
void StartWatchdog() {
    int seconds = 1200;
    if (const char* value = std::getenv("TEST_WATCHDOG_SECONDS"))
        seconds = std::atoi(value) > 0 ? std::atoi(value) : seconds;
    std::thread([seconds] {
        Sleep(static_cast<DWORD>(seconds) * 1000);
        std::fprintf(stderr, "test program still running after %d s: ended by its watchdog\n", seconds);
        std::fflush(stderr);
        ExitProcess(3);
    }).detach();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    AfxSetMessageBoxHook(&AnswerMessageBox);
    StartWatchdog();
    return RUN_ALL_TESTS();
}
