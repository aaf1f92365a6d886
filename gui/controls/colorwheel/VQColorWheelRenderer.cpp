/*
 * Draws a hue and saturation disc with a movable reticle and turns mouse input into colours.
 * Positions are normalized: the disc centre is (0, 0), the rim lies at 0.5 and y points up, while
 * the stored position is the top-left corner of the reticle image. Render regenerates the disc
 * into a cached layer only when the raster is stale, then composes the disc, the reticle and its
 * line afresh. Mouse steps change the position first and notify the owner afterwards. A listener
 * may end the owner during such a call, so members must not be touched once a call reports that.
 */
#include "gui/controls/colorwheel/VQColorWheelRenderer.h"

#include "gui/controls/colorwheel/VQColorWheelFlags.h"
#include "gui/controls/colorwheel/VQ_ColorWheel.h"
#include "gui/graphics/IVQMemoryRC.h"
#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/skins/VQGUIUtils.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees per radian: multiplying turns radians into degrees, dividing turns them back.
const double kDegrees = 57.29577791868205;
// Red and blue are equal here, so the key reads the same as a COLORREF and as a 32-bit DIB pixel,
// whose byte orders differ.
const COLORREF kKey = 0xFF00FF;

// Halves go away from zero, 2.5 to 3 and -2.5 to -3; a bare cast would cut towards zero and shift
// pixels on one side of the centre.
int RoundAway(double v) {
    return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// The fraction is cut, so 0.5 gives 127. The negated test also sends NaN to 0, which a plain
// comparison with zero would let through to the cast.
BYTE Channel(double c) {
    const double v = c * 255.0;
    if (!(v > 0.0)) return 0;
    return v >= 255.0 ? 255 : static_cast<BYTE>(v);
}

// The 32-bit pixels of the DIB section selected into dc; null when it holds none.
DWORD* SectionRow(const DIBSECTION& section, int row) {
    BYTE* bits = static_cast<BYTE*>(section.dsBm.bmBits);
    const int height = section.dsBm.bmHeight;
    const int stride = section.dsBm.bmWidthBytes;
    // A negative header height marks a top-down section; otherwise the top row is stored last and
    // the index is mirrored.
    const int line = section.dsBmih.biHeight < 0 ? row : height - 1 - row;
    return reinterpret_cast<DWORD*>(bits + static_cast<ptrdiff_t>(line) * stride);
}

bool Section32(HDC dc, DIBSECTION* section) {
    if (dc == NULL) return false;
    HGDIOBJ bitmap = ::GetCurrentObject(dc, OBJ_BITMAP);
    // GetObject fills a whole DIBSECTION only for a DIB section; a device-dependent bitmap returns
    // the smaller BITMAP size and is turned down.
    if (bitmap == NULL || ::GetObjectA(bitmap, sizeof(DIBSECTION), section) != sizeof(DIBSECTION))
        return false;
    return section->dsBm.bmBits != nullptr && section->dsBm.bmBitsPixel == 32;
}

} // namespace

// Splits the hue into 60 degree sectors and blends inside one by the fraction f. Hue 90 at full
// saturation and value gives sector 1, f 0.5 and q 0.5, so the bytes are B 0, G 255, R 127.
void ColorWheelHsvToBgr(double h, double s, double v, BYTE* bgr) {
    const int whole = static_cast<int>(h);
    const int sector = whole / 60;
    const double f = h / 60.0 - sector;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - f * s);
    const double t = v * (1.0 - (1.0 - f) * s);
    double r, g, b;
    // Hue 360 yields sector 6, which wraps to 0 and gives the same red as hue 0.
    switch (((sector % 6) + 6) % 6) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        r = v, g = p, b = q;
        break;
    }
    bgr[0] = Channel(b);
    bgr[1] = Channel(g);
    bgr[2] = Channel(r);
}

CVQColorWheelRenderer::CVQColorWheelRenderer(CVQ_ColorWheel* owner) : m_owner(owner) {}

CVQColorWheelRenderer::~CVQColorWheelRenderer() {
    m_wheel.Free();
    m_reticle.Free();
}

void CVQColorWheelRenderer::SetSize(int width, int height) {
    // Compared with the requested size because GenerateWheel may widen m_nWidth: a request for 101
    // becomes 104, and comparing with that would discard the raster on each call.
    if (width == m_nRequestedWidth && height == m_nRequestedHeight) return;
    m_nRequestedWidth = width;
    m_nRequestedHeight = height;
    m_nWidth = width;
    m_nHeight = height;
    m_bRasterValid = false;
}

// The value is baked into the disc's pixels, so a change needs a new raster.
void CVQColorWheelRenderer::SetLValue(float value) {
    if (!std::isfinite(value)) return;
    m_fLValue = std::min(1.0f, std::max(0.0f, value));
    m_bRasterValid = false;
}

// Divides by the size, so callers check HasSize first. On a 100 by 100 disc the point (75, 25)
// becomes (0.25, 0.25).
void CVQColorWheelRenderer::Normalize(POINT p, float* nx, float* ny) const {
    const int hw = m_nWidth / 2;
    const int hh = m_nHeight / 2;
    *nx = static_cast<float>(p.x - hw) / m_nWidth;
    *ny = static_cast<float>(m_nHeight - hh - p.y) / m_nHeight;
}

float CVQColorWheelRenderer::HalfReticleX() const {
    if (m_nWidth <= 0 || m_reticle.IsEmpty()) return 0.0f;
    return static_cast<float>(m_reticle.GetWidth()) / (2.0f * m_nWidth);
}

// A DIB height can be negative for top-down rows, hence the absolute value.
float CVQColorWheelRenderer::HalfReticleY() const {
    if (m_nHeight <= 0 || m_reticle.IsEmpty()) return 0.0f;
    return static_cast<float>(std::abs(m_reticle.GetHeight())) / (2.0f * m_nHeight);
}

// The stored position is the image's top-left corner. With y pointing up, the centre lies half an
// image to the right and half an image below, hence the minus.
void CVQColorWheelRenderer::Centre(float* cx, float* cy) const {
    *cx = m_posX + HalfReticleX();
    *cy = m_posY - HalfReticleY();
}

// Inverse of Centre. It does not limit the centre to the rim; SetPosition does that.
void CVQColorWheelRenderer::SetCentre(float cx, float cy) {
    m_posX = cx - HalfReticleX();
    m_posY = cy + HalfReticleY();
}

// Computes the disc pixel by pixel into a 24-bit raster, at double size when supersampling, then
// copies it into a 32-bit layer that Render composes from. The hue starts at the top and runs
// counterclockwise: 90 is left, 180 bottom, 270 right. GetHueAndSaturation and SetHueAndSaturation
// use the same layout and must change together with it.
bool CVQColorWheelRenderer::GenerateWheel(CDC* dc, UINT renderFlags) {
    m_wheel.Free();
    if (!HasSize()) return false;
    const bool super = (renderFlags & VQCW_RENDER_SUPERSAMPLE) != 0;
    // Rounds the raster width up to a multiple of 4.
    const int wr = ((super ? 2 * m_nWidth : m_nWidth) + 3) / 4 * 4;
    const int hr = super ? 2 * m_nHeight : m_nHeight;
    CVQ_DIB temporary;
    CVQ_DIB& raster = super ? temporary : m_wheel;
    if (!raster.Create(wr, hr, 24, 0)) return false;
    const BYTE back[3] = {GetBValue(m_background), GetGValue(m_background), GetRValue(m_background)};
    const int hwr = wr / 2;
    const int hhr = hr / 2;
    const double scale = m_fScale;
    const double value = m_fLValue;
    for (int r = 0; r < hr; ++r) {
        BYTE* line = raster.GetScanLine(r);
        if (line == nullptr) continue;
        const int y = r + 1;
        const double ny = static_cast<double>(hr - y - hhr) / hr;
        for (int i = 0; i < wr; ++i) {
            BYTE* pixel = line + 3 * i;
            const double nx = static_cast<double>(i - hwr) / wr;
            const double d2 = nx * nx + ny * ny;
            // Outside the circle of radius 0.5 the pixel takes the background colour; a background
            // equal to the key leaves the target visible there.
            if (d2 >= 0.25) {
                pixel[0] = back[0], pixel[1] = back[1], pixel[2] = back[2];
                continue;
            }
            // The rim shows saturation 1 / scale: at scale 2 the disc spans only 0 to 0.5, spread
            // over the full radius.
            const double s = 2.0 * std::sqrt(d2) / scale;
            const double h =
                std::atan2(static_cast<double>(i - hwr), static_cast<double>(y - hhr)) * kDegrees + 180.0;
            ColorWheelHsvToBgr(h, s, value, pixel);
        }
    }
    if (super) {
        const RECT all = {0, 0, wr, hr};
        if (!m_wheel.CopyRectFrom(&temporary, &all, m_nWidth, m_nHeight, 1, 3)) return false;
    } else {
        // Without supersampling the raster is the disc itself, so the disc takes over the padded
        // width and later coordinates match its pixels.
        m_nWidth = wr;
    }
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = m_nWidth;
    // The negative height asks for top-down rows.
    header.biHeight = -m_nHeight;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    HDC reference = dc != nullptr ? dc->GetSafeHdc() : NULL;
    m_layer.reset(new CVQDCLayer(reference, &header));
    if (!m_layer->IsValid()) {
        // Second attempt when the 32-bit layer cannot be made: a layer built from the wheel
        // bitmap.
        m_layer.reset(new CVQDCLayer);
        m_layer->RecreateFromDIB(reference, &m_wheel);
        return m_layer->IsValid();
    }
    CDC layerDC;
    layerDC.Attach(m_layer->GetHDC());
    m_wheel.Draw(&layerDC, 0, 0, SRCCOPY, 255);
    // The CDC destructor would delete an attached DC, but this one belongs to the layer.
    layerDC.Detach();
    return true;
}

// Draws six ticks from the rim inwards. Angle a corresponds to hue a + 180, so the long ticks fall
// on hues 0, 120 and 240 and the short ones on 60, 180 and 300. At width 200 a horizontal tick
// would be 10 or 4 pixels long.
void CVQColorWheelRenderer::DrawFundamentalMarks(CDC* dc) {
    if (dc == nullptr || !HasSize()) return;
    const int hw = m_nWidth / 2;
    const int hh = m_nHeight / 2;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, m_line);
    CPen* old = dc->SelectObject(&pen);
    for (int a = 0; a < 360; a += 60) {
        const double theta = (a - 90) / kDegrees;
        const double b = a % 120 == 0 ? 0.48 : 0.45;
        const double c = std::cos(theta);
        const double s = std::sin(theta);
        dc->MoveTo(RoundAway(m_nWidth * 0.5 * c + hw), RoundAway(hh - m_nHeight * 0.5 * s));
        dc->LineTo(RoundAway(m_nWidth * b * c + hw), RoundAway(hh - m_nHeight * b * s));
    }
    // GDI does not delete a pen that is still selected, so the old one goes back before pen is
    // destroyed.
    dc->SelectObject(old);
}

// Answers true when the pixels cannot be read, so that ComposeDisc then takes the keyed path.
// GdiFlush completes batched drawing before the memory is read.
bool CVQColorWheelRenderer::LayerHasKey() const {
    DIBSECTION from;
    if (!m_layer || !Section32(m_layer->GetHDC(), &from)) return true;
    ::GdiFlush();
    for (int row = 0; row < from.dsBm.bmHeight; ++row) {
        const DWORD* line = SectionRow(from, row);
        for (int x = 0; x < from.dsBm.bmWidth; ++x)
            if ((line[x] & 0xFFFFFFu) == 0xFF00FFu) return true;
    }
    return false;
}

// Needs a valid layer, which Render checks. Key pixels leave the target as it is.
void CVQColorWheelRenderer::ComposeDisc(CDC* dc) {
    const RECT all = {0, 0, m_nWidth, m_nHeight};
    // A disc without key pixels is one plain copy.
    if (!m_bDiscKeyed) {
        ::BitBlt(dc->GetSafeHdc(), 0, 0, m_nWidth, m_nHeight, m_layer->GetHDC(), 0, 0, SRCCOPY);
        return;
    }
    DIBSECTION to;
    DIBSECTION from;
    // Direct access needs 32-bit sections on both sides; otherwise TransparentDraw does the
    // keying.
    if (!Section32(dc->GetSafeHdc(), &to) || !Section32(m_layer->GetHDC(), &from)) {
        TransparentDraw(dc->GetSafeHdc(), &all, m_layer->GetHDC(), &all, kKey);
        return;
    }
    ::GdiFlush();
    // The bitmaps may be smaller than the disc, so the loops stay within the smallest of the
    // three.
    const int width = std::min<int>(m_nWidth, std::min<int>(to.dsBm.bmWidth, from.dsBm.bmWidth));
    const int height = std::min<int>(m_nHeight, std::min<int>(to.dsBm.bmHeight, from.dsBm.bmHeight));
    for (int row = 0; row < height; ++row) {
        const DWORD* source = SectionRow(from, row);
        DWORD* target = SectionRow(to, row);
        for (int x = 0; x < width; ++x) {
            const DWORD pixel = source[x] & 0xFFFFFFu;
            // The top byte is set to 255 because GDI drawing commonly leaves it 0, which would
            // read as fully transparent alpha.
            if (pixel != 0xFF00FFu) target[x] = pixel | 0xFF000000u;
        }
    }
}

bool CVQColorWheelRenderer::Render(CDC* target, IVQMemoryRC* rc, UINT renderFlags) {
    if (rc == nullptr) return false;
    rc->AttachDC(target);
    CDC* dc = rc->GetDC();
    if (dc == nullptr || dc->GetSafeHdc() == NULL) {
        rc->DetachDC();
        return false;
    }
    if (!m_bRasterValid && HasSize()) {
        // The marks go into the cached layer, so they are redrawn only together with the disc.
        if (GenerateWheel(dc, renderFlags) && (renderFlags & VQCW_RENDER_MARKS) && m_layer) {
            CDC layerDC;
            layerDC.Attach(m_layer->GetHDC());
            DrawFundamentalMarks(&layerDC);
            layerDC.Detach();
        }
        // Scanned after the marks are drawn, since their line colour could be the key too.
        m_bDiscKeyed = LayerHasKey();
        m_bRasterValid = true;
    }
    if (m_layer && m_layer->IsValid()) ComposeDisc(dc);
    m_bDrawn = true;
    if (target != nullptr && target->GetSafeHdc() != NULL && HasSize()) {
        if (!m_round || m_nRoundWidth != m_nWidth || m_nRoundHeight != m_nHeight) {
            m_round.reset(new CRgn);
            if (!m_round->CreateEllipticRgn(0, 0, m_nWidth, m_nHeight)) m_round.reset();
            m_nRoundWidth = m_nWidth;
            m_nRoundHeight = m_nHeight;
        }
        // The clip goes on the target, not on the off-screen DC, and stays selected there on
        // return.
        if (m_round) target->SelectClipRgn(m_round.get());
    }
    // Reticle and line are drawn over the composed disc, not into the layer, so moving the reticle
    // needs no new raster.
    DrawReticle(dc);
    DrawReticleLine(dc);
    // When both are the same DC, clearing would remove the round clip just set.
    if (dc != target) dc->SelectClipRgn(nullptr);
    rc->DetachDC();
    return true;
}

void CVQColorWheelRenderer::DrawReticle(CDC* dc) {
    if (dc == nullptr || m_reticle.IsEmpty() || m_reticle.GetWidth() <= 0 || m_reticle.GetHeight() == 0)
        return;
    const int hw = m_nWidth / 2;
    const int hh = m_nHeight / 2;
    m_reticle.Draw(dc, RoundAway(m_nWidth * m_posX + hw), RoundAway(hh - m_nHeight * m_posY), SRCCOPY, 255);
}

// Draws from the disc centre to just short of the reticle. With a 200 pixel disc, a 20 pixel
// square reticle, offset 0 and centre (0.3, 0.4), d is 0.5, k about 0.859, and the line ends at
// (152, 31).
void CVQColorWheelRenderer::DrawReticleLine(CDC* dc) {
    if (dc == nullptr || m_reticle.IsEmpty() || !HasSize()) return;
    float cx, cy;
    Centre(&cx, &cy);
    const double d = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
    if (d <= 0.0) return;
    const double rx = (m_reticle.GetWidth() / 2.0 - m_nReticleOffset) / m_nWidth;
    const double ry = (std::abs(m_reticle.GetHeight()) / 2.0 - m_nReticleOffset) / m_nHeight;
    const double k = (d - std::sqrt(rx * rx + ry * ry)) / d;
    // Leaves the line out when less than a tenth of the distance would remain.
    if (!(k > 0.1)) return;
    const int hw = m_nWidth / 2;
    const int hh = m_nHeight / 2;
    CPen pen;
    pen.CreatePen(PS_SOLID, 1, m_line);
    CPen* old = dc->SelectObject(&pen);
    dc->MoveTo(hw, hh);
    dc->LineTo(RoundAway(m_nWidth * cx * k + hw), RoundAway(hh - m_nHeight * cy * k));
    dc->SelectObject(old);
}

// Edges count as hits. The box extends downwards from m_posY because y points up; without an image
// it shrinks to a single point.
int CVQColorWheelRenderer::HitReticle(float nx, float ny) const {
    const float rw = 2.0f * HalfReticleX();
    const float rh = 2.0f * HalfReticleY();
    return (m_posX <= nx && nx <= m_posX + rw && m_posY - rh <= ny && ny <= m_posY) ? 2 : 1;
}

void CVQColorWheelRenderer::SetPosition(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    m_posX = x;
    m_posY = y;
    float cx, cy;
    Centre(&cx, &cy);
    const double d = std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy);
    // Pulls the centre back along its own ray, so the hue stays: (0.6, 0.8) becomes (0.3, 0.4).
    if (d > 0.5) SetCentre(static_cast<float>(cx * 0.5 / d), static_cast<float>(cy * 0.5 / d));
}

// Computes the corner position that puts the image centre at (0, 0), for ToggleCentre to use. The
// reticle itself does not move.
void CVQColorWheelRenderer::ResetCentre() {
    m_bAtCentre = false;
    m_fHueMemory = 0.0f;
    m_centreX = -HalfReticleX();
    m_centreY = HalfReticleY();
}

// Stores a hundredth of the centre vector, so that a factor of 100 in WheelStep reproduces this
// centre.
void CVQColorWheelRenderer::UpdateReferenceVector() {
    float cx, cy;
    Centre(&cx, &cy);
    m_ref[0] = cx / 100.0f;
    m_ref[1] = cy / 100.0f;
    m_ref[2] = 0.0f;
}

bool CVQColorWheelRenderer::AfterMove() {
    // False means the owner is gone; callers must then return without touching members.
    if (!m_owner->NotifyColorChanged()) return false;
    m_bDrawn = false;
    m_owner->Redraw(TRUE);
    return true;
}

void CVQColorWheelRenderer::Pick(POINT point) {
    if (!m_owner->BeginCapture()) return;
    m_press = point;
    if (!HasSize()) return;
    float nx, ny;
    Normalize(point, &nx, &ny);
    if (HitReticle(nx, ny) != 2) {
        // Drag notifies listeners, who may end the owner.
        CVQ_ListenerAccu::CLifeGuard life(m_owner->LifeList());
        Drag(point);
        if (life.Destroyed()) return;
    }
    // Tested again because Drag moved the reticle. A point far beyond the rim can still miss it,
    // and then no dragging starts.
    if (HitReticle(nx, ny) == 2) {
        m_nState = kDragging;
        // Remembers where the image was grabbed, so it does not jump under the mouse on the next
        // Drag.
        m_dragOffsetX = nx - m_posX;
        m_dragOffsetY = ny - m_posY;
    }
}

void CVQColorWheelRenderer::Drag(POINT point) {
    if (!HasSize()) return;
    m_dragPoint = point;
    float nx, ny;
    Normalize(point, &nx, &ny);
    SetPosition(nx - m_dragOffsetX, ny - m_dragOffsetY);
    UpdateReferenceVector();
    ResetCentre();
    // Comes last, because the owner may be gone afterwards.
    AfterMove();
}

void CVQColorWheelRenderer::Release() {
    const bool dragging = m_nState == kDragging;
    // The state is idle before the owner is called, so code run from there does not see a drag in
    // progress.
    if (dragging) m_nState = kIdle;
    if (m_owner->EndCapture(dragging) && dragging) m_owner->NotifyColorCommitted();
}

// Swaps between the current position and the centre computed by ResetCentre. The first call saves
// the position, the second restores it; a Drag or SetReticlePercent in between clears the flag, so
// the next call goes to the centre again.
void CVQColorWheelRenderer::ToggleCentre() {
    if (m_bAtCentre) {
        m_posX = m_savedX;
        m_posY = m_savedY;
        m_savedX = m_centreX;
        m_savedY = m_centreY;
        m_bAtCentre = false;
    } else {
        m_savedX = m_posX;
        m_savedY = m_posY;
        m_posX = m_centreX;
        m_posY = m_centreY;
        m_fHueMemory = 0.0f;
        m_bAtCentre = true;
    }
    m_owner->NotifyColorCommitted();
}

// Ctrl moves the reticle along its ray, Shift turns the hue by one degree, and the wheel alone
// changes the scale, each only if its flag is set. The first two use just the sign of delta.
void CVQColorWheelRenderer::WheelStep(UINT keyFlags, short delta) {
    const bool up = delta >= 1;
    if ((keyFlags & MK_CONTROL) && (m_nFlags & VQCW_FLG_MOUSE_WHEEL_LINEAR_VALUE_ADAPTION)) {
        // The walk is measured by length along the reference ray; without a reference there is none.
        const double refLength = 100.0 * std::sqrt(static_cast<double>(m_ref[0]) * m_ref[0] +
                                                   static_cast<double>(m_ref[1]) * m_ref[1]);
        if (!(refLength > 0.0)) return;
        float cx, cy;
        Centre(&cx, &cy);
        const double ratio =
            std::sqrt(static_cast<double>(cx) * cx + static_cast<double>(cy) * cy) / refLength;
        // A step is 1.5 percent of the reference distance: from a centre at the reference distance
        // 0.4, k becomes 101.5 and the new distance 0.406.
        const double k = 100.0 * ratio + (up ? 1.5 : -1.5);
        SetCentre(static_cast<float>(m_ref[0] * k), static_cast<float>(m_ref[1] * k));
        // Setting the position to itself applies the rim limit that SetCentre lacks.
        SetPosition(m_posX, m_posY);
        AfterMove();
        return;
    }
    if ((keyFlags & MK_SHIFT) && (m_nFlags & VQCW_FLG_MOUSE_WHEEL_HUE_VALUE_ADAPTION)) {
        float h, s;
        GetHueAndSaturation(&h, &s);
        SetHueAndSaturation(h + (up ? 1.0f : -1.0f), s);
        UpdateReferenceVector();
        SetPosition(m_posX, m_posY);
        AfterMove();
        return;
    }
    const UINT anyKey = MK_CONTROL | MK_SHIFT | MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;
    if ((keyFlags & anyKey) != 0 || (m_nFlags & VQCW_FLG_MOUSE_WHEEL_Y_INCREASE) == 0) return;
    float h, s;
    GetHueAndSaturation(&h, &s);
    // A delta of 120 lowers the scale by 0.01, and the scale stays at 1 or above.
    const float g = std::max(1.0f, m_fScale - delta / 12000.0f);
    // Refuses a scale that would push the current colour to the rim or beyond: at 1.25 the
    // saturation must be below 80.
    if (!(s < 100.0f / g)) return;
    m_fScale = g;
    m_bRasterValid = false;
    // Each of these notifications can end the owner, so each result is checked before going on.
    if (!m_owner->NotifyWheelStep()) return;
    if (!m_owner->NotifyColorChanged()) return;
    m_owner->Redraw(TRUE);
    // The same colour lies elsewhere at the new scale, so the reticle is moved to it.
    SetHueAndSaturation(h, s);
}

void CVQColorWheelRenderer::GetReticlePercent(float* x, float* y) const {
    float cx, cy;
    Centre(&cx, &cy);
    if (x) *x = cx * 200.0f;
    if (y) *y = cy * 200.0f;
}

bool CVQColorWheelRenderer::GetHueAndSaturation(float* hue, float* saturation) const {
    float x, y;
    GetReticlePercent(&x, &y);
    const double a = std::atan2(static_cast<double>(x), static_cast<double>(y)) * kDegrees;
    // atan2(x, y) runs clockwise from the top while the hue runs counterclockwise: -90 at the left
    // becomes 90, and 90 at the right becomes 270.
    double h = (a >= -180.0 && a <= 0.0) ? -a : 360.0 - a;
    const double s = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y) / m_fScale;
    // The centre has no angle, so the last hue set is reported instead of an arbitrary one.
    if (s == 0.0) h = m_fHueMemory;
    if (hue) *hue = static_cast<float>(h);
    if (saturation) *saturation = static_cast<float>(s);
    return true;
}

// The reticle moves even when the result is false for distance: saturation 80 at scale 1.5 asks
// for 120, lands on the rim at 100 and returns false.
bool CVQColorWheelRenderer::SetHueAndSaturation(float hue, float saturation) {
    if (!std::isfinite(hue) || !std::isfinite(saturation)) return false;
    const double wanted = static_cast<double>(saturation) * m_fScale;
    const double r = std::min(100.0, wanted);
    const double theta = (hue - 270.0) / kDegrees;
    const float x = static_cast<float>(std::max(-100.0, std::min(100.0, std::cos(theta) * r)));
    const float y = static_cast<float>(std::max(-100.0, std::min(100.0, std::sin(theta) * r)));
    CVQ_ListenerAccu::CLifeGuard life(m_owner->LifeList());
    SetReticlePercent(x, y);
    if (life.Destroyed()) return false;
    // Must follow SetReticlePercent, whose ResetCentre clears the remembered hue.
    m_fHueMemory = hue;
    return std::fabs(wanted - r) <= 0.00001;
}

bool CVQColorWheelRenderer::SetReticlePercent(float x, float y) {
    if (m_bFiring || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 100.0f || std::fabs(y) > 100.0f)
        return false;
    // Percent to normalized units: 100 becomes the rim at 0.5.
    SetCentre(x / 200.0f, y / 200.0f);
    ResetCentre();
    m_owner->Redraw(TRUE);
    return true;
}

bool CVQColorWheelRenderer::SetReticleImage(int kind, CVQ_DIBBase* image, const RECT* placement) {
    if (kind != 1 || image == nullptr || image->IsEmpty()) return false;
    if (placement != nullptr) {
        RECT part = *placement;
        if (!ClipRectToDIBHeader(&part, &image->m_pHeader->bmiHeader, placement)) return false;
    }
    CVQ_DIB copy;
    // The copy is made before the old reticle is freed, so a failure here keeps the previous
    // image.
    if (!copy.CopyFrom(image, placement)) return false;
    m_reticle.Free();
    m_reticle.CopyFrom(&copy, nullptr);
    const CVQSize<int> size = m_owner->GetClientSize();
    const int side = std::min(size.cx, size.cy);
    if (side > 0) {
        SetSize(side, side);
        // Moves the corner by half the new image, so the image centre lands where the corner was.
        m_posX -= static_cast<float>(m_reticle.GetWidth()) / (2.0f * m_nWidth);
        m_posY += static_cast<float>(std::abs(m_reticle.GetHeight())) / (2.0f * m_nHeight);
    }
    m_owner->Redraw(TRUE);
    return true;
}

// Null and other kinds are ignored. The reticle line uses a new line colour at the next Render;
// background and marks wait for a new raster.
void CVQColorWheelRenderer::SetColor(int which, const COLORREF* colour) {
    if (colour == nullptr) return;
    if (which == 1)
        m_background = *colour;
    else if (which == 2)
        m_line = *colour;
}
