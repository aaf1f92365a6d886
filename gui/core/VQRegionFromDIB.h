// Window regions from skin pictures: every pixel that is not the key colour.
#pragma once

#include "gui/graphics/VQPixelCompose.h"
#include "platform/mfc/Mfc.h"

class CVQ_DIBBase;
struct tagsVQGUIGenericOptions;

// Draws the skin (DrawSkin with the options; null options: the defaults) into a 32-bit picture of
// dstRect's size and makes region the shape of it, in dstRect's coordinates. A pixel matches the key
// when each of red, green and blue differs from the key's by at most the tolerance's channel. Without
// borders (null or all 0) every non-matching pixel belongs to the region; with borders the inner
// rectangle (dstRect deflated by them) belongs whole and only the border strips are scanned. The old
// handle of region is deleted first. False without region, image or rectangle, or when the picture
// cannot be made.
bool CreateRegionFromDIB(CRgn* region, const RECT* dstRect, const RECT* borders, CVQ_DIBBase* dib,
                         const tagsVQGUIGenericOptions* options, COLORREF key, COLORREF tolerance);

// The shape of a picture by the rules above, its pixel (0, 0) at origin: built from one RGNDATA of
// row runs with ExtCreateRegion. Null when the region cannot be made.
HRGN CreateRegionFromPixels(const vqlibs::graphics::VQPixels32& pixels, POINT origin, const RECT& borders,
                            COLORREF key, COLORREF tolerance);
// The same shape combined one run at a time (strips by rows and columns): the slow reference form.
HRGN CreateRegionFromPixelsRunByRun(const vqlibs::graphics::VQPixels32& pixels, POINT origin,
                                    const RECT& borders, COLORREF key, COLORREF tolerance);
