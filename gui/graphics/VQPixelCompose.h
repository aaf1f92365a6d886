// Per-pixel composition on pixel buffers in memory, so that keyed, greyed and blended drawing costs one
// read-back and one blit instead of a GDI call per pixel.
#pragma once

#include "gui/graphics/VQScratchSection.h"
#include "platform/WinCommon.h"

#include <cstddef>

namespace vqlibs {
namespace graphics {

// A 24-bit BGR image as stored by a DIB: rows of `stride` bytes, the bottom row first when bottomUp.
struct VQPixels24 {
    BYTE* bits;
    int width;
    int height;
    int stride;
    bool bottomUp;

    // Row y counted from the top of the picture.
    BYTE* Row(int y) const { return bits + static_cast<ptrdiff_t>(bottomUp ? height - 1 - y : y) * stride; }
};

// A 32-bit BGRA picture, top row first, rows of `stride` bytes.
struct VQPixels32 {
    BYTE* bits;
    int width;
    int height;
    int stride;

    DWORD* Row(int y) const { return reinterpret_cast<DWORD*>(bits + static_cast<ptrdiff_t>(y) * stride); }
};

// Squared colour distance of a B, G, R pixel to the key (a COLORREF: red in the low byte).
unsigned KeyDistance(const BYTE* bgr, COLORREF key);

// Each compose routine writes the source's pixels into the destination, which has the source's size and
// holds what is already on the device there; pixels left out keep the destination's value.

// Leaves out pixels exactly equal to the key.
void ComposeKeyed(const VQPixels24& src, const VQPixels32& dst, COLORREF key);
// Leaves out pixels whose distance to the key is not above the tolerance.
void ComposeBeyondTolerance(const VQPixels24& src, const VQPixels32& dst, COLORREF key, unsigned tolerance);
// Leaves out the key; the rest becomes (dst x (255 - alpha) + src x alpha) >> 8 per channel.
void ComposeKeyedBlend(const VQPixels24& src, const VQPixels32& dst, COLORREF key, BYTE alpha);
// Greys (factor -1 or less) or tints every pixel: channel (c + g x factor) / (factor + 1), g the mean of
// the three channels, clamped to 0..255.
void ComposeGrey(const VQPixels24& src, const VQPixels32& dst, float factor);

// Overwrites, in the image itself, every pixel nearer to the key than the tolerance with the key;
// returns how many were changed.
int SnapNearKey(const VQPixels24& image, COLORREF key, unsigned tolerance);

// dst := dst x (1 - a) + src x a on every byte, truncated, a = alpha / 255.
void BlendBytesConstantAlpha(BYTE* dst, const BYTE* src, size_t count, BYTE alpha);

// A 32-bit top-down copy of a device area: compose into Pixels(), then Commit() blits it back once.
// The scratch section is kept between uses (GUI thread); a surface made while another one lives gets
// its own. On a device that cannot be read (a metafile or printer DC) the pixels start black with a mark
// in their fourth byte, which the compose routines clear on every pixel they write; Commit then draws
// only those pixels, through a per-pixel alpha blend.
class CVQComposeSurface {
public:
    CVQComposeSurface(HDC dc, int x, int y, int width, int height);
    CVQComposeSurface(const CVQComposeSurface&) = delete;
    CVQComposeSurface& operator=(const CVQComposeSurface&) = delete;

    // False when the area is empty or the surface could not be made.
    bool IsReady() const { return m_scratch.IsReady(); }
    const VQPixels32& Pixels() const { return m_pixels; }
    // coverage is the opacity of the written pixels when the device could not be read (the compose then
    // worked on black: a blend at alpha a gives colours premultiplied by a).
    bool Commit(BYTE coverage = 255);

private:
    HDC m_target;
    int m_x;
    int m_y;
    CVQScratchSection m_scratch;
    bool m_read = false;
    VQPixels32 m_pixels = {nullptr, 0, 0, 0};
};

// Frees the kept scratch section (for the library's shutdown; not from DLL detach).
void ReleaseComposeScratch();

} // namespace graphics
} // namespace vqlibs
