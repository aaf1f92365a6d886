// The knob's behaviour flags (its options property), template option bits, message and property ids.
#pragma once

#include "gui/skins/VQValueControlTemplates.h"

// Behaviour flags (skin key "flags").
#define VQK_FLG_NONE 0x0u
#define VQK_TRANSPARENT 0x1u
#define VQK_360DEGREES 0x2u
#define VQK_MOUSEROTATE 0x10u
#define VQK_BITMAPSIZE 0x20u
#define VQK_EXTENDEDDESIGN 0x40u
#define VQK_CINEMA 0x80u
#define VQK_KELDEFAULT_FLAGS VQK_MOUSEROTATE
#define VQK_DEFAULT_FLAGS 0x0u
// Keeps DPI adaption off at creation; no name in the skin vocabulary.
#define VQK_NO_DPI_ADAPTION 0x100u

// Template option bits (the record's options word); the rest come with the record.
#define VQK_OPT_NONE 0x0u
#define VQK_OPT_SUBCLASS 0x1u
#define VQK_OPT_CREATE 0x2u
#define VQK_OPT_MOVEWINDOW 0x4u
#define VQK_OPT_DIBDISABLED 0x400u

// Posted or sent to the notify window: wParam the control id, lParam the value.
#define VQK_MSG_VALUE 0x9004u
// The dialog's step message (mouse wheel): the low word of wParam is the signed step.
#define VQK_MSG_STEP 0x4E0u

// Property events of the knob.
#define VQKPROP_VALUE 20u
#define VQKPROP_DEFAULT_VALUE 21u
#define VQKPROP_MAX_VALUE 23u

// State bits.
#define VQK_STATE_ENABLED 0x1u
#define VQK_STATE_CAPTURE 0x8u
#define VQK_STATE_RPRESSED 0x10u
#define VQK_STATE_QUIET 0x400u

// Image kinds of SetDib.
#define VQK_DIB_BACKGROUND 0
#define VQK_DIB_INDICATOR 1
#define VQK_DIB_KNOB 2
#define VQK_DIB_DISABLED 4
