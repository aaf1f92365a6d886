#include "gui/controls/VQControlDIBDraw.h"

#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQNineGrid.h"
#include "gui/graphics/VQ_DIB.h"

#include <cstdlib>
#include <cstring>

namespace {

// The whole image in a 32-bit top-down DIB section selected into a memory DC: 32-bit pixels keep their
// alpha bytes, other depths are converted and made opaque.
class CImageDC {
public:
    explicit CImageDC(const CVQ_DIBBase* image) {
        if (image == nullptr || image->IsEmpty()) return;
        m_width = image->GetWidth();
        m_height = std::abs(image->GetHeight());
        if (m_width <= 0 || m_height <= 0) return;
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = m_width;
        info.bmiHeader.biHeight = -m_height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_section = ::CreateDIBSection(NULL, &info, DIB_RGB_COLORS, &bits, NULL, 0);
        if (m_section == NULL) return;
        m_dc = ::CreateCompatibleDC(NULL);
        if (m_dc == NULL) return;
        m_previous = ::SelectObject(m_dc, m_section);
        DWORD* pixels = static_cast<DWORD*>(bits);
        if (image->GetBitCount() == 32) {
            for (int row = 0; row < m_height; ++row) {
                const BYTE* line = image->GetScanLine(row);
                if (line) std::memcpy(pixels + static_cast<size_t>(row) * m_width, line, m_width * 4u);
            }
        } else {
            ::StretchDIBits(m_dc, 0, 0, m_width, m_height, 0, 0, m_width, m_height, image->m_pBits,
                            image->m_pHeader, DIB_RGB_COLORS, SRCCOPY);
            ::GdiFlush();
            for (size_t i = 0, n = static_cast<size_t>(m_width) * m_height; i < n; ++i) pixels[i] |= 0xFF000000u;
        }
        ::GdiFlush();
    }
    ~CImageDC() {
        if (m_dc != NULL) {
            ::SelectObject(m_dc, m_previous);
            ::DeleteDC(m_dc);
        }
        if (m_section != NULL) ::DeleteObject(m_section);
    }
    CImageDC(const CImageDC&) = delete;
    CImageDC& operator=(const CImageDC&) = delete;

    HDC Get() const { return m_section != NULL ? m_dc : NULL; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    HBITMAP m_section = NULL;
    HDC m_dc = NULL;
    HGDIOBJ m_previous = NULL;
    int m_width = 0;
    int m_height = 0;
};

bool Usable(HDC dc, const CVQ_DIBBase* image) {
    return dc != NULL && image != nullptr && !image->IsEmpty();
}

} // namespace

void VQDrawDIBPart(HDC dc, const CVQ_DIBBase* image, int x, int y, int w, int h, int srcX, int srcY,
                   BYTE alpha) {
    if (!Usable(dc, image) || w <= 0 || h <= 0) return;
    CImageDC source(image);
    if (source.Get() == NULL) return;
    if (image->GetBitCount() == 32 && image->IsPremultiplied()) {
        const RECT dst = {x, y, x + w, y + h};
        const RECT src = {srcX, srcY, srcX + w, srcY + h};
        AlphaBlendBlt(dc, &dst, source.Get(), &src, alpha);
    } else {
        ::BitBlt(dc, x, y, w, h, source.Get(), srcX, srcY, SRCCOPY);
    }
}

void VQDrawDIBTransparent(HDC dc, const CVQ_DIBBase* image, int x, int y, int srcX, int srcY, int w, int h,
                          COLORREF key) {
    if (!Usable(dc, image) || w <= 0 || h <= 0 || srcX < 0 || srcY < 0) return;
    CImageDC source(image);
    if (source.Get() == NULL) return;
    MaskTransparentBlt(dc, x, y, w, h, source.Get(), srcX, srcY, w, h, key);
}

void VQDrawDIBStretched(HDC dc, const CVQ_DIBBase* image, int x, int y, int w, int h, int srcX, int srcY,
                        int srcW, int srcH) {
    if (!Usable(dc, image) || w <= 0 || h <= 0) return;
    CImageDC source(image);
    if (source.Get() == NULL) return;
    if (image->GetBitCount() == 32 && image->IsPremultiplied()) {
        const RECT dst = {x, y, x + w, y + h};
        const RECT src = {srcX, srcY, srcX + srcW, srcY + srcH};
        AlphaBlendBlt(dc, &dst, source.Get(), &src, 255);
        return;
    }
    const int mode = ::SetStretchBltMode(dc, HALFTONE);
    ::StretchBlt(dc, x, y, w, h, source.Get(), srcX, srcY, srcW, srcH, SRCCOPY);
    ::SetStretchBltMode(dc, mode);
}

void VQDrawDIBSkin(HDC dc, const CVQ_DIBBase* image, const RECT* dstRect, const tagsVQGUIGenericOptions* options,
                   bool keyed) {
    if (!Usable(dc, image) || dstRect == nullptr || options == nullptr) return;
    CImageDC source(image);
    if (source.Get() == NULL) return;
    tagsVQGUIGenericOptions drawn = *options;
    if (keyed) drawn.flags |= VQDIB_IMG_FLAG_TRANSPARENT;
    if (::IsRectEmpty(&drawn.source)) drawn.source = RECT{0, 0, source.Width(), source.Height()};
    DrawSkinBitmap(dc, dstRect, source.Get(), &drawn, image->GetBitCount() == 32 && image->IsPremultiplied());
}
