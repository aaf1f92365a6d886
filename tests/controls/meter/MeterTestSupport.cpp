/*
 * Builds the window and the meter that the peak meter tests share, and copies a meter's rendered
 * picture onto a test canvas.
 */
#include "MeterTestSupport.h"

namespace metertest {

CMeterHost::CMeterHost() {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "meter test", WS_POPUP | WS_CLIPCHILDREN, 900, 300, 300, 300, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CMeterHost::~CMeterHost() {
    DestroyWindow();
}

void MakeMeter(CTestMeter& meter, CMeterHost& host, UINT flags, int w, int h, float range) {
    // A failed assertion leaves only this helper; the calling test runs on with a meter that was
    // never initialised.
    ASSERT_TRUE(meter.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + w, 10 + h), &host, 3450));
    meter.Init(range, nullptr, nullptr, flags, CVQRect<int>(), FALSE);
    meter.OnCreated();
}

void Picture(CTestMeter& meter, Canvas& canvas) {
    meter.RenderTo(canvas.Cdc());
    const RECT all = {0, 0, canvas.Width(), canvas.Height()};
    meter.GetControlRC().BlitMode(canvas.Cdc(), &all, 0, 255);
}

} // namespace metertest
