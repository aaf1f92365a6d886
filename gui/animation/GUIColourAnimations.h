// The effects that shift the picture's hue, lightness and saturation.
#pragma once

#include "gui/animation/GUIAnimation.h"

// Converts the picture to HLS (in the output buffer), shifts it and converts it back into the effect
// image. Hue shifts are in degrees; lightness and saturation changes are clamped to 0 .. 255.
class CColourShiftAnimation : public CGUIAnimation {
public:
    void Prepare() override;

protected:
    CColourShiftAnimation() : m_hueShift(0), m_lightnessChange(0), m_saturationChange(0) {}

    int m_hueShift;
    int m_lightnessChange;
    int m_saturationChange;
};

class CHueSatAnimation : public CColourShiftAnimation {
public:
    // Hue shift := first, saturation change := second; both 0 gives -30 and -20.
    void SetParameters(int first, int second) override;
};

class CLightSatAnimation : public CColourShiftAnimation {
public:
    // Lightness change := first, saturation change := second; both 0 gives -20 and 30.
    void SetParameters(int first, int second) override;
};

class CLightHueAnimation : public CColourShiftAnimation {
public:
    // Lightness change := first, hue shift := second; both 0 gives 100 and -30.
    void SetParameters(int first, int second) override;
};
