/*
 * Delivers the calling thread's messages while a test waits for a condition or a time to pass.
 */
#include "tests/support/MessagePump.h"

#include "platform/mfc/Mfc.h"

void DispatchQueued(bool preTranslate) {
    MSG msg;
    for (int n = 0; n < 1000 && ::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE); ++n)
        if (!preTranslate || !AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    // The condition is asked before each message, so one that already holds returns at once and
    // leaves the queue untouched.
    while (!done()) {
        // A wait that ends late (the thread was not scheduled) still delivers what was queued by then.
        if (::GetTickCount() - start > milliseconds) {
            DispatchQueued();
            return done();
        }
        MSG msg;
        // The wait ends after 5 ms even without a message, so done() and the time limit are
        // checked again.
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
            continue;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return true;
}

void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

RECT PendingUpdateRect(HWND window) {
    RECT r = {0, 0, 0, 0};
    // FALSE leaves the background unerased, and asking does not validate the region, so the paint
    // stays pending.
    if (!::GetUpdateRect(window, &r, FALSE)) r = RECT{0, 0, 0, 0};
    return r;
}

bool HasPendingUpdate(HWND window) {
    return ::GetUpdateRect(window, NULL, FALSE) != FALSE;
}
