// Whether a control's parent is a skinned dialog that lets its children adapt to the screen's DPI.
#pragma once

#include "platform/mfc/Mfc.h"

// Asked by run-time class name, since the dialogs sit above the controls; false for any other parent
// and for a dialog whose flags keep its children from DPI scaling.
bool IsDpiAdaptingDialog(CWnd* parent);
