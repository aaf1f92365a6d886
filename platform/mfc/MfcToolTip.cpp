/*
 * Drives the common controls' tool-tip window by messages and runs the one tip that a thread's
 * windows share. For a window flagged by EnableToolTips, FilterToolTipMessage hit-tests each mouse
 * message, swaps the registered tool when another one is under the cursor, and relays the message
 * to the control. The thread state remembers that tool by window, owner and id; a NULL m_hToolWnd
 * means that none is registered.
 */
#include "platform/mfc/MfcToolTip.h"

#include "platform/mfc/MfcCommonControls.h"
#include "platform/mfc/MfcThreadState.h"

namespace {

bool IsToolTipMouseMessage(UINT message) {
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

TOOLINFOA ToolInfo(HWND hWnd, UINT_PTR nIDTool) {
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    ti.hwnd = hWnd;
    ti.uId = nIDTool;
    return ti;
}

// Takes the tool the thread's tip shows off it.
void ForgetCurrentTool(AFX_THREAD_STATE* state) {
    if (state->m_hToolWnd == NULL) return;
    if (state->m_pToolTip != NULL && state->m_pToolTip->m_hWnd != NULL) {
        TOOLINFOA ti = ToolInfo(state->m_hToolOwner, state->m_nToolId);
        state->m_pToolTip->DelTool(&ti);
    }
    state->m_hToolWnd = NULL;
    state->m_hToolOwner = NULL;
    state->m_nToolId = 0;
}

} // namespace

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::~CToolTipCtrl() {
    // Done here so that the window's last messages still reach this class; in CWnd's destructor
    // only CWnd's handlers would run.
    DestroyWindow();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle) {
    if (!AfxInitCommonControl(ICC_BAR_CLASSES)) return FALSE;
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, NULL, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), NULL);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool) {
    TOOLINFOA ti = ToolInfo(pWnd->GetSafeHwnd(), nIDTool);
    // The control subclasses the tool's window to watch its mouse, so tools added this way need no
    // RelayEvent.
    ti.uFlags = TTF_SUBCLASS;
    if (lpRectTool != NULL) {
        ti.rect = *lpRectTool;
    } else if (nIDTool == 0) {
        // With neither a rectangle nor an id, the whole window is the tool and its handle serves
        // as the id.
        ti.uFlags |= TTF_IDISHWND;
        ti.uId = reinterpret_cast<UINT_PTR>(ti.hwnd);
    }
    ti.lpszText = const_cast<LPSTR>(lpszText);
    return AddTool(&ti);
}

BOOL CToolTipCtrl::AddTool(const TOOLINFOA* pToolInfo) {
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(pToolInfo)));
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool) {
    // An id of 0 selects the whole-window tool, which AddTool registered under the window's
    // handle.
    TOOLINFOA ti = ToolInfo(pWnd->GetSafeHwnd(),
                            nIDTool != 0 ? nIDTool : reinterpret_cast<UINT_PTR>(pWnd->GetSafeHwnd()));
    DelTool(&ti);
}

void CToolTipCtrl::DelTool(const TOOLINFOA* pToolInfo) {
    SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(pToolInfo));
}

int CToolTipCtrl::GetToolCount() const {
    return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT));
}

BOOL CToolTipCtrl::GetCurrentTool(TOOLINFOA* pToolInfo) const {
    pToolInfo->cbSize = sizeof(TOOLINFOA);
    return static_cast<BOOL>(SendMessage(TTM_GETCURRENTTOOLA, 0, reinterpret_cast<LPARAM>(pToolInfo)));
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool) {
    TOOLINFOA ti = ToolInfo(pWnd->GetSafeHwnd(),
                            nIDTool != 0 ? nIDTool : reinterpret_cast<UINT_PTR>(pWnd->GetSafeHwnd()));
    ti.lpszText = const_cast<LPSTR>(lpszText);
    SendMessage(TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
}

void CToolTipCtrl::Activate(BOOL bActivate) {
    SendMessage(TTM_ACTIVATE, bActivate);
}

void CToolTipCtrl::RelayEvent(LPMSG lpMsg) {
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(lpMsg));
}

void CToolTipCtrl::SetDelayTime(UINT nDelay) {
    SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(nDelay));
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth));
}

void CToolTipCtrl::Pop() {
    SendMessage(TTM_POP);
}

void CToolTipCtrl::Popup() {
    SendMessage(TTM_POPUP);
}

// The thread's tool tip

CToolTipCtrl* AfxGetThreadToolTip(CWnd* pOwner) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_pToolTip != NULL && state->m_pToolTip->m_hWnd != NULL) return state->m_pToolTip;
    // An object without a window can be left over when the tip's owner was destroyed and took the
    // popup with it; it is replaced by a new one.
    delete state->m_pToolTip;
    state->m_pToolTip = NULL;
    state->m_hToolWnd = NULL;
    CToolTipCtrl* tip = new CToolTipCtrl;
    if (!tip->Create(pOwner, TTS_ALWAYSTIP)) {
        delete tip;
        return NULL;
    }
    state->m_pToolTip = tip;
    return tip;
}

void AfxDestroyThreadToolTip() {
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    if (state == NULL || state->m_pToolTip == NULL) return;
    CToolTipCtrl* tip = state->m_pToolTip;
    state->m_pToolTip = NULL;
    state->m_hToolWnd = NULL;
    delete tip;
}

// CWnd's side

BOOL CWnd::EnableToolTips(BOOL bEnable) {
    if (bEnable) {
        m_nFlags |= WF_TOOLTIPS;
        return TRUE;
    }
    m_nFlags &= ~WF_TOOLTIPS;
    AFX_THREAD_STATE* state = AfxPeekThreadState();
    // The shared tip may be showing another window's tool, which has to stay.
    if (state != NULL && state->m_hToolWnd == m_hWnd) ForgetCurrentTool(state);
    return TRUE;
}

void CWnd::FilterToolTipMessage(MSG* pMsg) {
    if (!IsToolTipMouseMessage(pMsg->message) || m_hWnd == NULL) return;
    // A child control's mouse messages carry the child's handle, so descendants are accepted as
    // well.
    if (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd)) return;
    CToolTipCtrl* tip = AfxGetThreadToolTip(this);
    if (tip == NULL) return;
    AFX_THREAD_STATE* state = AfxGetThreadState();

    // MSG.pt is in screen coordinates whichever window the message is for, while OnToolHitTest
    // expects client ones.
    POINT point = pMsg->pt;
    ::ScreenToClient(m_hWnd, &point);
    TOOLINFOA ti = {};
    ti.cbSize = sizeof ti;
    INT_PTR hit = OnToolHitTest(CPoint(point), &ti);
    // Moving from one child control to its neighbour keeps window and owner the same and changes
    // only uId, so all three are compared.
    bool sameTool = hit != -1 && state->m_hToolWnd == m_hWnd && state->m_hToolOwner == ti.hwnd &&
                    state->m_nToolId == ti.uId;
    if (!sameTool) {
        ForgetCurrentTool(state);
        if (hit == -1) return;
        // These two flags are MFC's own and mean nothing to the control, so they are masked out
        // before the structure is sent.
        ti.uFlags &= ~static_cast<UINT>(TTF_NOTBUTTON | TTF_ALWAYSTIP);
        // On failure the fields stay cleared by ForgetCurrentTool, so the next mouse message tries
        // again.
        if (!tip->AddTool(&ti)) return;
        state->m_hToolWnd = m_hWnd;
        state->m_hToolOwner = ti.hwnd;
        state->m_nToolId = ti.uId;
        tip->Activate(TRUE);
    }
    // Needed for an unchanged tool too: CWnd's OnToolHitTest sets no TTF_SUBCLASS, so the control
    // learns of the mouse only through this relay.
    tip->RelayEvent(pMsg);
}
