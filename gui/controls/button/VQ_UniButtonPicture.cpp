/*
 * Puts a DIB on a device context unchanged, in nine cells or in grey. Opaque pictures are copied
 * straight to the target, while blending and cell drawing need a DC as source and go through a
 * temporary layer. The grey form changes a copy and then takes the plain path.
 */
#include "gui/controls/button/VQ_UniButtonPicture.h"

#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQNineGrid.h"

#include <cstdlib>

namespace {

bool Drawable(HDC dc, const CVQ_DIBBase* picture) {
    return dc != NULL && picture != nullptr && !picture->IsEmpty() && picture->GetWidth() > 0;
}

void CopyBits(HDC dc, const CVQ_DIBBase* picture, int x, int y) {
    // A top-down DIB has a negative height, but the copy needs the number of rows.
    const int height = std::abs(picture->GetHeight());
    ::SetDIBitsToDevice(dc, x, y, picture->GetWidth(), height, 0, 0, 0, height, picture->m_pBits,
                        picture->m_pHeader, DIB_RGB_COLORS);
}

} // namespace

bool DrawButtonPicture(HDC dc, const CVQ_DIBBase* picture, int x, int y) {
    if (!Drawable(dc, picture)) return false;
    // A 32-bit picture that is not premultiplied is copied opaque as well; its fourth byte is not
    // used for blending.
    if (!picture->IsPremultiplied() || picture->GetBitCount() != 32) {
        CopyBits(dc, picture, x, y);
        return true;
    }
    CVQDCLayer layer(dc, &picture->m_pHeader->bmiHeader);
    if (!layer.IsValid()) return false;
    CopyBits(layer.GetHDC(), picture, 0, 0);
    const RECT source = {0, 0, picture->GetWidth(), std::abs(picture->GetHeight())};
    // Source and target have the same size, so nothing is scaled: a 20 by 10 picture at (5, 7)
    // fills {5, 7, 25, 17}.
    const RECT target = {x, y, x + source.right, y + source.bottom};
    return AlphaBlendBlt(dc, &target, layer.GetHDC(), &source, 255);
}

bool DrawButtonPictureSkin(HDC dc, const CVQ_DIBBase* picture, const RECT* rect,
                           const tagsVQGUIGenericOptions* options) {
    if (!Drawable(dc, picture) || rect == nullptr || options == nullptr) return false;
    CVQDCLayer layer(dc, &picture->m_pHeader->bmiHeader);
    if (!layer.IsValid()) return false;
    CopyBits(layer.GetHDC(), picture, 0, 0);
    // The picture is already cut: the whole of it is the source.
    tagsVQGUIGenericOptions whole = *options;
    whole.source = RECT{0, 0, picture->GetWidth(), std::abs(picture->GetHeight())};
    const bool alpha = picture->IsPremultiplied() && picture->GetBitCount() == 32;
    return DrawSkinBitmap(dc, rect, layer.GetHDC(), &whole, alpha);
}

bool DrawButtonPictureGrey(HDC dc, const CVQ_DIBBase* picture, int x, int y) {
    if (!Drawable(dc, picture)) return false;
    const int bytes = picture->GetBitCount() / 8;
    // Depths such as 8 or 16 bits do not hold one byte per channel, so averaging bytes would be
    // meaningless.
    if (bytes != 3 && bytes != 4) return false;
    CVQ_DIB grey(picture);
    const int height = std::abs(grey.GetHeight());
    for (int row = 0; row < height; ++row) {
        BYTE* pixel = grey.GetScanLine(row);
        for (int column = 0; pixel != nullptr && column < grey.GetWidth(); ++column, pixel += bytes) {
            // The sum is computed as int and cannot overflow: 10, 20 and 60 give 90 / 3 = 30. The
            // fourth byte stays as it is, and the mean of premultiplied channels never exceeds
            // their alpha, so the pixel remains valid for blending.
            const BYTE mean = static_cast<BYTE>((pixel[0] + pixel[1] + pixel[2]) / 3);
            pixel[0] = pixel[1] = pixel[2] = mean;
        }
    }
    return DrawButtonPicture(dc, &grey, x, y);
}
