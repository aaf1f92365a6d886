/*
 * Renders a star by computing an intensity for each pixel from its distance and angle to the
 * centre. Draw stores the shape and three curves, clips the star's square to the picture and calls
 * Pixel, which converts the offset to polar form for Intensity. Pixel can also be called alone and
 * then uses the shape and curves last stored.
 */
#include "gui/animation/GuiSternPrimitive.h"

#include <algorithm>
#include <cmath>

namespace {

const float kTwoPi = 6.28318530718f;

} // namespace

CGuiSternPrimitive::CGuiSternPrimitive() : m_mode(eLighten), m_size(20), m_points(5), m_phase(0) {
    SetFunctions(nullptr, nullptr, nullptr);
}

void CGuiSternPrimitive::SetShape(int size, int points, float phase) {
    m_size = size;
    m_points = points;
    m_phase = phase;
}

void CGuiSternPrimitive::SetFunctions(const GuiFunctionParams* radial, const GuiFunctionParams* ray,
                                      const GuiFunctionParams* glow) {
    m_radial.Set(radial);
    m_ray.Set(ray);
    m_glow.Set(glow);
}

void CGuiSternPrimitive::Draw(unsigned char* pixels, int width, int height, int cx, int cy, int size,
                              int points, float phase, int mode, int bytesPerPixel) {
    m_mode = mode;
    SetShape(size, points, phase);
    const GuiFunctionParams radial{1, 6, {1.0f, 0.0f, 0, 0, 0, 0, 0, 0}};
    const GuiFunctionParams ray{4, 6, {1.0f, 0.1f, 0.1f, 0.9f, 0.01f, 0.0f, 0, 0}};
    const GuiFunctionParams glow{4, 6, {0.7f, 0.2f, 0.1f, 0.4f, 0.0f, 0.0f, 0, 0}};
    SetFunctions(&radial, &ray, &glow);
    // The shape and curves are already stored at this point, so even a rejected call changes what
    // Pixel returns later.
    if (!pixels || width <= 0 || height <= 0 || size <= 0 || points <= 0 || bytesPerPixel < 3) return;

    const long long stride = (static_cast<long long>(width) * bytesPerPixel + 3) & ~3LL;
    // Clips offsets to the picture: with width 100, cx 5 and size 20 they run from -5 to 19, which
    // are columns 0 to 24.
    const int firstX = std::max(-size, -cx);
    const int lastX = std::min(size, width - cx) - 1;
    const int firstY = std::max(-size, -cy);
    const int lastY = std::min(size, height - cy) - 1;
    for (int dy = firstY; dy <= lastY; ++dy) {
        unsigned char* row = pixels + (cy + dy) * stride;
        for (int dx = firstX; dx <= lastX; ++dx) {
            const int v = Pixel(dx, dy);
            unsigned char* p = row + static_cast<long long>(cx + dx) * bytesPerPixel;
            for (int c = 0; c < 3; ++c) {
                // Modes other than these two leave the pixels unchanged, and a fourth byte per
                // pixel is not touched.
                if (mode == eGrey)
                    p[c] = static_cast<unsigned char>(v);
                else if (mode == eLighten)
                    p[c] = static_cast<unsigned char>(std::min(255, p[c] + v));
            }
        }
    }
}

int CGuiSternPrimitive::Pixel(int dx, int dy) const {
    const float r = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    // The angle has no meaning at the centre, so this point is simply full intensity.
    if (r < 0.1f) return 255;
    float theta = std::atan2(static_cast<float>(dy), static_cast<float>(dx));
    if (theta < 0) theta += kTwoPi;
    return Intensity(r, theta);
}

int CGuiSternPrimitive::Intensity(float r, float theta) const {
    if (m_points <= 0 || m_size <= 0) return 0;
    const float spacing = kTwoPi / m_points;
    // The first ray angle above theta, whatever the phase.
    float next = m_phase;
    while (next - spacing > theta)
        next -= spacing;
    // Afterwards theta lies between next - spacing and next. With 5 points, phase 0 and theta 2,
    // next goes from 0 to about 1.257 and then 2.513.
    while (theta >= next)
        next += spacing;
    const float u = r / m_size;
    // Arc lengths to the ray before and the ray after, in units of the star's size. Multiplying by
    // the radius keeps a ray equally wide along its length instead of widening with the angle.
    const float a1 = (spacing + theta - next) * r / m_size;
    const float a2 = (next - theta) * r / m_size;
    const float v = (m_ray.Evaluate(a1) + m_ray.Evaluate(a2)) * m_radial.Evaluate(u) + m_glow.Evaluate(u);
    if (v >= 1) return 255;
    if (v < 0) return 0;
    // Values of 1 and above have already returned, so the product stays below 256: 0.5 gives 128.
    return static_cast<int>(v * 256);
}
