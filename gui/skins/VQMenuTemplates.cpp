/*
 * Reads the option records of menus and combo boxes from a section of a skin file. Both readers
 * fetch their options mask early, because its bits decide which of the later keys are looked up.
 * ReadMenuTemplate can put a prefix before its keys, which lets menu settings sit among the keys
 * of another section. ReadComboBoxTemplate can also follow references to other templates, and it
 * takes its menu settings from a referenced CVQ_Menu record.
 */
#include "gui/skins/VQMenuTemplates.h"

#include <cstring>

// LOGFONTA is a plain Windows structure without initialisers, so its members would hold random
// values if they were not zeroed here.
MenuOptions::MenuOptions() {
    for (LOGFONTA* f : {&font, &fontSelected, &fontHeadline, &fontDefault})
        std::memset(f, 0, sizeof(*f));
}

ComboBoxOptions::ComboBoxOptions() {
    std::memset(&font, 0, sizeof(font));
}

// With the prefix "menu" the options come from "menu.options"; with a null prefix the key is just
// "options". An empty prefix is not the same as null, since it still adds the dot. Once the
// arguments are valid the result is true, even when no key is present.
bool ReadMenuTemplate(CVQIniFileReader* reader, const char* section, const char* prefix, MenuOptions* o) {
    if (!reader || !section || !o) return false;
    const CVQTemplateKeyReader keys(reader, section, nullptr);
    const std::string p = prefix ? std::string(prefix) + "." : std::string();
    keys.Names(p + "options", &o->options);
    keys.Names(p + "flags", &o->flags);
    keys.Rect(p + "ItemMargins", &o->itemMargins);
    keys.Int(p + "TextHeight", &o->textHeight);
    keys.Int(p + "SelTextHeight", &o->selTextHeight);
    const std::pair<const char*, COLORREF*> colors[] = {
        {"TextColor", &o->textColor},
        {"SelTextColor", &o->selTextColor},
        {"BkgColor", &o->bkgColor},
        {"SelBkgColor", &o->selBkgColor},
        {"HeadColor", &o->headColor},
        {"HeadTextColor", &o->headTextColor},
        {"HeadULColor", &o->headULColor},
        {"DefaultItemColor", &o->defaultItemColor},
        {"SelDefaultItemColor", &o->selDefaultItemColor},
    };
    for (const auto& color : colors)
        keys.PlainColor(p + color.first, color.second);
    // This key is looked up only when the mask read above has its bit, so the options have to be
    // read first.
    if (o->options & VQM_OPT_TEXTCOLORDISABLED) keys.PlainColor("TextColorDisabled", &o->textColorDisabled);
    const std::pair<const char*, LOGFONTA*> fonts[] = {{"font", &o->font},
                                                       {"fontSelected", &o->fontSelected},
                                                       {"fontHeadline", &o->fontHeadline},
                                                       {"fontDefault", &o->fontDefault}};
    for (const auto& font : fonts) {
        const std::string key = p + font.first;
        // For the prefix "menu", the first font uses "menu.font" and "menu.font.alternative". Both
        // strings are named variables so that their c_str() pointers stay valid during the call.
        const std::string alternative = key + ".alternative";
        ReadFontWithAlternative(font.second, reader, section, key.c_str(), alternative.c_str());
    }
    if (o->options & VQM_OPT_PICTUREALIGNMENT) keys.Names("pictureAlignment", &o->pictureAlignment);
    return true;
}

bool ReadComboBoxTemplate(CVQIniFileReader* reader, const char* section, ComboBoxOptions* o,
                          CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    bool ok = keys.Base(o, "CVQ_ComboBox");
    keys.DIB("standardComboBoxDib", "dibStandard", &o->standardDib);
    keys.DIB("pressedComboBoxDib", "dibPressed", &o->pressedDib);
    keys.DIB("disabledComboBoxDib", "dibDisabled", &o->disabledDib);
    keys.DIB("hiliteComboBoxDib", "dibHilite", &o->hiliteDib);
    keys.Options(&o->options);
    keys.Names("comboBoxFlags", &o->comboFlags);
    // Both key names fill comboFlags, so the order matters: "flags" is read last.
    keys.Names("flags", &o->comboFlags);
    keys.Names("buttonFlags", &o->buttonFlags);
    keys.Names("buttonXFlags", &o->buttonXFlags);
    keys.Names("menuFlags", &o->menuFlags);
    keys.Names("style", &o->style);
    // These two placements are read whatever the mask says, while those of the disabled and
    // mouse-over states further down need their bits.
    keys.Rect("comboDIB.placement", &o->comboPlacement);
    keys.Rect("buttonDIB.placement", &o->buttonPlacement);
    const unsigned opt = o->options;
    if (opt & VQCB_OPT_LEFTPIXELS) keys.Atol("leftPixels", &o->leftPixels);
    if (opt & VQCB_OPT_CUSTOM_MENU_PICTURES) {
        keys.Point("customPictureOffset", &o->customPictureOffset);
        keys.Atol("customPictureSizeMode", &o->customPictureSizeMode);
    }
    if (opt & VQCB_OPT_MENUCOLOR) {
        keys.Color("backgroundColor", &o->backgroundColor);
        keys.Color("backgroundSelectedColor", &o->backgroundSelectedColor);
    }
    if (opt & VQCB_OPT_TEXTCOLOR) {
        keys.Color("textColor", &o->textColor);
        keys.Color("selectedTextColor", &o->selectedTextColor);
    }
    if (opt & VQCB_OPT_DISTEXTCOLOR) keys.Color("disabledTextColor", &o->disabledTextColor);
    if (opt & VQCB_OPT_BUTTONTEXTCOLOR) {
        keys.Color("buttonTextColor", &o->buttonTextColor);
        keys.Color("buttonPressedColor", &o->buttonPressedColor);
        keys.Color("buttonMouseOverColor", &o->buttonMouseOverColor);
        keys.Color("buttonHighlightColor", &o->buttonHighlightColor);
        keys.Color("buttonDisabledColor", &o->buttonDisabledColor);
        keys.Color("buttonBackgroundColor", &o->buttonBackgroundColor);
    }
    if (opt & VQCB_OPT_BUTTONTEXTOFFSET) {
        keys.Rect("buttonTextOffset", &o->buttonTextOffset);
        keys.Names("buttonTextFormat", &o->buttonTextFormat);
    }
    if (opt & VQCB_OPT_CHANGEFONT) keys.Font(&o->font);
    if (opt & VQCB_OPT_SETDISABLED) keys.Rect("comboDisabledDIB.placement", &o->disabledPlacement);
    if (opt & VQCB_OPT_MOUSEOVERSTATE) keys.Rect("comboMouseOverDIB.placement", &o->mouseOverPlacement);
    if (opt & VQCB_OPT_CUSTOMCOMBO) {
        // The &= runs each lookup even after an earlier one has failed. A failed reference makes
        // the final result false, but the remaining keys are still read, so the record is filled
        // as far as possible.
        ok &= keys.Reference("custom.template", "CVQ_UniButton", &o->customTemplate, false);
        ok &= keys.Reference("custom.edit", "CVQ_Edit", &o->customEdit, false);
        // The image is looked up only when the generic drawing of the background was read, as it
        // belongs to that drawing.
        if (keys.Generic("custom.background", &o->customBackground))
            keys.DIB("customBkgComboBoxDib", "dibStandard", &o->customBackgroundDib);
    }
    if (opt & VQCB_OPT_CUSTOMEDIT_MARGIN) keys.Rect("custom.edit.margin", &o->customEditMargin);
    if (opt & VQCB_OPT_MENUBREAK) {
        // Emptied first, so that text from before this read cannot remain in front of or in place
        // of the new string.
        o->menuBreakString.clear();
        keys.Text("menuBreakString", &o->menuBreakString);
    }
    if (opt & VQCB_OPT_MENUPROPS) {
        const MenuOptions* menu = nullptr;
        // Unlike the custom references above, the outcome is not merged into ok: without a menu
        // record, o->menu keeps its values and the read can still succeed.
        keys.Reference("menuTemplate", "CVQ_Menu", &menu, false);
        // The menu is copied into the combo box record, so later changes to o->menu do not reach
        // the referenced template.
        if (menu) o->menu = *menu;
    }
    // Set before the lookup and outside the mask, so 1 is the starting value whatever the record
    // held before.
    o->menuAlign = 1;
    keys.Names("menuAlign", &o->menuAlign);
    keys.Names("menuPopupFlagsToAdd", &o->menuPopupFlagsToAdd);
    keys.Names("menuPopupFlagsToRemove", &o->menuPopupFlagsToRemove);
    return ok;
}
