// A bitmap font: one image holds every glyph side by side, a description file gives each glyph's
// character code and width. Glyphs are scaled to the drawn height and tinted: dark pixels take the text
// colour, white ones the background, greys blend between the two.
#pragma once

#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/WinCommon.h"

#include <cstdio>
#include <string>
#include <vector>

class CVQTexFontMapper {
public:
    static const int kCodes = 256;
    // Longest header line and glyph line read, line end included.
    static const size_t kMaxHeaderLine = 256;
    static const size_t kMaxGlyphLine = 1023;
    // Larger description files are refused.
    static const long kMaxDescriptionSize = 1 << 20;
    // Longest file name (image or description) and so the longest font name handed to Load.
    static const size_t kMaxFileName = 255;
    static const size_t kMaxFontName = kMaxFileName - 20;
    // Background mode bit: blend over the captured background instead of the background colour.
    enum { eBlendOverCapture = 0x1 };

    CVQTexFontMapper();
    virtual ~CVQTexFontMapper();
    CVQTexFontMapper(const CVQTexFontMapper&) = delete;
    CVQTexFontMapper& operator=(const CVQTexFontMapper&) = delete;

    // Loads "<name>.bmp", or else "<name>.png", with "<image file>.description.txt". False (and not
    // loaded) on any failure.
    bool Load(const char* name);

    // Reads the description from an open text file: a header line, four integers (the fourth is the
    // glyph height) and one "<x>.<x><code>...:<x><width>" line per glyph. False for a malformed file
    // (the widths read so far stay).
    bool ReadDescription(FILE* file);
    bool ReadDescription(const std::string& text);

    void SetTextColor(COLORREF color) { m_textColor = color; }
    void SetBackgroundColor(COLORREF color) { m_backgroundColor = color; }
    void SetBackgroundMode(int flags) { m_backgroundMode = flags; }
    // Copies the DC's rectangle as the background glyphs blend over in eBlendOverCapture mode: a glyph
    // pixel takes the captured pixel at its own offset from the text's top-left, and the background
    // colour where that offset lies outside the capture.
    bool CaptureBackground(HDC dc, RECT rect);

    // Draws the bytes at (x, y), scaled to the height; bytes outside the font's codes are skipped.
    // False when not loaded, for bad arguments or when the picture cannot be made.
    bool DrawText(HDC dc, int x, int y, const unsigned char* text, int length, int height);
    // One tinted glyph scaled to width x height at (x, y) of the memory DC; nothing when it cannot be
    // scaled.
    void DrawGlyph(HDC dc, const CVQ_DIBBase& glyph, int x, int y, int width, int height);

    bool IsLoaded() const { return m_loaded; }
    int GetGlyphWidth(int code) const { return code >= 0 && code < kCodes ? m_widths[code] : 0; }
    int GetLowestCode() const { return m_lowest; }
    int GetHighestCode() const { return m_highest; }
    int GetGlyphHeight() const { return m_glyphHeight; }

private:
    void Reset();
    bool ReadGlyphLine(const std::string& line);
    bool CutGlyphs(const CVQ_DIBBase& image);
    // The colour a glyph pixel at (x, y) of the memory picture blends over.
    COLORREF BaseColorAt(int x, int y) const;

    int m_widths[kCodes];
    CVQ_DIB m_glyphs[kCodes];
    int m_lowest;
    int m_highest;
    int m_glyphHeight;
    COLORREF m_textColor;
    COLORREF m_backgroundColor;
    CVQDCLayer m_background;
    int m_backgroundMode;
    RECT m_captured;
    bool m_loaded;
    // The captured pixels (0x00RRGGBB, top row first), read once at capture.
    std::vector<DWORD> m_capturedPixels;
    int m_capturedWidth;
    int m_capturedHeight;
};
