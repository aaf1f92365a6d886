// Surfaces with readable pixels for the drawing tests, and a PNG writer to look at them.
#pragma once

#include "platform/mfc/Mfc.h"

#include <gtest/gtest.h>

#include <string>

// A memory DC holding a 32-bit top-down DIB section whose pixels can be read and written directly.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(0, 0, 0));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Dc() const { return m_dc.GetSafeHdc(); }
    CDC* Cdc() { return &m_dc; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Raw B, G, R, A of a pixel (GDI work is flushed first).
    DWORD& Raw(int x, int y);
    // The pixel as a COLORREF, alpha left out.
    COLORREF Pixel(int x, int y);
    void Fill(COLORREF colour, BYTE alpha = 0);
    void SetPixelRaw(int x, int y, COLORREF colour, BYTE alpha) {
        Raw(x, y) = (static_cast<DWORD>(alpha) << 24) | (GetRValue(colour) << 16) | (GetGValue(colour) << 8) |
                    GetBValue(colour);
    }
    // Writes the picture as a PNG into the build's bin folder (the temporary folder without one); returns
    // the path, empty on failure.
    std::string SavePng(const char* name);

private:
    int m_width;
    int m_height;
    CDC m_dc;
    HBITMAP m_section = NULL;
    HGDIOBJ m_previous = NULL;
    DWORD* m_bits = nullptr;
};

// A skin whose pixels are all different: R = 16 x + 8, G = 16 y + 8, B = the given tag; alpha 0 is an
// opaque skin as drawn from a 24-bit image.
void PaintUniqueSkin(Canvas& canvas, BYTE tag, BYTE alpha = 255);
COLORREF UniqueSkinPixel(int x, int y, BYTE tag);

class CVQ_DIBBase;
// Makes image a width x height image of the bit count (24 or 32; top-down when asked) whose pixel (x, y)
// counted from the top is colour(x, y), with alpha 255 in 32-bit pixels.
void MakeImage(CVQ_DIBBase& image, int width, int height, int bitCount, bool topDown,
               COLORREF (*colour)(int x, int y));
// Writes one pixel of a 24- or 32-bit image (row from the top).
void SetImagePixel(CVQ_DIBBase& image, int x, int y, COLORREF colour, BYTE alpha = 255);

// Each channel of two colours within the tolerance.
::testing::AssertionResult ColoursNear(COLORREF expected, COLORREF actual, int tolerance);
