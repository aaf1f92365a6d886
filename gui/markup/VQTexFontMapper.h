// A bitmap font: glyph widths by character code, read from the font's description file.
#pragma once

#include "platform/WinCommon.h"

#include <cstdio>
#include <string>

class CVQTexFontMapper {
public:
    static const int kCodes = 256;
    // Longest header line and glyph line read, line end included.
    static const size_t kMaxHeaderLine = 256;
    static const size_t kMaxGlyphLine = 1023;
    // Larger description files are refused.
    static const long kMaxDescriptionSize = 1 << 20;

    CVQTexFontMapper();
    virtual ~CVQTexFontMapper() = default;
    CVQTexFontMapper(const CVQTexFontMapper&) = delete;
    CVQTexFontMapper& operator=(const CVQTexFontMapper&) = delete;

    // Reads the description from an open text file: a header line, four integers (the fourth is the
    // glyph height) and one "<x>.<x><code>...:<x><width>" line per glyph. False for a malformed file
    // (the widths read so far stay).
    bool ReadDescription(FILE* file);
    bool ReadDescription(const std::string& text);

    int GetGlyphWidth(int code) const { return code >= 0 && code < kCodes ? m_widths[code] : 0; }
    int GetLowestCode() const { return m_lowest; }
    int GetHighestCode() const { return m_highest; }
    int GetGlyphHeight() const { return m_glyphHeight; }

private:
    bool ReadGlyphLine(const std::string& line);

    int m_widths[kCodes];
    int m_lowest;
    int m_highest;
    int m_glyphHeight;
};
