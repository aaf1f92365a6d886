// Flags, template options and state bits of the skinned spin button.
#pragma once

// Behaviour flags (the template's "flags").
#define VQSP_FLAG_NONE 0x0u
#define VQSP_FLAG_OWNERDRAWN 0x1u
#define VQSP_FLAG_NOOVERLAP 0x2u
#define VQSP_FLAG_NO_DPI_ADAPTION 0x4u

// Template options of CreateFromTemplate; 0x8 has no meaning.
#define VQSP_OPT_NONE 0x0u
#define VQSP_OPT_SUBCLASS 0x1u
#define VQSP_OPT_CREATE 0x2u
#define VQSP_OPT_MOVEWINDOW 0x4u
#define VQSP_OPT_INIT 0x10u
#define VQSP_OPT_SETDIBS 0x20u

// State bits while owner-drawn.
#define VQSP_STATE_UP_PRESSED 0x1u
#define VQSP_STATE_DOWN_PRESSED 0x2u
#define VQSP_STATE_UP_HOVER 0x4u
#define VQSP_STATE_DOWN_HOVER 0x8u

// State bitmaps: even indices the up part, odd ones the down part.
enum {
    VQSP_DIB_NORMAL_UP = 0,
    VQSP_DIB_NORMAL_DOWN = 1,
    VQSP_DIB_PRESSED_UP = 2,
    VQSP_DIB_PRESSED_DOWN = 3,
    VQSP_DIB_HILITE_UP = 4,
    VQSP_DIB_HILITE_DOWN = 5,
    VQSP_DIB_COUNT = 6
};

// Parts answered by HitTest and passed to OnSpinButtonReleased.
#define VQSP_PART_NONE 0
#define VQSP_PART_UP 1
#define VQSP_PART_DOWN 2
