// Creation of a knob from its skin template record.
#include "gui/controls/knob/VQ_Knob.h"

#include "gui/controls/knob/VQ_KnobGUIExtended.h"
#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/core/VQCoreSettings.h"

namespace {

bool Has(const KnobOptions* o, UINT bit) {
    return (o->options & bit) != 0;
}

CVQRect<int> ToRect(const RECT& r) {
    return CVQRect<int>(r.left, r.top, r.right, r.bottom);
}

} // namespace

// A record asking both to subclass and to create subclasses only: one object never gets two windows.
BOOL CVQ_Knob::CreateFromTemplate(CWnd* parent, UINT id, const KnobOptions* o) {
    // The parent must already have a window, because both the item lookup and the creation need
    // its handle.
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return FALSE;
    CLife life(LifeList());
    // Subclassing wins when both bits are set. With neither bit no window is made, and the rest of
    // the record is still applied.
    if (Has(o, VQK_OPT_SUBCLASS)) {
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return FALSE;
        if (!SubclassDlgItem(id, parent)) return FALSE;
    } else if (Has(o, VQK_OPT_CREATE)) {
        if (!Create(NULL, o->creationValue, o->rect, parent, id)) return FALSE;
    }
    // Creating or subclassing sends messages whose handlers could destroy the knob.
    if (life.Destroyed()) return FALSE;
    // DPI adaption: the library switch and a skinned dialog that allows it, unless the record opts out.
    if (VQCoreSettings().dpiAdaption && IsDpiAdaptingDialog(parent) && (o->flags & VQK_NO_DPI_ADAPTION) == 0)
        SetScaleWithDpi(1);
    // The move comes before ScaleForDpi, so the scaling starts from the record's own rectangle.
    if (Has(o, VQK_OPT_MOVEWINDOW)) {
        SetPosition(CVQPoint<int>(o->rect.left, o->rect.top));
        SetSize(CVQSize<int>(o->rect.right - o->rect.left, o->rect.bottom - o->rect.top));
    }
    ScaleForDpi(0);
    if (life.Destroyed()) return FALSE;
    if (Has(o, VQK_OPT_INIT))
        InitFromTemplate(id, o->maximum, o->defaultValue, o->backgroundDib, o->value, parent, o->flags,
                         ToRect(o->placement), FALSE);
    if (life.Destroyed()) return FALSE;
    if (o->flags & VQK_EXTENDEDDESIGN) {
        // Indicator and knob images both come from the background DIB; only their placements
        // differ.
        if (Has(o, VQK_OPT_POSITIONINDICATORDIB))
            SetDib(VQK_DIB_INDICATOR, o->backgroundDib, ToRect(o->indicatorPlacement));
        if (Has(o, VQK_OPT_KNOBDIB)) SetDib(VQK_DIB_KNOB, o->backgroundDib, ToRect(o->knobPlacement));
    }
    if (Has(o, VQK_OPT_PIVOTPOINT)) {
        // A negative x leaves the pivot as it is. Without the option the pivot is the centre of
        // the rectangle: one 60 wide and 40 high gives (30, 20).
        if (o->pivotPoint.x >= 0) SetPivot(CVQPoint<int>(o->pivotPoint.x, o->pivotPoint.y));
    } else {
        SetPivot(CVQPoint<int>((o->rect.right - o->rect.left) / 2, (o->rect.bottom - o->rect.top) / 2));
    }
    // The look is needed from here on, so a record that leaves the knob without one fails.
    if (!m_look) return FALSE;
    // Only the extended look has an indicator start; other looks skip this.
    if (auto* extended = dynamic_cast<CVQ_KnobGUIExtended*>(m_look.get()))
        extended->SetIndicatorStart((GetOptions() & VQK_360DEGREES) ? 0.0f : 32.0f);
    if (Has(o, VQK_OPT_KNOBCOLOR)) SetColors(o->colorPen, o->colorDefault);
    if (Has(o, VQK_OPT_NEEDLEREDUCTION)) SetNeedleReduction(o->needleReduction);
    if (Has(o, VQK_OPT_CINEMA)) {
        // Both frame counts must be at least 1, so a count of zero or less ends the creation.
        if (o->cinemaCount.x < 1 || o->cinemaCount.y < 1) return FALSE;
        SetCinemaCounts(o->cinemaCount.x, o->cinemaCount.y);
        // In cinema mode the size of the placement replaces the size set from the rectangle above.
        SetSize(CVQSize<int>(o->placement.right - o->placement.left, o->placement.bottom - o->placement.top));
        if (life.Destroyed()) return FALSE;
    }
    if (Has(o, VQK_OPT_DIBDISABLED))
        SetDib(VQK_DIB_DISABLED, o->disabledBackgroundDib, ToRect(o->placement));
    if (life.Destroyed()) return FALSE;
    // Reached only when every step before it succeeded and the knob still exists.
    OnCreated();
    return TRUE;
}
