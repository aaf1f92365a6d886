// Behaviour flags of the skinned combo box (its options value) and the template options that the skin
// reader does not name itself.
#pragma once

#include "gui/skins/VQMenuTemplates.h"

#define VQCB_STYLE_NONE 0x0u
#define VQCB_STYLE_ENABLE_DISABLE 0x1u
#define VQCB_STYLE_BITMAP 0x2u
#define VQCB_STYLE_OTHER 0x4u
#define VQCB_DISABLE_MESSAGES 0x8u
#define VQCB_LEAVE_SELECTION 0x10u
#define VQCB_FIXED_TEXT 0x20u
#define VQCB_STYLE_CUSTOMCOMBO 0x40u
#define VQCB_INTERPRET_MENUBREAK 0x80u
#define VQCB_INTERPRET_SEPARATOR 0x100u
#define VQCB_CUSTOM_MENU_PICTURES 0x200u
#define VQCB_NO_UNIBUTTON_KEYNAVI 0x400u
#define VQCB_IGNORE_SEPARATORS_ON_SEL 0x800u
#define VQCB_NO_DPI_ADAPTION 0x1000u

#define VQCB_DEFAULT_BUTTONFLAGS 0xE8100008u
#define VQCB_DEFAULT_BUTTONXFLAGS 0x1u

#define VQCB_CMP_NORESIZE 0
#define VQCB_CMP_PICTURE_SIZE 1

#define VQCB_MENUALIGN_BUTTONTOPLEFT 0
#define VQCB_MENUALIGN_BUTTONBOTTOMRIGHT 1
#define VQCB_MENUALIGN_BOTTOMLEFT 2

#define VQCB_OPT_NONE 0x0u
#define VQCB_OPT_SUBCLASS 0x1u
#define VQCB_OPT_CREATE 0x2u
#define VQCB_OPT_MOVEWINDOW 0x4u
#define VQCB_OPT_INIT 0x8u
#define VQCB_OPT_BORDERSTYLE 0x400u
#define VQCB_OPT_MENUALIGN 0x800u
#define VQCB_OPT_MENUPOPUPFLAGS 0x40000u

// Item data bit of an enabled text item.
#define VQCB_ITEM_ENABLED 0x10000000u
// Message to the parent after a list selection (wParam: the control id).
#define VQCB_MSG_SELCHANGE 0x55E
