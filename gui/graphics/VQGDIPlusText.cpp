/*
 * Draws text by two separate routes and provides the arithmetic for rotating a point. Rotated text
 * goes through GDI+ with a world transform around a pivot. Alpha text is drawn by GDI in white on
 * a black off-screen CVQDCLayer, its brightness is turned into per-pixel alpha, and the result is
 * blended onto the target DC. The matrix type and RotatePoint use row vectors and depend on
 * neither route.
 */
#include "gui/graphics/VQGDIPlusText.h"

#include "foundation/VqConvertedString.h"
#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQGDIPlusToken.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/WinGdiPlus.h"

#include <cmath>

namespace gp = Gdiplus::DllExports;

namespace {

// Keeps a channel from spilling into its neighbours when the ARGB value is packed: 256 becomes 0
// and -1 becomes 255.
BYTE LowByte(short v) {
    return static_cast<BYTE>(v & 0xFF);
}

// The font's description, or the DC's current font's when there is no font; false when neither has one.
bool DescribeFont(HDC dc, CFont* font, LOGFONTA* out) {
    HGDIOBJ handle = font != NULL ? font->GetSafeHandle() : NULL;
    if (handle == NULL && dc != NULL) handle = ::GetCurrentObject(dc, OBJ_FONT);
    // The stock font is the last resort, so a description can be had even without a font or a DC.
    if (handle == NULL) handle = ::GetStockObject(DEFAULT_GUI_FONT);
    return handle != NULL && ::GetObjectA(handle, sizeof(LOGFONTA), out) == sizeof(LOGFONTA);
}

// Owns the GDI+ objects of one rotated text.
struct RotatedTextObjects {
    Gdiplus::GpSolidFill* brush = nullptr;
    Gdiplus::GpFont* font = nullptr;
    Gdiplus::GpStringFormat* format = nullptr;
    Gdiplus::GpGraphics* graphics = nullptr;

    // The pointers start null, so a return halfway through creation frees just what was made.
    ~RotatedTextObjects() {
        if (graphics) gp::GdipDeleteGraphics(graphics);
        if (format) gp::GdipDeleteStringFormat(format);
        if (font) gp::GdipDeleteFont(font);
        if (brush) gp::GdipDeleteBrush(brush);
    }
};

} // namespace

// The result tells whether the arguments were usable, not whether text appeared: when the font
// cannot be described or a GDI+ object cannot be made, it is still true and nothing is drawn.
bool DrawRotatedText(CDC* dc, const char* text, const RECT* rect, const RECT* controlRect, CFont* font,
                     int angle, RGBAColor<short> colour) {
    if (dc == NULL || dc->GetSafeHdc() == NULL || text == NULL || rect == NULL) return false;
    // Must come before the first GDI+ call; while GDI+ is not running, the creation calls below
    // return an error status.
    vqlibs::graphics::EnsureGdiplusStarted();
    HDC hdc = dc->GetSafeHdc();
    const Gdiplus::RectF layout(static_cast<float>(rect->left), static_cast<float>(rect->top),
                                static_cast<float>(rect->right - rect->left),
                                static_cast<float>(rect->bottom - rect->top));
    const RECT& pivotRect = controlRect != NULL ? *controlRect : *rect;
    // Dividing by a float keeps half pixels: edges 0 and 25 give 12.5.
    const float cx = (pivotRect.left + pivotRect.right) / 2.0f;
    const float cy = (pivotRect.top + pivotRect.bottom) / 2.0f;

    LOGFONTA logFont = {};
    if (!DescribeFont(hdc, font, &logFont)) return true;
    RotatedTextObjects objects;
    // Alpha goes in the top byte, then red, green and blue: a 255, r 255, g 128, b 0 packs to
    // 0xFFFF8000.
    const Gdiplus::ARGB argb = (static_cast<Gdiplus::ARGB>(LowByte(colour.a)) << 24) |
                               (static_cast<Gdiplus::ARGB>(LowByte(colour.r)) << 16) |
                               (static_cast<Gdiplus::ARGB>(LowByte(colour.g)) << 8) | LowByte(colour.b);
    // The generic format is shared and belongs to GDI+, so it is cloned before being changed and
    // is not freed here.
    Gdiplus::GpStringFormat* generic = nullptr;
    if (gp::GdipCreateSolidFill(argb, &objects.brush) != Gdiplus::Ok ||
        gp::GdipCreateFontFromLogfontA(hdc, &logFont, &objects.font) != Gdiplus::Ok ||
        gp::GdipStringFormatGetGenericTypographic(&generic) != Gdiplus::Ok ||
        gp::GdipCloneStringFormat(generic, &objects.format) != Gdiplus::Ok ||
        gp::GdipCreateFromHDC(hdc, &objects.graphics) != Gdiplus::Ok)
        return true;
    // Ampersands are drawn as they stand instead of underlining the next letter.
    gp::GdipSetStringFormatHotkeyPrefix(objects.format, Gdiplus::HotkeyPrefixNone);
    gp::GdipSetTextRenderingHint(objects.graphics, Gdiplus::TextRenderingHintAntiAliasGridFit);
    gp::GdipSetInterpolationMode(objects.graphics, Gdiplus::InterpolationModeHighQualityBicubic);
    // About the pivot: move it to the origin, turn, move back.
    gp::GdipTranslateWorldTransform(objects.graphics, -cx, -cy, Gdiplus::MatrixOrderAppend);
    // Append makes each step act after the ones before it. With pivot (50, 20) and 90 degrees,
    // (60, 20) goes to (10, 0), then (0, 10), then (50, 30).
    gp::GdipRotateWorldTransform(objects.graphics, static_cast<float>(angle), Gdiplus::MatrixOrderAppend);
    gp::GdipTranslateWorldTransform(objects.graphics, cx, cy, Gdiplus::MatrixOrderAppend);
    const VqOSAL::VqWString wide(text, CP_ACP);
    gp::GdipDrawString(objects.graphics, reinterpret_cast<const WCHAR*>(wide.GetString()), -1, objects.font,
                       &layout, objects.format, objects.brush);
    return true;
}

bool DrawAlphaText(CDC* dc, const char* text, const RECT* rect, const RECT* controlRect, CFont* font,
                   UINT format, RGBAColor<short> colour) {
    if (dc == NULL || dc->GetSafeHdc() == NULL || text == NULL || text[0] == '\0' || rect == NULL ||
        ::IsRectEmpty(rect) || font == NULL || font->GetSafeHandle() == NULL)
        return false;
    HDC hdc = dc->GetSafeHdc();
    // The layer covers only what can show: the rectangle inside the control and the DC's clipping.
    RECT visible = *rect;
    if (controlRect != NULL) ::IntersectRect(&visible, rect, controlRect);
    RECT clip = {};
    if (::GetClipBox(hdc, &clip) != ERROR) ::IntersectRect(&visible, &visible, &clip);
    // Text that is fully clipped counts as success, unlike the empty rectangle refused above.
    if (::IsRectEmpty(&visible)) return true;
    // For a rect from x 10 to 110 of which only 40 onwards shows, the layer is 70 wide and the
    // text box below starts at -30, so the letters keep their places.
    const int width = visible.right - visible.left;
    const int height = visible.bottom - visible.top;
    // Every return after this point has to put the caller's alignment back.
    const UINT previousAlign = ::SetTextAlign(hdc, TA_LEFT);

    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    CVQDCLayer layer(hdc, &header);
    HDC work = layer.GetHDC();
    // The layer does not hand out its pixel address, so it is read back from the bitmap selected
    // into its DC.
    DIBSECTION section = {};
    if (work == NULL ||
        ::GetObjectA(::GetCurrentObject(work, OBJ_BITMAP), sizeof(section), &section) != sizeof(section) ||
        section.dsBm.bmBits == nullptr) {
        ::SetTextAlign(hdc, previousAlign);
        return false;
    }

    ::SetBkMode(work, TRANSPARENT);
    HGDIOBJ previousFont = ::SelectObject(work, font->GetSafeHandle());
    ::SetTextColor(work, RGB(255, 255, 255));
    // Laid out in the whole rectangle, placed so that the visible part falls on the layer.
    RECT box = {rect->left - visible.left, rect->top - visible.top, rect->right - visible.left,
                rect->bottom - visible.top};
    ::DrawTextA(work, text, -1, &box, format);
    ::SelectObject(work, previousFont);
    ::GdiFlush();

    // White-on-black coverage becomes the colour with that alpha, premultiplied.
    BITMAPINFO* info = reinterpret_cast<BITMAPINFO*>(&header);
    // GDI batches its drawing, so the pixels may be touched directly only after the GdiFlush
    // above.
    BYTE* bits = static_cast<BYTE*>(section.dsBm.bmBits);
    CVQ_DIBBase::LuminanceToAlpha(info, bits, colour);
    // AlphaBlend expects colours already multiplied by their alpha, so this must follow the alpha
    // step: a red of 200 at alpha 128 becomes about 100.
    CVQ_DIBBase::PremultiplyAlpha(info, bits);

    const RECT from = {0, 0, width, height};
    AlphaBlendBlt(hdc, &visible, work, &from, 255);
    ::SetTextAlign(hdc, previousAlign);
    return true;
}

Matrix3x3 Matrix3x3::Identity() {
    Matrix3x3 r = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    return r;
}

// With row vectors the left factor acts first, so other takes effect before what this matrix
// already did. The product is built apart because each entry still needs the old values.
void Matrix3x3::Multiply(const Matrix3x3& other) {
    Matrix3x3 product;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 3; ++k)
                sum += other.m[i][k] * m[k][j];
            product.m[i][j] = sum;
        }
    *this = product;
}

CVQPoint<float>& RotatePoint(CVQPoint<float>& result, const CVQPoint<float>& centre,
                             const CVQPoint<float>& point, float angle) {
    Matrix3x3 toOrigin = Matrix3x3::Identity();
    toOrigin.m[2][0] = -centre.x;
    toOrigin.m[2][1] = -centre.y;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    // Turns, then moves to the centre; multiplying by toOrigin puts the move to the origin in
    // front. For centre (10, 10) and pi / 2, (20, 10) ends at (10, 20).
    Matrix3x3 r = {{{c, s, 0}, {-s, c, 0}, {centre.x, centre.y, 1}}};
    r.Multiply(toOrigin);
    // Both coordinates are computed before either is stored, so result may be the same object as
    // point.
    const float x = point.x * r.m[0][0] + point.y * r.m[1][0] + r.m[2][0];
    const float y = point.x * r.m[0][1] + point.y * r.m[1][1] + r.m[2][1];
    result.x = x;
    result.y = y;
    return result;
}
