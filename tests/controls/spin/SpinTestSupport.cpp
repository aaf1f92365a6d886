#include "SpinTestSupport.h"

namespace spintest {

CHost::CHost(int width, int height) {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "spin test", WS_POPUP | WS_CLIPCHILDREN, kHostX, kHostY, width, height, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CHost::~CHost() {
    DestroyWindow();
}

void MakeSolid(CVQ_DIB& picture, int w, int h, COLORREF colour) {
    picture.Create(w, h, 24, 0);
    PaintRect(picture, RECT{0, 0, w, h}, colour);
}

void PaintRect(CVQ_DIB& picture, const RECT& rect, COLORREF colour) {
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            SetImagePixel(picture, x, y, colour);
}

std::unique_ptr<Canvas> Capture(HWND window, bool whole) {
    ::RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(20);
    RECT rect = {0, 0, 0, 0};
    if (whole)
        ::GetWindowRect(window, &rect);
    else
        ::GetClientRect(window, &rect);
    std::unique_ptr<Canvas> canvas(new Canvas(rect.right - rect.left, rect.bottom - rect.top));
    HDC dc = whole ? ::GetWindowDC(window) : ::GetDC(window);
    ::BitBlt(canvas->Dc(), 0, 0, canvas->Width(), canvas->Height(), dc, 0, 0, SRCCOPY);
    ::ReleaseDC(window, dc);
    return canvas;
}

} // namespace spintest
