/*
 * Blends a source buffer into a destination in place, byte by byte, row padding included.
 */
#include "gui/animation/GuiFadeMix.h"

#include <algorithm>

void CGuiFadeMix::Mix(unsigned char* destination, const unsigned char* source, int width, int height,
                      int bitsPerPixel) {
    if (!destination || !source || width <= 0 || height <= 0 || bitsPerPixel < 8) return;
    const int a = std::clamp(m_a, 0, 255);
    m_b = 255 - a;
    const long long row = (static_cast<long long>(width) * (bitsPerPixel / 8) + 3) & ~3LL;
    const long long count = row * height;
    // Each product is shifted separately, so rounding loses a little: at weight 255 a destination
    // byte of 255 becomes 254.
    for (long long i = 0; i < count; ++i)
        destination[i] = static_cast<unsigned char>(((source[i] * m_b) >> 8) + ((destination[i] * a) >> 8));
}
