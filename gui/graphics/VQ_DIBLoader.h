// What an image loader fills, the loader interface and the loader of empty images.
#pragma once

#include "platform/WinCommon.h"

#include <cstddef>

// Header (info header + colour table), pixel rows and flags of a packed DIB being built.
struct DIBDescriptor {
    enum { eOwns = 0x1, ePremultiplied = 0x2 };

    BITMAPINFO* header = nullptr;
    BYTE* bits = nullptr;
    DWORD flags = 0;

    // Releases header and bits when owned; always leaves the descriptor empty.
    void Free();
};

// Bytes of the header block every new image gets: an info header and 256 colour entries.
const size_t kDIBHeaderBlockBytes = sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD);

class IVQ_DIBLoader {
public:
    virtual ~IVQ_DIBLoader() = default;
    // Fills an empty descriptor; on failure the descriptor is left empty.
    virtual bool Load(DIBDescriptor& descriptor) = 0;
};

namespace vqlibs {
namespace graphics {

// A zero-filled bottom-up image with a grey-ramp colour table.
class CVQ_DIBLoaderFromParams : public IVQ_DIBLoader {
public:
    CVQ_DIBLoaderFromParams(int width, int height, int bitCount, int coloursUsed)
        : m_width(width), m_height(height), m_bitCount(bitCount), m_coloursUsed(coloursUsed) {}
    bool Load(DIBDescriptor& descriptor) override;

private:
    int m_width;
    int m_height;
    int m_bitCount;
    int m_coloursUsed;
};

// A 1064-byte header block, zeroed, with a 40-byte info header of the size and bit count and the grey
// ramp; null without memory.
BITMAPINFO* AllocDIBHeaderBlock(int width, int height, int bitCount);

} // namespace graphics
} // namespace vqlibs
