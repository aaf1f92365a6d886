// A fader in a host that draws it windowless: input goes through the host's drawing manager, a drag
// holds the fader's own window, and the host composes the fader's picture.
#include "FaderTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "gui/core/VQMemoryRCDrawingHandler.h"

using namespace fadertest;

namespace {

const COLORREF kHostColour = RGB(40, 90, 40);

// Drawing happens in the erase handler, so the fader's picture becomes part of the host's
// background.
class CHost : public CWnd, public CVQMemoryRCDrawingHandler {
public:
    CHost() {
        LPCSTR cls = AfxRegisterWndClass(0, NULL, NULL);
        CreateEx(0, cls, "fader host", WS_POPUP, 40, 300, 260, 80, NULL, NULL);
        CWnd::ShowWindow(SW_SHOWNA);
        const BYTE options = 0;
        CreateDrawingManager(&options);
    }
    // Destroyed while the object is still a CHost: once ~CWnd runs, this WindowProc and the
    // members it uses are gone.
    ~CHost() override { DestroyWindow(); }

    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override {
        info->windowless = 1;
        info->reserved = 0;
        return true;
    }
    void InvalidateHostRect(const RECT* rect) override { InvalidateRect(rect, TRUE); }
    void InvalidateHost() override { Invalidate(TRUE); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_HSCROLL) scrolls.push_back(LOWORD(wParam));
        if (message != WM_ERASEBKGND) return CWnd::WindowProc(message, wParam, lParam);
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        RECT client;
        GetClientRect(&client);
        m_rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        m_rc.AttachDC(dc);
        // The colour goes down first and Paint() draws over it; the other way round the fill would
        // cover the fader.
        m_rc.GetDC()->FillSolidRect(&client, kHostColour);
        Paint(&m_rc, &client);
        // The DC is only lent with the message, so it is let go before returning. The 1 tells
        // Windows that the background is done.
        m_rc.DetachDC();
        return 1;
    }

    std::vector<UINT> scrolls;

private:
    CVQControlRC m_rc;
};

TEST(FaderWindowless, TheHostRoutesInputAndComposesTheFader) {
    CHost host;
    CTestFader fader;
    CFaderLog log;
    MakeFader(fader, host, RECT{20, 20, 220, 44}, VQF_HORIZONTAL | VQF_SEND_MESSAGES, 100, 50);
    ASSERT_EQ(CVQ_Fader::kModeManaged, fader.GetDrawingMode());
    fader.AddListener(&log, 0);
    const SmartPointer<CVQ_DIB> track = MakePicture(200, 24, RGB(200, 40, 40));
    const SmartPointer<CVQ_DIB> thumb = MakePicture(20, 16, RGB(40, 40, 200));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderBackground, track.Get(), RECT{0, 0, 200, 24}));
    ASSERT_TRUE(fader.SetSkinBitmap(eFaderThumb, thumb.Get(), RECT{0, 0, 20, 16}));

    // The press comes back from the manager and begins a drag; the drag's moves and the release
    // reach the fader directly.
    Press(fader, 100, 12);
    EXPECT_TRUE(fader.GetState() & VQF_STATE_DRAGGING);
    EXPECT_TRUE(fader.HitTest(CVQPoint<int>(0, 0)));
    // The thumb is 20 wide on a track of 200, which leaves 180 pixels for 100 units: 36 pixels are
    // 20 units, so 50 becomes 70.
    Move(fader, 136, 12);
    EXPECT_EQ(70, fader.GetPos());
    Release(fader, 136, 12);
    EXPECT_FALSE(fader.GetState() & VQF_STATE_DRAGGING);
    EXPECT_EQ((std::vector<int>{70}), log.Values("Committed"));
    // A page step through the manager.
    Press(fader, 30, 12);
    Release(fader, 30, 12);
    EXPECT_EQ(60, fader.GetPos());

    // TRUE asks for an erase and UpdateWindow() carries it out at once. The host composes only
    // while erasing, so the pixels read below depend on both.
    host.Invalidate(TRUE);
    host.UpdateWindow();
    HDC dc = ::GetDC(host.m_hWnd);
    // Fader's left edge 20, half a thumb 10, then 60 of 100 units over 180 pixels, which is 108:
    // the thumb's centre is at 138.
    const int thumbX = 20 + 10 + 60 * 180 / 100;
    EXPECT_EQ(RGB(40, 40, 200), ::GetPixel(dc, thumbX, 20 + 12));
    EXPECT_EQ(RGB(200, 40, 40), ::GetPixel(dc, 20 + 5, 20 + 12));
    EXPECT_EQ(kHostColour, ::GetPixel(dc, 240, 70));
    ::ReleaseDC(host.m_hWnd, dc);
    fader.RemoveListener(&log);
}

} // namespace
