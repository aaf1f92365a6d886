// Answers the modal dialogs a call opens, from a thread timer: each tick hands the open dialog of this
// thread (the enabled top-level dialog window) to the next step when it is that step's dialog; a step
// that ends its dialog is done once the dialog is gone. A guard against hangs ends a dialog still open
// long after it was first seen (its time starts again for every dialog), so nothing waits for a person.
#pragma once

#include "platform/WinCommon.h"

#include <functional>
#include <string>
#include <vector>

class CDialogAnswerer {
public:
    // Answers a dialog: true once it has answered, false to be asked again at the next tick.
    typedef std::function<bool(HWND dialog)> Answer;
    // Whether an open dialog is the one a step is for (by its own controls).
    typedef std::function<bool(HWND dialog)> Match;
    // What the answer does to the dialog: ends it (the step waits until it is gone), or leaves it open
    // for the next step.
    enum class Then { Ends, StaysOpen };
    struct Step {
        Match match;
        Answer answer;
        Then then;
    };
    static const DWORD kGuardMilliseconds = 60000;

    explicit CDialogAnswerer(std::vector<Step> steps, DWORD guardMilliseconds = kGuardMilliseconds);
    ~CDialogAnswerer();
    CDialogAnswerer(const CDialogAnswerer&) = delete;
    CDialogAnswerer& operator=(const CDialogAnswerer&) = delete;

    // The steps whose answer was taken (the dialog a step ended is gone).
    size_t StepsDone() const;
    // A dialog was ended by the guard: unanswered, not the step's, or it did not take the answer.
    bool WatchdogFired() const { return m_watchdogFired; }

    // A step for the two- and three-choice questions.
    static Step Question(Answer answer, Then then = Then::Ends);
    // A step for the system's file dialog.
    static Step FileDialog(Answer answer, Then then = Then::Ends);
    // A file-dialog step that enters the name (EnterFileName).
    static Step TypeFileName(const std::string& name);
    // Types the name into the file dialog's file-name field and, once the field reads it back, presses
    // OK (true); false when the field does not show it yet.
    static bool EnterFileName(HWND dialog, const std::string& name);

    // The open dialog of this thread, or NULL.
    static HWND FindOpenDialog();
    // Posts a button's click to a dialog.
    static void Press(HWND dialog, int id);
    // The text of a dialog's control ("" without one).
    static std::string ItemText(HWND dialog, int id);

private:
    static void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD);
    void Tick();
    void Handle(HWND dialog, DWORD now);
    void EndByGuard(HWND dialog);

    std::vector<Step> m_steps;
    size_t m_done = 0;
    DWORD m_guard;
    // The dialog the guard times, since when.
    HWND m_timed = NULL;
    DWORD m_since = 0;
    // The dialog a step ended, awaited gone.
    HWND m_answered = NULL;
    bool m_inStep = false;
    bool m_watchdogFired = false;
    UINT_PTR m_timer = 0;
};

class Canvas;
// Paints a window and its children now and copies it from the screen into the canvas (its size).
void ScreenShot(HWND window, Canvas& canvas);
