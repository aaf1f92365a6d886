// Option record and template reader of the skinned dialog, with its caption bar item and region points.
#pragma once

#include "gui/skins/VQTemplateReaders.h"

#include <string>
#include <vector>

#define VQBDLG_OPT_PREINITGENERIC 0x2u
#define VQBDLG_OPT_INIT 0x4u
#define VQBDLG_OPT_BACKGROUNDDIB 0x8u
#define VQBDLG_OPT_SECONDBACKGROUNDDIB 0x10u
#define VQBDLG_OPT_THIRDBACKGROUNDDIB 0x20u
#define VQBDLG_OPT_CAPTIONFONT 0x40u
#define VQBDLG_OPT_CAPTIONBARHEIGHT 0x80u
#define VQBDLG_OPT_REGIONDIB 0x100u
#define VQBDLG_OPT_REGIONCORNERS 0x200u
#define VQBDLG_OPT_REGIONPOINTS 0x400u
#define VQBDLG_OPT_DARKEN_SURFACE 0x1000u
#define VQBDLG_OPT_DIALOGBORDER 0x2000u

struct VQCaptionBarItem {
    unsigned flags = 0;
    char path[MAX_PATH] = {}; // the template folder followed by the value; empty when that does not fit
    COLORREF fontColor = 0;
    COLORREF inactiveColor = 0;
    COLORREF background = 0;
    int id = 0;
    int height = 0;
    POINT position = {0, 0};
    CVQ_DIBBase* dib = nullptr;
    RECT area = {0, 0, 0, 0};
    tagsVQGUIGenericOptions generic;
};

struct BeautyDialogOptions {
    BeautyDialogOptions() = default;
    ~BeautyDialogOptions() = default;
    BeautyDialogOptions(const BeautyDialogOptions& other) = default;
    // Replaces the region points by a copy of the other's.
    BeautyDialogOptions& operator=(const BeautyDialogOptions& other) = default;

    unsigned options = 0;
    RECT rect = {0, 0, 0, 0};
    tagsVQGUIGenericOptions background;
    unsigned flags = 0;
    COLORREF backgroundColor = 0;
    VQImageSlot backgroundImage;
    VQImageSlot secondBackground;
    VQImageSlot thirdBackground;
    VQCaptionBarItem caption;
    int captionBarHeight = 0;
    CVQ_DIBBase* regionDib = nullptr;
    tagsVQGUIGenericOptions regionGeneric;
    POINT regionCorners = {0, 0};
    std::vector<RECT> regionPoints;
    RECT dialogBorders = {3, 3, 3, 3};
    int blendInDuration = 600;
    int blendInDelay = 0;
    int blendOutDuration = 200;
    int blendOutDelay = 0;
    int targetAlpha = 127;
    COLORREF blendColor = 0x0A0A0A;
};

bool ReadBeautyDialogTemplate(CVQIniFileReader* reader, const char* section, BeautyDialogOptions* options,
                              CVQControlTemplateCacheEntry* entry);
// True when the generic drawing or any of flags, path, colours, position or area was present.
bool ReadCaptionBarItem(VQCaptionBarItem* item, const char* folder, CVQIniFileReader* reader,
                        const char* section, const char* prefix);
// The point text of the keys regionPoint0, regionPoint1 ... of section "REGION1" (gaps allowed until ten
// keys are missing).
void ParseRegionPoints(CVQIniFileReader* reader, std::string* text);
