#include "gui/core/VQPendingPaint.h"

#include "platform/mfc/MfcWnd.h"

namespace {

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace

bool CVQPendingPaint::Invalidate(CWnd* window, const RECT* rect, BOOL erase) {
    if (window == nullptr || window->GetSafeHwnd() == NULL) return false;
    if (rect != nullptr && IsRectEmpty(rect)) return false;
    const bool erases = erase != FALSE;
    if (m_pending && (!erases || m_erase) && (m_whole || (rect != nullptr && Contains(m_rect, *rect))))
        return false;
    // The pending update grows to one rectangle holding both, so that later parts inside it are covered.
    RECT asked = {0, 0, 0, 0};
    const bool whole = rect == nullptr || (m_pending && m_whole);
    if (!whole) {
        asked = *rect;
        if (m_pending) UnionRect(&asked, &m_rect, rect);
    }
    window->InvalidateRect(whole ? nullptr : &asked, erase);
    m_erase = (m_pending && m_erase) || erases;
    m_pending = true;
    m_whole = whole;
    m_rect = asked;
    return true;
}

void CVQPendingPaint::Painted() {
    m_pending = false;
    m_whole = false;
    m_erase = false;
    m_rect = RECT{0, 0, 0, 0};
}
