/*
 * Puts GDI's plain, colour-keyed and alpha blits behind one operation interface and adds drawing
 * functions that choose among them. A program-wide slot holds the current operation; the fallback
 * functions try it first and turn to BitBlt when it fails. They draw nothing until
 * SetCurrentBltOperation has filled the slot. Keyed drawing uses TransparentBlt, or on the Win9x
 * family a route that builds its own masks.
 */
#include "gui/graphics/VQBlitOperations.h"

#include "platform/WinMsimg32.h"

#include "foundation/VqOSVersion.h"

namespace {

// AC_SRC_ALPHA makes GDI use the source's own alpha channel, which needs a 32-bit source with
// premultiplied colours. The constant alpha scales it further: 128 halves the picture's strength,
// and 255, also used without options, leaves it as it is.
BLENDFUNCTION PerPixelBlend(const tagsVQGUIGenericOptions* options) {
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, static_cast<BYTE>(options ? options->alpha : 255), AC_SRC_ALPHA};
    return blend;
}

COLORREF KeyOf(const tagsVQGUIGenericOptions* options) {
    return options ? options->transparency : 0xFF00FF;
}

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

// Created on the first call, so it can be used from other static initialisers whatever their
// order. It stays empty until an operation is set.
VQBltOperationPtr& CurrentSlot() {
    static VQBltOperationPtr current;
    return current;
}

bool IsWin9xFamily() {
    static const bool win9x = VqOSAL::VqOSVersionInfoWindows().IsWin9xFamily();
    return win9x;
}

} // namespace

bool CVQGenericBltOperationBitBlt::Blt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
                                       const tagsVQGUIGenericOptions* options) {
    // The raster operation comes from the options, so there is no default blit without them.
    if (!options) return false;
    return ::BitBlt(dst, x, y, w, h, src, srcX, srcY, options->rop) == 1;
}

// The stretch mode remains set on dst afterwards, so later stretches on that DC inherit it.
bool CVQGenericBltOperationBitBlt::StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX,
                                              int srcY, int srcW, int srcH,
                                              const tagsVQGUIGenericOptions* options) {
    if (!options) return false;
    // A colour-keyed picture is stretched without blending, so that no pixel mixes the key into its
    // neighbours (those would survive the key test as tinted dots along the edges).
    ::SetStretchBltMode(dst, (options->flags & VQDIB_IMG_FLAG_TRANSPARENT) ? COLORONCOLOR : HALFTONE);
    return ::StretchBlt(dst, x, y, w, h, src, srcX, srcY, srcW, srcH, options->rop) == 1;
}

// Passes w and h for both source and target, so nothing is scaled. When the function cannot be
// obtained the answer is false, which lets callers fall back.
bool CVQGenericBltOperationTransparentBlt::Blt(HDC dst, int x, int y, int w, int h, HDC src, int srcX,
                                               int srcY, const tagsVQGUIGenericOptions* options) {
    VQTransparentBltProc transparentBlt = GetTransparentBltProc();
    return transparentBlt && transparentBlt(dst, x, y, w, h, src, srcX, srcY, w, h, KeyOf(options)) == 1;
}

bool CVQGenericBltOperationTransparentBlt::StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX,
                                                      int srcY, int srcW, int srcH,
                                                      const tagsVQGUIGenericOptions* options) {
    VQTransparentBltProc transparentBlt = GetTransparentBltProc();
    return transparentBlt &&
           transparentBlt(dst, x, y, w, h, src, srcX, srcY, srcW, srcH, KeyOf(options)) == 1;
}

// Needs no options: PerPixelBlend then supplies full constant alpha. Like the keyed blit, it
// answers false when the system function cannot be obtained.
bool CVQGenericBltOperationAlphaBlend::Blt(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
                                           const tagsVQGUIGenericOptions* options) {
    VQAlphaBlendProc alphaBlend = GetAlphaBlendProc();
    return alphaBlend && alphaBlend(dst, x, y, w, h, src, srcX, srcY, w, h, PerPixelBlend(options)) != 0;
}

bool CVQGenericBltOperationAlphaBlend::StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int srcX,
                                                  int srcY, int srcW, int srcH,
                                                  const tagsVQGUIGenericOptions* options) {
    VQAlphaBlendProc alphaBlend = GetAlphaBlendProc();
    return alphaBlend &&
           alphaBlend(dst, x, y, w, h, src, srcX, srcY, srcW, srcH, PerPixelBlend(options)) != 0;
}

const VQBltOperationPtr& GetAlphaBlendOperation() {
    static const VQBltOperationPtr operation(new CVQGenericBltOperationAlphaBlend);
    return operation;
}

const VQBltOperationPtr& GetBitBltOperation() {
    static const VQBltOperationPtr operation(new CVQGenericBltOperationBitBlt);
    return operation;
}

const VQBltOperationPtr& GetTransparentBltOperation() {
    static const VQBltOperationPtr operation(new CVQGenericBltOperationTransparentBlt);
    return operation;
}

const VQBltOperationPtr& GetCurrentBltOperation() {
    return CurrentSlot();
}

// An empty pointer switches the two fallback functions off: they return false without drawing.
void SetCurrentBltOperation(const VQBltOperationPtr& operation) {
    CurrentSlot() = operation;
}

// The fallback is a plain blit, so key pixels show and alpha is ignored. With null options it
// fails as well, because the BitBlt operation requires them.
bool BltWithFallback(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY,
                     const tagsVQGUIGenericOptions* options) {
    const VQBltOperationPtr& current = CurrentSlot();
    if (!current) return false;
    if (current->Blt(dst, x, y, w, h, src, srcX, srcY, options)) return true;
    return GetBitBltOperation()->Blt(dst, x, y, w, h, src, srcX, srcY, options);
}

// Follows the same order as BltWithFallback. The options also reach the fallback, so their
// transparency flag still selects the stretch mode there.
bool StretchBltWithFallback(HDC dst, int x, int y, int w, int h, HDC src, int srcX, int srcY, int srcW,
                            int srcH, const tagsVQGUIGenericOptions* options) {
    const VQBltOperationPtr& current = CurrentSlot();
    if (!current) return false;
    if (current->StretchBlt(dst, x, y, w, h, src, srcX, srcY, srcW, srcH, options)) return true;
    return GetBitBltOperation()->StretchBlt(dst, x, y, w, h, src, srcX, srcY, srcW, srcH, options);
}

// Stretches the source part into the target rectangle and leaves out pixels of the key colour. All
// four pointers are required.
bool TransparentDraw(HDC dst, const RECT* dstRect, HDC src, const RECT* srcRect, COLORREF key) {
    if (dst == NULL || src == NULL || dstRect == NULL || srcRect == NULL) return false;
    const RECT& d = *dstRect;
    const RECT& s = *srcRect;
    if (IsWin9xFamily())
        return MaskTransparentBlt(dst, d.left, d.top, Width(d), Height(d), src, s.left, s.top, Width(s),
                                  Height(s), key);
    tagsVQGUIGenericOptions options;
    options.transparency = key;
    if (GetTransparentBltOperation()->StretchBlt(dst, d.left, d.top, Width(d), Height(d), src, s.left, s.top,
                                                 Width(s), Height(s), &options))
        return true;
    // Last resort: a stretch that ignores the key, so the picture appears with its key pixels
    // visible.
    const tagsVQGUIGenericOptions plain;
    return GetBitBltOperation()->StretchBlt(dst, d.left, d.top, Width(d), Height(d), src, s.left, s.top,
                                            Width(s), Height(s), &plain);
}

namespace {

// A memory DC with a bitmap selected, both freed (deselected first) on destruction.
class WorkSurface {
public:
    // Owns the bitmap from here on, even if no DC can be made. A null bitmap, as from a failed
    // Create call, leaves the surface not Ok.
    WorkSurface(HDC reference, HBITMAP bitmap) : m_bitmap(bitmap) {
        if (m_bitmap == NULL) return;
        m_dc = ::CreateCompatibleDC(reference);
        if (m_dc != NULL) m_previous = ::SelectObject(m_dc, m_bitmap);
    }
    ~WorkSurface() {
        if (m_dc != NULL) {
            ::SelectObject(m_dc, m_previous);
            ::DeleteDC(m_dc);
        }
        if (m_bitmap != NULL) ::DeleteObject(m_bitmap);
    }
    WorkSurface(const WorkSurface&) = delete;
    WorkSurface& operator=(const WorkSurface&) = delete;

    HDC Dc() const { return m_dc; }
    bool Ok() const { return m_dc != NULL && m_bitmap != NULL; }

private:
    HBITMAP m_bitmap;
    HDC m_dc = NULL;
    HGDIOBJ m_previous = NULL;
};

} // namespace

// Draws w x h pixels unscaled; dstW and dstH have no effect. For a key pixel the mask is 1: work
// keeps the target colour, the source turns black, and combining them with OR gives the target.
// For another pixel the mask is 0: work turns black, the source keeps its colour, and OR gives the
// source. The source DC is changed on the way, so it must be writable.
bool MaskTransparentBlt(HDC dst, int x, int y, int dstW, int dstH, HDC src, int srcX, int srcY, int w, int h,
                        COLORREF key) {
    (void)dstW;
    (void)dstH;
    if (dst == NULL || src == NULL || w <= 0 || h <= 0) return false;
    WorkSurface mask(dst, ::CreateBitmap(w, h, 1, 1, NULL));
    WorkSurface inverse(dst, ::CreateBitmap(w, h, 1, 1, NULL));
    // Made compatible with dst itself, because a fresh memory DC would yield a monochrome bitmap.
    WorkSurface work(dst, ::CreateCompatibleBitmap(dst, w, h));
    // Holds the source pixels, which are masked in place below and written back from here at the
    // end.
    WorkSurface save(dst, ::CreateCompatibleBitmap(dst, w, h));
    // Checked before src is touched, so this failure leaves it unchanged.
    if (!mask.Ok() || !inverse.Ok() || !work.Ok() || !save.Ok()) return false;

    ::SetMapMode(src, ::GetMapMode(dst));
    ::BitBlt(save.Dc(), 0, 0, w, h, src, srcX, srcY, SRCCOPY);
    // In a blit from colour to monochrome, pixels equal to the source DC's background colour
    // become 1 and the rest 0, so the key has to be the background colour here.
    const COLORREF background = ::SetBkColor(src, key);
    ::BitBlt(mask.Dc(), 0, 0, w, h, src, srcX, srcY, SRCCOPY); // key pixels become 1
    ::SetBkColor(src, background);
    ::BitBlt(inverse.Dc(), 0, 0, w, h, mask.Dc(), 0, 0, NOTSRCCOPY);

    // Monochrome onto colour paints 0 in the text colour and 1 in the background colour.
    ::BitBlt(work.Dc(), 0, 0, w, h, dst, x, y, SRCCOPY);
    ::SetTextColor(work.Dc(), RGB(0, 0, 0));
    ::SetBkColor(work.Dc(), RGB(255, 255, 255));
    ::BitBlt(work.Dc(), 0, 0, w, h, mask.Dc(), 0, 0, SRCAND);
    // The inverse mask is painted onto src in these colours: 0 as black, which blanks the pixel
    // under AND, and 1 as white, which keeps it.
    const COLORREF srcText = ::SetTextColor(src, RGB(0, 0, 0));
    const COLORREF srcBack = ::SetBkColor(src, RGB(255, 255, 255));
    ::BitBlt(src, srcX, srcY, w, h, inverse.Dc(), 0, 0, SRCAND); // key pixels become black
    ::SetTextColor(src, srcText);
    ::SetBkColor(src, srcBack);
    ::BitBlt(work.Dc(), 0, 0, w, h, src, srcX, srcY, SRCPAINT);
    ::BitBlt(dst, x, y, w, h, work.Dc(), 0, 0, SRCCOPY);
    ::BitBlt(src, srcX, srcY, w, h, save.Dc(), 0, 0, SRCCOPY);
    return true;
}

// Without a source rectangle the blend reads from 0, 0 at the target's size. An empty one supplies
// only its corner: 10, 10, 10, 10 with a target of 50 x 20 reads 50 x 20 pixels from 10, 10.
// Scaling happens only when a non-empty source differs in size from the target.
bool AlphaBlendBlt(HDC dst, const RECT* dstRect, HDC src, const RECT* srcRect, BYTE alpha) {
    if (dstRect == NULL) return false;
    const RECT& d = *dstRect;
    tagsVQGUIGenericOptions options;
    options.alpha = alpha;
    const VQBltOperationPtr& blend = GetAlphaBlendOperation();
    if (srcRect == NULL) return blend->Blt(dst, d.left, d.top, Width(d), Height(d), src, 0, 0, &options);
    const RECT& s = *srcRect;
    if (Width(s) <= 0 || Height(s) <= 0 || (Width(s) == Width(d) && Height(s) == Height(d)))
        return blend->Blt(dst, d.left, d.top, Width(d), Height(d), src, s.left, s.top, &options);
    return blend->StretchBlt(dst, d.left, d.top, Width(d), Height(d), src, s.left, s.top, Width(s), Height(s),
                             &options);
}
