// A star of rays with a glow, rendered as intensities into the rows of a picture.
#pragma once

#include "gui/animation/GuiFunction.h"

class CGuiSternPrimitive {
public:
    // Drawing modes: 0 writes grey pixels, 1 lightens the picture by the intensity.
    enum { eGrey = 0, eLighten = 1 };

    CGuiSternPrimitive();
    virtual ~CGuiSternPrimitive() {}

    void SetShape(int size, int points, float phase);
    // Each record may be null (the default curve of CGuiFunction::Set).
    void SetFunctions(const GuiFunctionParams* radial, const GuiFunctionParams* ray,
                      const GuiFunctionParams* glow);

    // Draws the star centred on (cx, cy) into rows of width x bytesPerPixel bytes padded to 4, counted
    // from the start of the buffer; only pixels inside the picture are visited.
    void Draw(unsigned char* pixels, int width, int height, int cx, int cy, int size, int points, float phase,
              int mode, int bytesPerPixel = 3);

    // Intensity 0 .. 255 at an offset from the centre.
    int Pixel(int dx, int dy) const;

private:
    int Intensity(float r, float theta) const;

    int m_mode;
    int m_size;
    int m_points;
    float m_phase;
    CGuiFunction m_radial;
    CGuiFunction m_ray;
    CGuiFunction m_glow;
};
