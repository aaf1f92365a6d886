// The fader's behaviour flags (control options), extended flags, state bits, messages and timers.
#pragma once

#define VQF_HORIZONTAL 0x1u
#define VQF_BACKBITMAPSIZE 0x2u
#define VQF_SIZEFROMBITMAP 0x2u
#define VQF_GADGETFADER 0x4u
#define VQF_DISABLE_USERINPUT 0x8u
#define VQF_SYNCHRONDRAWING 0x10u
#define VQF_WINDOWSBKG 0x20u
#define VQF_SMALLCONTROL 0x40u
#define VQF_HILITE_ZERO 0x80u
#define VQF_ALWAYS_VSCROLL 0x100u
#define VQF_SHIFTACCURACY 0x200u
#define VQF_SMART_CONTROL 0x400u
#define VQF_INPUT_NOTIFICATION 0x800u
#define VQF_DISABLE_MESSAGES 0x1000u
#define VQF_GENERIC_GRAPHICS 0x2000u
#define VQF_SEND_MESSAGES 0x4000u
#define VQF_QUILL_FADER 0x8000u
#define VQF_ACCEPT_TBMESSAGES 0x10000u
#define VQF_ENABLE_RESIZE 0x20000u
#define VQF_TRANSPARENT_THUMB 0x40000u
#define VQF_INERT_FADER 0x80000u
#define VQF_GENERIC_DRAWING 0x100000u
#define VQF_NO_DEFAULT_VALUE_VIA_DBL_CLICK 0x200000u
#define VQF_POSITIONINDICATOR 0x400000u
#define VQF_ZOOMFADER 0x800000u
#define VQF_POSITIONFADER 0x1000000u
#define VQF_ENABLETICKMARKS 0x2000000u
#define VQF_POSITIONINDICATOR_FROM_DEF_VAL 0x4000000u
#define VQF_GADGETFADER_FOR_ARQPOS 0x8000000u
#define VQF_NO_DPI_ADAPTION 0x10000000u
#define VQF_DEFAULT_FLAGS 0x1u
#define VQF_NILODEFAULT_FLAGS 0x12u
#define VQF_KELDEFAULT_FLAGS 0x12u

#define VQF_XFLG_NONE 0x0u
#define VQF_DEFAULT_XFLAGS 0x0u

// Template record options not defined with the reader.
#define VQF_OPT_NONE 0x0u
#define VQF_OPT_SUBCLASS 0x1u
#define VQF_OPT_CREATE 0x2u
#define VQF_OPT_STYLEEX 0x4u
#define VQF_OPT_MOVEWINDOW 0x8u
#define VQF_OPT_INIT 0x40u
#define VQF_OPT_SETRANGE 0x80u

// Generic image types of the track and thumb pictures.
#define VQF_GENERIC_NONE 0
#define VQF_GENERIC_VERTICAL 1
#define VQF_GENERIC_VDEFAULT 2
#define VQF_GENERIC_HORIZONTAL 3
#define VQF_GENERIC_GENERATE 4
#define VQF_GENERIC_GENERATETILED 5

// State bits of the control base.
#define VQF_STATE_ENABLED 0x1u
#define VQF_STATE_DRAGGING 0x8u
#define VQF_STATE_OPTIONS_PENDING 0x100u
#define VQF_STATE_QUIET 0x400u
#define VQF_STATE_BLINK 0x1000u
#define VQF_STATE_INITIALISED 0x2000u

// Messages.
#define VQF_MSG_DRAGSTATE 0x9019   // wParam 1 press, 3 release; lParam the control id
#define VQF_MSG_RBUTTONUP 0x9024   // wParam the control id; lParam the position
#define VQF_MSG_WHEELSTEP 0x4E0    // wParam low word: the step's sign in bit 15

// Timers.
#define VQF_TIMER_BLINK 1637
#define VQF_TIMER_BAND 1638
#define VQF_TIMER_GLIDE 1639
#define VQF_BAND_PERIOD 40
#define VQF_GLIDE_PERIOD 30

// Property event ids.
#define VQF_PROP_VALUE 20
#define VQF_PROP_DEFAULT 21
#define VQF_PROP_MINIMUM 22
#define VQF_PROP_MAXIMUM 23

// The trackbar messages the fader answers with VQF_ACCEPT_TBMESSAGES.
#define VQF_TBM_GETPOS 0x400
#define VQF_TBM_GETRANGEMIN 0x401
#define VQF_TBM_GETRANGEMAX 0x402
#define VQF_TBM_SETPOS 0x405
#define VQF_TBM_SETRANGE 0x406
#define VQF_TBM_SETPAGESIZE 0x415
#define VQF_TBM_GETPAGESIZE 0x416
