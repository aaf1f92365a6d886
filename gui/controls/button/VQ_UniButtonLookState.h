// The value record behind the universal button's look.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/button/VQ_UniButtonGUIBase.h"
#include "gui/markup/VQMarkupTextDocument.h"

#include <string>

// The picture slots: the current one, then one per kind.
enum { VQB_SLOT_CURRENT = 0, VQB_SLOT_COUNT = 1 + VQB_COUNT_DIBS };

// What a markup caption was built from; a difference builds it again.
struct CVQ_UniButtonMarkupKey {
    std::string text;
    UINT format = 0;
    LOGFONTA font = {};
    SIZE size = {0, 0};
    bool Same(const CVQ_UniButtonMarkupKey& other) const;
};

struct CVQ_UniButtonLookState {
    CVQ_UniButtonLookState();

    std::vector<RGBAColor<short>> colors;
    RGBAColor<short>* currentTextColor = nullptr;
    RECT margins = {0, 0, 0, 0};
    UINT format = 0;
    UINT placement = 0;
    SIZE minExtent = {0, 0};
    SIZE maxExtent = {0, 0};
    int defaultFontHeight = 14;
    int angle = 0;
    SmartPointer<CFont> font;
    std::vector<SmartPointer<LOGFONTA>> fonts;
    // The GDI font of each font slot, made once per description (and angle).
    std::vector<SmartPointer<CFont>> gdiFonts;
    SmartPointer<CVQMarkupTextDocument> markup;
    CVQ_UniButtonMarkupKey markupKey;
    tagsVQBBorderStyle border;
    RECT markerRect = {0, 0, 0, 0};
    UINT markerStyle = 0;
    BYTE alpha = 255;
    int flags = 0;
    RECT sources[VQB_COUNT_DIBS];
    short hoverIndex = VQB_DIB_MOUSEOVER;
    short hoverCheckedIndex = -1;
    short disabledIndex = VQB_DIB_DISABLED;
    short disabledCheckedIndex = -1;
    SmartPointer<CVQ_DIB> dibs[VQB_SLOT_COUNT];
    HICON icon = NULL;
    RECT iconRect = {0, 0, 0, 0};
    int normalSelector = 0;
    SmartPointer<tagsVQGUIGenericOptions> generic;
};
