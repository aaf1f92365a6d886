// The peak meter's look: geometry of its bars, their shown lengths, images and colours, the mapping of
// a level to a length on a linear, dB or three-zone scale, and the drawing of bars, markers and the
// progress strip.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/VQConvertedImage.h"
#include "gui/controls/meter/VQPeakMeterFlags.h"
#include "gui/core/VQPropertyChangedListener.h"
#include "gui/core/VQ_ControlGUIBase.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

#include <memory>
#include <vector>

class CVQ_PeakMeterCtrl;

struct tagsVQPMBARDrawing {
    int shown = 0; // displayed length in pixels
    int start = 0; // cross position
    int thickness = 0;
    RGBAColor<short> colour{0, 0, 0, 0}; // lit colour; -1 in r, g, b: none
    int spare = 0;
};

struct PeakMeterDrawing {
    PeakMeterDrawing();

    static const int kUpToDate = 0x1;

    int flags = 0;
    BYTE alpha = 255;
    std::vector<MaxColorEntry> maxColors;
    RGBAColor<short> separationColor{255, 255, 255, 255};
    short markerThickness = 5;
    CVQRect<int> maxDeflate{1, 1, 1, 1};
    int length = 1;
    int firstOffset = 0;
    int gap = 0;
    int headBuffer = 0;
    int highPos = 0;
    int lowPos = 0;
    CVQRect<int> placement[3];
    tagsVQPMBARDrawing bars[VQPM_MAX_BARS];
    SmartPointer<CVQ_DIB> images[3];
    SmartPointer<tagsVQGUIGenericOptions> genericOptions;
    float progressPos = 0.0f;
};

class CVQ_PeakMeterCtrlGUIBase : public CVQ_ControlGUIBase, public CVQPropertyChangedListener {
public:
    template <class T, int Access = 3> using MeterProp = conceptual::Property<CVQ_PeakMeterCtrlGUIBase, T, Access>;

    CVQ_PeakMeterCtrlGUIBase();
    ~CVQ_PeakMeterCtrlGUIBase() override;

    // The control tells the look it changed: OnControlChanged.
    void SetDirty(CVQ_ControlBase* control) override;
    bool IsUpToDate() const override;
    void DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    RGBAColor<short> GetTextColor() const override { return RGBAColor<short>(); }
    void SetTextColor(RGBAColor<short>) override {}
    CVQRect<int> GetTextMargins() const override { return CVQRect<int>(); }
    void SetTextMargins(CVQRect<int>) override {}
    UINT GetTextFormat() const override { return 0; }
    void SetTextFormat(UINT) override {}
    int GetAdvancedTextMode() const override { return 0; }
    void SetAdvancedTextMode(int) override {}

    virtual void MarkDirty();
    virtual void MarkUpToDate();
    virtual RGBAColor<short> GetSeparationColor() const;
    virtual void SetSeparationColor(RGBAColor<short> color);
    virtual SmartPointer<CVQ_DIB> GetBackgroundDib() const;
    virtual void SetBackgroundDib(SmartPointer<CVQ_DIB> dib);
    virtual SmartPointer<CVQ_DIB> GetLedDib() const;
    virtual void SetLedDib(SmartPointer<CVQ_DIB> dib);
    virtual SmartPointer<CVQ_DIB> GetProgressDib() const;
    virtual void SetProgressDib(SmartPointer<CVQ_DIB> dib);
    virtual SmartPointer<tagsVQGUIGenericOptions> GetGenericOptions() const;
    virtual void SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options);
    virtual int GetLength() const;
    virtual void SetLength(int length);
    virtual int GetHeadBuffer() const;
    virtual void SetHeadBuffer(int pixels);
    virtual int GetHighPos() const;
    virtual void SetHighPos(int pixels);
    virtual int GetLowPos() const;
    virtual void SetLowPos(int pixels);
    virtual CVQRect<int> GetMaxDeflate() const;
    virtual void SetMaxDeflate(CVQRect<int> deflate);
    virtual const tagsVQPMBARDrawing* GetBarDrawing() const;

    MeterProp<RGBAColor<short>> separationColor;
    MeterProp<SmartPointer<CVQ_DIB>> backgroundDib;
    MeterProp<SmartPointer<CVQ_DIB>> ledDib;
    MeterProp<SmartPointer<CVQ_DIB>> progressDib;
    MeterProp<SmartPointer<tagsVQGUIGenericOptions>> genericOptions;
    MeterProp<int> length;
    MeterProp<int> headBuffer;
    MeterProp<int> highPos;
    MeterProp<int> lowPos;
    MeterProp<CVQRect<int>> maxDeflate;
    MeterProp<const tagsVQPMBARDrawing*, 1> barDrawing;

    // Called by the control.
    void SetBar(int i, int thickness, int gap, int firstOffset);
    void SetBarThickness(int i, float percent, int count, CVQ_ControlBase* control);
    void SetMaxColor(COLORREF colour, int thickness);
    void SetMaxColors(const MaxColorEntry* entries, int count);
    // False when the placement does not fit the image or the image could not be made from it; without
    // image only the placement of the kind stays, and the answer is true.
    BOOL SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement, CVQ_ControlBase* control);
    int GetBarPixel(int i) const;
    void SetBarPixel(int i, int pixels);
    int LevelToPixel(float value, CVQ_ControlBase* control) const;
    void GetBarUpdateRect(int i, int newShown, int oldShown, RECT* rect, CVQ_ControlBase* control) const;
    // Kind 1 moves the strip on, kind 2 sets it back.
    void StepProgress(int kind, CVQ_ControlBase* control);
    // The length follows the control's size; shown lengths are rescaled.
    void OnControlChanged(CVQ_ControlBase* control);

    float GetProgressPos() const { return m_record->progressPos; }
    // The marker colour of the table for a length.
    COLORREF MarkerColour(int pixels) const;
    const PeakMeterDrawing& Record() const { return *m_record; }

private:
    void Draw(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawBar(CDC* dc, IVQMemoryRC* rc, const CVQ_PeakMeterCtrl& meter, int i, const RECT& clip);
    void DrawLit(CDC* dc, IVQMemoryRC* rc, const CVQ_PeakMeterCtrl& meter, int i, const RECT& lit);
    void DrawProgress(CDC* dc, const CVQ_PeakMeterCtrl& meter);
    void BlendFill(CDC* dc, const RECT& rect, COLORREF colour);
    void BlendLed(CDC* dc, const RECT& rect);
    void SetImage(int kind, SmartPointer<CVQ_DIB> dib);

    SmartPointer<PeakMeterDrawing> m_record;
    // The source of the blended fills, and each image kind converted for plain and blended draws.
    CVQImageSurface m_fillSource;
    CVQConvertedImage m_converted[3];
    CVQ_PeakMeterCtrlGUIBase* m_self;
};
