// The window base of the owner-drawn controls: a static window that keeps its own text and geometry and
// reports their changes as property events.
#pragma once

#include "gui/core/VQ_ControlBase.h"
#include "platform/mfc/Mfc.h"
#include "platform/mfc/MfcStatic.h"

class CVQ_SimpleControl : public CStatic, public CVQ_ControlBase {
    DECLARE_DYNAMIC(CVQ_SimpleControl)
public:
    static const UINT_PTR kHoverTimer = 333;
    static const UINT_PTR kMouseLeaveTimer = 666;
    static const UINT kMouseLeaveInterval = 40;
    // Posted to the parent once per hover: wParam the notify id, lParam x << 16 | y.
    static const UINT kHoverNotification = 0x901A;
    // State bit that suppresses the hover notification.
    static const UINT kStateNoHover = 0x400;

    CVQ_SimpleControl();
    ~CVQ_SimpleControl() override;

    conceptual::Property<CVQ_SimpleControl, CString> ControlText;

    // Stores the visibility (hidden only for SW_HIDE and the minimising commands), then shows the window.
    virtual BOOL ShowWindow(int nCmdShow);
    virtual BOOL EnableWindow(BOOL bEnable);
    virtual bool IsCursorInside();
    // Ends the mouse-leave timer and the hover report.
    virtual void StopHover();
    virtual CString GetControlText() const;
    virtual void SetControlText(CString text);

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The control base on the window.
    EVisibility GetVisibility() const override;
    void SetVisibility(EVisibility visibility) override;
    int GetEnabled() const override;
    void SetEnabled(int enabled) override;
    CVQPoint<int> GetPosition() const override;
    void SetPosition(CVQPoint<int> position) override;
    CVQSize<int> GetSize() const override;
    void SetSize(CVQSize<int> size) override;
    CString GetCaption() const override;
    void SetCaption(CString caption) override;

    // Starts the hover report at point (client coordinates) while the library's hover switch is on; a
    // null point or one with a negative coordinate ends it.
    void SetHoverPoint(const CPoint* point);
    // The families call these from their own handlers.
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseButtonDown(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    void OnEnable(BOOL bEnable);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnShowWindow(BOOL bShow, UINT nStatus);

    // The window the control notifies (its parent when it was created or subclassed); may be null.
    CWnd* GetNotifyWindow() const;
    const RECT& GetStoredClientRect() const { return m_rcClient; }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnEraseBkgnd(CDC* pDC);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    DECLARE_MESSAGE_MAP()

    // Fires id with the window sender (this window, its dialog control id).
    [[nodiscard]] bool FireWindowPropertyChanged(UINT propertyId);

private:
    void InitFromWindow(bool takeText);
    // The window rectangle in the parent's client coordinates (screen ones for a top-level window).
    RECT WindowRectInParent() const;
    // Sends the key message to the parent, then runs the default processing.
    void ForwardKey(UINT message, UINT nChar, UINT nRepCnt, UINT nFlags);
    void KillHoverTimer();

    HWND m_hWndParent = NULL;
    RECT m_rcClient = {0, 0, 0, 0};
    CVQPoint<int> m_position;
    CString m_strText;
    UINT_PTR m_nMouseLeaveTimer = 0;
    CVQPoint<int> m_hoverPoint;
    UINT_PTR m_nHoverTimer = 0;
    CVQ_SimpleControl* m_pSelf = nullptr;
};
