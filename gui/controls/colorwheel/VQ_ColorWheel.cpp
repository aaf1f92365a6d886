/*
 * Connects a window to the colour wheel's renderer: messages become picks, drags, releases, centre
 * toggles and wheel steps on m_renderer, which calls back for capture and events. A managed wheel
 * leaves its picture to a drawing handler and passes mouse input through Route, with
 * OnMemoryRCMouseEvent as the receiving end; any other wheel paints itself from its memory
 * context. While the capture bit is set, the wheel handles the mouse directly in both cases.
 * Listeners may destroy the wheel during a call, so methods that go on afterwards hold a CLife
 * guard and test it before touching members.
 */
#include "gui/controls/colorwheel/VQ_ColorWheel.h"

#include "gui/controls/VQAttachToDrawingHandler.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVQ_ColorWheel, CVQ_SimpleControl)

BEGIN_MESSAGE_MAP(CVQ_ColorWheel, CVQ_SimpleControl)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONUP()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(VQ_WM_STEP, OnStep)
ON_WM_CAPTURECHANGED()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SHOWWINDOW()
ON_WM_DESTROY()
END_MESSAGE_MAP()

CVQ_ColorWheel::CVQ_ColorWheel() : m_renderer(new CVQColorWheelRenderer(this)) {}

// The window goes first, while every part of the wheel still answers its messages.
CVQ_ColorWheel::~CVQ_ColorWheel() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    // Members go in reverse order of declaration, so without this reset m_pendingPaint would be
    // gone before the renderer, which holds a pointer to this wheel.
    m_renderer.reset();
}

// Asks afresh on each call and drops the filled info. Redraw and OnShowWindow test their guard
// after it, because the query counts as a call that can end the wheel.
bool CVQ_ColorWheel::IsManaged() {
    tagsVQMemoryRCDrawingInfo info = {0, 0};
    return QueryManaged(&info);
}

UINT CVQ_ColorWheel::GetRenderFlags() const {
    const UINT flags = m_renderer->GetFlags();
    return ((flags & VQCW_FLG_ANTIALIASED_BACKGROUND) ? VQCW_RENDER_SUPERSAMPLE : 0u) |
           ((flags & VQCW_FLG_MARK_FUNDAMENTAL_COLORS) ? VQCW_RENDER_MARKS : 0u);
}

void CVQ_ColorWheel::Redraw(BOOL erase) {
    CLife life(LifeList());
    // The quiet bit holds back only the pending paint; a managed wheel is still invalidated below.
    if ((GetState() & VQCW_STATE_QUIET) == 0) m_pendingPaint.Invalidate(this, nullptr, erase);
    if (IsManaged() && !life.Destroyed()) Invalidate(true);
}

bool CVQ_ColorWheel::Notify(CStillAlive (CVQ_ColorWheelListenerAccu::*fire)(CVQ_Sender*)) {
    // The wheel's events carry control id 0 whatever the dialog id.
    CVQ_Sender sender(static_cast<CWnd*>(this), 0);
    m_renderer->SetFiring(true);
    // False means a listener ended the wheel and m_renderer with it, so the firing mark must not
    // be cleared then.
    if (!(this->*fire)(&sender)) return false;
    m_renderer->SetFiring(false);
    return true;
}

bool CVQ_ColorWheel::NotifyColorChanged() {
    return Notify(&CVQ_ColorWheelListenerAccu::FireColorChanged);
}
bool CVQ_ColorWheel::NotifyColorCommitted() {
    return Notify(&CVQ_ColorWheelListenerAccu::FireColorCommitted);
}
bool CVQ_ColorWheel::NotifyWheelStep() {
    return Notify(&CVQ_ColorWheelListenerAccu::FireWheelStep);
}

bool CVQ_ColorWheel::BeginCapture() {
    CLife life(LifeList());
    if (GetSafeHwnd() != NULL) SetCapture();
    if (life.Destroyed()) return false;
    // Set after SetCapture, because a WM_CAPTURECHANGED sent during that call would clear the bit
    // in OnCaptureChanged. Without a window the bit alone makes HoldsMouse true.
    SetState(GetState() | VQCW_STATE_CAPTURE);
    return !life.Destroyed();
}

bool CVQ_ColorWheel::EndCapture(bool clearState) {
    CLife life(LifeList());
    // Releases only a capture this window holds, never another window's. ReleaseCapture sends
    // WM_CAPTURECHANGED before it returns, so OnCaptureChanged has then cleared the bit even if
    // clearState is false.
    if (GetSafeHwnd() != NULL && ::GetCapture() == GetSafeHwnd()) ::ReleaseCapture();
    if (life.Destroyed()) return false;
    if (clearState) SetState(GetState() & ~VQCW_STATE_CAPTURE);
    return !life.Destroyed();
}

bool CVQ_ColorWheel::SetReticleImage(int kind, CVQ_DIBBase* image, const RECT* placement) {
    return m_renderer->SetReticleImage(kind, image, placement);
}

void CVQ_ColorWheel::SetColor(int which, const COLORREF* colour) {
    m_renderer->SetColor(which, colour);
}

void CVQ_ColorWheel::GetReticlePercent(float* x, float* y) {
    m_renderer->GetReticlePercent(x, y);
}

bool CVQ_ColorWheel::GetHueAndSaturation(float* hue, float* saturation) {
    return m_renderer->GetHueAndSaturation(hue, saturation);
}

bool CVQ_ColorWheel::SetHueAndSaturation(float hue, float saturation) {
    return m_renderer->SetHueAndSaturation(hue, saturation);
}

bool CVQ_ColorWheel::SetReticlePercent(float x, float y) {
    return m_renderer->SetReticlePercent(x, y);
}

void CVQ_ColorWheel::OnCreated() {
    CLife life(LifeList());
    CVQ_ControlBase::OnCreated();
    GetControlRC().SetSize(GetSize());
    CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    // The cast gives null when there is no parent or the parent is no drawing handler.
    AttachToDrawingHandler(this, dynamic_cast<IVQMemoryRCDrawingHandler*>(parent));
    if (life.Destroyed()) return;
    Render();
}

bool CVQ_ColorWheel::RenderInto(CDC* dc) {
    const CVQSize<int> size = GetSize();
    // The disc needs a square: a 300 x 200 control renders with side 200.
    const int side = std::min(size.cx, size.cy);
    m_renderer->SetSize(side, side);
    return m_renderer->Render(dc, &GetControlRC(), GetRenderFlags());
}

// The core's Render takes no argument: the wheel always renders.
void CVQ_ColorWheel::Render() {
    // CClientDC needs a window. The picture ends up in the memory context; only PaintWheel copies
    // it to the screen.
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    const int saved = dc.SaveDC();
    RenderInto(&dc);
    dc.RestoreDC(saved);
}

void CVQ_ColorWheel::PaintWheel(CDC* dc) {
    if (dc == nullptr || dc->GetSafeHdc() == NULL) return;
    if (IsManaged()) {
        CWnd* parent = GetNotifyWindow();
        // The handler draws the wheel itself, but a parent with WS_CLIPCHILDREN cannot paint
        // inside this child's area, so the background has to be drawn from here.
        if (parent != nullptr && (parent->GetStyle() & WS_CLIPCHILDREN)) DrawParentBackground(dc);
        return;
    }
    RenderInto(dc);
    const CVQSize<int> size = GetSize();
    const RECT client = {0, 0, size.cx, size.cy};
    GetControlRC().BlitMode(dc, &client, 0, 255);
}

void CVQ_ColorWheel::OnPaint() {
    m_pendingPaint.Painted();
    // Needed even when PaintWheel draws nothing: CPaintDC validates the update region, and without
    // that Windows would keep sending WM_PAINT.
    CPaintDC dc(this);
    PaintWheel(&dc);
}

void CVQ_ColorWheel::OnSize(UINT nType, int cx, int cy) {
    CLife life(LifeList());
    m_renderer->SetSize(std::min(cx, cy), std::min(cx, cy));
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    if (life.Destroyed()) return;
    GetControlRC().SetSize(GetSize());
}

// The point stays in the wheel's client coordinates, and fields not set here, parentPoint among
// them, stay zero.
void CVQ_ColorWheel::Route(int kind, UINT nFlags, CPoint point, int button) {
    tagsVQMemoryRCMouseEvent event = {};
    event.kind = kind;
    event.x = point.x;
    event.y = point.y;
    event.keyFlags = nFlags;
    event.button = button;
    RouteMouseEvent(&event);
}

void CVQ_ColorWheel::OnMouseMove(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnMouseMove(nFlags, point);
    if (life.Destroyed()) return;
    if (IsManaged() && !HoldsMouse()) {
        // With both buttons down the left one wins, so a left drag is still routed as a left move.
        const int button = (nFlags & MK_LBUTTON)   ? VQMRC_BUTTON_LEFT
                           : (nFlags & MK_RBUTTON) ? VQMRC_BUTTON_RIGHT
                                                   : VQMRC_BUTTON_NONE;
        if (!life.Destroyed()) Route(VQMRC_MOUSE_MOVE, nFlags, point, button);
        return;
    }
    if (life.Destroyed()) return;
    // A move drags only after a pick has put the renderer into its dragging state; a button
    // pressed elsewhere and moved in does nothing.
    if ((nFlags & MK_LBUTTON) && m_renderer->GetState() == CVQColorWheelRenderer::kDragging)
        m_renderer->Drag(point);
}

void CVQ_ColorWheel::OnLButtonDown(UINT nFlags, CPoint point) {
    if (IsManaged() && !HoldsMouse()) {
        Route(VQMRC_MOUSE_BUTTONDOWN, nFlags, point, VQMRC_BUTTON_LEFT);
        return;
    }
    m_renderer->Pick(point);
}

void CVQ_ColorWheel::OnLButtonUp(UINT nFlags, CPoint point) {
    if (IsManaged() && !HoldsMouse()) {
        Route(VQMRC_MOUSE_BUTTONUP, nFlags, point, VQMRC_BUTTON_LEFT);
        return;
    }
    m_renderer->Release();
}

void CVQ_ColorWheel::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (IsManaged() && !HoldsMouse()) {
        Route(VQMRC_MOUSE_DOUBLECLICK, nFlags, point, VQMRC_BUTTON_LEFT);
        if (!life.Destroyed()) Redraw(TRUE);
        return;
    }
    m_renderer->ToggleCentre();
    if (!life.Destroyed()) RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CVQ_ColorWheel::OnRButtonUp(UINT, CPoint) {
    // Default goes straight to the window's own procedure, past any handler in the base classes.
    Default();
}

void CVQ_ColorWheel::OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool) {
    // Moves without the left button stop here too, so hovering never reaches Drag.
    if (event == nullptr || event->button != VQMRC_BUTTON_LEFT) return;
    const CVQPoint<int> position = GetPosition();
    // From parent to wheel coordinates: parentPoint (130, 90) with the wheel at (100, 50) gives
    // (30, 40).
    const POINT point = {event->parentPoint.x - position.x, event->parentPoint.y - position.y};
    switch (event->kind) {
    case VQMRC_MOUSE_MOVE:
        if (m_renderer->GetState() == CVQColorWheelRenderer::kDragging) m_renderer->Drag(point);
        break;
    case VQMRC_MOUSE_BUTTONDOWN:
        m_renderer->Pick(point);
        break;
    case VQMRC_MOUSE_BUTTONUP:
        m_renderer->Release();
        break;
    case VQMRC_MOUSE_DOUBLECLICK:
        m_renderer->ToggleCentre();
        break;
    default:
        break;
    }
}

bool CVQ_ColorWheel::HitTest(CVQPoint<int> point) {
    // A captured drag may leave the wheel, so every point counts as a hit until the capture ends.
    if (HoldsMouse()) return true;
    return CVQMemoryRCDrawer<CVQ_SimpleControl>::HitTest(point);
}

BOOL CVQ_ColorWheel::OnMouseWheel(UINT nFlags, short zDelta, CPoint) {
    CLife life(LifeList());
    m_renderer->WheelStep(nFlags, zDelta);
    if (life.Destroyed()) return TRUE;
    // The default handling passes the wheel message on to the parent window.
    Default();
    return TRUE;
}

LRESULT CVQ_ColorWheel::OnStep(WPARAM wParam, LPARAM lParam) {
    // Unlike WM_MOUSEWHEEL, the step sits in the low word of wParam and the key flags in lParam.
    // The cast keeps the sign: 0xFF88 becomes -120.
    m_renderer->WheelStep(static_cast<UINT>(lParam), static_cast<short>(wParam));
    return 1;
}

void CVQ_ColorWheel::OnCaptureChanged(CWnd*) {
    // Also reached when another window takes the capture, so HoldsMouse cannot stay true after a
    // loss.
    SetState(GetState() & ~VQCW_STATE_CAPTURE);
}

// Every move or size reports the rectangle the window gets.
void CVQ_ColorWheel::OnWindowPosChanging(WINDOWPOS* position) {
    CLife life(LifeList());
    // Runs first because default handling may still change the proposed position or size.
    Default();
    if (life.Destroyed() || position == nullptr) return;
    if ((position->flags & SWP_NOMOVE) && (position->flags & SWP_NOSIZE)) return;
    // Starts from the current rectangle, so a part the flags exclude keeps its value. The move
    // comes before the size, which counts from the new corner: (10, 10, 110, 60) moved to (30, 20)
    // is (30, 20, 130, 70), and a size of 80 x 40 then makes it (30, 20, 110, 60).
    RECT rect = GetDrawerRect();
    if ((position->flags & SWP_NOMOVE) == 0)
        OffsetRect(&rect, position->x - rect.left, position->y - rect.top);
    if ((position->flags & SWP_NOSIZE) == 0) {
        rect.right = rect.left + position->cx;
        rect.bottom = rect.top + position->cy;
    }
    static_cast<void>(FireRectChanged(this, &rect));
}

void CVQ_ColorWheel::OnShowWindow(BOOL bShow, UINT nStatus) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnShowWindow(bShow, nStatus);
    if (life.Destroyed()) return;
    if (IsManaged() && !life.Destroyed()) static_cast<void>(FireShow(this, bShow != FALSE));
}

void CVQ_ColorWheel::OnDestroy() {
    CLife life(LifeList());
    if (!FireDestroyed(this)) return;
    // Cleared only after the listeners have heard of the end; the early return above avoids
    // touching the list of a wheel that is gone.
    CVQMemoryRCDrawerListenerAccu::Clear();
    Default();
}
