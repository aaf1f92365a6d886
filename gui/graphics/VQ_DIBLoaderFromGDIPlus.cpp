/*
 * Turns an image file into a bottom-up DIB held in counted memory, with GDI+ doing the decoding
 * and the pixel conversion. Load opens the file as a bitmap, checks its size, locks it in the
 * chosen pixel format and copies the locked rows in reverse order into the descriptor. Two small
 * guards dispose of the bitmap and unlock its pixels on return. Each failure frees the descriptor
 * and returns false.
 */
#include "gui/graphics/VQ_DIBLoaderFromGDIPlus.h"

#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQGDIPlusToken.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/WinGdiPlus.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace Gdiplus;

namespace vqlibs {
namespace graphics {

namespace {

struct BitmapCloser {
    void operator()(GpBitmap* bitmap) const { DllExports::GdipDisposeImage(bitmap); }
};

// Locked read-only pixels, unlocked on every path.
class LockedBits {
public:
    LockedBits(GpBitmap* bitmap, int width, int height, PixelFormat format) : m_bitmap(bitmap) {
        // The rectangle spans the whole image. If the lock fails, m_data describes no pixels, so
        // IsLocked must be asked before Data is used.
        GpRect rect(0, 0, width, height);
        m_locked = DllExports::GdipBitmapLockBits(bitmap, &rect, ImageLockModeRead, format, &m_data) == Ok;
    }
    ~LockedBits() {
        if (m_locked) DllExports::GdipBitmapUnlockBits(m_bitmap, &m_data);
    }
    LockedBits(const LockedBits&) = delete;
    LockedBits& operator=(const LockedBits&) = delete;

    bool IsLocked() const { return m_locked; }
    const BitmapData& Data() const { return m_data; }

private:
    GpBitmap* m_bitmap;
    BitmapData m_data = {};
    bool m_locked = false;
};

} // namespace

bool CVQ_DIBLoaderFromGDIPlus::Load(DIBDescriptor& descriptor) {
    // Set before the first check, so that Free sees the flag on the failure paths as well.
    descriptor.flags |= DIBDescriptor::eOwns;
    EnsureGdiplusStarted();
    if (m_path.IsEmpty() || !IsGdiplusRunning()) {
        descriptor.Free();
        return false;
    }
    const int length = m_path.GetLength();
    // The conversion is given the length without the terminator and so writes none; the extra
    // zeroed element ends the string. A multibyte path needs no more wide characters than it has
    // bytes, so length is enough.
    std::vector<wchar_t> wide(static_cast<size_t>(length) + 1, 0);
    MultiByteToWideChar(CP_ACP, 0, m_path.GetString(), length, wide.data(), length);
    GpBitmap* opened = nullptr;
    if (DllExports::GdipCreateBitmapFromFile(wide.data(), &opened) != Ok || !opened) {
        descriptor.Free();
        return false;
    }
    std::unique_ptr<GpBitmap, BitmapCloser> bitmap(opened);
    UINT width = 0;
    UINT height = 0;
    DllExports::GdipGetImageWidth(bitmap.get(), &width);
    DllExports::GdipGetImageHeight(bitmap.get(), &height);
    const PixelFormat format = m_format == eFormat32Premultiplied ? PixelFormat32bppPARGB
                               : m_format == eFormat32            ? PixelFormat32bppRGB
                                                                  : PixelFormat24bppRGB;
    const int bitCount = m_format == eFormat32Premultiplied || m_format == eFormat32 ? 32 : 24;
    size_t bytes = 0;
    // A size query that fails leaves its 0 here and is refused. The upper limits come before the
    // casts, which would otherwise turn a large size negative.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF ||
        !GetDIBImageBytes(static_cast<int>(width), static_cast<int>(height), bitCount, &bytes)) {
        descriptor.Free();
        return false;
    }
    // Declared after bitmap and therefore destroyed first: the pixels are unlocked before the
    // image is disposed of.
    LockedBits locked(bitmap.get(), static_cast<int>(width), static_cast<int>(height), format);
    if (!locked.IsLocked()) {
        descriptor.Free();
        return false;
    }
    if (m_format == eFormat32Premultiplied) descriptor.flags |= DIBDescriptor::ePremultiplied;
    descriptor.header = static_cast<BITMAPINFO*>(AllocCountedMemory(sizeof(BITMAPINFO)));
    descriptor.bits = static_cast<BYTE*>(AllocCountedMemory(bytes));
    const int stride = GetDIBStride(static_cast<int>(width), bitCount);
    // Signed and 64 bits wide because GDI+ reports a negative stride for bottom-up data; r *
    // lockedStride below then steps backwards instead of wrapping as unsigned.
    const long long lockedStride = locked.Data().Stride;
    // Only the pixel bytes, without padding: 5 pixels at 24 bits take 15 bytes of a 16-byte DIB
    // row, and the loop zeroes the last one.
    const long long rowBytes = static_cast<long long>(width) * (bitCount / 8);
    if (!descriptor.header || !descriptor.bits ||
        (lockedStride < 0 ? -lockedStride : lockedStride) < rowBytes) {
        descriptor.Free();
        return false;
    }
    std::memset(descriptor.header, 0, sizeof(BITMAPINFO));
    BITMAPINFOHEADER& info = descriptor.header->bmiHeader;
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = static_cast<LONG>(width);
    info.biHeight = static_cast<LONG>(height);
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bitCount);
    info.biCompression = BI_RGB;
    // Picture row r from the top becomes memory row height - 1 - r (bottom-up), with the decoder's stride.
    const BYTE* scan0 = static_cast<const BYTE*>(locked.Data().Scan0);
    for (UINT r = 0; r < height; ++r) {
        BYTE* out = descriptor.bits + static_cast<long long>(height - 1 - r) * stride;
        std::memcpy(out, scan0 + r * lockedStride, static_cast<size_t>(rowBytes));
        std::memset(out + rowBytes, 0, static_cast<size_t>(stride - rowBytes));
    }
    return true;
}

} // namespace graphics
} // namespace vqlibs
