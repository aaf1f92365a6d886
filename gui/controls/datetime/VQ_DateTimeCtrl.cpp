#include "gui/controls/datetime/VQ_DateTimeCtrl.h"

#include "gui/core/VQFontSubstitution.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CVQ_DateTimeCtrl, CDateTimeCtrl)

BEGIN_MESSAGE_MAP(CVQ_DateTimeCtrl, CDateTimeCtrl)
ON_WM_ENABLE()
ON_WM_CTLCOLOR_REFLECT()
ON_WM_ERASEBKGND()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
END_MESSAGE_MAP()

CVQ_DateTimeCtrl::CVQ_DateTimeCtrl() {
    m_dropButton.CVQ_UniButtonListenerAccu::AddListener(static_cast<CVQ_UniButtonListener*>(this), 0);
}

CVQ_DateTimeCtrl::~CVQ_DateTimeCtrl() {
    // The parts' last events must not reach a picker that is going; its window takes theirs along.
    m_dropButton.CVQ_UniButtonListenerAccu::RemoveListener(static_cast<CVQ_UniButtonListener*>(this));
    if (GetSafeHwnd() != NULL) CWnd::DestroyWindow();
}

bool CVQ_DateTimeCtrl::HasEdge() const {
    return m_rcEdge.left != 0 || m_rcEdge.top != 0 || m_rcEdge.right != 0 || m_rcEdge.bottom != 0;
}

void CVQ_DateTimeCtrl::GetDropButtonRect(RECT* rect) const {
    if (rect == nullptr) return;
    *rect = RECT{0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return;
    ::GetClientRect(m_hWnd, rect);
    rect->left = std::max(rect->left, rect->right - ::GetSystemMetrics(SM_CXVSCROLL));
}

void CVQ_DateTimeCtrl::SetDateTimeFont(const LOGFONTA* font, LPARAM redraw) {
    if (font == nullptr) return;
    LOGFONTA copy = *font;
    SubstituteFontFace(NULL, &copy, true, 0, 0);
    CFont next;
    next.CreateFontIndirect(&copy);
    // The picker changes to the new font before the old one is deleted.
    if (GetSafeHwnd() != NULL) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(next.GetSafeHandle()), redraw);
    m_font.DeleteObject();
    m_font.Attach(next.Detach());
}

bool CVQ_DateTimeCtrl::SetBackground(CVQ_DIBBase* bitmap, const tagsVQGUIGenericOptions* options) {
    if (bitmap == nullptr) return false;
    if (options != nullptr) m_backgroundOptions = *options;
    const RECT& source = m_backgroundOptions.source;
    const bool whole = source.left == 0 && source.top == 0 && source.right == 0 && source.bottom == 0;
    m_background.CopyFrom(bitmap, whole ? nullptr : &source);
    return true;
}

void CVQ_DateTimeCtrl::SetNonClientEdge(const RECT* edge) {
    if (edge == nullptr) return;
    const RECT old = m_rcEdge;
    m_rcEdge = *edge;
    if (GetSafeHwnd() == NULL) return;
    if (GetExStyle() & WS_EX_CLIENTEDGE) {
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    } else if (!::EqualRect(&old, &m_rcEdge)) {
        SetWindowPos(NULL, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    }
}

bool CVQ_DateTimeCtrl::DrawBackground(CDC* dc, const RECT* target, const RECT* margins) {
    if (dc == nullptr || target == nullptr || m_background.IsEmpty()) return false;
    const RECT none = {0, 0, 0, 0};
    const RECT& m = margins != nullptr ? *margins : none;
    const RECT source = {m.left, m.top, m_background.GetWidth() - m.right,
                         std::abs(m_background.GetHeight()) - m.bottom};
    const tagsVQGUIGenericOptions& o = m_backgroundOptions;
    const DWORD edges[4] = {o.left, o.top, o.right, o.bottom};
    const bool ownEdges = o.left != 0 || o.top != 0 || o.right != 0 || o.bottom != 0;
    m_background.DrawSkinEx(dc, target, &source, &o.borders, o.center, ownEdges ? edges : nullptr, nullptr,
                            0xFFFFFFFF);
    return true;
}

void CVQ_DateTimeCtrl::OnEnable(BOOL bEnable) {
    Default();
    if ((m_nFlags & VQDTC_FLAG_CUSTOMDROPDOWN) && m_dropButton.GetSafeHwnd() != NULL)
        m_dropButton.EnableWindow(bEnable);
}

HBRUSH CVQ_DateTimeCtrl::CtlColor(CDC*, UINT) {
    return NULL;
}

BOOL CVQ_DateTimeCtrl::OnEraseBkgnd(CDC* pDC) {
    if (m_background.IsEmpty()) return static_cast<BOOL>(Default());
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    DrawBackground(pDC, &client, &m_rcEdge);
    return TRUE;
}

void CVQ_DateTimeCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* lpncsp) {
    if (lpncsp != nullptr && HasEdge()) {
        RECT& r = lpncsp->rgrc[0];
        r = RECT{r.left + m_rcEdge.left, r.top + m_rcEdge.top, r.right - m_rcEdge.right,
                 r.bottom - m_rcEdge.bottom};
    }
    Default();
}

void CVQ_DateTimeCtrl::OnNcPaint() {
    if (!m_background.IsEmpty() && HasEdge()) {
        CWindowDC dc(this);
        RECT window = {0, 0, 0, 0};
        GetWindowRect(&window);
        ::OffsetRect(&window, -window.left, -window.top);
        dc.ExcludeClipRect(m_rcEdge.left, m_rcEdge.top, window.right - m_rcEdge.right,
                           window.bottom - m_rcEdge.bottom);
        DrawBackground(&dc, &window, nullptr);
        dc.SelectClipRgn(nullptr);
    }
    Default();
}

bool CVQ_DateTimeCtrl::OnUniButtonPreTranslateMessage(CVQ_Sender*, MSG*) {
    return false;
}

bool CVQ_DateTimeCtrl::OnUniButtonQueryPress(CVQ_Sender*, UINT, POINT*) {
    return true;
}

bool CVQ_DateTimeCtrl::OnUniButtonMove(CVQ_Sender*, int, int) {
    return false;
}

void CVQ_DateTimeCtrl::ForwardToPicker(UINT message, CVQ_Sender* sender, UINT keyFlags, const POINT* point) {
    if (point == nullptr || GetSafeHwnd() == NULL) return;
    if (sender != nullptr && sender->m_pObject != static_cast<void*>(&m_dropButton)) return;
    RECT drop = {0, 0, 0, 0};
    GetDropButtonRect(&drop);
    SendMessage(message, keyFlags, MAKELPARAM(point->x + drop.left, point->y + drop.top));
}

void CVQ_DateTimeCtrl::OnUniButtonPressed(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    ForwardToPicker(WM_LBUTTONDOWN, sender, keyFlags, point);
}

void CVQ_DateTimeCtrl::OnUniButtonReleased(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    ForwardToPicker(WM_LBUTTONUP, sender, keyFlags, point);
}
