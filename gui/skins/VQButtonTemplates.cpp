#include "gui/skins/VQButtonTemplates.h"

#include "gui/markup/VQTextFormat.h"

#include <cstring>

UniButtonOptions::UniButtonOptions() {
    std::memset(&font, 0, sizeof(font));
}

UniButtonOptions::~UniButtonOptions() {
    delete multiFormat;
}

UniButtonOptions::UniButtonOptions(const UniButtonOptions& other) : UniButtonOptions() {
    *this = other;
}

UniButtonOptions& UniButtonOptions::operator=(const UniButtonOptions& other) {
    if (this == &other) return *this;
    IVQMultipleTextFormat* clone = other.multiFormat ? other.multiFormat->Clone() : nullptr;
    IVQMultipleTextFormat* own = multiFormat;
    // Every plain field at once, then the owned object put right.
    std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(*this));
    multiFormat = clone;
    delete own;
    return *this;
}

StaticOptions::StaticOptions() {
    std::memset(&font, 0, sizeof(font));
}

namespace {

// The icon keys both classes share; the disabled alpha only where the record has one.
template <class T>
void ReadIconKeys(const CVQTemplateKeyReader& keys, T* o, unsigned setIconDib, unsigned setIconIndex,
                  unsigned setIconOffset, unsigned setIconAnimation, int* alphaInDisabledState) {
    if (o->options & setIconDib) {
        if (keys.Rect("iconPlacement", &o->iconPlacement)) {
            keys.DIB("iconStaticDib", "dibStandard", &o->iconDib);
            if (alphaInDisabledState) keys.Atol("iconAlphaInDisabledState", alphaInDisabledState);
        }
        if (o->iconCount == 0) o->iconCount = 1;
        keys.Int("iconCount", &o->iconCount);
    }
    if (o->options & setIconIndex) keys.Int("iconIndex", &o->iconIndex);
    if (o->options & setIconDib) keys.Names("iconFlags", &o->iconFlags);
    if (o->options & setIconOffset) keys.Rect("iconOffset", &o->iconOffset);
    if (o->options & setIconAnimation)
        ReadIconAnimation(&o->iconAnimation, keys.GetReader(), keys.GetSection(), "iconAnimation");
}

void ReadFlagsAndAdd(const CVQTemplateKeyReader& keys, unsigned* flags) {
    keys.Names("flags", flags);
    unsigned add = 0;
    if (keys.Names("flagsToAdd", &add)) *flags |= add;
}

} // namespace

bool ReadUniButtonTemplate(CVQIniFileReader* reader, const char* section, UniButtonOptions* o,
                           CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_UniButton");
    keys.DIB("standardButtonDib", "dibStandard", &o->standardDib);
    keys.DIB("pressedButtonDib", "dibPressed", &o->pressedDib);
    keys.DIB("disabledButtonDib", "dibDisabled", &o->disabledDib);
    keys.DIB("hiliteButtonDib", "dibHilite", &o->hilite.dib);
    keys.DIB("secondButtonDib", "dibDisabled", &o->second.dib);
    keys.DIB("thirdButtonDib", "dibDisabled", &o->third.dib);
    keys.Options(&o->options);
    ReadFlagsAndAdd(keys, &o->flags);
    keys.Names("extendedFlags", &o->extendedFlags);
    if (keys.Rect("placement", &o->placement)) o->hilite.placement = o->placement;
    keys.Color("backgroundColor", &o->backgroundColor);
    const unsigned opt = o->options;
    if (opt & VQB_OPT_SECONDDIB) keys.Rect("secondDibPlacement", &o->second.placement);
    if (opt & VQB_OPT_THIRDDIB) keys.Rect("thirdDibPlacement", &o->third.placement);
    if (opt & VQB_OPT_STYLEEX) keys.Names("styleEx", &o->styleEx);
    if (opt & VQB_OPT_PREGENERIC) {
        keys.Rect("genericOffset", &o->genericOffset);
        keys.Names("genericType", &o->genericType);
    }
    if (opt & VQB_OPT_PREGENERICSTRUCT) keys.Generic("genericDrawing", &o->genericDrawing);
    if (opt & VQB_OPT_SETFONT) keys.Font(&o->font);
    if (opt & VQB_OPT_TEXTCOLOR) {
        keys.Color("textColor", &o->textColor);
        keys.Color("pressedColor", &o->pressedColor);
        keys.Color("mouseOverColor", &o->mouseOverColor);
        keys.Color("hiliteColor", &o->hiliteColor);
        keys.Color("disabledColor", &o->disabledColor);
    }
    if (opt & VQB_OPT_TEXTOFFSET) keys.Rect("textOffset", &o->textOffset);
    if (opt & VQB_OPT_TEXTFORMAT) keys.Names("textFormat", &o->textFormat);
    if (opt & VQB_OPT_MINTEXTEXT) keys.Size("minimumTextExtend", &o->minimumTextExtent);
    if (opt & VQB_OPT_MAXTEXTEXT) keys.Size("maximumTextExtend", &o->maximumTextExtent);
    if (opt & VQB_OPT_BORDERSTYLESTRUCT) {
        keys.Int16("borderStyle.nBorder", &o->borderCount);
        keys.Names16("borderStyle.style", &o->borderStyle);
        keys.Rect("borderStyle.borderRect", &o->borderRect);
        keys.Color("borderStyle.borderColor", &o->borderColor);
    }
    if (opt & VQB_OPT_MARKERDIB) {
        keys.DIB("markerButtonDib", "dibStandard", &o->marker.dib);
        keys.Rect("markerPlacement", &o->marker.placement);
    }
    if (opt & VQB_OPT_SETMARKER) {
        keys.Color("markerColor", &o->markerColor);
        keys.Rect("markerRect", &o->markerRect);
        keys.Names("markerStyle", &o->markerStyle);
    }
    if (opt & VQB_OPT_MOUSEOVERDIBS) {
        keys.Names16("hoverDIBIndex", &o->hoverDIBIndex);
        keys.Names16("hoverCheckedDIBIndex", &o->hoverCheckedDIBIndex);
    }
    if (opt & VQB_OPT_DISABLEDDIBS) {
        keys.Names16("disabledDIBIndex", &o->disabledDIBIndex);
        keys.Names16("disabledCheckedDIBIndex", &o->disabledCheckedDIBIndex);
    }
    if (opt & VQB_OPT_ANIMATIONDIBS) {
        keys.Names16("animationDIBIndex", &o->animationDIBIndex);
        keys.Names16("animationHighlightDIBIndex", &o->animationHighlightDIBIndex);
    }
    if (opt & VQB_OPT_SETANIMATION) {
        RECT numbers;
        if (keys.Rect("animationType", &numbers))
            o->animationType = {static_cast<int>(numbers.left), static_cast<int>(numbers.top),
                                static_cast<int>(numbers.right), static_cast<int>(numbers.bottom)};
    }
    if (opt & VQB_OPT_HANDLEKEYS) keys.Names("handledKeys", &o->handledKeys);
    if (opt & VQB_OPT_MARKUPTEXTFORMAT) {
        if (!o->multiFormat) o->multiFormat = new CVQMultipleTextFormat;
        if (auto* formats = dynamic_cast<CVQMultipleTextFormat*>(o->multiFormat))
            GetStateName(formats, reader, section, "multiFormat", entry);
    }
    ReadIconKeys(keys, o, VQB_OPT_SETICONDIB, VQB_OPT_SETICONINDEX, VQB_OPT_SETICONOFFSET,
                 VQB_OPT_SETICONANIMATION, &o->iconAlphaInDisabledState);
    return ok;
}

bool ReadStaticTemplate(CVQIniFileReader* reader, const char* section, StaticOptions* o,
                        CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_Static");
    keys.DIB("backgroundStaticDib", "dibStandard", &o->backgroundDib);
    keys.Options(&o->options);
    ReadFlagsAndAdd(keys, &o->flags);
    keys.Int("textHeight", &o->textHeight);
    keys.Color("textColor", &o->textColor);
    keys.Rect("placement", &o->placement);
    const unsigned opt = o->options;
    if (opt & VQS_OPT_PREGENERIC) {
        keys.Rect("genericOffset", &o->genericOffset);
        keys.Names("genericType", &o->genericType);
    }
    if (opt & VQS_OPT_PREGENERICSTRUCT) keys.Generic("genericStruct", &o->genericStruct);
    if (opt & VQS_OPT_BKGCOLOR) keys.Color("backgroundColor", &o->backgroundColor);
    if (opt & VQS_OPT_SETFONT) keys.Font(&o->font);
    if (opt & VQS_OPT_SETTEXTOFFSET) keys.Rect("textOffset", &o->textOffset);
    if (opt & VQS_OPT_MINTEXTEXT) keys.Size("minimumTextExtend", &o->minimumTextExtent);
    if (opt & VQS_OPT_MAXTEXTEXT) keys.Size("maximumTextExtend", &o->maximumTextExtent);
    if (opt & VQS_OPT_DISABLEDCOLOR) keys.Color("disabledColor", &o->disabledColor);
    if (opt & VQS_OPT_ACTIVECOLOR) keys.Color("activeColor", &o->activeColor);
    ReadIconKeys(keys, o, VQS_OPT_SETICONDIB, VQS_OPT_SETICONINDEX, VQS_OPT_SETICONOFFSET,
                 VQS_OPT_SETICONANIMATION, nullptr);
    if (opt & VQS_OPT_SETDRAWTEXTFLAGS) keys.Names("textFormat", &o->textFormat);
    return ok;
}
