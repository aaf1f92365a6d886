// Drawing of the legacy bitmap class: plain and stretched blits, keyed blending and grey.
#include "gui/graphics/DIB.h"

#include "gui/graphics/VQ_DIB.h"
#include "gui/graphics/VQ_DIBPixels.h"

#include <algorithm>
#include <vector>

namespace {

// Magenta; its red and blue bytes are equal, so it reads the same in COLORREF and in BGR order.
const COLORREF kColourKey = 0xFF00FF;

// A 24-bit top-down picture composed in memory and put on a DC with one call.
struct Picture24 {
    int width;
    int height;
    int stride;
    std::vector<BYTE> pixels;
    // The members are initialised in the order they are declared, so stride must stay before
    // pixels, whose size uses it. A width of 5 takes 15 bytes, padded to a stride of 16.
    Picture24(int w, int h)
        : width(w), height(h), stride(GetDIBStride(w, 24)), pixels(static_cast<size_t>(stride) * h) {}
    BYTE* Pixel(int x, int y) { return &pixels[static_cast<size_t>(y) * stride + x * 3]; }
    BITMAPINFO Header() const {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height marks the rows as top-down, matching Pixel, where y 0 is the first row
        // in memory.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        return info;
    }
    void Put(HDC dc, int x, int y) const {
        BITMAPINFO info = Header();
        SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                          static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS);
    }
};

} // namespace

// Source positions arrive counted from the top. In a bottom-up image of 100 rows, sourceY 10 with
// sourceH 20 becomes start row 100 - 10 - 20 = 70. Without a DC or an image nothing is drawn.
void CDIB::Blit(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, int sourceW, int sourceH,
                DWORD rop) {
    if (!pDC || !m_pHeader || !m_pBits) return;
    // StretchDIBits counts source rows of a bottom-up image from the bottom.
    const int fromBottom = GetHeight() > 0 ? GetHeight() - sourceY - sourceH : sourceY;
    StretchDIBits(pDC->GetSafeHdc(), x, y, w, h, sourceX, fromBottom, sourceW, sourceH, m_pBits, m_pHeader,
                  DIB_RGB_COLORS, rop);
}

void CDIB::StretchDraw(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, int sourceW,
                       int sourceH) {
    Blit(pDC, x, y, w, h, sourceX, sourceY, sourceW, sourceH, SRCCOPY);
}

// With whole set, the full image is scaled into w x h, while sourceX and sourceY still shift the
// source part. Without it the part is copied at its own size.
void CDIB::DrawPart(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, BOOL whole) {
    Blit(pDC, x, y, w, h, sourceX, sourceY, whole ? GetWidth() : w, whole ? abs(GetHeight()) : h, SRCCOPY);
}

// Same geometry as DrawPart, but SRCERASE combines the source with the inverted destination: white
// destination pixels turn black, black ones take the source colour.
void CDIB::DrawPartErase(CDC* pDC, int x, int y, int w, int h, int sourceX, int sourceY, BOOL whole) {
    Blit(pDC, x, y, w, h, sourceX, sourceY, whole ? GetWidth() : w, whole ? abs(GetHeight()) : h, SRCERASE);
}

void CDIB::Draw(CDC* pDC, int x, int y) {
    Blit(pDC, x, y, GetWidth(), abs(GetHeight()), 0, 0, GetWidth(), abs(GetHeight()), SRCCOPY);
}

void CDIB::DrawToScreen(int x, int y) {
    HDC screen = GetDC(nullptr);
    if (!screen) return;
    CDC dc;
    dc.Attach(screen);
    if (m_pHeader && m_pHeader->bmiHeader.biBitCount == 8)
        DrawGrey(&dc, x, y);
    else
        Draw(&dc, x, y);
    // Detach takes the DC back before the CDC is destroyed, because it came from GetDC and must be
    // given back with ReleaseDC, not deleted.
    ReleaseDC(nullptr, dc.Detach());
}

// Alpha of 0 or less draws nothing, and values above 255 count as 255. Images of other depths than
// 24 bits are drawn plain, with neither key nor alpha.
void CDIB::DrawKeyed(CDC* pDC, int x, int y, int alpha) {
    if (!pDC || alpha <= 0 || !m_pHeader || !m_pBits) return;
    if (m_pHeader->bmiHeader.biBitCount != 24) {
        Draw(pDC, x, y);
        return;
    }
    const BYTE weight = static_cast<BYTE>(alpha > 255 ? 255 : alpha);
    CVQ_DIB view;
    // The view borrows this image's blocks, so they must stay in place until the drawing is done.
    view.AttachUnowned(m_pHeader, m_pBits);
    using namespace vqlibs::graphics;
    ComposeOnto(
        pDC->GetSafeHdc(), x, y, DIBWhole24(view),
        [weight](const VQPixels24& s, const VQPixels32& d) {
            if (weight == 255)
                ComposeKeyed(s, d, kColourKey);
            else
                ComposeKeyedBlend(s, d, kColourKey, weight);
        },
        weight);
}

// A 24-bit pixel becomes the mean of its three channels: 30, 60 and 90 give 180 / 3 = 60. At 8
// bits the pixel value itself is taken as the grey level and the colour table is not consulted.
// Other depths are drawn plain.
void CDIB::DrawGrey(CDC* pDC, int x, int y) {
    if (!pDC || !m_pHeader || !m_pBits) return;
    const int bitCount = m_pHeader->bmiHeader.biBitCount;
    if (bitCount != 24 && bitCount != 8) {
        Draw(pDC, x, y);
        return;
    }
    Picture24 picture(GetWidth(), abs(GetHeight()));
    CVQ_DIB view;
    view.AttachUnowned(m_pHeader, m_pBits);
    for (int row = 0; row < picture.height; ++row) {
        const BYTE* source = view.GetScanLine(row);
        for (int column = 0; column < picture.width; ++column) {
            const BYTE grey =
                bitCount == 8
                    ? source[column]
                    : static_cast<BYTE>(
                          (source[3 * column] + source[3 * column + 1] + source[3 * column + 2]) / 3);
            BYTE* target = picture.Pixel(column, row);
            target[0] = target[1] = target[2] = grey;
        }
    }
    picture.Put(pDC->GetSafeHdc(), x, y);
}
