/*
 * Copies the pixels of a GDI bitmap into an owned descriptor with two GetDIBits calls. The first
 * only asks for the size and format, from which the blocks are allocated; the second fills them.
 * Each failure frees whatever was allocated.
 */
#include "gui/graphics/VQ_DIBLoaderFromBitmap.h"

#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQ_DIB.h"

#include <cstring>

namespace vqlibs {
namespace graphics {

namespace {

// The screen's DC, released on every path.
struct ScreenDC {
    // A DC from GetDC has to go back through ReleaseDC, not DeleteDC.
    HDC dc = GetDC(nullptr);
    ~ScreenDC() {
        if (dc) ReleaseDC(nullptr, dc);
    }
    HDC GetSafeHdc() const { return dc; }
};

} // namespace

bool CVQ_DIBLoaderFromBitmap::Load(DIBDescriptor& descriptor) {
    descriptor.flags |= DIBDescriptor::eOwns;
    ScreenDC screen;
    // A zero bit count together with a null pixel pointer makes GetDIBits fill in the header
    // without returning pixels.
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof(info);
    size_t bytes = 0;
    if (!m_bitmap || !screen.GetSafeHdc() ||
        !GetDIBits(screen.GetSafeHdc(), m_bitmap, 0, 0, nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                   DIB_RGB_COLORS) ||
        !GetDIBImageBytes(info.biWidth, info.biHeight, info.biBitCount, &bytes)) {
        descriptor.Free();
        return false;
    }
    // GetDIBits may write a full colour table (or masks) behind the header: room for 256 entries.
    descriptor.header = static_cast<BITMAPINFO*>(AllocCountedMemory(kDIBHeaderBlockBytes));
    descriptor.bits = static_cast<BYTE*>(AllocCountedMemory(bytes));
    if (!descriptor.header || !descriptor.bits) {
        descriptor.Free();
        return false;
    }
    std::memset(descriptor.header, 0, kDIBHeaderBlockBytes);
    // The second call takes the wanted size and format from this header, so it must be in place
    // beforehand.
    descriptor.header->bmiHeader = info;
    // The line count must be positive, while biHeight is negative for a top-down image; hence abs.
    if (GetDIBits(screen.GetSafeHdc(), m_bitmap, 0, static_cast<UINT>(abs(info.biHeight)), descriptor.bits,
                  descriptor.header, DIB_RGB_COLORS) == 0) {
        descriptor.Free();
        return false;
    }
    // Gives the two colours of a 1-bit image as an explicit count.
    if (descriptor.header->bmiHeader.biBitCount == 1) descriptor.header->bmiHeader.biClrUsed = 2;
    return true;
}

} // namespace graphics
} // namespace vqlibs
