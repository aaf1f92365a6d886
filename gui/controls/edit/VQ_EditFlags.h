// Flags, extended flags, template options and run-time bits of the skinned edit box.
#pragma once

#include "gui/skins/VQStandardControlTemplates.h"

// Behaviour flags.
#define VQE_FLG_NONE 0x0u
#define VQE_DONT_SHOW_UNIT_BITMAP 0x1u
#define VQE_RADIX_MS 0x2u
#define VQE_RADIX_HZ 0x4u
#define VQE_FLG_TEMPEDIT 0x8u
#define VQE_ENTER_PRESSED 0x10000u
#define VQE_NOTIFY_ENTER 0x20u
#define VQE_USE_TIMER_FOR_UPDATES 0x40u
#define VQE_SEND_KILLFOCUS_ON_CHANGE 0x80u
#define VQE_LIKE_STATIC 0x100u
#define VQE_DONT_HANDLE_SHIFT 0x200u
#define VQE_FLOAT_EDIT 0x400u
#define VQE_BORDER_OWNERDRAWN 0x800u
#define VQE_LEVELDISPLAY 0x2000u
#define VQE_STANDARD_EDIT 0x4000u
#define VQE_DISABLE_MESSAGES 0x8000u
#define VQE_BITMAPSIZE 0x80000u
#define VQE_ERASE_BKGND 0x100000u
#define VQE_LOSE_FOCUS_ON_ENTER 0x200000u
#define VQE_DONT_HANDLE_UP_DOWN 0x400000u
#define VQE_NO_NOTIFY_UP_DOWN 0x800000u
#define VQE_HIGH_PRECISION 0x1000000u
#define VQE_NOTIFY_LBUTTONUP 0x2000000u
// The edit belongs to a combo box: a wheel message counts as handled.
#define VQE_COMBO_EDIT 0x4000000u
#define VQE_KELBASIS_FLAGS 0x400u
#define VQE_KELDEFAULT_FLAGS 0x4C0u
#define VQE_KESTABASIS_FLAGS 0x8u

// Extended flags.
#define VQE_XFLG_COMBINEFLAGS 0x1u
#define VQE_XFLG_NOBORDERRESIZE 0x4u
#define VQE_XFLG_FORMATSETTEXT 0x8u
#define VQE_XFLG_USEVQSCROLLBARH 0x10u
#define VQE_XFLG_USEVQSCROLLBARV 0x20u
#define VQE_XFLG_USEVQSCROLLBARS 0x30u
#define VQE_XFLG_FIXSMEAREDCHARS 0x40u
#define VQE_XFLG_SELECTALLONFOCUS 0x80u
#define VQE_XFLG_NO_DPI_ADAPTION 0x100u

// Template options of CreateFromTemplate (some are defined with the option record).
#define VQE_OPT_NONE 0x0u
#define VQE_OPT_SUBCLASS 0x1u
#define VQE_OPT_CREATE 0x2u
#define VQE_OPT_MOVEWINDOW 0x4u
#define VQE_OPT_INIT 0x8u
#define VQE_OPT_INITFLAGS 0x10u
#define VQE_OPT_ACTIVEBORDER 0x100u
#define VQE_OPT_FORMATSTRING 0x400u
#define VQE_OPT_SET_DEFAULT_GUI_FONT 0x1000u
#define VQE_OPT_HIDESCROLLBARS 0x2000u
#define VQE_OPT_CREATEVQSCROLLBARS 0x4000u
#define VQE_OPT_COLORFRAME VQE_OPT_BACKGROUND
#define VQE_OPT_COLORFRAME_GRAPHICS VQE_OPT_BACKGROUND
#define VQE_OPT_COLORFRAME_FLAGS VQE_OPT_BACKGROUND

// Run-time bits.
#define VQE_RUNTIME_MOUSE_ON_EDIT 0x1u
#define VQE_RUNTIME_MOUSE_SELECT 0x2u
#define VQE_RUNTIME_HAS_EDITFRAME 0x10u

// Keys the numeric key handling takes (the key mask).
#define VQE_KEY_ENTER 0x1u
#define VQE_KEY_ESCAPE 0x2u
#define VQE_KEY_PRIOR 0x4u
#define VQE_KEY_NEXT 0x8u
#define VQE_KEY_UP 0x10u
#define VQE_KEY_DOWN 0x20u
#define VQE_KEY_HOME 0x40u
#define VQE_KEY_END 0x80u
