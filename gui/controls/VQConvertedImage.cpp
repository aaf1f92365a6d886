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

const CVQImageSurface* CVQConvertedImage::Of(CVQ_DIB* image) {
    if (image == nullptr || image->IsEmpty()) return nullptr;
    const int w = image->GetWidth();
    const int h = std::abs(image->GetHeight());
    if (m_image == image && m_bits == image->m_pBits && m_surface.Dc() != NULL && m_surface.Width() == w &&
        m_surface.Height() == h)
        return &m_surface;
    Forget();
    if (!m_surface.Make(w, h)) return nullptr;
    image->Draw(CDC::FromHandle(m_surface.Dc()), 0, 0, SRCCOPY, 255);
    ::GdiFlush();
    m_image = image;
    m_bits = image->m_pBits;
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
    m_image = nullptr;
    m_bits = nullptr;
}
