// Flags and template options of the skinned rich edit.
#pragma once

#include "gui/skins/VQStandardControlTemplates.h"

#define VQRE_FLAG_NONE 0x0u
#define VQRE_FLAG_USEVQSCROLLBARS 0x1u
// Each own bar shows only while it is needed.
#define VQRE_FLAG_DYNAMICBARS 0x2u

#define VQRE_OPT_NONE 0x0u
#define VQRE_OPT_SUBCLASS 0x1u
#define VQRE_OPT_CREATE 0x2u
#define VQRE_OPT_MOVEWINDOW 0x4u
#define VQRE_OPT_CREATEVQSCROLLBARS 0x10u

// Own bar kinds.
#define VQRE_BAR_HORIZONTAL 0
#define VQRE_BAR_VERTICAL 1
#define VQRE_BAR_BOTH 3
