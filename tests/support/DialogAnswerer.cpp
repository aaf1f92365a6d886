/*
 * Drives modal dialogs from a thread timer whose ticks arrive while the dialog's own loop
 * dispatches messages. A tick first waits for an answered dialog to go; otherwise it finds the
 * open one, checks its guard time and offers it to the current step. Steps run strictly in order,
 * with m_done as the index of the next. The answerer must be built on the thread that opens the
 * dialogs, before the call that blocks in them.
 */
#include "tests/support/DialogAnswerer.h"

#include "platform/mfc/Mfc.h"
#include "resources/resource.h"
#include "tests/support/DrawingTestSupport.h"

#include <map>

namespace {

const UINT kTickMilliseconds = 40;
// The system file dialog's controls: the file-name field (newer and older layout) and the file types.
const int kFileNameCombo = 1148;
const int kFileNameEdit = 1152;
const int kFileTypeCombo = 1136;

// A thread timer's callback receives only the timer id, so this map leads from the id back to the
// answerer.
std::map<UINT_PTR, CDialogAnswerer*>& Answerers() {
    static std::map<UINT_PTR, CDialogAnswerer*> answerers;
    return answerers;
}

// Returning FALSE stops the enumeration at the first match. A modal dialog disables its owner, so
// the enabled test passes over a dialog that waits for a nested one.
BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0 && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

bool HasItems(HWND dialog, std::initializer_list<int> ids) {
    for (int id : ids)
        if (::GetDlgItem(dialog, id) == NULL) return false;
    return true;
}

HWND FileNameField(HWND dialog) {
    HWND field = ::GetDlgItem(dialog, kFileNameCombo);
    return field != NULL ? field : ::GetDlgItem(dialog, kFileNameEdit);
}

// A hidden dialog counts as gone too, because an ended dialog can be hidden before its window is
// destroyed.
bool Gone(HWND dialog) {
    return !::IsWindow(dialog) || !::IsWindowVisible(dialog);
}

} // namespace

CDialogAnswerer::CDialogAnswerer(std::vector<Step> steps, DWORD guardMilliseconds)
    : m_steps(std::move(steps)), m_guard(guardMilliseconds) {
    // Without a window, SetTimer ignores the id passed in and returns a new one, which the map and
    // KillTimer need.
    m_timer = ::SetTimer(NULL, 0, kTickMilliseconds, &CDialogAnswerer::OnTick);
    Answerers()[m_timer] = this;
}

CDialogAnswerer::~CDialogAnswerer() {
    ::KillTimer(NULL, m_timer);
    // KillTimer does not remove a WM_TIMER already queued. With the entry erased, such a late tick
    // finds nobody in OnTick.
    Answerers().erase(m_timer);
}

size_t CDialogAnswerer::StepsDone() const {
    // The modal call can return before another tick has counted the ended dialog, so a dialog
    // found gone here adds its step.
    return m_done + (m_answered != NULL && Gone(m_answered) ? 1 : 0);
}

CDialogAnswerer::Step CDialogAnswerer::Question(Answer answer, Then then) {
    return Step{[](HWND dialog) {
                    return HasItems(dialog, {IDC_REQ_MESSAGE, IDOK, IDCANCEL});
                },
                std::move(answer), then};
}

CDialogAnswerer::Step CDialogAnswerer::FileDialog(Answer answer, Then then) {
    return Step{
        [](HWND dialog) {
            return FileNameField(dialog) != NULL && HasItems(dialog, {kFileTypeCombo, IDOK, IDCANCEL});
        },
        std::move(answer), then};
}

CDialogAnswerer::Step CDialogAnswerer::TypeFileName(const std::string& name) {
    return FileDialog([name](HWND dialog) { return EnterFileName(dialog, name); });
}

bool CDialogAnswerer::EnterFileName(HWND dialog, const std::string& name) {
    // The text goes to both control ids, since the dialog's layout decides which one exists.
    for (int field : {kFileNameCombo, kFileNameEdit})
        ::SendMessageA(dialog, CDM_SETCONTROLTEXT, field, reinterpret_cast<LPARAM>(name.c_str()));
    char text[1024] = {};
    ::GetWindowTextA(FileNameField(dialog), text, sizeof text);
    // The name must be shorter than 1024 bytes: a longer one is cut on reading back and never
    // compares equal.
    if (name != text) return false;
    Press(dialog, IDOK);
    return true;
}

HWND CDialogAnswerer::FindOpenDialog() {
    HWND found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

// The click is posted, not sent, so the dialog handles it after the step's answer has returned.
void CDialogAnswerer::Press(HWND dialog, int id) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

std::string CDialogAnswerer::ItemText(HWND dialog, int id) {
    char text[1024] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

void CALLBACK CDialogAnswerer::OnTick(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = Answerers().find(id);
    if (it != Answerers().end()) it->second->Tick();
}

void CDialogAnswerer::Tick() {
    // A step that runs a loop of its own is not asked again from inside it.
    if (m_inStep) return;
    // The unsigned differences from this value stay right when GetTickCount wraps to 0.
    const DWORD now = ::GetTickCount();
    // The guard time still runs from when the dialog was first seen or last left open by a step,
    // not from the answer.
    if (m_answered != NULL) {
        if (Gone(m_answered)) {
            m_answered = NULL;
            ++m_done;
        } else if (now - m_since > m_guard) {
            // The answer was not taken.
            EndByGuard(m_answered);
            // m_done stays as it was, so the same step is offered the next dialog.
            m_answered = NULL;
        }
        return;
    }
    HWND dialog = FindOpenDialog();
    if (dialog == NULL) return;
    if (dialog != m_timed) {
        m_timed = dialog;
        m_since = now;
    }
    if (now - m_since > m_guard) {
        // Not the next step's dialog, or none was left for it.
        EndByGuard(dialog);
        return;
    }
    Handle(dialog, now);
}

void CDialogAnswerer::Handle(HWND dialog, DWORD now) {
    // A dialog that opens after the last step is left for the guard to end.
    if (m_done >= m_steps.size()) return;
    const Step step = m_steps[m_done];
    if (!step.match(dialog)) return;
    m_inStep = true;
    const bool answered = step.answer(dialog);
    m_inStep = false;
    if (!answered) return;
    // The same dialog serves the next step, so its guard time starts again here; Tick would
    // restart it only for a different window.
    if (step.then == Then::StaysOpen) {
        ++m_done;
        m_since = now;
    } else {
        m_answered = dialog;
    }
}

void CDialogAnswerer::EndByGuard(HWND dialog) {
    m_watchdogFired = true;
    // If the dialog survives this, the next tick times it afresh instead of ending it again at
    // once.
    m_timed = NULL;
    // MFC runs its own modal loop, which has to be ended through the CDialog object; a window
    // without one gets the plain system call.
    auto* object = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog));
    if (object != nullptr)
        object->EndDialog(-2);
    else
        ::EndDialog(dialog, IDCANCEL);
}

// The pixels come from the screen, so anything covering the window is copied as well. The canvas
// size, not the window's, sets how much is copied from the window's top left corner.
void ScreenShot(HWND window, Canvas& canvas) {
    ::RedrawWindow(window, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    HDC screen = ::GetDC(NULL);
    ::BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), screen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, screen);
}
