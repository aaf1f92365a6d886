// The column header of the skinned list view: in its skinned mode it paints its titles and dividers
// into the list's off-screen layer over a background bitmap.
#pragma once

#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CVQDCLayer;

class CVQ_HeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNCREATE(CVQ_HeaderCtrl)
public:
    CVQ_HeaderCtrl() = default;
    ~CVQ_HeaderCtrl() override;

    // Stores the offset and repaints the header at once.
    void SetScrollOffset(int x);
    int GetScrollOffset() const { return m_nScrollOffset; }
    // The column widths summed at the last skinned paint.
    int GetTotalWidth() const { return m_nTotalWidth; }
    // Title fonts made since construction (for tests and benchmarks).
    int GetFontsMade() const { return m_nFontsMade; }

    // The owner fills these directly.
    bool m_bSkinned = false;
    CVQDCLayer* m_pLayer = nullptr;
    CVQ_DIB m_background;
    int m_nTextOffsetX = 0;
    int m_nTextOffsetY = 0;
    COLORREF m_crColor = 0xFFFFFF;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* dc);
    DECLARE_MESSAGE_MAP()

private:
    HFONT TitleFont();
    void PaintColumns(HDC dc);

    int m_nScrollOffset = 0;
    int m_nTotalWidth = 0;
    // Made once, at the first skinned paint.
    HFONT m_hTitleFont = NULL;
    int m_nFontsMade = 0;
};
