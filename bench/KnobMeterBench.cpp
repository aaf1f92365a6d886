// Knob and peak meter drawing beside one memory BitBlt of the control's size: a meter's level change of
// both bars and repaint, plain and blended; a film-strip, pointer and rotated knob's value change and
// repaint; and the rotation of a knob image alone. A change includes the window's invalidation (a call
// to the window server under Wine), which is not repeated while the window's paint is pending (nothing
// here pumps messages); "of which the repaint" is the look's drawing and the blit alone; "through the
// window" adds the paint message: invalidation, UpdateWindow and the paint into the window's DC.
#include "bench/BenchClock.h"
#include "bench/BenchSurface.h"
#include "gui/controls/knob/VQ_Knob.h"
#include "gui/controls/knob/VQ_KnobGUIExtended.h"
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"

#include <cmath>
#include <cstdio>

namespace {

template <class F> double Microseconds(F call) {
    return BestSecondsPerCall(call, 0.05, [] { ::GdiFlush(); }) * 1e6;
}

double BitBltMicroseconds(int w, int h) {
    Surface from(w, h), to(w, h);
    return Microseconds([&] { ::BitBlt(to.dc, 0, 0, w, h, from.dc, 0, 0, SRCCOPY); });
}

void Row(const char* what, double us, double reference) {
    std::printf("%-52s %8.1f us %7.1fx the BitBlt\n", what, us, us / reference);
}

// An image whose pixels vary, of the bit count.
void Fill(CVQ_DIB& image, int w, int h, int bitCount) {
    image.Create(w, h, bitCount, 0);
    const int bytes = bitCount / 8;
    for (int y = 0; y < h; ++y) {
        BYTE* row = image.GetScanLine(y);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < bytes; ++c)
                row[x * bytes + c] = static_cast<BYTE>((x * 5 + y * 3 + c * 70) & 0xFF);
    }
}

class CBenchKnob : public CVQ_Knob {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
};

class CBenchMeter : public CVQ_PeakMeterCtrl {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
};

template <class Control> void Repaint(Control& control, Surface& target, const RECT& all) {
    control.PaintTo(CDC::FromHandle(target.dc), all);
}

void Meter(CWnd& host, bool blend, double reference) {
    CVQ_DIB off, on;
    Fill(off, 24, 200, 24);
    Fill(on, 24, 200, 24);
    CBenchMeter meter;
    meter.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 24, 200), &host, 100);
    const UINT flags = VQP_DRAWPEAKMAX | VQP_DRAWSEPARATION | (blend ? VQP_USE_ALPHABLENDING : 0u);
    meter.Init(100.0f, &off, &on, flags, CVQRect<int>(0, 0, 24, 200), FALSE);
    meter.SetBars(2, 10, 4, 0, RGB(0, 0, 0));
    meter.SetAlpha(blend ? 128 : 255);
    meter.OnCreated();
    Surface target(24, 200);
    const RECT all = {0, 0, 24, 200};
    int step = 0;
    const double us = Microseconds([&] {
        ++step;
        meter.SetLevel(0, static_cast<float>((step * 37) % 100));
        meter.SetLevel(1, static_cast<float>((step * 53) % 100));
        Repaint(meter, target, all);
    });
    Row(blend ? "meter 24x200, both levels + repaint, blended" : "meter 24x200, both levels + repaint", us,
        reference);
    const double repaint = Microseconds([&] {
        meter.GetLook()->MarkDirty();
        Repaint(meter, target, all);
    });
    Row("  of which the repaint", repaint, reference);
    const double window = Microseconds([&] {
        ++step;
        meter.SetLevel(0, static_cast<float>((step * 37) % 100));
        meter.SetLevel(1, static_cast<float>((step * 53) % 100));
        meter.UpdateWindow();
    });
    Row("  through the window", window, reference);
}

void Knob(CWnd& host, const char* what, UINT flags, double reference) {
    CVQ_DIB strip, plate, cap;
    Fill(strip, 48 * 8, 48 * 2, 24);
    Fill(plate, 144, 48, 24);
    CBenchKnob knob;
    knob.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 48, 48), &host, 101);
    knob.InitFromTemplate(101, 100, 50, (flags & VQK_CINEMA) ? &strip : &plate, 0, &host, flags,
                          CVQRect<int>(0, 0, 48, 48), FALSE);
    if (flags & VQK_CINEMA) knob.SetCinemaCounts(8, 2);
    if (flags & VQK_EXTENDEDDESIGN) {
        knob.SetDib(VQK_DIB_INDICATOR, &plate, CVQRect<int>(48, 0, 96, 48));
        knob.SetDib(VQK_DIB_KNOB, &plate, CVQRect<int>(96, 0, 144, 48));
        knob.SetPivot(CVQPoint<int>(24, 24));
        dynamic_cast<CVQ_KnobGUIExtended*>(knob.GetLook())->SetIndicatorStart(32.0f);
    }
    knob.OnCreated();
    Surface target(48, 48);
    const RECT all = {0, 0, 48, 48};
    int step = 0;
    const double us = Microseconds([&] {
        knob.SetValue(++step % 101);
        Repaint(knob, target, all);
    });
    Row(what, us, reference);
    // The look's own work: drawing the changed value into the memory RC and blitting it out.
    const double repaint = Microseconds([&] {
        knob.GetLook()->SetDirty(&knob);
        Repaint(knob, target, all);
    });
    Row("  of which the repaint", repaint, reference);
    const double window = Microseconds([&] {
        knob.SetValue(++step % 101);
        knob.UpdateWindow();
    });
    Row("  through the window", window, reference);
}

void Rotation(int bitCount, double reference) {
    CVQ_DIB image, turned;
    Fill(image, 48, 48, bitCount);
    turned.Create(48, 48, bitCount, 0);
    float angle = 0;
    const double us = Microseconds([&] {
        angle = std::fmod(angle + 7.0f, 360.0f);
        turned.RotateFrom(&image, 24.0f, 24.0f, angle);
    });
    char what[64];
    std::snprintf(what, sizeof what, "rotation alone of a 48x48 %d-bit image", bitCount);
    Row(what, us, reference);
}

} // namespace

int main() {
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), "bench", WS_POPUP, 0, 0, 300, 300, NULL, NULL);
    host.ShowWindow(SW_SHOWNA);
    const double meterBlt = BitBltMicroseconds(24, 200);
    const double knobBlt = BitBltMicroseconds(48, 48);
    std::printf("%-52s %8.1f us\n", "BitBlt 24x200 memory to memory", meterBlt);
    std::printf("%-52s %8.1f us\n", "BitBlt 48x48 memory to memory", knobBlt);
    Meter(host, false, meterBlt);
    Meter(host, true, meterBlt);
    Knob(host, "film-strip knob 48x48, value + repaint", VQK_CINEMA, knobBlt);
    Knob(host, "pointer knob 48x48, value + repaint", 0, knobBlt);
    Knob(host, "rotated knob 48x48, value + repaint", VQK_EXTENDEDDESIGN, knobBlt);
    Rotation(24, knobBlt);
    Rotation(32, knobBlt);
    host.DestroyWindow();
    return 0;
}
