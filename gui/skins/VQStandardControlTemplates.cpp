/*
 * Fills the option records of six skinned controls, each from one section of a skin file. Every
 * reader wraps the section in a CVQTemplateKeyReader, refuses a null record or an invalid wrapper,
 * calls Base with its class name, and then applies the section's own keys. The options word has to
 * be read before the keys that depend on it, because its bits decide which of them are looked at.
 * Companion controls are stored as pointers to other records, obtained by section name and class
 * through the key reader or the cache entry. A failed companion turns the result false, but
 * outside the list box reader the remaining keys are still read.
 */
#include "gui/skins/VQStandardControlTemplates.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

EditOptions::EditOptions() {
    // LOGFONTA has no default values of its own, so without this the font would hold random bytes
    // whenever the font option is off. The list box and date/time records do the same.
    std::memset(&font, 0, sizeof(font));
}

ListBoxOptions::ListBoxOptions() {
    std::memset(&font, 0, sizeof(font));
}

DateTimeCtrlOptions::DateTimeCtrlOptions() {
    std::memset(&font, 0, sizeof(font));
}

namespace {

// prefix.offset (when the record has one), prefix.template, prefix.style, prefix.exstyle; false when
// the template is missing.
bool ReadScrollBarBlock(const CVQTemplateKeyReader& keys, const std::string& prefix, VQScrollBarBlock* block,
                        bool withOffset = true) {
    // The rich edit reader passes false for withOffset; its offset then keeps the value already in
    // the record.
    if (withOffset) keys.Rect(prefix + ".offset", &block->offset);
    // Only this reference decides the result. The styles below are read even when it fails, so a
    // false result can come with a partly filled block.
    const bool ok = keys.Reference(prefix + ".template", "CVQ_ScrollBar", &block->templateOptions);
    keys.Names(prefix + ".style", &block->style);
    keys.Names(prefix + ".exstyle", &block->exStyle);
    return ok;
}

// The caller has to pair T with the matching class name by hand, such as FaderOptions with
// "CVQ_Fader". The id and area of the block are not read here.
template <class T>
bool ReadCompanionBlock(const CVQTemplateKeyReader& keys, const std::string& prefix, const char* className,
                        VQCompanionBlock<T>* block) {
    const bool ok = keys.Reference(prefix + ".template", className, &block->templateOptions);
    keys.Rect(prefix + ".offset", &block->offset);
    keys.Names(prefix + ".style", &block->style);
    keys.Names(prefix + ".exstyle", &block->exStyle);
    return ok;
}

} // namespace

bool ReadEditTemplate(CVQIniFileReader* reader, const char* section, EditOptions* o,
                      CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    // Runs before the section's own keys, so that these are applied on top of what it leaves in
    // the record.
    bool ok = keys.Base(o, "CVQ_Edit");
    keys.DIB("backgroundEditDib", "dibStandard", &o->backgroundDib);
    keys.Options(&o->options);
    keys.Names("flags", &o->flags);
    // Read into a separate variable and joined with OR, so the key extends the flags instead of
    // replacing them: flags 0x3 with 0x8 to add become 0xB.
    unsigned add = 0;
    if (keys.Names("flagsToAdd", &add)) o->flags |= add;
    keys.Names("extendedFlags", &o->extendedFlags);
    keys.Color("textColor", &o->textColor);
    // Taken after Options has run; a copy made earlier would miss the bits named in this section.
    const unsigned opt = o->options;
    if (opt & VQE_OPT_CUSTOMCOLORS) {
        keys.Color("backgroundColor", &o->backgroundColor);
        keys.Color("dialogColor", &o->dialogColor);
    }
    if (opt & VQE_OPT_BORDERINDENT) keys.Rect("border", &o->border);
    if (opt & VQE_OPT_FONTINDIRECT) keys.Font(&o->font);
    if (opt & VQE_OPT_NONCLIENTEDGE) keys.Rect("nonClientEdge", &o->nonClientEdge);
    if (opt & VQE_OPT_BACKGROUND) {
        keys.Rect("framePlacement", &o->background.source);
        // Margins alone describe a complete frame: when they are given, the centre is switched on
        // and the four side values are reset.
        if (keys.Rect("frameMargins", &o->background.borders)) {
            o->background.center = 1;
            o->background.left = o->background.top = o->background.right = o->background.bottom = 0;
        }
        // Comes after the two shorthand keys above, so the values it writes win over theirs.
        keys.Generic("background", &o->background);
    }
    // The &= always calls the block reader. Writing ok && instead would skip the second scroll bar
    // after the first had failed.
    if (opt & VQE_OPT_VQSCROLLBARH) ok &= ReadScrollBarBlock(keys, "scrollBarH", &o->scrollBarH);
    if (opt & VQE_OPT_VQSCROLLBARV) ok &= ReadScrollBarBlock(keys, "scrollBarV", &o->scrollBarV);
    if (opt & VQE_OPT_LEVELDISPLAY) {
        keys.Color("levelDisplayColor", &o->levelDisplayColor);
        keys.Color("levelBkgndColor", &o->levelBkgndColor);
        // A plain number keeps its 16 bits (a colour read would keep one byte); a [general] name is
        // read as a colour.
        for (auto field : {std::make_pair("levelOffset", &o->levelOffset),
                           std::make_pair("levelBarHeight", &o->levelBarHeight)}) {
            std::string text;
            if (!keys.Text(field.first, &text)) continue;
            const size_t start = text.find_first_not_of(" \t");
            // Only a leading digit selects the number branch, so a text such as "-5" goes to the
            // colour read below.
            if (start != std::string::npos && std::isdigit(static_cast<unsigned char>(text[start]))) {
                // Limited before the cast, which would otherwise wrap: 70000 is stored as 65535,
                // not 4464. Overflowing text is covered too, because strtol then returns the
                // largest long.
                const long value = std::strtol(text.c_str() + start, nullptr, 10);
                *field.second = static_cast<WORD>(value > 0xFFFF ? 0xFFFF : value);
            } else {
                COLORREF value = *field.second;
                // The low byte of a COLORREF is red, so a colour name supplies its red component
                // as the number.
                keys.Color(field.first, &value);
                *field.second = static_cast<WORD>(value & 0xFF);
            }
        }
    }
    return ok;
}

bool ReadListBoxTemplate(CVQIniFileReader* reader, const char* section, ListBoxOptions* o,
                         CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_ListBox");
    keys.Options(&o->options);
    keys.Names("flags", &o->flags);
    const unsigned opt = o->options;
    if (opt & VQL_OPT_SETFONT) keys.Font(&o->font);
    if (opt & VQL_OPT_SETITEMHEIGHT) keys.Int("itemHeight", &o->itemHeight);
    if (opt & VQL_OPT_SETCOLOR) {
        keys.Color("textColor", &o->textColor);
        keys.Color("selectedTextColor", &o->selectedTextColor);
        keys.Color("backgroundColor", &o->backgroundColor);
        keys.Color("backgroundSelectedColor", &o->backgroundSelectedColor);
    }
    // A scroll bar needs three things: this option, the direction bit in flags and its template
    // key. If one is absent, the pointer is left alone and that is not an error.
    if (!(opt & VQL_OPT_VQSCROLLBARS)) return ok;
    // A scroll bar is taken only when its flags name the direction; a section of another class leaves
    // the pointer empty. False only when the key names no section at all.
    auto scrollBar = [&](const char* key, unsigned directionFlag, const ScrollBarOptions** field) {
        std::string name;
        // The result can be ignored because both callers have already checked the key with Has.
        keys.Text(key, &name);
        if (entry->FindSection(name.c_str()) < 0) return false;
        const auto* found =
            static_cast<const ScrollBarOptions*>(entry->ResolveSection(name.c_str(), "CVQ_ScrollBar"));
        // Vertical and horizontal bars share one class name, so the class alone cannot tell a bar
        // meant for the other direction. Such a bar is passed over and the call still succeeds.
        if (found && (found->flags & directionFlag)) *field = found;
        return true;
    };
    // A vertical section that cannot be found ends the read here, before the horizontal bar is
    // looked at.
    if ((o->flags & VQL_FLG_VQ_VSCROLLBAR) && keys.Has("vScrollBar.template") &&
        !scrollBar("vScrollBar.template", VQSB_FLAG_VERTICAL, &o->vScrollBar))
        return false;
    if ((o->flags & VQL_FLG_VQ_HSCROLLBAR) && keys.Has("hScrollBar.template") &&
        !scrollBar("hScrollBar.template", VQSB_FLAG_HORIZONTAL, &o->hScrollBar))
        return true;
    return ok;
}

bool ReadScrollBarTemplate(CVQIniFileReader* reader, const char* section, ScrollBarOptions* o,
                           CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    bool ok = keys.Base(o, "CVQ_ScrollBar");
    keys.Options(&o->options);
    const unsigned opt = o->options;
    // A list box accepts this record only if the flags hold the direction bit. Without
    // VQSB_OPT_INIT the key is skipped and the bit has to be there already.
    if (opt & VQSB_OPT_INIT) keys.Names("flags", &o->flags);
    // The option bit guards the whole block: without it a missing button section does not count as
    // a failure.
    if (opt & VQSB_OPT_BUTTONLESS)
        ok &= ReadCompanionBlock(keys, "buttonLess", "CVQ_UniButton", &o->buttonLess);
    if (opt & VQSB_OPT_BUTTONMORE)
        ok &= ReadCompanionBlock(keys, "buttonMore", "CVQ_UniButton", &o->buttonMore);
    if (opt & VQSB_OPT_FADERSCROLL)
        ok &= ReadCompanionBlock(keys, "faderScroll", "CVQ_Fader", &o->faderScroll);
    if (opt & VQSB_OPT_STATICLESS) ok &= ReadCompanionBlock(keys, "staticLess", "CVQ_Static", &o->staticLess);
    if (opt & VQSB_OPT_STATICMORE) ok &= ReadCompanionBlock(keys, "staticMore", "CVQ_Static", &o->staticMore);
    return ok;
}

bool ReadSpinButtonCtrlTemplate(CVQIniFileReader* reader, const char* section, SpinButtonCtrlOptions* o,
                                CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_SpinButtonCtrl");
    // Indexed like the dibs field, first by state and then by part, so kImages[1][0] names the
    // pressed up image and fills dibs[1][0]. The first name belongs to one part, the second is
    // shared by both parts of a state. Keep the table and the field in the same order.
    static const char* const kImages[3][2][2] = {
        {{"defaultUpSpinButtonDib", "dibStandard"}, {"defaultDownSpinButtonDib", "dibStandard"}},
        {{"pressedUpSpinButtonDib", "dibPressed"}, {"pressedDownSpinButtonDib", "dibPressed"}},
        {{"highliteUpSpinButtonDib", "dibHilite"}, {"highliteDownSpinButtonDib", "dibHilite"}}};
    for (int state = 0; state < 3; ++state)
        for (int part = 0; part < 2; ++part)
            keys.DIB(kImages[state][part][0], kImages[state][part][1], &o->dibs[state][part]);
    keys.Names("options", &o->options);
    keys.Names("flags", &o->flags);
    keys.Rect("correction", &o->correction);
    // Guards only the placements and borders; the images above are read whatever the options say.
    if (o->options & VQSP_OPT_SETDIBS) {
        static const char* const kParts[2] = {"Up", "Down"};
        for (int part = 0; part < 2; ++part) {
            // Has no starting value, so it may be copied only after Rect has returned true.
            RECT rect;
            if (keys.Rect(std::string("placement") + kParts[part], &rect))
                for (auto& state : o->placements)
                    state[part] = rect;
            if (keys.Rect(std::string("borders") + kParts[part], &rect))
                for (auto& state : o->borders)
                    state[part] = rect;
        }
    }
    return ok;
}

bool ReadRichEditCtrlExTemplate(CVQIniFileReader* reader, const char* section, RichEditCtrlExOptions* o,
                                CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    bool ok = keys.Base(o, "CVQ_RichEditCtrlEx");
    keys.Options(&o->options);
    const unsigned opt = o->options;
    if (opt & VQRE_OPT_INIT) keys.Names("flags", &o->flags);
    if (opt & VQRE_OPT_BACKGROUNDCOLOR) keys.Color("colorBackground", &o->backgroundColor);
    // Each scroll bar has its own option bit, and the result is true only if every requested one
    // finds its template.
    if (opt & VQRE_OPT_VQSCROLLBARH) ok &= ReadScrollBarBlock(keys, "scrollBarH", &o->scrollBarH, false);
    if (opt & VQRE_OPT_VQSCROLLBARV) ok &= ReadScrollBarBlock(keys, "scrollBarV", &o->scrollBarV, false);
    return ok;
}

bool ReadDateTimeCtrlTemplate(CVQIniFileReader* reader, const char* section, DateTimeCtrlOptions* o,
                              CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    bool ok = keys.Base(o, "CVQ_DateTimeCtrl");
    keys.DIB("backgroundDateTimeDib", "dibStandard", &o->backgroundDib);
    keys.Options(&o->options);
    const unsigned opt = o->options;
    // This bit covers the two companion templates as well as the flags. Without it both pointers
    // keep their values and cannot make the read fail.
    if (opt & VQDTC_OPTION_INIT) {
        keys.Names("flags", &o->flags);
        ok &= keys.Reference("dropdown.template", "CVQ_UniButton", &o->dropdownTemplate, false);
        ok &= keys.Reference("spin.template", "CVQ_SpinButtonCtrl", &o->spinTemplate, false);
    }
    if (opt & VQDTC_OPTION_SETFONT) keys.Font(&o->font);
    // The generic background keys are separate from backgroundDib, which is read above without any
    // option.
    if (opt & VQDTC_OPTION_BACKGROUND) keys.Generic("background", &o->background);
    if (opt & VQDTC_OPTION_NONCLIENTEDGE) keys.Rect("nonclientedge", &o->nonClientEdge);
    return ok;
}
