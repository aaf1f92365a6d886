// A window's invalidations while its paint is pending: one that the pending update already covers is
// not passed to the window again (under Wine each InvalidateRect is a call to the window server).
// The window's WM_PAINT handler calls Painted before it begins to paint.
#pragma once

#include "platform/WinCommon.h"

class CWnd;

class CVQPendingPaint {
public:
    // rect null: the whole client area. True when the window was asked to invalidate.
    bool Invalidate(CWnd* window, const RECT* rect, BOOL erase);
    void Painted();
    bool IsPending() const { return m_pending; }

private:
    bool m_pending = false;
    bool m_whole = false;
    bool m_erase = false;
    RECT m_rect = {0, 0, 0, 0};
};
