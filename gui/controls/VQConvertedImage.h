// Images that value controls draw on every change, kept converted into the drawing surface's format.
#pragma once

#include "gui/graphics/IVQMemoryRC.h"
#include "gui/graphics/VQ_DIB.h"

// A small 32-bit top-down DIB section in its own memory DC.
class CVQImageSurface {
public:
    CVQImageSurface() = default;
    ~CVQImageSurface();
    CVQImageSurface(const CVQImageSurface&) = delete;
    CVQImageSurface& operator=(const CVQImageSurface&) = delete;
    // A zero-filled width x height surface; false when it cannot be made.
    bool Make(int width, int height);
    void Release();
    HDC Dc() const { return m_dc; }
    DWORD* Bits() const { return m_bits; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    HDC m_dc = NULL;
    HBITMAP m_bitmap = NULL;
    HGDIOBJ m_old = NULL;
    DWORD* m_bits = nullptr;
    int m_width = 0;
    int m_height = 0;
};

// What a kept copy of an image was made from: the image object, its header and pixel memory, their
// size and depth. A copy made from another identity is stale.
struct CVQImageIdentity {
    static CVQImageIdentity Of(const CVQ_DIBBase* image);
    bool operator==(const CVQImageIdentity& other) const;
    bool operator!=(const CVQImageIdentity& other) const { return !(*this == other); }

    const CVQ_DIBBase* image = nullptr;
    const void* header = nullptr;
    const void* bits = nullptr;
    int width = 0;
    int height = 0;
    int bitCount = 0;
};

// Whether the image carries the mark of pixels changed in place (eCachedBitmapStale, set by the image's
// own in-place operations and by whoever writes its rows). The mark is served as the image's alpha draw
// serves it: its cached section is dropped and the mark cleared, so a copy made now is made once.
bool TakeChangedPixelsMark(CVQ_DIBBase* image);

// One image drawn once into a surface of its size, kept until the owner forgets it (when it replaces
// the image or its look is marked dirty as a whole), or until the image is another or its pixels are
// marked changed, so that a 1:1 draw of a part costs one plain blit instead of a conversion per draw.
class CVQConvertedImage {
public:
    // The surface holding the image drawn at (0, 0), made now when it does not hold it yet; null for an
    // empty image or when no surface can be made.
    const CVQImageSurface* Of(CVQ_DIB* image);
    // Draws the part of the image 1:1 at (x, y) as its DrawPart does at alpha 255 (the source clipped
    // to the image); false for an image with alpha or none: the caller draws the usual way.
    bool DrawPart(HDC target, CVQ_DIB* image, int x, int y, int w, int h, int srcX, int srcY);
    // The same into a memory rendering context, marking it opaque as the image's own form does.
    bool DrawPartToMemoryRC(IVQMemoryRC* rc, CVQ_DIB* image, int x, int y, int w, int h, int srcX, int srcY);
    void Forget();

private:
    CVQImageSurface m_surface;
    CVQImageIdentity m_source;
};
