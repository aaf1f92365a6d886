/*
 * Checks image headers, finds rows by picture coordinate and blends source pixels into one output
 * pixel. Sample fetches its neighbours through Pixel, which clamps the coordinates and then asks
 * RowFromTop for the row, so bottom-up images need no special case in the blending. Sampling does
 * not check the header again: IsByteImage has to pass first. Where positions off the picture must
 * leave the destination alone, Inside has to be asked too, because Sample repeats the edge pixels
 * there.
 */
#include "platform/ipl/IplAccess.h"

#include <algorithm>
#include <cmath>

namespace ipl_detail {

// AreaAverage, with its sums for four channels, and the final case of the switch in iplRotate rely
// on the upper limit of four.
bool IsByteImage(const IplImage* image) {
    return image && image->imageData && image->depth == IPL_DEPTH_8U && image->nChannels >= 1 &&
           image->nChannels <= 4 && image->width > 0 && image->height > 0 &&
           image->dataOrder == IPL_DATA_ORDER_PIXEL && image->widthStep >= image->width * image->nChannels;
}

bool IsFloatMap(const IplImage* image, int width, int height) {
    return image && image->imageData && image->depth == IPL_DEPTH_32F && image->nChannels == 1 &&
           image->width >= width && image->height >= height &&
           image->widthStep >= image->width * static_cast<int>(sizeof(float));
}

unsigned char* RowFromTop(const IplImage* image, int y) {
    int row = image->origin == IPL_ORIGIN_BL ? image->height - 1 - y : y;
    return reinterpret_cast<unsigned char*>(image->imageData) +
           static_cast<long long>(row) * image->widthStep;
}

const float* MapRowFromTop(const IplImage* image, int y) {
    return reinterpret_cast<const float*>(RowFromTop(image, y));
}

// For a width of 10, x = 9.0005 is accepted and 9.01 is not. A NaN coordinate fails the
// comparisons and counts as outside.
bool Inside(const IplImage* source, float x, float y) {
    const float tolerance = 1e-3f;
    return x >= -tolerance && y >= -tolerance && x <= source->width - 1 + tolerance &&
           y <= source->height - 1 + tolerance;
}

namespace {

const unsigned char* Pixel(const IplImage* image, int x, int y) {
    x = std::clamp(x, 0, image->width - 1);
    y = std::clamp(y, 0, image->height - 1);
    return RowFromTop(image, y) + x * image->nChannels;
}

unsigned char ToByte(float value) {
    return static_cast<unsigned char>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

// Cubic convolution weights (a = -0.5) for the four taps around a fraction t.
void CubicWeights(float t, float* w) {
    // The taps sit at -1, 0, 1 and 2 from the base pixel. t = 0 gives 0, 1, 0, 0, and t = 0.5
    // gives -0.0625, 0.5625, 0.5625, -0.0625; the negative weights can push a sum outside 0 to
    // 255, which ToByte clamps.
    const float a = -0.5f;
    auto inner = [a](float d) { return ((a + 2) * d - (a + 3)) * d * d + 1; };
    auto outer = [a](float d) { return ((a * d - 5 * a) * d + 8 * a) * d - 4 * a; };
    w[0] = outer(1 + t);
    w[1] = inner(t);
    w[2] = inner(1 - t);
    w[3] = outer(2 - t);
}

} // namespace

void Sample(const IplImage* source, float x, float y, int interpolate, unsigned char* out) {
    const int channels = source->nChannels;
    if (interpolate == IPL_INTER_NN) {
        const unsigned char* p =
            Pixel(source, static_cast<int>(std::floor(x + 0.5f)), static_cast<int>(std::floor(y + 0.5f)));
        std::copy(p, p + channels, out);
        return;
    }
    // A plain cast would round -0.0005 to 0 and leave a negative fraction; floor gives -1 with a
    // fraction of 0.9995, and Pixel clamps both neighbours to column 0.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0;
    const float fy = y - y0;
    if (interpolate == IPL_INTER_CUBIC) {
        float wx[4];
        float wy[4];
        CubicWeights(fx, wx);
        CubicWeights(fy, wy);
        for (int c = 0; c < channels; ++c) {
            float sum = 0;
            for (int j = 0; j < 4; ++j)
                for (int i = 0; i < 4; ++i)
                    sum += wx[i] * wy[j] * Pixel(source, x0 - 1 + i, y0 - 1 + j)[c];
            out[c] = ToByte(sum);
        }
        return;
    }
    const unsigned char* p00 = Pixel(source, x0, y0);
    const unsigned char* p10 = Pixel(source, x0 + 1, y0);
    const unsigned char* p01 = Pixel(source, x0, y0 + 1);
    const unsigned char* p11 = Pixel(source, x0 + 1, y0 + 1);
    for (int c = 0; c < channels; ++c) {
        float top = p00[c] + (p10[c] - p00[c]) * fx;
        float bottom = p01[c] + (p11[c] - p01[c]) * fx;
        out[c] = ToByte(top + (bottom - top) * fy);
    }
}

} // namespace ipl_detail
