/*
 * Creates image headers on the C heap, attaches pixel memory to them and frees both. A header
 * starts without pixels; iplAllocateImage or iplAllocateImageFP, chosen by depth, adds them
 * through AllocateData. imageDataOrigin marks ownership: it is set when the block was allocated
 * here, and iplDeallocate frees that pointer, not imageData, so pixels that a caller attached
 * through imageData alone stay alive. The row length comes from RowBytes both times, so header and
 * allocation agree.
 */
#include "platform/ipl/Ipl.h"

#include <cstdlib>
#include <cstring>

namespace {

void CopyCode(char* field, const char* text) {
    std::memset(field, 0, 4);
    if (!text) return;
    for (int i = 0; i < 4 && text[i]; ++i)
        field[i] = text[i];
}

// 0 marks an unsupported depth: iplCreateImageHeader rejects it, and in RowBytes it makes the row
// length 0, which AllocateData refuses.
int BytesPerChannel(int depth) {
    return depth == IPL_DEPTH_32F ? 4 : depth == IPL_DEPTH_8U ? 1 : 0;
}

// Rows rounded up to the alignment; 0 when the size is not usable.
long long RowBytes(const IplImage* image) {
    // Computed in 64 bits so that large widths do not overflow. Five pixels of three 8-bit
    // channels need 15 bytes, which an alignment of 4 turns into 16.
    long long row = static_cast<long long>(image->width) * image->nChannels * BytesPerChannel(image->depth);
    int align = image->align > 0 ? image->align : 4;
    return (row + align - 1) / align * align;
}

bool AllocateData(IplImage* image) {
    // An image that already owns a block is refused, as replacing the pointer would leak the old
    // one.
    if (!image || image->imageDataOrigin) return false;
    long long row = RowBytes(image);
    long long size = row * image->height;
    // imageSize is an int, so larger blocks cannot be described. The header is still unchanged at
    // this point.
    if (row <= 0 || image->height <= 0 || size > 0x7FFFFFFF) return false;
    char* data = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
    if (!data) return false;
    image->widthStep = static_cast<int>(row);
    image->imageSize = static_cast<int>(size);
    image->imageData = data;
    image->imageDataOrigin = data;
    return true;
}

} // namespace

IplImage* iplCreateImageHeader(int nChannels, int alphaChannel, int depth, const char* colorModel,
                               const char* channelSeq, int dataOrder, int origin, int align, int width,
                               int height, IplROI* roi, IplImage* maskROI, void* imageId,
                               IplTileInfo* tileInfo) {
    if (nChannels < 1 || nChannels > 4 || BytesPerChannel(depth) == 0 || width <= 0 || height <= 0 ||
        dataOrder != IPL_DATA_ORDER_PIXEL)
        return nullptr;
    // calloc leaves the fields not set below at zero, among them imageData and imageDataOrigin,
    // which AllocateData tests.
    IplImage* image = static_cast<IplImage*>(std::calloc(1, sizeof(IplImage)));
    if (!image) return nullptr;
    image->nSize = sizeof(IplImage);
    image->nChannels = nChannels;
    image->alphaChannel = alphaChannel;
    image->depth = depth;
    CopyCode(image->colorModel, colorModel);
    CopyCode(image->channelSeq, channelSeq);
    image->dataOrder = dataOrder;
    image->origin = origin == IPL_ORIGIN_BL ? IPL_ORIGIN_BL : IPL_ORIGIN_TL;
    image->align = align > 0 ? align : IPL_ALIGN_4BYTES;
    image->width = width;
    image->height = height;
    image->roi = roi;
    image->maskROI = maskROI;
    image->imageId = imageId;
    image->tileInfo = tileInfo;
    long long row = RowBytes(image);
    if (row * height > 0x7FFFFFFF) {
        std::free(image);
        return nullptr;
    }
    image->widthStep = static_cast<int>(row);
    image->imageSize = static_cast<int>(row * height);
    return image;
}

void iplAllocateImage(IplImage* image, int doFill, int fillValue) {
    if (!image || image->depth != IPL_DEPTH_8U || !AllocateData(image)) return;
    // Fills the padding at the end of the rows too, since imageSize counts it.
    if (doFill) std::memset(image->imageData, fillValue & 0xFF, static_cast<size_t>(image->imageSize));
}

void iplAllocateImageFP(IplImage* image, int doFill, float fillValue) {
    if (!image || image->depth != IPL_DEPTH_32F || !AllocateData(image)) return;
    if (doFill) iplSetFP(image, fillValue);
}

void iplSetFP(IplImage* image, float value) {
    if (!image || !image->imageData || image->depth != IPL_DEPTH_32F) return;
    // Goes row by row because widthStep may include padding. The origin does not matter, as every
    // row gets the same value.
    for (int y = 0; y < image->height; ++y) {
        float* row =
            reinterpret_cast<float*>(image->imageData + static_cast<long long>(y) * image->widthStep);
        for (int i = 0; i < image->width * image->nChannels; ++i)
            row[i] = value;
    }
}

void iplDeallocate(IplImage* image, int flag) {
    if (!image) return;
    // The data goes first, because its pointer is read from the header. When the header stays, the
    // cleared pointers allow a new allocation and make a second call harmless.
    if (flag & IPL_IMAGE_DATA) {
        std::free(image->imageDataOrigin);
        if (image->imageDataOrigin) image->imageData = nullptr;
        image->imageDataOrigin = nullptr;
    }
    if (flag & IPL_IMAGE_HEADER) std::free(image);
}
