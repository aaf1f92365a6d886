// Creation of the edit box from its template record, and its own scroll bars.
#include "gui/controls/edit/VQ_Edit.h"

#include "gui/skins/VQGUIUtils.h"

#include <cstring>
#include <string>

namespace {

const COLORREF kNone = static_cast<COLORREF>(-1);
// Makes the system ask for the client area again while place, size, order and activation stay
// unchanged.
const UINT kFrameChanged = SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

} // namespace

// Returns 1 when the edit stands complete and 0 on failure, also if a handler destroyed it on the
// way. Subclassing goes before creating if both options are set; with neither, the settings go to
// the window already attached. Frame and insets are set before the scroll bars, whose place
// depends on them.
int CVQ_Edit::CreateFromTemplate(CWnd* parent, UINT id, const EditOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return 0;
    if (o->options & VQE_OPT_SUBCLASS) {
        // A missing dialog item is a plain failure, found before subclassing is tried.
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return 0;
        if (!SubclassDlgItem(id, parent)) return 0;
    } else if (o->options & VQE_OPT_CREATE) {
        if (!Create(o->creation.style, o->creation.rect, parent, id)) return 0;
    }
    CLife life(LifeList());
    // The calls below can run foreign handlers, so the object and its window are tested again
    // between the groups of settings.
    auto gone = [&]() { return life.Destroyed() || GetSafeHwnd() == NULL; };
    const UINT opt = o->options;
    if (opt & VQE_OPT_MOVEWINDOW) {
        const RECT& r = o->creation.rect;
        SetSize(CVQSize<int>(r.right - r.left, r.bottom - r.top));
        SetPosition(CVQPoint<int>(r.left, r.top));
    }
    if (opt & VQE_OPT_NONCLIENTEDGE) SetNonClientEdge(o->nonClientEdge);
    ScaleForDpi(0);
    if (opt & VQE_OPT_INIT)
        Init(o->step, o->maximum, o->minimum, o->flags, static_cast<CFont*>(o->fontObject), o->extendedFlags);
    if (opt & VQE_OPT_INITFLAGS) SetEditFlags(o->flags, o->extendedFlags);
    if (gone()) return 0;
    const bool custom = (opt & VQE_OPT_CUSTOMCOLORS) != 0;
    // Without the custom colour option both backgrounds are passed as "none", but the text colour
    // is taken from the record either way.
    SetColors(custom ? o->backgroundColor : kNone, o->textColor, custom ? o->dialogColor : kNone, kNone);
    if (opt & VQE_OPT_BACKGROUND) SetFrameDib(1, o->backgroundDib, &o->background.source, &o->background);
    if (opt & (VQE_OPT_BORDERINDENT | VQE_OPT_ACTIVEBORDER)) SetBorderIndent(o->border);
    if (opt & VQE_OPT_LEVELDISPLAY)
        SetLevelDisplay(o->levelDisplayColor, o->levelBkgndColor, o->levelOffset, o->levelBarHeight);
    if (opt & VQE_OPT_FORMATSTRING) {
        // The record's text may lack its end within the field.
        const std::string format(o->format, strnlen(o->format, sizeof(o->format)));
        SetFormat(format.c_str());
    }
    if (opt & VQE_OPT_FONTINDIRECT) SetFontIndirect(&o->font);
    if (opt & VQE_OPT_SET_DEFAULT_GUI_FONT)
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    if (gone()) return 0;
    for (int kind = 0; kind < 2; ++kind) {
        if ((opt & (kind == 0 ? VQE_OPT_VQSCROLLBARH : VQE_OPT_VQSCROLLBARV)) == 0) continue;
        ScrollBarOptions record;
        UINT barId = 0;
        // Record and bar are made in the same turn. Creating the horizontal bar renews the insets,
        // so the vertical one is placed by the current client area.
        OwnBarRecord(kind, *o, parent, &record, &barId);
        CreateOwnScrollBar(kind, barId, &record);
        if (gone()) return 0;
    }
    if (opt & VQE_OPT_HIDESCROLLBARS) {
        const UINT bars = m_nXFlags & VQE_XFLG_USEVQSCROLLBARS;
        // A single own bar selects its own direction, 0 for horizontal and 1 for vertical; both or
        // none give 3.
        const int mode = bars == VQE_XFLG_USEVQSCROLLBARV ? 1 : bars == VQE_XFLG_USEVQSCROLLBARH ? 0 : 3;
        // A copy is passed, so the call cannot change the insets that painting uses.
        RECT insets = m_rcInsets;
        SetFrameRegion(this, mode, &insets);
    }
    UpdateScrollBars(3);
    return gone() ? 0 : 1;
}

// Fills the record for one bar. Without the create option it stays as the template gives it, under
// the block's id; with it, style, place and id are worked out here.
void CVQ_Edit::OwnBarRecord(int kind, const EditOptions& o, CWnd* parent, ScrollBarOptions* record, UINT* id) {
    const VQScrollBarBlock& block = kind == 0 ? o.scrollBarH : o.scrollBarV;
    // The template is copied, so the changes below do not reach a record that other controls may
    // share.
    if (block.templateOptions != nullptr) *record = *block.templateOptions;
    *id = block.id;
    if ((o.options & VQE_OPT_CREATEVQSCROLLBARS) == 0) return;
    record->options |= VQSB_OPT_CREATE;
    record->flags |= VQSB_FLAG_NOINTERNALUPDATE;
    record->creation.style = block.style;
    *id = GetFreeControlId(parent->GetSafeHwnd());
    // Beside the client area: w the window in the parent, c the client area, n the insets, off the offset.
    const RECT w = WindowInParent();
    RECT c = {0, 0, 0, 0};
    GetClientRect(&c);
    const RECT& n = m_rcInsets;
    const RECT& off = block.offset;
    // For a window from 10,10 to 210,110 in the parent, insets 2, 2, 2, 18, a client area of 196
    // by 80 and no offsets, the horizontal bar runs from 10,92 to 210,110: the full width, within
    // the bottom inset. The vertical bar fills the right inset in the same way.
    if (kind == 0)
        record->creation.rect = RECT{w.left + off.left, w.top + n.top + c.bottom + off.top,
                                     w.left + n.left + c.right + n.right - off.right, w.bottom - off.bottom};
    else
        record->creation.rect = RECT{w.left + n.left + c.right + off.left, w.top + off.top, w.right - off.right,
                                     w.top + n.top + c.bottom + n.bottom - off.bottom};
}

// Works only if the extended flags ask for own bars. The bar becomes a child of the edit's parent,
// beside the edit, and an existing bar object is used again.
void CVQ_Edit::CreateOwnScrollBar(int kind, UINT id, const ScrollBarOptions* record) {
    if ((m_nXFlags & VQE_XFLG_USEVQSCROLLBARS) == 0 || GetSafeHwnd() == NULL || record == nullptr) return;
    CWnd* parent = GetParent();
    if (parent == nullptr) return;
    // A reference to the member, so that a new bar is stored there at once and can be found during
    // its creation.
    CVQ_ScrollBar*& bar = kind == 0 ? m_pBarH : m_pBarV;
    if (bar == nullptr) bar = new CVQ_ScrollBar;
    CLife life(LifeList());
    bar->CreateFromTemplate(parent, id, record);
    if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    // Its scroll messages come here, where the standard handling scrolls the text.
    CVQ_ScrollBar* made = kind == 0 ? m_pBarH : m_pBarV;
    if (made != nullptr && made->GetSafeHwnd() != NULL) made->SetOwner(this);
    // Runs OnNcCalcSize again, which now finds the bar and takes its room from the client area.
    SetWindowPos(NULL, 0, 0, 0, 0, kFrameChanged);
}

// Copies the edit's scroll state to its own bars: 0 for the horizontal, 1 for the vertical, 3 for
// both.
void CVQ_Edit::UpdateScrollBars(int which) {
    if ((m_nXFlags & VQE_XFLG_USEVQSCROLLBARS) == 0 || GetSafeHwnd() == NULL) return;
    for (int kind = 0; kind < 2; ++kind) {
        if (which != kind && which != 3) continue;
        CVQ_ScrollBar* bar = kind == 0 ? m_pBarH : m_pBarV;
        if (bar == nullptr || bar->GetSafeHwnd() == NULL) continue;
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = 0x17;
        // If the system has no scroll data for this direction, the bar keeps its last state.
        if (!::GetScrollInfo(m_hWnd, kind == 0 ? SB_HORZ : SB_VERT, &info)) continue;
        info.fMask = 7;
        bar->SetBarScrollInfo(&info, TRUE);
    }
    // Under this condition CtlColor has text over a picture drawn transparently, so scrolled text
    // would stay behind without a full repaint.
    if (m_hBackgroundBrush == NULL || (m_nXFlags & VQE_XFLG_FIXSMEAREDCHARS)) Invalidate(TRUE);
}
