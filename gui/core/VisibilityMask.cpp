#include "gui/core/VisibilityMask.h"

#include "gui/graphics/CountedMemory.h"
#include "gui/graphics/VQPixelCompose.h"
#include "gui/graphics/VQ_DIB.h"

#include <cstring>
#include <new>
#include <vector>

CVisibilityMask::~CVisibilityMask() {
    Free();
}

BYTE* CVisibilityMask::AllocateBits(int rowLength, int rows) {
    const size_t bytes = (static_cast<size_t>(rowLength) * static_cast<size_t>(rows) + 7) / 8;
    BYTE* bits = static_cast<BYTE*>(AllocCountedMemory(bytes));
    if (bits != nullptr) std::memset(bits, 0, bytes);
    return bits;
}

bool CVisibilityMask::BitOf(const BYTE* bits, int rowLength, int x, int y) {
    const size_t index = static_cast<size_t>(y) * rowLength + x;
    return (bits[index / 8] & (0x80 >> (index % 8))) != 0;
}

void CVisibilityMask::SetBit(BYTE* bits, int rowLength, int x, int y) {
    const size_t index = static_cast<size_t>(y) * rowLength + x;
    bits[index / 8] |= static_cast<BYTE>(0x80 >> (index % 8));
}

void CVisibilityMask::Free() {
    FreeCountedMemory(m_bits);
    m_bits = nullptr;
    m_rowLength = 0;
}

bool CVisibilityMask::CreateFromBitmap(CBitmap* bitmap) {
    Free();
    BITMAP info = {};
    if (bitmap == NULL || bitmap->GetSafeHandle() == NULL || !bitmap->GetBitmap(&info)) return false;
    if (info.bmWidth <= 0 || info.bmHeight <= 0 || info.bmBitsPixel != 32) return false;
    const size_t stride = static_cast<size_t>(info.bmWidth) * 4;
    const size_t total = stride * static_cast<size_t>(info.bmHeight);
    std::vector<BYTE> pixels;
    try {
        pixels.resize(total);
    } catch (const std::bad_alloc&) {
        return false;
    }
    ::GdiFlush();
    if (bitmap->GetBitmapBits(static_cast<DWORD>(total), pixels.data()) != total) return false;

    const int rowLength = RowLengthFor(info.bmWidth);
    BYTE* bits = AllocateBits(rowLength, info.bmHeight);
    if (bits == nullptr) return false;
    for (int y = 0; y < info.bmHeight; ++y) {
        const BYTE* row = pixels.data() + stride * y;
        for (int x = 0; x < info.bmWidth; ++x)
            if (row[x * 4 + 3] != 0) SetBit(bits, rowLength, x, y);
    }
    m_bits = bits;
    m_rowLength = rowLength;
    m_rowCount = info.bmHeight;
    m_width = info.bmWidth;
    m_height = info.bmHeight;
    return true;
}

bool CVisibilityMask::CreateFromDIB(const CVQ_DIBBase* dib, POINT point) {
    Free();
    if (dib == NULL || dib->IsEmpty()) return false;
    const int bitCount = dib->GetBitCount();
    if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return false;
    const int width = dib->GetWidth();
    const int height = abs(dib->GetHeight());
    if (point.x < 0 || point.x >= width || point.y < 0 || point.y >= height) return false;
    const int rowLength = RowLengthFor(width);
    BYTE* bits = AllocateBits(rowLength, height);
    if (bits == nullptr) return false;
    const COLORREF key = dib->GetPixelAt(point.x, point.y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const COLORREF c = dib->GetPixelAt(x, y);
            const BYTE bgr[3] = {GetBValue(c), GetGValue(c), GetRValue(c)};
            if (vqlibs::graphics::KeyDistance(bgr, key) < 1024) SetBit(bits, rowLength, x, y);
        }
    m_bits = bits;
    m_rowLength = rowLength;
    m_rowCount = height;
    m_width = width;
    m_height = height;
    return true;
}

bool CVisibilityMask::CreateMaskBitmap() {
    if (m_maskBitmap || !HasBits()) return false;
    std::unique_ptr<CBitmap> bitmap(new CBitmap);
    if (!bitmap->CreateBitmap(m_rowLength, m_rowCount, 1, 1, m_bits)) return false;
    m_maskBitmap = std::move(bitmap);
    return true;
}

bool CVisibilityMask::IsSet(unsigned x, unsigned y) const {
    if (!HasBits() || x >= static_cast<unsigned>(m_width) || y >= static_cast<unsigned>(m_height))
        return false;
    return BitOf(m_bits, m_rowLength, static_cast<int>(x), static_cast<int>(y));
}

void CVisibilityMask::Resize(int width, int height) {
    if (!m_maskBitmap || width <= 0 || height <= 0 || !HasBits()) return;
    const int rowLength = RowLengthFor(width);
    BYTE* bits = AllocateBits(rowLength, height);
    if (bits == nullptr) return;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < rowLength; ++j) {
            const long long x = static_cast<long long>(j) * m_width / width;
            const long long y = static_cast<long long>(i) * m_height / height;
            if (IsSet(static_cast<unsigned>(x), static_cast<unsigned>(y))) SetBit(bits, rowLength, j, i);
        }
    std::unique_ptr<CBitmap> bitmap(new CBitmap);
    if (!bitmap->CreateBitmap(rowLength, height, 1, 1, bits)) {
        FreeCountedMemory(bits);
        return;
    }
    m_maskBitmap = std::move(bitmap);
    Free();
    m_bits = bits;
    m_rowLength = rowLength;
    m_rowCount = height;
    m_width = width;
    m_height = height;
}
