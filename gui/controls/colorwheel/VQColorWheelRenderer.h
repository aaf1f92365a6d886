// The colour wheel's drawing and picking engine: the hue/saturation disc in an off-screen layer, the
// reticle and its line composed into the control's memory rendering context, and the conversions
// between mouse points, reticle positions and hue/saturation.
#pragma once

#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"

#include <memory>

class CVQ_ColorWheel;
class CVQDCLayer;
class IVQMemoryRC;

class CVQColorWheelRenderer {
public:
    static constexpr int kIdle = 1;
    static constexpr int kDragging = 2;

    explicit CVQColorWheelRenderer(CVQ_ColorWheel* owner);
    ~CVQColorWheelRenderer();
    CVQColorWheelRenderer(const CVQColorWheelRenderer&) = delete;
    CVQColorWheelRenderer& operator=(const CVQColorWheelRenderer&) = delete;

    // Drawing.
    bool Render(CDC* target, IVQMemoryRC* rc, UINT renderFlags);
    bool GenerateWheel(CDC* dc, UINT renderFlags);
    void DrawFundamentalMarks(CDC* dc);
    void DrawReticle(CDC* dc);
    void DrawReticleLine(CDC* dc);

    // Picking; each does nothing to the position while the disc has no size.
    void Pick(POINT point);
    void Drag(POINT point);
    void Release();
    void ToggleCentre();
    void WheelStep(UINT keyFlags, short delta);
    // 2 on the reticle, 1 elsewhere.
    int HitReticle(float nx, float ny) const;
    void SetPosition(float x, float y);
    void ResetCentre();
    void UpdateReferenceVector();

    // The reticle centre times 200.
    void GetReticlePercent(float* x, float* y) const;
    bool GetHueAndSaturation(float* hue, float* saturation) const;
    // False for values that are not finite, or when the distance had to be limited to the rim.
    bool SetHueAndSaturation(float hue, float saturation);
    // False while an event is fired, beyond 100 or for values that are not finite.
    bool SetReticlePercent(float x, float y);
    // Kind 1 only; false without an image or for a placement outside it.
    bool SetReticleImage(int kind, CVQ_DIBBase* image, const RECT* placement);
    // 1 background, 2 line colour; a change shows after the next generation.
    void SetColor(int which, const COLORREF* colour);

    // The disc area; the raster is kept only when the size stays.
    void SetSize(int width, int height);
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    bool IsRasterValid() const { return m_bRasterValid; }
    void InvalidateRaster() { m_bRasterValid = false; }
    const CVQ_DIB& GetWheelBitmap() const { return m_wheel; }
    const CVQ_DIB& GetReticleImage() const { return m_reticle; }

    UINT GetFlags() const { return m_nFlags; }
    void SetFlags(UINT flags) { m_nFlags = flags; }
    int GetReticleOffset() const { return m_nReticleOffset; }
    void SetReticleOffset(int offset) { m_nReticleOffset = offset; }
    float GetLValue() const { return m_fLValue; }
    // Limited to 0..1; a value that is not finite is refused.
    void SetLValue(float value);
    float GetScale() const { return m_fScale; }
    float GetPositionX() const { return m_posX; }
    float GetPositionY() const { return m_posY; }
    int GetState() const { return m_nState; }
    bool IsAtCentre() const { return m_bAtCentre; }
    bool IsFiring() const { return m_bFiring; }
    void SetFiring(bool firing) { m_bFiring = firing; }
    bool IsDrawn() const { return m_bDrawn; }
    COLORREF GetBackgroundColor() const { return m_background; }
    COLORREF GetLineColor() const { return m_line; }

private:
    bool HasSize() const { return m_nWidth > 0 && m_nHeight > 0; }
    void Normalize(POINT point, float* nx, float* ny) const;
    // Half the reticle image in normalized units (0 without size).
    float HalfReticleX() const;
    float HalfReticleY() const;
    void Centre(float* cx, float* cy) const;
    void SetCentre(float cx, float cy);
    // The keyed copy of the disc onto dc: straight between DIB sections, else through TransparentDraw.
    void ComposeDisc(CDC* dc);
    bool LayerHasKey() const;
    // After a step: the changed event, the picture stale, a redraw. False when the owner went.
    bool AfterMove();

    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nRequestedWidth = -1;
    int m_nRequestedHeight = -1;
    bool m_bRasterValid = false;
    bool m_bDrawn = false;
    CVQ_DIB m_wheel;
    std::unique_ptr<CVQDCLayer> m_layer;
    bool m_bDiscKeyed = true;
    // The round clip of the copy onto the target, made once per size.
    std::unique_ptr<CRgn> m_round;
    int m_nRoundWidth = 0;
    int m_nRoundHeight = 0;
    CVQ_DIB m_reticle;
    POINT m_press = {0, 0};
    POINT m_dragPoint = {0, 0};
    float m_posX = 0.0f;
    float m_posY = 0.0f;
    float m_dragOffsetX = 0.0f;
    float m_dragOffsetY = 0.0f;
    int m_nState = kIdle;
    CVQ_ColorWheel* m_owner;
    COLORREF m_background = 0;
    COLORREF m_line = 0;
    UINT m_nFlags = 0;
    float m_ref[3] = {0.0f, 0.0f, 0.0f};
    int m_nReticleOffset = 0;
    float m_centreX = 0.0f;
    float m_centreY = 0.0f;
    float m_savedX = 0.0f;
    float m_savedY = 0.0f;
    bool m_bAtCentre = false;
    bool m_bFiring = false;
    float m_fHueMemory = 0.0f;
    float m_fScale = 1.0f;
    float m_fLValue = 1.0f;
};

// HSV (hue in degrees 0..360, saturation and value 0..1) to the B, G, R bytes of a pixel.
void ColorWheelHsvToBgr(double h, double s, double v, BYTE* bgr);
