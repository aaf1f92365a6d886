// The BMP file parser shared by the BMP loader and the legacy DIB class.
#pragma once

#include "platform/WinCommon.h"

#include <cstddef>

namespace vqlibs {
namespace graphics {

// Bytes of a BMP file, read whole or not at all.
class IDIBByteSource {
public:
    virtual ~IDIBByteSource() = default;
    virtual bool ReadAll(void* buffer, size_t bytes) = 0;
    // Offset counted from where the file header starts.
    virtual bool SeekTo(long long offset) = 0;
};

enum EBMPReadResult {
    eBMPOk,
    eBMPShortFileHeader,
    eBMPNotBitmap,
    eBMPShortInfoHeader,
    eBMPUnknownHeader,
    eBMPShortCoreHeader,
    eBMPBadLayout, // sizes, bit count or colour count the image cannot have
    eBMPNoHeaderMemory,
    eBMPShortColourTable,
    eBMPShortTriples,
    eBMPNoPixelMemory,
    eBMPShortPixels,
};

struct BMPMemory {
    void* (*allocate)(size_t bytes);
    void (*release)(void* block);
};

// Reads file header, info or core header, colour table and the pixel rows into a 1064-byte header
// block and a pixel block of the image size; on failure nothing is left allocated.
EBMPReadResult ReadBMP(IDIBByteSource& source, const BMPMemory& memory, BITMAPINFO** header, BYTE** bits);

} // namespace graphics
} // namespace vqlibs
