/*
 * Creates the window that the tests put their statics in and fills strips with colours computed
 * from the coordinates, so that a test can work out an expected pixel with StripPixel.
 */
#include "StaticTestSupport.h"

namespace static_tests {

// Far from where the other test programs on the same display put their windows and the cursor.
CHostWindow::CHostWindow() {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "static test", WS_POPUP | WS_CLIPCHILDREN, 840, 680, 420, 320, NULL, NULL);
    // Shows the window without activating it, so the focus stays where it was.
    CWnd::ShowWindow(SW_SHOWNA);
}

CHostWindow::~CHostWindow() {
    DestroyWindow();
}

COLORREF StripPixel(int x, int y) {
    // Pixel (33, 0) is RGB(231, 8, 9). The green value always ends in the hex digit 8 and so is
    // never 0: no strip pixel is magenta by itself.
    return RGB((x * 7) & 0xFF, (y * 16 + 8) & 0xFF, x / 4 + 1);
}

void MakeStrip(CVQ_DIB* dib, int width, int height) {
    dib->Create(width, height, 24, 0);
    for (int y = 0; y < height; ++y) {
        BYTE* row = dib->GetScanLine(y);
        for (int x = 0; x < width; ++x) {
            const COLORREF c = StripPixel(x, y);
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
}

} // namespace static_tests
