#include "ButtonTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "gui/core/VQMemoryRCDrawingHandler.h"

using namespace buttontest;

namespace {

const COLORREF kHostColour = RGB(40, 90, 40);

// A host that draws its controls windowless when it erases its background.
class CHost : public CWnd, public CVQMemoryRCDrawingHandler {
public:
    CHost() {
        LPCSTR cls = AfxRegisterWndClass(0, NULL, NULL);
        CreateEx(0, cls, "button host", WS_POPUP, kParentX, kParentY, 200, 120, NULL, NULL);
        CWnd::ShowWindow(SW_SHOWNA);
        const BYTE options = 0;
        CreateDrawingManager(&options);
    }
    ~CHost() override { DestroyWindow(); }

    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override {
        info->windowless = 1;
        info->reserved = 0;
        return true;
    }
    void InvalidateHostRect(const RECT* rect) override { InvalidateRect(rect, TRUE); }
    void InvalidateHost() override { Invalidate(TRUE); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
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

    std::vector<UINT> commands;

private:
    CVQControlRC m_rc;
};

TEST(ButtonWindowless, HostRoutesInputAndDrawsTheButton) {
    CHost host;
    CVQ_UniButton button;
    CEventLog log;
    MakeButton(button, host, 0, 0, "");
    Listeners(button).AddListener(&log, 0);
    ASSERT_EQ(CVQ_UniButton::kModeManaged, button.GetDrawingMode());
    const SmartPointer<CVQ_DIB> skin = MakePicture(60, 24, RGB(200, 100, 0));
    const RECT all = {0, 0, 60, 24};
    button.SetStateDIB(VQB_DIB_STANDARD, skin.Get(), &all);
    button.Redraw(TRUE);

    // Messages of the button's own window take the way through the host's manager.
    Send(button, WM_MOUSEMOVE, 5, 5);
    Send(button, WM_LBUTTONDOWN, 5, 5, MK_LBUTTON);
    EXPECT_NE(0u, button.GetState() & VQB_STATE_LPRESSED);
    EXPECT_EQ(static_cast<HWND>(NULL), ::GetCapture());
    Send(button, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ((std::vector<std::string>{"QueryPress", "Pressed", "PressAborted", "Released", "Clicked"}),
              log.Input());
    PumpUntil([&] { return host.commands.size() == 3; });
    EXPECT_EQ((std::vector<UINT>{VQB_NOTIFY_PRESSED, VQB_NOTIFY_RELEASED, BN_CLICKED}), host.commands);

    // The host composes the button's picture at its place.
    host.Invalidate(TRUE);
    host.UpdateWindow();
    HDC dc = ::GetDC(host.m_hWnd);
    const COLORREF inside = ::GetPixel(dc, 10 + 30, 10 + 12);
    const COLORREF outside = ::GetPixel(dc, 150, 100);
    ::ReleaseDC(host.m_hWnd, dc);
    EXPECT_EQ(RGB(200, 100, 0), inside);
    EXPECT_EQ(kHostColour, outside);
}

} // namespace
