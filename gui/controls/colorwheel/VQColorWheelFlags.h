// Template steps and behaviour flags of the colour wheel.
#pragma once

#include "gui/skins/VQValueControlTemplates.h"

// Creation is bit 1 and subclassing bit 2 for this family.
#define VQCW_OPT_CREATE 0x1u
#define VQCW_OPT_SUBCLASS 0x2u
#define VQCW_OPT_MOVEWINDOW 0x8u

#define VQCW_FLG_MOUSE_WHEEL_Y_INCREASE 0x1u
#define VQCW_FLG_MOUSE_WHEEL_LINEAR_VALUE_ADAPTION 0x2u
#define VQCW_FLG_ANTIALIASED_BACKGROUND 0x4u
#define VQCW_FLG_MOUSE_WHEEL_HUE_VALUE_ADAPTION 0x8u
#define VQCW_FLG_MARK_FUNDAMENTAL_COLORS 0x10u

// Render flags the control hands to its renderer.
#define VQCW_RENDER_SUPERSAMPLE 0x1u
#define VQCW_RENDER_MARKS 0x2u

// The library's step message (wParam: wheel delta, lParam: key flags).
#define VQ_WM_STEP 0x4E0u

// State bit of a control that holds the mouse.
#define VQCW_STATE_CAPTURE 0x8u
#define VQCW_STATE_QUIET 0x400u
