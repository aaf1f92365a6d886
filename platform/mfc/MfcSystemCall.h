// The system procedures of our windows that run on this thread: a window whose object asks for its
// destruction while its system code runs is destroyed once that code has returned.
#pragma once

#include "platform/WinCommon.h"

// Put on the stack around a call of a window's system procedure; uses nothing of the window's object.
class CSystemCallScope {
public:
    CSystemCallScope(HWND hWnd, UINT message);
    // The outermost scope of its window destroys a window whose destruction waited.
    ~CSystemCallScope();
    CSystemCallScope(const CSystemCallScope&) = delete;
    CSystemCallScope& operator=(const CSystemCallScope&) = delete;

private:
    HWND m_hWnd;
};

// True when the window's system procedure runs on this thread; a look at this thread's few calls only.
bool AfxIsInSystemCall(HWND hWnd);
// True when the window's system procedure runs on this thread: its destruction is then left to the
// outermost call's end (nothing is done for a window already being destroyed).
bool AfxDeferDestroyInSystemCall(HWND hWnd);
