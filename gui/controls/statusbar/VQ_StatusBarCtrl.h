// The status bar with the control base: in its skinned mode one background colour and flat sunken
// owner-drawn parts with single-line texts of its own.
#pragma once

#include "gui/core/VQ_ControlBase.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

#include <vector>

class CVQ_Static;

// Status flags.
#define VQSBC_FLAG_SKINNED 0x2u

// Colour indexes.
#define VQSBC_COLOR_BACKGROUND 0
#define VQSBC_COLOR_TEXT 1
#define VQSBC_COLOR_INTERIOR 2
#define VQSBC_COLOR_INNER_LIGHT 3
#define VQSBC_COLOR_DARK_EDGE 4
#define VQSBC_COLOR_OUTER_DARK 5
#define VQSBC_COLOR_COUNT 6

class CVQ_StatusBarCtrl : public CStatusBarCtrl, public CVQ_ControlBase {
    DECLARE_DYNAMIC(CVQ_StatusBarCtrl)
public:
    CVQ_StatusBarCtrl();
    ~CVQ_StatusBarCtrl() override;

    // The colour of index 0 to 5; 0xFFFFFFFF for any other.
    COLORREF GetStatusColor(short index) const;
    void DrawItem(LPDRAWITEMSTRUCT info) override;

    // The owner fills these directly.
    UINT m_nStatusFlags = 0;
    // Pane contents; the bar does not delete them.
    CTypedPtrArray<CPtrArray, CVQ_Static*> m_panes;
    // The text of each owner-drawn part, by part index.
    std::vector<CString> m_texts;
    COLORREF m_colors[VQSBC_COLOR_COUNT];
    // Distances of the text from the part's left, top, right and bottom edges.
    RECT m_textMargins = {4, 0, 5, 2};

protected:
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()
};
