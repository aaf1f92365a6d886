/*
 * Holds the levels, peaks and scale of a multi-bar meter and turns changes to them into repaints.
 * SetLevel stores a value, has the look translate it into a pixel length and invalidates the strip
 * that changed; painting then lets the look draw into the memory RC and copies that to the window.
 * Two window timers drive the fall of the bars and the progress strip. The look owns geometry and
 * images, while the meter owns values and options, so a change of size or options has to reach the
 * look through OnControlChanged. Handlers that call out keep a life guard and stop touching
 * members once it reports destruction.
 */
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"

#include "gui/controls/meter/VQDrawerControlHandlers.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CVQ_PeakMeterCtrl, CVQ_SimpleControl)

BEGIN_MESSAGE_MAP(CVQ_PeakMeterCtrl, CVQ_SimpleControl)
ON_WM_PAINT()
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ENABLE()
ON_WM_NCCALCSIZE()
ON_WM_SHOWWINDOW()
ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

CVQ_PeakMeterCtrl::CVQ_PeakMeterCtrl()
    : dbFloor(&m_self, &CVQ_PeakMeterCtrl::SetDbFloor, &CVQ_PeakMeterCtrl::GetDbFloor),
      dbCeiling(&m_self, &CVQ_PeakMeterCtrl::SetDbCeiling, &CVQ_PeakMeterCtrl::GetDbCeiling),
      lowLevel(&m_self, &CVQ_PeakMeterCtrl::GetLowLevel), highLevel(&m_self, &CVQ_PeakMeterCtrl::GetHighLevel),
      range(&m_self, &CVQ_PeakMeterCtrl::SetRange, &CVQ_PeakMeterCtrl::GetRange),
      barValues(&m_self, &CVQ_PeakMeterCtrl::SetBarValues, &CVQ_PeakMeterCtrl::GetBarValues),
      barCount(&m_self, &CVQ_PeakMeterCtrl::SetBarCount, &CVQ_PeakMeterCtrl::GetBarCount), m_self(this) {
    CreateLook();
}

// The window goes first, while every part of the meter still answers its messages.
CVQ_PeakMeterCtrl::~CVQ_PeakMeterCtrl() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    DeleteLook();
    m_self = nullptr;
}

// The old look is unregistered before a new one takes its place, so the property listeners hold
// one look at a time.
void CVQ_PeakMeterCtrl::CreateLook() {
    DeleteLook();
    m_look.reset(new CVQ_PeakMeterCtrlGUIBase);
    CVQPropertyChangedListenerAccu::AddListener(m_look.get(), 0);
}

void CVQ_PeakMeterCtrl::DeleteLook() {
    if (!m_look) return;
    // Unregister before the reset, or the listener list would keep a pointer to a deleted look.
    CVQPropertyChangedListenerAccu::RemoveListener(m_look.get());
    m_look.reset();
}

float CVQ_PeakMeterCtrl::GetDbFloor() const {
    return m_fDbFloor;
}

// Floor and ceiling are not checked against each other. With the floor at or above the ceiling,
// the logarithmic scale gives length 0.
void CVQ_PeakMeterCtrl::SetDbFloor(float db) {
    if (std::isfinite(db)) m_fDbFloor = db;
}

float CVQ_PeakMeterCtrl::GetDbCeiling() const {
    return m_fDbCeiling;
}

void CVQ_PeakMeterCtrl::SetDbCeiling(float db) {
    if (std::isfinite(db)) m_fDbCeiling = db;
}

int CVQ_PeakMeterCtrl::GetLowLevel() const {
    return m_nLowLevel;
}

int CVQ_PeakMeterCtrl::GetHighLevel() const {
    return m_nHighLevel;
}

float CVQ_PeakMeterCtrl::GetRange() const {
    return m_fRange;
}

void CVQ_PeakMeterCtrl::SetRange(float value) {
    if (std::isfinite(value)) m_fRange = std::fabs(value);
}

const tagsVQPMBAR* CVQ_PeakMeterCtrl::GetBarValues() const {
    return m_bars;
}

void CVQ_PeakMeterCtrl::SetBarValues(const tagsVQPMBAR*) {}

int CVQ_PeakMeterCtrl::GetBarCount() const {
    return m_nBarCount;
}

// Changes the count alone; bar positions and thicknesses stay as they are until SetBars or the
// look's SetBarThickness lays them out.
void CVQ_PeakMeterCtrl::SetBarCount(int count) {
    if (count >= 1 && count <= VQPM_MAX_BARS) m_nBarCount = static_cast<short>(count);
}

bool CVQ_PeakMeterCtrl::IsManaged() {
    return IsDrawerManaged(this);
}

DWORD CVQ_PeakMeterCtrl::GetClock() const {
    return ::timeGetTime();
}

DWORD CVQ_PeakMeterCtrl::StartTime() const {
    const DWORD now = GetClock();
    return now != 0 ? now : 1;
}

BYTE CVQ_PeakMeterCtrl::GetAlpha() const {
    return m_look ? static_cast<BYTE>(m_look->Alpha) : 255;
}

void CVQ_PeakMeterCtrl::SetAlpha(BYTE alpha) {
    if (m_look) m_look->Alpha = alpha;
}

// Options go first, because SetDib reads them to choose how an image is copied and whether the
// meter takes the background's size. The size is read after the images for the same reason.
void CVQ_PeakMeterCtrl::Init(float rangeValue, CVQ_DIBBase* background, CVQ_DIBBase* led, UINT flags,
                             const CVQRect<int>& placement, BOOL notifyCreated) {
    CLife life(LifeList());
    SetOptions(flags);
    // SetOptions may have destroyed the meter, so the guard is asked before m_look is read.
    if (life.Destroyed() || !m_look) return;
    if (background != nullptr) SetDib(VQPM_DIB_BACKGROUND, background, placement);
    if (led != nullptr) SetDib(VQPM_DIB_LED, led, placement);
    if (life.Destroyed()) return;
    SetRange(rangeValue);
    if ((flags & VQP_VOLTMETER) == 0) {
        const CVQSize<int> size = GetSize();
        m_look->length = (flags & VQP_HORIZONTAL) ? size.cx : size.cy;
        // Bar 0 fills the extent across the bars.
        m_look->SetBarThickness(0, 100.0f, m_nBarCount, this);
    }
    if ((flags & VQP_TIMED_RECOIL) && GetSafeHwnd() != NULL) {
        if (m_nRecoilTimer != kNoTimer) KillTimer(m_nRecoilTimer);
        m_nRecoilTimer = static_cast<UINT>(SetTimer(kRecoilTimer, kRecoilPeriod));
        // SetTimer gives 0 on failure. Storing kNoTimer instead makes IsRecoilTimerRunning false,
        // and SetLevel then lets bars drop at once rather than wait for ticks that never come.
        if (m_nRecoilTimer == 0) m_nRecoilTimer = kNoTimer;
        // One reading for all bars, so their delays begin together.
        const DWORD now = StartTime();
        for (int i = 0; i < VQPM_MAX_BARS; ++i)
            m_levelRecoilStart[i] = m_peakRecoilStart[i] = now;
    }
    // SWP_FRAMECHANGED makes Windows send WM_NCCALCSIZE again, which is where OnNcCalcSize drops
    // the frame; the other flags keep position, size and order.
    if ((flags & VQP_NO_PROGRESS_FRAME) && GetSafeHwnd() != NULL)
        SetWindowPos(nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    // Comes last because OnCreated can render, and by now options, images and range are set.
    if (notifyCreated && !life.Destroyed()) OnCreated();
}

// Resets the first count bars to empty with equal thickness. A bad count, or no look, leaves
// everything unchanged.
void CVQ_PeakMeterCtrl::SetBars(int count, int thickness, int gap, int firstOffset, COLORREF separationColour) {
    if (count < 1 || count > VQPM_MAX_BARS || !m_look) return;
    m_nBarCount = static_cast<short>(count);
    for (int i = 0; i < count; ++i) {
        m_bars[i].level = m_bars[i].peak = 0.0f;
        m_look->SetBar(i, thickness, gap, firstOffset);
    }
    SetSeparationColor(separationColour);
    Redraw(TRUE);
}

// The pixel positions go to the look and the level values stay here; LevelToPixel pairs them as
// the zone borders of the VQP_KELPEAK scale. No repaint is requested.
void CVQ_PeakMeterCtrl::SetHighLowPos(int headBufferPixels, int highPosPixels, int lowPosPixels,
                                      int highLevelValue, int lowLevelValue) {
    if (m_look) {
        m_look->headBuffer = headBufferPixels;
        m_look->highPos = highPosPixels;
        m_look->lowPos = lowPosPixels;
    }
    m_nHighLevel = highLevelValue;
    m_nLowLevel = lowLevelValue;
}

void CVQ_PeakMeterCtrl::SetRecoilParameters(int delayLevel, int accelerationLevel, int delayPeak,
                                            int accelerationPeak) {
    m_nRecoilDelayLevel = delayLevel;
    m_nRecoilAccelerationLevel = accelerationLevel;
    m_nRecoilDelayPeak = delayPeak;
    m_nRecoilAccelerationPeak = accelerationPeak;
}

void CVQ_PeakMeterCtrl::SetMaxColor(COLORREF colour, int thickness) {
    if (m_look) m_look->SetMaxColor(colour, thickness);
}

void CVQ_PeakMeterCtrl::SetMaxColors(const MaxColorEntry* entries, int count) {
    if (m_look) m_look->SetMaxColors(entries, count);
}

CVQRect<int> CVQ_PeakMeterCtrl::SetMaxDeflate(const CVQRect<int>& deflate) {
    if (!m_look) return CVQRect<int>();
    const CVQRect<int> previous = m_look->GetMaxDeflate();
    m_look->maxDeflate = deflate;
    return previous;
}

// 0xFFFFFFFF stands for "no colour" both ways: passed in, it leaves the colour alone and just
// reads it; returned, it means no look or a stored colour with a negative component.
COLORREF CVQ_PeakMeterCtrl::SetSeparationColor(COLORREF colour) {
    if (!m_look) return 0xFFFFFFFFu;
    const RGBAColor<short> old = m_look->GetSeparationColor();
    const COLORREF previous = (old.r < 0 || old.g < 0 || old.b < 0)
                                  ? 0xFFFFFFFFu
                                  : RGB(static_cast<BYTE>(old.r), static_cast<BYTE>(old.g), static_cast<BYTE>(old.b));
    if (colour != 0xFFFFFFFFu)
        m_look->separationColor = RGBAColor<short>(GetRValue(colour), GetGValue(colour), GetBValue(colour), 255);
    return previous;
}

BOOL CVQ_PeakMeterCtrl::SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement) {
    if (!m_look) return FALSE;
    const BOOL taken = m_look->SetDib(kind, image, placement, this);
    // Runs even if the image was refused, in which case the meter is sized to the background it
    // already has.
    if (kind == VQPM_DIB_BACKGROUND && (GetOptions() & VQP_BITMAP_SIZE)) {
        // A top-down DIB has a negative height, hence the absolute value.
        SmartPointer<CVQ_DIB> background = m_look->GetBackgroundDib();
        if (background.Get() != nullptr && !background->IsEmpty())
            SetSize(CVQSize<int>(background->GetWidth(), std::abs(background->GetHeight())));
    }
    return taken;
}

void CVQ_PeakMeterCtrl::SetProgressIndicationDib(CVQ_DIBBase* image, const CVQRect<int>& placement) {
    if (image != nullptr) SetDib(VQPM_DIB_PROGRESS, image, placement);
}

// Type 0 keeps the current type and a null offset keeps the current borders. The look's SetDib
// reads these options while it copies an image under VQP_GENERIC_GRAPHICS, so set them before the
// images.
void CVQ_PeakMeterCtrl::SetGenericType(int type, const CVQRect<int>* offset) {
    if (!m_look) return;
    SmartPointer<tagsVQGUIGenericOptions> options = m_look->GetGenericOptions();
    if (options.Get() == nullptr) return;
    // Edit a copy, not the shared object, which other holders of the smart pointer may still read.
    tagsVQGUIGenericOptions copy = *options;
    if (type != 0) copy.type = static_cast<WORD>(type);
    if (offset != nullptr) copy.borders = RECT{offset->left, offset->top, offset->right, offset->bottom};
    SetGenericOptions(&copy);
}

void CVQ_PeakMeterCtrl::SetGenericOptions(const tagsVQGUIGenericOptions* options) {
    if (!m_look || options == nullptr) return;
    m_look->genericOptions = SmartPointer<tagsVQGUIGenericOptions>(new tagsVQGUIGenericOptions(*options));
}

// With VQP_NEGATIVE the stored value is shifted down by the range: stored 45 with range 60 reads
// as -15. GetPeak shifts alike, so the two stay comparable.
float CVQ_PeakMeterCtrl::GetLevel(short i) const {
    if (!ValidBar(i)) return 0.0f;
    return (GetOptions() & VQP_NEGATIVE) ? m_bars[i].level - m_fRange : m_bars[i].level;
}

float CVQ_PeakMeterCtrl::GetPeak(short i) const {
    if (!ValidBar(i)) return 0.0f;
    return (GetOptions() & VQP_NEGATIVE) ? m_bars[i].peak - m_fRange : m_bars[i].peak;
}

// Accepts a peak below the current level. It marks the look dirty but invalidates nothing, so the
// marker moves with the next paint.
void CVQ_PeakMeterCtrl::SetPeak(int i, float v) {
    if (!ValidBar(i) || !std::isfinite(v)) return;
    m_bars[i].peak = v;
    if (m_look) m_look->MarkDirty();
}

int CVQ_PeakMeterCtrl::LevelToPixel(float value) {
    return m_look ? m_look->LevelToPixel(value, this) : 0;
}

bool CVQ_PeakMeterCtrl::SetLevel(int i, float level) {
    if (!ValidBar(i) || !std::isfinite(level)) return false;
    const short bar = static_cast<short>(i);
    m_bars[i].level = level;
    bool peakRaised = false;
    // Both sides carry the same shift, so this compares the stored values; an equal level leaves
    // the peak alone.
    if (GetLevel(bar) > GetPeak(bar)) {
        m_bars[i].peak = level;
        peakRaised = true;
    }
    const DWORD now = StartTime();
    // Each feed restarts both delays, also when the level is lower than before.
    m_levelRecoilStart[i] = m_peakRecoilStart[i] = now;
    if (!m_look) return true;
    const int shown = m_look->GetBarPixel(i);
    const int target = LevelToPixel(GetLevel(bar));
    // A fall is left to the recoil only while its timer runs, the level acceleration is not 0 and
    // the meter is no voltmeter.
    const bool falls = IsRecoilTimerRunning() && m_nRecoilAccelerationLevel != 0 &&
                       (GetOptions() & VQP_VOLTMETER) == 0;
    // Example with length 200, no head buffer, range 1 and 150 pixels shown: level 0.5 gives
    // target 100. With recoil the bar stays at 150 for RecoilTick to lower; without it, it drops
    // to 100. A target of 180 is shown at once in both cases.
    const int next = (target > shown || !falls) ? target : shown;
    m_look->SetBarPixel(i, next);
    // SetBarPixel marks the look dirty only if the length changes, and a peak can rise without
    // that, for instance when the bar is already at full length.
    if (peakRaised) m_look->MarkDirty();
    const CVQSize<int> size = GetSize();
    // Starts as the whole client area, because GetBarUpdateRect only narrows the sides it knows.
    RECT rect = {0, 0, size.cx, size.cy};
    // The peak marker may move anywhere along the bar: then the whole bar is drawn again.
    if (peakRaised && (GetOptions() & VQP_DRAWPEAKMAX))
        m_look->GetBarUpdateRect(i, 0, 0, &rect, this);
    else
        m_look->GetBarUpdateRect(i, next, shown, &rect, this);
    // An unchanged length leaves an empty strip, so a steady signal causes no repaint unless peak
    // marker or analog fading widen the rectangle.
    if (!IsRectEmpty(&rect)) InvalidateBarRect(rect, FALSE);
    return true;
}

// Does nothing before creation. The quiet state bit suppresses only the window's invalidation; the
// look is still marked dirty and a managing host is still told.
void CVQ_PeakMeterCtrl::Redraw(BOOL erase) {
    if (IsCreated() == 0) return;
    CLife life(LifeList());
    if ((GetState() & VQPM_STATE_QUIET) == 0) m_pendingPaint.Invalidate(this, nullptr, erase);
    if (m_look) m_look->OnControlChanged(this);
    // IsManaged queries outside the meter, so the guard is tested after it and before the last
    // member call.
    if (IsManaged() && !life.Destroyed()) Invalidate(true);
}

void CVQ_PeakMeterCtrl::InvalidateBarRect(const RECT& rect, BOOL erase) {
    CLife life(LifeList());
    m_pendingPaint.Invalidate(this, &rect, erase);
    if (m_look) m_look->OnControlChanged(this);
    if (IsManaged() && !life.Destroyed()) Invalidate(true);
}

// The DC is borrowed: it must be detached before returning, because the caller, such as Render
// with its CClientDC, destroys it right afterwards.
void CVQ_PeakMeterCtrl::RenderTo(CDC* dc) {
    if (!m_look || IsCreated() == 0) return;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(dc);
    m_look->DrawNormal(&rc, this);
    rc.DetachDC();
}

void CVQ_PeakMeterCtrl::PaintTo(CDC* dc, const RECT& client) {
    if (!m_look || IsCreated() == 0 || dc == nullptr) return;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(dc);
    m_look->DrawNormal(&rc, this);
    // The copy follows the drawing while dc is still attached; client sets where the picture
    // lands.
    rc.BlitMode(dc, &client, 0, 255);
    rc.DetachDC();
}

void CVQ_PeakMeterCtrl::Render() {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    RenderTo(&dc);
}

// The base finishes first; a listener it reaches may destroy the meter, so the guard comes before
// the drawer set-up.
void CVQ_PeakMeterCtrl::OnCreated() {
    CLife life(LifeList());
    CVQ_ControlBase::OnCreated();
    if (!life.Destroyed()) FinishDrawerControlCreation(this, GetControlRC());
}

void CVQ_PeakMeterCtrl::OnPaint() {
    // Noted before drawing starts, so an invalidation made during the paint is not taken as
    // covered by it.
    m_pendingPaint.Painted();
    PaintDrawerControl(this, [this](CDC* dc, const RECT& client) { PaintTo(dc, client); });
}

void CVQ_PeakMeterCtrl::OnTimer(UINT_PTR nIDEvent) {
    // The kNoTimer test keeps an event whose id equals the idle value from passing as a running
    // timer.
    if (m_nRecoilTimer != kNoTimer && nIDEvent == m_nRecoilTimer) {
        RecoilTick();
        return;
    }
    if (m_nProgressTimer != kNoTimer && nIDEvent == m_nProgressTimer) {
        ProgressTick();
        return;
    }
    CVQ_SimpleControl::OnTimer(nIDEvent);
}

void CVQ_PeakMeterCtrl::ProgressTick() {
    // Kind 1 moves the strip one step on; StopProgressTimer uses kind 2 to put it back to the
    // start.
    if (m_look) m_look->StepProgress(1, this);
    Redraw(FALSE);
}

// Restarts a running timer with the new period, leaving the strip where it is. A period of 0
// becomes 1 ms.
void CVQ_PeakMeterCtrl::StartProgressTimer(UINT period) {
    if (GetSafeHwnd() == NULL) return;
    if (m_nProgressTimer != kNoTimer) KillTimer(m_nProgressTimer);
    m_nProgressTimer = static_cast<UINT>(SetTimer(kProgressTimer, period != 0 ? period : 1));
    if (m_nProgressTimer == 0) m_nProgressTimer = kNoTimer;
}

void CVQ_PeakMeterCtrl::StopProgressTimer() {
    // Stop the timer before clearing VQP_PROGRESS_INDICATION: without the flag this returns at
    // once, and the timer runs until OnDestroy kills it.
    if ((GetOptions() & VQP_PROGRESS_INDICATION) == 0 || m_nProgressTimer == kNoTimer) return;
    if (GetSafeHwnd() != NULL) KillTimer(m_nProgressTimer);
    m_nProgressTimer = kNoTimer;
    if (m_look) m_look->StepProgress(2, this);
    Redraw(FALSE);
}

// Timers go before listeners are told, so no tick reaches a meter that is being torn down.
void CVQ_PeakMeterCtrl::OnDestroy() {
    CLife life(LifeList());
    if (m_nRecoilTimer != kNoTimer) {
        KillTimer(m_nRecoilTimer);
        m_nRecoilTimer = kNoTimer;
    }
    StopProgressTimer();
    // A timer that the flags no longer stop goes with the window too.
    if (m_nProgressTimer != kNoTimer) {
        KillTimer(m_nProgressTimer);
        m_nProgressTimer = kNoTimer;
    }
    if (life.Destroyed()) return;
    // False means a listener destroyed the meter, so neither the drawer list nor Default may be
    // touched.
    if (!FireDestroyed(this)) return;
    CVQMemoryRCDrawerListenerAccu::Clear();
    Default();
}

void CVQ_PeakMeterCtrl::OnSize(UINT nType, int cx, int cy) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    if (life.Destroyed() || !m_look) return;
    // The memory RC must have the new size before Redraw leads to drawing into it.
    GetControlRC().SetSize(GetSize());
    // Needed besides Redraw, which returns early before creation. If both run, the second finds
    // the length unchanged and does not scale the bars twice.
    m_look->OnControlChanged(this);
    Redraw(FALSE);
}

void CVQ_PeakMeterCtrl::OnEnable(BOOL bEnable) {
    CVQ_SimpleControl::OnEnable(bEnable);
}

void CVQ_PeakMeterCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {
    // Without the frame the client area is the whole window.
    if (GetOptions() & VQP_NO_PROGRESS_FRAME) return;
    Default();
}

void CVQ_PeakMeterCtrl::OnShowWindow(BOOL bShow, UINT nStatus) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnShowWindow(bShow, nStatus);
    if (!life.Destroyed()) ReportDrawerShown(this, bShow);
}

void CVQ_PeakMeterCtrl::OnWindowPosChanging(WINDOWPOS* position) {
    CLife life(LifeList());
    // Default processing may still alter the WINDOWPOS, so the report waits for it and carries the
    // final values.
    Default();
    if (!life.Destroyed()) ReportDrawerPosition(this, position);
}
