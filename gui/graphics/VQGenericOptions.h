// The skin draw parameters that skinned controls carry and the nine-grid drawing reads.
#pragma once

#include "platform/WinCommon.h"

// Flag bits.
#define VQDIB_IMG_FLAG_NONE 0x0u
#define VQDIB_IMG_FLAG_TRANSPARENT 0x1u

// Cell modes; repeat across and down combine with each other and with stretch.
#define VQDIB_IMG_NOSTRETCH 0x0u
#define VQDIB_IMG_STRETCH 0x1u
#define VQDIB_IMG_TILEX 0x2u
#define VQDIB_IMG_TILEY 0x4u
#define VQDIB_IMG_SPARE 0x8u

struct tagsVQGUIGenericOptions {
    WORD type = 0;                     // read by some looks, never by the drawing
    DWORD flags = VQDIB_IMG_FLAG_NONE; // VQDIB_IMG_FLAG_TRANSPARENT: leave out the key colour
    RECT source = {0, 0, 0, 0};        // area of the skin; all 0: the whole bitmap
    RECT inner = {0, 0, 0, 0};         // piece inside the source that keeps its size; all 0: none
    RECT borders = {0, 0, 0, 0};       // widths of the left, top, right and bottom cells
    DWORD left = 0;                    // edge modes; 0: the centre mode
    DWORD top = 0;
    DWORD right = 0;
    DWORD bottom = 0;
    WORD center = 0;                   // centre mode
    SHORT quality = 1;                 // resampling of a pre-scaled skin: 0 nearest .. 3 super-sampling
    DWORD rop = SRCCOPY;               // raster operation of the plain blit
    COLORREF transparency = 0xFF00FF;  // key colour
    COLORREF centerColor = 0xFFFFFFFF; // -1: the centre comes from the bitmap, else a solid fill
    BYTE alpha = 255;                  // constant alpha of the blended blit
};
