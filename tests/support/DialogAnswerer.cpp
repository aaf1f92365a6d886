#include "tests/support/DialogAnswerer.h"

#include "platform/mfc/Mfc.h"
#include "tests/support/DrawingTestSupport.h"

#include <map>

namespace {

const UINT kTickMilliseconds = 40;

std::map<UINT_PTR, CDialogAnswerer*>& Answerers() {
    static std::map<UINT_PTR, CDialogAnswerer*> answerers;
    return answerers;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, "#32770") == 0 && ::IsWindowVisible(window) && ::IsWindowEnabled(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

CDialogAnswerer::CDialogAnswerer(std::vector<Step> steps, DWORD watchdogMilliseconds)
    : m_steps(std::move(steps)), m_started(::GetTickCount()), m_watchdog(watchdogMilliseconds) {
    m_timer = ::SetTimer(NULL, 0, kTickMilliseconds, &CDialogAnswerer::OnTick);
    Answerers()[m_timer] = this;
}

CDialogAnswerer::~CDialogAnswerer() {
    ::KillTimer(NULL, m_timer);
    Answerers().erase(m_timer);
}

HWND CDialogAnswerer::FindOpenDialog() {
    HWND found = NULL;
    ::EnumThreadWindows(::GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

void CDialogAnswerer::Press(HWND dialog, int id) {
    ::PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

CDialogAnswerer::Step CDialogAnswerer::TypeFileName(const std::string& name) {
    return [name](HWND dialog) {
        // The file-name field is 1148 in the newer layout, 1152 in the older one.
        for (int field : {1148, 1152})
            ::SendMessageA(dialog, CDM_SETCONTROLTEXT, field, reinterpret_cast<LPARAM>(name.c_str()));
        Press(dialog, IDOK);
        return true;
    };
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
    HWND dialog = FindOpenDialog();
    if (dialog == NULL) return;
    if (::GetTickCount() - m_started > m_watchdog) {
        m_watchdogFired = true;
        auto* object = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(dialog));
        if (object != nullptr)
            object->EndDialog(-2);
        else
            ::EndDialog(dialog, IDCANCEL);
        return;
    }
    if (m_done >= m_steps.size()) return;
    // The step may run a loop of its own: it is taken off the list first.
    Step step = m_steps[m_done];
    if (step(dialog)) ++m_done;
}

void ScreenShot(HWND window, Canvas& canvas) {
    ::RedrawWindow(window, NULL, NULL,
                   RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    HDC screen = ::GetDC(NULL);
    ::BitBlt(canvas.Dc(), 0, 0, canvas.Width(), canvas.Height(), screen, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(NULL, screen);
}
