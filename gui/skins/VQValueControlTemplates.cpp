#include "gui/skins/VQValueControlTemplates.h"

#include <cstring>

ColorFrameOptions::ColorFrameOptions() {
    std::memset(&font, 0, sizeof(font));
}

bool ReadFaderTemplate(CVQIniFileReader* reader, const char* section, FaderOptions* o,
                       CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_Fader");
    keys.DIB("backgroundFaderDib", "dibStandard", &o->background.dib);
    keys.DIB("backgroundDefaultFaderDib", "dibStandard", &o->backgroundDefault.dib);
    keys.DIB("thumbFaderDib", "dibPressed", &o->thumb.dib);
    keys.DIB("thumbDefaultFaderDib", "dibStandard", &o->thumbDefault.dib);
    keys.DIB("thumbDisabledFaderDib", "dibDisabled", &o->thumbDisabled.dib);
    keys.DIB("postionIndicatorDib", "dibStandard", &o->indicator.dib);
    keys.Options(&o->options);
    keys.Names("flags", &o->flags);
    const unsigned opt = o->options;
    if (opt & VQF_OPT_PREGENERIC) {
        keys.Rect("genericOffset", &o->genericOffset);
        keys.Names("genericType", &o->genericType);
    }
    if (opt & VQF_OPT_PREGENERICSTRUCT) keys.Generic("genericBackground", &o->genericBackground);
    if (opt & VQF_OPT_PREGENERICSTRUCT_THUMB) keys.Generic("genericThumb", &o->genericThumb);
    if (opt & VQF_OPT_BKGDIB) keys.Rect("backgroundDIB.placement", &o->background.placement);
    if (opt & VQF_OPT_BKGDEF) keys.Rect("backgroundDefaultDIB.placement", &o->backgroundDefault.placement);
    if (opt & VQF_OPT_THUMBDIB) keys.Rect("thumbDIB.placement", &o->thumb.placement);
    if (opt & VQF_OPT_THUMBDEF) keys.Rect("thumbDIBDefault.placement", &o->thumbDefault.placement);
    if (opt & VQF_OPT_THUMBDIS) keys.Rect("thumbDIBDisabled.placement", &o->thumbDisabled.placement);
    if (opt & VQF_OPT_THUMBMARGINS) keys.Rect("thumbMargins", &o->thumbMargins);
    if (opt & VQF_OPT_THUMBAREAS) keys.Rect("thumbAreas", &o->thumbAreas);
    if (opt & VQF_OPT_MINTHUMBSIZE) keys.Int("minThumbSize", &o->minThumbSize);
    if (opt & VQF_OPT_POSITIONINDICATORDIB)
        keys.Rect("postionIndicatorDib.placement", &o->indicator.placement);
    if (opt & VQF_OPT_PREGENERICSTRUCT_INDICATOR) keys.Generic("genericIndicator", &o->genericIndicator);
    return ok;
}

bool ReadKnobTemplate(CVQIniFileReader* reader, const char* section, KnobOptions* o,
                      CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_Knob");
    keys.DIB("backgroundKnobDib", "dibStandard", &o->backgroundDib);
    keys.DIB("postionIndicatorDib", "dibStandard", &o->indicatorDib);
    keys.DIB("disabledBackgroundKnobDib", "dibDisabled", &o->disabledBackgroundDib);
    o->maximum = 100;
    o->defaultValue = 50;
    keys.Options(&o->options);
    const unsigned opt = o->options;
    if (opt & VQK_OPT_INIT) {
        keys.Names("flags", &o->flags);
        keys.Rect("placement", &o->placement);
    }
    if (opt & VQK_OPT_POSITIONINDICATORDIB) keys.Rect("PostionIndicatorDibPlacement", &o->indicatorPlacement);
    if (opt & VQK_OPT_PIVOTPOINT) keys.Point("pivotPoint", &o->pivotPoint);
    if (opt & VQK_OPT_KNOBDIB) keys.Rect("knobDibPlacement", &o->knobPlacement);
    if (opt & VQK_OPT_KNOBCOLOR) {
        keys.Color("colorPen", &o->colorPen);
        keys.Color("colorDefault", &o->colorDefault);
    }
    if (opt & VQK_OPT_NEEDLEREDUCTION) keys.Atol("needleReduction", &o->needleReduction);
    if (opt & VQK_OPT_CINEMA) {
        o->cinemaCount = {0, 0};
        keys.Point("cinemadib.count", &o->cinemaCount);
    }
    return ok;
}

bool ReadPeakMeterCtrlTemplate(CVQIniFileReader* reader, const char* section, PeakMeterCtrlOptions* o,
                               CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_PeakMeterCtrl");
    keys.DIB("backgroundPeakmeterDib", "dibStandard", &o->backgroundDib);
    keys.DIB("ledPeakmeterDib", "dibPressed", &o->ledDib);
    keys.Options(&o->options);
    keys.Names("flags", &o->flags);
    keys.Rect("placement", &o->placement);
    int range = 0;
    keys.Int("range", &range);
    if (range != 0) o->range = static_cast<float>(range);
    const unsigned opt = o->options;
    if (opt & VQPM_OPT_PREGENERIC) {
        keys.Rect("genericOffset", &o->genericOffset);
        keys.Names("genericType", &o->genericType);
    }
    if (opt & VQPM_OPT_PREGENERICSTRUCT) keys.Generic("genericStruct", &o->genericStruct);
    if (opt & VQPM_OPT_MAXCOLOR) {
        keys.Color("maxColor", &o->maxColor);
        keys.Int16("maxThickness", &o->maxThickness);
    }
    if (opt & VQPM_OPT_MAXGAPS) keys.Rect("maxDeflate", &o->maxDeflate);
    if (opt & VQPM_OPT_SETBARS) {
        keys.Int("barCount", &o->barCount);
        keys.Int("barThickness", &o->barThickness);
        keys.Int("barDistance", &o->barDistance);
        keys.Int("barOffset", &o->barOffset);
        keys.Color("barSeparationColor", &o->barSeparationColor);
    }
    if (opt & VQPM_OPT_HIGHLOWPOS) {
        keys.Int("headBuffer", &o->headBuffer);
        keys.Int("highPos", &o->highPos);
        keys.Int("lowPos", &o->lowPos);
        keys.Int("highLevel", &o->highLevel);
        keys.Int("lowLevel", &o->lowLevel);
    }
    if (opt & VQPM_OPT_RECOILPARAMETERS) {
        keys.Int("recoilDelayLevel", &o->recoilDelayLevel);
        keys.Int("recoilAccelerationLevel", &o->recoilAccelerationLevel);
        keys.Int("recoilDelayPeak", &o->recoilDelayPeak);
        keys.Int("recoilAccelerationPeak", &o->recoilAccelerationPeak);
    }
    if (opt & VQPM_OPT_PROGRESSINDICATION) {
        keys.DIB("progressIndicationDib", "dibPressed", &o->progressDib);
        keys.Rect("progressIndicationDibPlacement", &o->progressPlacement);
    }
    return ok;
}

bool ReadColorFrameTemplate(CVQIniFileReader* reader, const char* section, ColorFrameOptions* o,
                            CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_ColorFrame");
    keys.DIB("graphicColorFrameDib", "dibStandard", &o->graphicDib);
    keys.Options(&o->options);
    if (o->options & VQCOLF_OPT_GRAPHIC) {
        keys.Names("flags", &o->flags);
        keys.Rect("placement", &o->placement);
        keys.Rect("graphics.Placement", &o->placement);
        keys.Rect("graphic.Placement", &o->placement);
        if (!IsRectEmpty(&o->placement)) o->flags |= VQCOLF_FLG_GRAPHIC;
    }
    if (o->options & VQCOLF_OPT_FRAMECOLOR) keys.Color("frameColor", &o->frameColor);
    if (o->options & VQCOLF_OPT_BKGCOLOR) keys.Color("backgroundColor", &o->backgroundColor);
    if (o->options & VQCOLF_OPT_GRAPHICS) {
        keys.Rect("genericOffset", &o->genericOffset);
        if (keys.Rect("graphics.Margins", &o->genericOffset)) {
            o->options |= VQCOLF_OPT_FRAMEMARGINS;
            o->frameMargins = o->genericOffset;
        }
        o->flags |= VQCOLF_FLG_GENERICDRAWING;
    }
    if (o->options & VQCOLF_OPT_GENERICOPTIONS) {
        keys.Generic("generic", &o->generic);
        OffsetRect(&o->generic.source, -o->generic.source.left, -o->generic.source.top);
        o->flags |= VQCOLF_FLG_GENERICDRAWING;
    }
    const unsigned opt = o->options;
    if (opt & VQCOLF_OPT_SETFONT) {
        keys.Font(&o->font);
        keys.Color("captionColor", &o->captionColor);
    }
    if (opt & VQCOLF_OPT_TEXTOFFSET) keys.Rect("textOffset", &o->textOffset);
    if (opt & VQCOLF_OPT_CAPTIONHEIGHT) keys.Atol("captionHeight", &o->captionHeight);
    if (opt & VQCOLF_OPT_DRAWTEXTFORMAT) keys.Names("textFormat", &o->textFormat);
    if (opt & VQCOLF_OPT_FRAMEMARGINS) keys.Rect("frameMargins", &o->frameMargins);
    if (opt & VQCOLF_OPT_TRANSPARENCY) keys.Color("transparencyColor", &o->transparencyColor);
    return ok;
}

bool ReadColorWheelTemplate(CVQIniFileReader* reader, const char* section, ColorWheelOptions* o,
                            CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    const bool ok = keys.Base(o, "CVQ_ColorWheel");
    keys.DIB("backgroundKnobDib", "dibStandard", &o->backgroundDib);
    keys.Options(&o->options);
    const unsigned opt = o->options;
    if (opt & VQCW_OPT_BACKGROUND_COLOR) keys.Color("backgroundColor", &o->backgroundColor);
    if (opt & VQCW_OPT_INIT) keys.Names("flags", &o->flags);
    if (opt & VQCW_OPT_RETICLE_GRAPHICS) keys.Rect("reticle.placement", &o->reticlePlacement);
    if (opt & VQCW_OPT_LINE_COLOR) keys.Color("lineColor", &o->lineColor);
    if (opt & VQCW_OPT_RETICLE_OFFSET) o->reticleOffset = reader->GetInt(section, "reticleOffset", 0);
    if (opt & VQCW_OPT_SET_L_VALUE) {
        const unsigned value = static_cast<unsigned>(reader->GetInt(section, "lValue", 255));
        o->lValue = value >= 255 ? 1.0f : static_cast<float>(value) / 255.0f;
    }
    return ok;
}

bool ReadFarbTafelCtrlTemplate(CVQIniFileReader* reader, const char* section, FarbTafelCtrlOptions* o,
                               CVQControlTemplateCacheEntry* entry) {
    const CVQTemplateKeyReader keys(reader, section, entry);
    if (!o || !keys.IsValid()) return false;
    keys.Base(o, "CVQ_FarbTafelCtrl");
    keys.DIB("backgroundFarbTafelDib", "dibStandard", &o->backgroundDib);
    keys.Options(&o->options);
    if (o->options & VQFTC_OPTION_INIT) {
        keys.Rect("placement", &o->placement);
        keys.Names("flags", &o->flags);
    }
    return true;
}
