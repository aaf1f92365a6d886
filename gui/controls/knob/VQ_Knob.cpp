/*
 * Keeps the knob's value, default and maximum and has a separate look object draw them. A value
 * setter stores the number, fires a property event and then redraws; the look listens on the same
 * event list, so it learns of the change before the redraw. Init makes the look first and sets the
 * numbers afterwards. Listeners may destroy the knob during an event, which is why longer
 * sequences hold a life guard and test it before touching members again.
 */
#include "gui/controls/knob/VQ_Knob.h"

#include "gui/controls/knob/VQ_KnobGUIExtended.h"
#include "gui/controls/knob/VQ_KnobGuiBitmapCinema.h"
#include "gui/controls/meter/VQDrawerControlHandlers.h"
#include "gui/core/VQCoreSettings.h"

IMPLEMENT_DYNAMIC(CVQ_Knob, CVQ_SimpleControl)

CVQ_Knob::CVQ_Knob()
    : value(&m_self, &CVQ_Knob::SetValue, &CVQ_Knob::GetValue),
      defaultValue(&m_self, &CVQ_Knob::SetDefaultValue, &CVQ_Knob::GetDefaultValue),
      valueBeforeReset(&m_self, &CVQ_Knob::GetValueBeforeReset),
      maximum(&m_self, &CVQ_Knob::SetMaxValue, &CVQ_Knob::GetMaxValue), m_self(this) {}

// The window goes first, while every part of the knob still answers its messages.
CVQ_Knob::~CVQ_Knob() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    DeleteLook();
    m_self = nullptr;
}

int CVQ_Knob::IsMouseRotateAllowed() const {
    return VQCoreSettings().knobMouseRotation ? 1 : 0;
}

long CVQ_Knob::GetValue() const {
    return m_nValue;
}

CVQ_Sender CVQ_Knob::WindowSender() {
    return CVQ_Sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

void CVQ_Knob::FireValueProperty(UINT propertyId) {
    // The id given to Init is used, so the sender also carries it when the knob has no window.
    CVQ_Sender sender(static_cast<CWnd*>(this), static_cast<INT_PTR>(GetControlID()));
    // Redraw touches members, so it runs only when the event call answers true.
    if (FirePropertyChanged(&sender, propertyId)) Redraw(TRUE);
}

void CVQ_Knob::SetValue(long v) {
    m_nValue = v;
    FireValueProperty(VQKPROP_VALUE);
}

long CVQ_Knob::GetDefaultValue() const {
    return m_nDefaultValue;
}

void CVQ_Knob::SetDefaultValue(long v) {
    m_nDefaultValue = v;
    FireValueProperty(VQKPROP_DEFAULT_VALUE);
}

long CVQ_Knob::GetValueBeforeReset() const {
    return m_nValueBeforeReset;
}

long CVQ_Knob::GetMaxValue() const {
    return m_nMaximum;
}

void CVQ_Knob::SetMaxValue(long v) {
    m_nMaximum = v;
    FireValueProperty(VQKPROP_MAX_VALUE);
}

CWnd* CVQ_Knob::GetKnobNotifyWindow() const {
    // The stored handle can outlast its window, so it is tested at each call.
    return ::IsWindow(m_hNotifyWindow) ? CWnd::FromHandle(m_hNotifyWindow) : nullptr;
}

// The 64-bit parameter lets a caller add a step to a value near the long limit without overflow.
// With a maximum of 100, 130 gives 100 and -5 gives 0; with a maximum of 0 or less the result is
// 0.
long CVQ_Knob::Clamp(long long v) const {
    const long long top = m_nMaximum > 0 ? m_nMaximum : 0;
    return static_cast<long>(v < 0 ? 0 : (v > top ? top : v));
}

void CVQ_Knob::SetStateBit(UINT bit, bool on) {
    const UINT state = GetState();
    SetState(on ? (state | bit) : (state & ~bit));
}

bool CVQ_Knob::IsManaged() {
    return IsDrawerManaged(this);
}

// The extended design wins when both bits are set: flags 0xC0 make a CVQ_KnobGUIExtended. Images
// and colours of the previous look are lost with it.
void CVQ_Knob::CreateLook(UINT flags) {
    DeleteLook();
    if (flags & VQK_EXTENDEDDESIGN)
        m_look.reset(new CVQ_KnobGUIExtended);
    else if (flags & VQK_CINEMA)
        m_look.reset(new CVQ_KnobGuiBitmapCinema);
    else
        m_look.reset(new CVQ_KnobGUIBase);
    // The owner is set before the look starts to listen, as a size event makes the look ask its
    // knob for the size.
    m_look->SetOwner(this);
    CVQPropertyChangedListenerAccu::AddListener(m_look.get(), 0);
}

void CVQ_Knob::DeleteLook() {
    if (!m_look) return;
    // The list was given a bare pointer, so the look must leave it before being freed.
    CVQPropertyChangedListenerAccu::RemoveListener(m_look.get());
    m_look.reset();
}

BYTE CVQ_Knob::GetAlpha() const {
    return m_look ? m_look->GetAlpha() : 255;
}

void CVQ_Knob::SetAlpha(BYTE alpha) {
    if (m_look) m_look->Alpha = alpha;
}

void CVQ_Knob::Redraw(BOOL erase) {
    if (IsCreated() == 0) return;
    CLife life(LifeList());
    // Quiet only holds back this invalidation; the look is marked dirty all the same, so the next
    // drawing shows the current state.
    if ((GetState() & VQK_STATE_QUIET) == 0) m_pendingPaint.Invalidate(this, nullptr, erase);
    // Passing the knob instead of null lets the look keep its converted background image.
    if (m_look) m_look->SetDirty(this);
    if (IsManaged() && !life.Destroyed()) Invalidate(true);
}

void CVQ_Knob::RenderTo(CDC* dc) {
    if (!m_look || IsCreated() == 0) return;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(dc);
    // In the base look the disabled picture is the background without the pointer.
    if (GetState() & VQK_STATE_ENABLED)
        m_look->DrawNormal(&rc, this);
    else
        m_look->DrawDisabled(&rc, this);
    rc.DetachDC();
}

void CVQ_Knob::PaintTo(CDC* dc, const RECT& client) {
    if (!m_look || IsCreated() == 0 || dc == nullptr) return;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(dc);
    if (GetState() & VQK_STATE_ENABLED)
        m_look->DrawNormal(&rc, this);
    else
        m_look->DrawDisabled(&rc, this);
    rc.BlitMode(dc, &client, 0, 255);
    rc.DetachDC();
}

void CVQ_Knob::Render() {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    RenderTo(&dc);
}

void CVQ_Knob::OnCreated() {
    CLife life(LifeList());
    CVQ_ControlBase::OnCreated();
    // The base's creation step may end the knob, so the guard is asked before the knob is used
    // again.
    if (!life.Destroyed()) FinishDrawerControlCreation(this, GetControlRC());
}

void CVQ_Knob::Init(UINT id, int maximumValue, int defaultValueToSet, int valueToSet, UINT flags, CWnd* parent) {
    // The setters below fire events in which a listener may delete the knob; without the checks
    // the next step would write to freed memory.
    CLife life(LifeList());
    CreateLook(flags);
    SetControlID(id);
    m_hNotifyWindow = parent != nullptr ? parent->GetSafeHwnd() : NULL;
    SetOptions(flags);
    if (life.Destroyed()) return;
    SetMaxValue(maximumValue);
    if (life.Destroyed()) return;
    SetDefaultValue(defaultValueToSet);
    if (life.Destroyed()) return;
    SetValue(valueToSet);
    if (life.Destroyed()) return;
    // Until a first reset, the starting value stands in as the value before it.
    m_nValueBeforeReset = valueToSet;
    // A windowless knob has no window to ask and keeps its enabled bit as it is.
    if (GetSafeHwnd() != NULL) SetStateBit(VQK_STATE_ENABLED, IsWindowEnabled() != FALSE);
}

void CVQ_Knob::InitFromTemplate(UINT id, int maximumValue, int defaultValueToSet, CVQ_DIBBase* background,
                                int valueToSet, CWnd* parent, UINT flags, const CVQRect<int>& placement,
                                BOOL notifyCreated) {
    CLife life(LifeList());
    // Init replaces the look, so the colour and the image can only be set after it.
    Init(id, maximumValue, defaultValueToSet, valueToSet, flags, parent);
    if (life.Destroyed() || !m_look) return;
    // The base look reads this colour as no fill: its background image shows.
    m_look->SetBackgroundColor(RGBAColor<short>(255, 0, 255, 255));
    if (background != nullptr) SetDib(VQK_DIB_BACKGROUND, background, placement);
    if (notifyCreated && !life.Destroyed()) OnCreated();
}

void CVQ_Knob::SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement) {
    if (!m_look) return;
    m_look->SetDib(kind, image, placement, this);
    // The size is taken over after a call for any image kind, not just the background. The height
    // may be negative in a top-down DIB: 64 by -64 sizes the control to 64 by 64.
    if ((GetOptions() & VQK_BITMAPSIZE) == 0) return;
    SmartPointer<CVQ_DIB> background = m_look->GetDib(VQK_DIB_BACKGROUND);
    if (background.Get() != nullptr && !background->IsEmpty())
        SetSize(CVQSize<int>(background->GetWidth(), abs(background->GetHeight())));
}

void CVQ_Knob::SetPivot(CVQPoint<int> point) {
    if (m_look) m_look->pivot = point;
}

void CVQ_Knob::SetColors(COLORREF pen, COLORREF defaultColor) {
    if (!m_look) return;
    m_look->penColor = RGBAColor<short>(GetRValue(pen), GetGValue(pen), GetBValue(pen), 255);
    m_look->defaultColor =
        RGBAColor<short>(GetRValue(defaultColor), GetGValue(defaultColor), GetBValue(defaultColor), 255);
}

int CVQ_Knob::SetNeedleReduction(int reduction) {
    if (!m_look) return 0;
    const int previous = m_look->needleReduction;
    m_look->needleReduction = reduction;
    return previous;
}

void CVQ_Knob::SetCinemaCounts(int columns, int rows) {
    // The cast answers null for a missing look as well as for another kind, and the counts are
    // then dropped.
    auto* cinema = dynamic_cast<CVQ_KnobGuiBitmapCinema*>(m_look.get());
    if (cinema == nullptr) return;
    cinema->columns = static_cast<unsigned long>(columns);
    cinema->rows = static_cast<unsigned long>(rows);
}
