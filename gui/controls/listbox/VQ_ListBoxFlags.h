// Flags and template options of the owner-drawn list box.
#pragma once

#include "gui/skins/VQStandardControlTemplates.h"

#define VQL_FLG_NONE 0x0u
#define VQL_FLG_REFLECT_TO_PARENT 0x4u

#define VQL_OPT_NONE 0x0u
#define VQL_OPT_SUBCLASS 0x1u
#define VQL_OPT_CREATE 0x2u
#define VQL_OPT_MOVEWINDOW 0x4u
#define VQL_OPT_INIT 0x8u
#define VQL_OPT_HIDE_SCROLLBARS 0x80u
