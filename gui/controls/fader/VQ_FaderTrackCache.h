// The fader look's track picture kept at the control's size.
#pragma once

#include "gui/controls/VQConvertedImage.h"
#include "gui/graphics/VQGenericOptions.h"

// The track picture at the control's size, converted once into the drawing surface's format, so that
// a paint costs one plain blit. It is made again for another picture, another size or other options,
// and when the picture's pixels are marked changed.
struct FaderTrackCache {
    ~FaderTrackCache() { Release(); }
    void Release() {
        if (dc != NULL) {
            if (previous != NULL) ::SelectObject(dc, previous);
            ::DeleteDC(dc);
        }
        if (bitmap != NULL) ::DeleteObject(bitmap);
        dc = NULL;
        bitmap = NULL;
        previous = NULL;
    }
    HDC dc = NULL;
    HBITMAP bitmap = NULL;
    HGDIOBJ previous = NULL;
    CVQImageIdentity source;
    int width = 0;
    int height = 0;
    bool generic = false;
    tagsVQGUIGenericOptions options;
};

