// Drawing helpers for the sample skin's images (GDI into a memory DC).
#pragma once

#include "platform/WinCommon.h"

#include <functional>

namespace skingen {

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color);
// A vertical ramp from top colour to bottom colour.
void Ramp(HDC dc, int width, int height, COLORREF top, COLORREF bottom);
void Frame(HDC dc, int width, int height, COLORREF color, int thickness);
void Ellipse(HDC dc, int left, int top, int right, int bottom, COLORREF fill, COLORREF pen);
// A face with a frame as thick as the nine-grid borders of the sample templates.
std::function<void(HDC)> Face(COLORREF top, COLORREF bottom, COLORREF frame, int width = 48, int height = 24,
                              int thickness = 4);

} // namespace skingen
