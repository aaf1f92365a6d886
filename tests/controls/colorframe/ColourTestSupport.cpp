/*
 * Gives the colour control tests a real parent window, a count of the messages waiting in its
 * queue, and images of one colour.
 */
#include "tests/controls/colorframe/ColourTestSupport.h"

namespace colour_tests {

CColourHost::CColourHost() {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "colour test", WS_POPUP | WS_CLIPCHILDREN, 760, 620, 460, 360, NULL, NULL);
    m_item = ::CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 300, 10, 256, 20, GetSafeHwnd(),
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kItemId)), NULL, NULL);
    // Shows the window without activating it, so the focus stays where it was.
    CWnd::ShowWindow(SW_SHOWNA);
}

CColourHost::~CColourHost() {
    // Takes the static and any control still living in the host down with it.
    DestroyWindow();
}

int CountPosted(HWND window, UINT message) {
    int count = 0;
    MSG msg;
    // Sees posted messages alone; a notification sent directly never enters the queue.
    while (::PeekMessageA(&msg, window, message, message, PM_REMOVE))
        ++count;
    return count;
}

void MakeSolidImage(CVQ_DIB* dib, int width, int height, COLORREF colour) {
    dib->Create(width, height, 24, 0);
    for (int y = 0; y < height; ++y) {
        BYTE* row = dib->GetScanLine(y);
        for (int x = 0; x < width; ++x) {
            // Rows store blue first, then green and red.
            row[x * 3] = GetBValue(colour);
            row[x * 3 + 1] = GetGValue(colour);
            row[x * 3 + 2] = GetRValue(colour);
        }
    }
}

} // namespace colour_tests
