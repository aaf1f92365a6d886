#include "gui/controls/VQDpiAdaptingDialog.h"

namespace {

// The skinned dialog's flag that keeps its children from DPI scaling.
const UINT kDialogNoDpiAdaption = 0x40000000;

VQDialogFlagsReader s_readDialogFlags = nullptr;

} // namespace

void SetDialogFlagsReader(VQDialogFlagsReader reader) {
    s_readDialogFlags = reader;
}

bool IsDpiAdaptingDialog(CWnd* parent) {
    UINT flags = 0;
    if (parent == nullptr || s_readDialogFlags == nullptr || !s_readDialogFlags(parent, &flags)) return false;
    return (flags & kDialogNoDpiAdaption) == 0;
}
