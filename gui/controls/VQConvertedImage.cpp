#include "gui/controls/VQConvertedImage.h"

#include <algorithm>
#include <cstdlib>

CVQImageSurface::~CVQImageSurface() {
    Release();
}

void CVQImageSurface::Release() {
    if (m_dc != NULL) {
        ::SelectObject(m_dc, m_old);
        ::DeleteDC(m_dc);
    }
    if (m_bitmap != NULL) ::DeleteObject(m_bitmap);
    m_dc = NULL;
    m_bitmap = NULL;
    m_old = NULL;
    m_bits = nullptr;
    m_width = m_height = 0;
}

bool CVQImageSurface::Make(int width, int height) {
    Release();
    if (width <= 0 || height <= 0) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_dc = ::CreateCompatibleDC(NULL);
    m_bitmap = m_dc != NULL ? ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, NULL, 0) : NULL;
    if (m_bitmap == NULL || bits == nullptr) {
        Release();
        return false;
    }
    m_old = ::SelectObject(m_dc, m_bitmap);
    m_bits = static_cast<DWORD*>(bits);
    m_width = width;
    m_height = height;
    return true;
}

CVQImageIdentity CVQImageIdentity::Of(const CVQ_DIBBase* image) {
    CVQImageIdentity identity;
    if (image == nullptr) return identity;
    identity.image = image;
    identity.header = image->m_pHeader;
    identity.bits = image->m_pBits;
    if (image->m_pHeader != nullptr) {
        identity.width = image->GetWidth();
        identity.height = image->GetHeight();
        identity.bitCount = image->GetBitCount();
    }
    return identity;
}

bool CVQImageIdentity::operator==(const CVQImageIdentity& other) const {
    return image == other.image && header == other.header && bits == other.bits && width == other.width &&
           height == other.height && bitCount == other.bitCount;
}

bool TakeChangedPixelsMark(CVQ_DIBBase* image) {
    if (image == nullptr || (image->m_dwFlags & CVQ_DIBBase::eCachedBitmapStale) == 0) return false;
    if (image->m_hCachedBitmap != NULL) ::DeleteObject(image->m_hCachedBitmap);
    image->m_hCachedBitmap = NULL;
    image->m_dwFlags &= ~CVQ_DIBBase::eCachedBitmapStale;
    return true;
}

const CVQImageSurface* CVQConvertedImage::Of(CVQ_DIB* image) {
    if (image == nullptr || image->IsEmpty()) return nullptr;
    const bool changed = TakeChangedPixelsMark(image);
    if (!changed && m_surface.Dc() != NULL && m_source == CVQImageIdentity::Of(image)) return &m_surface;
    Forget();
    if (!m_surface.Make(image->GetWidth(), std::abs(image->GetHeight()))) return nullptr;
    image->Draw(CDC::FromHandle(m_surface.Dc()), 0, 0, SRCCOPY, 255);
    ::GdiFlush();
    m_source = CVQImageIdentity::Of(image);
    return &m_surface;
}

bool CVQConvertedImage::DrawPart(HDC target, CVQ_DIB* image, int x, int y, int w, int h, int srcX, int srcY) {
    if (target == NULL || image == nullptr || image->IsEmpty() || image->IsPremultiplied()) return false;
    const CVQImageSurface* surface = Of(image);
    if (surface == nullptr) return false;
    // Only pixels of the image are copied, as a draw from its bits does.
    const int left = std::max(srcX, 0);
    const int top = std::max(srcY, 0);
    const int right = std::min(srcX + w, surface->Width());
    const int bottom = std::min(srcY + h, surface->Height());
    if (right > left && bottom > top)
        ::BitBlt(target, x + left - srcX, y + top - srcY, right - left, bottom - top, surface->Dc(), left, top,
                 SRCCOPY);
    return true;
}

bool CVQConvertedImage::DrawPartToMemoryRC(IVQMemoryRC* rc, CVQ_DIB* image, int x, int y, int w, int h, int srcX,
                                           int srcY) {
    if (rc == nullptr || image == nullptr || image->IsEmpty() || image->IsPremultiplied()) return false;
    rc->SetTransparent(false);
    CDC* dc = rc->GetDC();
    return dc != nullptr && DrawPart(dc->GetSafeHdc(), image, x, y, w, h, srcX, srcY);
}

void CVQConvertedImage::Forget() {
    m_surface.Release();
    m_source = CVQImageIdentity();
}
