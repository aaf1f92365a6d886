/*
 * Forwards a control's icon calls to one icon object, made on first need, and gives that icon a
 * timer, a rectangle and a repaint path. The setters, GetIconDIB and the animation calls make the
 * icon; the count, index, offset, alpha and draw calls do not and fall back to a default or do
 * nothing. The icon's place comes from the listeners, and ticks return through OnTimer to the
 * icon.
 */
#include "gui/controls/icon/VQAnimatedIconControl.h"

#include "gui/controls/icon/VQAnimatedIcon.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/graphics/IVQMemoryRC.h"

// IconAlpha is a member declared before m_self, so at this point it can only take the address of
// m_self, not yet its value.
CVQAnimatedIconControl::CVQAnimatedIconControl(void* owner)
    : IconAlpha(&m_self, &CVQAnimatedIconControl::SetIconAlpha, &CVQAnimatedIconControl::GetIconAlpha),
      m_ownerObject(owner), m_self(this), m_timer(new vqlibs::timing::WindowsTimer) {
    m_timer->Add(this);
}

CVQAnimatedIconControl::~CVQAnimatedIconControl() {
    // The timer is stopped and unhooked before the icon goes, so that no tick can reach a deleted
    // icon.
    m_timer->Stop();
    m_timer->Remove(this);
    if (m_timer->GetSafeHwnd() != NULL) m_timer->DestroyWindow();
    m_timer.reset();
    m_icon.reset();
    m_self = nullptr;
}

// CreateAnimatedIcon is virtual and may answer null, so callers test the result.
IVQAnimatedIcon* CVQAnimatedIconControl::EnsureIcon() {
    if (!m_icon) m_icon.reset(CreateAnimatedIcon());
    return m_icon.get();
}

IVQAnimatedIcon* CVQAnimatedIconControl::CreateAnimatedIcon() {
    return new CVQAnimatedIcon(this);
}

bool CVQAnimatedIconControl::SetIconDIB(const CVQ_DIBBase* source, const RECT* sourceRect, UINT count,
                                        UINT flags) {
    IVQAnimatedIcon* icon = EnsureIcon();
    return icon != nullptr && icon->SetStrip(source, sourceRect, count, flags);
}

CVQ_DIB* CVQAnimatedIconControl::GetIconDIB() {
    IVQAnimatedIcon* icon = EnsureIcon();
    return icon ? icon->GetStripDIB() : nullptr;
}

UINT CVQAnimatedIconControl::GetIconCount() {
    return m_icon ? m_icon->GetFrameCount() : 0;
}

RECT CVQAnimatedIconControl::SetIconOffset(RECT offset) {
    IVQAnimatedIcon* icon = EnsureIcon();
    return icon ? icon->SetOffset(offset) : RECT{0, 0, 0, 0};
}

RECT CVQAnimatedIconControl::GetIconOffset() {
    return m_icon ? m_icon->GetOffset() : RECT{0, 0, 0, 0};
}

UINT CVQAnimatedIconControl::SetIconIndex(UINT index) {
    IVQAnimatedIcon* icon = EnsureIcon();
    return icon ? icon->SetFrame(index) : 0;
}

UINT CVQAnimatedIconControl::GetIconIndex() {
    return m_icon ? m_icon->GetFrame() : 0;
}

// True means that an icon exists, not that a listener answered. A listener rectangle of (10, 10,
// 50, 40) with offset (2, 3, 4, 5) gives (12, 13, 46, 35).
bool CVQAnimatedIconControl::GetIconRect(RECT* out, const SIZE*) {
    if (out == nullptr || !m_icon) return false;
    RECT rect = {0, 0, 0, 0};
    CVQ_Sender sender(m_ownerObject, 0);
    FireQueryRect(&sender, &rect);
    const RECT offset = m_icon->GetOffset();
    rect.left += offset.left;
    rect.top += offset.top;
    rect.right -= offset.right;
    rect.bottom -= offset.bottom;
    *out = rect;
    return true;
}

RECT CVQAnimatedIconControl::InsetClientRect(SIZE client, bool scaleWithDpi, const SIZE* imageSize) {
    const RECT offset = GetIconOffset();
    RECT rect = {offset.left, offset.top, client.cx - offset.right, client.cy - offset.bottom};
    if (scaleWithDpi && imageSize != nullptr) {
        const int halfWidth = imageSize->cx / 2;
        const int halfHeight = imageSize->cy / 2;
        // With an image 32 wide, a left inset of 10 and 144 dpi, the centre moves from 26 to 39
        // and the left edge becomes 39 - 16 = 23.
        rect.left = ::MulDiv(halfWidth + offset.left, VQCoreSettings().dpiX, 96) - halfWidth;
        rect.top = ::MulDiv(halfHeight + offset.top, VQCoreSettings().dpiY, 96) - halfHeight;
    }
    return rect;
}

// Without an icon the rectangle stays all zero and the listeners are still told.
bool CVQAnimatedIconControl::InvalidateIcon() {
    RECT rect = {0, 0, 0, 0};
    const SIZE none = {0, 0};
    GetIconRect(&rect, &none);
    CVQ_Sender sender(m_ownerObject, 0);
    static_cast<void>(FireInvalidate(&sender, &rect, 0));
    return true;
}

UINT CVQAnimatedIconControl::StartIconTimer(UINT id, UINT interval) {
    m_timer->SetInterval(interval);
    // The handle is kept because OnTimer compares it with the icon's timer id.
    m_timerHandle = m_timer->Start(id);
    return static_cast<UINT>(m_timerHandle);
}

// The id is ignored: there is one timer to stop.
bool CVQAnimatedIconControl::StopIconTimer(UINT) {
    return m_timer->Stop();
}

bool CVQAnimatedIconControl::SetIconAnimation(const IconAnimationParams* params) {
    IVQAnimatedIcon* icon = EnsureIcon();
    return icon != nullptr && icon->SetAnimation(params);
}

void CVQAnimatedIconControl::StartIconAnimation() {
    if (IVQAnimatedIcon* icon = EnsureIcon()) icon->Start();
}

void CVQAnimatedIconControl::StopIconAnimation(bool rewind) {
    if (IVQAnimatedIcon* icon = EnsureIcon()) icon->Stop(rewind);
}

bool CVQAnimatedIconControl::IsIconTimerRunning() {
    return m_timer->IsRunning();
}

void CVQAnimatedIconControl::DrawIcon(IVQMemoryRC* rc) {
    if (!m_icon || rc == nullptr) return;
    if (m_icon->GetDrawFlags() & VQICON_FLG_DRAW_PERPIXELALPHA)
        m_icon->DrawToMemoryRC(rc);
    else
        m_icon->DrawToDC(rc->GetDC());
}

void CVQAnimatedIconControl::DrawIconToDC(CDC* dc) {
    if (m_icon) m_icon->DrawToDC(dc);
}

short CVQAnimatedIconControl::GetIconAlpha() const {
    return m_icon ? m_icon->GetAlpha() : 255;
}

void CVQAnimatedIconControl::SetIconAlpha(short alpha) {
    if (m_icon) m_icon->SetAlpha(alpha);
}

void CVQAnimatedIconControl::OnTimer(vqlibs::timing::TimerEvent&) {
    // An icon whose timer id is 0, or differs from the handle of the last start, gets no tick.
    if (!m_icon || m_icon->GetTimerId() == 0 || m_icon->GetTimerId() != m_timerHandle) return;
    // The tick may destroy this control: nothing of it is touched afterwards.
    m_icon->Tick();
}
