/*
 * Lets skinned scroll bars stand in for the edit's native ones. SetRichEditFlags turns this on and
 * must come before BuildOwnBar, which does nothing otherwise. Building a bar forces a new frame
 * calculation, where OnNcCalcSize makes room for it and records the insets that SetFrameRegion
 * needs. From then on each text update copies the native scroll state to the bars, and the content
 * size from the resize request helps decide whether they show.
 */
#include "gui/controls/richedit/VQ_RichEditCtrlEx.h"

#include "gui/controls/scrollbar/VQ_ScrollBar.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVQ_RichEditCtrlEx, CRichEditCtrlEx)

BEGIN_MESSAGE_MAP(CVQ_RichEditCtrlEx, CRichEditCtrlEx)
ON_WM_NCCALCSIZE()
ON_CONTROL_REFLECT(EN_UPDATE, OnUpdate)
ON_WM_SIZE()
ON_NOTIFY_REFLECT(EN_REQUESTRESIZE, OnRequestResize)
END_MESSAGE_MAP()

CVQ_RichEditCtrlEx::~CVQ_RichEditCtrlEx() {
    // The bars are children of the parent window and do not go with the edit's own window, so they
    // are deleted here.
    delete m_pHBar;
    delete m_pVBar;
}

void CVQ_RichEditCtrlEx::PreSubclassWindow() {
    CRichEditCtrlEx::PreSubclassWindow();
}

void CVQ_RichEditCtrlEx::SetRichEditFlags(UINT flags) {
    m_nFlags = flags;
    if (!UsesOwnBars() || GetSafeHwnd() == NULL) return;
    // SWP_FRAMECHANGED sends WM_NCCALCSIZE, so m_rcInsets is fresh when the region is set.
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    SetFrameRegion(this, 3, &m_rcInsets);
    DestroyOwnBars(VQRE_BAR_BOTH);
    // A rich edit sends these notifications only when its mask asks for them. Without the two bits
    // OnUpdate and OnRequestResize would not run.
    SetEventMask(GetEventMask() | ENM_REQUESTRESIZE | ENM_UPDATE);
}

CVQ_ScrollBar* CVQ_RichEditCtrlEx::GetOwnBar(int kind, bool create) {
    CVQ_ScrollBar** slot = kind == VQRE_BAR_HORIZONTAL ? &m_pHBar : kind == VQRE_BAR_VERTICAL ? &m_pVBar : nullptr;
    if (slot == nullptr) return nullptr;
    if (*slot == nullptr && create) *slot = new CVQ_ScrollBar;
    return *slot;
}

void CVQ_RichEditCtrlEx::DestroyOwnBars(int kind) {
    if (kind == VQRE_BAR_HORIZONTAL || kind == VQRE_BAR_BOTH) {
        delete m_pHBar;
        m_pHBar = nullptr;
    }
    if (kind == VQRE_BAR_VERTICAL || kind == VQRE_BAR_BOTH) {
        delete m_pVBar;
        m_pVBar = nullptr;
    }
}

RECT CVQ_RichEditCtrlEx::FrameStrip(int kind) {
    RECT w;
    GetWindowRect(&w);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&w);
    RECT client;
    GetClientRect(&client);
    // For a window at 10, 10, 210, 110 in the parent and a client area of 184 by 84 the horizontal
    // strip is 10, 94, 194, 110 and the vertical one 194, 10, 210, 94. The corner belongs to
    // neither.
    if (kind == VQRE_BAR_HORIZONTAL) return RECT{w.left, w.top + client.bottom, w.left + client.right, w.bottom};
    return RECT{w.left + client.right, w.top, w.right, w.top + client.bottom};
}

void CVQ_RichEditCtrlEx::BuildOwnBar(int kind, UINT id, UINT style, UINT barFlags,
                                     const ScrollBarOptions* barTemplate) {
    CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    if (!UsesOwnBars() || parent == nullptr) return;
    CVQ_ScrollBar* bar = GetOwnBar(kind, true);
    // A bar that already has a window is left alone. One whose creation failed stays without a
    // window, so a later call can try again.
    if (bar == nullptr || bar->GetSafeHwnd() != NULL) return;
    if (barTemplate != nullptr) {
        if (!bar->CreateFromTemplate(parent, id, barTemplate)) return;
    } else {
        const RECT strip = FrameStrip(kind);
        const DWORD barStyle = style | (kind == VQRE_BAR_VERTICAL ? 0x50000001u : 0x50000000u);
        if (!bar->Create(barStyle, strip, parent, id)) return;
        bar->SetScrollBarFlags(barFlags | VQSB_FLAG_NOINTERNALUPDATE);
    }
    // Its scroll messages go to the text's own processing.
    bar->SetOwner(this);
    // The frame makes room for the bar and the region hides what lies under it.
    SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetFrameRegion(this, 3, &m_rcInsets);
}

void CVQ_RichEditCtrlEx::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* params) {
    // On entry rgrc[0] is the proposed window rectangle and Default turns it into the client area,
    // so it is saved for the insets.
    const RECT proposed = params != nullptr ? params->rgrc[0] : RECT{0, 0, 0, 0};
    // An own bar stands in the native bar's strip: the native bar gets no room of its own, else the
    // frame would hold both.
    DWORD replaced = 0;
    if (m_pVBar != nullptr && m_pVBar->GetSafeHwnd() != NULL) replaced |= WS_VSCROLL;
    if (m_pHBar != nullptr && m_pHBar->GetSafeHwnd() != NULL) replaced |= WS_HSCROLL;
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
    // Keeps only the bits that are really set, so the default calculation runs without them and
    // the full style can be put back right after.
    replaced &= style;
    if (replaced != 0) ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(style & ~replaced));
    Default();
    if (replaced != 0) ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(style));
    if (params == nullptr) return;
    RECT& r = params->rgrc[0];
    RECT laid = r;
    if (LayoutScrollBarsInFrame(m_pHBar, m_pVBar, &laid)) {
        r.right = laid.right;
        r.bottom = laid.bottom;
    }
    // The insets are what the frame takes on each side: proposed 0, 0, 200, 100 and a client area
    // of 2, 2, 182, 82 give 2, 2, 18, 18.
    m_rcInsets = RECT{r.left - proposed.left, r.top - proposed.top, proposed.right - r.right,
                      proposed.bottom - r.bottom};
}

void CVQ_RichEditCtrlEx::OnSize(UINT, int, int) {
    Default();
    // The region depends on the window's size, so it is set again after each change.
    if (UsesOwnBars()) SetFrameRegion(this, 3, &m_rcInsets);
}

void CVQ_RichEditCtrlEx::OnRequestResize(NMHDR* header, LRESULT*) {
    if (!UsesOwnBars() || header == nullptr) return;
    m_rcContent = reinterpret_cast<REQRESIZE*>(header)->rc;
}

void CVQ_RichEditCtrlEx::UpdateBar(CVQ_ScrollBar* bar, int which) {
    if (bar == nullptr || bar->GetSafeHwnd() == NULL) return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    // If no scroll state can be read, the bar gets an empty range, and with dynamic bars it is
    // hidden.
    if (!::GetScrollInfo(m_hWnd, which, &info)) info = SCROLLINFO{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
    SCROLLINFO given = info;
    given.fMask = SIF_POS | SIF_PAGE | SIF_RANGE;
    bar->SetBarScrollInfo(&given, TRUE);
    if (!(m_nFlags & VQRE_FLAG_DYNAMICBARS)) return;
    RECT client;
    GetClientRect(&client);
    const bool horizontal = which == SB_HORZ;
    const long clientSize = horizontal ? client.right - client.left : client.bottom - client.top;
    const long contentSize =
        horizontal ? m_rcContent.right - m_rcContent.left : m_rcContent.bottom - m_rcContent.top;
    // A range of one counts as no range.
    const bool needed = std::abs(info.nMax - info.nMin) > 1 && clientSize < contentSize;
    // With a range of 0 to 300 and a client size of 80, content of 300 shows the bar and content
    // of 60 hides it.
    bar->ShowBar(needed ? SW_SHOW : SW_HIDE);
}

void CVQ_RichEditCtrlEx::OnUpdate() {
    if (!UsesOwnBars()) return;
    UpdateBar(m_pHBar, SB_HORZ);
    UpdateBar(m_pVBar, SB_VERT);
}
