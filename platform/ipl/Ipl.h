// Stand-in for the image-processing calls of the GUI: image headers and their memory, rotation,
// resizing, remapping, 3 x 3 dilation and RGB/HLS conversion on 8-bit interleaved images.
#pragma once

#include <cstddef>

enum {
    IPL_DEPTH_8U = 8,
    IPL_DEPTH_32F = 32,
};
enum { IPL_DATA_ORDER_PIXEL = 0, IPL_DATA_ORDER_PLANE = 1 };
enum { IPL_ORIGIN_TL = 0, IPL_ORIGIN_BL = 1 };
enum { IPL_ALIGN_4BYTES = 4, IPL_ALIGN_DWORD = 4 };
enum { IPL_INTER_NN = 0, IPL_INTER_LINEAR = 1, IPL_INTER_CUBIC = 2, IPL_INTER_SUPER = 3 };
// What iplDeallocate frees.
enum { IPL_IMAGE_HEADER = 1, IPL_IMAGE_DATA = 2, IPL_IMAGE_ALL = 3 };

struct IplROI;
struct IplTileInfo;

// One image: its format, its size and where its rows are. 144 bytes on x64.
struct IplImage {
    int nSize; // sizeof(IplImage)
    int ID;
    int nChannels;
    int alphaChannel;
    int depth;          // IPL_DEPTH_8U or IPL_DEPTH_32F
    char colorModel[4]; // "RGB", "HLS", "GRAY" (not NUL-terminated when four characters)
    char channelSeq[4]; // "BGR", "RGB", "GRAY"
    int dataOrder;      // only IPL_DATA_ORDER_PIXEL is supported
    int origin;         // IPL_ORIGIN_TL: first row in memory is the top row
    int align;
    int width;
    int height;
    IplROI* roi;
    IplImage* maskROI;
    void* imageId;
    IplTileInfo* tileInfo;
    int imageSize; // widthStep x height
    char* imageData;
    int widthStep; // bytes per row
    int BorderMode[4];
    int BorderConst[4];
    char* imageDataOrigin; // the allocated block; null when the data is not the kit's
};
static_assert(sizeof(IplImage) == 144, "image header layout");

// A header on the heap (data not allocated); null for bad arguments or no memory.
IplImage* iplCreateImageHeader(int nChannels, int alphaChannel, int depth, const char* colorModel,
                               const char* channelSeq, int dataOrder, int origin, int align, int width,
                               int height, IplROI* roi, IplImage* maskROI, void* imageId,
                               IplTileInfo* tileInfo);
// Pixel memory for an 8-bit image, filled with fillValue when doFill is not 0.
void iplAllocateImage(IplImage* image, int doFill, int fillValue);
// Float pixel memory for a 32-bit float image, filled with fillValue when doFill is not 0.
void iplAllocateImageFP(IplImage* image, int doFill, float fillValue);
// Sets every channel of every pixel of a float image.
void iplSetFP(IplImage* image, float value);
// Frees the header, the data the kit allocated, or both; null does nothing.
void iplDeallocate(IplImage* image, int flag);

// The shifts that make iplRotate turn the picture about (xCenter, yCenter).
void iplGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift);
// Rotates by angle degrees (positive: clockwise on screen), then shifts. Destination pixels whose
// source lies outside the source image keep their value.
void iplRotate(IplImage* srcImage, IplImage* dstImage, double angle, double xShift, double yShift,
               int interpolate);
// Scales the source by xDst/xSrc across and yDst/ySrc down into the whole destination.
void iplResize(IplImage* srcImage, IplImage* dstImage, int xDst, int xSrc, int yDst, int ySrc,
               int interpolate);
// dst(x, y) = src(xMap(x, y), yMap(x, y)); maps are one-channel float images of the destination's
// size; pixels mapped outside the source keep their value.
void iplRemap(IplImage* srcImage, IplImage* xMap, IplImage* yMap, IplImage* dstImage, int interpolate);
// Each channel becomes the maximum of its 3 x 3 neighbourhood, nIterations times; src may be dst.
void iplDilate(IplImage* srcImage, IplImage* dstImage, int nIterations);
// Three 8-bit channels each: H (degrees / 2, 0 to 179), L and S (0 to 255) in this order. The RGB side
// follows the image's channel sequence ("BGR" or "RGB").
void iplRGB2HLS(IplImage* rgbImage, IplImage* hlsImage);
void iplHLS2RGB(IplImage* hlsImage, IplImage* rgbImage);
