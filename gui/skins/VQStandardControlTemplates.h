// Option records and template readers of the skinned edit box, list box, scroll bar, spin button, rich
// edit and date/time controls.
#pragma once

#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQValueControlTemplates.h"

// ReadEditTemplate tests these bits before it reads the matching keys. A key whose bit is not set
// is ignored even if the section contains it, for example border without VQE_OPT_BORDERINDENT.
#define VQE_OPT_CUSTOMCOLORS 0x20u
#define VQE_OPT_BORDERINDENT 0x80u
#define VQE_OPT_LEVELDISPLAY 0x200u
#define VQE_OPT_FONTINDIRECT 0x800u
#define VQE_OPT_VQSCROLLBARH 0x8000u
#define VQE_OPT_VQSCROLLBARV 0x10000u
#define VQE_OPT_NONCLIENTEDGE 0x20000u
#define VQE_OPT_BACKGROUND 0x40000u

// The OPT bits belong in options and the FLG bits in flags. A vertical bar needs 0x40 in options
// together with 0x1 in flags.
#define VQL_OPT_SETCOLOR 0x10u
#define VQL_OPT_SETFONT 0x20u
#define VQL_OPT_VQSCROLLBARS 0x40u
#define VQL_OPT_SETITEMHEIGHT 0x100u
#define VQL_FLG_VQ_VSCROLLBAR 0x1u
#define VQL_FLG_VQ_HSCROLLBAR 0x2u

#define VQSB_OPT_INIT 0x8u
#define VQSB_OPT_CREATEVQCONTROLS 0x10u
#define VQSB_OPT_BUTTONLESS 0x20u
#define VQSB_OPT_BUTTONMORE 0x40u
#define VQSB_OPT_FADERSCROLL 0x80u
#define VQSB_OPT_STATICLESS 0x100u
#define VQSB_OPT_STATICMORE 0x100u
// Direction bits of the flags field, not of options; there 0x10 is VQSB_OPT_CREATEVQCONTROLS.
#define VQSB_FLAG_HORIZONTAL 0x8u
#define VQSB_FLAG_VERTICAL 0x10u

// Needed for the placement and border keys only, not for the images.
#define VQSP_OPT_SETDIBS 0x20u

#define VQRE_OPT_INIT 0x8u
#define VQRE_OPT_VQSCROLLBARH 0x20u
#define VQRE_OPT_VQSCROLLBARV 0x40u
#define VQRE_OPT_BACKGROUNDCOLOR 0x80u

// Guards the flags together with the drop-down and spin templates.
#define VQDTC_OPTION_INIT 0x8u
#define VQDTC_OPTION_SETFONT 0x10u
#define VQDTC_OPTION_BACKGROUND 0x20u
#define VQDTC_OPTION_NONCLIENTEDGE 0x40u

// Declared early because the block below points to this record, which is defined further down.
struct ScrollBarOptions;

// A companion scroll bar of an edit or rich edit control.
struct VQScrollBarBlock {
    // Not read from the skin by ReadScrollBarBlock, which fills the other four fields.
    unsigned id = 0;
    // Points to a record owned elsewhere; nothing here frees it, and it must outlive this block.
    const ScrollBarOptions* templateOptions = nullptr;
    unsigned style = 0;
    unsigned exStyle = 0;
    // Read for edit boxes only; the rich edit reader leaves it out.
    RECT offset = {0, 0, 0, 0};
};

struct EditOptions {
    EditOptions();

    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    unsigned extendedFlags = 0;
    float step = 0;
    float maximum = 0;
    float minimum = 0;
    void* fontObject = nullptr;
    COLORREF backgroundColor = 0;
    COLORREF textColor = 0;
    COLORREF dialogColor = 0;
    RECT border = {0, 0, 0, 0};
    int activeBorder[4] = {};
    COLORREF levelDisplayColor = 0;
    COLORREF levelBkgndColor = 0;
    // The reader caps plain numbers at 65535, the largest value a WORD holds.
    WORD levelOffset = 0;
    WORD levelBarHeight = 0;
    char format[512] = {};
    LOGFONTA font;
    VQScrollBarBlock scrollBarH;
    VQScrollBarBlock scrollBarV;
    RECT nonClientEdge = {0, 0, 0, 0};
    CVQ_DIBBase* backgroundDib = nullptr;
    tagsVQGUIGenericOptions background;
};

struct ListBoxOptions {
    ListBoxOptions();

    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    COLORREF backgroundColor = 0;
    COLORREF backgroundSelectedColor = 0;
    COLORREF textColor = 0;
    COLORREF selectedTextColor = 0;
    LOGFONTA font;
    // Stays 0 unless VQL_OPT_SETITEMHEIGHT is set and the key is present, so 0 has to be treated
    // as not given.
    int itemHeight = 0;
    // Can be null even after a successful read, for example when the template named does not carry
    // the vertical flag. Test it before use.
    const ScrollBarOptions* vScrollBar = nullptr;
    const ScrollBarOptions* hScrollBar = nullptr;
};

// A part of the scroll bar made from another template: buttons, fader or statics.
template <class T> struct VQCompanionBlock {
    // ReadCompanionBlock fills neither this id nor the area below, only the template, styles and
    // offset.
    unsigned id = 0;
    const T* templateOptions = nullptr;
    unsigned style = 0;
    unsigned exStyle = 0;
    RECT area = {0, 0, 0, 0};
    RECT offset = {0, 0, 0, 0};
};

// Each part comes from a template section of its own and is read only when its bit is set in
// options. The list box reader also checks the direction bit in flags before it takes such a
// record.
struct ScrollBarOptions {
    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    VQCompanionBlock<UniButtonOptions> buttonLess;
    VQCompanionBlock<UniButtonOptions> buttonMore;
    VQCompanionBlock<FaderOptions> faderScroll;
    VQCompanionBlock<StaticOptions> staticLess;
    VQCompanionBlock<StaticOptions> staticMore;
};

struct SpinButtonCtrlOptions {
    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    RECT correction = {0, 0, 0, 0};
    // Up and down for the normal, pressed and highlighted states.
    CVQ_DIBBase* dibs[3][2] = {};
    // Indexed by state and part like dibs. The reader writes the same rectangle to all three
    // states of a part, although the record could hold different ones.
    RECT placements[3][2] = {};
    RECT borders[3][2] = {};
};

struct RichEditCtrlExOptions {
    unsigned options = 0;
    VQCreationFields creation;
    unsigned flags = 0;
    COLORREF backgroundColor = 0;
    VQScrollBarBlock scrollBarH;
    VQScrollBarBlock scrollBarV;
};

struct SpinButtonCtrlOptions;

struct DateTimeCtrlOptions {
    DateTimeCtrlOptions();

    unsigned options = 0;
    // Starts as a 10 by 10 area, not an empty one as in the other records here.
    RECT rect = {0, 0, 10, 10};
    void* parent = nullptr;
    unsigned id = 101;
    unsigned style = 0;
    unsigned styleEx = 0;
    unsigned flags = 0;
    // This and the spin template stay null unless VQDTC_OPTION_INIT is set, so check them before
    // use.
    const UniButtonOptions* dropdownTemplate = nullptr;
    const SpinButtonCtrlOptions* spinTemplate = nullptr;
    LOGFONTA font;
    CVQ_DIBBase* backgroundDib = nullptr;
    tagsVQGUIGenericOptions background;
    RECT nonClientEdge = {0, 0, 0, 0};
};

// False means a null record, an invalid reader, or a failed base or scroll bar template. In the
// last two cases the other keys have still been applied, so the record is partly filled.
bool ReadEditTemplate(CVQIniFileReader* reader, const char* section, EditOptions* options,
                      CVQControlTemplateCacheEntry* entry);
// A missing vertical scroll-bar section gives false, a missing horizontal one true.
bool ReadListBoxTemplate(CVQIniFileReader* reader, const char* section, ListBoxOptions* options,
                         CVQControlTemplateCacheEntry* entry);
bool ReadScrollBarTemplate(CVQIniFileReader* reader, const char* section, ScrollBarOptions* options,
                           CVQControlTemplateCacheEntry* entry);
// Uses no companion templates, so once the arguments are accepted the result is that of the base
// step alone.
bool ReadSpinButtonCtrlTemplate(CVQIniFileReader* reader, const char* section, SpinButtonCtrlOptions* options,
                                CVQControlTemplateCacheEntry* entry);
bool ReadRichEditCtrlExTemplate(CVQIniFileReader* reader, const char* section, RichEditCtrlExOptions* options,
                                CVQControlTemplateCacheEntry* entry);
bool ReadDateTimeCtrlTemplate(CVQIniFileReader* reader, const char* section, DateTimeCtrlOptions* options,
                              CVQControlTemplateCacheEntry* entry);
