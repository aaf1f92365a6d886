// Rotation, resizing and remapping of 8-bit images.
#include "platform/ipl/Ipl.h"
#include "platform/ipl/IplAccess.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <emmintrin.h>

using namespace ipl_detail;

namespace {

const double kPi = 3.14159265358979323846;

// Byte images of the same channel count over distinct pixels (an operation reads its source while it
// writes the destination).
bool SameChannels(const IplImage* a, const IplImage* b) {
    return IsByteImage(a) && IsByteImage(b) && a->nChannels == b->nChannels && a->imageData != b->imageData;
}

// Area average of the source span [x0, x1) x [y0, y1) (source pixel units).
void AreaAverage(const IplImage* source, double x0, double x1, double y0, double y1, unsigned char* out) {
    // Each source pixel counts with the area of it that the span covers. For x from 1.5 to 3,
    // pixel 1 has weight 0.5 and pixel 2 weight 1; pixel 3 is left out because the end is
    // exclusive.
    const int channels = source->nChannels;
    double sum[4] = {0, 0, 0, 0};
    double total = 0;
    const int firstY = std::max(0, static_cast<int>(std::floor(y0)));
    const int lastY = std::min(source->height - 1, static_cast<int>(std::ceil(y1)) - 1);
    const int firstX = std::max(0, static_cast<int>(std::floor(x0)));
    const int lastX = std::min(source->width - 1, static_cast<int>(std::ceil(x1)) - 1);
    for (int y = firstY; y <= lastY; ++y) {
        const double wy = std::min<double>(y + 1, y1) - std::max<double>(y, y0);
        if (wy <= 0) continue;
        const unsigned char* row = RowFromTop(source, y);
        for (int x = firstX; x <= lastX; ++x) {
            const double w = wy * (std::min<double>(x + 1, x1) - std::max<double>(x, x0));
            if (w <= 0) continue;
            for (int c = 0; c < channels; ++c)
                sum[c] += w * row[x * channels + c];
            total += w;
        }
    }
    // Dividing by the weight actually collected keeps the brightness right when the span sticks
    // out of the source. A span wholly outside collects nothing and gives 0.
    for (int c = 0; c < channels; ++c)
        out[c] = static_cast<unsigned char>(total > 0 ? std::min(255.0, sum[c] / total + 0.5) : 0);
}

} // namespace

// The shift is the centre minus its rotated position, so that rotating and then shifting maps the
// centre to itself. For centre (10, 20) and 90 degrees the shifts are 30 and 10: the turn takes
// the centre to (-20, 10), and adding them gives (10, 20) again. Either output pointer may be
// null.
void iplGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift) {
    const double a = angle * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    if (xShift) *xShift = xCenter - (c * xCenter - s * yCenter);
    if (yShift) *yShift = yCenter - (s * xCenter + c * yCenter);
}

// The nearest and linear turns without a call per pixel: row pointers taken once and each destination
// row walked with the source position in 16.16 fixed point stepped along it; the edge clamp and the
// tolerance of Sample and Inside are kept, the linear weights have 8 bits.
namespace {

// The linear weighting of one channel: a, b above, c, d below, 8-bit fractions.
inline unsigned char Lerp(int a, int b, int c, int d, int fx, int fy) {
    // Each pair of weights adds up to 256, so the result is scaled by 65536 and 32768 is the half
    // that rounds it. Between 0 and 100 with fx = 128 and fy = 0, t is 12800 and the result 50.
    const int t = a * (256 - fx) + b * fx;
    const int u = c * (256 - fx) + d * fx;
    return static_cast<unsigned char>((t * (256 - fy) + u * fy + 32768) >> 16);
}

// The same sums for a whole 3- or 4-channel pixel at once in 16- and 32-bit lanes: a pixel and its right
// neighbour side by side (never read beyond the neighbour), weighted and folded onto the first one.
template <int Channels>
inline long long PixelPair(const unsigned char* p) {
    // memcpy is used because pixels of a row need not lie on a 4-byte boundary.
    unsigned int first = 0;
    std::memcpy(&first, p, 4);
    if (Channels == 4) {
        unsigned int second = 0;
        std::memcpy(&second, p + 4, 4);
        return static_cast<long long>(first | (static_cast<unsigned long long>(second) << 32));
    }
    // Three channels need only six bytes. Loading eight could run past the end of the pixel memory
    // at the last pair of the last row.
    unsigned short last = 0;
    std::memcpy(&last, p + 4, 2);
    return static_cast<long long>(first | (static_cast<unsigned long long>(last) << 32));
}

template <int Channels>
inline void LerpPixel(const unsigned char* top, const unsigned char* bottom, int fx, int fy, unsigned char* out) {
    // Gives the same values as Lerp: the two pixels of each row are blended across first, then the
    // two row results down.
    const __m128i zero = _mm_setzero_si128();
    const long long above = PixelPair<Channels>(top);
    const long long below = PixelPair<Channels>(bottom);
    const short gx = static_cast<short>(256 - fx);
    const short hx = static_cast<short>(fx);
    // _mm_set_epi16 takes the highest lane first, so gx lands on the left pixel in the low lanes
    // and hx on its right neighbour. With three channels the two top lanes are empty.
    const __m128i wx = Channels == 4 ? _mm_set_epi16(hx, hx, hx, hx, gx, gx, gx, gx)
                                     : _mm_set_epi16(0, 0, hx, hx, hx, gx, gx, gx);
    __m128i t = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(above), zero), wx);
    __m128i u = _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi64_si128(below), zero), wx);
    // The byte shift moves the right neighbour onto the lanes of the left pixel. The lanes above
    // the first Channels hold leftovers that are not written out.
    t = _mm_add_epi16(t, _mm_srli_si128(t, 2 * Channels)); // at most 255 * 256: fits 16 bits unsigned
    u = _mm_add_epi16(u, _mm_srli_si128(u, 2 * Channels));
    const __m128i gy = _mm_set1_epi16(static_cast<short>(256 - fy));
    const __m128i hy = _mm_set1_epi16(static_cast<short>(fy));
    // The low and high halves of each 16-bit product are interleaved into full 32-bit products.
    // The high half has to be the unsigned one, because t can reach 65280, which a signed multiply
    // would take as negative.
    const __m128i tt = _mm_unpacklo_epi16(_mm_mullo_epi16(t, gy), _mm_mulhi_epu16(t, gy));
    const __m128i uu = _mm_unpacklo_epi16(_mm_mullo_epi16(u, hy), _mm_mulhi_epu16(u, hy));
    __m128i r = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(tt, uu), _mm_set1_epi32(32768)), 16);
    r = _mm_packus_epi16(_mm_packs_epi32(r, r), zero);
    const unsigned int bytes = static_cast<unsigned int>(_mm_cvtsi128_si32(r));
    // Written byte by byte, so that a three-channel pixel does not touch the first byte of the
    // next one.
    out[0] = static_cast<unsigned char>(bytes);
    out[1] = static_cast<unsigned char>(bytes >> 8);
    out[2] = static_cast<unsigned char>(bytes >> 16);
    if (Channels == 4) out[3] = static_cast<unsigned char>(bytes >> 24);
}

// Walks the destination and looks up where each pixel comes from, by undoing the shift and then
// the turn. rows must hold one pointer per source row, counted from the top. Channels is a
// template argument so that the loops per channel have a fixed length.
template <int Channels>
void RotateRows(const IplImage* source, IplImage* target, double c, double s, double xShift, double yShift,
                bool nearest, const unsigned char* const* rows) {
    const double one = 65536.0;
    const long long tolerance = 66; // 1e-3 of a pixel
    const long long maxX = static_cast<long long>(source->width - 1) * 65536 + tolerance;
    const long long maxY = static_cast<long long>(source->height - 1) * 65536 + tolerance;
    const int lastX = source->width - 1;
    const int lastY = source->height - 1;
    // Moving one destination pixel to the right moves the source position by (c, -s). Rounding a
    // step is off by at most half of 1/65536 pixel, so even 1000 steps drift by less than 0.01
    // pixel.
    const long long stepX = std::llround(c * one);
    const long long stepY = std::llround(-s * one);
    // Positions whose four neighbours all lie inside need no clamp (the same sums as below).
    const unsigned long long innerX = static_cast<unsigned long long>(lastX) << 16;
    const unsigned long long innerY = static_cast<unsigned long long>(lastY) << 16;
    for (int y = 0; y < target->height; ++y) {
        unsigned char* out = RowFromTop(target, y);
        const double dy = y - yShift;
        // The source position for x = 0, computed afresh for each row so that the drift of the
        // steps does not carry over to the next one.
        long long px = std::llround((s * dy - c * xShift) * one);
        long long py = std::llround((c * dy + s * xShift) * one);
        for (int x = 0; x < target->width; ++x, out += Channels, px += stepX, py += stepY) {
            // Skipping leaves the destination pixel as it was; the loop header still advances out,
            // px and py.
            if (px < -tolerance || py < -tolerance || px > maxX || py > maxY) continue;
            if (nearest) {
                // Adding half a pixel before the shift rounds to the nearest one. A position at
                // the lower tolerance limit, -66, still gives index 0.
                const int ix = std::min(static_cast<int>((px + 32768) >> 16), lastX);
                const int iy = std::min(static_cast<int>((py + 32768) >> 16), lastY);
                const unsigned char* p = rows[iy] + ix * Channels;
                for (int k = 0; k < Channels; ++k)
                    out[k] = p[k];
                continue;
            }
            const int x0 = static_cast<int>(px >> 16); // floor, also for the tolerance below 0
            const int y0 = static_cast<int>(py >> 16);
            // The top 8 of the 16 fraction bits. px = 163840 stands for 2.5 and gives x0 = 2 and
            // fx = 128.
            const int fx = static_cast<int>((px >> 8) & 0xFF);
            const int fy = static_cast<int>((py >> 8) & 0xFF);
            // As unsigned numbers, negative positions become huge and fail the test, so one
            // comparison checks both ends. Passing it means x0 + 1 and y0 + 1 still exist, which
            // the unclamped reads below depend on.
            if (static_cast<unsigned long long>(px) < innerX && static_cast<unsigned long long>(py) < innerY) {
                const unsigned char* a = rows[y0] + x0 * Channels;
                const unsigned char* b = rows[y0 + 1] + x0 * Channels;
                if (Channels >= 3) {
                    LerpPixel<Channels>(a, b, fx, fy, out);
                    continue;
                }
                for (int k = 0; k < Channels; ++k)
                    out[k] = Lerp(a[k], a[k + Channels], b[k], b[k + Channels], fx, fy);
                continue;
            }
            // On the edge both neighbours may be the same pixel: x0 = -1 gives column 0 twice and
            // x0 = lastX gives the last column twice, so the blend returns the edge value.
            const int xa = std::max(x0, 0) * Channels;
            const int xb = std::min(x0 + 1, lastX) * Channels;
            const unsigned char* top = rows[std::max(y0, 0)];
            const unsigned char* bottom = rows[std::min(y0 + 1, lastY)];
            for (int k = 0; k < Channels; ++k) {
                const int t = top[xa + k] * (256 - fx) + top[xb + k] * fx;
                const int b = bottom[xa + k] * (256 - fx) + bottom[xb + k] * fx;
                out[k] = static_cast<unsigned char>((t * (256 - fy) + b * fy + 32768) >> 16);
            }
        }
    }
}

} // namespace

void iplRotate(IplImage* srcImage, IplImage* dstImage, double angle, double xShift, double yShift,
               int interpolate) {
    if (!SameChannels(srcImage, dstImage) || srcImage == dstImage) return;
    const double a = angle * kPi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const int channels = dstImage->nChannels;
    // Other modes take the slower loop at the end, where Sample treats everything but nearest and
    // cubic as linear.
    if (interpolate == IPL_INTER_NN || interpolate == IPL_INTER_LINEAR) {
        // Source rows from the top; on the stack for the sizes of skin images.
        const unsigned char* stackRows[512];
        std::vector<const unsigned char*> heapRows;
        // heapRows is declared outside the if because rows may point into it until the function
        // returns.
        const unsigned char** rows = stackRows;
        if (srcImage->height > 512) {
            heapRows.resize(static_cast<size_t>(srcImage->height));
            rows = heapRows.data();
        }
        for (int y = 0; y < srcImage->height; ++y)
            rows[y] = RowFromTop(srcImage, y);
        const bool nearest = interpolate == IPL_INTER_NN;
        // SameChannels has limited the count to 1 to 4, so the default case is four channels.
        switch (channels) {
        case 1: RotateRows<1>(srcImage, dstImage, c, s, xShift, yShift, nearest, rows); return;
        case 2: RotateRows<2>(srcImage, dstImage, c, s, xShift, yShift, nearest, rows); return;
        case 3: RotateRows<3>(srcImage, dstImage, c, s, xShift, yShift, nearest, rows); return;
        default: RotateRows<4>(srcImage, dstImage, c, s, xShift, yShift, nearest, rows); return;
        }
    }
    // Picture coordinates run down the screen, so this forward turn is clockwise: p' = R p + shift.
    for (int y = 0; y < dstImage->height; ++y) {
        unsigned char* row = RowFromTop(dstImage, y);
        for (int x = 0; x < dstImage->width; ++x) {
            // The inverse of that turn: take off the shift, then multiply by the transposed
            // matrix. RotateRows does the same in fixed point.
            const double dx = x - xShift;
            const double dy = y - yShift;
            const float sx = static_cast<float>(c * dx + s * dy);
            const float sy = static_cast<float>(-s * dx + c * dy);
            if (Inside(srcImage, sx, sy)) Sample(srcImage, sx, sy, interpolate, row + x * channels);
        }
    }
}

// The scale comes from the four factors alone, not from the image sizes; the whole destination is
// filled even where the scaled source ends earlier.
void iplResize(IplImage* srcImage, IplImage* dstImage, int xDst, int xSrc, int yDst, int ySrc,
               int interpolate) {
    if (!SameChannels(srcImage, dstImage) || srcImage == dstImage || xDst <= 0 || xSrc <= 0 || yDst <= 0 ||
        ySrc <= 0)
        return;
    const double scaleX = static_cast<double>(xSrc) / xDst; // source pixels per destination pixel
    const double scaleY = static_cast<double>(ySrc) / yDst;
    const int channels = dstImage->nChannels;
    for (int y = 0; y < dstImage->height; ++y) {
        unsigned char* row = RowFromTop(dstImage, y);
        for (int x = 0; x < dstImage->width; ++x) {
            unsigned char* out = row + x * channels;
            if (interpolate == IPL_INTER_SUPER) {
                // Shrinking 10 pixels to 4 gives a scale of 2.5, so destination pixel 1 averages
                // the source from 2.5 to 5.
                AreaAverage(srcImage, x * scaleX, (x + 1) * scaleX, y * scaleY, (y + 1) * scaleY, out);
                continue;
            }
            // Maps pixel centre to pixel centre. Halving puts pixel 0 at 0.5, midway between
            // source pixels 0 and 1; doubling puts it at -0.25, which Sample clamps to the edge,
            // so Inside is not asked here.
            const float sx = static_cast<float>((x + 0.5) * scaleX - 0.5);
            const float sy = static_cast<float>((y + 0.5) * scaleY - 0.5);
            Sample(srcImage, sx, sy, interpolate, out);
        }
    }
}

void iplRemap(IplImage* srcImage, IplImage* xMap, IplImage* yMap, IplImage* dstImage, int interpolate) {
    if (!SameChannels(srcImage, dstImage) || srcImage == dstImage ||
        !IsFloatMap(xMap, dstImage->width, dstImage->height) ||
        !IsFloatMap(yMap, dstImage->width, dstImage->height))
        return;
    const int channels = dstImage->nChannels;
    for (int y = 0; y < dstImage->height; ++y) {
        unsigned char* row = RowFromTop(dstImage, y);
        // Map rows are counted from the top by each map's own origin, so maps and images may be
        // stored in different directions.
        const float* xs = MapRowFromTop(xMap, y);
        const float* ys = MapRowFromTop(yMap, y);
        for (int x = 0; x < dstImage->width; ++x)
            if (Inside(srcImage, xs[x], ys[x]))
                Sample(srcImage, xs[x], ys[x], interpolate, row + x * channels);
    }
}
