// An off-screen picture: a memory DC with its own bitmap, the rectangle it stands for, a constant alpha
// and the place it takes when merged into a larger layer.
#pragma once

#include "platform/WinCommon.h"

struct VQDCLayerState;
class CVQ_DIBBase;

class CVQDCLayer {
public:
    CVQDCLayer();
    // A copy of the other's pixels and alpha (nothing when the other is not valid).
    CVQDCLayer(const CVQDCLayer& other);
    // A copy of the DC's area at rect with the given alpha.
    CVQDCLayer(HDC dc, const RECT* rect, BYTE alpha);
    // A compatible bitmap holding the image; through TransparentBlt (when there) the image's 0xFF00FF
    // pixels keep the bitmap's first content. Nothing drawn for a null or empty image.
    CVQDCLayer(HDC dc, CVQ_DIBBase* image);
    // A DIB section of the header (zero-filled); nothing for a null header.
    CVQDCLayer(HDC dc, const BITMAPINFOHEADER* header);
    // A compatible bitmap of rect's size, holding the DC's area at rect when copy is set.
    CVQDCLayer(HDC dc, const RECT* rect, bool copy);
    virtual ~CVQDCLayer();

    CVQDCLayer& operator=(const CVQDCLayer&) = delete;

    void RecreateFromDC(HDC dc, const RECT* rect);
    void Recreate(HDC dc, const RECT* rect, BYTE alpha, bool copy);
    void RecreateFromDIB(HDC dc, CVQ_DIBBase* image);

    bool IsValid() const;
    HDC GetHDC() const;
    BYTE GetAlpha() const;
    void SetAlpha(BYTE alpha);
    // Where this layer goes when it is merged into a larger one.
    void SetOffset(int x, int y);

    // Copies the rectangle's size from (srcX, srcY) of the layer to the rectangle's top-left.
    void BltTo(HDC dst, const RECT* dstRect, int srcX, int srcY) const;
    // Makes the image a bottom-up copy of the layer's pixels in the bit count; true when every line came.
    bool ToDIB(CVQ_DIBBase* image, int bitCount) const;
    // Copies the other layer's pixels that are not 0xFF00FF.
    void TransparentCopy(const CVQDCLayer& other);
    // Composites the other layer (at its offset when the rectangles differ) with its constant alpha.
    void Merge(const CVQDCLayer& other);

private:
    void Release();
    void BuildCompatible(HDC dc, int width, int height);
    void BuildDibSection(HDC dc, const BITMAPINFOHEADER* header);
    void BuildFromDC(HDC dc, const RECT* rect, BYTE alpha, bool copy);
    void BuildFromDIB(HDC dc, CVQ_DIBBase* image);
    int Width() const;
    int Height() const;
    void MergeSamePlace(const CVQDCLayer& other);
    void MergeAtOffset(const CVQDCLayer& other);

    VQDCLayerState* m_state;
};
