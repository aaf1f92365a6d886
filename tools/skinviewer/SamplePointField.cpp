/*
 * Sets up a point field with fixed sample data and draws the grid of its plot. Fill computes the
 * plot rectangle, keeps it in m_plot and adds the points with their pictures and texts.
 * DrawGridAfter draws in that same rectangle, so it has nothing to draw until Fill has run.
 */
#include "tools/skinviewer/SamplePointField.h"

#include <cstdio>

namespace {

const int kPlotInset = 10;

// A round point picture on the key colour.
void MakeDot(CVQ_DIB* dib, COLORREF fill, COLORREF ring) {
    dib->Create(11, 11, 24, 0);
    for (int y = 0; y < 11; ++y) {
        BYTE* row = dib->GetScanLine(y);
        for (int x = 0; x < 11; ++x) {
            // Squared distance from the centre pixel (5, 5): up to 12 is fill, 13 to 25 is ring,
            // more is the key colour. So (8, 5) gives 9 and is fill, (9, 5) gives 16 and is ring,
            // (0, 0) gives 50 and is key.
            const int d2 = (x - 5) * (x - 5) + (y - 5) * (y - 5);
            const COLORREF c = d2 > 25 ? RGB(255, 0, 255) : d2 > 12 ? ring : fill;
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
}

} // namespace

PointValue SamplePointValue(int i) {
    static const double values[kSamplePoints][2] = {{15, 30}, {40, 70}, {70, 45}, {90, 85}};
    // An index out of range is clamped to the nearest point: -1 gives (15, 30) and 9 gives (90,
    // 85).
    const int k = i < 0 ? 0 : (i >= kSamplePoints ? kSamplePoints - 1 : i);
    return PointValue{values[k][0], values[k][1]};
}

void CSamplePointField::Fill(int width, int height) {
    CVQ_PointField& field = *this;
    m_plot = RECT{kPlotInset, kPlotInset, width - kPlotInset, height - kPlotInset};
    field.SetControlRect(RECT{0, 0, width, height});
    field.SetPlotRect(m_plot);
    field.SetStyleFlags(VQPF_GRAB_MODE | VQPF_INFO_LINES3);
    field.SetBackgroundColor(RGB(30, 34, 44));
    field.SetShowInfo(true);
    field.SetInfoColors(RGB(250, 240, 180), RGB(20, 20, 20));
    for (int i = 0; i < kSamplePoints; ++i) {
        CVQ_DIB normal, hot;
        MakeDot(&normal, RGB(90, 170, 240), RGB(230, 230, 240));
        MakeDot(&hot, RGB(250, 120, 40), RGB(255, 255, 255));
        field.AddPicture(&normal, &hot, POINT{5, 5});
        const PointValue value = SamplePointValue(i);
        PointFieldPoint p;
        p.x = p.defaultX = value.x;
        p.y = p.defaultY = value.y;
        // Picture numbers start at 1 here, so point i takes the picture added in the same step.
        p.pictureIndex = i + 1;
        p.flags = VQPF_POINT_DRAGGABLE;
        const int index = field.AddPoint(p);
        char title[32], x[16], y[16];
        std::snprintf(title, sizeof title, "Point %d", index + 1);
        std::snprintf(x, sizeof x, "%.0f", p.x);
        std::snprintf(y, sizeof y, "%.0f", p.y);
        field.SetPointTexts(index, title, "IN:", x, "OUT:", y);
    }
}

bool CSamplePointField::DrawGridAfter(CDC* dc) {
    HDC hdc = dc != nullptr ? dc->GetSafeHdc() : NULL;
    if (hdc == NULL || m_plot.right <= m_plot.left || m_plot.bottom <= m_plot.top) return false;
    HPEN grid = ::CreatePen(PS_SOLID, 1, RGB(52, 60, 78));
    HPEN frame = ::CreatePen(PS_SOLID, 1, RGB(96, 108, 136));
    HGDIOBJ old = ::SelectObject(hdc, grid);
    const int w = m_plot.right - m_plot.left, h = m_plot.bottom - m_plot.top;
    for (int i = 1; i < 4; ++i) {
        // Multiplying before dividing spreads the rounding: a plot 282 wide gets offsets 70, 141
        // and 211, where dividing first would give 70, 140 and 210.
        const int x = m_plot.left + w * i / 4, y = m_plot.top + h * i / 4;
        ::MoveToEx(hdc, x, m_plot.top, nullptr);
        ::LineTo(hdc, x, m_plot.bottom);
        ::MoveToEx(hdc, m_plot.left, y, nullptr);
        ::LineTo(hdc, m_plot.right, y);
    }
    ::SelectObject(hdc, frame);
    // The right and bottom of a RECT lie outside it, hence the - 1. The first corner is repeated
    // to close the frame, which covers the ends of the grid lines.
    const POINT corners[] = {{m_plot.left, m_plot.top},
                             {m_plot.right - 1, m_plot.top},
                             {m_plot.right - 1, m_plot.bottom - 1},
                             {m_plot.left, m_plot.bottom - 1},
                             {m_plot.left, m_plot.top}};
    ::Polyline(hdc, corners, 5);
    ::SelectObject(hdc, old);
    ::DeleteObject(grid);
    ::DeleteObject(frame);
    return true;
}
