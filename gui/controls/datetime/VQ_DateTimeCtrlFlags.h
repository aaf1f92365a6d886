// Flags and template options of the skinned date/time picker.
#pragma once

// Behaviour flags (the template's "flags").
#define VQDTC_FLAG_NONE 0x0u
#define VQDTC_FLAG_CUSTOMDROPDOWN 0x1u
#define VQDTC_FLAG_CUSTOMSPIN 0x2u

// Template options of CreateFromTemplate: unlike most families, creation is bit 1 and subclassing bit 2.
#define VQDTC_OPTION_NONE 0x0u
#define VQDTC_OPTION_CREATE 0x1u
#define VQDTC_OPTION_SUBCLASS 0x2u
#define VQDTC_OPTION_MOVEWINDOW 0x4u
#define VQDTC_OPTION_INIT 0x8u
#define VQDTC_OPTION_SETFONT 0x10u
#define VQDTC_OPTION_BACKGROUND 0x20u
#define VQDTC_OPTION_NONCLIENTEDGE 0x40u
