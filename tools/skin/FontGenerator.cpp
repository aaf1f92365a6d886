#include "tools/skin/FontGenerator.h"

#include "platform/WinGdiPlus.h"

#include <cstdio>
#include <cstring>
#include <numeric>

namespace skingen {

int GlyphStrip::Width() const {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

int GlyphStrip::Stride() const {
    return (Width() * 3 + 3) & ~3;
}

void GlyphStrip::Reset(int first, const std::vector<int>& glyphWidths, int stripHeight) {
    firstCode = first;
    widths = glyphWidths;
    height = stripHeight;
    pixels.assign(static_cast<size_t>(Stride()) * height, 0xFF);
}

namespace {

// A white 24-bit top-down DIB section selected into a memory DC with the font selected.
class StripCanvas {
public:
    StripCanvas(HFONT font, int width, int height) {
        m_dc = ::CreateCompatibleDC(nullptr);
        if (!m_dc) return;
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        void* bits = nullptr;
        m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!m_bitmap || !bits) return;
        m_bits = static_cast<BYTE*>(bits);
        m_oldBitmap = ::SelectObject(m_dc, m_bitmap);
        m_oldFont = ::SelectObject(m_dc, font);
        const RECT all = {0, 0, width, height};
        ::FillRect(m_dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::SetBkMode(m_dc, TRANSPARENT);
        ::SetTextColor(m_dc, RGB(0, 0, 0));
    }
    ~StripCanvas() {
        if (m_oldFont) ::SelectObject(m_dc, m_oldFont);
        if (m_oldBitmap) ::SelectObject(m_dc, m_oldBitmap);
        if (m_bitmap) ::DeleteObject(m_bitmap);
        if (m_dc) ::DeleteDC(m_dc);
    }
    StripCanvas(const StripCanvas&) = delete;
    StripCanvas& operator=(const StripCanvas&) = delete;

    bool IsReady() const { return m_bits != nullptr; }
    HDC Dc() const { return m_dc; }
    const BYTE* Bits() const {
        ::GdiFlush();
        return m_bits;
    }

private:
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_oldBitmap = nullptr;
    HGDIOBJ m_oldFont = nullptr;
    BYTE* m_bits = nullptr;
};

class FontHandle {
public:
    explicit FontHandle(const FontStyle& style)
        : m_font(::CreateFontA(style.height, 0, 0, 0, style.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                               ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               style.antialiased ? ANTIALIASED_QUALITY : NONANTIALIASED_QUALITY,
                               DEFAULT_PITCH, style.face.c_str())) {}
    ~FontHandle() {
        if (m_font) ::DeleteObject(m_font);
    }
    FontHandle(const FontHandle&) = delete;
    FontHandle& operator=(const FontHandle&) = delete;
    HFONT Get() const { return m_font; }

private:
    HFONT m_font;
};

// Advance widths of the codes and the cell height of the font.
bool MeasureGlyphs(HFONT font, int first, int last, std::vector<int>* widths, int* height) {
    HDC dc = ::CreateCompatibleDC(nullptr);
    if (!dc) return false;
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICA metrics = {};
    bool measured = ::GetTextMetricsA(dc, &metrics) != 0;
    *height = metrics.tmHeight;
    widths->clear();
    for (int code = first; measured && code <= last; ++code) {
        const char c = static_cast<char>(code);
        SIZE size = {};
        measured = ::GetTextExtentPoint32A(dc, &c, 1, &size) != 0;
        widths->push_back(static_cast<int>(size.cx));
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    return measured;
}

// The character named on a glyph line; the marks themselves would be read as the line's marks.
char GlyphLabel(int code) {
    return code > 32 && code < 127 && code != '.' && code != ':' ? static_cast<char>(code) : '_';
}

bool WriteDescription(const GlyphStrip& strip, const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const int count = static_cast<int>(strip.widths.size());
    bool written = std::fprintf(file, "bitmap font\n%d\n%d\n%d\n%d\n", strip.firstCode,
                                strip.firstCode + count - 1, count, strip.height) > 0;
    for (int i = 0; written && i < count; ++i) {
        const int code = strip.firstCode + i;
        written = std::fprintf(file, "%c. %d: %d\n", GlyphLabel(code), code, strip.widths[i]) > 0;
    }
    return std::fclose(file) == 0 && written;
}

bool FindEncoder(const wchar_t* mimeType, CLSID* clsid) {
    UINT count = 0;
    UINT size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || size == 0) return false;
    std::vector<BYTE> buffer(size);
    auto* encoders = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    if (Gdiplus::GetImageEncoders(count, size, encoders) != Gdiplus::Ok) return false;
    for (UINT i = 0; i < count; ++i)
        if (std::wcscmp(encoders[i].MimeType, mimeType) == 0) {
            *clsid = encoders[i].Clsid;
            return true;
        }
    return false;
}

bool WritePicture(const std::string& path, const BYTE* pixels, int width, int height, int stride,
                  Gdiplus::PixelFormat pixelFormat, FontImageFormat format) {
    if (!pixels || width <= 0 || height <= 0) return false;
    platform_gdiplus::SessionToken session;
    if (!session.Start()) return false;
    bool saved = false;
    {
        Gdiplus::Bitmap bitmap(width, height, stride, pixelFormat, const_cast<BYTE*>(pixels));
        CLSID encoder;
        if (FindEncoder(format == eFontPng ? L"image/png" : L"image/bmp", &encoder)) {
            std::vector<wchar_t> wide(path.size() + 1, 0);
            ::MultiByteToWideChar(CP_ACP, 0, path.c_str(), static_cast<int>(path.size()), wide.data(),
                                  static_cast<int>(path.size()));
            saved = bitmap.Save(wide.data(), &encoder, nullptr) == Gdiplus::Ok;
        }
    }
    session.Stop();
    return saved;
}

} // namespace

bool DrawGlyphStrip(const FontStyle& style, int first, int last, GlyphStrip* strip) {
    if (!strip || first < 0 || last > 255 || first > last) return false;
    FontHandle font(style);
    if (!font.Get()) return false;
    std::vector<int> widths;
    int height = 0;
    if (!MeasureGlyphs(font.Get(), first, last, &widths, &height) || height <= 0) return false;
    strip->Reset(first, widths, height);
    if (strip->Width() <= 0) return false;
    StripCanvas canvas(font.Get(), strip->Width(), height);
    if (!canvas.IsReady()) return false;
    int x = 0;
    for (int code = first; code <= last; ++code) {
        const char c = static_cast<char>(code);
        ::TextOutA(canvas.Dc(), x, 0, &c, 1);
        x += widths[static_cast<size_t>(code - first)];
    }
    std::memcpy(strip->pixels.data(), canvas.Bits(), strip->pixels.size());
    return true;
}

bool WriteGlyphStrip(const GlyphStrip& strip, const std::string& folder, const std::string& name,
                     FontImageFormat format, std::string* fontName) {
    const std::string base = folder.empty() ? name : folder + "/" + name;
    const std::string image = base + (format == eFontPng ? ".png" : ".bmp");
    if (!WritePicture24(image, strip.pixels.data(), strip.Width(), strip.height, strip.Stride(), format) ||
        !WriteDescription(strip, image + ".description.txt"))
        return false;
    if (fontName) *fontName = base;
    return true;
}

bool GenerateBitmapFont(const FontStyle& style, int first, int last, const std::string& folder,
                        const std::string& name, FontImageFormat format, std::string* fontName) {
    GlyphStrip strip;
    return DrawGlyphStrip(style, first, last, &strip) &&
           WriteGlyphStrip(strip, folder, name, format, fontName);
}

bool WritePicture24(const std::string& path, const BYTE* pixels, int width, int height, int stride,
                    FontImageFormat format) {
    return WritePicture(path, pixels, width, height, stride, PixelFormat24bppRGB, format);
}

bool WritePicture32(const std::string& path, const BYTE* pixels, int width, int height, int stride,
                    FontImageFormat format) {
    return WritePicture(path, pixels, width, height, stride, PixelFormat32bppRGB, format);
}

} // namespace skingen
