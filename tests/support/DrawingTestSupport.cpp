/*
 * Gives drawing tests pixels they can write and read back. Canvas lets GDI draw into memory that
 * the test also addresses directly, the image helpers put computed colours into a CVQ_DIBBase, and
 * ColoursNear compares results. In memory a pixel lies as B, G, R, A, while a COLORREF has red in
 * its lowest byte, so the code swaps channels wherever it passes between the two.
 */
#include "tests/support/DrawingTestSupport.h"

#include "tests/support/ImageEncoders.h"

#include "gui/graphics/VQGDIPlusToken.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/WinGdiPlus.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace gp = Gdiplus::DllExports;

Canvas::Canvas(int width, int height, COLORREF fill) : m_width(width), m_height(height) {
    CClientDC screen(NULL);
    m_dc.CreateCompatibleDC(&screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first in memory. Rows of 32-bit pixels need no padding,
    // so Raw can index with y * width + x.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_section = ::CreateDIBSection(screen.GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, NULL, 0);
    m_bits = static_cast<DWORD*>(bits);
    // The DC's former bitmap is kept because the destructor must select it back before it can
    // delete the section.
    m_previous = ::SelectObject(m_dc.GetSafeHdc(), m_section);
    Fill(fill);
}

Canvas::~Canvas() {
    ::SelectObject(m_dc.GetSafeHdc(), m_previous);
    ::DeleteObject(m_section);
}

// GDI may batch its drawing, so without the flush the memory could lack the latest output. x and y
// must lie inside the canvas.
DWORD& Canvas::Raw(int x, int y) {
    ::GdiFlush();
    return m_bits[y * m_width + x];
}

COLORREF Canvas::Pixel(int x, int y) {
    // A raw value of 0x00102030 gives RGB(0x10, 0x20, 0x30).
    const DWORD v = Raw(x, y);
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

void Canvas::Fill(COLORREF colour, BYTE alpha) {
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            SetPixelRaw(x, y, colour, alpha);
}

std::string Canvas::SavePng(const char* name) {
    vqlibs::graphics::EnsureGdiplusStarted();
    ::GdiFlush();
    // Beside the test programs under CTest, else in the temporary folder (never the working folder).
    const char* folder = std::getenv("BUILD_BIN_DIR");
    std::string path;
    if (folder) {
        // Wine maps drive Z: to the Unix root by default, which turns an absolute Unix folder into
        // a Windows path.
        path = std::string("Z:") + folder + "/" + name;
    } else {
        char temp[MAX_PATH] = {};
        ::GetTempPathA(MAX_PATH, temp);
        path = std::string(temp) + name;
    }
    CLSID png;
    if (!FindImageEncoder(L"image/png", &png)) return std::string();
    Gdiplus::GpBitmap* bitmap = nullptr;
    // The bitmap uses the canvas memory without copying it. The RGB format ignores the fourth
    // byte, so pixels with alpha 0 still show in the PNG.
    if (gp::GdipCreateBitmapFromScan0(m_width, m_height, m_width * 4, PixelFormat32bppRGB,
                                      reinterpret_cast<BYTE*>(m_bits), &bitmap) != Gdiplus::Ok)
        return std::string();
    std::wstring wide(path.begin(), path.end());
    const Gdiplus::GpStatus status =
        gp::GdipSaveImageToFile(bitmap, reinterpret_cast<const WCHAR*>(wide.c_str()), &png, nullptr);
    gp::GdipDisposeImage(bitmap);
    return status == Gdiplus::Ok ? path : std::string();
}

COLORREF UniqueSkinPixel(int x, int y, BYTE tag) {
    // Pixel (3, 2) gets red 56 and green 40. Colours are unique up to coordinate 15 (248); 16
    // gives 264, which is cut to 8 like coordinate 0.
    return RGB(16 * x + 8, 16 * y + 8, tag);
}

void PaintUniqueSkin(Canvas& canvas, BYTE tag, BYTE alpha) {
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            canvas.SetPixelRaw(x, y, UniqueSkinPixel(x, y, tag), alpha);
}

::testing::AssertionResult ColoursNear(COLORREF expected, COLORREF actual, int tolerance) {
    const int d[3] = {std::abs(GetRValue(expected) - GetRValue(actual)),
                      std::abs(GetGValue(expected) - GetGValue(actual)),
                      std::abs(GetBValue(expected) - GetBValue(actual))};
    if (d[0] <= tolerance && d[1] <= tolerance && d[2] <= tolerance) return ::testing::AssertionSuccess();
    char text[96];
    // The colours print as COLORREF numbers, blue first: RGB(1, 2, 3) shows as 030201.
    std::snprintf(text, sizeof(text), "expected %06lX, got %06lX", static_cast<unsigned long>(expected),
                  static_cast<unsigned long>(actual));
    return ::testing::AssertionFailure() << text;
}

void SetImagePixel(CVQ_DIBBase& image, int x, int y, COLORREF colour, BYTE alpha) {
    const int bytes = image.GetBitCount() / 8;
    BYTE* p = image.GetScanLine(y) + x * bytes;
    p[0] = GetBValue(colour);
    p[1] = GetGValue(colour);
    p[2] = GetRValue(colour);
    // A 24-bit pixel has no alpha byte; writing one would overwrite the next pixel's blue.
    if (bytes == 4) p[3] = alpha;
}

void MakeImage(CVQ_DIBBase& image, int width, int height, int bitCount, bool topDown,
               COLORREF (*colour)(int x, int y)) {
    // A failed assertion leaves only this function, so the caller runs on with an unfilled image.
    ASSERT_TRUE(image.Create(width, height, bitCount, 0));
    if (topDown) image.m_pHeader->bmiHeader.biHeight = -height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetImagePixel(image, x, y, colour(x, y));
}
