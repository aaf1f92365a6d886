// The colour wheel drawn windowless by a host: its input goes through the host's manager and back, and
// the host composes its disc.
#include "gui/controls/colorwheel/VQ_ColorWheel.h"
#include "gui/core/VQControlRC.h"
#include "gui/core/VQMemoryRCDrawingHandler.h"
#include "tests/support/DrawingTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const COLORREF kHostColour = RGB(40, 90, 40);

class CWheelHost : public CWnd, public CVQMemoryRCDrawingHandler {
public:
    CWheelHost() {
        CreateEx(0, AfxRegisterWndClass(0, NULL, NULL), "wheel host", WS_POPUP, 700, 560, 200, 160, NULL,
                 NULL);
        CWnd::ShowWindow(SW_SHOWNA);
        const BYTE options = 0;
        CreateDrawingManager(&options);
    }
    ~CWheelHost() override { DestroyWindow(); }

    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override {
        info->windowless = 1;
        info->reserved = 0;
        return true;
    }
    void InvalidateHostRect(const RECT* rect) override { InvalidateRect(rect, TRUE); }
    void InvalidateHost() override { Invalidate(TRUE); }

    // The host's picture with its windowless controls composed into it.
    void PaintInto(Canvas& canvas) {
        const RECT client = {0, 0, canvas.Width(), canvas.Height()};
        m_rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        m_rc.AttachDC(canvas.Cdc());
        m_rc.GetDC()->FillSolidRect(&client, kHostColour);
        Paint(&m_rc, &client);
        m_rc.DetachDC();
    }

private:
    CVQControlRC m_rc;
};

class CCounter : public CVQ_ColorWheelListener {
public:
    void OnColorWheelColorChanged(CVQ_Sender*) override { ++changed; }
    void OnColorWheelColorCommitted(CVQ_Sender*) override { ++committed; }
    int changed = 0, committed = 0;
};

} // namespace

TEST(ColorWheelWindowless, InputGoesThroughTheManagerAndTheHostDrawsTheDisc) {
    CWheelHost host;
    CVQ_ColorWheel wheel;
    ColorWheelOptions o;
    o.options = VQCW_OPT_CREATE | VQCW_OPT_INIT;
    o.creation.style = WS_CHILD | WS_VISIBLE;
    o.creation.rect = RECT{10, 10, 110, 110};
    ASSERT_EQ(1, wheel.CreateFromTemplate(&host, 820, &o));
    ASSERT_EQ(CVQ_ColorWheel::kModeManaged, wheel.GetDrawingMode());
    CCounter counter;
    wheel.AddListener(&counter, 0);
    const HWND hwnd = wheel.GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(80, 50));
    ::SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(90, 50));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(90, 50));
    EXPECT_GE(counter.changed, 2);
    EXPECT_EQ(1, counter.committed);
    float x, y;
    wheel.GetReticlePercent(&x, &y);
    EXPECT_NEAR(80.0f, x, 0.5f);
    EXPECT_NEAR(0.0f, y, 0.5f);
    EXPECT_EQ(0u, wheel.GetState() & VQCW_STATE_CAPTURE);

    Canvas canvas(200, 160);
    host.PaintInto(canvas);
    canvas.SavePng("colorwheel_windowless.png");
    // Red at the top of the disc at the wheel's place, the host's colour beside it.
    EXPECT_TRUE(ColoursNear(RGB(255, 0, 0), canvas.Pixel(10 + 50, 10 + 2), 40));
    EXPECT_TRUE(ColoursNear(RGB(0, 255, 255), canvas.Pixel(10 + 50, 10 + 96), 40));
    EXPECT_EQ(kHostColour, canvas.Pixel(150, 140));
}
