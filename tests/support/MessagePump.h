// Message loops for tests: dispatch through the library's pre-translation until a condition holds.
#pragma once

#include "platform/WinCommon.h"

#include <functional>

// Pumps until done() answers true (true) or the milliseconds have passed (false).
bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 2000);
void PumpFor(DWORD milliseconds);
// The window's pending update rectangle; empty when nothing waits to be painted.
RECT PendingUpdateRect(HWND window);
bool HasPendingUpdate(HWND window);
