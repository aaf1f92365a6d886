// The skinned rotary knob: an integer value from 0 to a maximum, turned by dragging or by moving the mouse
// around its centre, drawn by one of three looks, on its own window or windowless through a host.
#pragma once

#include "gui/controls/knob/VQKnobFlags.h"
#include "gui/controls/knob/VQ_KnobGUIBase.h"
#include "gui/controls/knob/VQ_KnobListener.h"
#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQPendingPaint.h"
#include "gui/core/VQ_SimpleControl.h"

#include <memory>

struct KnobOptions;

class CVQ_Knob : public CVQMemoryRCDrawer<CVQ_SimpleControl>, public CVQ_KnobListenerAccu {
    DECLARE_DYNAMIC(CVQ_Knob)
public:
    // What rotateState holds.
    static constexpr int kRotateIdle = 0;
    static constexpr int kRotatePressed = 1;
    static constexpr int kRotateCursorPlaced = 2;

    CVQ_Knob();
    ~CVQ_Knob() override;

    template <class T, int Access = 3> using KnobProp = conceptual::Property<CVQ_Knob, T, Access>;
    KnobProp<long> value;
    KnobProp<long> defaultValue;
    KnobProp<long, 1> valueBeforeReset;
    KnobProp<long> maximum;

    // The knob's listener list (not the property or drawer lists of its bases).
    void AddListener(CVQ_Listener* listener, UINT mask) { CVQ_KnobListenerAccu::AddListener(listener, mask); }
    void RemoveListener(CVQ_Listener* listener) { CVQ_KnobListenerAccu::RemoveListener(listener); }

    // The library's mouse-rotation switch.
    virtual int IsMouseRotateAllowed() const;
    virtual long GetValue() const;
    // Stores the value as it is (no range check), fires property 20 and redraws.
    virtual void SetValue(long v);
    virtual long GetDefaultValue() const;
    virtual void SetDefaultValue(long v);
    virtual long GetValueBeforeReset() const;
    virtual long GetMaxValue() const;
    virtual void SetMaxValue(long v);

    // Creation and set-up.
    BOOL CreateFromTemplate(CWnd* parent, UINT id, const KnobOptions* options);
    void InitFromTemplate(UINT id, int maximum, int defaultValue, CVQ_DIBBase* background, int value,
                          CWnd* parent, UINT flags, const CVQRect<int>& placement, BOOL notifyCreated);
    void Init(UINT id, int maximum, int defaultValue, int value, UINT flags, CWnd* parent);
    // kind: VQK_DIB_BACKGROUND, _INDICATOR, _KNOB or _DISABLED; VQK_BITMAPSIZE then sizes the control to
    // the background image.
    void SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement);
    void SetPivot(CVQPoint<int> pivot);
    void SetColors(COLORREF pen, COLORREF defaultColor);
    // Answers the previous reduction (0 without look).
    int SetNeedleReduction(int reduction);
    // Film-strip looks only.
    void SetCinemaCounts(int columns, int rows);
    CVQ_KnobGUIBase* GetLook() const { return m_look.get(); }
    // The window the value messages go to (the parent given to Init); may be null.
    CWnd* GetKnobNotifyWindow() const;
    int GetRotateState() const { return m_nRotateState; }

    // Invalidates the window (unless quiet; not again while its paint is pending) and marks the look dirty.
    void Redraw(BOOL erase);
    // Draws the look's normal (enabled) or disabled picture into the memory RC through dc.
    void RenderTo(CDC* dc);
    // RenderTo and the copy of the memory RC to client of dc, in one pass.
    void PaintTo(CDC* dc, const RECT& client);

    // The input steps, shared by window messages and windowless events.
    void LeftPress(CPoint point);
    void DragMove(UINT keyFlags, CPoint point);
    void LeftRelease();
    void RightPress();
    void RightRelease();
    void DoubleClick(CPoint point);
    void Step(int delta);
    // Fraction 0..1 of the sweep for an offset from the centre (clockwise from the sweep's start).
    double AngleToFraction(int dx, int dy) const;

    // Control base.
    void OnCreated() override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;

    // Windowless drawing.
    void Render() override;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) override;

protected:
    // Puts the cursor on a client point (rotation mode); tests replace it.
    virtual void PlaceCursor(POINT client);
    void ApplyMousePoint(CPoint point, const RECT& client);

    void OnDestroy();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    void OnEnable(BOOL bEnable);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnWindowPosChanging(WINDOWPOS* position);
    LRESULT OnStepMessage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const {
        return static_cast<const CVQPropertyChangedListenerAccu&>(*this);
    }
    void CreateLook(UINT flags);
    void DeleteLook();
    bool IsManaged();
    // Routes a window message to the drawing manager when drawn windowless; true when routed.
    bool RouteWindowless(int kind, int button, UINT keyFlags, CPoint point);
    // Posts (or sends) the value message; false when the knob went meanwhile.
    bool NotifyValue(long v, bool send);
    void FireValueProperty(UINT propertyId);
    CVQ_Sender WindowSender();
    void SetStateBit(UINT bit, bool on);
    long Clamp(long long v) const;

    HWND m_hNotifyWindow = NULL;
    long m_nMaximum = 0;
    long m_nValue = 0;
    long m_nDefaultValue = 0;
    long m_nValueBeforeReset = 0;
    CPoint m_lastMousePoint;
    int m_nRotateState = kRotateIdle;
    std::unique_ptr<CVQ_KnobGUIBase> m_look;
    CVQPendingPaint m_pendingPaint;
    CVQ_Knob* m_self;
};
