// The registration step every windowless-capable control runs when it is created.
#pragma once

#include "gui/core/IVQMemoryRCDrawingHandler.h"
#include "gui/core/VQMemoryRCDrawer.h"

// Registers the control's drawer with a handler that draws through a manager, then decides the drawing
// mode once: managed when a listener of the drawer says the host draws it windowless, else its own
// window. True when the drawer was registered.
template <class T>
bool AttachToDrawingHandler(CVQMemoryRCDrawer<T>* control, IVQMemoryRCDrawingHandler* handler) {
    if (control == nullptr) return false;
    bool registered = false;
    tagsVQMemoryRCDrawingInfo query = {0, 0};
    if (handler != nullptr && handler->QueryMemoryRCDrawing(&query))
        registered = handler->RegisterDrawer(control);
    if (control->GetDrawingMode() == CVQMemoryRCDrawer<T>::kModeUndecided) {
        tagsVQMemoryRCDrawingInfo info = {0, 0};
        control->QueryManaged(&info);
        control->SetDrawingMode(info.windowless == 1 ? CVQMemoryRCDrawer<T>::kModeManaged
                                                     : CVQMemoryRCDrawer<T>::kModeOwnWindow);
    }
    return registered;
}
