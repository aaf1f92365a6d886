#include "AnimationTestSupport.h"

void PumpPending() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = ::GetTickCount();
    while (!done()) {
        // A wait that ends late (the thread was not scheduled) still delivers what was queued by then.
        if (::GetTickCount() - start > timeoutMs) {
            PumpPending();
            return done();
        }
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        PumpPending();
    }
    return true;
}
