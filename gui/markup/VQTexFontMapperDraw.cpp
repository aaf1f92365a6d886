// Drawing with the bitmap font: scaled glyphs tinted between background and text colour.
#include "gui/markup/VQTexFontMapper.h"

#include "gui/graphics/VQPixelCompose.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Halves away from zero.
int RoundToInt(float value) {
    return static_cast<int>(std::lround(value));
}

// A memory DC holding a bitmap compatible with a device, both freed on destruction.
class CompatibleCanvas {
public:
    CompatibleCanvas(HDC reference, int width, int height) {
        m_dc = ::CreateCompatibleDC(reference);
        if (!m_dc) return;
        m_bitmap = ::CreateCompatibleBitmap(reference, width, height);
        if (m_bitmap) m_previous = ::SelectObject(m_dc, m_bitmap);
    }
    ~CompatibleCanvas() {
        if (m_previous) ::SelectObject(m_dc, m_previous);
        if (m_bitmap) ::DeleteObject(m_bitmap);
        if (m_dc) ::DeleteDC(m_dc);
    }
    CompatibleCanvas(const CompatibleCanvas&) = delete;
    CompatibleCanvas& operator=(const CompatibleCanvas&) = delete;

    HDC Dc() const { return m_bitmap ? m_dc : nullptr; }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_previous = nullptr;
};

void FillWith(HDC dc, int width, int height, COLORREF color) {
    HBRUSH brush = ::CreateSolidBrush(color);
    if (!brush) return;
    const RECT all = {0, 0, width, height};
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
}

// One channel of the tint: base x (1 - ink) + text x ink, in single precision, truncated.
BYTE Tint(BYTE base, BYTE text, float ink) {
    return static_cast<BYTE>(static_cast<float>(base) * (1.0f - ink) + static_cast<float>(text) * ink);
}

// A 24-bit copy of an image of another depth.
bool ConvertTo24Bit(const CVQ_DIBBase& source, CVQ_DIB* target) {
    if (!target->Create(source.GetWidth(), std::abs(source.GetHeight()), 24, 0)) return false;
    source.PasteInto(target, 0, 0);
    return true;
}

} // namespace

bool CVQTexFontMapper::CaptureBackground(HDC dc, RECT rect) {
    m_background.RecreateFromDC(dc, &rect);
    m_captured = rect;
    m_capturedPixels.clear();
    m_capturedWidth = 0;
    m_capturedHeight = 0;
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0 || !m_background.GetHDC()) return true;
    vqlibs::graphics::CVQComposeSurface surface(m_background.GetHDC(), 0, 0, width, height);
    if (!surface.IsReady()) return true;
    m_capturedPixels.resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const DWORD* row = surface.Pixels().Row(y);
        for (int x = 0; x < width; ++x)
            m_capturedPixels[static_cast<size_t>(y) * width + x] = row[x] & 0xFFFFFF;
    }
    m_capturedWidth = width;
    m_capturedHeight = height;
    return true;
}

COLORREF CVQTexFontMapper::BaseColorAt(int x, int y) const {
    // Outside the captured rectangle (or without a capture) glyphs blend over the background colour.
    if (!(m_backgroundMode & eBlendOverCapture) || x < 0 || y < 0 || x >= m_capturedWidth ||
        y >= m_capturedHeight)
        return m_backgroundColor;
    const DWORD pixel = m_capturedPixels[static_cast<size_t>(y) * m_capturedWidth + x];
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool CVQTexFontMapper::DrawText(HDC dc, int x, int y, const unsigned char* text, int length, int height) {
    if (!m_loaded || !dc || length < 0 || (!text && length > 0) || height <= 0 || m_glyphHeight <= 0)
        return false;
    const float scale = static_cast<float>(height) / static_cast<float>(m_glyphHeight);
    std::vector<int> widths(static_cast<size_t>(length), 0);
    long long total = 0;
    for (int i = 0; i < length; ++i) {
        const int code = text[i];
        if (code < m_lowest || code > m_highest) continue;
        const float scaled = static_cast<float>(m_widths[code]) * scale;
        if (scaled > 1e8f) return false;
        widths[static_cast<size_t>(i)] = RoundToInt(scaled);
        total += widths[static_cast<size_t>(i)];
    }
    if (total == 0) return true;
    size_t bytes = 0;
    if (total > 0x7FFFFFFF || !GetDIBImageBytes(static_cast<int>(total), height, 32, &bytes)) return false;
    const int totalWidth = static_cast<int>(total);
    CompatibleCanvas canvas(dc, totalWidth, height);
    if (!canvas.Dc()) return false;
    FillWith(canvas.Dc(), totalWidth, height, m_backgroundColor);
    if (m_backgroundMode & eBlendOverCapture) m_background.BltTo(canvas.Dc(), &m_captured, 0, 0);
    float position = 0.0f;
    for (int i = 0; i < length; ++i) {
        const int code = text[i];
        if (code < m_lowest || code > m_highest) continue;
        const int width = widths[static_cast<size_t>(i)];
        DrawGlyph(canvas.Dc(), m_glyphs[code], RoundToInt(position), 0, width, height);
        position += static_cast<float>(width);
    }
    ::BitBlt(dc, x, y, totalWidth, height, canvas.Dc(), 0, 0, SRCCOPY);
    return true;
}

void CVQTexFontMapper::DrawGlyph(HDC dc, const CVQ_DIBBase& glyph, int x, int y, int width, int height) {
    if (glyph.IsEmpty() || width <= 0 || height <= 0) return;
    CVQ_DIB source;
    const CVQ_DIBBase* from = &glyph;
    if (glyph.GetBitCount() != 24) {
        if (!ConvertTo24Bit(glyph, &source)) return;
        from = &source;
    }
    const RECT whole = {0, 0, from->GetWidth(), std::abs(from->GetHeight())};
    CVQ_DIB copy;
    if (!copy.CopyRectFrom(from, &whole, width, height, 1, 3) || copy.GetBitCount() != 24) return;
    const BYTE textRed = GetRValue(m_textColor);
    const BYTE textGreen = GetGValue(m_textColor);
    const BYTE textBlue = GetBValue(m_textColor);
    for (int row = 0; row < height; ++row) {
        BYTE* pixel = copy.GetScanLine(row);
        for (int column = 0; column < width; ++column, pixel += 3) {
            const COLORREF base = BaseColorAt(x + column, y + row);
            const BYTE blue = pixel[0];
            const BYTE green = pixel[1];
            const BYTE red = pixel[2];
            if (blue == 255 && green == 255 && red == 255) {
                pixel[0] = GetBValue(base);
                pixel[1] = GetGValue(base);
                pixel[2] = GetRValue(base);
                continue;
            }
            const double lightness = 0.1145 * blue + 0.5866 * green + 0.2989 * red;
            const float ink = static_cast<float>(1.0 - lightness / 256.0);
            pixel[0] = Tint(GetBValue(base), textBlue, ink);
            pixel[1] = Tint(GetGValue(base), textGreen, ink);
            pixel[2] = Tint(GetRValue(base), textRed, ink);
        }
    }
    ::SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), 0, 0, 0,
                        static_cast<UINT>(std::abs(copy.GetHeight())), copy.m_pBits, copy.m_pHeader,
                        DIB_RGB_COLORS);
}
