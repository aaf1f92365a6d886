// The knob's base look: a background colour or image and a pointer line turned to the knob's angle.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/VQConvertedImage.h"
#include "gui/core/VQPropertyChangedListener.h"
#include "gui/core/VQ_ControlGUIBase.h"
#include "gui/graphics/VQ_DIB.h"

class CVQ_Knob;

struct KnobDrawing {
    static const int kUpToDate = 0x1;
    static const int kDrawPointer = 0x2;

    BYTE alpha = 255;
    int flags = 0;
    RGBAColor<short> textColor{0, 0, 0, 255};
    RGBAColor<short> backgroundColor{100, 100, 100, 255};
    RGBAColor<short> penColor{255, 255, 255, 255};
    RGBAColor<short> defaultColor{160, 160, 160, 255};
    int needleReduction = 6;
    UINT textFormat = 0;
    CVQRect<int> textMargins;
    SmartPointer<CVQ_DIB> backgroundDib;
    CVQPoint<int> pivot;
    float startAngle = 30.0f;
    float sweep = 300.0f;
};

// A colour whose red, green and blue make 0xFF00FF stands for no fill.
bool IsNoFillColor(const RGBAColor<short>& color);
COLORREF ToColorRef(const RGBAColor<short>& color);

class CVQ_KnobGUIBase : public CVQ_ControlGUIBase, public CVQPropertyChangedListener {
public:
    template <class T, int Access = 3> using KnobProp = conceptual::Property<CVQ_KnobGUIBase, T, Access>;

    CVQ_KnobGUIBase();
    ~CVQ_KnobGUIBase() override;

    // The knob whose values the look reads on property events (set by the knob that owns the look).
    void SetOwner(CVQ_Knob* knob) { m_pKnob = knob; }
    CVQ_Knob* GetOwner() const { return m_pKnob; }

    void SetDirty(CVQ_ControlBase* control) override;
    bool IsUpToDate() const override;
    void DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    RGBAColor<short> GetTextColor() const override;
    void SetTextColor(RGBAColor<short> color) override;
    CVQRect<int> GetTextMargins() const override;
    void SetTextMargins(CVQRect<int> margins) override;
    UINT GetTextFormat() const override;
    void SetTextFormat(UINT format) override;
    int GetAdvancedTextMode() const override { return 0; }
    void SetAdvancedTextMode(int) override {}

    // Kind 0 only: the placement part of image becomes the background; false for an empty placement, one
    // outside the image or another kind.
    virtual BOOL SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement, CVQ_ControlBase* control);
    virtual SmartPointer<CVQ_DIB> GetDib(int kind) const;
    virtual SmartPointer<CVQ_DIB> GetBackgroundDib() const;
    virtual void SetBackgroundDib(SmartPointer<CVQ_DIB> dib);
    virtual RGBAColor<short> GetBackgroundColor() const;
    virtual void SetBackgroundColor(RGBAColor<short> color);
    virtual RGBAColor<short> GetPenColor() const;
    virtual void SetPenColor(RGBAColor<short> color);
    virtual RGBAColor<short> GetDefaultColor() const;
    virtual void SetDefaultColor(RGBAColor<short> color);
    virtual int GetNeedleReduction() const;
    virtual void SetNeedleReduction(int reduction);
    virtual CVQPoint<int> GetPivot() const;
    virtual void SetPivot(CVQPoint<int> pivot);
    virtual float GetStartAngle() const;
    virtual void SetStartAngle(float degrees);
    virtual float GetSweep() const;
    virtual void SetSweep(float degrees);

    KnobProp<SmartPointer<CVQ_DIB>> backgroundDib;
    KnobProp<RGBAColor<short>> backgroundColor;
    KnobProp<RGBAColor<short>> penColor;
    KnobProp<RGBAColor<short>> defaultColor;
    KnobProp<int> needleReduction;
    KnobProp<CVQPoint<int>> pivot;
    KnobProp<float> startAngle;
    KnobProp<float> sweep;

    // Property 8 (size) centres the pivot, property 20 (value) marks the picture stale.
    void OnPropertyChanged(CVQ_Sender* sender, UINT propertyId) override;

    // Degrees clockwise from straight down: the value limited to 0..maximum over the sweep (the whole
    // circle without start angle under VQK_360DEGREES); the start angle alone for a maximum of 0.
    float GetAngle(const CVQ_Knob& knob) const;
    // The pointer line's end for an angle (pivot x gives both start coordinates and the length).
    POINT PointerEnd(float angle) const;

protected:
    virtual void Draw(IVQMemoryRC* rc, CVQ_ControlBase* control);
    KnobDrawing& Record() { return m_record; }
    const KnobDrawing& Record() const { return m_record; }
    // The background image kept converted (forgotten when the image is replaced).
    CVQConvertedImage& ConvertedBackground() { return m_convertedBackground; }
    void CentrePivot();

private:
    KnobDrawing m_record;
    CVQConvertedImage m_convertedBackground;
    // The pointer's pen, kept while its colour stays.
    HPEN m_pen = NULL;
    COLORREF m_penColour = 0;
    CVQ_Knob* m_pKnob = nullptr;
    CVQ_KnobGUIBase* m_self;
};

// The knob behind a look's control argument; null for anything else.
CVQ_Knob* KnobOf(CVQ_ControlBase* control);
