// Creation of a peak meter from its skin template record.
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"

#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/core/VQCoreSettings.h"

namespace {

bool Has(const PeakMeterCtrlOptions* o, UINT bit) {
    return (o->options & bit) != 0;
}

CVQRect<int> ToRect(const RECT& r) {
    return CVQRect<int>(r.left, r.top, r.right, r.bottom);
}

} // namespace

// A record asking both to subclass and to create subclasses only: one object never gets two windows.
BOOL CVQ_PeakMeterCtrl::CreateFromTemplate(CWnd* parent, UINT id, const PeakMeterCtrlOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return FALSE;
    CLife life(LifeList());
    if (Has(o, VQPM_OPT_SUBCLASS)) {
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return FALSE;
        if (!SubclassDlgItem(id, parent)) return FALSE;
    } else if (Has(o, VQPM_OPT_CREATE)) {
        if (!Create(NULL, o->creation.style, o->creation.rect, parent, id)) return FALSE;
    }
    if (life.Destroyed()) return FALSE;
    // DPI adaption: the library switch and a skinned dialog that allows it, unless the record opts out.
    if (VQCoreSettings().dpiAdaption && IsDpiAdaptingDialog(parent) && (o->flags & VQP_NO_DPI_ADAPTION) == 0)
        SetScaleWithDpi(1);
    const RECT& r = o->creation.rect;
    if (Has(o, VQPM_OPT_MOVEWINDOW)) {
        SetPosition(CVQPoint<int>(r.left, r.top));
        SetSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
    }
    ScaleForDpi(0);
    if (life.Destroyed()) return FALSE;
    if (Has(o, VQPM_OPT_PREGENERIC)) {
        const CVQRect<int> offset = ToRect(o->genericOffset);
        SetGenericType(static_cast<int>(o->genericType), &offset);
    }
    if (Has(o, VQPM_OPT_PREGENERICSTRUCT)) SetGenericOptions(&o->genericStruct);
    if (Has(o, VQPM_OPT_INIT))
        Init(o->range, o->backgroundDib, o->ledDib, o->flags, ToRect(o->placement), FALSE);
    if (life.Destroyed()) return FALSE;
    if (Has(o, VQPM_OPT_MAXCOLOR)) SetMaxColor(o->maxColor, o->maxThickness);
    // VQPM_OPT_MAXCOLORS: the record carries no colour table from skins.
    if (Has(o, VQPM_OPT_MAXGAPS)) SetMaxDeflate(ToRect(o->maxDeflate));
    if (Has(o, VQPM_OPT_SETBARS))
        SetBars(o->barCount, o->barThickness, o->barDistance, o->barOffset, o->barSeparationColor);
    if (life.Destroyed()) return FALSE;
    if (Has(o, VQPM_OPT_HIGHLOWPOS)) SetHighLowPos(o->headBuffer, o->highPos, o->lowPos, o->highLevel, o->lowLevel);
    if (Has(o, VQPM_OPT_RECOILPARAMETERS))
        SetRecoilParameters(o->recoilDelayLevel, o->recoilAccelerationLevel, o->recoilDelayPeak,
                            o->recoilAccelerationPeak);
    if (Has(o, VQPM_OPT_PROGRESSINDICATION)) SetProgressIndicationDib(o->progressDib, ToRect(o->progressPlacement));
    if (life.Destroyed()) return FALSE;
    OnCreated();
    return TRUE;
}
