// Option records and template readers of the skinned menu and combo box.
#pragma once

#include "gui/skins/VQButtonTemplates.h"

#include <string>

// The VQM and VQCB families number their bits separately: 0x100 is VQM_OPT_PICTUREALIGNMENT here
// and VQCB_OPT_SETDISABLED below, so a mask of one family must not be tested against an options
// word of the other.
#define VQM_OPT_TEXTCOLORDISABLED 0x2u
#define VQM_OPT_PICTUREALIGNMENT 0x100u
#define VQM_DEFAULT_FLAGS 0x11u

// Each VQCB value is a single bit of its own, so options combine with OR: 0x10 and 0x80 give 0x90.
// A new option needs a bit that this list does not use yet.
#define VQCB_OPT_MENUCOLOR 0x10u
#define VQCB_OPT_TEXTCOLOR 0x20u
#define VQCB_OPT_DISTEXTCOLOR 0x40u
#define VQCB_OPT_CHANGEFONT 0x80u
#define VQCB_OPT_SETDISABLED 0x100u
#define VQCB_OPT_MOUSEOVERSTATE 0x200u
#define VQCB_OPT_CUSTOMCOMBO 0x1000u
#define VQCB_OPT_BUTTONTEXTCOLOR 0x2000u
#define VQCB_OPT_LEFTPIXELS 0x4000u
#define VQCB_OPT_BUTTONTEXTOFFSET 0x8000u
#define VQCB_OPT_MENUBREAK 0x10000u
#define VQCB_OPT_MENUPROPS 0x20000u
#define VQCB_OPT_CUSTOM_MENU_PICTURES 0x80000u
#define VQCB_OPT_CUSTOMEDIT_MARGIN 0x100000u

// The declaration is enough because ComboBoxOptions only holds a pointer to the record.
struct EditOptions;

struct MenuOptions {
    MenuOptions();

    int firstValue = 5;
    int secondValue = 10;
    int textHeight = 11;
    int selTextHeight = 11;
    COLORREF textColor = 0;
    COLORREF selTextColor = 0;
    COLORREF textColorDisabled = 0x808080;
    // A COLORREF keeps red in its lowest byte, so 0x003000 is green 0x30 without red or blue.
    COLORREF selBkgColor = 0x003000;
    COLORREF bkgColor = 0x003000;
    COLORREF furtherColors[2] = {0x808080, 0xC0C0C0};
    COLORREF headColor = 0x003000;
    COLORREF headTextColor = 0;
    COLORREF headULColor = 0;
    COLORREF defaultItemColor = 0;
    COLORREF selDefaultItemColor = 0;
    // The four fonts have no initializer here, so the constructor has to give them their starting
    // contents.
    LOGFONTA font;
    LOGFONTA fontSelected;
    LOGFONTA fontHeadline;
    LOGFONTA fontDefault;
    RECT itemMargins = {0, 0, 0, 0};
    unsigned pictureAlignment = 0x11;
    unsigned options = 0;
    unsigned flags = VQM_DEFAULT_FLAGS;
};

struct ComboBoxOptions {
    ComboBoxOptions();
    ~ComboBoxOptions() = default;
    ComboBoxOptions(const ComboBoxOptions& other) = default;
    // Copies every field, the menu break text by value and the drop-down menu record whole.
    ComboBoxOptions& operator=(const ComboBoxOptions& other) = default;

    unsigned options = 0;
    unsigned style = 0;
    RECT rect = {0, 0, 0, 0};
    unsigned comboFlags = 0;
    // The bitmaps are plain pointers. A copied record points to the same bitmaps and the defaulted
    // destructor frees none of them, so their owner must keep them alive while any copy is in use.
    CVQ_DIBBase* standardDib = nullptr;
    CVQ_DIBBase* pressedDib = nullptr;
    RECT comboPlacement = {0, 0, 0, 0};
    RECT buttonPlacement = {0, 0, 0, 0};
    unsigned buttonId = 0; // the companion button's control id (no key: set by the caller)
    unsigned buttonFlags = 0;
    unsigned buttonXFlags = 0;
    unsigned menuFlags = 0;
    int leftPixels = 0;
    COLORREF backgroundColor = 0;
    COLORREF backgroundSelectedColor = 0;
    COLORREF textColor = 0;
    COLORREF selectedTextColor = 0;
    COLORREF disabledTextColor = 0;
    COLORREF buttonTextColor = 0;
    COLORREF buttonPressedColor = 0;
    COLORREF buttonMouseOverColor = 0;
    COLORREF buttonHighlightColor = 0;
    COLORREF buttonDisabledColor = 0;
    COLORREF buttonBackgroundColor = 0;
    LOGFONTA font;
    CVQ_DIBBase* disabledDib = nullptr;
    RECT disabledPlacement = {0, 0, 0, 0};
    CVQ_DIBBase* hiliteDib = nullptr;
    RECT mouseOverPlacement = {0, 0, 0, 0};
    unsigned menuAlign = 0;
    unsigned menuPopupFlagsToAdd = 0;
    unsigned menuPopupFlagsToRemove = 0;
    CVQ_DIBBase* customBackgroundDib = nullptr;
    tagsVQGUIGenericOptions customBackground;
    const UniButtonOptions* customTemplate = nullptr;
    const EditOptions* customEdit = nullptr;
    RECT customEditMargin = {0, 0, 0, 0};
    RECT buttonTextOffset = {0, 0, 0, 0};
    unsigned buttonTextFormat = 0;
    // A std::string member rules out clearing or copying the record with memset or memcpy; assign
    // a fresh ComboBoxOptions instead.
    std::string menuBreakString;
    POINT customPictureOffset = {0, 0};
    int customPictureSizeMode = 1;
    // The menu record has its own font, textColor, options and flags. Setting the combo box fields
    // of the same names does not change it.
    MenuOptions menu;
};

// With a prefix P the keys are read as P.key, except "TextColorDisabled" and "pictureAlignment".
bool ReadMenuTemplate(CVQIniFileReader* reader, const char* section, const char* prefix,
                      MenuOptions* options);
bool ReadComboBoxTemplate(CVQIniFileReader* reader, const char* section, ComboBoxOptions* options,
                          CVQControlTemplateCacheEntry* entry);
