#include "tools/skin/SampleDrawing.h"

namespace skingen {

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    RECT rect = {left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Ramp(HDC dc, int width, int height, COLORREF top, COLORREF bottom) {
    for (int y = 0; y < height; ++y) {
        const int t = height > 1 ? y * 255 / (height - 1) : 0;
        auto mix = [t](int a, int b) { return (a * (255 - t) + b * t) / 255; };
        Fill(dc, 0, y, width, y + 1,
             RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                 mix(GetBValue(top), GetBValue(bottom))));
    }
}

void Frame(HDC dc, int width, int height, COLORREF color, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        Fill(dc, i, i, width - i, i + 1, color);
        Fill(dc, i, height - i - 1, width - i, height - i, color);
        Fill(dc, i, i, i + 1, height - i, color);
        Fill(dc, width - i - 1, i, width - i, height - i, color);
    }
}

void Ellipse(HDC dc, int left, int top, int right, int bottom, COLORREF fill, COLORREF pen) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN line = CreatePen(PS_SOLID, 2, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, line);
    ::Ellipse(dc, left, top, right, bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(line);
}

std::function<void(HDC)> Face(COLORREF top, COLORREF bottom, COLORREF frame, int width, int height,
                              int thickness) {
    return [=](HDC dc) {
        Ramp(dc, width, height, top, bottom);
        Frame(dc, width, height, frame, thickness);
    };
}

} // namespace skingen
