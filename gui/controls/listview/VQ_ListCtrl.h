// The report list view whose rows are drawn by its own passes into an off-screen layer over a background
// bitmap; the header paints into the same layer, own scroll bars follow the list, and listeners compose
// the finished layer onto the screen.
#pragma once

#include "gui/controls/listview/VQ_HeaderCtrl.h"
#include "gui/controls/listview/VQ_ListCtrlListener.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

class CVQ_ScrollBar;

// Option bits of the list.
#define VQLC_OPT_SKINNED 0x1u
#define VQLC_OPT_VBAR_NOT_OWNED 0x2u
#define VQLC_OPT_HBAR_NOT_OWNED 0x4u

class CVQ_ListCtrl : public CListCtrl, public CVQ_ListCtrlListenerAccu {
    DECLARE_DYNAMIC(CVQ_ListCtrl)
public:
    CVQ_ListCtrl() = default;
    ~CVQ_ListCtrl() override;

    void RedrawItems(int first, int last);
    void RedrawVisibleItems();
    void SyncScrollBars(bool force);
    bool IsItemSelected(int item) const;
    void SetItemSelected(int item, bool selected);
    void DrawItem(LPDRAWITEMSTRUCT info) override;

    // Owner settings.
    void SetLayerReady(bool ready) { m_bLayerReady = ready; }
    void SetOptionBits(BYTE bits) { m_nOptions = bits; }
    void SetHeaderInUse(bool inUse) { m_bHeaderInUse = inUse; }
    void SetPixelPositions(bool pixels) { m_bPixelPositions = pixels; }
    // The bars are owned unless the option bits say otherwise.
    void SetScrollBars(CVQ_ScrollBar* vertical, CVQ_ScrollBar* horizontal);
    void SuspendSync() { m_bSyncSuspended = true; }

    CVQ_HeaderCtrl m_header;
    COLORREF m_crCustomText = 0xE5E5E5;
    COLORREF m_crCustomTextBk = 0xA57B73;
    CVQ_ScrollBar* m_pVBar = nullptr;
    CVQ_ScrollBar* m_pHBar = nullptr;
    CVQ_DIB m_background;
    CFont m_font;
    CVQDCLayer m_layer;
    RECT m_rcFull = {0, 0, 0, 0};
    int m_nTextOffsetX = 0;
    int m_nTextOffsetY = 0;
    COLORREF m_crSelectionFill = 0xFFFFFF;
    COLORREF m_crSelectionText = 0;

    int GetLastSelected() const { return m_nLastSelected; }
    int GetVerticalPosition() const { return m_nVPos; }
    int GetHorizontalPosition() const { return m_nHPos; }
    // Counters for tests and benchmarks: drawing passes and rows drawn since construction.
    int GetPassCount() const { return m_nPasses; }
    int GetRowDrawCount() const { return m_nRowDraws; }

protected:
    void PreSubclassWindow() override;
    void OnPaint();
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    BOOL OnEraseBkgnd(CDC* dc);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    BOOL OnCustomDraw(NMHDR* header, LRESULT* result);
    BOOL OnItemsChanged(NMHDR* header, LRESULT* result);
    BOOL OnClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const { return static_cast<const CVQ_ListCtrlListenerAccu&>(*this); }
    bool HeaderReady() const { return m_bHeaderInUse && m_header.GetSafeHwnd() != NULL; }
    int HeaderHeight() const;
    int RowHeight() const;
    // Fires OnListCtrlPainted; false when the list went meanwhile.
    bool FirePainted();
    void DrawRow(const DRAWITEMSTRUCT& info);
    void RestoreFromBitmap(HDC dc, const RECT& r);
    void DrawCellText(HDC dc, const char* text, RECT r, COLORREF color);
    void CopyBarInfo(int bar, CVQ_ScrollBar* target, int* stored);
    void PlaceBars();

    bool m_bLayerReady = false;
    int m_nLastSelected = -1;
    int m_nRowsDrawn = 0;
    int m_nVPos = 0;
    int m_nHPos = 0;
    int m_nKeySelection = -1;
    bool m_bSuppressScroll = false;
    bool m_bSyncing = false;
    bool m_bInPass = false;
    bool m_bSyncSuspended = false;
    BYTE m_nOptions = 0;
    bool m_bHeaderInUse = false;
    bool m_bPixelPositions = false;
    // Inside WM_PAINT the system asks for each row; the first request draws them all.
    bool m_bInPaint = false;
    bool m_bPaintPassDone = false;
    int m_nPasses = 0;
    int m_nRowDraws = 0;
};
