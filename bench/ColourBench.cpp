// The colour wheel's drag step with its repaint and the point field's drag step with its repaint, each
// beside one memory BitBlt of the control's size; the disc generation and the system's keyed copy for
// scale.
#include "bench/BenchClock.h"
#include "bench/BenchSurface.h"
#include "gui/controls/colorwheel/VQ_ColorWheel.h"
#include "gui/controls/pointfield/VQ_PointField.h"
#include "gui/graphics/VQBlitOperations.h"

#include <cstdio>

namespace {

// Times control repaints into a memory Surface and through the window's own painting, and relates
// each time to a plain copy. main() measures a 200x200 BitBlt first and hands the result to
// Wheel() and PointField(), which print their figures through Row() as multiples of it. Timings go
// through Microseconds(), which flushes GDI's batch at the end of each run, so queued drawing
// counts towards the run that caused it.
template <class F> double Microseconds(F call) {
    return BestSecondsPerCall(call, 0.1, [] { ::GdiFlush(); }) * 1e6;
}

// With us = 30 and referenceUs = 12 the last column reads 2.50x, so referenceUs must not be zero.
void Row(const char* what, double us, double referenceUs) {
    std::printf("%-52s %9.1f us   %6.2fx one BitBlt\n", what, us, us / referenceUs);
}

class CHost : public CWnd {
public:
    // The host has to be on the screen, because a hidden window gets no WM_PAINT and
    // UpdateWindow() on its children would measure nothing.
    CHost() {
        CreateEx(0, AfxRegisterWndClass(0), "bench", WS_POPUP, 0, 0, 400, 400, NULL, NULL);
        ShowWindow(SW_SHOWNA);
    }
    ~CHost() override { DestroyWindow(); }
};

// If the control cannot be created its rows are left out, and main() still carries on with the
// point field.
void Wheel(CHost& host, double bitBlt) {
    CVQ_ColorWheel wheel;
    ColorWheelOptions o;
    o.options = VQCW_OPT_CREATE | VQCW_OPT_INIT;
    o.creation.style = WS_CHILD | WS_VISIBLE;
    o.creation.rect = RECT{0, 0, 200, 200};
    o.flags = VQCW_FLG_ANTIALIASED_BACKGROUND | VQCW_FLG_MARK_FUNDAMENTAL_COLORS;
    if (!wheel.CreateFromTemplate(&host, 801, &o)) return;
    Surface target(200, 200);
    // Painted once ahead of the timing, so that first-paint work stays out of the drag figure.
    wheel.PaintWheel(&target.cdc);
    CVQColorWheelRenderer* renderer = wheel.GetRenderer();
    renderer->Pick(POINT{100, 100});
    int step = 0;
    const double drag = Microseconds([&] {
        // x runs from 60 to 139 and wraps, so two successive steps never ask for the same
        // position; step carries on into the windowed measurement.
        const int x = 60 + (step++ % 80);
        renderer->Drag(POINT{x, 70});
        // Saving and restoring the DC keeps state set by one paint, such as a clip region, from
        // piling up over thousands of calls.
        const int saved = target.cdc.SaveDC();
        wheel.PaintWheel(&target.cdc);
        target.cdc.RestoreDC(saved);
    });
    Row("colour wheel 200x200: drag step + repaint", drag, bitBlt);
    const double windowed = Microseconds([&] {
        renderer->Drag(POINT{60 + (step++ % 80), 70});
        // UpdateWindow() sends WM_PAINT directly when an area is invalid, so no message loop is
        // needed.
        wheel.UpdateWindow();
    });
    Row("  the same through the window's invalidation and WM_PAINT", windowed, bitBlt);
    renderer->Release();
    const double generate = Microseconds([&] {
        renderer->InvalidateRaster();
        wheel.PaintWheel(&target.cdc);
    });
    Row("colour wheel 200x200: new supersampled disc (size change)", generate, bitBlt);
    const RECT all = {0, 0, 200, 200};
    Surface source(200, 200);
    const double keyed = Microseconds([&] { TransparentDraw(target.dc, &all, source.dc, &all, 0xFF00FF); });
    Row("for scale: the system's keyed copy of 200x200", keyed, bitBlt);
}

void PointField(CHost& host, double bitBlt) {
    CVQ_PointField field(&host, nullptr, nullptr);
    if (!field.Create(NULL, WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 200}, &host, 802)) return;
    field.SetControlRect(RECT{0, 0, 200, 200});
    field.SetPlotRect(RECT{0, 0, 200, 200});
    field.SetStyleFlags(VQPF_GRAB_MODE | VQPF_DISABLE_MESSAGES);
    CVQ_DIB picture;
    picture.Create(11, 11, 24, 0);
    for (int y = 0; y < 11; ++y) {
        BYTE* row = picture.GetScanLine(y);
        for (int x = 0; x < 11; ++x) {
            // Marks pixels outside a disc of radius 5 around (5, 5). At (5, 0) the sum is 25,
            // which still belongs to the disc; at (0, 0) it is 50, so the pixel gets the magenta
            // key. Bytes are in blue, green, red order.
            const bool key = (x - 5) * (x - 5) + (y - 5) * (y - 5) > 25;
            row[3 * x] = key ? 255 : 200;
            row[3 * x + 1] = key ? 0 : 120;
            row[3 * x + 2] = key ? 255 : 40;
        }
    }
    for (int i = 0; i < 20; ++i) {
        field.AddPicture(&picture, nullptr, POINT{5, 5});
        PointFieldPoint p;
        // 37 and 53 share no factor with 90, so the 20 points get distinct x and distinct y values
        // between 5 and 94: i = 3 gives 111 % 90 + 5 = 26 and 159 % 90 + 5 = 74.
        p.x = 5 + (i * 37) % 90;
        p.y = 5 + (i * 53) % 90;
        p.pictureIndex = i + 1;
        p.drawingKey = 20 - i;
        p.flags = VQPF_POINT_DRAGGABLE;
        field.AddPoint(p);
    }
    Surface target(200, 200);
    field.PaintField(&target.cdc);
    // The press goes to the pixel of point 0, computed by the field's own mapping from values to
    // pixels.
    const POINT press = field.ValueToPixel(PointValue{field.GetPoint(0)->x, field.GetPoint(0)->y});
    ::SendMessageA(field.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    int step = 0;
    const double drag = Microseconds([&] {
        const int x = 20 + (step++ % 160);
        ::SendMessageA(field.GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 100));
        field.PaintField(&target.cdc);
    });
    ::SendMessageA(field.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(100, 100));
    Row("point field 200x200, 20 keyed pictures: drag step + repaint", drag, bitBlt);
    const double windowed = Microseconds([&] {
        ::SendMessageA(field.GetSafeHwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20 + (step++ % 160), 100));
        field.UpdateWindow();
    });
    Row("  the same through the window's invalidation and WM_PAINT", windowed, bitBlt);
    // Set after the drag measurements, so only the last row includes the alpha setting.
    field.SetPictureAlpha(160);
    const double blended = Microseconds([&] { field.PaintField(&target.cdc); });
    Row("point field repaint, pictures at alpha 160", blended, bitBlt);
    field.DestroyWindow();
}

} // namespace

int main() {
    CHost host;
    Surface a(200, 200), b(200, 200);
    const double bitBlt = Microseconds([&] { ::BitBlt(a.dc, 0, 0, 200, 200, b.dc, 0, 0, SRCCOPY); });
    std::printf("%-52s %9.1f us\n", "one memory BitBlt 200x200", bitBlt);
    Wheel(host, bitBlt);
    PointField(host, bitBlt);
    return 0;
}
