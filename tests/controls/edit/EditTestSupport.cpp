/*
 * Gives the edit tests a popup host that records the notifications left unhandled, counters over
 * the recorded codes and events, and a reader of window text.
 */
#include "EditTestSupport.h"

namespace edittest {

CHost::CHost(int width, int height) {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "edit test", WS_POPUP | WS_CLIPCHILDREN, 800, 80, width, height, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CHost::~CHost() {
    DestroyWindow();
}

BOOL CHost::OnCommand(WPARAM wParam, LPARAM lParam) {
    const BOOL taken = CWnd::OnCommand(wParam, lParam);
    // A command that was taken, for instance by reflection to the edit, is not recorded. The high
    // word of wParam is the notification code, the low word the control's id.
    if (!taken) commands.push_back(Entry{HIWORD(wParam), LOWORD(wParam), lParam, ::GetTickCount()});
    return taken;
}

int CHost::Count(UINT code) const {
    int n = 0;
    for (const Entry& e : commands)
        n += e.code == code ? 1 : 0;
    return n;
}

int CEditLog::Count(UINT event) const {
    int n = 0;
    for (UINT e : events)
        n += e == event ? 1 : 0;
    return n;
}

std::string Text(CWnd& window) {
    CString text;
    window.GetWindowText(text);
    return std::string(static_cast<const char*>(text));
}

} // namespace edittest
