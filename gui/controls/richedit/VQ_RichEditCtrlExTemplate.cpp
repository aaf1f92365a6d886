/*
 * Gives the rich edit its window from a template record, by subclassing an existing dialog item or
 * creating a new control, then applies place, background colour and flags. Own scroll bars come
 * last, since they need the edit's window: horizontal first, then vertical, each through
 * BuildOwnBar. A failed window step returns 0 before any of the later settings are applied.
 */
#include "gui/controls/richedit/VQ_RichEditCtrlEx.h"

#include "gui/controls/scrollbar/VQ_ScrollBar.h"
#include "gui/skins/VQGUIUtils.h"

int CVQ_RichEditCtrlEx::CreateFromTemplate(CWnd* parent, UINT id, RichEditCtrlExOptions* o) {
    if (parent == nullptr || o == nullptr || parent->GetSafeHwnd() == NULL) return 0;
    if (o->options & VQRE_OPT_SUBCLASS) {
        if (::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) == NULL) return 0;
        if (!SubclassDlgItem(id, parent)) return 0;
    } else if (o->options & VQRE_OPT_CREATE) {
        if (!Create(o->creation.style, o->creation.rect, parent, id)) return 0;
    }
    // With neither subclassing nor creation requested, the control must already have a window.
    if (GetSafeHwnd() == NULL) return 0;
    if (o->options & VQRE_OPT_MOVEWINDOW) {
        const RECT& r = o->creation.rect;
        SetWindowPos(NULL, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOACTIVATE | SWP_NOZORDER);
    }
    if (o->options & VQRE_OPT_BACKGROUNDCOLOR) SendMessage(EM_SETBKGNDCOLOR, 0, static_cast<LPARAM>(o->backgroundColor));
    if (o->options & VQRE_OPT_INIT) SetRichEditFlags(o->flags);
    if (!(o->options & (VQRE_OPT_VQSCROLLBARH | VQRE_OPT_VQSCROLLBARV))) return 1;
    const bool fresh = (o->options & VQRE_OPT_CREATEVQSCROLLBARS) != 0;
    auto build = [&](int kind, const VQScrollBarBlock& block) {
        // Without a named template the bar is made plain in its strip.
        if (block.templateOptions == nullptr) {
            const UINT barId = fresh ? GetFreeControlId(parent->GetSafeHwnd()) : block.id;
            BuildOwnBar(kind, barId, block.style, 0, nullptr);
            return;
        }
        // Changes go into a copy, so the shared template stays as it was for the next control.
        ScrollBarOptions copy(*block.templateOptions);
        UINT barId = block.id;
        if (fresh) {
            // CVQ_ScrollBar::CreateFromTemplate tests the subclass bit first and would look for an
            // existing item, so the bit must go before the create bit can work.
            copy.options = (copy.options & ~VQSB_OPT_SUBCLASS) | VQSB_OPT_CREATE;
            // Arrow clicks then ask the owner to scroll by a line instead of moving the fader
            // directly.
            copy.flags |= VQSB_FLAG_NOINTERNALUPDATE;
            copy.creation.rect = FrameStrip(kind);
            copy.creation.style = block.style;
            // Without a child style the bar would be a hidden top-level window: a plain bar's style.
            if (!(copy.creation.style & WS_CHILD))
                copy.creation.style |= kind == VQRE_BAR_VERTICAL ? 0x50000001u : 0x50000000u;
            barId = GetFreeControlId(parent->GetSafeHwnd());
        }
        BuildOwnBar(kind, barId, 0, 0, &copy);
    };
    if (o->options & VQRE_OPT_VQSCROLLBARH) build(VQRE_BAR_HORIZONTAL, o->scrollBarH);
    if (o->options & VQRE_OPT_VQSCROLLBARV) build(VQRE_BAR_VERTICAL, o->scrollBarV);
    return 1;
}
