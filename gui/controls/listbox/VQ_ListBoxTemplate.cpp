/*
 * Sets up a list box from its template record and builds its own scroll bars. The order matters:
 * window, flags and position come first, then scaling, font and colours, and the bars last, since
 * they are placed against the list's final rectangle and checked against its stored flags.
 */
#include "gui/controls/listbox/VQ_ListBox.h"

#include "gui/controls/VQDpiAdaptingDialog.h"
#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQ_ControlBase.h"
#include "gui/skins/VQGUIUtils.h"

// Only ever switches scaling on. It must run before ScaleForDpi and SetItemFont, which both read
// the flag.
void CVQ_ListBox::ApplyDpiAdaption(CWnd* parent) {
    if (VQCoreSettings().dpiAdaption && IsDpiAdaptingDialog(parent)) m_bScaleDpi = true;
}

void CVQ_ListBox::ScaleForDpi() {
    if (!m_bScaleDpi || GetSafeHwnd() == NULL) return;
    RECT r;
    GetWindowRect(&r);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&r);
    const int dx = VQCoreSettings().dpiX, dy = VQCoreSettings().dpiY;
    // The edges are scaled rather than the size, so position and size grow together: at 144 dpi
    // left 10 and right 110 become 15 and 165, a width of 150.
    r.left = ::MulDiv(r.left, dx, 96);
    r.right = ::MulDiv(r.right, dx, 96);
    r.top = ::MulDiv(r.top, dy, 96);
    r.bottom = ::MulDiv(r.bottom, dy, 96);
    SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOZORDER);
}

int CVQ_ListBox::CreateFromTemplate(CWnd* parent, UINT id, ListBoxOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return 0;
    if (o->options & VQL_OPT_SUBCLASS) {
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return 0;
        if (!SubclassDlgItem(id, parent)) return 0;
    } else if (o->options & VQL_OPT_CREATE) {
        if (!Create(o->creation.style, o->creation.rect, parent, id)) return 0;
    }
    // A record with neither window option is accepted only if the list already has a window.
    if (GetSafeHwnd() == NULL) return 0;
    ApplyDpiAdaption(parent);
    if (o->options & VQL_OPT_INIT) SetListBoxFlags(static_cast<int>(o->flags));
    if (o->options & VQL_OPT_MOVEWINDOW) {
        const RECT& r = o->creation.rect;
        SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_NOZORDER);
    }
    ScaleForDpi();
    if (o->options & VQL_OPT_SETCOLOR)
        SetColors(o->textColor, o->backgroundColor, o->selectedTextColor, o->backgroundSelectedColor);
    if (o->options & VQL_OPT_SETFONT) SetItemFont(&o->font);
    if (o->options & VQL_OPT_SETITEMHEIGHT) SendMessage(LB_SETITEMHEIGHT, 0, MAKELPARAM(o->itemHeight, 0));
    if (o->options & VQL_OPT_HIDE_SCROLLBARS) HideNativeScrollBars();
    if (o->options & VQL_OPT_VQSCROLLBARS) {
        if (o->flags & VQL_FLG_VQ_VSCROLLBAR) {
            if (o->vScrollBar == nullptr || !BuildOwnScrollBar(true, o->vScrollBar)) return 0;
            // The build also succeeds without making a bar when the stored flags lack this
            // direction, as can happen without VQL_OPT_INIT; hence the null test.
            if (m_pVBar != nullptr) m_pVBar->SetOwner(this);
        }
        if (o->flags & VQL_FLG_VQ_HSCROLLBAR) {
            if (o->hScrollBar == nullptr || !BuildOwnScrollBar(false, o->hScrollBar)) return 0;
            if (m_pHBar != nullptr) m_pHBar->SetOwner(this);
        }
        // Gives the new bars their first range and position.
        SyncScrollBars();
    }
    return 1;
}

bool CVQ_ListBox::BuildOwnScrollBar(bool vertical, const ScrollBarOptions* barTemplate) {
    CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    if (parent == nullptr || barTemplate == nullptr) return false;
    if (!(m_nFlags & (vertical ? VQL_FLG_VQ_VSCROLLBAR : VQL_FLG_VQ_HSCROLLBAR))) return true;
    // The changes below are made to a copy, and the bar is always created, never subclassed.
    ScrollBarOptions copy(*barTemplate);
    copy.options = (copy.options & ~VQSB_OPT_SUBCLASS) | VQSB_OPT_CREATE;
    // The list's bars keep their size at any resolution; the cached template stays as it is.
    copy.flags |= VQSB_FLAG_NO_DPI_ADAPTION;
    // Reads the list's present rectangle, so a later move needs OnSize to place the bar again.
    GetScrollBarStrip(!vertical, &copy.creation.rect);
    if (!vertical) copy.creation.style = WS_CHILD | WS_VISIBLE | SBS_TOPALIGN;
    // A template without a child style would make a hidden top-level bar: it stands beside the list.
    if (vertical && !(copy.creation.style & WS_CHILD)) copy.creation.style |= WS_CHILD | WS_VISIBLE | SBS_VERT;
    // A reference to the member pointer, so one path serves both directions. An older bar is
    // deleted first, and its last information is cleared so that the next sync reaches the new
    // bar.
    CVQ_ScrollBar*& slot = vertical ? m_pVBar : m_pHBar;
    delete slot;
    slot = new CVQ_ScrollBar;
    (vertical ? m_lastV : m_lastH) = SCROLLINFO{};
    return slot->CreateFromTemplate(parent, GetFreeControlId(parent->GetSafeHwnd()), &copy) == 1;
}
