/*
 * Builds empty images in a descriptor and releases what a descriptor owns. The header block has a
 * fixed size with room for 256 colours whatever the bit count, so other loaders can copy any
 * accepted colour table into it. Both blocks come from counted memory and go back through Free.
 */
#include "gui/graphics/VQ_DIBLoader.h"

#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQ_DIB.h"

#include <cstring>

// Clears the flags along with the pointers, so a second call releases nothing.
void DIBDescriptor::Free() {
    if (flags & eOwns) {
        FreeCountedMemory(header);
        FreeCountedMemory(bits);
    }
    header = nullptr;
    bits = nullptr;
    flags = 0;
}

namespace vqlibs {
namespace graphics {

BITMAPINFO* AllocDIBHeaderBlock(int width, int height, int bitCount) {
    BITMAPINFO* header = static_cast<BITMAPINFO*>(AllocCountedMemory(kDIBHeaderBlockBytes));
    if (!header) return nullptr;
    std::memset(header, 0, kDIBHeaderBlockBytes);
    BITMAPINFOHEADER& info = header->bmiHeader;
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bitCount);
    info.biCompression = BI_RGB;
    // Entry i becomes grey level i, for instance 128 gives (128, 128, 128); the reserved byte
    // stays 0 from the memset.
    for (int i = 0; i < 256; ++i) {
        RGBQUAD& entry = header->bmiColors[i];
        entry.rgbBlue = entry.rgbGreen = entry.rgbRed = static_cast<BYTE>(i);
    }
    return header;
}

bool CVQ_DIBLoaderFromParams::Load(DIBDescriptor& descriptor) {
    // Ownership is set before allocating, so that Free also releases the one block that was
    // obtained when the other fails.
    descriptor.flags |= DIBDescriptor::eOwns;
    size_t bytes = 0;
    if (m_height <= 0 || m_coloursUsed < 0 || m_coloursUsed > GetDIBMaxColours(m_bitCount) ||
        !GetDIBImageBytes(m_width, m_height, m_bitCount, &bytes)) {
        descriptor.Free();
        return false;
    }
    descriptor.header = AllocDIBHeaderBlock(m_width, m_height, m_bitCount);
    descriptor.bits = static_cast<BYTE*>(AllocCountedMemory(bytes));
    if (!descriptor.header || !descriptor.bits) {
        descriptor.Free();
        return false;
    }
    // Set only now, since the header block starts with 0 here, which in a DIB header stands for
    // the full table of the bit depth.
    descriptor.header->bmiHeader.biClrUsed = static_cast<DWORD>(m_coloursUsed);
    std::memset(descriptor.bits, 0, bytes);
    return true;
}

} // namespace graphics
} // namespace vqlibs
