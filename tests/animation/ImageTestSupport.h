// Pictures of the image-effect tests: 24-bit bottom-up pixel buffers, a driven clock, a temporary
// folder, and pictures written with GDI+ (PNG to look at, JPEG textures).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A bottom-up picture of width x height with rows padded to 4 bytes; (x, y) counts from the top left.
struct Picture {
    int width;
    int height;
    int bytesPerPixel;
    std::vector<unsigned char> bytes;

    Picture(int w, int h, int bitsPerPixel = 24)
        : width(w), height(h), bytesPerPixel(bitsPerPixel / 8), bytes(static_cast<size_t>(Stride()) * h, 0) {}
    int Stride() const { return (width * bytesPerPixel + 3) & ~3; }
    unsigned char* At(int x, int y) {
        return &bytes[static_cast<size_t>(height - 1 - y) * Stride() + x * bytesPerPixel];
    }
    const unsigned char* At(int x, int y) const {
        return &bytes[static_cast<size_t>(height - 1 - y) * Stride() + x * bytesPerPixel];
    }
    void Set(int x, int y, unsigned char b, unsigned char g, unsigned char r) {
        unsigned char* p = At(x, y);
        p[0] = b;
        p[1] = g;
        p[2] = r;
    }
};

// A picture with a different colour in every pixel.
Picture Gradient(int width, int height);

// The clock of the image effects, moved by hand while a test runs.
class DrivenClock {
public:
    DrivenClock();
    ~DrivenClock();
    static uint32_t now;
};

// A fresh folder under the temporary folder, removed with its files and subfolders.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Writes 0xAARRGGBB pixels (row 0 at the top) with GDI+'s encoder ("image/png" or "image/jpeg").
bool SaveArgb(const std::vector<uint32_t>& argb, int width, int height, const std::string& path,
              const wchar_t* mimeType);
// Copies the picture, each pixel as scale x scale pixels, into a strip of frames at (x0, y0).
void AppendFrame(std::vector<uint32_t>& strip, int stripWidth, int x0, int y0, const Picture& frame,
                 int scale);
