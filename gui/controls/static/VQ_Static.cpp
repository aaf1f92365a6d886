/*
 * Runs a static control whose text, fonts and colours are drawn by a separate look object, m_look,
 * into the control's own RC. An unmanaged static paints that RC to its window and handles its
 * mouse messages itself; a managed one leaves the painting to a drawing handler and routes its
 * mouse messages as events. Property, state and size changes mark the look dirty so that it draws
 * afresh. Long text can scroll by timer, and a caption static follows the title and activation of
 * its dialog. Since listeners may destroy the control, methods hold a CLife and test it before
 * going on.
 */
#include "gui/controls/static/VQ_Static.h"

#include "gui/controls/VQAttachToDrawingHandler.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQFontSubstitution.h"

namespace {

const RGBAColor<short> kWhite(255, 255, 255, 255);

} // namespace

IMPLEMENT_DYNAMIC(CVQ_Static, CVQ_SimpleControl)

BEGIN_MESSAGE_MAP(CVQ_Static, CVQ_SimpleControl)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SHOWWINDOW()
ON_WM_WINDOWPOSCHANGING()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_ENABLE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_MESSAGE(STM_SETICON, OnSetIcon)
END_MESSAGE_MAP()

CVQ_Static::CVQ_Static()
    : CVQAnimatedIconControl(static_cast<CWnd*>(this)),
      disabledColor(&m_self, &CVQ_Static::SetDisabledColor, &CVQ_Static::GetDisabledColor),
      activeColor(&m_self, &CVQ_Static::SetActiveColor, &CVQ_Static::GetActiveColor),
      normalFont(&m_self, &CVQ_Static::SetNormalFont, &CVQ_Static::GetNormalFont),
      disabledFont(&m_self, &CVQ_Static::SetDisabledFont, &CVQ_Static::GetDisabledFont),
      activeFont(&m_self, &CVQ_Static::SetActiveFont, &CVQ_Static::GetActiveFont),
      genericOptions(&m_self, &CVQ_Static::GetGenericOptions), m_look(new CVQ_StaticGUIBase), m_self(this) {
    // The look reports back through this listener, which is how drawing events reach the static's
    // own listeners and its icon. The destructor takes it off again before freeing the look.
    m_look->AddListener(static_cast<CVQ_StaticGUIBaseListener*>(this), 0);
    m_look->SetDisabledColor(kWhite);
    m_look->SetTextFormat(0xFFFFFFFFu);
}

// The window goes first, while every part of the static still answers its messages.
CVQ_Static::~CVQ_Static() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    // Needed even if OnDestroy has already run, as the dialog's list holds a plain pointer to this
    // object. A second call finds no list and does nothing.
    DetachCaption();
    m_look->RemoveListener(static_cast<CVQ_StaticGUIBaseListener*>(this));
    m_look.reset();
    m_self = nullptr;
}

// Keeps WM_UPDATEUISTATE from the native procedure, which could otherwise redraw the text in its
// own way when the keyboard cues change.
LRESULT CVQ_Static::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_UPDATEUISTATE) return 1;
    return CVQ_SimpleControl::DefWindowProc(message, wParam, lParam);
}

// Asks anew on each call and uses only the answer, not the filled record. Redraw and the mouse
// handlers test their CLife after it, because the query may run code that ends the control.
bool CVQ_Static::IsManaged() {
    tagsVQMemoryRCDrawingInfo info = {0, 0};
    return QueryManaged(&info);
}

DWORD CVQ_Static::GetScrollClock() const {
    return ::timeGetTime();
}

// VQS_STATE_QUIET holds back only the invalidation of the window; the look is marked dirty
// regardless, so a later paint shows the change. With VQS_UPDATE_WINDOW the painting is forced at
// once, on the parent when managed and on the own window otherwise.
void CVQ_Static::Redraw(bool erase) {
    CLife life(LifeList());
    if ((GetState() & VQS_STATE_QUIET) == 0 && GetSafeHwnd() != NULL) InvalidateRect(NULL, erase);
    if (m_look) m_look->SetDirty(this);
    const bool update = (GetOptions() & VQS_UPDATE_WINDOW) != 0;
    if (IsManaged()) {
        if (life.Destroyed()) return;
        Invalidate(true);
        if (life.Destroyed()) return;
        CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
        if (update && parent != nullptr) parent->UpdateWindow();
    } else if (update && !life.Destroyed() && GetSafeHwnd() != NULL) {
        UpdateWindow();
    }
}

void CVQ_Static::DrawControl(CDC* dc) {
    if (!m_look || IsCreated() == 0) return;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(dc);
    CLife life(LifeList());
    if (GetState() & VQS_STATE_ENABLED)
        m_look->DrawNormal(&rc, this);
    else
        m_look->DrawDisabled(&rc, this);
    // The RC is part of this control, so after a destruction during drawing there is nothing left
    // to detach.
    if (life.Destroyed()) return;
    rc.DetachDC();
}

void CVQ_Static::OnPaint() {
    CPaintDC dc(this);
    if (dc.GetSafeHdc() == NULL) return;
    // The CPaintDC above already validates the update region, which a managed static needs too, or
    // WM_PAINT would keep coming.
    if (IsManaged()) {
        CWnd* parent = GetNotifyWindow();
        // A parent with WS_CLIPCHILDREN does not paint beneath its children, so the static fills
        // in that background itself.
        if (parent != nullptr && (parent->GetStyle() & WS_CLIPCHILDREN)) DrawParentBackground(&dc);
        return;
    }
    CLife life(LifeList());
    DrawControl(&dc);
    if (life.Destroyed()) return;
    const CVQSize<int> size = GetSize();
    const RECT client = {0, 0, size.cx, size.cy};
    // DrawControl brought the RC up to date; this step puts it on the screen.
    GetControlRC().BlitMode(&dc, &client, 0, 255);
}

// Goes through the same drawing as OnPaint but without the final blit, so that the RC has its
// content before the first WM_PAINT.
void CVQ_Static::Render() {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    DrawControl(&dc);
}

void CVQ_Static::OnCreated() {
    CLife life(LifeList());
    CVQ_ControlBase::OnCreated();
    CVQControlRC& rc = GetControlRC();
    rc.SetSize(GetSize());
    CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    // The cast gives null when the parent is no drawing handler. Attaching has to come before
    // GetDrawingMode is asked below.
    AttachToDrawingHandler(this, dynamic_cast<IVQMemoryRCDrawingHandler*>(parent));
    if (life.Destroyed()) return;
    if (GetOptions() & VQS_NO_BACKGRND) {
        if (GetDrawingMode() == kModeManaged)
            rc.SetTransparent(true);
        else
            rc.SetFlags(rc.GetFlags() | VQCRC_FLG_OUTSIDE_DC);
    }
    // With the outside-DC flag set there is no drawing ahead; the first paint does it.
    if ((rc.GetFlags() & VQCRC_FLG_OUTSIDE_DC) == 0) Render();
}

// Returns false once the control is gone, so callers must stop there. A change of text also sets
// VQS_STATE_TEXT_CHANGED and marks the look dirty, but it does not redraw by itself.
CStillAlive CVQ_Static::FirePropertyChanged(CVQ_Sender* sender, UINT propertyId) {
    if (!CVQ_SimpleControl::FirePropertyChanged(sender, propertyId)) return false;
    if (propertyId != VQPROP_CONTROL_TEXT) return true;
    if (!SetStateBit(VQS_STATE_TEXT_CHANGED, true)) return false;
    if (m_look) m_look->SetDirty(this);
    return true;
}

// SetState may run listeners; the result tells whether the control outlived them, not whether the
// bit changed.
bool CVQ_Static::SetStateBit(UINT bit, bool on) {
    CLife life(LifeList());
    const UINT state = GetState();
    SetState(on ? (state | bit) : (state & ~bit));
    return !life.Destroyed();
}

void CVQ_Static::OnTimer(UINT_PTR nIDEvent) {
    CLife life(LifeList());
    if (nIDEvent == kScrollTimer && (GetOptions() & VQS_SCROLL_STRING)) ScrollStep();
    if (life.Destroyed()) return;
    // The base gets the scroll ticks as well as all others.
    CVQ_SimpleControl::OnTimer(nIDEvent);
}

void CVQ_Static::KillScrollTimer() {
    if (m_nScrollTimer == 0) return;
    if (GetSafeHwnd() != NULL) KillTimer(m_nScrollTimer);
    m_nScrollTimer = 0;
}

// Starts over from offset 0: the old timer goes, the text is measured in the font of the current
// state, and a new timer is set only if the text is wider than the control. Called again on each
// WM_SIZE, since the width decides.
void CVQ_Static::UpdateTextScrolling() {
    if (GetSafeHwnd() == NULL) return;
    const CString text = GetCaption();
    const int width = GetSize().cx;
    // A text that no longer scrolls leaves no timer behind.
    KillScrollTimer();
    m_nScrollWidth = 0;
    if (m_look) m_look->SetScrollOffset(0);
    if ((GetOptions() & VQS_SCROLL_STRING) == 0 || text.IsEmpty() || width < 3) {
        Redraw(false);
        return;
    }
    const UINT state = GetState();
    SmartPointer<LOGFONTA> description;
    if (m_look)
        description = (state & VQS_STATE_ACTIVE)    ? m_look->GetActiveFont()
                      : (state & VQS_STATE_ENABLED) ? m_look->GetNormalFont()
                                                    : m_look->GetDisabledFont();
    int textWidth = 0;
    {
        CClientDC dc(this);
        CFont measured;
        HGDIOBJ old = NULL;
        if (description.Get()) {
            // The face is substituted in a copy, so the look's own description stays as it was
            // set.
            LOGFONTA font = *description;
            SubstituteFontFace(NULL, &font, true, 0, 0);
            if (measured.CreateFontIndirect(&font))
                old = ::SelectObject(dc.GetSafeHdc(), measured.GetSafeHandle());
        }
        SIZE extent = {0, 0};
        ::GetTextExtentPoint32A(dc.GetSafeHdc(), text, text.GetLength(), &extent);
        textWidth = extent.cx;
        // The measuring font must leave the DC before its CFont is destroyed at the end of the
        // block.
        if (old != NULL) ::SelectObject(dc.GetSafeHdc(), old);
    }
    // Text exactly as wide as the control still fits and does not scroll.
    if (textWidth > width) {
        m_nScrollWidth = textWidth;
        m_nScrollTick = GetScrollClock();
        if (m_nScrollTimer == 0) m_nScrollTimer = SetTimer(kScrollTimer, kScrollPeriod);
    } else {
        Redraw(false);
    }
}

void CVQ_Static::ScrollStep() {
    const DWORD now = GetScrollClock();
    // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFFF0 to
    // 0x10 gives 32.
    m_nScrollClock += static_cast<int>(now - m_nScrollTick);
    m_nScrollTick = now;
    // Nothing moves until the summed time exceeds kScrollPause; from then on each tick shifts the
    // text by one pixel, however long the tick took.
    if (m_nScrollClock <= kScrollPause || !m_look) return;
    long offset = m_look->GetScrollOffset() + 1;
    // When the whole text has passed, it starts again one control width before its beginning. Text
    // of 250 in a width of 100 runs from -100 to 249, a round of 350 steps. Setting the clock to
    // exactly kScrollPause lets the next tick move on without a new pause and keeps the sum from
    // growing for ever.
    if (offset >= m_nScrollWidth) {
        offset = -GetSize().cx;
        m_nScrollClock = kScrollPause;
    }
    m_look->SetScrollOffset(offset);
    Redraw(false);
}

void CVQ_Static::OnDestroy() {
    // Done while the window still exists, because KillTimer needs its handle.
    KillScrollTimer();
    DetachCaption();
    Default();
}

void CVQ_Static::OnSize(UINT nType, int cx, int cy) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    if (life.Destroyed()) return;
    if (m_look) {
        // The RC has to have the new size before the look draws into it again.
        GetControlRC().SetSize(GetSize());
        m_look->SetDirty(this);
    }
    UpdateTextScrolling();
}

void CVQ_Static::OnShowWindow(BOOL bShow, UINT nStatus) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnShowWindow(bShow, nStatus);
    if (life.Destroyed()) return;
    if (IsManaged() && !life.Destroyed()) static_cast<void>(FireShow(this, bShow != FALSE));
}

void CVQ_Static::OnWindowPosChanging(WINDOWPOS* position) {
    CLife life(LifeList());
    Default();
    if (life.Destroyed() || position == nullptr) return;
    if (position->flags & (SWP_NOMOVE | SWP_NOSIZE)) {
        const RECT rect = GetDrawerRect();
        static_cast<void>(FireRectChanged(this, &rect));
    }
}

// Only routes the event and fires nothing here. A move carries no button; the other kinds are
// reported as the left one.
void CVQ_Static::RouteOrFire(int kind, UINT nFlags, CPoint point) {
    tagsVQMemoryRCMouseEvent event = {};
    event.kind = kind;
    event.x = point.x;
    event.y = point.y;
    event.keyFlags = nFlags;
    event.button = kind == VQMRC_MOUSE_MOVE ? VQMRC_BUTTON_NONE : VQMRC_BUTTON_LEFT;
    RouteMouseEvent(&event);
}

// Kinds other than down, up and double-click are dropped. Nothing follows the fire, so no life
// check is needed.
void CVQ_Static::FireButton(int kind, UINT nFlags, CPoint point) {
    CVQ_Sender sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
    if (kind == VQMRC_MOUSE_BUTTONDOWN)
        static_cast<void>(FireLButtonDown(&sender, nFlags, point));
    else if (kind == VQMRC_MOUSE_BUTTONUP)
        static_cast<void>(FireLButtonUp(&sender, nFlags, point));
    else if (kind == VQMRC_MOUSE_DOUBLECLICK)
        static_cast<void>(FireLButtonDblClk(&sender, nFlags, point));
}

void CVQ_Static::MouseMoveBranch(CPoint point) {
    CLife life(LifeList());
    if (VQCoreSettings().hoverReport) SetHoverPoint(&point);
    // The quiet state silences the move event, while the hover point above is still recorded.
    if (life.Destroyed() || (GetState() & VQS_STATE_QUIET)) return;
    CVQ_Sender sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
    static_cast<void>(FireMouseMove(&sender, point));
}

void CVQ_Static::OnMouseMove(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnMouseMove(nFlags, point);
    if (life.Destroyed()) return;
    if (IsManaged()) {
        if (!life.Destroyed()) RouteOrFire(VQMRC_MOUSE_MOVE, nFlags, point);
        return;
    }
    if (!life.Destroyed()) MouseMoveBranch(point);
}

void CVQ_Static::OnLButtonDown(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (IsManaged()) {
        if (!life.Destroyed()) RouteOrFire(VQMRC_MOUSE_BUTTONDOWN, nFlags, point);
        return;
    }
    // Covers the case where IsManaged answered false because the query ended the control. The
    // other button handlers do the same.
    if (life.Destroyed()) return;
    OnMouseButtonDown(nFlags, point);
    if (!life.Destroyed()) FireButton(VQMRC_MOUSE_BUTTONDOWN, nFlags, point);
}

void CVQ_Static::OnLButtonUp(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (IsManaged()) {
        if (!life.Destroyed()) RouteOrFire(VQMRC_MOUSE_BUTTONUP, nFlags, point);
        return;
    }
    if (life.Destroyed()) return;
    Default();
    if (!life.Destroyed()) FireButton(VQMRC_MOUSE_BUTTONUP, nFlags, point);
}

void CVQ_Static::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if (IsManaged()) {
        if (!life.Destroyed()) RouteOrFire(VQMRC_MOUSE_DOUBLECLICK, nFlags, point);
        return;
    }
    if (life.Destroyed()) return;
    Default();
    if (!life.Destroyed()) FireButton(VQMRC_MOUSE_DOUBLECLICK, nFlags, point);
}

void CVQ_Static::OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool) {
    if (event == nullptr) return;
    const CVQPoint<int> position = GetPosition();
    // Turns the parent's coordinates into the control's own: (120, 45) in the parent, with the
    // control at (100, 40), becomes (20, 5).
    const CPoint point(event->parentPoint.x - position.x, event->parentPoint.y - position.y);
    // Moves are taken before the button test, which would drop them, as they carry no button.
    if (event->kind == VQMRC_MOUSE_MOVE) {
        MouseMoveBranch(point);
        return;
    }
    if (event->button != VQMRC_BUTTON_LEFT) return;
    if (event->kind == VQMRC_MOUSE_BUTTONDOWN || event->kind == VQMRC_MOUSE_BUTTONUP ||
        event->kind == VQMRC_MOUSE_DOUBLECLICK)
        FireButton(event->kind, event->keyFlags, point);
}

void CVQ_Static::OnEnable(BOOL bEnable) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnEnable(bEnable);
    if (!life.Destroyed()) SetDisabledState(bEnable == FALSE);
}

LRESULT CVQ_Static::OnSetText(WPARAM wParam, LPARAM lParam) {
    CLife life(LifeList());
    const LRESULT result = CVQ_SimpleControl::OnSetText(wParam, lParam);
    if (!life.Destroyed()) Redraw(false);
    return result;
}

// The look's font goes first; without one the native control answers with its own.
LRESULT CVQ_Static::OnGetFont(WPARAM, LPARAM) {
    HFONT font = m_look ? m_look->GetFontHandleForQuery(this) : NULL;
    return font != NULL ? reinterpret_cast<LRESULT>(font) : Default();
}

LRESULT CVQ_Static::OnSetIcon(WPARAM wParam, LPARAM) {
    if (!m_look) return 0;
    m_look->SetIcon(reinterpret_cast<HICON>(wParam));
    return static_cast<LRESULT>(wParam);
}

bool CVQ_Static::GetIconRect(RECT* out, const SIZE* imageSize) {
    if (out == nullptr || GetSafeHwnd() == NULL) return false;
    const CVQSize<int> size = GetSize();
    *out = InsetClientRect(SIZE{size.cx, size.cy}, GetScaleWithDpi() != 0, imageSize);
    return true;
}

// Answers true for a hidden control too, where nothing is redrawn. The life list goes along
// because a redraw can end the control.
bool CVQ_Static::InvalidateIcon() {
    if (GetVisibility() == VQ_VISIBLE) InvalidateIconThenRedraw(LifeList(), [this] { Redraw(true); });
    return true;
}

// Copies the dialog's title at once, then subscribes to its changes. With a dialog that offers no
// such list, the static keeps the copied title. Calling it again for the same dialog refreshes the
// text without a second subscription.
void CVQ_Static::AttachCaption() {
    CWnd* dialog = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    if (dialog == nullptr) return;
    CString text;
    dialog->GetWindowText(text);
    CLife life(LifeList());
    SetText(text, false);
    if (life.Destroyed()) return;
    SetActive(true);
    if (life.Destroyed()) return;
    auto* list = dynamic_cast<CVQ_BeautyDialogDesignerListenerAccu*>(dialog);
    if (list == nullptr || list == m_pCaptionList) return;
    DetachCaption();
    list->AddListener(static_cast<CVQ_BeautyDialogDesignerListener*>(this),
                      CVQ_BeautyDialogDesignerListenerAccu::kDialogTextChangedBit |
                          CVQ_BeautyDialogDesignerListenerAccu::kActivateBit);
    m_pCaptionList = list;
    // The handle is kept next to the list, because DetachCaption uses it to find out whether the
    // dialog object still exists.
    m_hCaptionDialog = dialog->GetSafeHwnd();
}

void CVQ_Static::DetachCaption() {
    CVQ_BeautyDialogDesignerListenerAccu* list = m_pCaptionList;
    // Cleared first, so a repeated call returns at once.
    m_pCaptionList = nullptr;
    if (list == nullptr) return;
    // Only while the dialog object that was subscribed to still owns its window.
    CWnd* dialog = CWnd::FromHandlePermanent(m_hCaptionDialog);
    // The stored list pointer may outlive its dialog, so it is only compared until the handle
    // leads to the same list again. If the handle now belongs to another object, the comparison
    // fails and nothing is called.
    if (dialog != nullptr && dynamic_cast<CVQ_BeautyDialogDesignerListenerAccu*>(dialog) == list)
        list->RemoveListener(static_cast<CVQ_BeautyDialogDesignerListener*>(this));
    m_hCaptionDialog = NULL;
}

void CVQ_Static::OnDesignerDialogTextChanged(CVQ_Sender*, CWnd* dialog) {
    if (dialog == nullptr || dialog->GetSafeHwnd() == NULL) return;
    CString text;
    dialog->GetWindowText(text);
    SetText(text, true);
}

void CVQ_Static::OnDesignerActivate(CVQ_Sender*, CWnd*, UINT state, CWnd*, BOOL) {
    // Activation by click counts like any other; WA_INACTIVE switches the active look off.
    SetActive(state == WA_ACTIVE || state == WA_CLICKACTIVE);
}

// Passes the look's event on with the control as sender, so listeners of the static need not know
// the look. Without an RC they get a null DC.
void CVQ_Static::OnStaticGUIBaseDrawn(CVQ_Sender*, IVQMemoryRC* rc) {
    CVQ_Sender sender(static_cast<CWnd*>(this), GetControlID());
    static_cast<void>(CVQ_StaticListenerAccu::FireDrawn(&sender, rc != nullptr ? rc->GetDC() : nullptr));
}

bool CVQ_Static::OnStaticGUIBaseDrawIcon(CVQ_Sender*, IVQMemoryRC* rc, HICON, RECT*) {
    // The icon comes from the animated icon base, so the handle and rectangle offered by the look
    // are not used.
    if (rc != nullptr) DrawIcon(rc);
    return false;
}

// The answer of the static's listeners goes back to the look unchanged.
bool CVQ_Static::OnStaticGUIBaseDrawText(CVQ_Sender*, StaticTextDrawInfo* info) {
    CVQ_Sender sender(static_cast<CWnd*>(this), GetControlID());
    return CVQ_StaticListenerAccu::FireDrawText(&sender, info);
}
