// Skin drawing in nine cells: corners 1:1, edges and centre stretched, repeated or copied plainly, with
// an optional fixed piece, colour key and solid centre.
#pragma once

#include "gui/graphics/VQGenericOptions.h"

// The entry point: picks the blended (hasAlpha) or plain blit, then draws the nine cells of the
// options' source rectangle from src into dstRect. False for an empty source rectangle.
bool DrawSkinBitmap(HDC dst, const RECT* dstRect, HDC src, const tagsVQGUIGenericOptions* options,
                    bool hasAlpha);

// The cells themselves, through the current blit operation (set by DrawSkinBitmap).
bool DrawNineGrid(HDC dst, const RECT* dstRect, HDC src, const tagsVQGUIGenericOptions* options);
// One cell with a piece (fixed) that keeps its size and its proportional place.
bool DrawSkinCell(HDC dst, const RECT* dstCell, HDC src, const RECT* srcCell, const RECT* fixed, UINT mode,
                  const tagsVQGUIGenericOptions* options);
// One cell stretched, repeated or copied 1:1 by the mode.
bool DrawScaledCell(HDC dst, const RECT* dstCell, HDC src, const RECT* srcCell, UINT mode,
                    const tagsVQGUIGenericOptions* options);
