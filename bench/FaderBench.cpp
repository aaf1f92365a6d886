// A fader's repaint after a value change (SetPos, RenderTo into its memory picture, the blit of that
// picture) beside one plain memory BitBlt of the same size, for a horizontal and a vertical bitmap fader.
#include "bench/BenchClock.h"
#include "bench/BenchSurface.h"
#include "gui/controls/fader/VQ_Fader.h"

#include <cstdio>

namespace {

template <class F> double Microseconds(F call) {
    return BestSecondsPerCall(call, 0.04, [] { ::GdiFlush(); }) * 1e6;
}

class CBenchFader : public CVQ_Fader {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
};

// A 24-bit picture with a ramp, as skins are.
void Paint(CVQ_DIB& image, int w, int h, int seed) {
    image.Create(w, h, 24, 0);
    for (int y = 0; y < h; ++y) {
        BYTE* row = image.GetScanLine(y);
        for (int x = 0; x < w; ++x) {
            row[x * 3] = static_cast<BYTE>(x * 3 + seed);
            row[x * 3 + 1] = static_cast<BYTE>(y * 5 + seed);
            row[x * 3 + 2] = static_cast<BYTE>(x + y);
        }
    }
}

void Measure(CWnd& host, int w, int h, bool horizontal) {
    CVQ_DIB track, thumb;
    Paint(track, w, h, 10);
    Paint(thumb, horizontal ? 14 : 20, horizontal ? 20 : 14, 90);
    CBenchFader fader;
    fader.Create(NULL, WS_CHILD, RECT{0, 0, w, h}, &host, 100);
    fader.Init(100, 100, 0, 50, &host, horizontal ? VQF_HORIZONTAL : 0, 0, TRUE);
    fader.SetSkinBitmap(eFaderBackground, &track, RECT{0, 0, w, h});
    fader.SetSkinBitmap(eFaderThumb, &thumb, RECT{0, 0, thumb.GetWidth(), std::abs(thumb.GetHeight())});
    Surface target(w, h), source(w, h);
    CDC& dc = target.cdc;
    const RECT all = {0, 0, w, h};
    int value = 0;
    auto repaint = [&] {
        value = (value + 7) % 101;
        fader.SetPos(value, false, false);
        fader.PaintTo(&dc, all);
    };
    const double blit = Microseconds([&] { ::BitBlt(target.dc, 0, 0, w, h, source.dc, 0, 0, SRCCOPY); });
    BITMAPINFO info = {};
    info.bmiHeader = track.m_pHeader->bmiHeader;
    const double convert = Microseconds([&] {
        ::StretchDIBits(target.dc, 0, 0, w, h, 0, 0, w, h, track.m_pBits, &info, DIB_RGB_COLORS, SRCCOPY);
    });
    const double invalidating = Microseconds(repaint);
    // Without the window's invalidation (a paint in progress needs none).
    fader.SetState(fader.GetState() | VQF_STATE_QUIET);
    const double quiet = Microseconds(repaint);
    fader.DestroyWindow();
    char size[32];
    std::snprintf(size, sizeof size, "%dx%d", w, h);
    std::printf("%-8s BitBlt %7.1f us | 24-bit track converted %7.1f us %5.1fx | fader repaint %7.1f us %5.1fx"
                " | with InvalidateRect %7.1f us %5.1fx\n",
                size, blit, convert, convert / blit, quiet, quiet / blit, invalidating, invalidating / blit);
}

} // namespace

int main() {
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), "fader bench", WS_POPUP, 0, 0, 300, 300, NULL, NULL);
    std::printf("SetPos + RenderTo + blit of a bitmap fader, as multiples of one memory BitBlt of its size:\n");
    Measure(host, 200, 24, true);
    Measure(host, 24, 200, false);
    host.DestroyWindow();
    return 0;
}
