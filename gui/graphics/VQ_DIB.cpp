/*
 * Holds a device-independent bitmap as a header block and a pixel block, and gives measured access
 * to both. File, bitmap and blank-image creation each build a loader and pass through LoadFrom,
 * which hands the finished blocks to Attach; Attach frees the earlier image and sets the flags
 * anew. The free functions do the size, row and palette arithmetic that the class relies on.
 * Rotation and resizing wrap the pixels of two existing images in IPL headers and let the library
 * write into the target.
 */
#include "gui/graphics/VQ_DIB.h"

#include "foundation/VqPath.h"
#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQ_DIBLoader.h"
#include "gui/graphics/VQ_DIBLoaderFromBMP.h"
#include "gui/graphics/VQ_DIBLoaderFromBitmap.h"
#include "gui/graphics/VQ_DIBLoaderFromGDIPlus.h"
#include "gui/graphics/VQ_DIBLoaderFromJPG.h"
#include "platform/ipl/Ipl.h"

#include <cstring>

using namespace vqlibs::graphics;

IMPLEMENT_DYNCREATE(CVQ_DIBBase, CObject)

bool CVQ_DIBBase::s_bDefaultKeepCachedBitmap = false;

namespace {

bool IsKnownBitCount(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

// Rows are padded to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31) / 32 = 4
// units, so 16 bytes. The 64-bit arithmetic keeps width x bitCount from overflowing an int.
long long StrideOf(long long width, long long bitCount) {
    return (width * bitCount + 31) / 32 * 4;
}

} // namespace

int GetDIBStride(int width, int bitCount) {
    if (width <= 0 || bitCount <= 0) return 0;
    long long stride = StrideOf(width, bitCount);
    return stride > 0x7FFFFFFF ? 0 : static_cast<int>(stride);
}

bool GetDIBImageBytes(int width, int height, int bitCount, size_t* bytes) {
    // A negative height means top-down and is valid. INT_MIN is refused because it has no positive
    // counterpart as an int.
    if (width <= 0 || height == 0 || height == INT_MIN || !IsKnownBitCount(bitCount)) return false;
    const long long rows = height < 0 ? -static_cast<long long>(height) : height;
    const long long size = StrideOf(width, bitCount) * rows;
    if (size <= 0 || size > kMaxDIBImageBytes) return false;
    if (bytes) *bytes = static_cast<size_t>(size);
    return true;
}

BYTE* GetDIBScanLine(const BITMAPINFO* header, BYTE* bits, int row, int height) {
    if (!header || !bits) return nullptr;
    const long long rows = height < 0 ? -static_cast<long long>(height) : height;
    if (row < 0 || row >= rows) return nullptr;
    const long long stride = StrideOf(header->bmiHeader.biWidth, header->bmiHeader.biBitCount);
    // Rows are counted from the top of the picture, whichever way they are stored. With height 10,
    // row 0 is stored row 9; with height -10 it is stored row 0.
    const long long index = height > 0 ? height - row - 1 : row;
    return bits + index * stride;
}

int GetDIBMaxColours(int bitCount) {
    return bitCount == 1 ? 2 : bitCount == 4 ? 16 : 256;
}

int GetDIBColorTableSize(const BITMAPINFO* header) {
    if (!header) return -1;
    auto byBitCount = [](int bitCount) {
        return bitCount == 1 ? 2 : bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
    };
    // The core header is shorter and has its bit count at another offset, so its size must be
    // checked before any other field is read.
    if (header->bmiHeader.biSize == sizeof(BITMAPCOREHEADER))
        return byBitCount(reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcBitCount);
    const int bitCount = header->bmiHeader.biBitCount;
    const DWORD used = header->bmiHeader.biClrUsed;
    // Zero means the full table for the depth, which is 256 entries at 8 bits and none at 16 or
    // more.
    if (used == 0) return byBitCount(bitCount);
    // A count beyond the depth's limit is rejected, so 17 entries at 4 bits give -1.
    if (used > static_cast<DWORD>(GetDIBMaxColours(bitCount))) return -1;
    return static_cast<int>(used);
}

CVQ_DIBBase::CVQ_DIBBase()
    : m_pHeader(nullptr), m_pBits(nullptr), m_hCachedBitmap(nullptr), m_dwFlags(0),
      m_bKeepCachedBitmap(s_bDefaultKeepCachedBitmap), m_rect{0, 0, 0, 0} {}

CVQ_DIBBase::CVQ_DIBBase(const CVQ_DIBBase* source) : CVQ_DIBBase() {
    if (source && !source->IsEmpty()) CopyFrom(source, nullptr);
}

CVQ_DIBBase::~CVQ_DIBBase() {
    Free();
}

CVQ_DIB::~CVQ_DIB() = default;

void CVQ_DIBBase::Free() {
    // One flag covers both blocks: either both belong to this object or neither does. The cached
    // bitmap is deleted in both cases.
    if (m_dwFlags & eOwnsMemory) {
        FreeCountedMemory(m_pHeader);
        FreeCountedMemory(m_pBits);
    }
    if (m_hCachedBitmap) DeleteObject(m_hCachedBitmap);
    m_pHeader = nullptr;
    m_pBits = nullptr;
    m_hCachedBitmap = nullptr;
    m_dwFlags = 0;
}

void CVQ_DIBBase::Attach(BITMAPINFO* header, BYTE* bits, bool owns, bool premultiplied) {
    // The old blocks go before the new pointers are stored, so header and bits must not lie in
    // memory this object still owns.
    Free();
    m_pHeader = header;
    m_pBits = bits;
    // New pixels: copies made of earlier ones are stale, even where the memory is the same.
    m_dwFlags = (owns ? eOwnsMemory : 0) | (premultiplied ? ePremultiplied : 0) | eCachedBitmapStale;
}

bool CVQ_DIBBase::AttachUnowned(BITMAPINFO* header, BYTE* bits) {
    if (!header || !bits) return false;
    Attach(header, bits, false, false);
    return true;
}

bool CVQ_DIBBase::LoadFrom(IVQ_DIBLoader& loader) {
    DIBDescriptor descriptor;
    // Nothing is attached until both blocks are there, so a failed load leaves the earlier image
    // in place.
    if (!loader.Load(descriptor) || !descriptor.header || !descriptor.bits) {
        descriptor.Free();
        return false;
    }
    Attach(descriptor.header, descriptor.bits, (descriptor.flags & DIBDescriptor::eOwns) != 0,
           (descriptor.flags & DIBDescriptor::ePremultiplied) != 0);
    return true;
}

bool CVQ_DIBBase::Load(const char* path, int format) {
    if (!path) return false;
    const VqOSAL::VqPath file(path);
    const char* extension = file.GetExtension();
    bool loaded = false;
    // The extension alone picks the loader, ignoring case; format matters only for .png. An
    // unknown extension returns before the path and rectangle are touched.
    if (_stricmp(extension, ".jpg") == 0 || _stricmp(extension, ".jpeg") == 0)
        loaded = LoadJPG(path);
    else if (_stricmp(extension, ".bmp") == 0)
        loaded = LoadBMP(path);
    else if (_stricmp(extension, ".png") == 0)
        loaded = LoadGDIPlus(path, format);
    else
        return false;
    m_strPath = path;
    m_rect = RECT{0, 0, 0, 0};
    // The stored height is negative for a top-down image; the rectangle needs the row count.
    if (m_pHeader) m_rect = RECT{0, 0, GetWidth(), abs(GetHeight())};
    return loaded;
}

bool CVQ_DIBBase::LoadBMP(const char* path) {
    CVQ_DIBLoaderFromBMP loader(path);
    return LoadFrom(loader);
}

bool CVQ_DIBBase::LoadJPG(const char* path) {
    CVQ_DIBLoaderFromJPG loader(path);
    return LoadFrom(loader);
}

bool CVQ_DIBBase::LoadGDIPlus(const char* path, int format) {
    CVQ_DIBLoaderFromGDIPlus loader(path, format);
    return LoadFrom(loader);
}

bool CVQ_DIBBase::LoadFromBitmap(HBITMAP bitmap) {
    CVQ_DIBLoaderFromBitmap loader(bitmap);
    return LoadFrom(loader);
}

bool CVQ_DIBBase::Create(int width, int height, int bitCount, int coloursUsed) {
    CVQ_DIBLoaderFromParams loader(width, height, bitCount, coloursUsed);
    return LoadFrom(loader);
}

int CVQ_DIBBase::GetWidth() const {
    return m_pHeader ? m_pHeader->bmiHeader.biWidth : -1;
}

// The sign gives the row order. A top-down image of one row also has height -1, so this value is
// no test for an empty object.
int CVQ_DIBBase::GetHeight() const {
    return m_pHeader ? m_pHeader->bmiHeader.biHeight : -1;
}

int CVQ_DIBBase::GetBitCount() const {
    return m_pHeader ? m_pHeader->bmiHeader.biBitCount : 24;
}

int CVQ_DIBBase::GetStride() const {
    return m_pHeader ? GetDIBStride(GetWidth(), GetBitCount()) : 0;
}

int CVQ_DIBBase::GetImageSize() const {
    size_t bytes = 0;
    if (IsEmpty() || !GetDIBImageBytes(GetWidth(), GetHeight(), GetBitCount(), &bytes)) return 0;
    return static_cast<int>(bytes);
}

// Depths below 8 bits yield 0, which GetPixel takes as a format it cannot read.
int CVQ_DIBBase::BytesPerPixel() const {
    const int bitCount = GetBitCount();
    return bitCount == 8                      ? 1
           : bitCount == 16 || bitCount == 15 ? 2
           : bitCount == 24                   ? 3
           : bitCount == 32                   ? 4
                                              : 0;
}

BYTE* CVQ_DIBBase::GetScanLine(int row) const {
    return GetDIBScanLine(m_pHeader, m_pBits, row, m_pHeader ? GetHeight() : 0);
}

COLORREF CVQ_DIBBase::GetPixel(POINT point) const {
    // Magenta stands for "no pixel", so a pixel that really has this colour cannot be told apart
    // from a failure.
    const COLORREF none = 0xFF00FF;
    if (IsEmpty() || BytesPerPixel() == 0) return none;
    if (point.x < 0 || point.x >= GetWidth() || point.y < 0 || point.y >= abs(GetHeight())) return none;
    return GetPixelAt(point.x, point.y);
}

// The row is checked through GetScanLine but x is not; callers must keep it within 0 and the
// width.
COLORREF CVQ_DIBBase::GetPixelAt(int x, int y) const {
    const BYTE* row = GetScanLine(y);
    if (!row) return 0xFF00FF;
    switch (GetBitCount()) {
    case 8: {
        const int index = row[x];
        // The palette may be shorter than 256 entries: with 16 colours, index 20 would read past
        // its end.
        if (index >= GetDIBColorTableSize(m_pHeader)) return 0xFF00FF;
        const RGBQUAD& entry = m_pHeader->bmiColors[index];
        return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
    }
    case 16: {
        // The pixel is read as 5-5-5 with red on top. Repeating the high bits in the low ones
        // stretches 31 to 255 and 16 to 132, where a plain shift would stop at 248.
        const unsigned value = row[2 * x] | (row[2 * x + 1] << 8);
        auto expand = [](unsigned five) { return static_cast<BYTE>((five << 3) | (five >> 2)); };
        return RGB(expand((value >> 10) & 31), expand((value >> 5) & 31), expand(value & 31));
    }
    case 24:
    case 32: {
        // Blue comes first in memory; the fourth byte of a 32-bit pixel is ignored.
        const BYTE* p = row + x * BytesPerPixel();
        return RGB(p[2], p[1], p[0]);
    }
    default:
        return 0xFF00FF;
    }
}

bool CVQ_DIBBase::FillIplHeader(IplImage* image) const {
    if (IsEmpty() || !image) return false;
    const int width = GetWidth();
    const int height = GetHeight();
    const int bitCount = GetBitCount();
    int channels = 0;
    if (bitCount == 32 || bitCount == 24) {
        // One-pixel rows and columns are accepted, so that they can be stretched.
        if (width < 1 || height < 1) return false;
        channels = bitCount / 8;
    } else if (bitCount == 8) {
        if (width < 1 || height == 0) return false;
        channels = 1;
    } else {
        return false;
    }
    std::memset(image, 0, sizeof(IplImage));
    image->nSize = sizeof(IplImage);
    image->nChannels = channels;
    image->depth = IPL_DEPTH_8U;
    // These fields are four characters wide with no room for a terminator after "Gray", so they
    // are copied as bytes.
    std::memcpy(image->colorModel, channels == 1 ? "Gray" : "RGB\0", 4);
    std::memcpy(image->channelSeq, channels == 1 ? "GRAY" : "BGR\0", 4);
    image->dataOrder = IPL_DATA_ORDER_PIXEL;
    // The origin carries the row order, because the height given below is always positive. Only
    // 8-bit images can be top-left here, as colour images with a negative height were refused
    // above.
    image->origin = height > 0 ? IPL_ORIGIN_BL : IPL_ORIGIN_TL;
    image->align = IPL_ALIGN_4BYTES;
    image->width = width;
    image->height = abs(height);
    image->imageSize = GetImageSize();
    // The pixels are borrowed, not copied: the header is valid only while this image keeps its
    // bits, and IPL writes straight into them.
    image->imageData = reinterpret_cast<char*>(m_pBits);
    image->widthStep = GetStride();
    return image->imageSize > 0;
}

void CVQ_DIBBase::RotateFrom(const CVQ_DIBBase* source, float centreX, float centreY, float angle) {
    if (!source) return;
    // The flag follows the source, so one left from the target's earlier content is cleared.
    m_dwFlags = (m_dwFlags & ~ePremultiplied) | (source->m_dwFlags & ePremultiplied);
    IplImage from;
    IplImage to;
    // The target must already have pixels of its own; its size and depth are not adapted to the
    // source.
    if (!source->FillIplHeader(&from) || !FillIplHeader(&to)) return;
    double xShift = 0;
    double yShift = 0;
    // iplRotate turns about the origin, so this shift is needed to keep the given centre in place.
    iplGetRotateShift(centreX, centreY, angle, &xShift, &yShift);
    iplRotate(&from, &to, angle, xShift, yShift, IPL_INTER_LINEAR);
}

void CVQ_DIBBase::ResizeTo(CVQ_DIBBase* target, int interpolation) const {
    IplImage from;
    IplImage to;
    if (!target || !FillIplHeader(&from) || !target->FillIplHeader(&to)) return;
    // Value 1 and any unlisted value give linear interpolation.
    const int mode = interpolation == 0   ? IPL_INTER_NN
                     : interpolation == 2 ? IPL_INTER_CUBIC
                     : interpolation == 3 ? IPL_INTER_SUPER
                                          : IPL_INTER_LINEAR;
    // The scale is passed as target and source extents per axis: 100 to 50 pixels wide is the
    // ratio 50 / 100. The axes are independent, so proportions are not kept.
    iplResize(&from, &to, to.width, from.width, to.height, from.height, mode);
}
