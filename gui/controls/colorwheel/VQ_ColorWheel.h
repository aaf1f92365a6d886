// The hue/saturation picker: a colour disc with a reticle placed by clicks, drags, double clicks and the
// wheel; it tells its listeners about every change and can be drawn windowless by its parent.
#pragma once

#include "gui/controls/colorwheel/VQColorWheelFlags.h"
#include "gui/controls/colorwheel/VQColorWheelRenderer.h"
#include "gui/controls/colorwheel/VQ_ColorWheelListener.h"
#include "gui/core/VQMemoryRCDrawer.h"
#include "gui/core/VQPendingPaint.h"
#include "gui/core/VQ_SimpleControl.h"

#include <memory>

class CVQ_ColorWheel : public CVQMemoryRCDrawer<CVQ_SimpleControl>, public CVQ_ColorWheelListenerAccu {
    DECLARE_DYNAMIC(CVQ_ColorWheel)
public:
    CVQ_ColorWheel();
    ~CVQ_ColorWheel() override;

    // The wheel's listener list (not the property or drawer lists of its bases).
    void AddListener(CVQ_Listener* listener, UINT mask) {
        CVQ_ColorWheelListenerAccu::AddListener(listener, mask);
    }
    void RemoveListener(CVQ_Listener* listener) { CVQ_ColorWheelListenerAccu::RemoveListener(listener); }

    int CreateFromTemplate(CWnd* parent, UINT id, ColorWheelOptions* options);

    bool SetReticleImage(int kind, CVQ_DIBBase* image, const RECT* placement);
    void SetColor(int which, const COLORREF* colour);
    void GetReticlePercent(float* x, float* y);
    bool GetHueAndSaturation(float* hue, float* saturation);
    bool SetHueAndSaturation(float hue, float saturation);
    bool SetReticlePercent(float x, float y);
    void Redraw(BOOL erase);

    // Control base and drawer.
    void OnCreated() override;
    void Render() override;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) override;
    bool HitTest(CVQPoint<int> point) override;

    // Draws the wheel into dc through the memory context, without the copy onto dc.
    bool RenderInto(CDC* dc);
    // The paint steps into dc: own-window drawing and the copy of the context.
    void PaintWheel(CDC* dc);

    CVQColorWheelRenderer* GetRenderer() const { return m_renderer.get(); }
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
    UINT GetRenderFlags() const;

    // For the renderer: capture, events (false when the wheel went meanwhile) and its size.
    bool BeginCapture();
    bool EndCapture(bool clearState);
    bool NotifyColorChanged();
    bool NotifyColorCommitted();
    bool NotifyWheelStep();
    CVQSize<int> GetClientSize() const { return GetSize(); }
    const CVQ_ListenerAccu& LifeList() const {
        return static_cast<const CVQPropertyChangedListenerAccu&>(*this);
    }

protected:
    bool IsManaged();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    LRESULT OnStep(WPARAM wParam, LPARAM lParam);
    void OnCaptureChanged(CWnd* pWnd);
    void OnWindowPosChanging(WINDOWPOS* position);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    void Route(int kind, UINT nFlags, CPoint point, int button);
    bool Notify(CStillAlive (CVQ_ColorWheelListenerAccu::*fire)(CVQ_Sender*));
    bool HoldsMouse() const { return (GetState() & VQCW_STATE_CAPTURE) != 0; }

    std::unique_ptr<CVQColorWheelRenderer> m_renderer;
    CVQPendingPaint m_pendingPaint;
};
