// The fader's drag overlay: the rubber band's record, its speed curve, the overlay window's placement
// and painting.
#include "gui/controls/fader/VQ_Fader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

const COLORREF kKey = RGB(255, 0, 255);
const double kMaxSpeed = 1e12;

// An empty piece counts as zero wide, so the band's geometry also works without caps.
int PieceWidth(const CVQ_DIB& piece) {
    return piece.IsEmpty() ? 0 : piece.GetWidth();
}

// FillRect leaves out the right and bottom edges, so left 0 and right 3 fill three columns.
void FillBlack(HDC dc, int left, int top, int right, int bottom) {
    const RECT r = {left, top, right, bottom};
    ::FillRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

} // namespace

// The window may have no handle after this, hence the tests before later uses. The colour key must
// match the one OnOverlayPaint fills with, or the unpainted part of the band would show.
quillFaderState::quillFaderState(CWnd* owner) : window(new CVQ_PerPixelAlphaWindow(owner)) {
    if (window->GetSafeHwnd() != NULL) {
        window->SetColorKey(kKey);
        window->SetOpacity(254);
        // Shown only by a band.
        window->ShowWindow(SW_HIDE);
    }
}

quillFaderState::~quillFaderState() {
    // Destroys the window while the cut pieces still exist; member order alone would free the
    // pieces first.
    window.reset();
}

// The speed grows exponentially with the distance from the grabbed point of the thumb to the
// cursor and takes the sign of the pull. With width 103, scale 1 and span 103, c is ln(103)/100: a
// pull of 3 gives speed 1, a pull of 103 gives 103 and a pull of -103 gives -103. The other fields
// it reads must be current before the call.
void quillFaderState::UpdateSpeed(int cursorX) {
    pull = cursorX - grab.x - thumbPos.x;
    if (!IsCurveUsable()) {
        speed = 0.0;
        return;
    }
    const double c = std::log(scale * span) / ((width - 3) * scale);
    double s = std::exp(std::fabs(pull * scale) * c) * (1.0 / std::exp(3.0 * c));
    // A long pull can overflow exp to infinity; the ceiling keeps BandTick's arithmetic finite.
    if (!std::isfinite(s) || s > kMaxSpeed) s = kMaxSpeed;
    speed = pull < 0 ? -s : s;
}

void quillFaderState::Detach(IVQ_PerPixelAlphaWindowListener* listener) {
    active = false;
    if (!window) return;
    window->CFiringListenerAccu<IVQ_PerPixelAlphaWindowListener>::Remove(listener);
    if (window->GetSafeHwnd() != NULL) window->ShowWindow(SW_HIDE);
}

// Ends the band but keeps m_dragOverlay with its hidden window and cut pieces, which
// UpdateDragOverlay then reuses.
void CVQ_Fader::ReleaseOverlay() {
    if (GetSafeHwnd() != NULL && m_nBandTimer != 0) KillTimer(VQF_TIMER_BAND);
    m_nBandTimer = 0;
    if (m_dragOverlay.Get() != nullptr) m_dragOverlay->Detach(static_cast<IVQ_PerPixelAlphaWindowListener*>(this));
}

void CVQ_Fader::RefreshOverlayScale() {
    if (m_dragOverlay.Get() == nullptr) return;
    quillFaderState& o = *m_dragOverlay;
    o.width = GetSize().cx;
    o.minimum = m_nMinimum;
    o.maximum = m_nMaximum;
    // Value units per pixel: 0 to 1000 over 200 pixels gives 5. The subtraction is done in long
    // long because the distance between two ints can exceed int. A zero width gives 0, which
    // IsCurveUsable rejects.
    o.scale = o.width > 0 ? static_cast<double>(static_cast<long long>(m_nMaximum) - m_nMinimum) / o.width : 0.0;
}

// Prepares the overlay without showing it; false means that the option or the look is missing.
// Null insets keep the previous ones, and a null span takes the stored width.
bool CVQ_Fader::UpdateDragOverlay(const RECT* insets, const double* span) {
    if ((GetOptions() & VQF_QUILL_FADER) == 0 || !m_pLook) return false;
    if (m_dragOverlay.Get() == nullptr) {
        // The application's main window is not ours to know inside the library: the fader's own
        // top-level window owns the overlay.
        CWnd* owner = GetSafeHwnd() != NULL ? GetTopLevelParent() : nullptr;
        m_dragOverlay = SmartPointer<quillFaderState>(new quillFaderState(owner));
        m_dragOverlay->width = GetSize().cx;
    }
    quillFaderState& o = *m_dragOverlay;
    // Needed on a reused overlay too, since Detach took the listener off.
    if (o.window) o.window->CFiringListenerAccu<IVQ_PerPixelAlphaWindowListener>::Add(this);
    if (insets != nullptr) o.insets = *insets;
    o.span = span != nullptr ? *span : static_cast<double>(o.width);
    // The pieces are cut again only when the thumb bitmap or the insets changed.
    const SmartPointer<CVQ_DIB> thumb = m_pLook->GetBitmap(eFaderThumb);
    const CVQ_DIB* source = thumb.Get() != nullptr && !thumb->IsEmpty() ? thumb.Get() : nullptr;
    const int width = source != nullptr ? source->GetWidth() : 0;
    const int height = source != nullptr ? std::abs(source->GetHeight()) : 0;
    const int generation = m_pLook->GetThumbGeneration();
    const bool same = o.cutGeneration == generation && std::memcmp(&o.cutInsets, &o.insets, sizeof(RECT)) == 0;
    if (!same) {
        o.leftCap.Free();
        o.rightCap.Free();
        o.middle.Free();
        if (source != nullptr) {
            // The left inset is served first and the right one gets what remains. Insets of 5 and
            // 5 cut a 20 pixel thumb into 5, 10 and 5; an 8 pixel thumb gives 5 and 3 and no
            // middle.
            const int left = std::max<int>(0, std::min<int>(o.insets.left, width));
            const int right = std::max<int>(0, std::min<int>(o.insets.right, width - left));
            const RECT l = {0, 0, left, height};
            const RECT r = {width - right, 0, width, height};
            const RECT m = {left, 0, width - right, height};
            if (left > 0) o.leftCap.CopyFrom(source, &l);
            if (right > 0) o.rightCap.CopyFrom(source, &r);
            if (m.right > m.left) o.middle.CopyFrom(source, &m);
        }
        // Recorded even without a bitmap, so the empty result also stands until the generation or
        // the insets change.
        o.cutGeneration = generation;
        o.cutInsets = o.insets;
    }
    RefreshOverlayScale();
    o.value = m_nValue;
    return true;
}

void CVQ_Fader::MoveDragOverlay(POINT cursor) {
    if (m_dragOverlay.Get() == nullptr || !m_pLook) return;
    quillFaderState& o = *m_dragOverlay;
    const CVQRect<int> t = m_pLook->GetThumbRect();
    // UpdateSpeed measures the pull from thumbPos, so this comes first.
    o.thumbPos = POINT{t.left, t.top};
    o.UpdateSpeed(cursor.x);
    POINT screen = cursor;
    if (GetSafeHwnd() != NULL) ClientToScreen(&screen);
    PlaceOverlay(screen, true);
}

// Takes c in screen coordinates. Say the thumb spans 100 to 120, grab.x is 8 and the caps are 5
// wide, so the grabbed point is at 108. On a layered window a cursor at 58 gives x 50 and width
// 55, ending at 105 on the inner edge of the left cap; a cursor at 158 gives 115 to 170. Without
// layering only the dragged end is covered: 50 to 63, or 153 to 170.
void CVQ_Fader::PlaceOverlay(POINT c, bool show) {
    if (m_dragOverlay.Get() == nullptr || !m_pLook || GetSafeHwnd() == NULL) return;
    // Moving a window sends messages synchronously, and a handler may release the overlay; this
    // reference holds it until the end.
    SmartPointer<quillFaderState> keep = m_dragOverlay;
    quillFaderState& o = *keep;
    if (!o.window || o.window->GetSafeHwnd() == NULL) return;
    const CVQRect<int> t = m_pLook->GetThumbRect();
    RECT r = {t.left, t.top, t.right, t.bottom};
    ClientToScreen(&r);
    const int capL = PieceWidth(o.leftCap);
    const int capR = PieceWidth(o.rightCap);
    const bool layered = o.window->IsLayeredSupported();
    const int grabX = r.left + o.grab.x;
    int x;
    int width;
    if (c.x < grabX) {
        x = c.x - o.grab.x;
        width = layered ? capL + grabX - c.x : capL + o.grab.x;
        o.side = true;
    } else if (c.x > grabX) {
        x = layered ? r.right - capR : c.x - capR;
        width = layered ? capR + c.x - grabX : capR + r.right - r.left - o.grab.x;
        o.side = false;
    } else {
        // With the cursor exactly on the grabbed point the band has no direction, so window and
        // side stay as they were.
        return;
    }
    CLife life(LifeList());
    o.window->SetWindowPos(nullptr, x, r.top, std::max(width, 1), r.bottom - r.top,
                           SWP_NOACTIVATE | SWP_NOZORDER);
    if (life.Destroyed()) return;
    if (show && o.window->GetSafeHwnd() != NULL) o.window->ShowWindow(SW_SHOWNA);
}

void CVQ_Fader::BandTick() {
    if (m_dragOverlay.Get() == nullptr || !m_dragOverlay->active || !m_pLook) return;
    SmartPointer<quillFaderState> keep = m_dragOverlay;
    quillFaderState& o = *keep;
    const double dt = o.timer.GetElapsed();
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    POINT client = cursor;
    if (GetSafeHwnd() != NULL) ScreenToClient(&client);
    o.UpdateSpeed(client.x);
    // Without a usable curve the band keeps the value.
    if (!o.IsCurveUsable()) return;
    // The fraction stays in o.value while the control gets the truncated int. At speed 3 and dt
    // 0.1, 10.0 becomes 10.3, 10.6, 10.9 and 11.2, and SetPos gets 10, 10, 10 and 11; stepping
    // from the int would stay at 10.
    double value = o.value + dt * o.speed;
    value = std::max<double>(m_nMinimum, std::min<double>(m_nMaximum, value));
    if (!std::isfinite(value)) value = o.value;
    CLife life(LifeList());
    SetPos(static_cast<int>(value), false, true);
    if (life.Destroyed()) return;
    const CVQSize<int> size = GetSize();
    m_pLook->UpdateTrackRange(this);
    m_pLook->PlaceThumb(RECT{0, 0, size.cx, size.cy}, this);
    // The thumb has moved, so the next pull is measured from its new place and shrinks as the
    // thumb nears the cursor.
    o.thumbPos.x = m_pLook->GetThumbRect().left;
    RefreshOverlayScale();
    PlaceOverlay(cursor, false);
    if (life.Destroyed()) return;
    if (!Notify(SB_THUMBTRACK, 0)) return;
    o.value = value;
}

// Zigzags between y 3 and h - 3. The position is summed as a double so that rounding spreads
// evenly: 120 pixels in 50 steps advance by 2.4, giving offsets 0, 2, 4, 7 and 9.
void CVQ_Fader::DrawSpring(CDC* dc, int x0, int x1, int h, int steps) {
    if (dc == nullptr || x0 >= x1 || steps <= 0) return;
    HDC hdc = dc->GetSafeHdc();
    ::MoveToEx(hdc, x0, 3, NULL);
    const double length = x1 - x0;
    const double increment = length / steps;
    double s = 0.0;
    for (int i = 0; s < length; ++i) {
        ::LineTo(hdc, x0 + static_cast<int>(s), (i & 1) ? 3 : h - 3);
        s += increment;
    }
}

void CVQ_Fader::OnOverlayPaint(CDC* dc, RECT* rect, bool* useKeyColour) {
    CLife life(LifeList());
    if (GetSafeHwnd() != NULL) {
        // Repaints the fader at once, which can run handlers that destroy it.
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        if (life.Destroyed()) return;
    }
    if (dc != nullptr && rect != nullptr) {
        const int w = rect->right - rect->left;
        const int h = rect->bottom - rect->top;
        HDC hdc = dc->GetSafeHdc();
        const RECT all = {0, 0, w, h};
        HBRUSH key = ::CreateSolidBrush(kKey);
        ::FillRect(hdc, &all, key);
        ::DeleteObject(key);
        SmartPointer<quillFaderState> keep = m_dragOverlay;
        if (keep.Get() != nullptr && keep->window && keep->window->IsLayeredSupported()) {
            quillFaderState& o = *keep;
            const int capL = PieceWidth(o.leftCap);
            const int capR = PieceWidth(o.rightCap);
            CVQ_Sender sender = MakeSender();
            if (o.side) {
                RECT band = {capL, 0, w + capL, h};
                const bool drawn = FireDrawOverlay(&sender, dc, &band);
                if (life.Destroyed()) return;
                // Default picture when no listener drew: a three pixel post at both ends and the
                // spring between them.
                if (!drawn) {
                    FillBlack(hdc, capL, 2, capL + 3, h - 2);
                    FillBlack(hdc, w - 3, 2, w, h - 2);
                    DrawSpring(dc, capL, w, h, 50);
                }
            } else {
                RECT band = {0, 0, w - capR, h};
                const bool drawn = FireDrawOverlay(&sender, dc, &band);
                if (life.Destroyed()) return;
                if (!drawn) {
                    FillBlack(hdc, 0, 2, 3, h - 2);
                    FillBlack(hdc, w - capR - 3, 2, w - capR, h - 2);
                    DrawSpring(dc, 0, w - capR, h, 50);
                }
            }
        }
    }
    if (useKeyColour != nullptr) *useKeyColour = true;
}

// Adds the cap at the end that follows the cursor, on top of what OnOverlayPaint left there: at x
// 0 for a band to the left, flush with the right edge otherwise.
void CVQ_Fader::OnOverlayAfterPremultiply(CDC* dc, RECT* rect) {
    CLife life(LifeList());
    if (GetSafeHwnd() != NULL) {
        RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        if (life.Destroyed()) return;
    }
    SmartPointer<quillFaderState> keep = m_dragOverlay;
    if (keep.Get() == nullptr || dc == nullptr || rect == nullptr) return;
    quillFaderState& o = *keep;
    const int w = rect->right - rect->left;
    if (o.side)
        o.leftCap.Draw(dc, 0, 0, SRCCOPY, 255);
    else
        o.rightCap.Draw(dc, w - PieceWidth(o.rightCap), 0, SRCCOPY, 255);
}

void CVQ_Fader::OnPerPixelAlphaWindowPaint(CDC* dc, RECT* clientRect, bool* useKey) {
    OnOverlayPaint(dc, clientRect, useKey);
}

void CVQ_Fader::OnPerPixelAlphaWindowPainted(CDC* dc, RECT* clientRect) {
    OnOverlayAfterPremultiply(dc, clientRect);
}
