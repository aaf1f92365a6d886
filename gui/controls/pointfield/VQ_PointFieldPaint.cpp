// The paint stages of the point field, its pictures composed in memory and the multi-layer model.
#include "gui/controls/pointfield/VQ_PointField.h"

#include <algorithm>
#include <cstring>

namespace {

// Marks pixels no stage has drawn. Red and blue are equal, so the number is the same as a COLORREF
// and as a 32-bit surface pixel, whose byte orders differ.
const COLORREF kKey = 0xFF00FF;
// The library links AlphaBlend from msimg32, so it is always there.
const bool kAlphaBlendAvailable = true;

// Maps a stage id to its slot in m_stageLayers. The alpha and overlay arrays keep slot 0 for the
// background, so a stage uses its index plus one there: id 4 gives index 1 and slot 2. Ids other
// than 2, 4 and 8 share the last slot.
int StageIndex(int id) {
    switch (id) {
    case 2:
        return 0;
    case 4:
        return 1;
    case 8:
        return 2;
    default:
        return 3;
    }
}

// Adds a layer to the composition: a keyed copy, blended with the layer's alpha when it is below 255.
void AddLayer(CVQDCLayer& composition, const CVQDCLayer& layer) {
    if (!layer.IsValid() || !composition.IsValid()) return;
    if (layer.GetAlpha() == 255) {
        composition.TransparentCopy(layer);
        return;
    }
    // Starting from the composition makes both sides equal wherever the layer holds the key
    // colour, so the merge changes only what the layer covers.
    CVQDCLayer blended(composition);
    blended.TransparentCopy(layer);
    blended.SetAlpha(layer.GetAlpha());
    composition.Merge(blended);
}

// The search stops at the array's end, so a text that fills all 64 characters without a terminator
// counts as 64.
int TextLength(const char (&text)[64]) {
    const void* end = std::memchr(text, 0, sizeof text);
    return end != nullptr ? static_cast<int>(static_cast<const char*>(end) - text)
                          : static_cast<int>(sizeof text);
}

} // namespace

void CVQ_PointField::ReleaseSurface() {
    if (m_memDC.GetSafeHdc() != NULL) {
        // The section must leave the context before it is deleted, since GDI does not delete a
        // bitmap that is still selected.
        if (m_hOldBitmap != NULL) ::SelectObject(m_memDC.GetSafeHdc(), m_hOldBitmap);
        m_memDC.DeleteDC();
    }
    if (m_hSection != NULL) ::DeleteObject(m_hSection);
    m_hSection = NULL;
    m_hOldBitmap = NULL;
    m_pBits = nullptr;
    m_nSurfaceWidth = m_nSurfaceHeight = 0;
}

// Makes sure the memory context and its pixels fit the control, and keeps them while the size
// stays the same. A false return leaves m_pBits null, so the next paint tries again.
bool CVQ_PointField::MakeSurface(CDC* dc) {
    // The size runs from the origin to the control's right and bottom edges, so control
    // coordinates need no shift. A control at 10, 20, 110, 70 gets a surface of 110 by 70.
    const int width = m_control.right;
    const int height = m_control.bottom;
    if (width <= 0 || height <= 0) return false;
    if (m_pBits != nullptr && width == m_nSurfaceWidth && height == m_nSurfaceHeight) return true;
    ReleaseSurface();
    if (!m_memDC.CreateCompatibleDC(dc)) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // The negative height stores the top row first. With 32-bit pixels a row has no padding, so
    // pixel x, y lies at m_pBits[y * width + x].
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hSection = ::CreateDIBSection(dc->GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (m_hSection == NULL) {
        m_memDC.DeleteDC();
        return false;
    }
    m_hOldBitmap = ::SelectObject(m_memDC.GetSafeHdc(), m_hSection);
    m_pBits = static_cast<DWORD*>(bits);
    m_nSurfaceWidth = width;
    m_nSurfaceHeight = height;
    if (m_font.GetSafeHandle() == NULL)
        m_font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
    // MulDiv(8, 96, 72) rounds 10.67 to 11, which gives a character height of 11 pixels. The
    // fonts, brush and pen are made once and outlive the surface.
    if (m_infoFont.GetSafeHandle() == NULL)
        m_infoFont.CreateFont(-::MulDiv(8, 96, 72), 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0,
                              "Arial");
    if (m_brush.GetSafeHandle() == NULL) m_brush.CreateSolidBrush(RGB(0, 0, 0));
    if (m_pen.GetSafeHandle() == NULL) m_pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    // A new context starts with GDI's default objects, so these are selected again each time the
    // surface is rebuilt.
    m_memDC.SelectObject(&m_font);
    m_memDC.SelectObject(&m_brush);
    m_memDC.SelectObject(&m_pen);
    return true;
}

void CVQ_PointField::PaintField(CDC* dc) {
    if (dc == nullptr || dc->GetSafeHdc() == NULL || IsRectEmpty(&m_control)) return;
    if (!MakeSurface(dc)) return;
    // This comes last because a handler may destroy the field during the stages, and no member may
    // be touched after that.
    PaintStages(dc);
}

void CVQ_PointField::Capture(CVQDCLayer& layer, BYTE alpha, bool again) {
    if (!again || !layer.IsValid()) {
        layer.Recreate(m_memDC.GetSafeHdc(), &m_plot, alpha, true);
        return;
    }
    // A stage layer captured twice in one paint keeps what the earlier stage drew beneath.
    const CVQDCLayer later(m_memDC.GetSafeHdc(), &m_plot, alpha);
    layer.TransparentCopy(later);
}

// Wipes the surface to the key colour after a capture, so that the next stage layer holds only
// what its own stage draws.
void CVQ_PointField::Refill() {
    m_memDC.FillSolidRect(0, 0, m_nSurfaceWidth, m_nSurfaceHeight, kKey);
}

// Draws the field into memory and then onto the target. Without layers the stages pile up on one
// surface. With layers each stage is captured and wiped, and Compose stacks the results. False
// means that a handler destroyed the field, so the caller must not use it any more.
bool CVQ_PointField::PaintStages(CDC* target) {
    CLife life(LifeList());
    CDC* dc = &m_memDC;
    const bool layers = (m_nStyle & VQPF_USE_MULTI_LAYER_MODEL) != 0;
    CVQ_Sender sender = Sender();
    dc->FillSolidRect(&m_control, m_background);
    dc->SetBkMode(TRANSPARENT);
    m_backgroundBitmap.Draw(dc, 0, 0, SRCCOPY, 255);
    // Captured before the clip region is selected, so the background layer is not cut by it.
    if (layers) Capture(m_backgroundLayer, m_stageAlpha[0], false);
    if (m_clip) dc->SelectClipRgn(m_clip.get());
    UINT captured = 0;
    // Ends a stage. The captured bits record which ids were seen in this paint, so a second
    // capture of the same id adds to its layer, while the first replaces what the previous paint
    // left there.
    auto stage = [&](int id) {
        if (!layers) return;
        Capture(m_stageLayers[StageIndex(id)],
                id == 8 ? static_cast<BYTE>(m_nPictureAlpha < 0 ? 255 : m_nPictureAlpha)
                        : m_stageAlpha[StageIndex(id) + 1],
                (captured & static_cast<UINT>(id)) != 0);
        captured |= static_cast<UINT>(id);
        Refill();
    };
    if (layers) Refill();
    if (!FirePrePaint(&sender, dc)) return false;
    stage(VQPF_STAGE_PREPAINT);
    if (!FirePaintBackground(&sender, dc)) return false;
    stage(VQPF_STAGE_BACKGROUND);
    // The grid comes from one source: the client if there is one, else the callback, else the
    // field's own drawing. The stages used before are captured again here, so the grid lands on
    // top of what the listeners drew in them.
    if (m_pClient != nullptr) {
        m_pClient->OnPaintBefore(m_pNotify, dc);
        if (life.Destroyed()) return false;
        stage(VQPF_STAGE_PREPAINT);
        m_pClient->OnPaintAfter(m_pNotify, dc);
        if (life.Destroyed()) return false;
        stage(VQPF_STAGE_BACKGROUND);
    } else if (m_callback != nullptr) {
        m_callback(m_pNotify, dc);
        if (life.Destroyed()) return false;
        stage(VQPF_STAGE_PREPAINT);
    } else {
        DrawGridBefore(dc);
        if (life.Destroyed()) return false;
        stage(VQPF_STAGE_PREPAINT);
        DrawGridAfter(dc);
        if (life.Destroyed()) return false;
        stage(VQPF_STAGE_BACKGROUND);
    }
    const BYTE alpha = static_cast<BYTE>(m_nPictureAlpha < 0 ? 255 : m_nPictureAlpha);
    // With layers the points' own layer carries the picture alpha, so the pixels are mixed here
    // only without them.
    const bool blend = kAlphaBlendAvailable && alpha != 255 && !layers;
    if (blend) {
        ::GdiFlush();
        // GDI may hold back drawing calls in a batch. The flush completes them, so the copy holds
        // everything drawn beneath the points.
        m_saved.assign(m_pBits, m_pBits + static_cast<size_t>(m_nSurfaceWidth) * m_nSurfaceHeight);
    }
    DrawPoints(dc);
    if (life.Destroyed()) return false;
    if (blend) BlendSaved(m_saved, alpha);
    // The info box goes into the last stage layer, after the refill.
    stage(VQPF_STAGE_POINTS);
    if (m_bShowInfo) {
        DrawInfo(dc);
        if (life.Destroyed()) return false;
    }
    if (!FirePostPaint(&sender, dc)) return false;
    if (m_pClient != nullptr)
        m_pClient->OnPostPaint(dc);
    else
        DrawAfterPoints(dc);
    if (life.Destroyed()) return false;
    // This is the last capture of the paint, so no refill follows it.
    if (layers) Capture(m_stageLayers[StageIndex(VQPF_STAGE_POST)], m_stageAlpha[4], false);
    const bool cross = (m_nStyle & VQPF_ENABLE_JOYSTICK) && m_bJoystickActive;
    if (!layers && cross) DrawJoystickCross(dc);
    // The context is kept for the next paint, whose background fill would be cut by a region left
    // selected.
    if (m_clip) dc->SelectClipRgn(nullptr);
    if (layers) {
        Compose(target);
        // Drawn on the target after the composition, so no layer alpha fades the cross.
        if (cross) DrawJoystickCross(target);
    } else {
        const RECT& c = m_control;
        target->BitBlt(c.left, c.top, c.right - c.left, c.bottom - c.top, dc, c.left, c.top, SRCCOPY);
    }
    return true;
}

void CVQ_PointField::DrawPoints(CDC* dc) {
    CLife life(LifeList());
    CVQ_Sender sender = Sender();
    // The order is a copy, so handlers may change the points during the loop. That is why each
    // index is checked again before use.
    const std::vector<int> order = DrawingOrder();
    const int count = static_cast<int>(order.size());
    for (int k = 0; k < count; ++k) {
        // In reverse order the walk starts at the end: with three points, k = 0 takes order[2].
        const int i = order[m_bReverseOrder ? count - 1 - k : k];
        if (!ValidIndex(i)) continue;
        const PointFieldPoint& p = m_points[i];
        const int picture = p.pictureIndex;
        // An index of 0 or past the lists draws no picture.
        if (p.hidden || picture < 1 || picture > static_cast<int>(m_pictures.size())) continue;
        // Picture numbers start at 1 and m_nHot at 0, so m_nHot = 2 makes picture 3 hot, for every
        // point that uses it.
        const bool hot = picture == m_nHot + 1;
        const CVQ_DIB* image = hot ? m_hotPictures[picture - 1].get() : m_pictures[picture - 1].get();
        const POINT spot = hot ? m_hotHotSpots[picture - 1] : m_hotSpots[picture - 1];
        const POINT place = ValueToPixel(PointValue{p.x, p.y});
        // Copied before the handlers run, because a change to m_points could leave p dangling.
        const int userValue = p.userValue;
        // The hot spot is the pixel that sits on the point's place: with place 100, 50 and spot 8,
        // 8 the picture starts at 92, 42.
        DrawPicture(dc, image, place.x - spot.x, place.y - spot.y, m_bReverseOrder);
        if (m_pClient != nullptr) m_pClient->OnDrawPoint(userValue, place, dc);
        if (life.Destroyed()) return;
        if (!FireDrawPoint(&sender, userValue, place, dc)) return;
    }
}

void CVQ_PointField::DrawPicture(CDC* dc, const CVQ_DIBBase* picture, int x, int y, bool reverse) {
    if (picture == nullptr || picture->IsEmpty()) return;
    CVQ_DIBBase* image = const_cast<CVQ_DIBBase*>(picture);
    const BYTE alpha = static_cast<BYTE>(m_nPictureAlpha < 0 ? 255 : m_nPictureAlpha);
    if (!reverse && picture->GetBitCount() == 32) {
        image->DrawPart(dc, x, y, picture->GetWidth(), std::abs(picture->GetHeight()), 0, 0, alpha);
        return;
    }
    if ((!kAlphaBlendAvailable && alpha != 255) || m_bWin9x) {
        // One row lower: the blended draw puts its top one row below y.
        image->DrawToHDC(dc->GetSafeHdc(), x, y - 1, kKey, alpha);
        return;
    }
    const int bits = picture->GetBitCount();
    // Writing pixels directly bypasses GDI's clipping, so it is done only without a clip region.
    // It also needs three colour bytes per source pixel and the context that owns m_pBits.
    if (!m_clip && m_pBits != nullptr && (bits == 24 || bits == 32) && dc == &m_memDC)
        KeyedCopy(picture, x, y);
    else
        image->DrawKeyed(dc, x, y);
}

// The keyed copy straight into the memory context's pixels (no GDI call per pixel, none per picture).
void CVQ_PointField::KeyedCopy(const CVQ_DIBBase* picture, int x, int y) {
    ::GdiFlush();
    const int width = picture->GetWidth();
    const int height = std::abs(picture->GetHeight());
    const int step = picture->GetBitCount() / 8;
    // Cuts the picture to the surface. With x = -3 the first three columns are skipped. With x =
    // 95, a surface 100 wide and a picture 16 wide, right is 5. The row loop cuts top and bottom
    // the same way.
    const int left = std::max(0, -x);
    const int right = std::min(width, m_nSurfaceWidth - x);
    for (int r = std::max(0, -y); r < height && y + r < m_nSurfaceHeight; ++r) {
        const BYTE* source = picture->GetScanLine(r);
        if (source == nullptr) continue;
        DWORD* target = m_pBits + static_cast<size_t>(y + r) * m_nSurfaceWidth + x;
        for (int c = left; c < right; ++c) {
            const BYTE* s = source + c * step;
            // The source bytes are blue, green, red. A fourth byte is ignored, so a 32-bit picture
            // is copied here without its alpha.
            const DWORD pixel = (static_cast<DWORD>(s[2]) << 16) | (static_cast<DWORD>(s[1]) << 8) | s[0];
            if (pixel != 0xFF00FFu) target[c] = pixel;
        }
    }
}

void CVQ_PointField::BlendSaved(const std::vector<DWORD>& saved, BYTE alpha) {
    ::GdiFlush();
    // Handlers ran since the copy was taken, so the smaller count keeps the loop inside both
    // buffers.
    const size_t count = std::min(saved.size(), static_cast<size_t>(m_nSurfaceWidth) * m_nSurfaceHeight);
    const unsigned a = alpha;
    for (size_t i = 0; i < count; ++i) {
        const DWORD now = m_pBits[i];
        const DWORD was = saved[i];
        // A pixel equal to its saved value was not visibly drawn on and stays as it is.
        if (now == was) continue;
        DWORD out = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const unsigned n = (now >> shift) & 0xFF;
            const unsigned w = (was >> shift) & 0xFF;
            // Adding 127 rounds to the nearest value. With was 200, now 100 and alpha 128 the sum
            // is 38327, and the result is 150. Alpha 255 gives the new value and 0 the old one.
            out |= ((w * (255 - a) + n * a + 127) / 255) << shift;
        }
        m_pBits[i] = out;
    }
}

// Stacks the captured layers from the bottom up: background, its overlay, then the stages in the
// order of m_stageOrder, each followed by its overlay if m_nOverlaySelection has the stage's bit.
// Without a valid background layer the target stays untouched.
void CVQ_PointField::Compose(CDC* target) {
    if (!m_backgroundLayer.IsValid()) return;
    CVQDCLayer composition(m_backgroundLayer);
    if (m_nOverlaySelection & VQPF_LAYER_BACKGROUND) AddLayer(composition, m_overlayLayers[0]);
    m_stageLayers[StageIndex(VQPF_STAGE_POINTS)].SetAlpha(
        static_cast<BYTE>(m_nPictureAlpha < 0 ? 255 : m_nPictureAlpha));
    for (int id : m_stageOrder) {
        const int index = StageIndex(id);
        AddLayer(composition, m_stageLayers[index]);
        if (m_nOverlaySelection & static_cast<UINT>(id)) AddLayer(composition, m_overlayLayers[index + 1]);
    }
    composition.BltTo(target->GetSafeHdc(), &m_plot, 0, 0);
}

void CVQ_PointField::DrawJoystickCross(CDC* dc) {
    const POINT c = JoystickPlace();
    CPen red;
    red.CreatePen(PS_SOLID, 3, RGB(255, 0, 0));
    CPen* old = dc->SelectObject(&red);
    dc->MoveTo(c.x - 10, c.y);
    dc->LineTo(c.x + 10, c.y);
    dc->MoveTo(c.x, c.y - 10);
    dc->LineTo(c.x, c.y + 10);
    // The pen must leave the context before its destructor deletes it.
    dc->SelectObject(old);
}

// Draws a box for the last active point only and answers false when none is active.
bool CVQ_PointField::DrawInfo(CDC* dc) {
    int last = -1;
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i)
        if (m_points[i].active) last = i;
    if (last < 0 || dc == nullptr) return false;
    const PointValue v = ClampPointValue(last);
    const POINT at = ValueToPixel(v);
    const PointFieldPoint& p = m_points[last];
    RECT box;
    // The box ends at the point and is 85 wide. A point at 200, 100 gives left 115, top 50 and
    // right 200. At x = 30 the left edge stops at 0 and the right edge becomes 85, which keeps the
    // width.
    box.left = std::max<LONG>(0, at.x - 85);
    box.top = std::max<LONG>(0, at.y - 50);
    box.right = at.x - 85 < 0 ? 85 : at.x;
    box.bottom = box.top + 25 + ((m_nStyle & VQPF_INFO_LINES3) ? 14 : 0);
    dc->FillSolidRect(&box, m_infoBackground);
    CPen outline;
    outline.CreatePen(PS_SOLID, 1, m_infoBackground + 100);
    CPen* oldPen = dc->SelectObject(&outline);
    HGDIOBJ oldBrush = dc->SelectObject(::GetStockObject(NULL_BRUSH));
    dc->Rectangle(&box);
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
    CFont* oldFont = m_infoFont.GetSafeHandle() != NULL ? dc->SelectObject(&m_infoFont) : nullptr;
    const COLORREF oldColor = dc->SetTextColor(m_infoText);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->TextOut(box.left + 5, box.top + 1, p.title, TextLength(p.title));
    dc->TextOut(box.left + 5, box.top + 11, p.label1, TextLength(p.label1));
    dc->TextOut(box.left + 45, box.top + 11, p.text1, TextLength(p.text1));
    dc->TextOut(box.left + 5, box.top + 25, p.label2, TextLength(p.label2));
    dc->TextOut(box.left + 50, box.top + 25, p.text2, TextLength(p.text2));
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
    // The context is used for later drawing, which expects the field's own font and colours back.
    if (oldFont != nullptr) dc->SelectObject(oldFont);
    // Clears the active marks, so the next paint shows no box unless a point is made active again.
    SetAllInactive();
    return true;
}
