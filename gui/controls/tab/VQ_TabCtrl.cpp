#include "gui/controls/tab/VQ_TabCtrl.h"

#include "gui/core/VQPlacement.h"
#include "gui/skins/VQGUIUtils.h"

IMPLEMENT_DYNAMIC(CVQ_TabCtrl, CTabCtrl)

BEGIN_MESSAGE_MAP(CVQ_TabCtrl, CTabCtrl)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CVQ_TabCtrl::~CVQ_TabCtrl() {
    DeleteAllTabs();
    delete m_pAuxiliary;
}

CVQ_UniButton* CVQ_TabCtrl::ButtonOf(CVQ_Sender* sender) {
    return sender != nullptr ? static_cast<CVQ_UniButton*>(sender->m_pObject) : nullptr;
}

BOOL CVQ_TabCtrl::GetTabRect(int index, RECT* rect) {
    if (rect == nullptr) return FALSE;
    *rect = RECT{0, 0, 0, 0};
    if (!IsButtonMode()) return GetSafeHwnd() != NULL && GetItemRect(index, rect);
    if (index < 0 || index >= m_tabs.GetSize()) return FALSE;
    const tagSVQTCButton* tab = m_tabs[index];
    if (tab == nullptr || tab->button == nullptr || tab->button->GetSafeHwnd() == NULL) return TRUE;
    tab->button->GetWindowRect(rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
    return TRUE;
}

int CVQ_TabCtrl::FindTabOfButton(const CVQ_UniButton* button) const {
    if (!IsButtonMode() || button == nullptr) return -1;
    for (INT_PTR i = 0; i < m_tabs.GetSize(); ++i)
        if (m_tabs[i] != nullptr && m_tabs[i]->button == button) return static_cast<int>(i);
    return -1;
}

void CVQ_TabCtrl::SetButtonStates(unsigned selected, bool checkSelected) {
    if (selected >= static_cast<unsigned>(m_tabs.GetSize())) return;
    for (INT_PTR i = 0; i < m_tabs.GetSize(); ++i) {
        CVQ_UniButton* button = m_tabs[i] != nullptr ? m_tabs[i]->button : nullptr;
        if (button == nullptr) continue;
        if (static_cast<unsigned>(i) != selected)
            button->SetCheck(FALSE, true);
        else if (checkSelected)
            button->SetCheck(TRUE, true);
    }
}

void CVQ_TabCtrl::NotifyParent(int code) {
    CWnd* parent = GetParent();
    if (parent == NULL || GetSafeHwnd() == NULL) return;
    NMHDR header = {};
    header.hwndFrom = GetSafeHwnd();
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    header.code = static_cast<UINT>(code);
    parent->SendMessage(WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CVQ_TabCtrl::DeleteAllTabs() {
    for (INT_PTR i = m_tabs.GetSize() - 1; i >= 0; --i) {
        tagSVQTCButton* tab = m_tabs[i];
        if (tab != nullptr) delete tab->button;
        delete tab;
    }
    m_tabs.RemoveAll();
}

void CVQ_TabCtrl::OnUniButtonPressed(CVQ_Sender* sender, UINT, POINT*) {
    if (!IsButtonMode()) return;
    const int index = FindTabOfButton(ButtonOf(sender));
    SetCurSel(index);
    CVQ_ListenerAccu::CLifeGuard life(*this);
    NotifyParent(TCN_SELCHANGE);
    // The parent may have deleted the tabs or the control meanwhile.
    if (life.Destroyed()) return;
    if (index >= 0 && FindTabOfButton(ButtonOf(sender)) == index) SetButtonStates(static_cast<unsigned>(index), false);
}

void CVQ_TabCtrl::OnUniButtonReleased(CVQ_Sender* sender, UINT, POINT*) {
    if (!IsButtonMode()) return;
    const int index = FindTabOfButton(ButtonOf(sender));
    if (index >= 0) SetButtonStates(static_cast<unsigned>(index), true);
}

void CVQ_TabCtrl::OnLButtonDown(UINT, CPoint) {
    if (IsButtonMode()) return;
    Default();
}

void CVQ_TabCtrl::ArrangeButtons() {
    const INT_PTR count = m_tabs.GetSize();
    CVQ_UniButton* anchor = nullptr;
    INT_PTR i = 0;
    // From the first tab while the tabs have buttons: each goes to the left edge; the first visible one
    // is the anchor.
    for (; i < count; ++i) {
        CVQ_UniButton* button = m_tabs[i] != nullptr ? m_tabs[i]->button : nullptr;
        if (button == nullptr || button->GetSafeHwnd() == NULL) break;
        AttachWindowEdges(button, this, VQGUI_LEFT, VQGUI_LEFT, false, nullptr);
        if (button->IsWindowVisible()) {
            anchor = button;
            ++i;
            break;
        }
    }
    const POINT none = {0, 0};
    for (; i < count; ++i) {
        CVQ_UniButton* button = m_tabs[i] != nullptr ? m_tabs[i]->button : nullptr;
        if (button == nullptr || button->GetSafeHwnd() == NULL || !button->IsWindowVisible()) continue;
        if (anchor != nullptr)
            AttachWindowEdges(button, anchor, VQGUI_RIGHT | VQGUI_TOP, VQGUI_LEFT | VQGUI_TOP, false, &none);
        anchor = button;
    }
}

void CVQ_TabCtrl::OnPaint() {
    CPaintDC dc(this);
    if (m_nTabFlags & VQTC_FLAG_ARRANGE) {
        ArrangeButtons();
        const int selected = GetCurSel();
        if (selected >= 0) SetButtonStates(static_cast<unsigned>(selected), true);
        RECT page, row;
        GetClientRect(&page);
        GetTabRect(0, &row);
        page.top += row.bottom - row.top;
        CVQ_Sender sender(this, GetDlgCtrlID());
        CVQ_ListenerAccu::CLifeGuard life(*this);
        if (!FireTabCtrlPaint(&sender, &dc, &page)) return;
    }
    DefWindowProc(WM_PAINT, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
}
