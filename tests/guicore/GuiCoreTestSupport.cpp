#include "GuiCoreTestSupport.h"

CRecordingParent::CRecordingParent() {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "guicore test", WS_POPUP | WS_CLIPCHILDREN, 50, 50, 400, 300, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CRecordingParent::~CRecordingParent() {
    DestroyWindow();
}

std::vector<MSG> CRecordingParent::Received(UINT message) const {
    std::vector<MSG> found;
    for (const MSG& msg : messages)
        if (msg.message == message) found.push_back(msg);
    return found;
}

LRESULT CRecordingParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg = {};
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    messages.push_back(msg);
    return CWnd::WindowProc(message, wParam, lParam);
}

void CPropertyLog::OnPropertyChanged(CVQ_Sender* sender, UINT propertyId) {
    events.push_back(PropertyEvent{sender->m_pObject, sender->m_nControlID, propertyId});
    if (action) action(propertyId);
}

std::vector<UINT> CPropertyLog::Ids() const {
    std::vector<UINT> ids;
    for (const PropertyEvent& e : events)
        ids.push_back(e.propertyId);
    return ids;
}
