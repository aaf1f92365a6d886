// The pixels of 24-bit images as composition sources, and composing them onto a device in one blit.
#pragma once

#include "gui/graphics/VQPixelCompose.h"
#include "gui/graphics/VQ_DIB.h"

#include <cstdlib>

namespace vqlibs {
namespace graphics {

// The w x h part at (srcX, srcY) (counted from the top) of a 24-bit image that holds it.
inline VQPixels24 DIBPart24(const CVQ_DIBBase& image, int srcX, int srcY, int w, int h) {
    const int height = image.GetHeight();
    const bool bottomUp = height > 0;
    const int stride = image.GetStride();
    // Row 0 of the part is image row srcY; a bottom-up part's last row in memory is its top.
    const int firstStored = bottomUp ? height - srcY - h : srcY;
    BYTE* bits = image.m_pBits + static_cast<ptrdiff_t>(firstStored) * stride + srcX * 3;
    return {bits, w, h, stride, bottomUp};
}

inline VQPixels24 DIBWhole24(const CVQ_DIBBase& image) {
    return DIBPart24(image, 0, 0, image.GetWidth(), abs(image.GetHeight()));
}

// Reads the device under (x, y), lets compose write the source's pixels into it, blits it back once.
// A device that cannot be read gets the written pixels only, at the coverage (CVQComposeSurface).
// False when nothing could be drawn.
template <class Compose>
bool ComposeOnto(HDC dc, int x, int y, const VQPixels24& source, Compose compose, BYTE coverage = 255) {
    CVQComposeSurface surface(dc, x, y, source.width, source.height);
    if (!surface.IsReady()) return false;
    compose(source, surface.Pixels());
    return surface.Commit(coverage);
}

} // namespace graphics
} // namespace vqlibs
