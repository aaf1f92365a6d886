// Test images made here: BMP bytes built field by field, PNG and JPEG files written by GDI+, and a
// fresh temporary folder per test.
#pragma once

#include "gui/graphics/VQ_DIB.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

typedef std::vector<uint8_t> Bytes;

class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return m_folder + name; }
    std::string Write(const std::string& name, const Bytes& bytes) const;
    Bytes Read(const std::string& name) const;

private:
    std::string m_folder;
};

// Pixels as 0xAARRGGBB, row 0 at the top.
struct TestPicture {
    int width;
    int height;
    std::vector<uint32_t> argb;
    TestPicture(int w, int h, uint32_t fill = 0xFF000000)
        : width(w), height(h), argb(static_cast<size_t>(w) * h, fill) {}
    uint32_t& At(int x, int y) { return argb[static_cast<size_t>(y) * width + x]; }
    void Fill(int left, int top, int right, int bottom, uint32_t colour);
};

// Writes the picture with GDI+'s encoder ("image/png" or "image/jpeg"); true on success.
bool SavePicture(const TestPicture& picture, const std::string& path, const wchar_t* mimeType);

// A BMP file: file header, info header (40 bytes, or 12 for a core header; other sizes are written
// as a header of that size), colour table and rows as given.
struct BmpLayout {
    int headerSize = 40;
    int width = 2;
    int height = 2;
    int bitCount = 24;
    uint32_t coloursUsed = 0;
    int tableEntries = 0; // colour entries written (triples for a core header)
    int extraPixelBytes = 0;
};
Bytes MakeBmp(const BmpLayout& layout, const Bytes& table = Bytes(), const Bytes& pixels = Bytes());

// An image of the size and bit count with pixel (x, y) = colour(x, y) (B, G, R, A bytes).
void PaintImage(CVQ_DIBBase& image, uint32_t (*colour)(int x, int y));
// B, G, R(, A) bytes at image row y, column x.
uint32_t RawPixel(const CVQ_DIBBase& image, int x, int y);
