// The point field as the contact sheet and the gallery show it (the field has no template): a dark field
// with a framed, gridded plot inset in it and four draggable points, each with its info texts.
#pragma once

#include "gui/controls/pointfield/VQ_PointField.h"

const int kSamplePoints = 4;

// The value of the sample's point i (0 .. kSamplePoints - 1).
PointValue SamplePointValue(int i);

class CSamplePointField : public CVQ_PointField {
public:
    explicit CSamplePointField(CWnd* notify) : CVQ_PointField(notify, nullptr, nullptr) {}
    // Gives the created field of the size its plot, colours and points.
    void Fill(int width, int height);

protected:
    // The plot's frame and its quarter lines.
    bool DrawGridAfter(CDC* dc) override;

private:
    RECT m_plot = {0, 0, 0, 0};
};
