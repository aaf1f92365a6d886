// Plain, stretched and alpha drawing of the image, and the memory rendering context forms.
#include "gui/graphics/VQ_DIB.h"

#include "gui/graphics/IVQMemoryRC.h"
#include "gui/graphics/VQBlitOperations.h"

#include <cstring>

namespace {

HDC HdcOf(CDC* dc) {
    return dc != NULL ? dc->GetSafeHdc() : NULL;
}

// A memory DC with a bitmap selected for the length of one draw.
class SelectedBitmap {
public:
    // If no DC could be created, Dc() returns null and the caller has to skip its draw.
    SelectedBitmap(HDC reference, HBITMAP bitmap) : m_dc(::CreateCompatibleDC(reference)) {
        if (m_dc != NULL) m_previous = ::SelectObject(m_dc, bitmap);
    }
    ~SelectedBitmap() {
        // The previous bitmap goes back first, so the caller's bitmap is no longer selected and
        // can be deleted afterwards.
        if (m_dc == NULL) return;
        ::SelectObject(m_dc, m_previous);
        ::DeleteDC(m_dc);
    }
    SelectedBitmap(const SelectedBitmap&) = delete;
    SelectedBitmap& operator=(const SelectedBitmap&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_previous = NULL;
};

} // namespace

void CVQ_DIBBase::StretchBits(HDC dc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                              DWORD rop) const {
    // GDI asks for the brush origin to be set again after switching to HALFTONE. Both settings
    // stay changed in the DC on return. For the row flip below, 100 rows with srcY 10 and srcH 20
    // give a start of 70 from the bottom.
    if (IsEmpty() || dc == NULL) return;
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, NULL);
    // GDI counts source rows from the image's bottom, in either row order.
    const int fromBottom = abs(GetHeight()) - srcY - srcH;
    ::StretchDIBits(dc, x, y, w, h, srcX, fromBottom, srcW, srcH, m_pBits, m_pHeader, DIB_RGB_COLORS, rop);
}

void CVQ_DIBBase::Draw(CDC* dc, int x, int y, DWORD rop, BYTE alpha) {
    if (IsEmpty()) return;
    // Equal source and destination sizes keep this 1:1. The absolute height is needed because
    // top-down images report a negative one.
    DrawStretched(dc, x, y, GetWidth(), abs(GetHeight()), 0, 0, GetWidth(), abs(GetHeight()), rop, alpha);
}

void CVQ_DIBBase::DrawPart(CDC* dc, int x, int y, int w, int h, int srcX, int srcY, BYTE alpha) {
    DrawStretched(dc, x, y, w, h, srcX, srcY, w, h, SRCCOPY, alpha);
}

void CVQ_DIBBase::DrawStretched(CDC* dc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                                DWORD rop, BYTE alpha) {
    HDC hdc = HdcOf(dc);
    if (IsEmpty() || hdc == NULL) return;
    // The image's mark picks the path, and each path ignores one argument: blending does not use
    // rop, and the plain stretch does not use alpha.
    if (IsPremultiplied()) {
        ::SetStretchBltMode(hdc, HALFTONE);
        DrawAlpha(dc, x, y, w, h, srcX, srcY, srcW, srcH, alpha);
        return;
    }
    StretchBits(hdc, x, y, w, h, srcX, srcY, srcW, srcH, rop);
}

void CVQ_DIBBase::DrawAlpha(CDC* dc, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
                            BYTE alpha) {
    HDC hdc = HdcOf(dc);
    // The section takes the pixels as they are: only 32-bit rows fit it.
    if (IsEmpty() || hdc == NULL || !IsPremultiplied() || GetBitCount() != 32 || GetImageSize() <= 0) return;
    // Code that changes pixels sets the stale flag instead of touching the bitmap; the old section
    // is dropped here, at the next draw. Clearing the flag lets a kept bitmap be reused by later
    // draws.
    if (m_dwFlags & eCachedBitmapStale) {
        if (m_hCachedBitmap != NULL) ::DeleteObject(m_hCachedBitmap);
        m_hCachedBitmap = NULL;
        m_dwFlags &= ~eCachedBitmapStale;
    }
    if (m_hCachedBitmap == NULL) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = GetWidth();
        // The signed height gives the section the image's row order, which the block copy below
        // depends on.
        info.bmiHeader.biHeight = GetHeight();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_hCachedBitmap = ::CreateDIBSection(hdc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
        // The member must be null again on failure, or the next draw would take it for a filled
        // section.
        if (m_hCachedBitmap == NULL || bits == nullptr) {
            if (m_hCachedBitmap != NULL) ::DeleteObject(m_hCachedBitmap);
            m_hCachedBitmap = NULL;
            return;
        }
        // Rows of 32-bit pixels need no padding, and the section shares the image's width, height
        // and order, so one copy moves them all.
        std::memcpy(bits, m_pBits, static_cast<size_t>(GetImageSize()));
    }
    {
        // The enclosing block ends the selection before the bitmap may be deleted below; GDI does
        // not delete a bitmap that is still selected into a DC.
        SelectedBitmap source(hdc, m_hCachedBitmap);
        if (source.Dc() != NULL) {
            // Right and bottom are exclusive: x = 5 with w = 20 spans 5 to 25.
            const RECT to = {x, y, x + w, y + h};
            const RECT from = {srcX, srcY, srcX + srcW, srcY + srcH};
            AlphaBlendBlt(hdc, &to, source.Dc(), &from, alpha);
        }
    }
    if (!m_bKeepCachedBitmap) {
        ::DeleteObject(m_hCachedBitmap);
        // Resetting the handle makes the next draw build a new section instead of using a deleted
        // one.
        m_hCachedBitmap = NULL;
    }
}

namespace {

// Marks the context by the image's alpha and hands out its DC; null when there is none.
CDC* PrepareMemoryRC(IVQMemoryRC* rc, bool premultiplied) {
    if (rc == NULL) return NULL;
    // The mark is set before the DC is requested, and stays set even when GetDC returns null and
    // nothing is drawn.
    rc->SetTransparent(premultiplied);
    return rc->GetDC();
}

} // namespace

void CVQ_DIBBase::DrawToMemoryRC(IVQMemoryRC* rc, int x, int y, DWORD rop) {
    // A constant alpha of 255 adds no fading, so a premultiplied image blends by its pixel alpha
    // alone.
    if (CDC* dc = PrepareMemoryRC(rc, IsPremultiplied())) Draw(dc, x, y, rop, 255);
}

void CVQ_DIBBase::DrawPartToMemoryRC(IVQMemoryRC* rc, int x, int y, int w, int h, int srcX, int srcY,
                                     BYTE alpha) {
    if (CDC* dc = PrepareMemoryRC(rc, IsPremultiplied())) DrawPart(dc, x, y, w, h, srcX, srcY, alpha);
}

void CVQ_DIBBase::DrawStretchedToMemoryRC(IVQMemoryRC* rc, int x, int y, int w, int h, int srcX, int srcY,
                                          int srcW, int srcH, DWORD rop, BYTE alpha) {
    if (CDC* dc = PrepareMemoryRC(rc, IsPremultiplied()))
        DrawStretched(dc, x, y, w, h, srcX, srcY, srcW, srcH, rop, alpha);
}

void CVQ_DIBBase::DrawSkinToMemoryRC(IVQMemoryRC* rc, const RECT* dstRect,
                                     const tagsVQGUIGenericOptions* options) {
    // The context is marked by this image's alpha alone; the skin options play no part in it.
    if (CDC* dc = PrepareMemoryRC(rc, IsPremultiplied())) DrawSkin(dc, dstRect, options);
}
