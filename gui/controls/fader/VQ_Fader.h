// The skinned fader (slider): an integer value between a minimum and a maximum shown as a thumb on a
// track, horizontal or vertical, driven by the mouse, the keys, the wheel step message and trackbar
// messages, reporting through WM_HSCROLL / WM_VSCROLL and its listeners. Drawn by its look, on its own
// window or windowless through a host's drawing manager.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/fader/VQFaderFlags.h"
#include "gui/controls/fader/VQ_FaderGUIBase.h"
#include "gui/controls/fader/VQ_FaderListener.h"
#include "gui/controls/fader/VQ_FaderOverlay.h"
#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQ_SimpleControl.h"
#include "gui/graphics/VQ_PerPixelAlphaWindow.h"

#include <memory>

struct FaderOptions;

class CVQ_Fader : public CVQMemoryRCDrawer<CVQ_SimpleControl>,
                  public CVQ_FaderListenerAccu,
                  public IVQ_PerPixelAlphaWindowListener,
                  public CVQ_FaderGUIBaseListener {
    DECLARE_DYNAMIC(CVQ_Fader)
public:
    CVQ_Fader();
    ~CVQ_Fader() override;

    template <class T, int Access = 3> using FaderProp = conceptual::Property<CVQ_Fader, T, Access>;
    FaderProp<long> Value;
    FaderProp<long> DefaultValue;
    FaderProp<long> Minimum;
    FaderProp<long> Maximum;
    FaderProp<SmartPointer<quillFaderState>, 1> DragOverlay;

    // The fader's listener list (not the property or drawer lists of its bases).
    void AddListener(CVQ_Listener* listener, UINT mask) { CVQ_FaderListenerAccu::AddListener(listener, mask); }
    void RemoveListener(CVQ_Listener* listener) { CVQ_FaderListenerAccu::RemoveListener(listener); }

    // Through the value Property.
    virtual void AssignValue(int value);
    virtual int GetValue() const;
    // Stores the value (and the overlay's), fires property 20, redraws.
    virtual void SetValue(int value);
    virtual int GetDefaultValue() const;
    virtual void SetDefaultValue(int value);
    virtual int GetMinimum() const;
    virtual void SetMinimum(int value);
    virtual int GetMaximum() const;
    virtual void SetMaximum(int value);
    // A counted copy; empty until the first notification of a VQF_QUILL_FADER fader.
    virtual SmartPointer<quillFaderState> GetDragOverlay() const;

    // Value and range.
    int GetPos() const { return m_nValue; }
    // Ignored during a drag unless forced; clamped to at most maximum, then at least minimum; an
    // unchanged value does nothing.
    void SetPos(int value, bool notify, bool force);
    void StepPos(int delta);
    void SetPosEx(int value, bool noForce, bool notify);
    void SetRange(int minimum, int maximum, int defaultValue);
    int SetPageSize(int size);
    int GetPageSize() const { return m_nPageSize; }
    float GetThumbSizePercent() const;
    void SetThumbSizePercent(float percent);
    int GetValueBeforeReset() const { return m_nValueBeforeReset; }
    int GetGlideTarget() const { return m_nGlideTarget; }

    // Skin and geometry, forwarded to the look.
    BOOL SetSkinBitmap(int slot, CVQ_DIBBase* source, RECT placement);
    // kind 0 background, 1 thumb, 2 indicator.
    void SetGenericOptions(const tagsVQGUIGenericOptions* options, int kind);
    void SetGenericDrawing(RECT offset, UINT type);
    void SetThumbMargins(RECT margins);
    CVQRect<int> GetThumbMargins() const;
    void SetMinThumbSize(int size);
    void SetThumbSize(int cx, int cy);
    void SetThumbAreas(int left, int top, int right, int bottom);
    RECT GetThumbAreas() const { return m_thumbAreas; }

    // Creation.
    BOOL CreateFromTemplate(CWnd* parent, UINT controlId, FaderOptions* record);
    void Init(UINT controlId, int maximum, int defaultValue, int value, CWnd* notifyWindow, UINT faderFlags,
              UINT extendedFlags, BOOL signalCreated);
    void SetFaderOptions(UINT faderFlags, UINT extendedFlags);
    void ApplyDpiAdaption(CWnd* parent, UINT faderFlags);
    CWnd* GetFaderNotifyWindow() const;

    // Drawing.
    void Redraw(BOOL erase);
    void RenderTo(CDC* dc, const RECT* rect, const RECT* clip);
    // RenderTo and the blit of the picture to dc in one pass of the memory RC (the own window's paint).
    void PaintTo(CDC* dc, const RECT& client);

    // Reports the value: WM_HSCROLL / WM_VSCROLL, then the listeners. kind 1 drag step, 2 end of a left
    // drag (commit on the horizontal path), 0 otherwise. False when the fader went meanwhile.
    bool Notify(int code, int kind);

    // Input steps, shared by the own window and the drawing manager's events.
    void BeginPress(UINT flags, CPoint point);
    int DragTo(UINT flags, CPoint point);
    void MouseMoveImpl(UINT flags, CPoint point);
    void EndPress(UINT flags, CPoint point);
    void OnTrackClick(CPoint point);
    void JumpToPoint(CPoint point);
    void DoubleClickImpl(UINT flags, CPoint point);
    void RButtonDownImpl(UINT flags, CPoint point);
    void RButtonUpImpl(UINT flags, CPoint point);
    void OnWheelStep(WPARAM wParam, LPARAM lParam);
    int ZoomAreaAt(CPoint point) const;
    void SetZoomCursor(int area);
    bool ZoomDrag(CPoint point);
    bool ApplyZoomRect(RECT rect);
    // One glide step toward the target; also run by a horizontal inert drag step.
    void GlideTick();
    int GetZoomArea() const { return m_nZoomArea; }

    // The drag overlay.
    bool UpdateDragOverlay(const RECT* insets, const double* span);
    void MoveDragOverlay(POINT cursor);
    void BandTick();
    void OnOverlayPaint(CDC* dc, RECT* rect, bool* useKeyColour);
    void OnOverlayAfterPremultiply(CDC* dc, RECT* rect);

    CVQ_FaderGUIBase* GetLook() const { return m_pLook.get(); }

    // Control base.
    void OnCreated() override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;

    // Windowless drawing.
    void Render() override;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) override;
    bool HitTest(CVQPoint<int> point) override;

    // The overlay window.
    void OnPerPixelAlphaWindowPaint(CDC* dc, RECT* clientRect, bool* useKey) override;
    void OnPerPixelAlphaWindowPainted(CDC* dc, RECT* clientRect) override;

protected:
    // Whether Shift is held (GetKeyState).
    virtual bool IsShiftDown() const;
    bool IsManaged();

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnWindowPosChanging(WINDOWPOS* position);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnTimer(UINT_PTR nIDEvent);
    void OnCaptureChanged(CWnd* pWnd);
    void OnEnable(BOOL bEnable);
    void OnDestroy();
    UINT OnGetDlgCode();
    LRESULT OnWheelStepMessage(WPARAM wParam, LPARAM lParam);
    LRESULT OnTbGetPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnTbGetRangeMin(WPARAM wParam, LPARAM lParam);
    LRESULT OnTbGetRangeMax(WPARAM wParam, LPARAM lParam);
    LRESULT OnTbSetPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnTbSetRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnTbSetPageSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnTbGetPageSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    // The list whose end tells that the whole fader is gone.
    const CVQ_ListenerAccu& LifeList() const { return static_cast<const CVQ_FaderListenerAccu&>(*this); }
    void CreateLook();
    void DeleteLook();
    CVQ_Sender MakeSender();
    bool IsHorizontal() const { return (GetOptions() & VQF_HORIZONTAL) != 0; }
    bool InputDisabled() const { return (GetOptions() & VQF_DISABLE_USERINPUT) != 0; }
    bool IsDragging() const { return (GetState() & VQF_STATE_DRAGGING) != 0; }
    void SetStateBit(UINT bit, bool on);
    // Posts 0x9019 with the drag state to the notify window.
    void PostDragState(int state);
    void ReleaseOverlay();
    // The scale of the band's speed curve from the range and the width.
    void RefreshOverlayScale();
    void PlaceOverlay(POINT cursorScreen, bool show);
    void DrawSpring(CDC* dc, int x0, int x1, int h, int steps);

    std::unique_ptr<CVQ_FaderGUIBase> m_pLook;
    int m_nGlideTarget = 0;
    SmartPointer<quillFaderState> m_dragOverlay;
    CPoint m_lastMousePoint{0, 0};
    double m_dragThumbPos = 0.0;
    CPoint m_pressPoint{0, 0};
    RECT m_pressThumbRect = {0, 0, 0, 0};
    int m_nZoomArea = 0;
    RECT m_thumbAreas = {0, 10, 0, 10};
    int m_nValue = 0;
    int m_nMaximum = 0;
    int m_nMinimum = 0;
    int m_nDefaultValue = 0;
    int m_nValueBeforeReset = 0;
    int m_nPageSize = 0;
    HWND m_hNotify = NULL;
    UINT_PTR m_nBandTimer = 0;
    CVQ_Fader* m_self;
};
