// A turning six-pointed star that lights up at a random place of the picture near the top of the level.
#pragma once

#include "gui/animation/GUIAnimation.h"
#include "gui/animation/GuiSternPrimitive.h"

class CStarAnimation : public CGUIAnimation {
public:
    CStarAnimation();

    // Chooses the star's place.
    void Prepare() override;
    // The plain picture with the star over it while the level is above 192; the star moves after two
    // durations at one place.
    bool Step(int level, unsigned elapsed) override;

    float GetAngle() const { return m_angle; }

private:
    void ChoosePlace();

    CGuiSternPrimitive m_star;
    int m_maxSize;
    int m_x;
    int m_y;
    float m_angle;
    uint32_t m_lastMove;
};
