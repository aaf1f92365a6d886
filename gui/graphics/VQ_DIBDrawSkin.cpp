// Nine-cell skin drawing of the image.
#include "gui/graphics/VQ_DIB.h"

#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQNineGrid.h"

namespace {

// An all-zero source rectangle means "not given", which is how DrawSkinEx passes on a null
// srcRect.
bool IsAllZero(const RECT& r) {
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

} // namespace

// Draws directly when no scaling is needed; otherwise renders the whole image into a 32-bit layer
// and lets DrawSkinBitmap cut the cells from there. The defaults go into a copy, so the caller's
// options stay unchanged.
void CVQ_DIBBase::DrawSkin(CDC* dc, const RECT* dstRect, const tagsVQGUIGenericOptions* options) {
    if (dc == NULL || dc->GetSafeHdc() == NULL || dstRect == NULL || options == NULL || IsEmpty()) return;
    tagsVQGUIGenericOptions o = *options;
    if (IsAllZero(o.source)) o.source = {0, 0, GetWidth(), abs(GetHeight())};
    if (o.rop == 0) o.rop = SRCCOPY;
    const RECT& d = *dstRect;
    const RECT& s = o.source;
    const int w = s.right - s.left;
    const int h = s.bottom - s.top;

    // 1:1 from the top-left corner: only the source rectangle, without a layer.
    if (d.right - d.left == w && d.bottom - d.top == h && s.left == 0 && s.top == 0) {
        if (o.flags & VQDIB_IMG_FLAG_TRANSPARENT)
            DrawTransparent(dc, d.left, d.top, 0, 0, w, h, 0xFF00FF);
        else
            DrawPart(dc, d.left, d.top, w, h, 0, 0, 255);
        return;
    }

    // The layer has the size of the whole image, not of the source rectangle, so the coordinates
    // in o.source apply to it unchanged. The positive height makes it bottom-up.
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = GetWidth();
    header.biHeight = abs(GetHeight());
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    CVQDCLayer layer(dc->GetSafeHdc(), &header);
    if (layer.GetHDC() == NULL) return;
    // layerDC only borrows the layer's handle for Draw. Without the Detach its destructor would
    // delete a DC that the layer owns and DrawSkinBitmap still needs.
    CDC layerDC;
    layerDC.Attach(layer.GetHDC());
    Draw(&layerDC, 0, 0, SRCCOPY, 255);
    layerDC.Detach();
    DrawSkinBitmap(dc->GetSafeHdc(), dstRect, layer.GetHDC(), &o, IsPremultiplied());
}

// Packs the separate arguments into an options block for DrawSkin. edgeModes, when given, holds
// four values in the order left, top, right, bottom; when null, the edges use the centre's mode. A
// null srcRect ends up as the whole image.
void CVQ_DIBBase::DrawSkinEx(CDC* dc, const RECT* dstRect, const RECT* srcRect, const RECT* borders,
                             WORD mode, const DWORD* edgeModes, const RECT* inner, COLORREF fill) {
    tagsVQGUIGenericOptions o;
    o.type = 0;
    o.flags = VQDIB_IMG_FLAG_NONE;
    o.source = srcRect != NULL ? *srcRect : RECT{0, 0, 0, 0};
    o.inner = inner != NULL ? *inner : RECT{0, 0, 0, 0};
    o.borders = borders != NULL ? *borders : RECT{0, 0, 0, 0};
    o.left = edgeModes != NULL ? edgeModes[0] : mode;
    o.top = edgeModes != NULL ? edgeModes[1] : mode;
    o.right = edgeModes != NULL ? edgeModes[2] : mode;
    o.bottom = edgeModes != NULL ? edgeModes[3] : mode;
    o.center = mode;
    o.quality = 1;
    o.rop = SRCCOPY;
    o.transparency = 0xFF00FF;
    o.centerColor = fill;
    o.alpha = 255;
    DrawSkin(dc, dstRect, &o);
}

// Sets the transparent flag on a copy. The null test cannot be left to DrawSkin, because the copy
// already reads the options.
void CVQ_DIBBase::DrawSkinKeyed(CDC* dc, const RECT* dstRect, const tagsVQGUIGenericOptions* options) {
    if (options == NULL) return;
    tagsVQGUIGenericOptions o = *options;
    o.flags |= VQDIB_IMG_FLAG_TRANSPARENT;
    DrawSkin(dc, dstRect, &o);
}
