// The colour chart: a static window showing a chart picture and a small cross; clicks and drags map the
// cross linearly onto an x and a y value, and the parent hears of every change by a posted message.
#pragma once

#include "gui/core/VQ_SimpleControl.h"
#include "gui/graphics/VQ_DIB.h"
#include "gui/skins/VQValueControlTemplates.h"

#define VQFTC_FLAG_NONE 0x0u
#define VQFTC_FLAG_BITMAPSIZE 0x1u

#define VQFTC_OPTION_NONE 0x0u
#define VQFTC_OPTION_CREATE 0x1u
#define VQFTC_OPTION_SUBCLASS 0x2u
#define VQFTC_OPTION_MOVEWINDOW 0x4u

// Posted to the parent on a change: wParam the control object, lParam 0.
#define VQ_WM_FARBTAFEL_CHANGED 0x9022u

class CVQ_FarbTafelCtrl : public CVQ_SimpleControl {
    DECLARE_DYNAMIC(CVQ_FarbTafelCtrl)
public:
    CVQ_FarbTafelCtrl();
    ~CVQ_FarbTafelCtrl() override;

    bool CreateFromTemplate(FarbTafelCtrlOptions* options);
    bool SetChart(CVQ_DIBBase* bitmap, const RECT* placement, UINT flags);
    // False without a placement or for one that is empty or outside the bitmap; the chart stays then.
    bool SetChartBitmap(CVQ_DIBBase* bitmap, const RECT* placement);
    void FitWindowToBitmap();
    void UpdateValueFromCursor();
    void SetCursorFromValue();

    // Ranges and defaults (0 after construction); an empty range maps everything to its minimum.
    void SetRanges(int xMin, int xMax, int yMin, int yMax);
    void SetDefault(int x, int y);
    void GetValue(int* x, int* y) const;
    POINT GetCursor() const { return m_cursor; }
    const RECT& GetClientRectangle() const { return m_rcClient; }
    const CVQ_DIB& GetChartBitmap() const { return m_chart; }
    UINT GetChartFlags() const { return m_nChartFlags; }

    // The picture and the cross into dc.
    void PaintChart(CDC* dc);

protected:
    void PreSubclassWindow() override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const {
        return static_cast<const CVQPropertyChangedListenerAccu&>(*this);
    }
    void TakeClientRect();
    POINT Limited(POINT p) const;
    void PostChange();

    int m_xMin = 0, m_xMax = 0, m_xDefault = 0;
    int m_yMin = 0, m_yMax = 0, m_yDefault = 0;
    int m_x = 0, m_y = 0;
    int m_nPressed = 0;
    CPen m_pen;
    RECT m_rcClient = {0, 0, 0, 0};
    POINT m_cursor = {0, 0};
    CVQ_DIB m_chart;
    UINT m_nChartFlags = VQFTC_FLAG_NONE;
};
