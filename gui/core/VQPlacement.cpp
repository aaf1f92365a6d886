#include "gui/core/VQPlacement.h"

#include "gui/core/VQGUILibraryStartup.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr UINT kSizeFlagsMove = SWP_NOZORDER | SWP_NOACTIVATE;
constexpr UINT kLastControlId = 0xE000;
// Base units that dialogs are laid out for: 10000 dialog units map to these pixels.
constexpr double kTargetMappedRight = 15000.0;
constexpr double kTargetMappedBottom = 16250.0;

HWND HandleOf(CWnd* window) {
    HWND h = window ? window->GetSafeHwnd() : nullptr;
    return h && ::IsWindow(h) ? h : nullptr;
}

// size x percent / 100, rounded half away from zero.
int Percent(int size, int percent) {
    return static_cast<int>(std::lround(static_cast<double>(size) * percent / 100.0));
}

int Width(const RECT& r) {
    return r.right - r.left;
}

int Height(const RECT& r) {
    return r.bottom - r.top;
}

// One axis of the percentage placement. Answers true when the axis was placed.
bool PlacePercentAxis(LONG& low, LONG& high, LONG refLow, int size, int lowAnchor, int highAnchor,
                      int percentAnchor, int flags, int sizeFlag, int lowOffset, int highOffset) {
    if (lowAnchor == percentAnchor && highAnchor == percentAnchor && (flags & sizeFlag)) {
        low = refLow + Percent(size, lowOffset);
        high = refLow + Percent(size, highOffset);
        return true;
    }
    if (flags == sizeFlag) {
        if (lowAnchor == percentAnchor && highAnchor == 0) {
            low = high - Percent(size, lowOffset);
            return true;
        }
        if (highAnchor == percentAnchor && lowAnchor == 0) {
            high = low + Percent(size, highOffset);
            return true;
        }
        return false;
    }
    if (lowAnchor == percentAnchor) {
        const LONG width = high - low;
        low = refLow + Percent(size, lowOffset);
        high = low + width;
        return true;
    }
    if (highAnchor == percentAnchor) {
        const LONG width = high - low;
        high = refLow + Percent(size, highOffset);
        low = high - width;
        return true;
    }
    return false;
}

// Attaches one edge of rect to the reference edge that its anchor names.
void AttachEdge(RECT& rect, const RECT& reference, LONG RECT::*edge, LONG RECT::*opposite, int anchor,
                int offset, int flags) {
    LONG referenceEdge = 0;
    int sizeFlag = 0;
    switch (anchor) {
    case VQGUI_LEFT:
        referenceEdge = reference.left, sizeFlag = VQGUI_SIZEX;
        break;
    case VQGUI_RIGHT:
        referenceEdge = reference.right, sizeFlag = VQGUI_SIZEX;
        break;
    case VQGUI_TOP:
        referenceEdge = reference.top, sizeFlag = VQGUI_SIZEY;
        break;
    case VQGUI_BOTTOM:
        referenceEdge = reference.bottom, sizeFlag = VQGUI_SIZEY;
        break;
    default:
        return;
    }
    const LONG moved = referenceEdge - offset - rect.*edge;
    rect.*edge += moved;
    if (!(flags & sizeFlag)) rect.*opposite += moved;
}

bool ResizesAnyAxis(const VQAnchors& a, int flags) {
    return (flags & (VQGUI_SIZEX | VQGUI_SIZEY)) || a.left == VQGUI_PERCENT_WIDTH ||
           a.right == VQGUI_PERCENT_WIDTH || a.top == VQGUI_PERCENT_HEIGHT ||
           a.bottom == VQGUI_PERCENT_HEIGHT;
}

// Places window at the screen rectangle computed against reference, and invalidates old and new
// areas when asked; invalidateIn receives the old area (null: the window's parent).
void PlaceAgainst(HWND window, const RECT& reference, const VQAnchors& anchors, int flags,
                  const RECT& offsets, UINT extraFlags, const POINT* shift, HWND invalidateIn) {
    RECT rect;
    ::GetWindowRect(window, &rect);
    RECT old = rect;
    ComputeAnchoredRect(rect, reference, anchors, flags, offsets, shift);
    UINT sizeFlags = kSizeFlagsMove;
    if (!ResizesAnyAxis(anchors, flags)) sizeFlags |= SWP_NOSIZE;
    CWnd* wrapper = CWnd::FromHandle(window);
    ScreenToParentClient(wrapper, &rect);
    ::SetWindowPos(window, nullptr, rect.left, rect.top, Width(rect), Height(rect), extraFlags | sizeFlags);
    if (!(flags & VQGUI_INVALIDATE)) return;
    HWND area = invalidateIn ? invalidateIn : ::GetParent(window);
    if (area) {
        ::MapWindowPoints(nullptr, area, reinterpret_cast<POINT*>(&old), 2);
        ::InvalidateRect(area, &old, TRUE);
    }
    ::InvalidateRect(window, nullptr, TRUE);
}

// Moves one edge of rect to a new place; without resize the opposite edge follows.
void MoveEdge(RECT& rect, LONG RECT::*edge, LONG RECT::*opposite, LONG place, bool resize) {
    const LONG moved = place - rect.*edge;
    rect.*edge = place;
    if (!resize) rect.*opposite += moved;
}

} // namespace

void ComputeAnchoredRect(RECT& rect, const RECT& reference, const VQAnchors& anchors, int flags,
                         const RECT& offsets, const POINT* shift) {
    const bool horizontal =
        PlacePercentAxis(rect.left, rect.right, reference.left, Width(reference), anchors.left, anchors.right,
                         VQGUI_PERCENT_WIDTH, flags, VQGUI_SIZEX, offsets.left, offsets.right);
    const bool vertical =
        PlacePercentAxis(rect.top, rect.bottom, reference.top, Height(reference), anchors.top, anchors.bottom,
                         VQGUI_PERCENT_HEIGHT, flags, VQGUI_SIZEY, offsets.top, offsets.bottom);
    if (!horizontal && !vertical) {
        AttachEdge(rect, reference, &RECT::left, &RECT::right, anchors.left, offsets.left, flags);
        AttachEdge(rect, reference, &RECT::top, &RECT::bottom, anchors.top, offsets.top, flags);
        AttachEdge(rect, reference, &RECT::right, &RECT::left, anchors.right, offsets.right, flags);
        AttachEdge(rect, reference, &RECT::bottom, &RECT::top, anchors.bottom, offsets.bottom, flags);
    }
    if (flags & VQGUI_CENTER) {
        LONG dx = (reference.left + reference.right) / 2 - (rect.left + rect.right) / 2;
        LONG dy = (reference.top + reference.bottom) / 2 - (rect.top + rect.bottom) / 2;
        if (shift) dx += shift->x, dy += shift->y;
        if (!(flags & VQGUI_CENTERX)) dx = 0;
        if (!(flags & VQGUI_CENTERY)) dy = 0;
        ::OffsetRect(&rect, dx, dy);
    }
}

void PlaceWindowRelative(CWnd* window, CWnd* reference, const VQAnchors& anchors, int flags,
                         const RECT& offsets, UINT extraFlags, const POINT* shift) {
    HWND own = HandleOf(window), ref = HandleOf(reference);
    if (!own || !ref) return;
    RECT frame;
    ::GetWindowRect(ref, &frame);
    PlaceAgainst(own, frame, anchors, flags, offsets, extraFlags, shift, nullptr);
}

void PlaceWindowInClient(CWnd* window, CWnd* host, const VQAnchors& anchors, int flags, const RECT& offsets,
                         UINT extraFlags, const POINT* shift) {
    HWND own = HandleOf(window), client = HandleOf(host);
    if (!own || !client) return;
    RECT frame;
    ::GetClientRect(client, &frame);
    ::MapWindowPoints(client, nullptr, reinterpret_cast<POINT*>(&frame), 2);
    PlaceAgainst(own, frame, anchors, flags, offsets, extraFlags, shift, client);
}

void AttachWindowEdgesImpl(CWnd* window, CWnd* reference, int referenceEdges, int ownEdges, bool resize,
                           const POINT* offset, UINT extraFlags) {
    HWND own = HandleOf(window), ref = HandleOf(reference);
    if (!own || !ref) return;
    RECT rect, frame;
    ::GetWindowRect(own, &rect);
    ::GetWindowRect(ref, &frame);
    const LONG dx = offset ? offset->x : 0, dy = offset ? offset->y : 0;
    const int W = ownEdges, E = referenceEdges;
    if ((W & VQGUI_LEFT) && (E & VQGUI_LEFT))
        MoveEdge(rect, &RECT::left, &RECT::right, frame.left + dx, resize);
    if ((W & VQGUI_LEFT) && (E & VQGUI_RIGHT))
        MoveEdge(rect, &RECT::left, &RECT::right, frame.right + dx, resize);
    if ((W & VQGUI_RIGHT) && (E & VQGUI_LEFT))
        MoveEdge(rect, &RECT::right, &RECT::left, frame.left - dx, resize);
    if ((W & VQGUI_RIGHT) && (E & VQGUI_RIGHT))
        MoveEdge(rect, &RECT::right, &RECT::left, frame.right - dx, resize);
    if ((W & VQGUI_TOP) && (E & VQGUI_TOP)) MoveEdge(rect, &RECT::top, &RECT::bottom, frame.top + dy, resize);
    if ((W & VQGUI_TOP) && (E & VQGUI_BOTTOM))
        MoveEdge(rect, &RECT::top, &RECT::bottom, frame.bottom + dy, resize);
    if ((W & VQGUI_BOTTOM) && (E & VQGUI_TOP))
        MoveEdge(rect, &RECT::bottom, &RECT::top, frame.top - dy, resize);
    if ((W & VQGUI_BOTTOM) && (E & VQGUI_BOTTOM))
        MoveEdge(rect, &RECT::bottom, &RECT::top, frame.bottom - dy, resize);
    ScreenToParentClient(window, &rect);
    UINT flags = extraFlags | kSizeFlagsMove;
    if (!resize) flags |= SWP_NOSIZE;
    ::SetWindowPos(own, nullptr, rect.left, rect.top, Width(rect), Height(rect), flags);
    if (W & VQGUI_INVALIDATE) ::InvalidateRect(own, nullptr, TRUE);
    if (E & VQGUI_INVALIDATE) ::InvalidateRect(ref, nullptr, TRUE);
}

bool RescaleDialogFromDialogUnitsImpl(CWnd* window) {
    HWND dialog = HandleOf(window);
    if (!dialog) return false;
    RECT mapped = {1000, 1000, 10000, 10000};
    if (!::MapDialogRect(dialog, &mapped) || mapped.right <= 0 || mapped.bottom <= 0) return false;
    if (mapped.right == kTargetMappedRight && mapped.bottom == kTargetMappedBottom) return true;
    const double sx = kTargetMappedRight / mapped.right, sy = kTargetMappedBottom / mapped.bottom;
    RECT client, frame;
    ::GetClientRect(dialog, &client);
    ::GetWindowRect(dialog, &frame);
    auto grow = [](LONG v, double s) { return static_cast<LONG>(v * s) - v; };
    const LONG dw = grow(client.right, sx) - grow(client.left, sx);
    const LONG dh = grow(client.bottom, sy) - grow(client.top, sy);
    ::SetWindowPos(dialog, nullptr, 0, 0, Width(frame) + dw, Height(frame) + dh,
                   SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    for (HWND child = ::GetWindow(dialog, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        ::GetWindowRect(child, &r);
        ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        r.left = static_cast<LONG>(r.left * sx), r.right = static_cast<LONG>(r.right * sx);
        r.top = static_cast<LONG>(r.top * sy), r.bottom = static_cast<LONG>(r.bottom * sy);
        UINT flags = SWP_NOSENDCHANGING | SWP_NOACTIVATE | SWP_NOZORDER;
        char className[16] = {};
        ::GetClassNameA(child, className, sizeof className);
        if (std::strcmp(className, "Static") == 0 && (::GetWindowLongA(child, GWL_STYLE) & SS_REALSIZEIMAGE))
            flags |= SWP_NOSIZE;
        ::SetWindowPos(child, nullptr, r.left, r.top, Width(r), Height(r), flags);
    }
    return true;
}

bool ExcludeSiblingWindowsFromClip(CDC* dc, CWnd* window) {
    HWND own = HandleOf(window);
    HDC hdc = dc ? dc->GetSafeHdc() : nullptr;
    if (!own || !hdc) return false;
    RECT area;
    ::GetWindowRect(own, &area);
    for (HWND w = ::GetWindow(own, GW_HWNDFIRST); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
        if (w == own || !::IsWindowVisible(w)) continue;
        RECT r;
        ::GetWindowRect(w, &r);
        if (r.left < area.left || r.top < area.top || r.right > area.right || r.bottom > area.bottom)
            continue;
        ::ExcludeClipRect(hdc, r.left - area.left, r.top - area.top, r.right - area.left,
                          r.bottom - area.top);
    }
    return true;
}

UINT GetFreeControlIdImpl(CWnd* window) {
    return GetFreeControlIdImpl(HandleOf(window));
}

UINT GetFreeControlIdImpl(HWND parent) {
    if (!parent || !::IsWindow(parent)) return 0;
    for (UINT id = static_cast<UINT>(GetFirstFreeControlID()); id <= kLastControlId; ++id)
        if (!::GetDlgItem(parent, static_cast<int>(id))) return id;
    return 0;
}

bool AdjustWindowRectForWnd(CWnd* window, RECT* rect) {
    HWND own = HandleOf(window);
    if (!own || !rect) return false;
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(own, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(::GetWindowLongA(own, GWL_EXSTYLE));
    const BOOL menu = !(style & WS_CHILD) && ::GetMenu(own) != nullptr;
    ::AdjustWindowRectEx(rect, style, menu, exStyle);
    return true;
}

bool ScreenToParentClient(CWnd* window, RECT* rect) {
    HWND own = HandleOf(window);
    if (!own || !rect || !(::GetWindowLongA(own, GWL_STYLE) & WS_CHILD)) return false;
    HWND parent = ::GetParent(own);
    if (!parent) return false;
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(rect), 2);
    return true;
}

namespace {

std::vector<ControlWindowShower>& Showers() {
    static std::vector<ControlWindowShower> showers;
    return showers;
}

} // namespace

void AddControlWindowShower(ControlWindowShower shower) {
    std::vector<ControlWindowShower>& showers = Showers();
    if (shower != nullptr && std::find(showers.begin(), showers.end(), shower) == showers.end())
        showers.push_back(shower);
}

bool ShowControlWindow(CWnd* window, int command) {
    if (!HandleOf(window)) return false;
    for (ControlWindowShower shower : Showers())
        if (shower(window, command)) return true;
    window->ShowWindow(command);
    return true;
}

void InitScrollInfo(SCROLLINFO& info) {
    std::memset(&info, 0, sizeof info);
    info.cbSize = sizeof info;
}
