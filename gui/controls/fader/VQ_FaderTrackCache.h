// The fader look's track picture kept at the control's size.
#pragma once

#include "gui/graphics/VQGenericOptions.h"

class CVQ_DIB;

// The track picture at the control's size, converted once into the drawing surface's format, so that
// a paint costs one plain blit.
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
    const CVQ_DIB* source = nullptr;
    int width = 0;
    int height = 0;
    bool generic = false;
    tagsVQGUIGenericOptions options;
};

