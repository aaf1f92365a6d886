// Creation of a colour wheel from its skin template record.
#include "gui/controls/colorwheel/VQ_ColorWheel.h"

#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/core/VQCoreSettings.h"

#include <algorithm>
#include <cmath>

int CVQ_ColorWheel::CreateFromTemplate(CWnd* parent, UINT id, ColorWheelOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return 0;
    const UINT bits = o->options;
    // A record that asks for both takes the dialog's own item: a second window with the same id over it
    // would leave this object owning two windows.
    if (bits & VQCW_OPT_SUBCLASS) {
        if (parent->GetDlgItem(static_cast<int>(id)) == nullptr || !SubclassDlgItem(id, parent)) return 0;
    } else if (bits & VQCW_OPT_CREATE) {
        if (!Create(NULL, o->creation.style, o->creation.rect, parent, id)) return 0;
    }
    // DPI adaption: the library switch and a skinned dialog that allows it.
    if (VQCoreSettings().dpiAdaption && IsDpiAdaptingDialog(parent)) SetScaleWithDpi(1);
    // The setters below report to listeners, which may end the wheel.
    CLife life(LifeList());
    if (bits & VQCW_OPT_MOVEWINDOW) {
        const RECT& r = o->creation.rect;
        SetPosition(CVQPoint<int>(r.left, r.top));
        if (life.Destroyed()) return 0;
        SetSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
        if (life.Destroyed()) return 0;
    }
    ScaleForDpi(0);
    if (life.Destroyed()) return 0;
    CVQColorWheelRenderer* renderer = GetRenderer();
    if (bits & VQCW_OPT_INIT) renderer->SetFlags(o->flags);
    if ((bits & VQCW_OPT_RETICLE_GRAPHICS) && o->backgroundDib != nullptr) {
        const bool whole = IsRectEmpty(&o->reticlePlacement) != FALSE;
        SetReticleImage(1, o->backgroundDib, whole ? nullptr : &o->reticlePlacement);
        if (life.Destroyed()) return 0;
    }
    if (bits & VQCW_OPT_BACKGROUND_COLOR) SetColor(1, &o->backgroundColor);
    if (bits & VQCW_OPT_LINE_COLOR) SetColor(2, &o->lineColor);
    if (bits & VQCW_OPT_RETICLE_OFFSET) renderer->SetReticleOffset(o->reticleOffset);
    if (bits & VQCW_OPT_SET_L_VALUE) renderer->SetLValue(o->lValue);
    OnCreated();
    return 1;
}
