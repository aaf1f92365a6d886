/*
 * Carries out the creation, show, position and paint steps shared by controls that draw through a
 * memory RC. Creation and show reporting hold a life guard, so the control is not used again once
 * a call has destroyed it.
 */
#include "gui/controls/meter/VQDrawerControlHandlers.h"

#include "gui/controls/VQAttachToDrawingHandler.h"

namespace {

// The cast names one listener base, because a drawer control holds more than one list.
const CVQ_ListenerAccu& LifeList(CVQSimpleDrawerControl* control) {
    return static_cast<const CVQPropertyChangedListenerAccu&>(*control);
}

} // namespace

void FinishDrawerControlCreation(CVQSimpleDrawerControl* control, CVQControlRC& rc) {
    if (control == nullptr) return;
    CVQ_ListenerAccu::CLifeGuard life(LifeList(control));
    rc.SetSize(control->GetSize());
    CWnd* parent = control->GetSafeHwnd() != NULL ? control->GetParent() : nullptr;
    AttachToDrawingHandler(control, dynamic_cast<IVQMemoryRCDrawingHandler*>(parent));
    // Attaching may end the control, so its flags are read and it renders only after this test.
    if (life.Destroyed()) return;
    if ((rc.GetFlags() & VQCRC_FLG_OUTSIDE_DC) == 0) control->Render();
}

bool IsDrawerManaged(CVQSimpleDrawerControl* control) {
    tagsVQMemoryRCDrawingInfo info = {0, 0};
    return control != nullptr && control->QueryManaged(&info);
}

void ReportDrawerShown(CVQSimpleDrawerControl* control, BOOL shown) {
    if (control == nullptr) return;
    CVQ_ListenerAccu::CLifeGuard life(LifeList(control));
    if (IsDrawerManaged(control) && !life.Destroyed())
        static_cast<void>(control->FireShow(control, shown != FALSE));
}

void ReportDrawerPosition(CVQSimpleDrawerControl* control, const WINDOWPOS* position) {
    if (control == nullptr || position == nullptr) return;
    const UINT fixed = SWP_NOMOVE | SWP_NOSIZE;
    if ((position->flags & fixed) == fixed) return;
    RECT rect = control->GetDrawerRect();
    // The move comes first, since the size is laid from the new corner: (10,10,60,30) with x 25, y
    // 10, cx 80, cy 20 becomes (25,10,105,30).
    if ((position->flags & SWP_NOMOVE) == 0) OffsetRect(&rect, position->x - rect.left, position->y - rect.top);
    if ((position->flags & SWP_NOSIZE) == 0) {
        rect.right = rect.left + position->cx;
        rect.bottom = rect.top + position->cy;
    }
    static_cast<void>(control->FireRectChanged(control, &rect));
}

void PaintDrawerControl(CVQSimpleDrawerControl* control, const std::function<void(CDC*, const RECT&)>& paint) {
    // The paint DC is made for a managed drawer too, because it validates the window; otherwise
    // WM_PAINT would keep coming.
    CPaintDC dc(control);
    if (dc.GetSafeHdc() == NULL) return;
    if (IsDrawerManaged(control)) {
        CWnd* parent = control->GetSafeHwnd() != NULL ? control->GetParent() : nullptr;
        if (parent != nullptr && (parent->GetStyle() & WS_CLIPCHILDREN)) control->DrawParentBackground(&dc);
        return;
    }
    const CVQSize<int> size = control->GetSize();
    paint(&dc, RECT{0, 0, size.cx, size.cy});
}
