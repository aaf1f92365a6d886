#include "gui/animation/StarAnimation.h"

#include "platform/ipl/Ipl.h"

#include <cstdlib>

namespace {

const float kSixthOfATurn = 1.0471976f;
const float kTurnPerTick = 0.0942f;

} // namespace

CStarAnimation::CStarAnimation() : m_maxSize(15), m_x(0), m_y(0), m_angle(0), m_lastMove(0) {
    m_lowLevel = 64;
}

void CStarAnimation::ChoosePlace() {
    m_x = static_cast<int>(static_cast<float>(std::rand()) * m_width / 32767.0f);
    m_y = static_cast<int>(static_cast<float>(std::rand()) * m_height / 32767.0f);
    m_lastMove = Now();
}

void CStarAnimation::Prepare() {
    m_lowLevel = 64;
    ChoosePlace();
    m_maxSize = 15;
    m_angle = 0;
}

bool CStarAnimation::Step(int level, unsigned) {
    if (Now() - m_lastMove > 2 * m_duration) ChoosePlace();
    ShowPlain();
    if (level > 192 && HasImages()) {
        m_angle += kTurnPerTick;
        if (m_angle >= kSixthOfATurn) m_angle -= kSixthOfATurn;
        const int size = m_maxSize * (level - 192) / 64;
        if (size > 0)
            m_star.Draw(reinterpret_cast<unsigned char*>(m_output->imageData), m_width, m_height, m_x, m_y,
                        size, 6, m_angle, CGuiSternPrimitive::eLighten, m_bitsPerPixel / 8);
    }
    return level < 5 && m_stopping;
}
