// The mixin that gives a control one animated icon, the message-only timer that steps it and the
// listener list through which the icon asks where to draw and what to repaint.
#pragma once

#include "foundation/Property.h"
#include "gui/controls/icon/IVQAnimatedIconControl.h"
#include "gui/controls/icon/VQAnimatedIconControlListener.h"
#include "gui/graphics/WindowsTimer.h"

#include <memory>

class CVQAnimatedIconControl : public CVQAnimatedIconControlListenerAccu,
                               public IVQAnimatedIconControl,
                               public vqlibs::timing::ITimerListener {
public:
    // owner: the control, the sender object of the icon's events.
    explicit CVQAnimatedIconControl(void* owner);
    ~CVQAnimatedIconControl() override;
    CVQAnimatedIconControl(const CVQAnimatedIconControl&) = delete;
    CVQAnimatedIconControl& operator=(const CVQAnimatedIconControl&) = delete;

    conceptual::Property<CVQAnimatedIconControl, short> IconAlpha;

    bool SetIconDIB(const CVQ_DIBBase* source, const RECT* sourceRect, UINT count, UINT flags) override;
    CVQ_DIB* GetIconDIB() override;
    UINT GetIconCount() override;
    RECT SetIconOffset(RECT offset) override;
    RECT GetIconOffset() override;
    UINT SetIconIndex(UINT index) override;
    UINT GetIconIndex() override;
    // The listeners' rectangle inset by the icon offset.
    bool GetIconRect(RECT* out, const SIZE* imageSize) override;
    bool InvalidateIcon() override;
    UINT StartIconTimer(UINT id, UINT interval) override;
    bool StopIconTimer(UINT id) override;
    bool SetIconAnimation(const IconAnimationParams* params) override;
    void StartIconAnimation() override;
    void StopIconAnimation(bool rewind) override;
    bool IsIconTimerRunning() override;

    // Into rc's DC, or into rc itself with per-pixel alpha when the icon asks for it.
    virtual void DrawIcon(IVQMemoryRC* rc);
    virtual void DrawIconToDC(CDC* dc);
    virtual IVQAnimatedIcon* CreateAnimatedIcon();
    // 255 without icon; setting without icon is dropped.
    virtual short GetIconAlpha() const;
    virtual void SetIconAlpha(short alpha);

    // The icon, null until an operation made it.
    IVQAnimatedIcon* GetAnimatedIcon() const { return m_icon.get(); }

    void OnTimer(vqlibs::timing::TimerEvent& event) override;

protected:
    void* GetIconOwnerObject() const { return m_ownerObject; }
    // A host's client rectangle (0, 0, client) inset by the icon offset; with DPI scaling the left and
    // top insets move so that the centre of an image of imageSize scales.
    RECT InsetClientRect(SIZE client, bool scaleWithDpi, const SIZE* imageSize);
    // The mixin's invalidation, then the host's own repaint unless a listener destroyed the host
    // (alive: a list whose end tells that the host is gone).
    template <class Redraw> void InvalidateIconThenRedraw(const CVQ_ListenerAccu& alive, Redraw redraw) {
        CVQ_ListenerAccu::CLifeGuard life(alive);
        CVQAnimatedIconControl::InvalidateIcon();
        if (!life.Destroyed()) redraw();
    }
    IVQAnimatedIcon* EnsureIcon();

private:
    void* m_ownerObject;
    CVQAnimatedIconControl* m_self;
    std::unique_ptr<IVQAnimatedIcon> m_icon;
    // May be destroyed from inside one of its own ticks (with the control): the timer allows that.
    std::unique_ptr<vqlibs::timing::WindowsTimer> m_timer;
    UINT_PTR m_timerHandle = 0;
};
