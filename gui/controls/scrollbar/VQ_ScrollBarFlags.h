// Flags and template options of the composite scroll bar.
#pragma once

#include "gui/skins/VQStandardControlTemplates.h"

#define VQSB_FLAG_NONE 0x0u
#define VQSB_FLAG_USEVQCONTROLS 0x1u
#define VQSB_FLAG_DYNAMICHIDE 0x2u
// Arrow clicks and page steps leave the fader alone and are sent to the owner as line or page
// messages.
#define VQSB_FLAG_NOINTERNALUPDATE 0x4u
// Silences the messages to the owner; listeners are still told.
#define VQSB_FLAG_NO_MESSAGES 0x20u
#define VQSB_FLAG_NO_VQCONTROL_MESSAGES 0x40u
#define VQSB_FLAG_NO_DPI_ADAPTION 0x80u

#define VQSB_OPT_NONE 0x0u
// Takes precedence over VQSB_OPT_CREATE.
#define VQSB_OPT_SUBCLASS 0x1u
#define VQSB_OPT_CREATE 0x2u
#define VQSB_OPT_MOVEWINDOW 0x4u

// Part kinds.
#define VQSB_PART_BUTTONLESS 1
#define VQSB_PART_BUTTONMORE 2
#define VQSB_PART_FADER 3
#define VQSB_PART_STATICLESS 4
#define VQSB_PART_STATICMORE 5
