#include "gui/controls/VQDpiAdaptingDialog.h"

#include "gui/core/VQ_ControlBase.h"

namespace {

// The skinned dialog's flag that keeps its children from DPI scaling.
const UINT kDialogNoDpiAdaption = 0x40000000;

} // namespace

bool IsDpiAdaptingDialog(CWnd* parent) {
    CRuntimeClass* dialogClass = CRuntimeClass::FromName("CVQ_BeautyDialog");
    if (parent == nullptr || dialogClass == nullptr || !parent->GetRuntimeClass()->IsDerivedFrom(dialogClass))
        return false;
    const CVQ_ControlBase* dialog = dynamic_cast<const CVQ_ControlBase*>(parent);
    return dialog != nullptr && (dialog->GetOptions() & kDialogNoDpiAdaption) == 0;
}
