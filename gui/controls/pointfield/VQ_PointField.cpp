/*
 * Keeps a list of points, converts between their values and the pixels of the plot rectangle, and
 * turns mouse, wheel and joystick input into moves of one picked point. FindPoint picks it and
 * stores it in m_nCurrent, which dragging, joystick moves and the release steps share until it
 * goes back to -1. A move passes through QueryMove, then ApplyMove, then the change reports to the
 * parent owner, the client and the listeners. Those calls run outside code that may destroy the
 * field, so handlers hold a CLife guard and leave without touching a member once it reports
 * Destroyed. The plot rectangle and ranges must be set before input makes sense, because picking
 * compares pixels from ValueToPixel.
 */
#include "gui/controls/pointfield/VQ_PointField.h"

#include "foundation/VqOSVersion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Halves go away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
long RoundAway(double v) {
    return static_cast<long>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

// Keeps NaN and infinity out of the list, where they would spoil the clamps and the conversion to
// long in RoundAway. The defaults count too, since a double click copies them into the value.
bool Finite(const PointFieldPoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.defaultX) && std::isfinite(p.defaultY);
}

// The clamps in ValueToPixel and OnMouseMove need left <= right and top <= bottom. A rectangle
// given with left 50 and right 10 is stored as 10 to 50.
RECT Ordered(const RECT& r) {
    return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                std::max(r.top, r.bottom)};
}

void CopyText(char (&to)[64], const char* from) {
    if (from == nullptr) return;
    // strncpy writes no terminator when the source fills the whole count, so the last byte is set
    // by hand. A text of 70 characters keeps its first 63.
    std::strncpy(to, from, sizeof to - 1);
    to[sizeof to - 1] = '\0';
}

} // namespace

IMPLEMENT_DYNAMIC(CVQ_PointField, CVQ_SimpleControl)

BEGIN_MESSAGE_MAP(CVQ_PointField, CVQ_SimpleControl)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_CAPTURECHANGED()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_TIMER()
ON_MESSAGE(0x4E0, OnStep)
ON_MESSAGE(MM_JOY1MOVE, OnJoyMove)
ON_MESSAGE(MM_JOY1BUTTONDOWN, OnJoyButtonDown)
ON_MESSAGE(MM_JOY1BUTTONUP, OnJoyButtonUp)
END_MESSAGE_MAP()

CVQ_PointField::CVQ_PointField(CWnd* notify, VQPointFieldPaintCallback callback, IVQPointFieldClient* client)
    : m_pNotify(notify), m_callback(callback), m_pClient(client) {
    VqOSAL::VqOSVersionInfoWindows version;
    m_bWin9x = version.IsWin9xFamily();
}

// The window goes first, while every part of the field still answers its messages.
CVQ_PointField::~CVQ_PointField() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    ReleaseSurface();
}

// A field without a window has no control id to ask for, so it announces itself with id 0.
CVQ_Sender CVQ_PointField::Sender() {
    return CVQ_Sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

bool CVQ_PointField::DrawAfterPoints(CDC*) {
    return false;
}
bool CVQ_PointField::DrawGridBefore(CDC*) {
    return false;
}
bool CVQ_PointField::DrawGridAfter(CDC*) {
    return false;
}
bool CVQ_PointField::QueryMovePoint(int, PointValue*) {
    return true;
}
bool CVQ_PointField::OnPointMoved(int, PointValue*) {
    return true;
}

// Owner settings.

int CVQ_PointField::AddPoint(const PointFieldPoint& point) {
    if (!Finite(point)) return -1;
    m_points.push_back(point);
    m_bOrderStale = true;
    return static_cast<int>(m_points.size()) - 1;
}

bool CVQ_PointField::SetPoint(int index, const PointFieldPoint& point) {
    if (!ValidIndex(index) || !Finite(point)) return false;
    m_points[index] = point;
    // The new record may carry another drawing key, and the size check in DrawingOrder cannot
    // notice a replacement.
    m_bOrderStale = true;
    return true;
}

void CVQ_PointField::ClearPoints() {
    m_points.clear();
    m_bOrderStale = true;
    // Both indices would otherwise refer to points that are gone, or to unrelated ones added
    // later.
    m_nCurrent = -1;
    m_nHot = -1;
}

bool CVQ_PointField::SetPointTexts(int index, const char* title, const char* label1, const char* text1,
                                   const char* label2, const char* text2) {
    if (!ValidIndex(index)) return false;
    PointFieldPoint& p = m_points[index];
    CopyText(p.title, title);
    CopyText(p.label1, label1);
    CopyText(p.text1, text1);
    CopyText(p.label2, label2);
    CopyText(p.text2, text2);
    return true;
}

// Points already stored keep their values, even outside the new ranges; ClampPointValue brings a
// single one back. A minimum above its maximum is accepted, and SetPointValue sorts the two before
// it limits.
bool CVQ_PointField::SetRanges(double xMin, double xMax, double yMin, double yMax) {
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !std::isfinite(yMin) || !std::isfinite(yMax))
        return false;
    m_xMin = xMin, m_xMax = xMax, m_yMin = yMin, m_yMax = yMax;
    return true;
}

void CVQ_PointField::SetAxisModes(int xMode, int yMode) {
    m_nXMode = xMode;
    m_nYMode = yMode;
}

void CVQ_PointField::SetPlotRect(const RECT& rect) {
    m_plot = Ordered(rect);
}

void CVQ_PointField::SetControlRect(const RECT& rect) {
    m_control = Ordered(rect);
}

// The four lists grow together, so one index finds a picture, its hot twin and both hot spots. The
// result is 1-based to leave 0 for "none" in PointFieldPoint::pictureIndex.
int CVQ_PointField::AddPicture(const CVQ_DIBBase* normal, const CVQ_DIBBase* hot, POINT hotSpot) {
    if (normal == nullptr || normal->IsEmpty()) return 0;
    m_pictures.emplace_back(new CVQ_DIB(normal));
    m_hotPictures.emplace_back(new CVQ_DIB(hot != nullptr && !hot->IsEmpty() ? hot : normal));
    m_hotSpots.push_back(hotSpot);
    m_hotHotSpots.push_back(hotSpot);
    return static_cast<int>(m_pictures.size());
}

void CVQ_PointField::SetPickRadius(int radius) {
    m_nRadius = std::max(0, radius);
}

void CVQ_PointField::SetInfoColors(COLORREF background, COLORREF text) {
    m_infoBackground = background;
    m_infoText = text;
}

bool CVQ_PointField::SetPictureAlpha(int alpha) {
    if (alpha < -1 || alpha > 255) return false;
    m_nPictureAlpha = alpha;
    return true;
}

bool CVQ_PointField::SetBackgroundBitmap(const CVQ_DIBBase* bitmap) {
    // Freed before the copy, so a failed copy leaves no bitmap rather than the former one.
    m_backgroundBitmap.Free();
    if (bitmap == nullptr) return true;
    return m_backgroundBitmap.CopyFrom(bitmap, nullptr);
}

void CVQ_PointField::SetClipRegion(HRGN region) {
    m_clip.reset();
    if (region == NULL) return;
    std::unique_ptr<CRgn> copy(new CRgn);
    // CombineRgn needs an existing region as its destination, hence the empty one made first. If
    // either call fails, m_clip stays null and the former clip is gone as well.
    if (!copy->CreateRectRgn(0, 0, 0, 0) ||
        ::CombineRgn(static_cast<HRGN>(copy->GetSafeHandle()), region, NULL, RGN_COPY) == ERROR)
        return;
    m_clip = std::move(copy);
}

void CVQ_PointField::SetJoystickRanges(int xMin, int xMax, int yMin, int yMax) {
    m_joyXMin = xMin, m_joyXMax = xMax, m_joyYMin = yMin, m_joyYMax = yMax;
}

bool CVQ_PointField::SetStageAlpha(int stage, BYTE alpha) {
    if (stage < 0 || stage > 4) return false;
    m_stageAlpha[stage] = alpha;
    return true;
}

bool CVQ_PointField::SetStageOrder(const int order[4]) {
    if (order == nullptr) return false;
    int seen = 0;
    for (int i = 0; i < 4; ++i) {
        if (order[i] != 2 && order[i] != 4 && order[i] != 8 && order[i] != 16) return false;
        seen |= order[i];
    }
    // Four valid ids whose bits add up to 30 must each occur once. The order 2, 4, 4, 16 gives
    // only 22 and is refused, and the stored order stays as it was.
    if (seen != (2 | 4 | 8 | 16)) return false;
    std::copy(order, order + 4, m_stageOrder);
    return true;
}

CVQDCLayer* CVQ_PointField::GetOverlayLayer(UINT bit) {
    for (int i = 0; i < 5; ++i)
        if (bit == (1u << i)) return &m_overlayLayers[i];
    return nullptr;
}

// The pointer leads into the vector: AddPoint may move the storage and ClearPoints ends it, so it
// should not be kept across changes of the list.
const PointFieldPoint* CVQ_PointField::GetPoint(int index) const {
    return ValidIndex(index) ? &m_points[index] : nullptr;
}

const std::vector<int>& CVQ_PointField::DrawingOrder() {
    if (m_bOrderStale || m_order.size() != m_points.size()) {
        m_order.resize(m_points.size());
        for (size_t i = 0; i < m_order.size(); ++i)
            m_order[i] = static_cast<int>(i);
        // The stable sort keeps points with equal keys in the order they were added. Keys 5, 1, 5
        // give the order 1, 0, 2.
        std::stable_sort(m_order.begin(), m_order.end(),
                         [this](int a, int b) { return m_points[a].drawingKey < m_points[b].drawingKey; });
        m_bOrderStale = false;
    }
    return m_order;
}

// Geometry. An equal range maps to the plot edge, an empty plot to the minimum.

POINT CVQ_PointField::ValueToPixel(PointValue v) const {
    if (m_nYMode != 1) return POINT{0, 0};
    const RECT& r = m_plot;
    const double dx = m_xMax - m_xMin;
    const double dy = m_yMax - m_yMin;
    long x = r.left + (dx != 0.0 ? RoundAway((r.right - r.left) / dx * (v.x - m_xMin)) : 0);
    long y = r.top + (dy != 0.0 ? RoundAway((r.bottom - r.top) / dy * (m_yMax - v.y)) : 0);
    // A value outside the ranges is drawn and picked at the plot edge, while the stored value
    // stays as it is. The right and bottom edges themselves are reachable.
    x = std::max<long>(r.left, std::min<long>(x, r.right));
    y = std::max<long>(r.top, std::min<long>(y, r.bottom));
    return POINT{x, y};
}

// Inverse of ValueToPixel up to rounding: with a plot of 0 to 200 and a range of 0 to 100, pixel y
// 50 gives 100 / 200 * (0 - 50) + 100 = 75. Nothing is limited here, so a pixel outside the plot
// gives a value outside the ranges.
PointValue CVQ_PointField::PixelToValue(POINT p) const {
    const RECT& r = m_plot;
    PointValue v;
    v.x = r.right != r.left ? (m_xMax - m_xMin) / (r.right - r.left) * (p.x - r.left) + m_xMin : m_xMin;
    v.y = r.bottom != r.top ? (m_yMax - m_yMin) / (r.bottom - r.top) * (r.top - p.y) + m_yMax : m_yMin;
    return v;
}

void CVQ_PointField::SetPointValue(int index, PointValue v) {
    if (!ValidIndex(index) || !std::isfinite(v.x) || !std::isfinite(v.y)) return;
    PointFieldPoint& p = m_points[index];
    // The inner min and max sort the two limits, so a reversed range works too. With a range of
    // 100 to 0, the value 130 becomes 100.
    p.x = std::max(std::min(m_xMin, m_xMax), std::min(v.x, std::max(m_xMin, m_xMax)));
    p.y = std::max(std::min(m_yMin, m_yMax), std::min(v.y, std::max(m_yMin, m_yMax)));
}

PointValue CVQ_PointField::ClampPointValue(int index) {
    if (!ValidIndex(index)) return PointValue();
    const PointFieldPoint p = m_points[index];
    SetPointValue(index, PointValue{p.x, p.y});
    return PointValue{m_points[index].x, m_points[index].y};
}

void CVQ_PointField::MoveCursorTo(POINT client) {
    if (GetSafeHwnd() == NULL) return;
    POINT screen = client;
    ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
}

// More than a search: it replaces m_nCurrent, with -1 on a miss or a null point, and depending on
// the style it stores the grab offset or moves the real mouse cursor onto the hit.
int CVQ_PointField::FindPoint(POINT* point) {
    m_nCurrent = -1;
    if (point == nullptr) return -1;
    // Squared distances avoid a root, and 64 bits keep the products from overflowing. The default
    // radius of 100 gives 20000, a reach of just under 141.5 pixels; a radius of 0 hits nothing.
    const long long limit = 2LL * m_nRadius * m_nRadius;
    long long best = limit;
    int winner = -1;
    POINT place = {0, 0};
    for (int i = 0; i < static_cast<int>(m_points.size()); ++i) {
        const PointFieldPoint& p = m_points[i];
        if (p.hidden || (p.flags & VQPF_POINT_NOT_PICKABLE)) continue;
        const POINT at = ValueToPixel(PointValue{p.x, p.y});
        const long long dx = at.x - point->x;
        const long long dy = at.y - point->y;
        const long long d2 = dx * dx + dy * dy;
        // A weight of 0 counts as 1; heavier points score 0 within reach.
        const unsigned weight = std::max(1u, p.weight);
        // This is an integer division, so weight 1 keeps the distance and weight 2 already gives
        // 0. As the comparison below is strict, the first such point in reach wins over later
        // ones, however near they are. Equal distances likewise go to the lower index.
        const long long score = d2 * (1 / weight);
        if (score < best && d2 < limit) {
            best = score;
            winner = i;
            place = at;
        }
    }
    if (winner < 0) {
        m_grab = POINT{0, 0};
        return -1;
    }
    // A press at (103, 98) on a point at (100, 100) stores (3, -2). OnMouseMove subtracts that, so
    // the point does not jump under the cursor. Without grab mode the cursor goes to the point
    // instead, except when that waits for the first move or a joystick is in use.
    if (m_nStyle & VQPF_GRAB_MODE)
        m_grab = POINT{point->x - place.x, point->y - place.y};
    else if ((m_nStyle & VQPF_FIRST_MOVE_SET_CURSOR) == 0 && !m_bJoystickMode)
        MoveCursorTo(place);
    m_nCurrent = winner;
    return winner;
}

// Listeners, the client and the derived hook are asked in this order, and all of them are asked
// even after a refusal. They share one proposed value, so each sees what the one before changed,
// and the caller applies the final result. A destroyed field counts as a refusal, so callers check
// their own guard as well.
bool CVQ_PointField::QueryMove(int index, PointValue* proposed) {
    CLife life(LifeList());
    CVQ_Sender sender = Sender();
    const bool a = FireQueryMovePoint(&sender, index, proposed);
    if (life.Destroyed()) return false;
    const bool b = m_pClient != nullptr ? m_pClient->QueryMovePoint(m_nCurrent, proposed) : true;
    if (life.Destroyed()) return false;
    const bool c = QueryMovePoint(m_nCurrent, proposed);
    if (life.Destroyed()) return false;
    return a && b && c;
}

// True means that the hot point changed and a repaint is worthwhile. An invalid, hidden or masked
// point leaves the former hot point in place, so a press on empty ground does not clear it.
bool CVQ_PointField::SetHotPoint(int index, UINT mask, bool enable) {
    if (!ValidIndex(index) || !enable) return false;
    const PointFieldPoint& p = m_points[index];
    if (p.hidden || (p.flags & mask) != 0) return false;
    const bool changed = m_nHot != index;
    m_nHot = index;
    return changed;
}

// Input.

void CVQ_PointField::SetAllInactive() {
    for (PointFieldPoint& p : m_points)
        p.active = false;
}

void CVQ_PointField::Refresh() {
    m_pendingPaint.Invalidate(this, nullptr, FALSE);
}

// True means the field still exists, not that a message went out: it is also the answer when
// messages are disabled or there is no other owner window.
bool CVQ_PointField::Report(bool send, int index) {
    if (m_nStyle & VQPF_DISABLE_MESSAGES) return true;
    CWnd* owner = GetSafeHwnd() != NULL ? GetParentOwner() : nullptr;
    if (owner == nullptr || owner->GetSafeHwnd() == NULL || owner == this) return true;
    // The index is cut to 16 bits, so a real point never looks like the "none" value, which has 32
    // bits set. In a 64-bit build that value is 0x00000000FFFFFFFF and not a full -1.
    const WPARAM w =
        index >= 0 ? static_cast<WPARAM>(static_cast<WORD>(index)) : static_cast<WPARAM>(0xFFFFFFFFu);
    if (!send) {
        ::PostMessageA(owner->GetSafeHwnd(), VQ_WM_POINTFIELD_CHANGED, w, 0);
        return true;
    }
    // SendMessage returns after the owner's handler has run, and that handler may destroy the
    // field. The posted form above needs no guard.
    CLife life(LifeList());
    ::SendMessageA(owner->GetSafeHwnd(), VQ_WM_POINTFIELD_CHANGED, w, 0);
    return !life.Destroyed();
}

bool CVQ_PointField::ApplyMove(int index, PointValue v, bool joystick) {
    if (!ValidIndex(index)) return true;
    CLife life(LifeList());
    // The locks come after the veto round, so a value changed by a listener cannot move a locked
    // axis either.
    if (m_nStyle & VQPF_ENABLE_LOCK_MOVE_Y) v.y = m_points[index].y;
    if (m_nStyle & VQPF_ENABLE_LOCK_MOVE_X) v.x = m_points[index].x;
    // Only the stored point is limited to the ranges; the client and the hook below receive v as
    // it was asked for. They should read the point to learn where it ended up.
    SetPointValue(index, v);
    CVQ_Sender sender = Sender();
    // The derived hook comes first for the joystick and last for the mouse; the client comes
    // before the listeners in both.
    if (joystick) {
        OnPointMoved(index, &v);
        if (life.Destroyed()) return false;
        if (m_pClient) m_pClient->OnPointMoved(index, &v);
        if (life.Destroyed()) return false;
        FireQueryChange(&sender, index);
    } else {
        if (m_pClient) m_pClient->OnPointMoved(index, &v);
        if (life.Destroyed()) return false;
        FireQueryChange(&sender, index);
        if (life.Destroyed()) return false;
        OnPointMoved(index, &v);
    }
    if (life.Destroyed()) return false;
    Refresh();
    // The calls above may have cleared the list, so the index is checked again.
    if (ValidIndex(index)) m_points[index].active = true;
    return true;
}

void CVQ_PointField::OnLButtonDown(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    SetFocus();
    SetCapture();
    // Changing focus and capture sends messages at once, and their handlers may already have
    // destroyed the field.
    if (life.Destroyed()) return;
    POINT p = point;
    const int i = FindPoint(&p);
    if (ValidIndex(i)) {
        m_points[i].active = true;
        m_points[i].moveCounter = 0;
    }
    OnPointMoved(-1, nullptr);
    if (life.Destroyed()) return;
    Refresh();
    SetHotPoint(i, 0, true);
    if (m_pClient) m_pClient->OnLButtonDown(nFlags, point, i);
    if (life.Destroyed()) return;
    CVQ_Sender sender = Sender();
    if (!FireLButtonDown(&sender, nFlags, point, i)) return;
    Report(false, m_nCurrent);
}

// Ends a press after a button release or after a mouse move without the left button. The current
// point is kept through the reports, so that receivers learn which point was let go.
void CVQ_PointField::EndPress(UINT keys, POINT p) {
    CLife life(LifeList());
    SetAllInactive();
    OnPointMoved(-2, nullptr);
    if (life.Destroyed()) return;
    Refresh();
    if (ValidIndex(m_nCurrent)) m_points[m_nCurrent].moveCounter = 0;
    m_grab = POINT{0, 0};
    if (m_pClient) m_pClient->OnLButtonUp(keys, p);
    if (life.Destroyed()) return;
    CVQ_Sender sender = Sender();
    if (!FireLButtonUp(&sender, keys, p)) return;
    Report(false, m_nCurrent);
    if (m_pClient) m_pClient->OnPointChanged(p, m_nCurrent);
    if (life.Destroyed()) return;
    if (!FirePointChanged(&sender, p, m_nCurrent)) return;
    // This must come before ReleaseCapture, which sends WM_CAPTURECHANGED at once and so runs
    // OnCaptureChanged inside this call. That handler then reports -1, after the report above has
    // named the released point.
    m_nCurrent = -1;
    if (GetSafeHwnd() != NULL && ::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
}

void CVQ_PointField::OnLButtonUp(UINT nFlags, CPoint point) {
    EndPress(nFlags, point);
}

void CVQ_PointField::OnMouseMove(UINT nFlags, CPoint point) {
    if ((nFlags & MK_LBUTTON) == 0) {
        // A current point without the left button means that the press has ended unnoticed, or
        // that a right press or wheel step picked the point. Either way the release steps clear
        // it.
        if (m_nCurrent != -1) EndPress(nFlags, point);
        return;
    }
    if (!ValidIndex(m_nCurrent) || (m_points[m_nCurrent].flags & VQPF_POINT_DRAGGABLE) == 0) return;
    CLife life(LifeList());
    const int index = m_nCurrent;
    PointFieldPoint& current = m_points[index];
    POINT p = point;
    if (m_nStyle & VQPF_GRAB_MODE) {
        p.x -= m_grab.x;
        p.y -= m_grab.y;
    } else if ((m_nStyle & VQPF_FIRST_MOVE_SET_CURSOR) && current.moveCounter == 0) {
        p = ValueToPixel(PointValue{current.x, current.y});
        MoveCursorTo(p);
    }
    // Last use of the reference: the calls below may change the list and leave it dangling, so
    // from here on only the index is used.
    ++current.moveCounter;
    p.x = std::max(m_plot.left, std::min(p.x, m_plot.right));
    p.y = std::max(m_plot.top, std::min(p.y, m_plot.bottom));
    // Limiting the pixel first keeps the proposed value inside the ranges when the mouse is
    // dragged outside the plot.
    PointValue v = PixelToValue(p);
    const bool allowed = QueryMove(index, &v);
    if (life.Destroyed()) return;
    // A veto skips only the move itself. The owner, the client and the listeners still get their
    // change reports, with the point where it was.
    if (allowed && !ApplyMove(index, v, false)) return;
    if (!Report(true, m_nCurrent)) return;
    if (m_pClient) m_pClient->OnPointChanged(p, index);
    if (life.Destroyed()) return;
    CVQ_Sender sender = Sender();
    static_cast<void>(FirePointChanged(&sender, p, m_nCurrent));
}

void CVQ_PointField::OnLButtonDblClk(UINT, CPoint point) {
    if ((m_nStyle & VQPF_ENABLE_LEFTDBCLICK) == 0) return;
    CLife life(LifeList());
    POINT p = point;
    const int i = FindPoint(&p);
    if (!ValidIndex(i)) return;
    PointFieldPoint& pt = m_points[i];
    // Starts from the present value, so an axis protected by its style flag keeps it while the
    // other goes back to its default.
    PointValue v{pt.x, pt.y};
    if ((m_nStyle & VQPF_PREVENT_RESET_TO_DEF_X) == 0) v.x = pt.defaultX;
    if ((m_nStyle & VQPF_PREVENT_RESET_TO_DEF_Y) == 0) v.y = pt.defaultY;
    m_grab = POINT{0, 0};
    SetPointValue(i, v);
    OnPointMoved(i, &v);
    if (life.Destroyed()) return;
    if (m_pClient) m_pClient->OnPointMoved(i, &v);
    if (life.Destroyed()) return;
    CVQ_Sender sender = Sender();
    FireQueryChange(&sender, i);
    if (life.Destroyed()) return;
    Refresh();
    if (m_pClient) m_pClient->OnPointChanged(point, i);
    if (life.Destroyed()) return;
    if (!FirePointChanged(&sender, point, i)) return;
    Report(false, i);
    MSG msg;
    // Moves still in the queue hold older positions, and with the button down they would drag a
    // draggable point off its default again. The loop only discards them.
    while (::PeekMessageA(&msg, GetSafeHwnd(), WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE)) {
    }
}

void CVQ_PointField::OnRButtonDown(UINT nFlags, CPoint point) {
    if (!m_bRightClick) return;
    CLife life(LifeList());
    POINT p = point;
    // The pick makes this point current, and the next mouse move without the left button clears it
    // through EndPress.
    const int i = FindPoint(&p);
    if (!ValidIndex(i)) return;
    // This message goes to the notify window given at construction, unlike the change message,
    // which goes to the parent owner. It is posted before the client and listeners are called, so
    // their handlers cannot hold it back.
    if ((m_nStyle & VQPF_DISABLE_MESSAGES) == 0 && m_pNotify != nullptr && m_pNotify->GetSafeHwnd() != NULL)
        ::PostMessageA(m_pNotify->GetSafeHwnd(), VQ_WM_POINTFIELD_RBUTTON,
                       static_cast<WPARAM>(MAKELONG(point.x, point.y)), static_cast<LPARAM>(i));
    if (m_pClient) m_pClient->OnRButtonDown(nFlags, point, i);
    if (life.Destroyed()) return;
    CVQ_Sender sender = Sender();
    static_cast<void>(FireRButtonDown(&sender, nFlags, point, i));
}

// Also runs when another window takes the capture in the middle of a drag. The message brings no
// mouse position, so receivers get (0, 0) together with the point that was current.
void CVQ_PointField::OnCaptureChanged(CWnd*) {
    CLife life(LifeList());
    SetAllInactive();
    OnPointMoved(-2, nullptr);
    if (life.Destroyed()) return;
    Refresh();
    Report(false, m_nCurrent);
    const POINT origin = {0, 0};
    if (m_pClient) m_pClient->OnPointChanged(origin, m_nCurrent);
    if (life.Destroyed()) return;
    CVQ_Sender sender = Sender();
    if (!FirePointChanged(&sender, origin, m_nCurrent)) return;
    m_nCurrent = -1;
}

LRESULT CVQ_PointField::OnStep(WPARAM wParam, LPARAM) {
    CLife life(LifeList());
    POINT cursor = {0, 0};
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    // FindPoint may move the real cursor, but the client and the listeners get the position read
    // before the pick.
    POINT probe = cursor;
    const int i = FindPoint(&probe);
    if (ValidIndex(i)) {
        // The low word is signed: 0xFFFE counts as -2, not 65534. The steps add up in the point
        // and do not change its value.
        m_points[i].wheelValue += static_cast<short>(LOWORD(wParam));
        if (SetHotPoint(i, 0, true)) Refresh();
    }
    Report(false, i);
    if (m_pClient) m_pClient->OnPointChanged(cursor, i);
    if (life.Destroyed()) return 1;
    CVQ_Sender sender = Sender();
    static_cast<void>(FirePointChanged(&sender, cursor, i));
    return 1;
}

// Joystick y grows downwards like pixels, so it is turned round against m_yMax: with a range of 0
// to 100, a stored 30 stands for the value 70. OnJoyMove builds its proposed value the same way.
POINT CVQ_PointField::JoystickPlace() const {
    return ValueToPixel(PointValue{m_joyX, m_yMax - m_joyY});
}

LRESULT CVQ_PointField::OnJoyMove(WPARAM wParam, LPARAM lParam) {
    // The joystick ranges are 0 until the owner sets them: no move then.
    const int rangeX = m_joyXMax - m_joyXMin;
    const int rangeY = m_joyYMax - m_joyYMin;
    if (rangeX == 0 || rangeY == 0) return 1;
    CLife life(LifeList());
    const int x = LOWORD(lParam);
    const int y = HIWORD(lParam);
    m_joyX = static_cast<float>(m_xMin + (m_xMax - m_xMin) * x / rangeX);
    m_joyY = static_cast<float>(m_yMin + (m_yMax - m_yMin) * y / rangeY);
    // wParam holds the pressed buttons, so the point follows only while button 1 is down alone.
    // Other moves just store the position and repaint.
    if (wParam == 1) {
        POINT target = JoystickPlace();
        // A point picked earlier is kept, so the joystick does not switch to another one while
        // passing over it.
        if (m_nCurrent == -1) {
            POINT probe = target;
            FindPoint(&probe);
        }
        const int index = m_nCurrent;
        if (ValidIndex(index) && (m_points[index].flags & VQPF_POINT_JOYSTICK)) {
            PointValue v{m_joyX, m_yMax - m_joyY};
            const bool allowed = QueryMove(index, &v);
            if (life.Destroyed()) return 1;
            if (allowed && !ApplyMove(index, v, true)) return 1;
        }
        if (!Report(true, m_nCurrent)) return 1;
        if (m_pClient) m_pClient->OnPointChanged(target, m_nCurrent);
        if (life.Destroyed()) return 1;
        CVQ_Sender sender = Sender();
        if (!FirePointChanged(&sender, target, m_nCurrent)) return 1;
    }
    Refresh();
    return 1;
}

LRESULT CVQ_PointField::OnJoyButtonDown(WPARAM, LPARAM) {
    CLife life(LifeList());
    // Set before the pick below, because FindPoint leaves the mouse cursor alone in joystick mode.
    m_bJoystickMode = true;
    POINT place = JoystickPlace();
    if (m_nCurrent == -1) {
        POINT probe = place;
        FindPoint(&probe);
    }
    const int i = m_nCurrent;
    if (m_pClient) m_pClient->OnLButtonDown(0, place, i);
    if (life.Destroyed()) return 0;
    CVQ_Sender sender = Sender();
    static_cast<void>(FireLButtonDown(&sender, 0, place, i));
    return 0;
}

LRESULT CVQ_PointField::OnJoyButtonUp(WPARAM, LPARAM) {
    CLife life(LifeList());
    m_bJoystickMode = false;
    SetAllInactive();
    const POINT place = JoystickPlace();
    if (m_pClient) m_pClient->OnLButtonUp(0, place);
    if (life.Destroyed()) return 0;
    CVQ_Sender sender = Sender();
    if (!FireLButtonUp(&sender, 0, place)) return 0;
    // Without this the next press would keep the old point instead of picking the one at the
    // joystick's place.
    m_nCurrent = -1;
    return 0;
}

void CVQ_PointField::OnDestroy() {
    if (m_bJoystickActive) KillTimer(kMouseLeaveTimer);
    Default();
}

// The message ends here: the plot and control rectangles stay as SetPlotRect and SetControlRect
// left them, whatever the window's new size.
void CVQ_PointField::OnSize(UINT, int, int) {}

void CVQ_PointField::OnTimer(UINT_PTR) {}

void CVQ_PointField::OnPaint() {
    m_pendingPaint.Painted();
    // CPaintDC validates the update region; without it Windows would keep sending WM_PAINT.
    // PaintField takes any DC, so the same picture can be drawn elsewhere.
    CPaintDC dc(this);
    PaintField(&dc);
}
