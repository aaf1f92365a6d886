// Option records and template readers of the value controls: fader, knob, peak meter, colour frame,
// colour wheel and colour chart.
#pragma once

#include "gui/skins/VQTemplateReaders.h"

// Fader option bits. Each is a separate power of two, so several fit in one word: 0x10 | 0x100
// gives 0x110, and masking with either bit finds it again. A new bit must not repeat a value of
// this group.
#define VQF_OPT_PREGENERIC 0x10u
#define VQF_OPT_PREGENERICSTRUCT 0x20u
#define VQF_OPT_BKGDIB 0x100u
#define VQF_OPT_BKGDEF 0x200u
#define VQF_OPT_THUMBDIB 0x400u
#define VQF_OPT_THUMBDEF 0x800u
#define VQF_OPT_THUMBDIS 0x1000u
#define VQF_OPT_THUMBMARGINS 0x2000u
#define VQF_OPT_PREGENERICSTRUCT_THUMB 0x4000u
#define VQF_OPT_POSITIONINDICATORDIB 0x8000u
#define VQF_OPT_PREGENERICSTRUCT_INDICATOR 0x10000u
#define VQF_OPT_THUMBAREAS 0x20000u
#define VQF_OPT_MINTHUMBSIZE 0x40000u

// The numbers are reused between controls: 0x8 here is also VQPM_OPT_PREGENERIC and
// VQFTC_OPTION_INIT. Test a mask only against the options word of its own control's record.
#define VQK_OPT_INIT 0x8u
#define VQK_OPT_KNOBCOLOR 0x10u
#define VQK_OPT_NEEDLEREDUCTION 0x20u
#define VQK_OPT_POSITIONINDICATORDIB 0x40u
#define VQK_OPT_KNOBDIB 0x80u
#define VQK_OPT_PIVOTPOINT 0x100u
#define VQK_OPT_CINEMA 0x200u

#define VQPM_OPT_PREGENERIC 0x8u
#define VQPM_OPT_PREGENERICSTRUCT 0x10u
#define VQPM_OPT_MAXCOLOR 0x40u
#define VQPM_OPT_MAXGAPS 0x100u
#define VQPM_OPT_SETBARS 0x200u
#define VQPM_OPT_HIGHLOWPOS 0x400u
#define VQPM_OPT_RECOILPARAMETERS 0x800u
#define VQPM_OPT_PROGRESSINDICATION 0x1000u

#define VQCOLF_OPT_GRAPHIC 0x8u
#define VQCOLF_OPT_GRAPHICS 0x10u
#define VQCOLF_OPT_GENERICOPTIONS 0x20u
#define VQCOLF_OPT_FRAMECOLOR 0x40u
#define VQCOLF_OPT_BKGCOLOR 0x80u
#define VQCOLF_OPT_TEXTOFFSET 0x100u
#define VQCOLF_OPT_SETFONT 0x200u
#define VQCOLF_OPT_CAPTIONHEIGHT 0x400u
#define VQCOLF_OPT_DRAWTEXTFORMAT 0x800u
#define VQCOLF_OPT_FRAMEMARGINS 0x1000u
#define VQCOLF_OPT_TRANSPARENCY 0x4000u
// These two repeat the values of VQCOLF_OPT_FRAMECOLOR (0x40) and VQCOLF_OPT_BKGCOLOR (0x80), so
// they need a word of their own; mixed into the option bits, a graphic flag would read as a frame
// colour.
#define VQCOLF_FLG_GRAPHIC 0x40u
#define VQCOLF_FLG_GENERICDRAWING 0x80u

#define VQCW_OPT_INIT 0x4u
#define VQCW_OPT_RETICLE_GRAPHICS 0x10u
#define VQCW_OPT_BACKGROUND_COLOR 0x20u
#define VQCW_OPT_LINE_COLOR 0x40u
#define VQCW_OPT_RETICLE_OFFSET 0x80u
#define VQCW_OPT_SET_L_VALUE 0x100u

#define VQFTC_OPTION_INIT 0x8u

// The designer's creation fields that several records share.
struct VQCreationFields {
    unsigned style = 0;
    RECT rect = {0, 0, 0, 0};
    unsigned styleEx = 0;
};

// The plain fields of a new record are zero, and zero is also a possible position, offset or size.
// A zero field therefore does not show by itself whether a template supplied it.
struct FaderOptions {
    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    unsigned extendedFlags = 0;
    int maximum = 0;
    int defaultValue = 0;
    int value = 0;
    RECT genericOffset = {0, 0, 0, 0};
    unsigned genericType = 0;
    tagsVQGUIGenericOptions genericBackground;
    int rangeMin = 0;
    int rangeMax = 0;
    VQImageSlot background;
    VQImageSlot backgroundDefault;
    VQImageSlot thumb;
    VQImageSlot thumbDefault;
    VQImageSlot thumbDisabled;
    RECT thumbMargins = {0, 0, 0, 0};
    RECT thumbAreas = {0, 0, 0, 0};
    int minThumbSize = 0;
    tagsVQGUIGenericOptions genericThumb;
    VQImageSlot indicator;
    tagsVQGUIGenericOptions genericIndicator;
};

// The three DIB members are plain pointers and the record has no destructor: dropping it frees no
// image, and copying it leaves both copies pointing to the same images.
struct KnobOptions {
    unsigned options = 0;
    unsigned creationValue = 0;
    RECT rect = {0, 0, 0, 0};
    unsigned flags = 0;
    POINT pivotPoint = {0, 0};
    int maximum = 0; // 100 after every read
    int value = 0;
    int defaultValue = 0; // 50 after every read
    POINT cinemaCount = {0, 0};
    CVQ_DIBBase* backgroundDib = nullptr;
    CVQ_DIBBase* disabledBackgroundDib = nullptr;
    CVQ_DIBBase* indicatorDib = nullptr;
    RECT placement = {0, 0, 0, 0};
    RECT indicatorPlacement = {0, 0, 0, 0};
    RECT knobPlacement = {0, 0, 0, 0};
    COLORREF colorPen = 0;
    COLORREF colorDefault = 0;
    int needleReduction = 0;
};

struct PeakMeterCtrlOptions {
    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    float range = 100.0f;
    CVQ_DIBBase* backgroundDib = nullptr;
    CVQ_DIBBase* ledDib = nullptr;
    CVQ_DIBBase* progressDib = nullptr;
    RECT placement = {0, 0, 0, 0};
    RECT progressPlacement = {0, 0, 0, 0};
    RECT genericOffset = {0, 0, 0, 0};
    unsigned genericType = 0;
    tagsVQGUIGenericOptions genericStruct;
    // A COLORREF of 0 is black, a real colour, so the value alone cannot show that no colour was
    // given.
    COLORREF maxColor = 0;
    // 16 bits wide, unlike the int fields around it: a number above 32767 does not survive the
    // assignment.
    SHORT maxThickness = 0;
    RECT maxDeflate = {0, 0, 0, 0};
    int barCount = 0;
    int barThickness = 0;
    int barDistance = 0;
    int barOffset = 0;
    COLORREF barSeparationColor = 0;
    int headBuffer = 0;
    int highPos = 0;
    int lowPos = 0;
    int highLevel = 0;
    int lowLevel = 0;
    int recoilDelayLevel = 0;
    int recoilAccelerationLevel = 0;
    int recoilDelayPeak = 0;
    int recoilAccelerationPeak = 0;
};

struct ColorFrameOptions {
    ColorFrameOptions();

    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    CVQ_DIBBase* graphicDib = nullptr;
    RECT placement = {0, 0, 0, 0};
    tagsVQGUIGenericOptions generic;
    RECT genericOffset = {0, 0, 0, 0};
    COLORREF frameColor = 0;
    COLORREF backgroundColor = 0;
    COLORREF transparencyColor = 0;
    int captionHeight = 0;
    // A plain Windows struct without an initializer here, so its starting contents rest on the
    // constructor, while the other plain fields get theirs in the class body.
    LOGFONTA font;
    COLORREF captionColor = 0;
    // Holds 255 characters and the closing NUL; longer text has to be cut before it is stored.
    char text[256] = {};
    RECT frameMargins = {0, 0, 0, 0};
    RECT textOffset = {0, 0, 0, 0};
    unsigned textFormat = 0;
};

struct ColorWheelOptions {
    CVQ_DIBBase* backgroundDib = nullptr;
    COLORREF backgroundColor = 0;
    unsigned options = 0;
    unsigned flags = 0;
    VQCreationFields creation;
    RECT reticlePlacement = {0, 0, 0, 0};
    COLORREF lineColor = 0;
    int reticleOffset = 0;
    float lValue = 1.0f;
};

struct FarbTafelCtrlOptions {
    unsigned options = 0;
    // RECT stores edges, not a size: these defaults span 10 by 10 from the origin. Moving left to
    // 5 without touching right would leave a width of 5.
    RECT rect = {0, 0, 10, 10};
    void* parent = nullptr;
    unsigned id = 101;
    unsigned style = 0;
    unsigned creationValue = 0;
    CVQ_DIBBase* backgroundDib = nullptr;
    RECT placement = {0, 0, 0, 0};
    unsigned flags = 0;
};

// The six readers take the same four arguments in the same order and differ in the record type, so
// passing the record of another control does not compile.
bool ReadFaderTemplate(CVQIniFileReader* reader, const char* section, FaderOptions* options,
                       CVQControlTemplateCacheEntry* entry);
// The record leaves with maximum 100 and defaultValue 50 after every read, so a caller that wants
// other limits has to store them afterwards.
bool ReadKnobTemplate(CVQIniFileReader* reader, const char* section, KnobOptions* options,
                      CVQControlTemplateCacheEntry* entry);
bool ReadPeakMeterCtrlTemplate(CVQIniFileReader* reader, const char* section, PeakMeterCtrlOptions* options,
                               CVQControlTemplateCacheEntry* entry);
bool ReadColorFrameTemplate(CVQIniFileReader* reader, const char* section, ColorFrameOptions* options,
                            CVQControlTemplateCacheEntry* entry);
bool ReadColorWheelTemplate(CVQIniFileReader* reader, const char* section, ColorWheelOptions* options,
                            CVQControlTemplateCacheEntry* entry);
// True also when a named base section is missing.
bool ReadFarbTafelCtrlTemplate(CVQIniFileReader* reader, const char* section, FarbTafelCtrlOptions* options,
                               CVQControlTemplateCacheEntry* entry);
