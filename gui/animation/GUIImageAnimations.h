// The effects whose image is the picture itself, a lens on it, its glow or a second picture.
#pragma once

#include "gui/animation/GUIAnimation.h"
#include "gui/animation/VQ_IplEffectMaps.h"

// Blends the picture with itself.
class CFCAnimation : public CGUIAnimation {
public:
    void Prepare() override;
};

// A fisheye lens on the picture, held fully applied once the ramp is over.
class CFisheyeAnimation : public CGUIAnimation {
public:
    void Prepare() override;
    bool Step(int level, unsigned elapsed) override;

private:
    CVQ_IplFisheyeMaps m_maps;
};

// The picture dilated once (each channel the maximum of its 3 x 3 neighbourhood).
class CContourAnimation : public CGUIAnimation {
public:
    CContourAnimation() { m_lowLevel = 0; }
    void Prepare() override;
};

// A fade into the second picture the caller put in the effect buffer. Mode 0 holds it fully applied
// once the ramp is over, mode 1 pulses; any other mode ends at the first tick without drawing.
class CBlitAnimation : public CGUIAnimation {
public:
    CBlitAnimation() : m_mode(0) {}
    bool Step(int level, unsigned elapsed) override;
    // Mode := first; a positive first also makes second, clamped to 0..255, the low level of the pulse.
    void SetParameters(int first, int second) override;

private:
    int m_mode;
};
