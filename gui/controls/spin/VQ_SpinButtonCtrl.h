// The up-down control with an optional skinned face: with VQSP_FLAG_OWNERDRAWN it paints its two parts
// from six state bitmaps, tracks the pressed and hovered part and reports releases to its listeners.
// Value, buddy, auto-repeat and notifications stay the native control's.
#pragma once

#include "gui/controls/spin/VQ_SpinButtonFlags.h"
#include "gui/controls/spin/VQ_SpinButtonListener.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/graphics/VQ_DIB.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcCommonControls.h"

#include <memory>

struct SpinButtonCtrlOptions;

class CVQ_SpinButtonCtrl : public CSpinButtonCtrl,
                           public CVQ_SpinButtonListenerAccu,
                           public CVQ_ControlBase {
    DECLARE_DYNAMIC(CVQ_SpinButtonCtrl)
public:
    static constexpr UINT_PTR kHoverTimer = 8134;
    static constexpr UINT kHoverInterval = 40;

    CVQ_SpinButtonCtrl();
    ~CVQ_SpinButtonCtrl() override;

    // 1 on success; 0 for a missing parent or record, a missing or unsubclassable item, a failed creation.
    // A record asking both to subclass and to create subclasses only.
    int CreateFromTemplate(CWnd* parent, UINT id, const SpinButtonCtrlOptions* record);
    // Stores the flags, grows the window by the correction (left, top, right, bottom; null or all 0:
    // unchanged), clips the buddy with VQSP_FLAG_NOOVERLAP and measures the two parts.
    void InitLayout(UINT flags, const RECT* correction);
    // Cuts the state bitmap of index (0..5) from the source of skin, scaled to its part with the border
    // strips unscaled. False for another index, a source outside the skin (the old source is kept) or a
    // failed copy; without skin only the source is stored.
    bool SetStateDib(int index, CVQ_DIBBase* skin, const RECT* source, const RECT* borders);
    // The window rectangle in the parent's client coordinates less the corrections InitLayout grew it by
    // since its creation from a template: the place the template record asked for.
    void GetPositionRect(RECT* rect) const;
    // 1 up, 2 down, 0 neither; null: the cursor position.
    int HitTest(const POINT* point) const;
    // Switches DPI scaling on for a child of a skinned dialog that allows it, unless flags refuse it.
    void ApplyDpiAdaption(CWnd* parent, UINT flags);

    UINT GetSpinFlags() const { return m_nSpinFlags; }
    UINT GetSpinState() const { return m_nSpinState; }
    bool IsHoverTimerRunning() const { return m_nHoverTimer != 0; }
    const RECT& GetUpRect() const { return m_rcUp; }
    const RECT& GetDownRect() const { return m_rcDown; }
    // The state bitmap of index; null before it is made or for another index.
    CVQ_DIB* GetStateDib(int index) const;
    bool GetStateSource(int index, RECT* source) const;

    // Control base: the values recorded at the last WM_MOVE and WM_SIZE; the setters move and size.
    CVQPoint<int> GetPosition() const override;
    void SetPosition(CVQPoint<int> position) override;
    CVQSize<int> GetSize() const override;
    void SetSize(CVQSize<int> size) override;

    // A subclassed window records its size and position at once.
    void PreSubclassWindow() override;

protected:
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    DECLARE_MESSAGE_MAP()

private:
    bool IsOwnerDrawn() const { return (m_nSpinFlags & VQSP_FLAG_OWNERDRAWN) != 0; }
    // The window rectangle in the parent's client coordinates (screen ones without WS_CHILD).
    RECT WindowRectInParent() const;
    void RecordPlacement();
    void ClipBuddy();
    // Sets the hover bit of part (0: none) and redraws when it changed.
    void SetHover(int part);
    void HoverTick();
    void StopHoverTimer();
    CVQ_Sender Sender();

    UINT m_nSpinFlags = 0;
    UINT m_nSpinState = 0;
    UINT_PTR m_nHoverTimer = 0;
    RECT m_rcClient = {0, 0, 0, 0};
    // The corrections InitLayout grew the window by (left, top, right, bottom).
    RECT m_rcGrowth = {0, 0, 0, 0};
    RECT m_rcUp = {0, 0, 0, 0};
    RECT m_rcDown = {0, 0, 0, 0};
    std::unique_ptr<CVQ_DIB> m_pStateDibs[VQSP_DIB_COUNT];
    RECT m_rcSources[VQSP_DIB_COUNT] = {};
    RECT m_rcSize = {0, 0, 0, 0};
    POINT m_ptPosition = {0, 0};
};
