/*
 * Shows one frame of a strip bitmap and steps through a range of frames on timer ticks.
 * SetAnimation checks its range against the strip's frame count, so SetStrip comes first. Start
 * gets a timer from the owner control, Tick advances m_frame and asks the owner for a repaint, and
 * the Draw methods copy the current frame to the place the owner reports. Without an owner nothing
 * is animated or drawn.
 */
#include "gui/controls/icon/VQAnimatedIcon.h"

#include "gui/graphics/IVQMemoryRC.h"
#include "gui/graphics/VQ_DIBCache.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Clamped before the cast, since a BYTE would wrap: 300 becomes 255 instead of 44, and -5 becomes
// 0.
BYTE ClampAlpha(short alpha) {
    return static_cast<BYTE>(std::min<short>(255, std::max<short>(0, alpha)));
}

} // namespace

CVQAnimatedIcon::CVQAnimatedIcon(IVQAnimatedIconControl* owner) : m_owner(owner) {}

CVQAnimatedIcon::~CVQAnimatedIcon() = default;

bool CVQAnimatedIcon::SetStrip(const CVQ_DIBBase* source, const RECT* sourceRect, UINT frameCount,
                               UINT drawFlags) {
    if (source == nullptr || sourceRect == nullptr || frameCount == 0) return false;
    m_strip.Release();
    SmartPointer<CVQ_DIB> strip = CVQ_DIBCache::GetInstance().GetDIB(source, sourceRect);
    if (!strip.Get() || strip->IsEmpty()) return false;
    m_strip = strip;
    // Count and flags change only on success. m_frame stays, and PrepareDraw draws nothing if it
    // lies past the new strip's end.
    m_frameCount = frameCount;
    m_drawFlags = drawFlags;
    return true;
}

RECT CVQAnimatedIcon::SetOffset(RECT offset) {
    const RECT previous = m_offset;
    m_offset = offset;
    return previous;
}

UINT CVQAnimatedIcon::SetFrame(UINT frame) {
    const UINT previous = m_frame;
    m_frame = frame;
    return previous;
}

UINT CVQAnimatedIcon::GetFrameWidth() const {
    if (!m_strip.Get() || m_frameCount == 0) return 0;
    // Integer division: 100 pixels in 3 frames give 33 each, and the last column is not shown.
    return static_cast<UINT>(std::max(0, m_strip->GetWidth())) / m_frameCount;
}

int CVQAnimatedIcon::GetFrameSourceX(UINT frame) const {
    return static_cast<int>(GetFrameWidth() * frame);
}

bool CVQAnimatedIcon::SetAnimation(const IconAnimationParams* params) {
    if (params == nullptr || params->first > params->last || params->first >= m_frameCount ||
        params->last >= m_frameCount)
        return false;
    // If a timer is running, the new range counts from the next Tick but the new period only from
    // the next Start.
    m_sequence = *params;
    return true;
}

void CVQAnimatedIcon::Start() {
    // No strip, nothing to animate: no timer either.
    if (m_owner == nullptr || m_timerId != 0 || !m_strip.Get() || m_frameCount == 0) return;
    m_cycleCounter = 0;
    m_frame = m_sequence.first;
    // A returned 0 counts as not running, so Start can be tried again.
    m_timerId = m_owner->StartIconTimer(kTimerId, m_sequence.period);
}

void CVQAnimatedIcon::Stop(bool rewind) {
    if (m_owner == nullptr) return;
    if (m_timerId != 0) {
        m_owner->StopIconTimer(m_timerId);
        m_timerId = 0;
    }
    // Rewinding also works when no timer runs.
    if (rewind) {
        m_frame = m_sequence.first;
        m_owner->InvalidateIcon();
    }
}

// With first 2, last 4 and cycles 2 the frames are 2, 3, 4, 2, 3, 4; the next tick raises the
// counter to 2 and stops with frame 4 still current.
void CVQAnimatedIcon::Tick() {
    if (m_owner == nullptr) return;
    UINT next = m_frame;
    if (m_sequence.hold == 0) {
        next = m_frame + 1;
        if (next > m_sequence.last) {
            ++m_cycleCounter;
            if (m_sequence.cycles != 0 && m_cycleCounter == m_sequence.cycles) {
                Stop(false);
                return;
            }
            next = m_sequence.first;
        }
    }
    m_frame = next;
    m_owner->InvalidateIcon();
}

bool CVQAnimatedIcon::PrepareDraw(POINT* at, int* width, int* height) {
    if (m_owner == nullptr || !m_strip.Get() || m_frameCount == 0 || m_frame >= m_frameCount) return false;
    // A DIB's height may be negative to mark its row order, hence abs.
    const SIZE stripSize = {m_strip->GetWidth(), std::abs(m_strip->GetHeight())};
    RECT rect = {0, 0, 0, 0};
    m_owner->GetIconRect(&rect, &stripSize);
    *at = POINT{rect.left, rect.top};
    *width = static_cast<int>(GetFrameWidth());
    *height = stripSize.cy;
    return *width > 0 && *height > 0;
}

void CVQAnimatedIcon::DrawToDC(CDC* dc) {
    POINT at;
    int width = 0;
    int height = 0;
    if (dc == nullptr || dc->GetSafeHdc() == NULL || !PrepareDraw(&at, &width, &height)) return;
    const int srcX = GetFrameSourceX(m_frame);
    // m_alpha takes effect on 32-bit strips; other depths use the key colour and ignore it.
    if (m_strip->GetBitCount() == 32)
        m_strip->DrawPart(dc, at.x, at.y, width, height, srcX, 0, ClampAlpha(m_alpha));
    else
        m_strip->DrawTransparent(dc, at.x, at.y, srcX, 0, width, height, 0xFF00FF);
}

void CVQAnimatedIcon::DrawToMemoryRC(IVQMemoryRC* rc) {
    POINT at;
    int width = 0;
    int height = 0;
    if (rc == nullptr || !PrepareDraw(&at, &width, &height)) return;
    m_strip->DrawPartToMemoryRC(rc, at.x, at.y, width, height, GetFrameSourceX(m_frame), 0,
                                ClampAlpha(m_alpha));
}
