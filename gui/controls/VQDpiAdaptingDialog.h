// Whether a control's parent is a skinned dialog that lets its children adapt to the screen's DPI.
#pragma once

#include "platform/mfc/Mfc.h"

// The skinned dialog sits above the controls: it hands them this reader of its flags (true and the flags
// for a window that is such a dialog, false for any other window).
typedef bool (*VQDialogFlagsReader)(CWnd* window, UINT* flags);
void SetDialogFlagsReader(VQDialogFlagsReader reader);

// False for a parent that is no skinned dialog (always, while no dialog has handed its reader) and for a
// dialog whose flags keep its children from DPI scaling.
bool IsDpiAdaptingDialog(CWnd* parent);
