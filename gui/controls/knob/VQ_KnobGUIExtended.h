// The knob look of the extended design: a background image, a position indicator revealed sector by
// sector as the knob turns, and a knob image rotated to the knob's angle.
#pragma once

#include "gui/controls/knob/VQ_KnobGUIBase.h"

class CVQ_KnobGUIExtended : public CVQ_KnobGUIBase {
public:
    template <class T> using ExtendedProp = conceptual::Property<CVQ_KnobGUIExtended, T>;

    CVQ_KnobGUIExtended();
    ~CVQ_KnobGUIExtended() override;

    void SetDirty(CVQ_ControlBase* control) override;
    bool IsUpToDate() const override;
    void DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    RGBAColor<short> GetTextColor() const override;
    void SetTextColor(RGBAColor<short> color) override;
    CVQRect<int> GetTextMargins() const override;
    void SetTextMargins(CVQRect<int> margins) override;
    UINT GetTextFormat() const override;
    void SetTextFormat(UINT format) override;
    // Kind 1 the indicator, kind 2 the knob image; kind 0 goes to the base and answers false.
    BOOL SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement, CVQ_ControlBase* control) override;
    SmartPointer<CVQ_DIB> GetDib(int kind) const override;
    void OnPropertyChanged(CVQ_Sender* sender, UINT propertyId) override;

    // The indicator's rest point: straight down from its centre, turned by degrees.
    virtual void SetIndicatorStart(float degrees);
    virtual SmartPointer<CVQ_DIB> GetIndicatorDib() const;
    virtual void SetIndicatorDib(SmartPointer<CVQ_DIB> dib);
    virtual SmartPointer<CVQ_DIB> GetKnobDib() const;
    virtual void SetKnobDib(SmartPointer<CVQ_DIB> dib);

    ExtendedProp<SmartPointer<CVQ_DIB>> indicatorDib;
    ExtendedProp<SmartPointer<CVQ_DIB>> knobDib;

    CVQPoint<int> GetRestPoint() const { return m_restPoint; }
    // The indicator's visible polygon for an angle (knob of size w x h); answers the point count.
    int IndicatorPolygon(float angle, int w, int h, POINT* points) const;

protected:
    void Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) override;

private:
    // The indicator's centre: the pivot when its x is not 0, else the background image's centre.
    CVQPoint<int> IndicatorCentre() const;
    void DrawIndicator(CDC* dc, float angle, int w, int h);
    void DrawKnobImage(CDC* dc, float angle);

    BYTE m_alpha = 255;
    int m_flags = 0;
    RGBAColor<short> m_textColor{0, 0, 0, 255};
    UINT m_textFormat = 0;
    CVQRect<int> m_textMargins;
    SmartPointer<CVQ_DIB> m_indicatorDib;
    CVQConvertedImage m_convertedIndicator;
    SmartPointer<CVQ_DIB> m_knobDib;
    CVQPoint<int> m_restPoint;
    // The turned knob image, kept between draws (made again only for another size or depth).
    CVQ_DIB m_rotated;
    CVQ_KnobGUIExtended* m_selfExtended;
};
