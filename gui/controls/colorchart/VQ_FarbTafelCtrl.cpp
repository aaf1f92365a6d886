/*
 * Shows a picture on which the user picks a point, and turns that point into an x/y value within
 * set ranges. Mouse handlers move m_cursor, UpdateValueFromCursor derives the value, and the
 * parent is told by a posted message; a double click goes the other way, from the default value to
 * the cursor. Both directions and the painting depend on m_rcClient, so it must be refreshed
 * whenever the window is made, subclassed or resized. The control keeps its own copy of the
 * picture.
 */
#include "gui/controls/colorchart/VQ_FarbTafelCtrl.h"

#include "gui/skins/VQGUIUtils.h"

#include <algorithm>
#include <climits>

namespace {

// a + (b - a) * n / d in 64 bits, limited to the int range; a when d is 0.
int Scaled(int a, int b, long long n, long long d) {
    // Happens with an empty client rectangle or a range whose ends are equal.
    if (d == 0) return a;
    // Widening before the subtraction keeps b - a from overflowing int. The division truncates:
    // from 0 to 255 at 50 of 100 gives 12750 / 100 = 127.
    const long long v = a + (static_cast<long long>(b) - a) * n / d;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(v, INT_MAX)));
}

} // namespace

IMPLEMENT_DYNAMIC(CVQ_FarbTafelCtrl, CVQ_SimpleControl)

BEGIN_MESSAGE_MAP(CVQ_FarbTafelCtrl, CVQ_SimpleControl)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVQ_FarbTafelCtrl::CVQ_FarbTafelCtrl() {
    m_pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
}

CVQ_FarbTafelCtrl::~CVQ_FarbTafelCtrl() {
    // Done here while the object is still of this class, so that its own OnDestroy handles the
    // message.
    if (GetSafeHwnd() != NULL) DestroyWindow();
    m_chart.Free();
}

// Only stores the limits; value and cursor stay as they are until the next mouse action. A minimum
// above the maximum works and reverses the direction.
void CVQ_FarbTafelCtrl::SetRanges(int xMin, int xMax, int yMin, int yMax) {
    m_xMin = xMin, m_xMax = xMax, m_yMin = yMin, m_yMax = yMax;
}

// Used by the double click only, and not limited to the ranges.
void CVQ_FarbTafelCtrl::SetDefault(int x, int y) {
    m_xDefault = x, m_yDefault = y;
}

void CVQ_FarbTafelCtrl::GetValue(int* x, int* y) const {
    if (x) *x = m_x;
    if (y) *y = m_y;
}

// The client rectangle comes from WM_SIZE, which a subclassed item never gets: creation and subclassing
// take it too.
void CVQ_FarbTafelCtrl::TakeClientRect() {
    if (GetSafeHwnd() != NULL) GetClientRect(&m_rcClient);
}

void CVQ_FarbTafelCtrl::PreSubclassWindow() {
    CVQ_SimpleControl::PreSubclassWindow();
    TakeClientRect();
}

int CVQ_FarbTafelCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    const int result = CVQ_SimpleControl::OnCreate(lpCreateStruct);
    // These are the outer window dimensions; OnSize replaces them with the real client rectangle.
    if (lpCreateStruct != NULL) m_rcClient = RECT{0, 0, lpCreateStruct->cx, lpCreateStruct->cy};
    return result;
}

bool CVQ_FarbTafelCtrl::CreateFromTemplate(FarbTafelCtrlOptions* o) {
    if (o == nullptr) return false;
    CWnd* parent = static_cast<CWnd*>(o->parent);
    // An object that already has a window skips this step, so a record can also be applied to an
    // existing chart.
    if (GetSafeHwnd() == NULL) {
        // A record that asks for both takes the dialog's own item.
        if (o->options & VQFTC_OPTION_SUBCLASS) {
            if (parent == nullptr || parent->GetDlgItem(static_cast<int>(o->id)) == nullptr ||
                !SubclassDlgItem(o->id, parent))
                return false;
        } else if (o->options & VQFTC_OPTION_CREATE) {
            if (parent == nullptr || parent->GetSafeHwnd() == NULL) return false;
            if (!CreateEx(o->creationValue, "Static", "", o->style, o->rect, parent, o->id)) return false;
        }
    }
    // Moves and sizes report to the property listeners, which may end the chart.
    CLife life(LifeList());
    if ((o->options & VQFTC_OPTION_MOVEWINDOW) && GetSafeHwnd() != NULL) {
        const RECT& r = o->rect;
        SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_NOZORDER);
        if (life.Destroyed()) return false;
    }
    // Read here as well because a window that keeps its size gets no WM_SIZE.
    TakeClientRect();
    if (o->options & VQFTC_OPTION_INIT) return SetChart(o->backgroundDib, &o->placement, o->flags);
    return true;
}

bool CVQ_FarbTafelCtrl::SetChart(CVQ_DIBBase* bitmap, const RECT* placement, UINT flags) {
    // Must be stored before FitWindowToBitmap, which reads the size bit from it.
    m_nChartFlags = flags;
    // The pen it replaces is deleted.
    m_pen.DeleteObject();
    m_pen.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    const bool result = SetChartBitmap(bitmap, placement);
    // Runs even when the new picture was refused, and then fits the window to the chart still
    // held. Resizing may end the object, so only the local result is used afterwards.
    FitWindowToBitmap();
    return result;
}

bool CVQ_FarbTafelCtrl::SetChartBitmap(CVQ_DIBBase* bitmap, const RECT* placement) {
    if (placement == nullptr || bitmap == nullptr || bitmap->m_pHeader == nullptr) return false;
    RECT part = *placement;
    if (!ClipRectToDIBHeader(&part, &bitmap->m_pHeader->bmiHeader, placement)) return false;
    // The clipped part is copied aside before the old chart is freed. A failure up to that point
    // leaves the old chart intact, and bitmap may even be m_chart itself.
    CVQ_DIB copy;
    if (!copy.CopyFrom(bitmap, &part)) return false;
    m_chart.Free();
    return m_chart.CopyFrom(&copy, nullptr);
}

void CVQ_FarbTafelCtrl::FitWindowToBitmap() {
    if ((m_nChartFlags & VQFTC_FLAG_BITMAPSIZE) == 0 || m_chart.IsEmpty() || GetSafeHwnd() == NULL) return;
    CLife life(LifeList());
    SetWindowPos(NULL, 0, 0, m_chart.GetWidth(), std::abs(m_chart.GetHeight()),
                 SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    if (!life.Destroyed()) TakeClientRect();
}

// The message is posted, so the parent handles it later; wParam carries this control, which must
// still exist by then.
void CVQ_FarbTafelCtrl::PostChange() {
    CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    if (parent != nullptr)
        ::PostMessageA(parent->GetSafeHwnd(), VQ_WM_FARBTAFEL_CHANGED, reinterpret_cast<WPARAM>(this), 0);
}

void CVQ_FarbTafelCtrl::UpdateValueFromCursor() {
    const RECT& r = m_rcClient;
    const int x = Scaled(m_xMin, m_xMax, m_cursor.x - r.left, r.right - r.left);
    // The y axis points up: the bottom edge stands for m_yMin. In a client 200 high with range 0
    // to 100, a cursor at y = 50 gives 150 * 100 / 200 = 75.
    const int y = Scaled(m_yMin, m_yMax, r.bottom - m_cursor.y, r.bottom - r.top);
    if (GetSafeHwnd() != NULL) InvalidateRect(NULL, TRUE);
    // Compared before the new value is stored. As the message is only queued, a parent calling
    // GetValue on receipt already sees the values assigned below.
    if (x != m_x || y != m_y) PostChange();
    m_x = x;
    m_y = y;
}

void CVQ_FarbTafelCtrl::SetCursorFromValue() {
    const RECT& r = m_rcClient;
    const long long x = m_x, y = m_y;
    // The inverse of UpdateValueFromCursor: with a client 200 high and range 0 to 100, y = 75
    // gives 200 - 200 * 75 / 100 = 50. The differences are taken in 64 bits.
    m_cursor.x = Scaled(r.left, r.right, x - m_xMin, static_cast<long long>(m_xMax) - m_xMin);
    m_cursor.y = Scaled(r.bottom, r.top, y - m_yMin, static_cast<long long>(m_yMax) - m_yMin);
    if (GetSafeHwnd() != NULL) InvalidateRect(NULL, TRUE);
}

POINT CVQ_FarbTafelCtrl::Limited(POINT p) const {
    const RECT& r = m_rcClient;
    // right and bottom lie just outside the client, hence the - 1. For an empty rectangle the
    // outer max wins and gives left and top.
    p.x = std::max<LONG>(r.left, std::min<LONG>(p.x, r.right - 1));
    p.y = std::max<LONG>(r.top, std::min<LONG>(p.y, r.bottom - 1));
    return p;
}

void CVQ_FarbTafelCtrl::OnLButtonDown(UINT, CPoint point) {
    // With the capture, moves and the release arrive even when the mouse leaves the window.
    SetCapture();
    m_cursor = point;
    m_nPressed = 1;
    UpdateValueFromCursor();
    InvalidateRect(NULL, TRUE);
}

void CVQ_FarbTafelCtrl::OnMouseMove(UINT, CPoint point) {
    if (!m_nPressed) return;
    const POINT p = Limited(point);
    // Dragging along outside an edge often gives the same limited point; nothing is recomputed or
    // repainted then.
    if (p.x == m_cursor.x && p.y == m_cursor.y) return;
    m_cursor = p;
    UpdateValueFromCursor();
    InvalidateRect(NULL, TRUE);
}

void CVQ_FarbTafelCtrl::OnLButtonUp(UINT, CPoint) {
    m_nPressed = 0;
    // Another window may have taken the capture meanwhile, and it must not lose it here.
    if (::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
}

void CVQ_FarbTafelCtrl::OnLButtonDblClk(UINT, CPoint) {
    m_x = m_xDefault;
    m_y = m_yDefault;
    SetCursorFromValue();
    // Posted even if the default equals the old value, unlike in UpdateValueFromCursor.
    PostChange();
}

void CVQ_FarbTafelCtrl::PaintChart(CDC* dc) {
    if (dc == nullptr || dc->GetSafeHdc() == NULL) return;
    m_chart.Draw(dc, 0, 0, SRCCOPY, 255);
    const RECT& r = m_rcClient;
    if (r.right <= r.left || r.bottom <= r.top) return;
    // The cursor can lie outside the client, after a default beyond the ranges or a smaller
    // window; the cross is then drawn at the edge, and m_cursor itself is not changed.
    const POINT c = Limited(m_cursor);
    CPen* old = dc->SelectObject(&m_pen);
    dc->MoveTo(std::max<int>(r.left, c.x - 2), c.y);
    // LineTo leaves out its end point: for c.x = 10 the pixels 8 to 11 are drawn.
    dc->LineTo(std::min<int>(c.x + 2, r.right - 1), c.y);
    dc->MoveTo(c.x, std::max<int>(r.top, c.y - 2));
    dc->LineTo(c.x, std::min<int>(c.y + 2, r.bottom - 1));
    // The pen must not stay selected, since SetChart and OnDestroy delete it.
    dc->SelectObject(old);
}

void CVQ_FarbTafelCtrl::OnPaint() {
    CPaintDC dc(this);
    PaintChart(&dc);
}

void CVQ_FarbTafelCtrl::OnSize(UINT nType, int cx, int cy) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    // The base handler may end the object, so the rectangle is only taken if it survived.
    if (!life.Destroyed()) TakeClientRect();
}

void CVQ_FarbTafelCtrl::OnDestroy() {
    Default();
    // From here on there is no pen until SetChart creates the next one.
    m_pen.DeleteObject();
}
