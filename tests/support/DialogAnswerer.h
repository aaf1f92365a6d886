// Answers the modal dialogs a call opens, from a thread timer: each tick hands the open dialog of this
// thread (the enabled top-level dialog window) to the next step; a watchdog ends any dialog still open
// after its time, so nothing waits for a person.
#pragma once

#include "platform/WinCommon.h"

#include <functional>
#include <string>
#include <vector>

class CDialogAnswerer {
public:
    // A step answers true when it is done with the dialog (the next tick goes to the next step).
    typedef std::function<bool(HWND dialog)> Step;

    explicit CDialogAnswerer(std::vector<Step> steps, DWORD watchdogMilliseconds = 8000);
    ~CDialogAnswerer();
    CDialogAnswerer(const CDialogAnswerer&) = delete;
    CDialogAnswerer& operator=(const CDialogAnswerer&) = delete;

    size_t StepsDone() const { return m_done; }
    bool WatchdogFired() const { return m_watchdogFired; }

    // The open dialog of this thread, or NULL.
    static HWND FindOpenDialog();
    // Posts a button's click to a dialog.
    static void Press(HWND dialog, int id);
    // A step for the system's file dialog: types the name into its file-name field and presses OK.
    static Step TypeFileName(const std::string& name);
    // The text of a dialog's control ("" without one).
    static std::string ItemText(HWND dialog, int id);

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    void Tick();

    std::vector<Step> m_steps;
    size_t m_done = 0;
    DWORD m_started;
    DWORD m_watchdog;
    bool m_watchdogFired = false;
    UINT_PTR m_timer = 0;
};

class Canvas;
// Paints a window and its children now and copies it from the screen into the canvas (its size).
void ScreenShot(HWND window, Canvas& canvas);
