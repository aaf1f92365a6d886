// Text that plain GDI cannot draw (rotated, or anti-aliased with per-pixel alpha), and point rotation.
#pragma once

#include "foundation/VqGeometry.h"
#include "platform/mfc/Mfc.h"

// Draws text rotated by angle degrees about the centre of controlRect (of rect when it is null), in
// the colour's red, green, blue and alpha, through GDI+. A null font takes the DC's current font.
// False for a null DC or text.
bool DrawRotatedText(CDC* dc, const char* text, const RECT* rect, const RECT* controlRect, CFont* font,
                     int angle, RGBAColor<short> colour);

// Draws text anti-aliased in the colour, blended with per-pixel alpha over what the DC shows, laid out
// in rect with the DrawText format and kept inside controlRect (when given). False and nothing drawn
// for a null DC or font, an empty text or rect, or when the work layer cannot be made.
bool DrawAlphaText(CDC* dc, const char* text, const RECT* rect, const RECT* controlRect, CFont* font,
                   UINT format, RGBAColor<short> colour);

// 3 x 3 single-precision matrix, row-major, for row vectors on the left.
struct Matrix3x3 {
    float m[3][3];

    static Matrix3x3 Identity();
    // this := other x this.
    void Multiply(const Matrix3x3& other);
};

// result := point rotated about centre by angle radians (counter-clockwise on a y-up plane, so
// (10, 0) about (0, 0) by pi / 2 gives (0, 10)); returns result.
CVQPoint<float>& RotatePoint(CVQPoint<float>& result, const CVQPoint<float>& centre,
                             const CVQPoint<float>& point, float angle);
