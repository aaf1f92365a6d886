// The mouse event a drawing manager hands to its windowless drawers.
#pragma once

#include "foundation/VqGeometry.h"
#include "platform/WinCommon.h"

// Kinds.
#define VQMRC_MOUSE_MOVE 0
#define VQMRC_MOUSE_LEAVE 1 // made by the manager from a move
#define VQMRC_MOUSE_BUTTONDOWN 3
#define VQMRC_MOUSE_BUTTONUP 4
#define VQMRC_MOUSE_DOUBLECLICK 5

// Buttons.
#define VQMRC_BUTTON_NONE 0
#define VQMRC_BUTTON_LEFT 1
#define VQMRC_BUTTON_RIGHT 2

struct tagsVQMemoryRCMouseEvent {
    int kind;
    // In the client coordinates of the control that received the message.
    int x;
    int y;
    // The same point in the host's client coordinates (control position plus x, y).
    CVQPoint<int> parentPoint;
    // MK_LBUTTON and the like, as the window message had them.
    UINT keyFlags;
    int button;
};
