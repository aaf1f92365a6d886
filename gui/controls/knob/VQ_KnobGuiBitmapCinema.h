// The film-strip knob look: one frame of a strip of columns x rows frames, chosen by the value.
#pragma once

#include "gui/controls/knob/VQ_KnobGUIBase.h"

class CVQ_KnobGuiBitmapCinema : public CVQ_KnobGUIBase {
public:
    template <class T> using CinemaProp = conceptual::Property<CVQ_KnobGuiBitmapCinema, T>;

    CVQ_KnobGuiBitmapCinema();
    ~CVQ_KnobGuiBitmapCinema() override;

    void SetDirty(CVQ_ControlBase* control) override;
    bool IsUpToDate() const override;
    void DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    // The placement is one frame; kind 0 takes the whole image as the normal strip, kind 4 as the
    // disabled strip.
    BOOL SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement, CVQ_ControlBase* control) override;
    SmartPointer<CVQ_DIB> GetDib(int kind) const override;

    virtual unsigned long GetColumns() const;
    virtual void SetColumns(unsigned long count);
    virtual unsigned long GetRows() const;
    virtual void SetRows(unsigned long count);

    CinemaProp<unsigned long> columns;
    CinemaProp<unsigned long> rows;

    CVQRect<int> GetFrameRect() const { return m_frame; }
    // The frame (column, row) the knob's value shows: value / maximum limited to 0..1, frame 0 for a
    // maximum of 0; false for counts below 1.
    bool FrameOf(const CVQ_Knob& knob, int* column, int* row) const;
    // That frame's rectangle in the strip, clipped to the strip; false when nothing of it lies inside.
    bool FrameSource(const CVQ_DIB& strip, int column, int row, RECT* source) const;

private:
    void DrawStrip(IVQMemoryRC* rc, CVQ_ControlBase* control, CVQ_DIB* strip);

    unsigned long m_columns = 0;
    unsigned long m_rows = 0;
    SmartPointer<CVQ_DIB> m_normal;
    SmartPointer<CVQ_DIB> m_disabled;
    CVQConvertedImage m_convertedNormal;
    CVQConvertedImage m_convertedDisabled;
    int m_flags = 0;
    CVQRect<int> m_frame;
    CVQ_KnobGuiBitmapCinema* m_selfCinema;
};
