// Anchored placement of windows, edge attachment, dialog rescaling and small window helpers.
#pragma once

#include "platform/mfc/Mfc.h"

// Anchors of an edge: a horizontal edge takes 0, left, right or percent width, a vertical edge 0,
// top, bottom or percent height.
constexpr int VQGUI_NONE = 0;
constexpr int VQGUI_LEFT = 1;
constexpr int VQGUI_RIGHT = 2;
constexpr int VQGUI_TOP = 4;
constexpr int VQGUI_BOTTOM = 8;
constexpr int VQGUI_PERCENT_WIDTH = 16;
constexpr int VQGUI_PERCENT_HEIGHT = 32;
// Value flags: invalidate old and new area, resize instead of move along an axis, centre.
constexpr int VQGUI_INVALIDATE = 0x40;
constexpr int VQGUI_SIZEX = 0x80;
constexpr int VQGUI_SIZEY = 0x100;
constexpr int VQGUI_CENTERX = 0x200;
constexpr int VQGUI_CENTERY = 0x400;
constexpr int VQGUI_CENTER = VQGUI_CENTERX | VQGUI_CENTERY;

struct VQAnchors {
    int left;
    int top;
    int right;
    int bottom;
};

// Moves or sizes rect against the reference rectangle by the anchors, value flags and offsets
// (pixels for attached edges, percent of the reference for percentage edges); shift is added to a
// centring move.
void ComputeAnchoredRect(RECT& rect, const RECT& reference, const VQAnchors& anchors, int flags,
                         const RECT& offsets, const POINT* shift);

// Places window against the reference window's rectangle (both on screen).
void PlaceWindowRelative(CWnd* window, CWnd* reference, const VQAnchors& anchors, int flags,
                         const RECT& offsets, UINT extraFlags, const POINT* shift);
// Places window against the host's client area; nothing without a host window.
void PlaceWindowInClient(CWnd* window, CWnd* host, const VQAnchors& anchors, int flags, const RECT& offsets,
                         UINT extraFlags, const POINT* shift);

// Puts the chosen own edges (1 left, 2 right, 4 top, 8 bottom) on the chosen reference edges plus the
// offset; the right and bottom edges take the offset subtracted. Without resize the window keeps its
// size. Bit 0x40 of either edge set invalidates that window.
void AttachWindowEdgesImpl(CWnd* window, CWnd* reference, int referenceEdges, int ownEdges, bool resize,
                           const POINT* offset, UINT extraFlags);

// Makes a dialog built with other dialog base units look as if its base units were 6 x 13. False
// (and nothing changed) when the dialog units cannot be mapped.
bool RescaleDialogFromDialogUnitsImpl(CWnd* window);

// Excludes the visible siblings that lie entirely inside window from dc's clip region.
bool ExcludeSiblingWindowsFromClip(CDC* dc, CWnd* window);

// The first child id from the library's first candidate on that window has no child for; 0 when the
// window is null or every id up to 0xE000 is taken.
UINT GetFreeControlIdImpl(CWnd* window);
UINT GetFreeControlIdImpl(HWND window);

bool AdjustWindowRectForWnd(CWnd* window, RECT* rect);
// Converts a screen rectangle to the client coordinates of a child window's parent.
bool ScreenToParentClient(CWnd* window, RECT* rect);
// Shows or hides a control; a control class whose showing goes elsewhere registers a shower that
// answers true for its windows.
bool ShowControlWindow(CWnd* window, int command);
typedef bool (*ControlWindowShower)(CWnd* window, int command);
void AddControlWindowShower(ControlWindowShower shower);
void InitScrollInfo(SCROLLINFO& info);
