// Message loops for tests: dispatch through the library's pre-translation until a condition holds.
#pragma once

#include "platform/WinCommon.h"

#include <functional>

// Pumps until done() answers true (true) or the milliseconds have passed; then what is queued is
// dispatched and done() answers.
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 60000);
void PumpFor(DWORD milliseconds);
// Dispatches what is queued now, through the thread's pre-translation unless told not to; a bounded
// number, since a timer may keep the queue busy.
void DispatchQueued(bool preTranslate = true);
// The window's pending update rectangle; empty when nothing waits to be painted.
RECT PendingUpdateRect(HWND window);
bool HasPendingUpdate(HWND window);
