/*
 * Turns window messages, trackbar messages and property writes into changes of one integer value,
 * and hands that value to a look that draws it and to a notify window and listeners that follow
 * it. A change made by code enters at SetPos, which clamps it, and goes through the Value property
 * into SetValue, whose property event lets the look move its thumb before the repaint. Notify then
 * reports the result. Events and sent messages can end the fader, so methods hold a CLife guard on
 * the listener list and leave without touching members once it reports destruction.
 */
#include "gui/controls/fader/VQ_Fader.h"

#include "gui/controls/VQAttachToDrawingHandler.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVQ_Fader, CVQ_SimpleControl)

BEGIN_MESSAGE_MAP(CVQ_Fader, CVQ_SimpleControl)
ON_WM_PAINT()
ON_WM_SIZE()
ON_WM_MOVE()
ON_WM_WINDOWPOSCHANGING()
ON_WM_SHOWWINDOW()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_KEYDOWN()
ON_WM_KEYUP()
ON_WM_TIMER()
ON_WM_CAPTURECHANGED()
ON_WM_ENABLE()
ON_WM_DESTROY()
ON_WM_GETDLGCODE()
ON_MESSAGE(VQF_MSG_WHEELSTEP, OnWheelStepMessage)
ON_MESSAGE(VQF_TBM_GETPOS, OnTbGetPos)
ON_MESSAGE(VQF_TBM_GETRANGEMIN, OnTbGetRangeMin)
ON_MESSAGE(VQF_TBM_GETRANGEMAX, OnTbGetRangeMax)
ON_MESSAGE(VQF_TBM_SETPOS, OnTbSetPos)
ON_MESSAGE(VQF_TBM_SETRANGE, OnTbSetRange)
ON_MESSAGE(VQF_TBM_SETPAGESIZE, OnTbSetPageSize)
ON_MESSAGE(VQF_TBM_GETPAGESIZE, OnTbGetPageSize)
END_MESSAGE_MAP()

CVQ_Fader::CVQ_Fader()
    : Value(&m_self, &CVQ_Fader::SetValue, &CVQ_Fader::GetValue),
      DefaultValue(&m_self, &CVQ_Fader::SetDefaultValue, &CVQ_Fader::GetDefaultValue),
      Minimum(&m_self, &CVQ_Fader::SetMinimum, &CVQ_Fader::GetMinimum),
      Maximum(&m_self, &CVQ_Fader::SetMaximum, &CVQ_Fader::GetMaximum),
      DragOverlay(&m_self, &CVQ_Fader::GetDragOverlay), m_self(this) {
    CreateLook();
    SetFaderOptions(VQF_HORIZONTAL, 0);
}

// The overlay may outlive the fader through copies of its record: it hears nothing more of it. The
// window goes next, while the look is still there for its last messages.
CVQ_Fader::~CVQ_Fader() {
    ReleaseOverlay();
    if (GetSafeHwnd() != NULL) DestroyWindow();
    DeleteLook();
    m_dragOverlay = SmartPointer<quillFaderState>();
    // The property members hold the address of m_self, not its value, so from here on they see
    // null.
    m_self = nullptr;
}

// Wires both directions: the look hears the fader's property changes and the fader hears the
// look's events. The old look goes first, so a second call leaves no stale listener behind.
void CVQ_Fader::CreateLook() {
    DeleteLook();
    m_pLook.reset(new CVQ_FaderGUIBase);
    m_pLook->SetFader(this);
    CVQPropertyChangedListenerAccu::AddListener(static_cast<CVQPropertyChangedListener*>(m_pLook.get()), 0);
    m_pLook->CVQ_FaderGUIBaseListenerAccu::AddListener(static_cast<CVQ_FaderGUIBaseListener*>(this), 0);
}

void CVQ_Fader::DeleteLook() {
    if (!m_pLook) return;
    // Both links are cut before the reset, otherwise the fader's property list would keep a
    // pointer to a deleted look.
    CVQPropertyChangedListenerAccu::RemoveListener(static_cast<CVQPropertyChangedListener*>(m_pLook.get()));
    m_pLook->CVQ_FaderGUIBaseListenerAccu::RemoveListener(static_cast<CVQ_FaderGUIBaseListener*>(this));
    m_pLook.reset();
}

CVQ_Sender CVQ_Fader::MakeSender() {
    return CVQ_Sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

void CVQ_Fader::SetStateBit(UINT bit, bool on) {
    const UINT state = GetState();
    SetState(on ? (state | bit) : (state & ~bit));
}

// Only the answer of QueryManaged counts; what it writes to info is dropped. Redraw, OnMove and
// OnShowWindow test their life guard after this call, so keep that order when changing them.
bool CVQ_Fader::IsManaged() {
    tagsVQMemoryRCDrawingInfo info = {0, 0};
    return QueryManaged(&info);
}

bool CVQ_Fader::IsShiftDown() const {
    // The high bit tells that the key is down; the mask leaves out the low toggle bit.
    return (::GetKeyState(VK_SHIFT) & 0x8000) != 0;
}

CWnd* CVQ_Fader::GetFaderNotifyWindow() const {
    // m_hNotify is a bare handle whose window can go at any time, hence the test on each call.
    // FromHandle may return a temporary object, so the pointer must not be stored.
    return m_hNotify != NULL && ::IsWindow(m_hNotify) ? CWnd::FromHandle(m_hNotify) : nullptr;
}

// Value Properties.

void CVQ_Fader::AssignValue(int value) {
    // The assignment runs SetValue through the property's setter. Writing m_nValue directly would
    // skip the glide target, the overlay record and the event.
    Value = value;
}

int CVQ_Fader::GetValue() const {
    return m_nValue;
}

// Stores what it is given: the range is enforced in SetPos, so a direct write to Value is not
// clamped.
void CVQ_Fader::SetValue(int value) {
    m_nValue = value;
    // The glide follows every value set other than by its own steps.
    m_nGlideTarget = value;
    if ((GetOptions() & VQF_QUILL_FADER) && m_dragOverlay.Get() != nullptr) m_dragOverlay->value = value;
    CVQ_Sender sender(static_cast<CWnd*>(this), GetControlID());
    // The event comes before the redraw because the look listens for it and works out its thumb
    // position there. The redraw touches the fader and so depends on the result of the event.
    if (FirePropertyChanged(&sender, VQF_PROP_VALUE)) Redraw(TRUE);
}

int CVQ_Fader::GetDefaultValue() const {
    return m_nDefaultValue;
}

void CVQ_Fader::SetDefaultValue(int value) {
    m_nDefaultValue = value;
    CVQ_Sender sender(static_cast<CWnd*>(this), GetControlID());
    static_cast<void>(FirePropertyChanged(&sender, VQF_PROP_DEFAULT));
}

int CVQ_Fader::GetMinimum() const {
    return m_nMinimum;
}

void CVQ_Fader::SetMinimum(int value) {
    // Stores and announces the bound only. The current and default values stay as they are and no
    // repaint is asked for, whereas SetRange sets both bounds without a property event and
    // redraws.
    m_nMinimum = value;
    CVQ_Sender sender(static_cast<CWnd*>(this), GetControlID());
    static_cast<void>(FirePropertyChanged(&sender, VQF_PROP_MINIMUM));
}

int CVQ_Fader::GetMaximum() const {
    return m_nMaximum;
}

void CVQ_Fader::SetMaximum(int value) {
    m_nMaximum = value;
    CVQ_Sender sender(static_cast<CWnd*>(this), GetControlID());
    static_cast<void>(FirePropertyChanged(&sender, VQF_PROP_MAXIMUM));
}

SmartPointer<quillFaderState> CVQ_Fader::GetDragOverlay() const {
    return m_dragOverlay;
}

// Value and range.

void CVQ_Fader::SetPos(int value, bool notify, bool force) {
    // A value that arrives during an unforced drag is dropped, not kept for later, so code cannot
    // pull the thumb away from the mouse.
    if (IsDragging() && !force) return;
    if (!m_pLook) return;
    // The minimum is applied last and wins if the bounds are reversed: with maximum 5 and minimum
    // 10, a value of 7 becomes 5 and then 10.
    if (value > m_nMaximum) value = m_nMaximum;
    if (value < m_nMinimum) value = m_nMinimum;
    // Compared after clamping, so with the value at a maximum of 100 a request for 150 neither
    // redraws nor notifies.
    if (value == m_nValue) return;
    CLife life(LifeList());
    // SetValue redraws (one invalidation is enough: each costs a server round trip).
    AssignValue(value);
    if (life.Destroyed()) return;
    if (notify) Notify(SB_THUMBPOSITION, 0);
}

void CVQ_Fader::StepPos(int delta) {
    // Summed in 64 bits so that a step near the end of the int range cannot wrap: 2147483640 plus
    // 100 is cut to 2147483647, and SetPos then clamps it to the maximum.
    const long long target = static_cast<long long>(m_nValue) + delta;
    SetPos(static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, target))), true, false);
}

void CVQ_Fader::SetPosEx(int value, bool noForce, bool notify) {
    // The flag has the opposite sense here and the last two arguments change places.
    SetPos(value, notify, !noForce);
}

void CVQ_Fader::SetRange(int minimum, int maximum, int defaultValue) {
    m_nMaximum = maximum;
    m_nMinimum = minimum;
    // The default is pulled into the new range: for 0 to 100, -5 becomes 0 and 130 becomes 100.
    // The current value is left alone until the next SetPos.
    m_nDefaultValue = defaultValue < minimum ? minimum : std::min(defaultValue, maximum);
    if ((GetOptions() & VQF_QUILL_FADER) && m_dragOverlay.Get() != nullptr) RefreshOverlayScale();
    Redraw(FALSE);
}

int CVQ_Fader::SetPageSize(int size) {
    const int previous = m_nPageSize;
    m_nPageSize = size;
    return previous;
}

float CVQ_Fader::GetThumbSizePercent() const {
    return m_pLook ? m_pLook->GetThumbSizePercent() : -1.0f;
}

void CVQ_Fader::SetThumbSizePercent(float percent) {
    if (!m_pLook) return;
    // The look ignores the call unless the fader has VQF_GADGETFADER, and it needs the fader for
    // its size and orientation.
    m_pLook->ApplyThumbSizePercent(percent, this);
    Redraw(FALSE);
}

// Skin and geometry.

BOOL CVQ_Fader::SetSkinBitmap(int slot, CVQ_DIBBase* source, RECT placement) {
    if (!m_pLook) return FALSE;
    const BOOL result = m_pLook->LoadSkinBitmap(slot, source, placement, this);
    if (slot == eFaderBackground && (GetOptions() & VQF_BACKBITMAPSIZE)) {
        // The size is read back from the look because the stored picture may be only a part of the
        // source. The height is taken as an absolute value since a top-down bitmap can report it
        // as negative.
        const SmartPointer<CVQ_DIB> background = m_pLook->GetBitmap(eFaderBackground);
        if (background.Get() != nullptr && !background->IsEmpty())
            SetSize(CVQSize<int>(background->GetWidth(), std::abs(background->GetHeight())));
    }
    Redraw(FALSE);
    return result;
}

void CVQ_Fader::SetGenericOptions(const tagsVQGUIGenericOptions* options, int kind) {
    if (!m_pLook || options == nullptr) return;
    // The look gets its own copy, so the caller may pass a local record, as SetGenericDrawing
    // does. An unknown kind just drops the copy.
    SmartPointer<tagsVQGUIGenericOptions> copy(new tagsVQGUIGenericOptions(*options));
    switch (kind) {
    case 0:
        m_pLook->SetBackgroundGeneric(copy);
        break;
    case 1:
        m_pLook->SetThumbGeneric(copy);
        break;
    case 2:
        m_pLook->SetIndicatorGeneric(copy);
        break;
    default:
        break;
    }
}

void CVQ_Fader::SetGenericDrawing(RECT offset, UINT type) {
    if (!m_pLook) return;
    const SmartPointer<tagsVQGUIGenericOptions> current = m_pLook->GetBackgroundGeneric();
    // Starts from the options in force so that the fields not given here survive. A type of 0
    // keeps the current type.
    tagsVQGUIGenericOptions options = current.Get() ? *current : tagsVQGUIGenericOptions();
    if (type != 0) options.type = static_cast<WORD>(type);
    options.borders = offset;
    SetGenericOptions(&options, 0);
}

void CVQ_Fader::SetThumbMargins(RECT margins) {
    if (m_pLook) m_pLook->ApplyThumbMargins(margins, this);
}

CVQRect<int> CVQ_Fader::GetThumbMargins() const {
    return m_pLook ? m_pLook->GetThumbMargins() : CVQRect<int>();
}

void CVQ_Fader::SetMinThumbSize(int size) {
    if (m_pLook) m_pLook->SetMinThumbSize(size);
}

void CVQ_Fader::SetThumbSize(int cx, int cy) {
    if (m_pLook) m_pLook->SetThumbSize(CVQSize<int>(cx, cy));
}

void CVQ_Fader::SetThumbAreas(int left, int top, int right, int bottom) {
    m_thumbAreas = RECT{left, top, right, bottom};
}

// Drawing.

void CVQ_Fader::Redraw(BOOL erase) {
    if (IsCreated() == 0) return;
    CLife life(LifeList());
    // The quiet state holds back only the window's invalidation; the look is still marked and a
    // managed fader still tells its drawing host.
    if ((GetState() & VQF_STATE_QUIET) == 0 && GetSafeHwnd() != NULL) InvalidateRect(NULL, erase);
    // Passing the fader instead of null keeps the look's cached track picture.
    if (m_pLook) m_pLook->SetDirty(this);
    if (IsManaged() && !life.Destroyed()) CVQMemoryRCDrawer<CVQ_SimpleControl>::Invalidate(true);
}

// Both rectangles are ignored: the look draws the whole control. The memory RC is attached for the
// length of the drawing.
void CVQ_Fader::RenderTo(CDC* dc, const RECT*, const RECT*) {
    if (!m_pLook || IsCreated() == 0 || dc == nullptr) return;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(dc);
    CLife life(LifeList());
    if (GetState() & VQF_STATE_ENABLED)
        m_pLook->DrawNormal(&rc, this);
    else
        m_pLook->DrawDisabled(&rc, this);
    // The RC is reached through the fader, so after destruction it must not even be detached.
    if (life.Destroyed()) return;
    rc.DetachDC();
}

void CVQ_Fader::PaintTo(CDC* dc, const RECT& client) {
    if (!m_pLook || IsCreated() == 0 || dc == nullptr) return;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(dc);
    CLife life(LifeList());
    if (GetState() & VQF_STATE_ENABLED)
        m_pLook->DrawNormal(&rc, this);
    else
        m_pLook->DrawDisabled(&rc, this);
    if (life.Destroyed()) return;
    // The copy must come after the look has drawn and before the DC is detached.
    rc.BlitMode(dc, &client, 0, 255);
    rc.DetachDC();
}

void CVQ_Fader::Render() {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    const CVQSize<int> size = GetSize();
    const RECT client = {0, 0, size.cx, size.cy};
    RenderTo(&dc, &client, &client);
}

void CVQ_Fader::OnCreated() {
    CLife life(LifeList());
    CVQ_ControlBase::OnCreated();
    if (life.Destroyed()) return;
    CVQControlRC& rc = GetControlRC();
    // The RC takes the control's size before anything is drawn into it.
    rc.SetSize(GetSize());
    CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    // The cast gives null when there is no parent or the parent is not a drawing handler, and that
    // null is passed on.
    AttachToDrawingHandler(this, dynamic_cast<IVQMemoryRCDrawingHandler*>(parent));
    if (life.Destroyed()) return;
    if (m_pLook) m_pLook->SetDirty(this);
    if ((rc.GetFlags() & VQCRC_FLG_OUTSIDE_DC) == 0) Render();
}

BYTE CVQ_Fader::GetAlpha() const {
    return m_pLook ? m_pLook->GetAlpha() : 255;
}

void CVQ_Fader::SetAlpha(BYTE alpha) {
    if (!m_pLook) return;
    m_pLook->SetAlpha(alpha);
    Redraw(TRUE);
}

bool CVQ_Fader::HitTest(CVQPoint<int> point) {
    // During a drag every point counts as a hit, so the fader keeps getting the mouse after the
    // cursor has left it.
    if (IsDragging()) return true;
    return CVQMemoryRCDrawer<CVQ_SimpleControl>::HitTest(point);
}

// Notification.

bool CVQ_Fader::Notify(int code, int kind) {
    CWnd* notify = GetFaderNotifyWindow();
    // Without a live notify window the call ends here with success: the listeners and the overlay
    // hear nothing either.
    if (notify == nullptr) return true;
    CLife life(LifeList());
    const UINT options = GetOptions();
    // VQF_ALWAYS_VSCROLL turns a horizontal fader's reports into vertical ones, which also rules
    // out the commit event below.
    const bool horizontal = (options & VQF_HORIZONTAL) && (options & VQF_ALWAYS_VSCROLL) == 0;
    if ((options & VQF_DISABLE_MESSAGES) == 0) {
        // The position goes into the high word and the code into the low word: position 300 with
        // SB_THUMBPOSITION (4) gives 0x012C0004. Only the low 16 bits fit, so 70000 arrives as
        // 4464; the listeners get the full int.
        const WPARAM wParam = (static_cast<WPARAM>(static_cast<UINT>(GetPos()) & 0xFFFF) << 16) |
                              (static_cast<UINT>(code) & 0xFFFF);
        const UINT message = horizontal ? WM_HSCROLL : WM_VSCROLL;
        const LPARAM lParam = reinterpret_cast<LPARAM>(GetSafeHwnd());
        // A sent message runs the receiver's handler before returning, and that handler may
        // destroy the fader; a posted one waits in the queue.
        if (options & VQF_SEND_MESSAGES)
            ::SendMessageA(m_hNotify, message, wParam, lParam);
        else
            ::PostMessageA(m_hNotify, message, wParam, lParam);
        if (life.Destroyed()) return false;
    }
    CVQ_Sender sender = MakeSender();
    if (!FireValueChanged(&sender, GetPos(), horizontal)) return false;
    if (horizontal && kind == 2) {
        if (!FireValueCommitted(&sender, GetPos(), true)) return false;
    }
    // The options are read again because a listener may have changed them.
    if (GetOptions() & VQF_QUILL_FADER) UpdateDragOverlay(nullptr, nullptr);
    return !life.Destroyed();
}

void CVQ_Fader::PostDragState(int state) {
    if (GetOptions() & VQF_DISABLE_MESSAGES) return;
    if (GetFaderNotifyWindow() == nullptr) return;
    ::PostMessageA(m_hNotify, VQF_MSG_DRAGSTATE, static_cast<WPARAM>(state), static_cast<LPARAM>(GetControlID()));
}

// Window messages.

void CVQ_Fader::OnPaint() {
    // Constructed even when a host does the drawing, since it validates the update region;
    // otherwise WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (dc.GetSafeHdc() == NULL) return;
    if (IsManaged()) {
        CWnd* notify = GetFaderNotifyWindow();
        // A parent with WS_CLIPCHILDREN does not paint beneath this window, so the background is
        // filled in here.
        if (notify != nullptr && (notify->GetStyle() & WS_CLIPCHILDREN)) DrawParentBackground(&dc);
        return;
    }
    const CVQSize<int> size = GetSize();
    PaintTo(&dc, RECT{0, 0, size.cx, size.cy});
}

void CVQ_Fader::OnSize(UINT nType, int cx, int cy) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    if (life.Destroyed()) return;
    if (m_dragOverlay.Get() != nullptr) RefreshOverlayScale();
    // A zero width or height leaves the RC at its last usable size.
    if (m_pLook && cx > 0 && cy > 0) {
        GetControlRC().SetSize(GetSize());
        m_pLook->SetDirty(this);
        Redraw(FALSE);
    }
}

void CVQ_Fader::OnMove(int x, int y) {
    CLife life(LifeList());
    if (IsManaged()) {
        if (life.Destroyed()) return;
        // The window's new rectangle in the parent's client coordinates.
        RECT rect;
        GetWindowRect(&rect);
        // Without a parent the rectangle stays in screen coordinates.
        if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
        if (!FireInvalidate(this, &rect)) return;
    }
    if (!life.Destroyed()) CVQ_SimpleControl::OnMove(x, y);
}

// The drawer hears the new rectangle whenever the window moves or is sized.
void CVQ_Fader::OnWindowPosChanging(WINDOWPOS* position) {
    CLife life(LifeList());
    // Default processing runs first because it may still alter the position that is read below.
    Default();
    if (life.Destroyed() || position == nullptr) return;
    // Changes of only the stacking order or visibility carry both flags and are not reported.
    if ((position->flags & SWP_NOMOVE) && (position->flags & SWP_NOSIZE)) return;
    const RECT now = GetDrawerRect();
    RECT rect = now;
    // Parts not being changed come from the present rectangle: {10, 20, 110, 40} moved to x 30, y
    // 20 with SWP_NOSIZE gives {30, 20, 130, 40}.
    if ((position->flags & SWP_NOMOVE) == 0) {
        rect.left = position->x;
        rect.top = position->y;
    }
    const int width = (position->flags & SWP_NOSIZE) ? now.right - now.left : position->cx;
    const int height = (position->flags & SWP_NOSIZE) ? now.bottom - now.top : position->cy;
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    static_cast<void>(FireRectChanged(this, &rect));
}

void CVQ_Fader::OnShowWindow(BOOL bShow, UINT nStatus) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnShowWindow(bShow, nStatus);
    if (life.Destroyed()) return;
    if (IsManaged() && !life.Destroyed()) static_cast<void>(FireShow(this, bShow == 1));
}

void CVQ_Fader::OnTimer(UINT_PTR nIDEvent) {
    CLife life(LifeList());
    switch (nIDEvent) {
    case VQF_TIMER_BLINK:
        // Each tick inverts the blink bit; the repaint is skipped if the state change ended the
        // fader.
        SetStateBit(VQF_STATE_BLINK, (GetState() & VQF_STATE_BLINK) == 0);
        if (!life.Destroyed()) Redraw(TRUE);
        break;
    case VQF_TIMER_BAND:
        BandTick();
        break;
    case VQF_TIMER_GLIDE:
        GlideTick();
        break;
    default:
        break;
    }
    if (life.Destroyed()) return;
    CVQ_SimpleControl::OnTimer(nIDEvent);
}

void CVQ_Fader::OnCaptureChanged(CWnd*) {
    Default();
    // Capture can be lost in mid-drag without a button-up. If the bit stayed set, SetPos would go
    // on dropping unforced values and HitTest would accept every point.
    if (IsDragging()) SetStateBit(VQF_STATE_DRAGGING, false);
}

void CVQ_Fader::OnEnable(BOOL bEnable) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnEnable(bEnable);
    if (life.Destroyed()) return;
    const UINT options = GetOptions();
    const bool was = (options & VQF_DISABLE_USERINPUT) != 0;
    SetOptions(bEnable ? (options & ~VQF_DISABLE_USERINPUT) : (options | VQF_DISABLE_USERINPUT));
    if (life.Destroyed()) return;
    // Enabling a fader whose input was already enabled changes nothing on screen, so only that
    // case skips the repaint.
    if (was || !bEnable) Redraw(TRUE);
}

void CVQ_Fader::OnDestroy() {
    CLife life(LifeList());
    ReleaseOverlay();
    if (GetSafeHwnd() != NULL) {
        KillTimer(VQF_TIMER_GLIDE);
        KillTimer(VQF_TIMER_BLINK);
    }
    SetStateBit(VQF_STATE_OPTIONS_PENDING, false);
    if (life.Destroyed()) return;
    // Drawer listeners hear of the end first and are cleared afterwards.
    if (!FireDestroyed(this)) return;
    CVQMemoryRCDrawerListenerAccu::Clear();
    Default();
}

UINT CVQ_Fader::OnGetDlgCode() {
    // Inside a dialog the arrow keys would otherwise move the focus to another control.
    return DLGC_WANTARROWS;
}

LRESULT CVQ_Fader::OnWheelStepMessage(WPARAM wParam, LPARAM lParam) {
    OnWheelStep(wParam, lParam);
    return 1;
}

// Trackbar messages.

LRESULT CVQ_Fader::OnTbGetPos(WPARAM, LPARAM) {
    // Trackbar messages are answered only with VQF_ACCEPT_TBMESSAGES; without it each of these
    // handlers leaves the message to default processing.
    if ((GetOptions() & VQF_ACCEPT_TBMESSAGES) == 0) return Default();
    return GetPos();
}

LRESULT CVQ_Fader::OnTbGetRangeMin(WPARAM, LPARAM) {
    if ((GetOptions() & VQF_ACCEPT_TBMESSAGES) == 0) return Default();
    return m_nMinimum;
}

LRESULT CVQ_Fader::OnTbGetRangeMax(WPARAM, LPARAM) {
    if ((GetOptions() & VQF_ACCEPT_TBMESSAGES) == 0) return Default();
    return m_nMaximum;
}

LRESULT CVQ_Fader::OnTbSetPos(WPARAM, LPARAM lParam) {
    if ((GetOptions() & VQF_ACCEPT_TBMESSAGES) == 0) return Default();
    // Notifies like a user change and is not forced, so during a drag the value is dropped
    // although the answer is still 1.
    SetPos(static_cast<int>(lParam), true, false);
    return 1;
}

LRESULT CVQ_Fader::OnTbSetRange(WPARAM, LPARAM lParam) {
    if ((GetOptions() & VQF_ACCEPT_TBMESSAGES) == 0) return Default();
    // The two bounds are signed 16-bit words: 0x0064FFF6 means -10 to 100. Without the cast to
    // short, -10 would read as 65526.
    const int minimum = static_cast<short>(LOWORD(lParam));
    const int maximum = static_cast<short>(HIWORD(lParam));
    // An empty or reversed range is ignored. The old default is passed along so that SetRange fits
    // it into the new bounds.
    if (minimum < maximum) SetRange(minimum, maximum, m_nDefaultValue);
    return 1;
}

LRESULT CVQ_Fader::OnTbSetPageSize(WPARAM, LPARAM lParam) {
    if ((GetOptions() & VQF_ACCEPT_TBMESSAGES) == 0) return Default();
    SetPageSize(static_cast<int>(lParam));
    return 1;
}

LRESULT CVQ_Fader::OnTbGetPageSize(WPARAM, LPARAM) {
    if ((GetOptions() & VQF_ACCEPT_TBMESSAGES) == 0) return Default();
    return m_nPageSize;
}
