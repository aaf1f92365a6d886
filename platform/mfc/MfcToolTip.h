// CToolTipCtrl of the MFC stand-in and the thread's tool tip that CWnd::EnableToolTips windows share.
#pragma once

#include "platform/mfc/MfcWnd.h"

class CToolTipCtrl : public CWnd {
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl() override;

    // A popup of the common controls' tool-tip class owned by pParentWnd.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    BOOL AddTool(CWnd* pWnd, LPCSTR lpszText = LPSTR_TEXTCALLBACKA, LPCRECT lpRectTool = NULL,
                 UINT_PTR nIDTool = 0);
    BOOL AddTool(const TOOLINFOA* pToolInfo);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void DelTool(const TOOLINFOA* pToolInfo);
    int GetToolCount() const;
    BOOL GetCurrentTool(TOOLINFOA* pToolInfo) const;
    void UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void Activate(BOOL bActivate);
    void RelayEvent(LPMSG lpMsg);
    void SetDelayTime(UINT nDelay);
    int SetMaxTipWidth(int iWidth);
    void Pop();
    void Popup();
};

// The thread's tool tip of the EnableToolTips windows; made on first need, NULL when it cannot be made.
CToolTipCtrl* AfxGetThreadToolTip(CWnd* pOwner);
// Destroys this thread's tool tip (ExitInstance, thread end).
void AfxDestroyThreadToolTip();
