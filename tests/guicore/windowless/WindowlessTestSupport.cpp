#include "WindowlessTestSupport.h"

CProbeDrawer::CProbeDrawer(const char* name, const RECT& rect, COLORREF colour, MouseLog* log)
    : name(name), colour(colour), log(log) {
    SetDrawingMode(kModeManaged);
    SetPosition(CVQPoint<int>(rect.left, rect.top));
    SetSize(CVQSize<int>(rect.right - rect.left, rect.bottom - rect.top));
    GetControlRC().SetSize(GetSize());
}

void CProbeDrawer::Render() {
    ++renders;
    CVQControlRC& rc = GetControlRC();
    rc.AttachDC(nullptr);
    if (CDC* dc = rc.GetDC()) dc->FillSolidRect(0, 0, GetSize().cx, GetSize().cy, colour);
    rc.DetachDC();
}

void CProbeDrawer::OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool) {
    if (log != nullptr) log->push_back(MouseDelivery{name, event->kind, event->parentPoint});
}

bool CRecordingHandler::QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) {
    info->windowless = windowless;
    info->reserved = 0;
    return true;
}

void CRecordingHandler::DrawHostBackground(CDC* dc, const RECT* rect) {
    backgroundDCs.push_back(dc);
    backgrounds.push_back(*rect);
}

RECT MakeRect(int left, int top, int right, int bottom) {
    return RECT{left, top, right, bottom};
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

tagsVQMemoryRCMouseEvent HostEvent(int kind, int x, int y) {
    tagsVQMemoryRCMouseEvent event = {};
    event.kind = kind;
    event.x = x;
    event.y = y;
    event.parentPoint = CVQPoint<int>(x, y);
    event.button =
        kind == VQMRC_MOUSE_MOVE || kind == VQMRC_MOUSE_LEAVE ? VQMRC_BUTTON_NONE : VQMRC_BUTTON_LEFT;
    return event;
}
