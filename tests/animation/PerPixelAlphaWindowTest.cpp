#include "AnimationTestSupport.h"

#include "gui/graphics/VQ_PerPixelAlphaWindow.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace {

// What one UpdateLayeredWindow call was handed, with the source DC's 32-bit pixels (B, G, R, A as
// 0xAARRGGBB, row 0 at the top).
struct LayeredUpdate {
    POINT destination;
    SIZE size;
    COLORREF key;
    BLENDFUNCTION blend;
    DWORD flags;
    BOOL result = FALSE; // what the system answered
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The 32-bit pixels of the DIB section selected into a memory DC, row 0 at the top.
uint32_t* SectionPixels(HDC dc, int* width, int* height) {
    ::GdiFlush();
    DIBSECTION section = {};
    if (::GetObjectA(::GetCurrentObject(dc, OBJ_BITMAP), sizeof section, &section) != sizeof section ||
        section.dsBm.bmBitsPixel != 32)
        return nullptr;
    *width = section.dsBm.bmWidth;
    *height = section.dsBm.bmHeight;
    return static_cast<uint32_t*>(section.dsBm.bmBits);
}

// Pixel (x, y) from the top of a bottom-up section.
uint32_t& PixelOf(uint32_t* bits, int width, int height, int x, int y) {
    return bits[static_cast<size_t>(height - 1 - y) * width + x];
}

std::vector<LayeredUpdate> g_updates;
UpdateLayeredWindowProc g_system = nullptr;

BOOL WINAPI CaptureUpdate(HWND window, HDC screen, POINT* destination, SIZE* size, HDC source,
                          POINT* sourcePoint, COLORREF key, BLENDFUNCTION* blend, DWORD flags) {
    LayeredUpdate u;
    u.destination = *destination;
    u.size = *size;
    u.key = key;
    u.blend = *blend;
    u.flags = flags;
    if (uint32_t* bits = SectionPixels(source, &u.width, &u.height))
        for (int y = 0; y < u.height; ++y)
            for (int x = 0; x < u.width; ++x)
                u.pixels.push_back(PixelOf(bits, u.width, u.height, x, y));
    u.result = g_system(window, screen, destination, size, source, sourcePoint, key, blend, flags);
    g_updates.push_back(u);
    return u.result;
}

// The window with its UpdateLayeredWindow call recorded on the way to the system.
class ProbeWindow : public CVQ_PerPixelAlphaWindow {
public:
    ProbeWindow() : CVQ_PerPixelAlphaWindow(nullptr) {
        g_updates.clear();
        g_system = m_updateLayeredWindow;
        if (g_system) m_updateLayeredWindow = &CaptureUpdate;
    }
};

// Paints by a function on the layer's pixels; counts how deep its paint calls nest.
class Painter : public IVQ_PerPixelAlphaWindowListener {
public:
    void OnPerPixelAlphaWindowPaint(CDC* dc, RECT* rect, bool* useKey) override {
        ++depth;
        maxDepth = std::max(maxDepth, depth);
        ++paints;
        int width = 0, height = 0;
        if (uint32_t* bits = SectionPixels(dc->GetSafeHdc(), &width, &height)) {
            EXPECT_EQ(rect->right - rect->left, width);
            EXPECT_EQ(rect->bottom - rect->top, height);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    PixelOf(bits, width, height, x, y) = colour(x, y);
        }
        *useKey = keyed;
        if (duringPaint) duringPaint();
        --depth;
    }
    void OnPerPixelAlphaWindowPainted(CDC* dc, RECT*) override {
        int width = 0, height = 0;
        if (uint32_t* bits = SectionPixels(dc->GetSafeHdc(), &width, &height))
            PixelOf(bits, width, height, 0, 0) = afterwards;
    }

    std::function<uint32_t(int x, int y)> colour = [](int, int) { return 0x80402010u; };
    bool keyed = false;
    uint32_t afterwards = 0xFFFF00FF; // the key colour, drawn after keying
    std::function<void()> duringPaint;
    int depth = 0;
    int maxDepth = 0;
    int paints = 0;
};

const UINT kShow = SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW;

TEST(PerPixelAlphaWindow, KeyedContentIsOpaqueButForTheKeyColour) {
    struct Case {
        const char* what;
        bool keyed;
        uint32_t key;   // key colour in the layer's B, G, R order
        uint32_t plain; // expected at a plain pixel drawn as 0x4D00FF00 (green with alpha 77)
        uint32_t keyPixel;
    };
    const Case cases[] = {
        {"magenta keyed", true, 0xFF00FF, 0xFF00FF00, 0x00000000},
        {"black keyed", true, 0x000000, 0xFF00FF00, 0x00000000},
        {"not keyed: alpha as drawn", false, 0xFF00FF, 0x4D00FF00, 0xC8000000 | 0xFF00FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeWindow window;
        ASSERT_NE(nullptr, g_system);
        // COLORREF is 0x00BBGGRR; the layer's pixels are 0xAARRGGBB: the same bytes for a symmetric key.
        window.ColorKey = static_cast<COLORREF>(c.key);
        Painter painter;
        painter.keyed = c.keyed;
        painter.colour = [&](int x, int y) { return x == 2 && y == 1 ? 0xC8000000u | c.key : 0x4D00FF00u; };
        window.Add(&painter);
        ASSERT_TRUE(window.SetWindowPos(nullptr, 30, 40, 5, 3, kShow));
        ASSERT_EQ(1u, g_updates.size());
        const LayeredUpdate& u = g_updates.back();
        ASSERT_EQ(5, u.width);
        ASSERT_EQ(3, u.height);
        EXPECT_EQ(c.plain, u.At(1, 2));
        EXPECT_EQ(c.keyPixel, u.At(2, 1));
        // Drawn after keying: kept as drawn, key colour and all.
        EXPECT_EQ(0xFFFF00FFu, u.At(0, 0));
        window.Remove(&painter);
    }
}

TEST(PerPixelAlphaWindow, UpdatesWithTheWindowRectangleAndTheStoredOpacity) {
    ProbeWindow window;
    ASSERT_NE(nullptr, g_system);
    EXPECT_EQ(255, window.Opacity.Get());
    window.Opacity = short(254);
    window.ColorKey = RGB(255, 0, 255);
    EXPECT_EQ(254, window.Opacity.Get());
    EXPECT_EQ(RGB(255, 0, 255), window.ColorKey.Get());
    EXPECT_TRUE(g_updates.empty()); // stored only, shown at the next position change
    Painter painter;
    window.Add(&painter);
    window.Add(&painter); // twice is once
    ASSERT_TRUE(window.SetWindowPos(nullptr, 12, 34, 6, 4, kShow));
    ASSERT_EQ(1u, g_updates.size());
    EXPECT_EQ(1, painter.paints);
    const LayeredUpdate& u = g_updates.back();
    EXPECT_EQ(12, u.destination.x);
    EXPECT_EQ(34, u.destination.y);
    EXPECT_EQ(6, u.size.cx);
    EXPECT_EQ(4, u.size.cy);
    EXPECT_EQ(RGB(255, 0, 255), u.key);
    EXPECT_EQ(AC_SRC_OVER, u.blend.BlendOp);
    EXPECT_EQ(254, u.blend.SourceConstantAlpha);
    EXPECT_EQ(AC_SRC_ALPHA, u.blend.AlphaFormat);
    EXPECT_EQ(DWORD(ULW_ALPHA), u.flags);
    EXPECT_TRUE(u.result);
    EXPECT_EQ(0x80402010u, u.At(3, 2));
    CRect rect;
    window.GetWindowRect(&rect);
    EXPECT_EQ(CRect(12, 34, 18, 38), rect);

    // Hiding does not render; showing again does.
    ASSERT_TRUE(window.SetWindowPos(
        nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW));
    EXPECT_EQ(1u, g_updates.size());
    EXPECT_EQ(1, painter.paints);
    ASSERT_TRUE(window.SetWindowPos(nullptr, 20, 30, 0, 0, kShow | SWP_NOSIZE));
    EXPECT_EQ(2u, g_updates.size());
    window.Remove(&painter);
}

TEST(PerPixelAlphaWindow, APositionChangeDuringTheUpdateDoesNotReenter) {
    ProbeWindow window;
    ASSERT_NE(nullptr, g_system);
    Painter painter;
    bool moved = false;
    painter.duringPaint = [&] {
        if (moved) return;
        moved = true;
        window.SetWindowPos(nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    window.Add(&painter);
    ASSERT_TRUE(window.SetWindowPos(nullptr, 10, 10, 4, 4, kShow));
    EXPECT_EQ(1, painter.maxDepth);
    // The stale layer is not shown; the change is rendered once more, at the new place.
    EXPECT_EQ(2, painter.paints);
    ASSERT_EQ(1u, g_updates.size());
    EXPECT_EQ(70, g_updates.back().destination.x);
    EXPECT_EQ(80, g_updates.back().destination.y);
    CRect rect;
    window.GetWindowRect(&rect);
    EXPECT_EQ(CPoint(70, 80), rect.TopLeft());

    // A listener that moves the window on every paint cannot keep the update going.
    painter.duringPaint = [&] {
        window.SetWindowPos(nullptr, painter.paints, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    };
    painter.paints = 0;
    ASSERT_TRUE(window.SetWindowPos(nullptr, 1, 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_EQ(2, painter.paints);
    EXPECT_EQ(1, painter.maxDepth);
    ASSERT_EQ(2u, g_updates.size());
    EXPECT_EQ(2, g_updates.back().destination.x); // where the last paint left it
    window.GetWindowRect(&rect);
    EXPECT_EQ(CPoint(2, 5), rect.TopLeft());
    window.Remove(&painter);
}

TEST(PerPixelAlphaWindow, UpdateLayeredRefusesMissingArguments) {
    CVQ_PerPixelAlphaWindow window(nullptr);
    HDC screen = ::GetDC(NULL);
    POINT p = {0, 0};
    SIZE s = {1, 1};
    EXPECT_EQ(0, window.UpdateLayered(screen, nullptr, &s, screen, &p));
    EXPECT_EQ(0, window.UpdateLayered(screen, &p, nullptr, screen, &p));
    EXPECT_EQ(0, window.UpdateLayered(nullptr, &p, &s, screen, &p));
    EXPECT_EQ(0, window.UpdateLayered(screen, &p, &s, nullptr, &p));
    EXPECT_EQ(0, window.UpdateLayered(screen, &p, &s, screen, nullptr));
    ::ReleaseDC(NULL, screen);
}

} // namespace
