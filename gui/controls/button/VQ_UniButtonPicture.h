// How the button's look puts a picture on a device context: whole at a point, in nine cells by the
// generic options, or greyed.
#pragma once

#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

// The whole picture with its top-left at (x, y); premultiplied 32-bit pictures blend. False when the
// picture or the DC is missing.
bool DrawButtonPicture(HDC dc, const CVQ_DIBBase* picture, int x, int y);
// The whole picture drawn into rect in nine cells by the options.
bool DrawButtonPictureSkin(HDC dc, const CVQ_DIBBase* picture, const RECT* rect,
                           const tagsVQGUIGenericOptions* options);
// Each pixel of a 24- or 32-bit picture as the mean of its three channels, at (x, y).
bool DrawButtonPictureGrey(HDC dc, const CVQ_DIBBase* picture, int x, int y);
