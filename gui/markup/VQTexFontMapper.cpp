#include "gui/markup/VQTexFontMapper.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// An open C file, closed on every path.
class OpenCFile {
public:
    OpenCFile() = default;
    ~OpenCFile() { Close(); }
    OpenCFile(const OpenCFile&) = delete;
    OpenCFile& operator=(const OpenCFile&) = delete;
    FILE* Get() const { return m_file; }
    bool Open(const std::string& path, const char* mode) {
        Close();
        m_file = std::fopen(path.c_str(), mode);
        return m_file != nullptr;
    }
    void Close() {
        if (m_file) std::fclose(m_file);
        m_file = nullptr;
    }

private:
    FILE* m_file = nullptr;
};

} // namespace

CVQTexFontMapper::CVQTexFontMapper()
    : m_lowest(kCodes - 1), m_highest(0), m_glyphHeight(0), m_textColor(RGB(0, 0, 0)),
      m_backgroundColor(RGB(255, 255, 255)), m_backgroundMode(0), m_captured{0, 0, 0, 0}, m_loaded(false),
      m_capturedWidth(0), m_capturedHeight(0) {
    std::memset(m_widths, 0, sizeof(m_widths));
}

CVQTexFontMapper::~CVQTexFontMapper() = default;

void CVQTexFontMapper::Reset() {
    std::memset(m_widths, 0, sizeof(m_widths));
    for (CVQ_DIB& glyph : m_glyphs)
        glyph.Free();
    m_lowest = kCodes - 1;
    m_highest = 0;
    m_glyphHeight = 0;
    m_loaded = false;
}

bool CVQTexFontMapper::Load(const char* name) {
    Reset();
    if (!name || std::strlen(name) > kMaxFontName) return false;
    std::string imagePath = std::string(name) + ".bmp";
    OpenCFile probe;
    if (!probe.Open(imagePath, "rb")) {
        imagePath = std::string(name) + ".png";
        if (!probe.Open(imagePath, "rb")) return false;
    }
    OpenCFile description;
    const bool opened = description.Open(imagePath + ".description.txt", "rt");
    probe.Close();
    if (!opened) return false;
    const bool read = ReadDescription(description.Get());
    description.Close();
    CVQ_DIB image;
    if (!read || !image.Load(imagePath.c_str(), 0) || !CutGlyphs(image)) {
        Reset();
        return false;
    }
    m_loaded = true;
    return true;
}

bool CVQTexFontMapper::CutGlyphs(const CVQ_DIBBase& image) {
    const int imageWidth = image.GetWidth();
    m_glyphHeight = std::abs(image.GetHeight());
    long long x = 0;
    for (int code = m_lowest; code <= m_highest; ++code) {
        const int width = m_widths[code];
        // A glyph wider than the whole image is a broken description.
        if (width > imageWidth) return false;
        // Glyphs running past the image are cut at its edge; those beyond it stay empty.
        if (width > 0 && x < imageWidth) {
            const RECT part = {static_cast<LONG>(x), 0,
                               static_cast<LONG>(std::min<long long>(x + width, imageWidth)), m_glyphHeight};
            if (!m_glyphs[code].CopyFrom(&image, &part)) return false;
        }
        x += width;
    }
    return true;
}
