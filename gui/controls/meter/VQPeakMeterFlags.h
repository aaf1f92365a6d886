// The peak meter's behaviour flags (its options property), template option bits and timers.
#pragma once

#include "gui/skins/VQValueControlTemplates.h"

// Behaviour flags (skin key "flags").
#define VQP_FLG_NONE 0x0u
#define VQP_HORIZONTAL 0x1u
#define VQP_TIMED_RECOIL 0x2u
#define VQP_LOGARITHMIC 0x4u
#define VQP_REVERSE 0x8u
#define VQP_VOLTMETER 0x10u
#define VQP_KELPEAK 0x20u
#define VQP_NEGATIVE 0x40u
#define VQP_DRAWPEAKMAX 0x80u
#define VQP_BITMAP_SIZE 0x100u
#define VQP_DRAWSEPARATION 0x200u
#define VQP_REDUCTION 0x400u
#define VQP_ANALOGFADING 0x800u
#define VQP_USE_ALPHABLENDING 0x1000u
#define VQP_GENERIC_GRAPHICS 0x2000u
#define VQP_NO_PROGRESS_FRAME 0x4000u
#define VQP_DRAWPEAKMAXDIB 0x8000u
#define VQP_PROGRESS_INDICATION 0x10000u
#define VQP_GENERIC_DRAWING 0x20000u
#define VQP_NO_DPI_ADAPTION 0x40000u
#define VQP_GENERIC_DEFAULT VQP_HORIZONTAL

// Template option bits (the record's options word); the rest come with the record.
#define VQPM_OPT_NONE 0x0u
#define VQPM_OPT_SUBCLASS 0x1u
#define VQPM_OPT_CREATE 0x2u
#define VQPM_OPT_MOVEWINDOW 0x4u
#define VQPM_OPT_INIT 0x20u
#define VQPM_OPT_MAXCOLORS 0x80u

// Image kinds of SetDib.
#define VQPM_DIB_BACKGROUND 0
#define VQPM_DIB_LED 1
#define VQPM_DIB_PROGRESS 2

// Bars a meter can have.
#define VQPM_MAX_BARS 14

// State bit that keeps Redraw from invalidating the window.
#define VQPM_STATE_QUIET 0x400u

struct tagsVQPMBAR {
    float level;
    float peak;
};

// One entry of the peak marker's colour table: the colour for lengths up to the threshold.
struct MaxColorEntry {
    COLORREF colour;
    int threshold;
};
