// Row access and pixel sampling shared by the image functions of the stand-in.
#pragma once

#include "platform/ipl/Ipl.h"

namespace ipl_detail {

// An 8-bit interleaved image with pixels: 1 to 4 channels, positive size, rows that hold a row.
bool IsByteImage(const IplImage* image);
// A 32-bit float one-channel image with pixels.
bool IsFloatMap(const IplImage* image, int width, int height);

// Row y counted from the top of the picture, whatever the image's origin.
unsigned char* RowFromTop(const IplImage* image, int y);
const float* MapRowFromTop(const IplImage* image, int y);

// Writes nChannels bytes of the source sampled at (x, y) (picture coordinates, pixel centres at whole
// numbers, clamped to the edge) by nearest neighbour, linear or cubic interpolation.
void Sample(const IplImage* source, float x, float y, int interpolate, unsigned char* out);

// True when (x, y) lies on the source picture (with a small tolerance for rounding).
bool Inside(const IplImage* source, float x, float y);

} // namespace ipl_detail
