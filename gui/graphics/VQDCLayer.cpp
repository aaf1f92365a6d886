/*
 * Keeps off-screen pictures in memory DCs and composites one onto another. Building a layer makes
 * a DC and selects a fresh bitmap into it, whether the pixels come from another DC, an image or a
 * DIB header; Release undoes this and comes first in a rebuild. All state sits in one
 * VQDCLayerState, and the blits do nothing until a build has made it valid. Merge chooses between
 * a same-place and an offset composite; both copy an opaque layer outright and blend a translucent
 * one.
 */
#include "gui/graphics/VQDCLayer.h"

#include "gui/graphics/VQBlitOperations.h"
#include "platform/WinMsimg32.h"
#include "gui/graphics/VQPixelCompose.h"
#include "gui/graphics/VQ_DIB.h"

#include <new>
#include <vector>

// Between calls dc, bitmap and previous are either all set or all NULL. previous is the bitmap the
// DC came with, which must go back before ours is deleted. The size of rect gives the size of the
// picture; its left and top matter only when Merge compares two layers.
struct VQDCLayerState {
    HDC dc = NULL;
    HBITMAP bitmap = NULL;
    HGDIOBJ previous = NULL;
    BYTE alpha = 255;
    RECT rect = {0, 0, 0, 0};
    bool valid = false;
    int xOffset = 0;
    int yOffset = 0;
};

namespace {

// Red and blue are equal here, so the value is the same colour in COLORREF and in RGB byte order.
const COLORREF kLayerKey = 0xFF00FF;

int RectWidth(const RECT& r) {
    return r.right - r.left;
}
int RectHeight(const RECT& r) {
    return r.bottom - r.top;
}

// The last 0 (AlphaFormat) makes AlphaBlend ignore the source's fourth byte, so alpha 128 mixes
// about half of each source pixel with half of the destination.
BLENDFUNCTION ConstantAlpha(BYTE alpha) {
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, alpha, 0};
    return blend;
}

// The brush origin has to be set after HALFTONE is chosen, as that mode otherwise leaves brushes
// misaligned.
HDC MakeMemoryDC(HDC reference) {
    HDC dc = ::CreateCompatibleDC(reference);
    if (dc == NULL) return NULL;
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, NULL);
    return dc;
}

// A scratch memory DC with a compatible bitmap, both freed on destruction.
class ScratchDC {
public:
    ScratchDC(HDC reference, int width, int height) {
        m_bitmap = ::CreateCompatibleBitmap(reference, width, height);
        if (m_bitmap == NULL) return;
        m_dc = ::CreateCompatibleDC(reference);
        if (m_dc != NULL) m_previous = ::SelectObject(m_dc, m_bitmap);
    }
    // The bitmap is deselected first, because GDI does not delete a bitmap that is still selected
    // into a DC. It is freed even when the DC could not be made.
    ~ScratchDC() {
        if (m_dc != NULL) {
            ::SelectObject(m_dc, m_previous);
            ::DeleteDC(m_dc);
        }
        if (m_bitmap != NULL) ::DeleteObject(m_bitmap);
    }
    ScratchDC(const ScratchDC&) = delete;
    ScratchDC& operator=(const ScratchDC&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HBITMAP m_bitmap = NULL;
    HDC m_dc = NULL;
    HGDIOBJ m_previous = NULL;
};

} // namespace

CVQDCLayer::CVQDCLayer() : m_state(new VQDCLayerState) {}

CVQDCLayer::CVQDCLayer(const CVQDCLayer& other) : m_state(new VQDCLayerState) {
    const VQDCLayerState& o = *other.m_state;
    if (o.valid) {
        BuildCompatible(o.dc, other.Width(), other.Height());
        if (m_state->dc != NULL)
            ::BitBlt(m_state->dc, 0, 0, other.Width(), other.Height(), o.dc, 0, 0, SRCCOPY);
    }
    // Rectangle and alpha are taken over even from an invalid layer. The offset is not: a copy
    // starts at (0, 0) and needs its own SetOffset.
    m_state->rect = o.rect;
    m_state->valid = o.valid;
    m_state->alpha = o.alpha;
}

CVQDCLayer::CVQDCLayer(HDC dc, const RECT* rect, BYTE alpha) : m_state(new VQDCLayerState) {
    BuildFromDC(dc, rect, alpha, true);
}

CVQDCLayer::CVQDCLayer(HDC dc, CVQ_DIBBase* image) : m_state(new VQDCLayerState) {
    BuildFromDIB(dc, image);
}

CVQDCLayer::CVQDCLayer(HDC dc, const BITMAPINFOHEADER* header) : m_state(new VQDCLayerState) {
    if (header == NULL) return;
    BuildDibSection(dc, header);
    // A negative biHeight marks a top-down bitmap, so -20 gives a rectangle 20 high.
    m_state->rect = {0, 0, header->biWidth, header->biHeight < 0 ? -header->biHeight : header->biHeight};
    m_state->valid = m_state->dc != NULL;
}

CVQDCLayer::CVQDCLayer(HDC dc, const RECT* rect, bool copy) : m_state(new VQDCLayerState) {
    BuildFromDC(dc, rect, 255, copy);
}

CVQDCLayer::~CVQDCLayer() {
    Release();
    delete m_state;
}

// Can be called repeatedly, since the handles are cleared. rect, alpha and the offsets keep their
// values; the builders set them again.
void CVQDCLayer::Release() {
    VQDCLayerState& s = *m_state;
    if (s.dc != NULL && s.previous != NULL) ::SelectObject(s.dc, s.previous);
    if (s.bitmap != NULL) ::DeleteObject(s.bitmap);
    if (s.dc != NULL) ::DeleteDC(s.dc);
    s.dc = NULL;
    s.bitmap = NULL;
    s.previous = NULL;
    s.valid = false;
}

void CVQDCLayer::BuildCompatible(HDC dc, int width, int height) {
    // Returns before Release, so a bad size leaves earlier surfaces in place. The Recreate methods
    // therefore release first, and an empty rectangle then ends as an invalid layer.
    if (dc == NULL || width <= 0 || height <= 0) return;
    Release();
    VQDCLayerState& s = *m_state;
    s.dc = MakeMemoryDC(dc);
    if (s.dc == NULL) return;
    // Made against the caller's DC, not s.dc: a new memory DC holds a monochrome bitmap, and a
    // bitmap compatible with it would be monochrome too.
    s.bitmap = ::CreateCompatibleBitmap(dc, width, height);
    if (s.bitmap == NULL) {
        Release(); // a DC without its bitmap would draw into a 1 x 1 monochrome default
        return;
    }
    s.previous = ::SelectObject(s.dc, s.bitmap);
}

// With DIB_RGB_COLORS a header of 8 bits or fewer must be followed in memory by its colour table,
// because the pointer is read as a whole BITMAPINFO. A 32-bit BI_RGB header can stand alone.
void CVQDCLayer::BuildDibSection(HDC dc, const BITMAPINFOHEADER* header) {
    if (dc == NULL || header == NULL) return;
    Release();
    VQDCLayerState& s = *m_state;
    s.dc = MakeMemoryDC(dc);
    if (s.dc == NULL) return;
    void* bits = nullptr;
    s.bitmap =
        ::CreateDIBSection(dc, reinterpret_cast<const BITMAPINFO*>(header), DIB_RGB_COLORS, &bits, NULL, 0);
    if (s.bitmap == NULL) {
        Release();
        return;
    }
    s.previous = ::SelectObject(s.dc, s.bitmap);
}

void CVQDCLayer::BuildFromDC(HDC dc, const RECT* rect, BYTE alpha, bool copy) {
    VQDCLayerState& s = *m_state;
    if (rect != NULL) {
        BuildCompatible(dc, RectWidth(*rect), RectHeight(*rect));
        if (copy && s.dc != NULL)
            ::BitBlt(s.dc, 0, 0, RectWidth(*rect), RectHeight(*rect), dc, rect->left, rect->top, SRCCOPY);
        s.rect = *rect;
    }
    s.alpha = alpha;
    s.xOffset = 0;
    s.yOffset = 0;
    s.valid = s.dc != NULL;
}

void CVQDCLayer::BuildFromDIB(HDC dc, CVQ_DIBBase* image) {
    VQDCLayerState& s = *m_state;
    if (image != NULL && !image->IsEmpty()) {
        const int width = image->GetWidth();
        const int height = abs(image->GetHeight());
        BuildCompatible(dc, width, height);
        if (s.dc != NULL) {
            CDC layerDC;
            // The CDC only borrows the handle. Without the Detach below its destructor would
            // delete the layer's DC.
            layerDC.Attach(s.dc);
            if (GetTransparentBltProc() != nullptr)
                image->DrawKeyedTolerance(&layerDC, 0, 0, kLayerKey, 0, false);
            else
                image->Draw(&layerDC, 0, 0, SRCCOPY, 255);
            layerDC.Detach();
        }
        s.rect = {0, 0, width, height};
    }
    s.alpha = 255;
    s.xOffset = 0;
    s.yOffset = 0;
    s.valid = s.dc != NULL;
}

void CVQDCLayer::RecreateFromDIB(HDC dc, CVQ_DIBBase* image) {
    Release();
    BuildFromDIB(dc, image);
}

bool CVQDCLayer::ToDIB(CVQ_DIBBase* image, int bitCount) const {
    const VQDCLayerState& s = *m_state;
    if (image == NULL || s.dc == NULL || s.bitmap == NULL) return false;
    if (!image->Create(Width(), Height(), bitCount, 0)) return false;
    // GetDIBits wants the bitmap out of any DC while it reads.
    ::GdiFlush();
    ::SelectObject(s.dc, s.previous);
    const int lines = ::GetDIBits(s.dc, s.bitmap, 0, static_cast<UINT>(Height()), image->m_pBits,
                                  image->m_pHeader, DIB_RGB_COLORS);
    ::SelectObject(s.dc, s.bitmap);
    // GetDIBits returns the number of lines it copied, 0 on failure, so a partial read is reported
    // as false.
    return lines == Height();
}

void CVQDCLayer::RecreateFromDC(HDC dc, const RECT* rect) {
    Recreate(dc, rect, 255, true);
}

// dc must not be this layer's own DC, which Release deletes before the build reads from it. The
// build also resets the offset, so SetOffset belongs after this call.
void CVQDCLayer::Recreate(HDC dc, const RECT* rect, BYTE alpha, bool copy) {
    Release();
    BuildFromDC(dc, rect, alpha, copy);
}

bool CVQDCLayer::IsValid() const {
    return m_state->valid;
}

HDC CVQDCLayer::GetHDC() const {
    return m_state->dc;
}

BYTE CVQDCLayer::GetAlpha() const {
    return m_state->alpha;
}

void CVQDCLayer::SetAlpha(BYTE alpha) {
    m_state->alpha = alpha;
}

void CVQDCLayer::SetOffset(int x, int y) {
    m_state->xOffset = x;
    m_state->yOffset = y;
}

int CVQDCLayer::Width() const {
    return RectWidth(m_state->rect);
}

int CVQDCLayer::Height() const {
    return RectHeight(m_state->rect);
}

void CVQDCLayer::BltTo(HDC dst, const RECT* dstRect, int srcX, int srcY) const {
    if (!m_state->valid || dstRect == NULL) return;
    ::BitBlt(dst, dstRect->left, dstRect->top, RectWidth(*dstRect), RectHeight(*dstRect), m_state->dc, srcX,
             srcY, SRCCOPY);
}

void CVQDCLayer::TransparentCopy(const CVQDCLayer& other) {
    if (!m_state->valid || !other.m_state->valid) return;
    // Both layers are aligned at their top-left corners; offsets and constant alphas play no part.
    const RECT area = {0, 0, other.Width(), other.Height()};
    TransparentDraw(m_state->dc, &area, other.m_state->dc, &area, kLayerKey);
}

void CVQDCLayer::Merge(const CVQDCLayer& other) {
    const VQDCLayerState& s = *m_state;
    const VQDCLayerState& o = *other.m_state;
    // Position counts as well as size: two 50 x 50 layers with different corners take the offset
    // route. Equal rectangles merge only while all four offsets are 0.
    if (::EqualRect(&s.rect, &o.rect)) {
        if (s.valid && o.valid && s.xOffset == 0 && s.yOffset == 0 && o.xOffset == 0 && o.yOffset == 0)
            MergeSamePlace(other);
        return;
    }
    // In a layer 100 wide, an xOffset of 99 still merges one column, while 100 merges nothing.
    if (s.valid && o.valid && o.xOffset < Width() && o.yOffset < Height()) MergeAtOffset(other);
}

void CVQDCLayer::MergeSamePlace(const CVQDCLayer& other) {
    const VQDCLayerState& s = *m_state;
    const VQDCLayerState& o = *other.m_state;
    if (o.alpha == 255) {
        ::BitBlt(s.dc, 0, 0, other.Width(), other.Height(), o.dc, 0, 0, SRCCOPY);
        return;
    }
    // This layer's own alpha counts only here: at 0 it skips a translucent merge, whereas an
    // opaque one has already been copied.
    if (s.alpha == 0) return;
    // Compatible bitmaps carry no alpha of their own: blend with the constant alpha only.
    if (VQAlphaBlendProc alphaBlend = GetAlphaBlendProc()) {
        alphaBlend(s.dc, 0, 0, Width(), Height(), o.dc, 0, 0, other.Width(), other.Height(),
                   ConstantAlpha(o.alpha));
        return;
    }
    if (other.Width() <= 0 || other.Height() <= 0) return;
    const size_t count = static_cast<size_t>(other.Width()) * other.Height() * 4;
    std::vector<BYTE> mine, theirs;
    try {
        mine.resize(count);
        theirs.resize(count);
    } catch (const std::bad_alloc&) {
        return;
    }
    ::GdiFlush();
    const LONG n = static_cast<LONG>(count);
    // The count assumes 4 bytes per pixel. A 10 x 10 bitmap must deliver 400 bytes; at 16 bits it
    // delivers 200, and the layer stays unchanged.
    if (::GetBitmapBits(s.bitmap, n, mine.data()) != n || ::GetBitmapBits(o.bitmap, n, theirs.data()) != n)
        return;
    vqlibs::graphics::BlendBytesConstantAlpha(mine.data(), theirs.data(), count, o.alpha);
    ::SetBitmapBits(s.bitmap, static_cast<DWORD>(n), mine.data());
}

// Blending with a key colour takes two scratch copies of the area beneath. The key-coloured pixels
// of the other layer are left out of the second copy, so there both copies agree and the blend
// changes nothing. With alpha 128, a channel of 100 under 200 becomes about 150, and under a key
// pixel it stays 100. An opaque layer skips all this and is copied with its key pixels.
void CVQDCLayer::MergeAtOffset(const CVQDCLayer& other) {
    const VQDCLayerState& s = *m_state;
    const VQDCLayerState& o = *other.m_state;
    const int w = other.Width();
    const int h = other.Height();
    if (o.alpha == 255) {
        ::BitBlt(s.dc, o.xOffset, o.yOffset, w, h, o.dc, 0, 0, SRCCOPY);
        return;
    }
    VQAlphaBlendProc alphaBlend = GetAlphaBlendProc();
    VQTransparentBltProc transparentBlt = GetTransparentBltProc();
    if (alphaBlend == nullptr || transparentBlt == nullptr || w <= 0 || h <= 0) return;
    ScratchDC under(s.dc, w, h);
    if (under.Dc() == NULL) return;
    ::BitBlt(under.Dc(), 0, 0, w, h, s.dc, o.xOffset, o.yOffset, SRCCOPY);
    // under already has its colour bitmap selected, so a bitmap compatible with it has the same
    // format.
    ScratchDC over(under.Dc(), w, h);
    if (over.Dc() == NULL) return;
    ::BitBlt(over.Dc(), 0, 0, w, h, under.Dc(), 0, 0, SRCCOPY);
    transparentBlt(over.Dc(), 0, 0, w, h, o.dc, 0, 0, w, h, kLayerKey);
    alphaBlend(under.Dc(), 0, 0, w, h, over.Dc(), 0, 0, w, h, ConstantAlpha(o.alpha));
    ::BitBlt(s.dc, o.xOffset, o.yOffset, w, h, under.Dc(), 0, 0, SRCCOPY);
}
