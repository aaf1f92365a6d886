// Option records and template readers of the skinned universal button and static.
#pragma once

#include "gui/skins/VQTemplateReaders.h"

class IVQMultipleTextFormat;

#define VQB_OPT_STYLEEX 0x4u
#define VQB_OPT_PREGENERIC 0x10u
#define VQB_OPT_PREGENERICSTRUCT 0x20u
#define VQB_OPT_SETFONT 0x40u
#define VQB_OPT_TEXTOFFSET 0x80u
#define VQB_OPT_MINTEXTEXT 0x100u
#define VQB_OPT_MAXTEXTEXT 0x200u
#define VQB_OPT_TEXTCOLOR 0x800u
#define VQB_OPT_SECONDDIB 0x4000u
#define VQB_OPT_THIRDDIB 0x8000u
#define VQB_OPT_MARKERDIB 0x10000u
#define VQB_OPT_BORDERSTYLESTRUCT 0x40000u
#define VQB_OPT_SETMARKER 0x80000u
#define VQB_OPT_DISABLEDDIBS 0x100000u
#define VQB_OPT_ANIMATIONDIBS 0x200000u
#define VQB_OPT_HANDLEKEYS 0x400000u
#define VQB_OPT_TEXTFORMAT 0x800000u
#define VQB_OPT_SETANIMATION 0x1000000u
#define VQB_OPT_MARKUPTEXTFORMAT 0x2000000u
#define VQB_OPT_SETICONDIB 0x4000000u
#define VQB_OPT_SETICONOFFSET 0x8000000u
#define VQB_OPT_SETICONINDEX 0x10000000u
#define VQB_OPT_SETICONANIMATION 0x20000000u
#define VQB_OPT_MOUSEOVERDIBS 0x80000000u

#define VQS_OPT_PREGENERIC 0x10u
#define VQS_OPT_PREGENERICSTRUCT 0x20u
#define VQS_OPT_BKGCOLOR 0x80u
#define VQS_OPT_SETFONT 0x100u
#define VQS_OPT_SETTEXTOFFSET 0x200u
#define VQS_OPT_DISABLEDCOLOR 0x400u
#define VQS_OPT_ACTIVECOLOR 0x800u
#define VQS_OPT_MINTEXTEXT 0x2000u
#define VQS_OPT_MAXTEXTEXT 0x4000u
#define VQS_OPT_SETICONDIB 0x10000u
#define VQS_OPT_SETICONOFFSET 0x20000u
#define VQS_OPT_SETDRAWTEXTFLAGS 0x40000u
#define VQS_OPT_SETICONINDEX 0x80000u
#define VQS_OPT_SETICONANIMATION 0x100000u

struct VQAnimationType {
    int kind = 0;
    int duration = 0;
    int first = 0;
    int second = 0;
};

struct UniButtonOptions {
    UniButtonOptions();
    ~UniButtonOptions();
    UniButtonOptions(const UniButtonOptions& other);
    // Copies every field; the text styles are cloned, never shared.
    UniButtonOptions& operator=(const UniButtonOptions& other);

    unsigned options = 0;
    unsigned creationValue = 0; // set by the dialog designer
    RECT rect = {0, 0, 0, 0};   // set by the dialog designer
    unsigned styleEx = 0;
    unsigned flags = 0;
    unsigned extendedFlags = 0;
    char text[512] = {};
    COLORREF backgroundColor = 0;
    CVQ_DIBBase* standardDib = nullptr;
    CVQ_DIBBase* pressedDib = nullptr;
    CVQ_DIBBase* disabledDib = nullptr;
    RECT placement = {0, 0, 0, 0};
    RECT genericOffset = {0, 0, 0, 0};
    unsigned genericType = 0;
    tagsVQGUIGenericOptions genericDrawing;
    LOGFONTA font;
    COLORREF textColor = 0;
    COLORREF pressedColor = 0;
    COLORREF mouseOverColor = 0;
    COLORREF hiliteColor = 0;
    COLORREF disabledColor = 0;
    RECT textOffset = {0, 0, 0, 0};
    unsigned textFormat = 0;
    SIZE minimumTextExtent = {0, 0};
    SIZE maximumTextExtent = {0, 0};
    VQImageSlot hilite;
    VQImageSlot fifth;
    VQImageSlot second;
    VQImageSlot third;
    VQImageSlot marker;
    COLORREF markerColor = 0;
    RECT markerRect = {0, 0, 0, 0};
    unsigned markerStyle = 0;
    SHORT borderCount = 0;
    WORD borderStyle = 0;
    RECT borderRect = {0, 0, 0, 0};
    COLORREF borderColor = 0;
    WORD hoverDIBIndex = 0;
    WORD hoverCheckedDIBIndex = 0;
    WORD disabledDIBIndex = 0;
    WORD disabledCheckedDIBIndex = 0;
    WORD animationDIBIndex = 0;
    WORD animationHighlightDIBIndex = 0;
    VQAnimationType animationType;
    unsigned handledKeys = 0;
    IVQMultipleTextFormat* multiFormat = nullptr; // owned
    CVQ_DIBBase* iconDib = nullptr;
    RECT iconPlacement = {0, 0, 0, 0};
    int iconCount = 0;
    int iconAlphaInDisabledState = 255;
    int iconIndex = 0;
    unsigned iconFlags = 1;
    RECT iconOffset = {0, 0, 0, 0};
    VQIconAnimation iconAnimation;
};

struct StaticOptions {
    StaticOptions();

    unsigned options = 0;
    unsigned style = 0;       // set by the dialog designer
    RECT rect = {0, 0, 0, 0}; // set by the dialog designer
    unsigned styleEx = 0;
    unsigned flags = 0;
    char text[2048] = {};
    int textHeight = 0;
    COLORREF textColor = 0;
    CVQ_DIBBase* backgroundDib = nullptr;
    RECT placement = {0, 0, 0, 0};
    RECT genericOffset = {0, 0, 0, 0};
    unsigned genericType = 0;
    tagsVQGUIGenericOptions genericStruct;
    COLORREF backgroundColor = 0;
    LOGFONTA font;
    RECT textOffset = {0, 0, 0, 0};
    SIZE minimumTextExtent = {0, 0};
    SIZE maximumTextExtent = {0, 0};
    COLORREF disabledColor = 0;
    COLORREF activeColor = 0;
    CVQ_DIBBase* iconDib = nullptr;
    RECT iconPlacement = {0, 0, 0, 0};
    int iconCount = 0;
    int iconIndex = 0;
    unsigned iconFlags = 1;
    RECT iconOffset = {0, 0, 0, 0};
    VQIconAnimation iconAnimation;
    unsigned textFormat = 0;
};

// False for a missing argument or vocabulary, or when a named base section cannot be had.
bool ReadUniButtonTemplate(CVQIniFileReader* reader, const char* section, UniButtonOptions* options,
                           CVQControlTemplateCacheEntry* entry);
bool ReadStaticTemplate(CVQIniFileReader* reader, const char* section, StaticOptions* options,
                        CVQControlTemplateCacheEntry* entry);
