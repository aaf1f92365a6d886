// CWnd of the MFC stand-in: the handle map, creation, message dispatch and the window members.
#pragma once

#include "platform/mfc/MfcApp.h"
#include "platform/mfc/MfcGdi.h"
#include "platform/mfc/MfcMenu.h"

// winuser.h makes GetNextWindow a macro; CWnd has a member of that name.
#ifdef GetNextWindow
#undef GetNextWindow
inline HWND GetNextWindow(HWND hWnd, UINT wCmd) {
    return ::GetWindow(hWnd, wCmd);
}
#endif

class CScrollBar;
class CListBox;
struct CCreateContext;

// Window flags (m_nFlags)
#define WF_MODALLOOP 0x0008
#define WF_CONTINUEMODAL 0x0010
#define WF_TOOLTIPS 0x0001

// Flags OnToolHitTest sets for the framework itself (taken off before the tool reaches the control).
#define TTF_NOTBUTTON 0x80000000L
#define TTF_ALWAYSTIP 0x40000000L

// Resource type of dialog-init data.
#ifndef RT_DLGINIT
#define RT_DLGINIT MAKEINTRESOURCEA(240)
#endif

// RunModalLoop flags
#define MLF_NOIDLEMSG 0x0001
#define MLF_NOKICKIDLE 0x0002
#define MLF_SHOWONIDLE 0x0004

// The reflected WM_CTLCOLORxxx (lParam of WM_REFLECT_BASE + WM_CTLCOLOR).
struct AFX_CTLCOLOR {
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

// The window procedure of every window with a CWnd (installed by creation or subclassing).
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
// Delivers one message to the object as its window procedure does.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam = 0, LPARAM lParam = 0);

// A window class with DefWindowProc as procedure, registered once per combination in this module;
// the name stays valid while the module is attached. Throws CResourceException when it cannot register.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor = 0, HBRUSH hbrBackground = 0, HICON hIcon = 0);
// Unregisters the classes of AfxRegisterWndClass (module detach).
void AfxUnregisterWndClasses();

// The number of temporary wrapper objects (windows, DCs, menus, GDI objects) of this thread.
size_t AfxGetTempObjectCount();

// The window's permanent object, else a temporary of pClass (a creatable class derived from CWnd).
CWnd* AfxFromHandleOfClass(HWND hWnd, CRuntimeClass* pClass);

// A CWnd* that crossed a module boundary may belong to another framework with another layout: these
// only compare the address with this module's live window objects and never read a foreign one.
// TRUE when p is one of this module's window objects (permanent or temporary, with or without window).
BOOL AfxIsOwnWindowObject(const void* p);
// How many window objects of this module live now (every thread).
size_t AfxGetOwnWindowObjectCount();
// The backstop of the module's detach: every live window still on our procedure gets back the one it
// had before (else its class's, else DefWindowProc), and every live dialog of ours loses its dialog
// procedure, so that no message reaches the freed image.
void AfxReleaseOwnWindowProcedures();
// p when it is one of this module's objects holding its window as a permanent object, else NULL.
CWnd* AfxGetOwnPermanentWindow(const void* p);
// The window of AfxGetOwnPermanentWindow (p), else NULL.
HWND AfxGetOwnWindowHandle(const void* p);
// The window of p when p is one of this module's window objects, temporaries included (a parent given
// by FromHandle); NULL for NULL or another module's object.
HWND AfxGetSafeHwnd(const void* p);

class CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd)
public:
    CWnd();
    // Destroys the window the object still has.
    ~CWnd() override;

    HWND m_hWnd;
    // Insert-after values for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

    // NULL for a NULL object pointer too.
    HWND GetSafeHwnd() const;
    operator HWND() const { return GetSafeHwnd(); }
    bool operator==(const CWnd& wnd) const { return wnd.m_hWnd == m_hWnd; }
    bool operator!=(const CWnd& wnd) const { return wnd.m_hWnd != m_hWnd; }

    // Handle map (per thread): the permanent object, else a temporary deleted when the thread is idle.
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);
    static void DeleteTempMap();
    // Maps the window to this object without routing its messages here.
    BOOL Attach(HWND hWndNew);
    HWND Detach();
    // Attaches and routes the window's messages through this object (the old procedure becomes the default).
    BOOL SubclassWindow(HWND hWnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // Restores the old procedure and detaches.
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow();

    // Creation: Create makes a child; CreateEx any window (hWndParent may be HWND_MESSAGE). A parent
    // object that is not one of this module's counts as none (AfxGetSafeHwnd).
    virtual BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                        CWnd* pParentWnd, UINT nID, CCreateContext* pContext = NULL);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x,
                          int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                          LPVOID lpParam = NULL);
    virtual BOOL CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam = NULL);
    virtual BOOL PreCreateWindow(CREATESTRUCTA& cs);
    // The one way for a class to ask for creation styles: bits a control reads only while its window
    // is created (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS), which
    // ModifyStyle in PreSubclassWindow is too late to give. CreateEx adds them after PreCreateWindow.
    // A window subclassed later (a dialog item) was created without asking: its dialog template, or
    // the dialog INI style it is made from, must hold these bits. None by default.
    virtual DWORD GetRequiredCreateStyle() const;
    virtual BOOL DestroyWindow();
    // Called once the window is gone and the object detached (last use of the object by the layer).
    virtual void PostNcDestroy();

    // Message handling
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default processing of the message being handled.
    LRESULT Default();
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A parent's notification about this control; by default reflected into this object's message map.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    BOOL ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    static BOOL ReflectLastMsg(HWND hWndChild, LRESULT* pResult = NULL);
    BOOL SendChildNotifyLastMsg(LRESULT* pResult = NULL);
    static const MSG* GetCurrentMessage();
    virtual WNDPROC* GetSuperWndProcAddr();

    // Pre-translation
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The control id of the visible child under point (client coordinates), -1 when none; fills pTI
    // (when given) as a window tool with callback text.
    virtual INT_PTR OnToolHitTest(CPoint point, TOOLINFOA* pTI) const;
    // Offers the message to the permanent objects from its window up through the parents, stopping
    // after hWndStop; TRUE as soon as one translates it.
    static BOOL WalkPreTranslateTree(HWND hWndStop, MSG* pMsg);
    // IsDialogMessage for keyboard and mouse messages.
    BOOL PreTranslateInput(LPMSG lpMsg);

    // Modal loops (used by CDialog::DoModal)
    int RunModalLoop(DWORD dwFlags = 0);
    virtual BOOL ContinueModal();
    virtual void EndModalLoop(int nResult);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    BOOL SendNotifyMessage(UINT message, WPARAM wParam, LPARAM lParam) const;
    // bOnlyPerm calls the permanent objects' window procedures directly.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0, BOOL bDeep = TRUE,
                                  BOOL bOnlyPerm = FALSE);
    static void SendMessageToDescendants(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep,
                                         BOOL bOnlyPerm);

    // Styles: the Modify forms return FALSE when nothing changed; nFlags adds a SetWindowPos.
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    static BOOL ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);
    static BOOL ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags);

    // Text and font
    void SetWindowText(LPCSTR lpszString);
    int GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const;
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const;

    // Size and position
    void GetWindowRect(LPRECT lpRect) const;
    void GetClientRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ClientToScreen(LPRECT lpRect) const;
    void ScreenToClient(LPPOINT lpPoint) const;
    void ScreenToClient(LPRECT lpRect) const;
    void MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const;
    void MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    // Over the owner (or pAlternateOwner), a child over its parent, kept on the work area.
    void CenterWindow(CWnd* pAlternateOwner = NULL);
    int SetWindowRgn(HRGN hRgn, BOOL bRedraw);
    int GetWindowRgn(HRGN hRgn) const;
    BOOL GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl);

    // State
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsWindowEnabled() const;
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsIconic() const;
    BOOL IsZoomed() const;
    BOOL IsChild(const CWnd* pWnd) const;
    void BringWindowToTop();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* GetForegroundWindow();

    // Painting
    void UpdateWindow();
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void InvalidateRgn(CRgn* pRgn, BOOL bErase = TRUE);
    void ValidateRect(LPCRECT lpRect);
    void ValidateRgn(CRgn* pRgn);
    BOOL RedrawWindow(LPCRECT lpRectUpdate = NULL, CRgn* prgnUpdate = NULL,
                      UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    void SetRedraw(BOOL bRedraw = TRUE);
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE);
    void ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect = NULL, LPCRECT lpClipRect = NULL);
    CDC* GetDC();
    CDC* GetWindowDC();
    int ReleaseDC(CDC* pDC);
    CDC* BeginPaint(LPPAINTSTRUCT lpPaint);
    void EndPaint(const PAINTSTRUCT* lpPaint);

    // Timers, capture and focus
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = NULL);
    BOOL KillTimer(UINT_PTR nIDEvent);
    CWnd* SetCapture();
    static CWnd* GetCapture();
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Relatives
    CWnd* GetParent() const;
    CWnd* SetParent(CWnd* pWndNewParent);
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    // The first ancestor that is not a child window.
    CWnd* GetParentOwner() const;
    // The top of the parent-or-owner chain.
    CWnd* GetTopLevelParent() const;
    CWnd* GetWindow(UINT nCmd) const;
    CWnd* GetNextWindow(UINT nFlag = GW_HWNDNEXT) const;
    CWnd* GetTopWindow() const;
    CWnd* GetLastActivePopup() const;
    CWnd* GetDescendantWindow(int nID, BOOL bOnlyPerm = FALSE) const;
    CWnd* ChildWindowFromPoint(POINT point) const;
    static CWnd* WindowFromPoint(POINT point);
    static CWnd* FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName);

    // Dialog items
    int GetDlgCtrlID() const;
    int SetDlgCtrlID(int nID);
    CWnd* GetDlgItem(int nID) const;
    void GetDlgItem(int nID, HWND* phWnd) const;
    void SetDlgItemText(int nID, LPCSTR lpszString);
    int GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const;
    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemInt(int nID, UINT nValue, BOOL bSigned = TRUE);
    UINT GetDlgItemInt(int nID, BOOL* lpTrans = NULL, BOOL bSigned = TRUE) const;
    void CheckDlgButton(int nIDButton, UINT nCheck);
    UINT IsDlgButtonChecked(int nIDButton) const;
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    CWnd* GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    CWnd* GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious = FALSE) const;
    BOOL IsDialogMessage(LPMSG lpMsg);

    // Menus and scroll bars
    CMenu* GetMenu() const;
    BOOL SetMenu(CMenu* pMenu);
    void DrawMenuBar();
    CMenu* GetSystemMenu(BOOL bRevert) const;
    int GetScrollPos(int nBar) const;
    int SetScrollPos(int nBar, int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    void ShowScrollBar(UINT nBar, BOOL bShow = TRUE);
    BOOL GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL);
    BOOL SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);

    // Through the module's message box seam; the caption defaults to the application name.
    int MessageBox(LPCSTR lpszText, LPCSTR lpszCaption = NULL, UINT nType = MB_OK);

    // Message handlers: each runs the default processing unless noted.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    // Runs the default processing, detaches the object and calls PostNcDestroy.
    void OnNcDestroy();
    void OnClose();
    void OnPaint();
    void OnNcPaint();
    void OnCancelMode();
    void OnMouseLeave();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnSize(UINT nType, int cx, int cy);
    void OnMove(int x, int y);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnRButtonUp(UINT nFlags, CPoint point);
    void OnRButtonDblClk(UINT nFlags, CPoint point);
    void OnMButtonDown(UINT nFlags, CPoint point);
    void OnMButtonUp(UINT nFlags, CPoint point);
    void OnMButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseHover(UINT nFlags, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonUp(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnCaptureChanged(CWnd* pWnd);
    void OnEnable(BOOL bEnable);
    // The control's reflected answer (ON_WM_CTLCOLOR_REFLECT), else the default.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Menu items go to the attached CMenu, control items are reflected to the control.
    void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    void OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    int OnCompareItem(int nIDCtl, LPCOMPAREITEMSTRUCT lpCompareItemStruct);
    void OnDeleteItem(int nIDCtl, LPDELETEITEMSTRUCT lpDeleteItemStruct);
    // Reflected to the scroll bar control when there is one.
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    UINT OnGetDlgCode();
    LRESULT OnNcHitTest(CPoint point);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnContextMenu(CWnd* pWnd, CPoint pos);
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    BOOL OnHelpInfo(HELPINFO* lpHelpInfo);
    void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    // Owners of modal runs, tool tips, icons, scroll-bar controls and more handlers.
    // The owner of a modal run: hParent (else the main window, else the thread's active window) up to
    // its first ancestor that is not a child; without hParent that window's last active popup. With
    // pWndTop, the top of the owner chain is disabled when it is enabled and not the owner itself, and
    // returned there (NULL otherwise) for the caller to enable again.
    static HWND GetSafeOwner_(HWND hParent, HWND* pWndTop);
    static CWnd* GetSafeOwner(CWnd* pParent = NULL, HWND* pWndTop = NULL);
    BOOL HiliteMenuItem(CMenu* pMenu, UINT nIDHiliteItem, UINT nHilite);
    HICON SetIcon(HICON hIcon, BOOL bBigIcon);
    HICON GetIcon(BOOL bBigIcon) const;
    // The sibling control standing in for the window's own scroll bar nBar; none by default.
    virtual CScrollBar* GetScrollBarCtrl(int nBar) const;
    // The thread's tool tip follows the mouse over this window and asks OnToolHitTest for the tool.
    BOOL EnableToolTips(BOOL bEnable = TRUE);
    // Relays a mouse message to the thread's tool tip (from PreTranslateMessage of tool-tip windows).
    void FilterToolTipMessage(MSG* pMsg);
    void OnStyleChanging(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    int OnCharToItem(UINT nChar, CListBox* pListBox, UINT nIndex);
    // Dialog-init data (RT_DLGINIT): adds the list and combo box strings it holds to this window's
    // controls. FALSE when a record is damaged or a string cannot be added; no data is success.
    BOOL ExecuteDlgInit(LPCSTR lpszResourceName);
    BOOL ExecuteDlgInit(LPVOID lpResource);
    // WM_COMMANDHELP: there is no help file; answers FALSE ("no help").
    LRESULT OnCommandHelp(WPARAM wParam, LPARAM lParam);

protected:
    explicit CWnd(HWND hWnd);
    DECLARE_MESSAGE_MAP()

    WNDPROC m_pfnSuper; // the procedure the window had before ours
    HWND m_hWndOwner;   // SetOwner
    UINT m_nFlags;
    int m_nModalResult;

private:
    BOOL ExecuteDlgInitData(const BYTE* pData, size_t cbLimit);
    BOOL DispatchEntry(const AFX_MSGMAP_ENTRY* e, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT* pResult);
    void FinishNcDestroy();
    friend LRESULT AfxCallWndProc(CWnd*, HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK AfxCbtFilterHook(int, WPARAM, LPARAM);
    friend void AfxReleaseOwnWindowProcedures();
};

// Window creation: the next window made on this thread attaches to pWnd (with our procedure) before
// its first message. FALSE when the hook cannot be installed.
BOOL AfxHookWindowCreate(CWnd* pWnd);
// FALSE when no window attached.
BOOL AfxUnhookWindowCreate();
