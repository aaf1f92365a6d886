// Drawing of skin images onto device contexts for the control families: 1:1 parts (blended when the
// image carries premultiplied alpha), colour-keyed parts, stretched pictures and nine-cell skins.
#pragma once

#include "gui/graphics/VQGenericOptions.h"
#include "platform/mfc/Mfc.h"

class CVQ_DIBBase;

// A w x h part from (srcX, srcY) (rows counted from the top) at (x, y); a premultiplied 32-bit image
// blends with its alpha and the constant alpha, others are copied.
void VQDrawDIBPart(HDC dc, const CVQ_DIBBase* image, int x, int y, int w, int h, int srcX, int srcY,
                   BYTE alpha);
// A w x h part 1:1 leaving out the pixels equal to key.
void VQDrawDIBTransparent(HDC dc, const CVQ_DIBBase* image, int x, int y, int srcX, int srcY, int w, int h,
                          COLORREF key);
// The part stretched to w x h.
void VQDrawDIBStretched(HDC dc, const CVQ_DIBBase* image, int x, int y, int w, int h, int srcX, int srcY,
                        int srcW, int srcH);
// Nine-cell skin drawing of the image into dstRect by the options; keyed leaves out the key colour.
void VQDrawDIBSkin(HDC dc, const CVQ_DIBBase* image, const RECT* dstRect, const tagsVQGUIGenericOptions* options,
                   bool keyed);
