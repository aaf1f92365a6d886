/*
 * Supplies effect images and level rules for the base class's blend. Some classes replace Prepare
 * to fill the effect buffer, others replace Step to change the level before the base draws it.
 */
#include "gui/animation/GUIImageAnimations.h"

#include "platform/ipl/Ipl.h"

#include <cstring>

void CFCAnimation::Prepare() {
    std::memcpy(m_effect->imageData, m_plain->imageData, static_cast<size_t>(ImageBytes()));
}

void CFisheyeAnimation::Prepare() {
    m_maps.Build(m_width, m_height, 2);
    // Without maps the effect buffer stays as the caller supplied it.
    if (!m_maps.GetXMap()) return;
    iplRemap(m_plain, m_maps.GetXMap(), m_maps.GetYMap(), m_effect, IPL_INTER_LINEAR);
}

bool CFisheyeAnimation::Step(int level, unsigned elapsed) {
    // The base level would start pulsing after the ramp, so it is pinned at 255. While stopping,
    // the falling level passes through, or the fade-out could never end.
    if (elapsed >= m_duration && !m_stopping) level = 255;
    return CGUIAnimation::Step(level, elapsed);
}

void CContourAnimation::Prepare() {
    std::memcpy(m_effect->imageData, m_plain->imageData, static_cast<size_t>(ImageBytes()));
    iplDilate(m_effect, m_effect, 1);
}

bool CBlitAnimation::Step(int level, unsigned elapsed) {
    if (m_mode == 0) {
        if (elapsed >= m_duration && !m_stopping) level = 255;
        return CGUIAnimation::Step(level, elapsed);
    }
    if (m_mode == 1) return CGUIAnimation::Step(level, elapsed);
    return true;
}

void CBlitAnimation::SetParameters(int first, int second) {
    m_mode = first;
    // The low level comes from the skin: a level outside 0..255 would drive the pulse out of range.
    if (first > 0) m_lowLevel = second < 0 ? 0 : second > 255 ? 255 : second;
}
