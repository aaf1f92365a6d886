#include "GuiCoreTestSupport.h"

#include <cstdlib>
#include <cstring>

namespace {
const unsigned char kFreedPattern = 0xA5;
}

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (!done()) {
        if (::GetTickCount() - start > milliseconds) return false;
        MSG msg;
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
            continue;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    return true;
}

void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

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

std::vector<CParkedMemory::Block> CParkedMemory::s_blocks;

void* CParkedMemory::Allocate(size_t size) {
    return std::malloc(size);
}

void CParkedMemory::Park(void* block, size_t size) {
    std::memset(block, kFreedPattern, size);
    s_blocks.push_back(Block{static_cast<unsigned char*>(block), size});
}

bool CParkedMemory::UntouchedSinceFreed() {
    bool untouched = true;
    for (const Block& block : s_blocks) {
        for (size_t i = 0; i < block.size; ++i)
            if (block.bytes[i] != kFreedPattern) untouched = false;
        std::free(block.bytes);
    }
    s_blocks.clear();
    return untouched;
}
