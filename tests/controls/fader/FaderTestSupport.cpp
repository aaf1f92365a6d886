#include "FaderTestSupport.h"

#include "tests/support/DrawingTestSupport.h"

#include <algorithm>

namespace fadertest {

// Away from where the other control tests put their windows.
CNotifyHost::CNotifyHost() {
    LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "fader test", WS_POPUP | WS_CLIPCHILDREN, 40, 620, 420, 320, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CNotifyHost::~CNotifyHost() {
    DestroyWindow();
}

LRESULT CNotifyHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case VQF_MSG_DRAGSTATE:
    case VQF_MSG_RBUTTONUP: {
        MSG msg = {};
        msg.hwnd = m_hWnd;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        messages.push_back(msg);
        return 0;
    }
    default:
        return CWnd::WindowProc(message, wParam, lParam);
    }
}

std::vector<MSG> CNotifyHost::Received(UINT message) {
    MSG msg;
    while (::PeekMessageA(&msg, m_hWnd, 0, 0, PM_REMOVE)) ::DispatchMessageA(&msg);
    std::vector<MSG> out;
    for (const MSG& m : messages)
        if (m.message == message) out.push_back(m);
    return out;
}

void CFaderLog::Log(const char* name, int value) {
    events.emplace_back(name, value);
    if (hook) hook(name);
}

void CFaderLog::OnFaderValueChanged(CVQ_Sender*, int pos, bool horizontal) {
    Log(horizontal ? "Changed" : "ChangedV", pos);
}

bool CFaderLog::OnFaderDrawOverlay(CVQ_Sender*, CDC*, RECT*) {
    Log("DrawOverlay", 0);
    return overlayAnswer;
}

bool CFaderLog::OnFaderQueryPageStep(CVQ_Sender*, int step) {
    Log("QueryPageStep", step);
    return pageAnswer;
}

bool CFaderLog::OnFaderWheelStep(CVQ_Sender*, UINT w, POINT*) {
    Log("WheelStep", static_cast<int>(w));
    return wheelAnswer;
}

int CFaderLog::Count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const std::pair<std::string, int>& e) { return e.first == name; }));
}

std::vector<int> CFaderLog::Values(const std::string& name) const {
    std::vector<int> out;
    for (const auto& e : events)
        if (e.first == name) out.push_back(e.second);
    return out;
}

void MakeFader(CTestFader& fader, CWnd& host, const RECT& rect, UINT flags, int maximum, int value,
               int defaultValue, UINT id) {
    ASSERT_TRUE(fader.Create(NULL, WS_CHILD | WS_VISIBLE, rect, &host, id));
    fader.Init(id, maximum, defaultValue, value, &host, flags, 0, TRUE);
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
            row[x * 3] = GetBValue(colour);
            row[x * 3 + 1] = GetGValue(colour);
            row[x * 3 + 2] = GetRValue(colour);
        }
    }
}

COLORREF FaderPixel(CTestFader& fader, int x, int y) {
    const CVQSize<int> size = fader.GetSize();
    Canvas canvas(size.cx, size.cy, RGB(1, 2, 3));
    const RECT all = {0, 0, size.cx, size.cy};
    fader.Redraw(FALSE);
    fader.RenderTo(canvas.Cdc(), &all, &all);
    fader.GetControlRC().BlitMode(canvas.Cdc(), &all, 0, 255);
    return canvas.Pixel(x, y);
}

void Press(CVQ_Fader& fader, int x, int y, UINT keys) {
    fader.SendMessage(WM_LBUTTONDOWN, keys, MAKELPARAM(x, y));
}

void Move(CVQ_Fader& fader, int x, int y, UINT keys) {
    fader.SendMessage(WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
}

void Release(CVQ_Fader& fader, int x, int y) {
    fader.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

} // namespace fadertest
