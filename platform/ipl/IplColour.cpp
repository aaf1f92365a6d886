// RGB and HLS conversion of 8-bit images; hue is stored as degrees / 2.
#include "platform/ipl/Ipl.h"
#include "platform/ipl/IplAccess.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace ipl_detail;

namespace {

// Extra channels are allowed: the conversions step over a fourth channel and leave it unchanged in
// the destination.
bool ConvertibleSize(const IplImage* a, const IplImage* b) {
    return IsByteImage(a) && IsByteImage(b) && a->nChannels >= 3 && b->nChannels >= 3 &&
           a->width == b->width && a->height == b->height;
}

// Positions of red, green and blue in a pixel of the image.
void RgbOrder(const IplImage* image, int* r, int* g, int* b) {
    const bool bgr = std::strncmp(image->channelSeq, "BGR", 3) == 0;
    *r = bgr ? 2 : 0;
    *g = 1;
    *b = bgr ? 0 : 2;
}

unsigned char Round255(double v) {
    return static_cast<unsigned char>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0));
}

// Pure blue (0, 0, 1) gives hue 4 * 60 = 240, lightness 0.5 and saturation 1, stored as 120, 128,
// 255.
void ToHls(double r, double g, double b, unsigned char* hls) {
    const double maxC = std::max({r, g, b});
    const double minC = std::min({r, g, b});
    const double l = (maxC + minC) / 2;
    double h = 0;
    double s = 0;
    const double d = maxC - minC;
    // Greys skip this block, which would divide by zero, and keep hue and saturation 0.
    if (d > 0) {
        s = l <= 0.5 ? d / (maxC + minC) : d / (2 - maxC - minC);
        if (maxC == r)
            h = (g - b) / d;
        else if (maxC == g)
            h = 2 + (b - r) / d;
        else
            h = 4 + (r - g) / d;
        h *= 60;
        // Reds that lean to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330 and
        // is stored as 165.
        if (h < 0) h += 360;
    }
    // Rounding can reach 180, for instance 359.5 / 2 + 0.5 = 180.25; the remainder turns that back
    // into 0, the same red.
    hls[0] = static_cast<unsigned char>(static_cast<int>(h / 2 + 0.5) % 180);
    hls[1] = Round255(l);
    hls[2] = Round255(s);
}

// FromHls passes the hue plus or minus 120, so it can be negative or above 360; adding a full turn
// before fmod brings both cases into 0 to 360.
double HueToChannel(double m1, double m2, double hue) {
    hue = std::fmod(hue + 360.0, 360.0);
    if (hue < 60) return m1 + (m2 - m1) * hue / 60;
    if (hue < 180) return m2;
    if (hue < 240) return m1 + (m2 - m1) * (240 - hue) / 60;
    return m1;
}

void FromHls(const unsigned char* hls, double* r, double* g, double* b) {
    const double h = hls[0] * 2.0;
    const double l = hls[1] / 255.0;
    const double s = hls[2] / 255.0;
    if (s == 0) {
        *r = *g = *b = l;
        return;
    }
    // For the stored blue 120, 128, 255, m2 is 1 and m1 is 1/255, so the result is (1, 1, 255):
    // rounding the lightness to a byte costs one step in red and green.
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    *r = HueToChannel(m1, m2, h + 120);
    *g = HueToChannel(m1, m2, h);
    *b = HueToChannel(m1, m2, h - 120);
}

} // namespace

void iplRGB2HLS(IplImage* rgbImage, IplImage* hlsImage) {
    if (!ConvertibleSize(rgbImage, hlsImage)) return;
    int r, g, b;
    RgbOrder(rgbImage, &r, &g, &b);
    for (int y = 0; y < rgbImage->height; ++y) {
        const unsigned char* in = RowFromTop(rgbImage, y);
        unsigned char* out = RowFromTop(hlsImage, y);
        for (int x = 0; x < rgbImage->width; ++x, in += rgbImage->nChannels, out += hlsImage->nChannels)
            ToHls(in[r] / 255.0, in[g] / 255.0, in[b] / 255.0, out);
    }
}

void iplHLS2RGB(IplImage* hlsImage, IplImage* rgbImage) {
    if (!ConvertibleSize(hlsImage, rgbImage)) return;
    int r, g, b;
    RgbOrder(rgbImage, &r, &g, &b);
    for (int y = 0; y < rgbImage->height; ++y) {
        const unsigned char* in = RowFromTop(hlsImage, y);
        unsigned char* out = RowFromTop(rgbImage, y);
        for (int x = 0; x < rgbImage->width; ++x, in += hlsImage->nChannels, out += rgbImage->nChannels) {
            // The results go to locals first, since FromHls must have read all three input bytes
            // before any is overwritten when both arguments are the same image.
            double rr, gg, bb;
            FromHls(in, &rr, &gg, &bb);
            out[r] = Round255(rr);
            out[g] = Round255(gg);
            out[b] = Round255(bb);
        }
    }
}
