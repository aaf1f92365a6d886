#include "ButtonTestSupport.h"

#include "tests/support/MessagePump.h"

#include <algorithm>
#include <cstring>

namespace buttontest {

bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while (!done()) {
        // A wait that ends late (the thread was not scheduled) still delivers what was queued by then.
        if (::GetTickCount() - start > milliseconds) {
            ::DispatchQueued(false);
            return done();
        }
        MSG msg;
        if (!::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            ::MsgWaitForMultipleObjects(0, NULL, FALSE, 5, QS_ALLINPUT);
            continue;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return true;
}

void PumpFor(DWORD milliseconds) {
    PumpUntil([] { return false; }, milliseconds);
}

CParent::CParent() {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // Away from where the other test programs on the same display put their windows.
    CreateEx(0, cls, "button test", WS_POPUP, kParentX, kParentY, 360, 280, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CParent::~CParent() {
    DestroyWindow();
}

std::vector<MSG> CParent::Received(UINT message) const {
    std::vector<MSG> found;
    for (const MSG& msg : messages)
        if (msg.message == message) found.push_back(msg);
    return found;
}

std::vector<UINT> CParent::Commands() const {
    std::vector<UINT> codes;
    for (const MSG& msg : Received(WM_COMMAND))
        codes.push_back(HIWORD(msg.wParam));
    return codes;
}

LRESULT CParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg = {};
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    messages.push_back(msg);
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CEventLog::OnUniButtonPreTranslateMessage(CVQ_Sender*, MSG*) {
    Log("PreTranslateMessage");
    return false;
}

bool CEventLog::OnUniButtonQueryPress(CVQ_Sender*, UINT, POINT*) {
    Log("QueryPress");
    return queryAnswer;
}

bool CEventLog::OnUniButtonMove(CVQ_Sender*, int, int) {
    Log("Move");
    return moveAnswer;
}

void CEventLog::Log(const char* name) {
    events.push_back(name);
    if (hook) hook(name);
}

std::vector<std::string> CEventLog::Input() const {
    std::vector<std::string> input;
    for (const std::string& e : events)
        if (e != "MouseMove" && e != "BackgroundDrawn" && e != "Move" && e != "MouseEnter" &&
            e != "MouseLeave")
            input.push_back(e);
    return input;
}

int CEventLog::Count(const std::string& name) const {
    return static_cast<int>(std::count(events.begin(), events.end(), name));
}

SmartPointer<CVQ_DIB> MakePicture(int w, int h, COLORREF colour) {
    SmartPointer<CVQ_DIB> picture(new CVQ_DIB);
    picture->Create(w, h, 24, 0);
    PaintPicture(picture.Get(), RECT{0, 0, w, h}, colour);
    return picture;
}

void PaintPicture(CVQ_DIB* picture, const RECT& rect, COLORREF colour) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        BYTE* row = picture->GetScanLine(y);
        for (int x = rect.left; x < rect.right; ++x) {
            row[3 * x] = GetBValue(colour);
            row[3 * x + 1] = GetGValue(colour);
            row[3 * x + 2] = GetRValue(colour);
        }
    }
}

COLORREF PicturePixel(const CVQ_DIB* picture, int x, int y) {
    const BYTE* row = picture->GetScanLine(y);
    return RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
}

CWindowlessParent::CWindowlessParent() {
    LPCSTR cls = AfxRegisterWndClass(0, NULL, NULL);
    CreateEx(0, cls, "button host", WS_POPUP, kParentX, kParentY, 200, 120, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
    const BYTE options = 0;
    CreateDrawingManager(&options);
}

CWindowlessParent::~CWindowlessParent() {
    DestroyWindow();
}

bool CWindowlessParent::QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) {
    info->windowless = 1;
    info->reserved = 0;
    return true;
}

LRESULT CWindowlessParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) commands.push_back(HIWORD(wParam));
    if (message != WM_ERASEBKGND) return CWnd::WindowProc(message, wParam, lParam);
    CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
    RECT client;
    GetClientRect(&client);
    m_rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
    m_rc.AttachDC(dc);
    m_rc.GetDC()->FillSolidRect(&client, kHostColour);
    Paint(&m_rc, &client);
    m_rc.DetachDC();
    return 1;
}

void MakeButton(CVQ_UniButton& button, CWnd& parent, UINT flags, UINT extendedFlags, const char* text, int w,
                int h, UINT id, DWORD style) {
    ASSERT_TRUE(button.CWnd::Create("Button", NULL, style, CRect(10, 10, 10 + w, 10 + h), &parent, id));
    button.InitControl(id, text, flags, extendedFlags);
    button.OnCreated();
}

CVQ_UniButtonListenerAccu& Listeners(CVQ_UniButton& button) {
    return static_cast<CVQ_UniButtonListenerAccu&>(button);
}

LRESULT Send(CVQ_UniButton& button, UINT message, int x, int y, WPARAM keys) {
    return button.SendMessage(message, keys, MAKELPARAM(x, y));
}

void CButtonKiller::Kill() {
    delete button;
    button = nullptr;
    m_scribble.reset(new unsigned char[sizeof(CVQ_UniButton)]);
    std::memset(m_scribble.get(), 0xCD, sizeof(CVQ_UniButton));
}

} // namespace buttontest
