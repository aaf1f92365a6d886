#include "gui/controls/datetime/VQ_DateTimeCtrl.h"

#include "gui/skins/VQStandardControlTemplates.h"

namespace {

typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

bool IsUpDownWindow(HWND window) {
    char name[32] = {};
    return ::GetClassNameA(window, name, sizeof(name)) > 0 && lstrcmpiA(name, UPDOWN_CLASSA) == 0;
}

} // namespace

bool CVQ_DateTimeCtrl::CreateFromTemplate(const DateTimeCtrlOptions* o) {
    if (o == nullptr) return false;
    CWnd* parent = static_cast<CWnd*>(o->parent);
    if (GetSafeHwnd() == NULL) {
        if (parent == nullptr || parent->GetSafeHwnd() == NULL) return false;
        if (o->options & VQDTC_OPTION_SUBCLASS) {
            if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(o->id)) == NULL) return false;
            if (!SubclassDlgItem(o->id, parent)) return false;
        } else if (o->options & VQDTC_OPTION_CREATE) {
            AfxInitCommonControl(ICC_DATE_CLASSES);
            if (!CreateEx(o->styleEx, DATETIMEPICK_CLASSA, NULL, o->style, o->rect, parent, o->id)) return false;
        }
    }
    LifeGuard life(static_cast<CVQ_DateTimeCtrlListenerAccu&>(*this));
    if ((o->options & VQDTC_OPTION_MOVEWINDOW) && GetSafeHwnd() != NULL) {
        const RECT& r = o->rect;
        SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_NOZORDER);
    }
    // Before the parts, so that the drop button lies inside the new client area.
    if (o->options & VQDTC_OPTION_NONCLIENTEDGE) SetNonClientEdge(&o->nonClientEdge);
    if (o->options & VQDTC_OPTION_INIT) {
        ApplyFlags(o->flags, o->dropdownTemplate, o->spinTemplate);
        if (life.Destroyed()) return false;
    }
    if (o->options & VQDTC_OPTION_SETFONT) SetDateTimeFont(&o->font, 0);
    if (o->options & VQDTC_OPTION_BACKGROUND) SetBackground(o->backgroundDib, &o->background);
    return true;
}

bool CVQ_DateTimeCtrl::ApplyFlags(UINT flags, const UniButtonOptions* dropTemplate,
                                  const SpinButtonCtrlOptions* spinTemplate) {
    m_nFlags = flags;
    LifeGuard life(static_cast<CVQ_DateTimeCtrlListenerAccu&>(*this));
    if (flags & VQDTC_FLAG_CUSTOMDROPDOWN) {
        CreateDropButton(dropTemplate);
        if (life.Destroyed()) return false;
    }
    if (flags & VQDTC_FLAG_CUSTOMSPIN) {
        SubclassSpinButton(spinTemplate);
        if (life.Destroyed()) return false;
    }
    return true;
}

bool CVQ_DateTimeCtrl::CreateDropButton(const UniButtonOptions* dropTemplate) {
    if (GetSafeHwnd() == NULL) return false;
    if (m_dropButton.GetSafeHwnd() == NULL) {
        DWORD style = WS_CHILD | WS_VISIBLE | SS_NOTIFY;
        if (!IsWindowEnabled()) style |= WS_DISABLED;
        RECT rect = {0, 0, 0, 0};
        GetDropButtonRect(&rect);
        m_dropButton.Create("", style, rect, this, kDropButtonID);
    }
    LifeGuard life(static_cast<CVQ_DateTimeCtrlListenerAccu&>(*this));
    CVQ_Sender sender(static_cast<CVQ_DateTimeCtrl*>(this), GetDlgCtrlID());
    const bool styled = FireCreateDropButton(&sender, &m_dropButton, dropTemplate);
    if (life.Destroyed()) return false;
    if (!styled && dropTemplate != nullptr && m_dropButton.GetSafeHwnd() != NULL) {
        // The button has its window: the template only styles it.
        UniButtonOptions record(*dropTemplate);
        record.options &= ~(VQB_OPT_SUBCLASS | VQB_OPT_CREATE);
        m_dropButton.CreateFromTemplate(this, static_cast<UINT>(m_dropButton.GetDlgCtrlID()), &record);
        if (life.Destroyed()) return false;
    }
    ModifyStyle(0, WS_CLIPCHILDREN);
    return true;
}

HWND CVQ_DateTimeCtrl::FindUpDownChild() const {
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        if (IsUpDownWindow(child)) return child;
    return NULL;
}

bool CVQ_DateTimeCtrl::SubclassSpinButton(const SpinButtonCtrlOptions* spinTemplate) {
    if (GetSafeHwnd() == NULL) return false;
    const HWND upDown = FindUpDownChild();
    if (upDown == NULL) return false;
    if (m_spinButton.GetSafeHwnd() != upDown) {
        if (m_spinButton.GetSafeHwnd() != NULL || !m_spinButton.SubclassWindow(upDown)) return false;
    }
    LifeGuard life(static_cast<CVQ_DateTimeCtrlListenerAccu&>(*this));
    CVQ_Sender sender(static_cast<CVQ_DateTimeCtrl*>(this), GetDlgCtrlID());
    const bool styled = FireCreateSpinButton(&sender, &m_spinButton, spinTemplate);
    if (life.Destroyed()) return false;
    if (!styled && spinTemplate != nullptr && m_spinButton.GetSafeHwnd() != NULL) {
        // Already subclassed: the template only styles it.
        SpinButtonCtrlOptions record(*spinTemplate);
        record.options &= ~(VQSP_OPT_SUBCLASS | VQSP_OPT_CREATE);
        m_spinButton.CreateFromTemplate(m_spinButton.GetParent(), static_cast<UINT>(m_spinButton.GetDlgCtrlID()),
                                        &record);
        if (life.Destroyed()) return false;
    }
    return true;
}
