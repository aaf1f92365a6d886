// Creation of a fader from its skin template record, and its initialisation.
#include "gui/controls/fader/VQ_Fader.h"

#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/skins/VQValueControlTemplates.h"

// Applies the record in a fixed order: window, scaling, generic drawing, Init, range, bitmaps and
// thumb metrics, then OnCreated. A record with neither the subclass nor the create bit is applied
// to the object as it is. Once the window step has passed, FALSE means that the fader was
// destroyed on the way.
BOOL CVQ_Fader::CreateFromTemplate(CWnd* parent, UINT controlId, FaderOptions* record) {
    if (parent == nullptr || record == nullptr || parent->GetSafeHwnd() == NULL) return FALSE;
    const UINT bits = record->options;
    // A record that asks for both takes the dialog's own item: a second window with the same id over
    // the subclassed one would leave this object owning two windows.
    if (bits & VQF_OPT_SUBCLASS) {
        if (parent->GetDlgItem(static_cast<int>(controlId)) == nullptr ||
            !SubclassDlgItem(controlId, parent))
            return FALSE;
    } else if (bits & VQF_OPT_CREATE) {
        if (!Create(NULL, record->creation.style, record->creation.rect, parent, controlId)) return FALSE;
    }
    CLife life(LifeList());
    ApplyDpiAdaption(parent, record->flags);
    if ((bits & VQF_OPT_STYLEEX) && GetSafeHwnd() != NULL) ModifyStyleEx(0, record->creation.styleEx, 0);
    // Comes before ScaleForDpi, so that scaling starts from the record's rectangle.
    if (bits & VQF_OPT_MOVEWINDOW) {
        const RECT& r = record->creation.rect;
        SetPosition(CVQPoint<int>(r.left, r.top));
        SetSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
    }
    ScaleForDpi(kScaleKeepHeight);
    if (life.Destroyed()) return FALSE;
    if (bits & VQF_OPT_PREGENERIC) SetGenericDrawing(record->genericOffset, record->genericType);
    if (bits & VQF_OPT_PREGENERICSTRUCT) SetGenericOptions(&record->genericBackground, 0);
    if (bits & VQF_OPT_PREGENERICSTRUCT_THUMB) SetGenericOptions(&record->genericThumb, 1);
    if (bits & VQF_OPT_PREGENERICSTRUCT_INDICATOR) SetGenericOptions(&record->genericIndicator, 2);
    // Init gets FALSE for signalCreated because OnCreated follows below, after range and bitmaps
    // are set.
    if (bits & VQF_OPT_INIT)
        Init(controlId, record->maximum, record->defaultValue, record->value, parent, record->flags,
             record->extendedFlags, FALSE);
    if (life.Destroyed()) return FALSE;
    // Must follow Init, which sets the range to 0 up to maximum and would overwrite a record's -50
    // to 50.
    if (bits & VQF_OPT_SETRANGE) SetRange(record->rangeMin, record->rangeMax, record->defaultValue);
    if (bits & VQF_OPT_BKGDIB) SetSkinBitmap(eFaderBackground, record->background.dib, record->background.placement);
    if (bits & VQF_OPT_BKGDEF)
        SetSkinBitmap(eFaderBackgroundDefault, record->backgroundDefault.dib, record->backgroundDefault.placement);
    if (bits & VQF_OPT_THUMBDIB) SetSkinBitmap(eFaderThumb, record->thumb.dib, record->thumb.placement);
    if (bits & VQF_OPT_THUMBDEF)
        SetSkinBitmap(eFaderThumbDefault, record->thumbDefault.dib, record->thumbDefault.placement);
    if (bits & VQF_OPT_THUMBDIS)
        SetSkinBitmap(eFaderThumbDisabled, record->thumbDisabled.dib, record->thumbDisabled.placement);
    if (bits & VQF_OPT_THUMBMARGINS) SetThumbMargins(record->thumbMargins);
    if (bits & VQF_OPT_THUMBAREAS) {
        const RECT& a = record->thumbAreas;
        SetThumbAreas(a.left, a.top, a.right, a.bottom);
    }
    // Also has to follow Init, which sets this size to 25.
    if (bits & VQF_OPT_MINTHUMBSIZE) SetMinThumbSize(record->minThumbSize);
    if (bits & VQF_OPT_POSITIONINDICATORDIB)
        SetSkinBitmap(eFaderIndicator, record->indicator.dib, record->indicator.placement);
    if (life.Destroyed()) return FALSE;
    OnCreated();
    // OnCreated can run code that destroys the fader, so the result is read from life.
    return life.Destroyed() ? FALSE : TRUE;
}

// Puts range, page size and minimum thumb size back to fixed starting values, so settings that
// differ must be made afterwards. A null notifyWindow leaves no notification target. Without a
// window handle the size and timer steps are skipped.
void CVQ_Fader::Init(UINT controlId, int maximum, int defaultValue, int value, CWnd* notifyWindow, UINT faderFlags,
                     UINT extendedFlags, BOOL signalCreated) {
    CLife life(LifeList());
    SetControlID(controlId);
    m_hNotify = notifyWindow != nullptr ? notifyWindow->GetSafeHwnd() : NULL;
    SetStateBit(VQF_STATE_INITIALISED, true);
    SetFaderOptions(faderFlags, extendedFlags);
    if (life.Destroyed()) return;
    m_nValueBeforeReset = value;
    // The limits are in place before AssignValue, so code that runs from it sees the new range.
    m_nMinimum = 0;
    m_nMaximum = maximum;
    AssignValue(value);
    if (life.Destroyed()) return;
    m_nDefaultValue = defaultValue;
    m_nPageSize = 10;
    if (m_pLook) m_pLook->SetMinThumbSize(25);
    if ((faderFlags & VQF_SMALLCONTROL) && GetSafeHwnd() != NULL) {
        WINDOWPLACEMENT placement = {};
        // GetWindowPlacement needs length filled in. Its rectangle serves just for the size: a 100
        // by 24 control becomes 100 by 10, and one 8 high keeps its height.
        placement.length = sizeof placement;
        if (GetWindowPlacement(&placement)) {
            RECT r = placement.rcNormalPosition;
            if (r.bottom - r.top > 10) r.bottom = r.top + 10;
            SetSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
        }
    }
    if (GetSafeHwnd() != NULL) {
        // A repeated Init without the inert flag also has to stop a timer that an earlier call
        // started.
        if (faderFlags & VQF_INERT_FADER)
            SetTimer(VQF_TIMER_GLIDE, VQF_GLIDE_PERIOD);
        else
            KillTimer(VQF_TIMER_GLIDE);
    }
    if (signalCreated && !life.Destroyed()) OnCreated();
}

// Either setter may end in the fader's destruction, so life is tested before the next member
// access. The pending bit is cleared last, once both sets of flags are in.
void CVQ_Fader::SetFaderOptions(UINT faderFlags, UINT extendedFlags) {
    CLife life(LifeList());
    SetOptions(faderFlags);
    if (life.Destroyed()) return;
    SetExtendedFlags(extendedFlags);
    if (life.Destroyed()) return;
    SetStateBit(VQF_STATE_OPTIONS_PENDING, false);
}

// Switches scaling on when the global setting, the parent dialog and the flags all agree;
// otherwise the present setting stays.
void CVQ_Fader::ApplyDpiAdaption(CWnd* parent, UINT faderFlags) {
    const bool optedOut = (faderFlags & VQF_NO_DPI_ADAPTION) != 0;
    if (VQCoreSettings().dpiAdaption && IsDpiAdaptingDialog(parent) && !optedOut) SetScaleWithDpi(1);
}
