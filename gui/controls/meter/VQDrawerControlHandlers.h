// Handlers that the windowless-capable value controls (peak meter, knob) share.
#pragma once

#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQ_SimpleControl.h"

#include <functional>

typedef CVQMemoryRCDrawer<CVQ_SimpleControl> CVQSimpleDrawerControl;

// After the base OnCreated: the memory RC takes the control's size, the control registers with its
// parent's drawing handler and, unless an outside DC is attached, renders once.
void FinishDrawerControlCreation(CVQSimpleDrawerControl* control, CVQControlRC& rc);
// After the base show handler: a managed drawer tells its listeners.
void ReportDrawerShown(CVQSimpleDrawerControl* control, BOOL shown);
// After the default processing: a move or size reports the new rectangle in parent coordinates.
void ReportDrawerPosition(CVQSimpleDrawerControl* control, const WINDOWPOS* position);
bool IsDrawerManaged(CVQSimpleDrawerControl* control);
// WM_PAINT: a managed drawer paints only its parent's background (when the parent clips its children);
// otherwise paint draws the look through the paint DC and copies the memory RC to the client rectangle.
void PaintDrawerControl(CVQSimpleDrawerControl* control, const std::function<void(CDC*, const RECT&)>& paint);
