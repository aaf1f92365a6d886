/*
 * Drives a button that its host draws: mouse messages sent to the button's window must come out as
 * listener events and as commands at the host, and the host's painting must show the button's
 * picture.
 */
#include "ButtonTestSupport.h"

using namespace buttontest;

namespace {

const COLORREF kHostColour = CWindowlessParent::kHostColour;

TEST(ButtonWindowless, HostRoutesInputAndDrawsTheButton) {
    CWindowlessParent host;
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
    // Pressed, yet no window of this thread holds the mouse capture.
    EXPECT_EQ(static_cast<HWND>(NULL), ::GetCapture());
    Send(button, WM_LBUTTONUP, 5, 5);
    EXPECT_EQ((std::vector<std::string>{"QueryPress", "Pressed", "PressAborted", "Released", "Clicked"}),
              log.Input());
    // The commands arrive through the message queue, so the test pumps until three are in before
    // it compares their order.
    PumpUntil([&] { return host.commands.size() == 3; });
    EXPECT_EQ((std::vector<UINT>{VQB_NOTIFY_PRESSED, VQB_NOTIFY_RELEASED, BN_CLICKED}), host.commands);

    // The host composes the button's picture at its place.
    host.Invalidate(TRUE);
    host.UpdateWindow();
    HDC dc = ::GetDC(host.m_hWnd);
    // The button's offset of 10 plus half of the 60 by 24 picture.
    const COLORREF inside = ::GetPixel(dc, 10 + 30, 10 + 12);
    const COLORREF outside = ::GetPixel(dc, 150, 100);
    ::ReleaseDC(host.m_hWnd, dc);
    EXPECT_EQ(RGB(200, 100, 0), inside);
    EXPECT_EQ(kHostColour, outside);
}

} // namespace
