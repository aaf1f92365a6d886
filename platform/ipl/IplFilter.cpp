// 3 x 3 dilation of 8-bit images.
#include "platform/ipl/Ipl.h"
#include "platform/ipl/IplAccess.h"

#include <algorithm>
#include <vector>

using namespace ipl_detail;

// Does nothing unless both images have the same size and channel count. Their origins and row
// padding may differ, because rows are copied in and out through RowFromTop.
void iplDilate(IplImage* srcImage, IplImage* dstImage, int nIterations) {
    if (!IsByteImage(srcImage) || !IsByteImage(dstImage) || srcImage->nChannels != dstImage->nChannels ||
        srcImage->width != dstImage->width || srcImage->height != dstImage->height)
        return;
    const int width = srcImage->width;
    const int height = srcImage->height;
    const int channels = srcImage->nChannels;
    const int rowBytes = width * channels;
    // Work on a top-down copy, so that source and destination may be the same image.
    std::vector<unsigned char> current(static_cast<size_t>(rowBytes) * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(RowFromTop(srcImage, y), rowBytes,
                    current.begin() + static_cast<long long>(y) * rowBytes);
    std::vector<unsigned char> next(current.size());
    // With a count of zero or less no pass runs and the source is simply copied to the
    // destination.
    for (int pass = 0; pass < std::max(nIterations, 0); ++pass) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < channels; ++c) {
                    // The window is cut off at the border, so a corner pixel looks at four pixels.
                    // A single bright pixel away from the border becomes a 3 x 3 block after one
                    // pass and 5 x 5 after two.
                    unsigned char best = 0;
                    for (int ny = std::max(0, y - 1); ny <= std::min(height - 1, y + 1); ++ny)
                        for (int nx = std::max(0, x - 1); nx <= std::min(width - 1, x + 1); ++nx)
                            best = std::max(best,
                                            current[static_cast<size_t>(ny) * rowBytes + nx * channels + c]);
                    next[static_cast<size_t>(y) * rowBytes + x * channels + c] = best;
                }
        // Each pass overwrites the whole of next, so its old contents do not matter, and after the
        // swap current holds the latest result for the copy below.
        current.swap(next);
    }
    for (int y = 0; y < height; ++y)
        std::copy_n(current.begin() + static_cast<long long>(y) * rowBytes, rowBytes,
                    RowFromTop(dstImage, y));
}
