/*
 * Builds a recoloured effect image by passing the picture through HLS, with the output buffer as
 * scratch space. The derived classes only choose which two shifts the parameters set, and those
 * must be set before Prepare runs, as Start does.
 */
#include "gui/animation/GUIColourAnimations.h"

#include "platform/ipl/Ipl.h"

#include <algorithm>
#include <cstring>

namespace {

unsigned char Clamped(int value) {
    return static_cast<unsigned char>(std::clamp(value, 0, 255));
}

} // namespace

void CColourShiftAnimation::Prepare() {
    // With fewer than three channels the effect buffer keeps what the caller put there.
    if (m_output->nChannels < 3) return;
    std::memcpy(m_output->colorModel, "HLS", 4);
    iplRGB2HLS(m_plain, m_output);
    // 180 hue steps of 2 degrees; the first three bytes of each pixel are H, L, S.
    const int hueSteps = m_hueShift / 2;
    const int channels = m_output->nChannels;
    for (int y = 0; y < m_height; ++y) {
        unsigned char* p = reinterpret_cast<unsigned char*>(m_output->imageData) +
                           static_cast<long long>(y) * m_output->widthStep;
        for (int x = 0; x < m_width; ++x, p += channels) {
            // The inner remainder can be negative, so 180 is added and the remainder taken again.
            // A shift of -30 degrees is -15 steps: hue 10 becomes -5, then 175.
            p[0] = static_cast<unsigned char>(((p[0] + hueSteps) % 180 + 180) % 180);
            p[1] = Clamped(p[1] + m_lightnessChange);
            p[2] = Clamped(p[2] + m_saturationChange);
        }
    }
    // The conversion writes three channels: a fourth (alpha) comes from the plain picture.
    std::memcpy(m_effect->imageData, m_plain->imageData, static_cast<size_t>(ImageBytes()));
    iplHLS2RGB(m_output, m_effect);
    // Only the label returns to RGB; the pixels are still HLS until Step copies the effect image
    // over them.
    std::memcpy(m_output->colorModel, "RGB", 4);
}

void CHueSatAnimation::SetParameters(int first, int second) {
    // The defaults need both values to be 0: (0, 5) means no hue shift and a saturation change of
    // 5.
    const bool defaults = first == 0 && second == 0;
    m_hueShift = defaults ? -30 : first;
    m_saturationChange = defaults ? -20 : second;
}

void CLightSatAnimation::SetParameters(int first, int second) {
    const bool defaults = first == 0 && second == 0;
    m_lightnessChange = defaults ? -20 : first;
    m_saturationChange = defaults ? 30 : second;
}

void CLightHueAnimation::SetParameters(int first, int second) {
    const bool defaults = first == 0 && second == 0;
    m_lightnessChange = defaults ? 100 : first;
    m_hueShift = defaults ? -30 : second;
}
