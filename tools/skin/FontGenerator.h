// Makes bitmap fonts: a strip of glyphs side by side (dark ink on white) and its description file.
#pragma once

#include "platform/WinCommon.h"

#include <string>
#include <vector>

namespace skingen {

// Glyphs of the codes first..first + widths.size() - 1 side by side from x = 0, each as wide as its
// width, all as high as the strip. Pixels are 24-bit B, G, R, top row first, rows packed to 32 bits.
struct GlyphStrip {
    int firstCode = 0;
    std::vector<int> widths;
    int height = 0;
    std::vector<BYTE> pixels;

    int Width() const;
    int Stride() const;
    // Makes a white strip of the widths and height.
    void Reset(int first, const std::vector<int>& glyphWidths, int stripHeight);
    BYTE* Pixel(int x, int y) { return &pixels[static_cast<size_t>(y) * Stride() + x * 3]; }
    const BYTE* Pixel(int x, int y) const { return &pixels[static_cast<size_t>(y) * Stride() + x * 3]; }
};

struct FontStyle {
    std::string face = "Arial";
    int height = 16; // cell height in pixels
    bool bold = false;
    bool antialiased = true;
};

enum FontImageFormat { eFontBmp, eFontPng };

// Draws the codes first..last (0..255) in black on white with GDI, one glyph as wide as the character's
// advance. False when the font or the picture cannot be made.
bool DrawGlyphStrip(const FontStyle& style, int first, int last, GlyphStrip* strip);

// Writes "<folder>/<name>.bmp" or ".png" and "<that file>.description.txt"; the font's name for
// loading ("<folder>/<name>") goes to fontName when given. False when a file cannot be written.
bool WriteGlyphStrip(const GlyphStrip& strip, const std::string& folder, const std::string& name,
                     FontImageFormat format, std::string* fontName = nullptr);

// Both of the above.
bool GenerateBitmapFont(const FontStyle& style, int first, int last, const std::string& folder,
                        const std::string& name, FontImageFormat format, std::string* fontName = nullptr);

// A 24-bit top-down picture (rows packed to 32 bits) written as BMP or PNG through GDI+.
bool WritePicture24(const std::string& path, const BYTE* pixels, int width, int height, int stride,
                    FontImageFormat format);
// The same for a 32-bit top-down picture (the fourth byte ignored).
bool WritePicture32(const std::string& path, const BYTE* pixels, int width, int height, int stride,
                    FontImageFormat format);

} // namespace skingen
