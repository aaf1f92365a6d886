// The scroll bar that can be drawn by skinned parts: with VQSB_FLAG_USEVQCONTROLS its own window stays
// hidden and sibling windows stand in for it (less and more buttons, a fader as track and thumb, two
// end statics). It turns their events into WM_HSCROLL / WM_VSCROLL to its owner, keeps the standard
// scroll information and the fader in step and tells its listeners.
#pragma once

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/controls/fader/VQ_Fader.h"
#include "gui/controls/scrollbar/VQ_ScrollBarFlags.h"
#include "gui/controls/scrollbar/VQ_ScrollBarListener.h"
#include "gui/controls/static/VQ_Static.h"
#include "gui/core/VQ_ControlBase.h"
#include "platform/mfc/Mfc.h"

#include <utility>

class CVQ_ScrollBar : public CScrollBar,
                      public CVQ_UniButtonListener,
                      public CVQ_FaderListener,
                      public CVQ_ControlBase,
                      public CVQ_ScrollBarListenerAccu {
    DECLARE_DYNAMIC(CVQ_ScrollBar)
public:
    CVQ_ScrollBar();
    ~CVQ_ScrollBar() override;

    // 1 on success; 0 for a missing parent or record, a missing or unsubclassable item, a failed creation.
    // A record asking both to subclass and to create subclasses only.
    int CreateFromTemplate(CWnd* parent, UINT id, const ScrollBarOptions* record);
    // Stores the flags as the control's options and sets the orientation; with USEVQCONTROLS hides the
    // bar window and drops the parts (the caller builds them again).
    void SetScrollBarFlags(UINT flags);
    UINT GetScrollBarFlags() const { return GetOptions(); }
    bool IsVertical() const;

    // Builds the part of kind (1..5) in the parent beside the bar; nothing without USEVQCONTROLS.
    void BuildPart(int kind, UINT id, void* record, RECT offset);
    // The part window of kind, made first when create is set; null for other kinds.
    CWnd* GetPart(int kind, bool create);
    CVQ_UniButton* GetLessButton() const { return m_pLess; }
    CVQ_UniButton* GetMoreButton() const { return m_pMore; }
    CVQ_Fader* GetFader() const { return m_pFader; }
    CVQ_Static* GetLessStatic() const { return m_pLessStatic; }
    CVQ_Static* GetMoreStatic() const { return m_pMoreStatic; }
    // The part of kind, or all five for 0.
    void DestroyParts(int kind);

    BOOL GetBarScrollInfo(SCROLLINFO* info, UINT mask);
    BOOL SetBarScrollInfo(SCROLLINFO* info, BOOL redraw);
    void SetThumbSizePercent(float percent);
    // Returns the old pair (horizontal, vertical).
    std::pair<int, int> SetLineSteps(std::pair<int, int> steps);
    // The previous show command.
    int ShowBar(int nCmdShow);
    int IsBarVisible() const;
    // Screen rectangle; with parts, its thickness is that of the thickest part.
    void GetBarRect(RECT* rect) const;

    void OnArrowClicked(CVQ_Sender* sender);
    void OnThumbMoved(int value);
    // True when a page message was sent (the fader then keeps its value).
    bool OnTrackPageStep(int delta);

    // Part events.
    void OnUniButtonPressed(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    void OnUniButtonDoubleClick(CVQ_Sender* sender, UINT keyFlags, POINT* point) override;
    void OnFaderValueChanged(CVQ_Sender* sender, int pos, bool horizontal) override;
    bool OnFaderQueryPageStep(CVQ_Sender* sender, int step) override;

    // Control base: the values recorded at the last WM_MOVE and WM_SIZE; the setters move and size.
    CVQPoint<int> GetPosition() const override;
    void SetPosition(CVQPoint<int> position) override;
    CVQSize<int> GetSize() const override;
    void SetSize(CVQSize<int> size) override;

    int GetShowCommand() const { return m_nShowCmd; }
    POINT GetLastPosition() const { return POINT{m_nLastX, m_nLastY}; }

protected:
    void OnMove(int x, int y);
    void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const { return static_cast<const CVQ_ScrollBarListenerAccu&>(*this); }
    bool UsesParts() const { return (GetOptions() & VQSB_FLAG_USEVQCONTROLS) != 0; }
    CWnd* NotifyTarget() const;
    // Sends message with code to the owner; false when the bar went meanwhile.
    bool SendScroll(UINT message, UINT code, int position);
    CWnd* PartWindow(int kind) const;
    RECT RectInParent(HWND window) const;
    CVQ_Sender MakeSender();

    CVQ_UniButton* m_pLess = nullptr;
    CVQ_UniButton* m_pMore = nullptr;
    CVQ_Fader* m_pFader = nullptr;
    CVQ_Static* m_pLessStatic = nullptr;
    CVQ_Static* m_pMoreStatic = nullptr;
    int m_nShowCmd = SW_SHOWNORMAL;
    int m_nPartsVisible = 0;
    int m_nLastX = -1;
    int m_nLastY = -1;
    int m_nLineStepH = 1;
    int m_nLineStepV = 1;
    RECT m_rcSize = {0, 0, 0, 0};
    POINT m_ptPosition = {0, 0};
};

// Places the bars along the bottom and right of rect (a proposed client rectangle in parent
// coordinates), taking their thickness off it; the corner stays free. True when a bar was given.
bool LayoutScrollBarsInFrame(CVQ_ScrollBar* horizontalBar, CVQ_ScrollBar* verticalBar, RECT* rect);
// A window region cutting off the bottom (mode 0, 3) and right (mode 1, 3) insets of window.
int SetFrameRegion(CWnd* window, int mode, RECT* insets);
