// The static's behaviour flags (its options property), template option bits and state bits.
#pragma once

// Behaviour flags (skin keys "flags", "flagsToAdd").
#define VQS_GETTEXT 0x1u
#define VQS_3DTEXT 0x2u
#define VQS_BLACK_BACKGRND 0x4u
#define VQS_USER_BACKGRND 0x8u
#define VQS_TRUNCATE_STRING 0x10u
#define VQS_SCROLL_STRING 0x20u
#define VQS_TEXTALIGN_LEFT 0x40u
#define VQS_TEXTALIGN_CENTER 0x80u
#define VQS_TEXTALIGN_RIGHT 0x100u
#define VQS_DRAW_PATH_TEXT 0x200u
#define VQS_MULTILINE 0x400u
#define VQS_BITMAP_SIZE 0x800u
#define VQS_NO_BACKGRND 0x1000u
#define VQS_GENERIC_GRAPHICS 0x2000u
#define VQS_FLG_GENERICDRAWING VQS_GENERIC_GRAPHICS
#define VQS_UPDATE_WINDOW 0x4000u
#define VQS_BITMAP_SIZE_CENTERED 0x8000u
#define VQS_NO_PREFIX 0x10000u
#define VQS_CAPTIONSTATIC 0x20000u
#define VQS_TRANSPARENT_BACKGRND 0x40000u
#define VQS_FLG_MARKUPTEXTFORMAT 0x80000u
#define VQS_NO_DPI_ADAPTION 0x100000u

// Template option bits: what CreateFromTemplate does with a record.
#define VQS_OPT_NONE 0x0u
#define VQS_OPT_SUBCLASS 0x1u
#define VQS_OPT_CREATE 0x2u
#define VQS_OPT_EXSTYLE 0x4u
#define VQS_OPT_MOVEWINDOW 0x8u
#define VQS_OPT_PREGENERIC 0x10u
#define VQS_OPT_PREGENERICSTRUCT 0x20u
#define VQS_OPT_INIT 0x40u
#define VQS_OPT_BKGCOLOR 0x80u
#define VQS_OPT_SETFONT 0x100u
#define VQS_OPT_SETTEXTOFFSET 0x200u
#define VQS_OPT_DISABLEDCOLOR 0x400u
#define VQS_OPT_ACTIVECOLOR 0x800u
#define VQS_OPT_SETACTIVE 0x1000u
#define VQS_OPT_MINTEXTEXT 0x2000u
#define VQS_OPT_MAXTEXTEXT 0x4000u
#define VQS_OPT_CENTERTOMINEXT 0x8000u
#define VQS_OPT_SETICONDIB 0x10000u
#define VQS_OPT_SETICONOFFSET 0x20000u
#define VQS_OPT_SETDRAWTEXTFLAGS 0x40000u
#define VQS_OPT_SETICONINDEX 0x80000u
#define VQS_OPT_SETICONANIMATION 0x100000u
#define VQS_OPT_STARTICONANIMATION 0x200000u
#define VQS_OPT_SIZETOMINEXT 0x400000u

// Generic drawing types of the background picture.
#define VQS_GENERIC_NONE 0
#define VQS_GENERIC_HORIZONTAL 1
#define VQS_GENERIC_VERTICAL 2
#define VQS_GENERIC_GENERATE 3

// State bits.
#define VQS_STATE_ENABLED 0x1u
#define VQS_STATE_TEXT_CHANGED 0x80u
#define VQS_STATE_ACTIVE 0x200u
#define VQS_STATE_QUIET 0x400u // no window invalidation in Redraw, no mouse-move event

// Which colours SetColor sets, and which fonts SetStateFont sets.
#define VQS_COLOR_TEXT 0x1u
#define VQS_COLOR_ACTIVE 0x2u
#define VQS_COLOR_DISABLED 0x4u
#define VQS_FONT_NORMAL 1
#define VQS_FONT_ACTIVE 2
#define VQS_FONT_DISABLED 4
#define VQS_FONT_ALL 7
