/*
 * GetWindowRgn fills a scratch region that SetWindowRgn then hands to the destination window, so
 * the region is deleted here on the paths where that hand-over did not happen.
 */
#include "gui/graphics/CopyWindowRegion.h"

bool CopyWindowRegion(CWnd* destination, CWnd* source) {
    HWND from = source ? source->GetSafeHwnd() : NULL;
    if (from == NULL) return false;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    if (region == NULL) return false;
    HWND to = destination ? destination->GetSafeHwnd() : NULL;
    if (::GetWindowRgn(from, region) != ERROR && to != NULL && ::IsWindow(to) &&
        ::SetWindowRgn(to, region, TRUE))
        return true;
    ::DeleteObject(region);
    return false;
}
