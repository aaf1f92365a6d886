// A two-dimensional editor of points: each point is a small picture at its value's place in a plot
// rectangle, picked and dragged with the mouse, reset by a double click, stepped by the wheel message or
// moved with a joystick. Moves are offered for veto first and reported afterwards; painting runs in
// fixed stages that listeners and the client can draw into, optionally each into its own layer.
#pragma once

#include "gui/controls/pointfield/IVQPointFieldClient.h"
#include "gui/controls/pointfield/VQ_PointFieldListener.h"
#include "gui/core/VQPendingPaint.h"
#include "gui/core/VQ_SimpleControl.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQ_DIB.h"

#include <memory>
#include <vector>

typedef void (*VQPointFieldPaintCallback)(CWnd* notify, CDC* dc);

class CVQ_PointField : public CVQ_SimpleControl, public CVQ_PointFieldListenerAccu {
    DECLARE_DYNAMIC(CVQ_PointField)
public:
    CVQ_PointField(CWnd* notify, VQPointFieldPaintCallback callback, IVQPointFieldClient* client);
    ~CVQ_PointField() override;

    // The field's listener list (not the property list of its base).
    void AddListener(CVQ_Listener* listener, UINT mask) {
        CVQ_PointFieldListenerAccu::AddListener(listener, mask);
    }
    void RemoveListener(CVQ_Listener* listener) { CVQ_PointFieldListenerAccu::RemoveListener(listener); }

    // Hooks of derived fields.
    virtual bool DrawAfterPoints(CDC* dc);
    virtual bool DrawGridBefore(CDC* dc);
    virtual bool DrawGridAfter(CDC* dc);
    virtual bool QueryMovePoint(int index, PointValue* proposed);
    // index -1 after a press, -2 after a release or a lost capture (value null then).
    virtual bool OnPointMoved(int index, PointValue* value);
    // The info box of the last active point.
    virtual bool DrawInfo(CDC* dc);

    // Geometry and picking.
    POINT ValueToPixel(PointValue value) const;
    PointValue PixelToValue(POINT pixel) const;
    int FindPoint(POINT* point);
    void SetPointValue(int index, PointValue value);
    // The stored value limited to the ranges; a bad index is ignored (zero value).
    PointValue ClampPointValue(int index);
    bool QueryMove(int index, PointValue* proposed);
    bool SetHotPoint(int index, UINT mask, bool enable);

    // The owner's setters; each refuses values that are not finite.
    int AddPoint(const PointFieldPoint& point);
    bool SetPoint(int index, const PointFieldPoint& point);
    void ClearPoints();
    // Texts are cut at 63 characters; null leaves a text unchanged.
    bool SetPointTexts(int index, const char* title, const char* label1, const char* text1,
                       const char* label2, const char* text2);
    bool SetRanges(double xMin, double xMax, double yMin, double yMax);
    void SetAxisModes(int xMode, int yMode);
    void SetPlotRect(const RECT& rect);
    void SetControlRect(const RECT& rect);
    // Copies of the pictures, owned; the hot picture may be null (the normal one then). The 1-based
    // index of the pair, or 0 without a normal picture.
    int AddPicture(const CVQ_DIBBase* normal, const CVQ_DIBBase* hot, POINT hotSpot);
    void SetStyleFlags(UINT flags) { m_nStyle = flags; }
    UINT GetStyleFlags() const { return m_nStyle; }
    void SetShowInfo(bool show) { m_bShowInfo = show; }
    void SetRightClick(bool enable) { m_bRightClick = enable; }
    void SetPickRadius(int radius);
    void SetInfoColors(COLORREF background, COLORREF text);
    // -1 paints at 255; values outside -1..255 are refused.
    bool SetPictureAlpha(int alpha);
    void SetBackgroundColor(COLORREF color) { m_background = color; }
    bool SetBackgroundBitmap(const CVQ_DIBBase* bitmap);
    // A copy of the region (null: none).
    void SetClipRegion(HRGN region);
    void SetDrawingOrder(bool lastToFirst) { m_bReverseOrder = lastToFirst; }
    void SetJoystickActive(bool active) { m_bJoystickActive = active; }
    void SetJoystickRanges(int xMin, int xMax, int yMin, int yMax);
    // Stage 0 the background, 1 to 4 the stage ids 2, 4, 8, 16.
    bool SetStageAlpha(int stage, BYTE alpha);
    // Four stage ids, each of 2, 4, 8 and 16 once.
    bool SetStageOrder(const int order[4]);
    void SetOverlaySelection(UINT bits) { m_nOverlaySelection = bits; }
    // The overlay layer of a bit (0x1 to 0x10), for the owner to fill; null for other bits.
    CVQDCLayer* GetOverlayLayer(UINT bit);

    int GetPointCount() const { return static_cast<int>(m_points.size()); }
    const PointFieldPoint* GetPoint(int index) const;
    int GetCurrentPoint() const { return m_nCurrent; }
    int GetHotPoint() const { return m_nHot; }
    POINT GetGrabOffset() const { return m_grab; }
    bool IsJoystickMode() const { return m_bJoystickMode; }

    // The paint stages into dc (what WM_PAINT does with its DC).
    void PaintField(CDC* dc);

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnStep(WPARAM wParam, LPARAM lParam);
    LRESULT OnJoyMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnJoyButtonDown(WPARAM wParam, LPARAM lParam);
    LRESULT OnJoyButtonUp(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // Sorted by drawing key, stable; made again after a change of the points.
    const std::vector<int>& DrawingOrder();

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const {
        return static_cast<const CVQPropertyChangedListenerAccu&>(*this);
    }
    CVQ_Sender Sender();
    bool ValidIndex(int index) const { return index >= 0 && index < static_cast<int>(m_points.size()); }
    void SetAllInactive();
    // Posts or sends the change message to the parent owner; false when the field went.
    bool Report(bool send, int index);
    // The allowed move applied; false when the field went.
    bool ApplyMove(int index, PointValue value, bool joystick);
    // The release steps (also a move without the left button).
    void EndPress(UINT keys, POINT point);
    void MoveCursorTo(POINT client);
    POINT JoystickPlace() const;
    void Refresh();

    // Painting (VQ_PointFieldPaint.cpp).
    bool MakeSurface(CDC* dc);
    bool PaintStages(CDC* target);
    void DrawPoints(CDC* dc);
    void DrawPicture(CDC* dc, const CVQ_DIBBase* picture, int x, int y, bool reverse);
    void KeyedCopy(const CVQ_DIBBase* picture, int x, int y);
    void BlendSaved(const std::vector<DWORD>& saved, BYTE alpha);
    // again: the layer was captured before in this paint.
    void Capture(CVQDCLayer& layer, BYTE alpha, bool again);
    void Refill();
    void Compose(CDC* target);
    void DrawJoystickCross(CDC* dc);
    void ReleaseSurface();

    CWnd* m_pNotify;
    VQPointFieldPaintCallback m_callback;
    IVQPointFieldClient* m_pClient;
    bool m_bWin9x = false;
    CVQPendingPaint m_pendingPaint;

    std::vector<PointFieldPoint> m_points;
    std::vector<int> m_order;
    bool m_bOrderStale = true;
    int m_nCurrent = -1;
    int m_nHot = -1;
    POINT m_grab = {0, 0};
    int m_nRadius = 100;
    double m_xMin = 0.0, m_xMax = 100.0, m_yMin = 0.0, m_yMax = 100.0;
    int m_nXMode = 1, m_nYMode = 1;
    RECT m_plot = {0, 0, 0, 0};
    RECT m_control = {0, 0, 0, 0};
    CString m_strCaptionX = "IN:", m_strCaptionY = "OUT:", m_strUnitX = "[apples]", m_strUnitY = "[pears]";
    UINT m_nStyle = 0;
    bool m_bShowInfo = false;
    bool m_bRightClick = false;
    COLORREF m_infoBackground = 0xFFFFFF;
    COLORREF m_infoText = 0xFFFFFF;
    int m_nPictureAlpha = -1;
    COLORREF m_background = 0;
    CVQ_DIB m_backgroundBitmap;
    std::unique_ptr<CRgn> m_clip;
    std::vector<std::unique_ptr<CVQ_DIB>> m_pictures;
    std::vector<std::unique_ptr<CVQ_DIB>> m_hotPictures;
    std::vector<POINT> m_hotSpots;
    std::vector<POINT> m_hotHotSpots;
    bool m_bReverseOrder = false;
    bool m_bJoystickMode = false;
    bool m_bJoystickActive = false;
    float m_joyX = 0.0f, m_joyY = 0.0f;
    int m_joyXMin = 0, m_joyXMax = 0, m_joyYMin = 0, m_joyYMax = 0;

    // The memory drawing context: a 32-bit top-down DIB section of the control size.
    CDC m_memDC;
    HBITMAP m_hSection = NULL;
    HGDIOBJ m_hOldBitmap = NULL;
    DWORD* m_pBits = nullptr;
    int m_nSurfaceWidth = 0, m_nSurfaceHeight = 0;
    // The picture before the points, for their blend at the picture alpha.
    std::vector<DWORD> m_saved;
    CFont m_font;
    CFont m_infoFont;
    CBrush m_brush;
    CPen m_pen;

    // The multi-layer model.
    CVQDCLayer m_backgroundLayer;
    CVQDCLayer m_stageLayers[4];
    CVQDCLayer m_overlayLayers[5];
    BYTE m_stageAlpha[5] = {255, 255, 255, 255, 255};
    int m_stageOrder[4] = {2, 4, 8, 16};
    UINT m_nOverlaySelection = 0;
};
