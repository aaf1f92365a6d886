// The list box drawn by its owner-draw items in one font and two colour pairs, whose scroll bars can be
// skinned CVQ_ScrollBar siblings kept in step with the list.
#pragma once

#include "gui/controls/listbox/VQ_ListBoxFlags.h"
#include "platform/mfc/Mfc.h"

class CVQ_ScrollBar;

class CVQ_ListBox : public CListBox {
    DECLARE_DYNAMIC(CVQ_ListBox)
public:
    CVQ_ListBox();
    ~CVQ_ListBox() override;

    // 1 on success; 0 for a missing parent or record, a missing or unsubclassable item, a failed
    // creation or an own bar that cannot be built. Both subclass and create: subclass only.
    int CreateFromTemplate(CWnd* parent, UINT id, ListBoxOptions* record);
    bool SetListBoxFlags(int flags);
    UINT GetListBoxFlags() const { return m_nFlags; }
    void SetColors(COLORREF text, COLORREF background, COLORREF selectedText, COLORREF selectedBackground);
    // True when the font was made.
    bool SetItemFont(const LOGFONTA* font);
    HFONT GetItemFont() const { return m_hFont; }
    // Builds the own bar of the direction from a copy of the template, as a sibling owned by the list.
    bool BuildOwnScrollBar(bool vertical, const ScrollBarOptions* barTemplate);
    CVQ_ScrollBar* GetVerticalBar() const { return m_pVBar; }
    CVQ_ScrollBar* GetHorizontalBar() const { return m_pHBar; }
    void SyncScrollBars();
    // The widest item text in the item font; kept between item and font changes.
    int GetMaxItemTextWidth();
    // The own bar's place in parent client coordinates: below the list (15 high) or right of it.
    void GetScrollBarStrip(bool horizontal, RECT* rect);
    bool HideNativeScrollBars();

    void DrawItem(LPDRAWITEMSTRUCT info) override;
    DWORD GetRequiredCreateStyle() const override;

    // Text measurings since construction (for tests and benchmarks).
    int GetMeasureCount() const { return m_nMeasured; }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnSelChange();
    BOOL OnEraseBkgnd(CDC* dc);
    HBRUSH CtlColor(CDC* dc, UINT ctlColor);
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    void OnSize(UINT type, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyDpiAdaption(CWnd* parent);
    void ScaleForDpi();
    int MeasureText(HDC dc, int index);
    // Keeps the cached width in step with an item message before it runs.
    void NoteItemChange(UINT message, WPARAM wParam, LPARAM lParam);
    void SyncVertical();
    void SyncHorizontal();
    // Gives the bar the information unless it already holds it (a bar repaints on every change).
    static void GiveBarInfo(CVQ_ScrollBar* bar, SCROLLINFO* info, SCROLLINFO* last);

    CVQ_ScrollBar* m_pVBar = nullptr;
    CVQ_ScrollBar* m_pHBar = nullptr;
    COLORREF m_crText = 0;
    COLORREF m_crBackground = 0xFFFFFF;
    CBrush m_brBackground;
    COLORREF m_crSelectedText;
    COLORREF m_crSelectedBackground;
    HFONT m_hFont = NULL;
    UINT m_nFlags = 0;
    bool m_bScaleDpi = false;
    // The widest item text; -1 when it must be measured again.
    int m_nMaxWidth = -1;
    int m_nMeasured = 0;
    SCROLLINFO m_lastV = {};
    SCROLLINFO m_lastH = {};
};
