// One bit per pixel of a control's picture: set where the picture is visible, for shaped hit testing.
#pragma once

#include "platform/mfc/Mfc.h"

#include <memory>

class CVQ_DIBBase;

class CVisibilityMask {
public:
    CVisibilityMask() = default;
    virtual ~CVisibilityMask();
    CVisibilityMask(const CVisibilityMask&) = delete;
    CVisibilityMask& operator=(const CVisibilityMask&) = delete;

    // A bit for every pixel of a 32-bit bitmap whose alpha byte is non-zero. False (and no bits) for a
    // missing or empty bitmap, one without alpha bytes, or when its bits cannot be read.
    bool CreateFromBitmap(CBitmap* bitmap);
    // A bit for every pixel whose colour lies within squared distance 1024 of the colour at point.
    // False (and no bits) for a missing image, a bit count other than 8, 16, 24 or 32, a point outside
    // the image, or when the bits cannot be allocated.
    bool CreateFromDIB(const CVQ_DIBBase* dib, POINT point);
    // Makes the monochrome bitmap of the bits once; false when it exists already or cannot be made.
    bool CreateMaskBitmap();
    // False without bits and outside the mask.
    bool IsSet(unsigned x, unsigned y) const;
    // Rescales the bits (nearest below) once the mask bitmap exists; the bitmap is made anew.
    void Resize(int width, int height);
    void Free();

    // Bits per row: the width rounded up to a multiple of 16.
    int GetRowLength() const { return m_rowLength; }
    int GetRowCount() const { return m_rowCount; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool HasBits() const { return m_bits != nullptr && m_rowLength != 0 && m_rowCount != 0; }
    CBitmap* GetMaskBitmap() const { return m_maskBitmap.get(); }

private:
    static int RowLengthFor(int width) { return (width + 15) / 16 * 16; }
    // Zeroed bits from the image code's counted allocation.
    static BYTE* AllocateBits(int rowLength, int rows);
    static bool BitOf(const BYTE* bits, int rowLength, int x, int y);
    static void SetBit(BYTE* bits, int rowLength, int x, int y);

    int m_rowLength = 0;
    int m_rowCount = 0;
    int m_width = 0;
    int m_height = 0;
    BYTE* m_bits = nullptr;
    std::unique_ptr<CBitmap> m_maskBitmap;
};
