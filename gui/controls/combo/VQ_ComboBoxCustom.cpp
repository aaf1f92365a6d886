// The custom look: an own drop button over the native arrow, the edit child, a skin background.
#include "gui/controls/combo/VQ_ComboBox.h"

#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQStandardControlTemplates.h"

#include <cstdlib>

namespace {

// Placed on the stack before calls that can run listener or window code. That code may destroy the
// combo box, and life can still be asked afterwards, when no member may be touched any more.
typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

const UINT kAddedStyles = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

// Compares without regard to case. A class name longer than the buffer comes back cut to 15
// characters, which still cannot equal "Edit"; a failed query counts as no edit window.
bool IsEditWindow(HWND window) {
    char name[16] = {};
    return ::GetClassNameA(window, name, sizeof(name)) > 0 && lstrcmpiA(name, "Edit") == 0;
}

} // namespace

void CVQ_ComboBox::SetupCustomCombo(const UniButtonOptions* buttonRecord, const EditOptions* editRecord) {
    if (GetSafeHwnd() == NULL) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    // Set before the children are made, because OnPaintMessage draws the skin background only
    // while this option is on.
    SetOptions(GetOptions() | VQCB_STYLE_CUSTOMCOMBO);
    // Only the styles that PreSubclassWindow added go.
    const DWORD added = kAddedStyles & ~m_nStyleAtSubclass;
    // If the owner asked for CBS_HASSTRINGS itself, added holds only CBS_OWNERDRAWFIXED and the
    // strings stay. WS_CLIPCHILDREN keeps the combo box from painting over its edit and drop
    // button.
    ModifyStyle(added, WS_CLIPCHILDREN);
    SetupCustomEdit(editRecord);
    if (life.Destroyed()) return;
    CreateDropButton(buttonRecord);
}

// Answers in client coordinates of the combo box, and an empty rectangle without a window. With a
// client area of 120 x 22, no own edges, a system edge of 2 and a scroll bar width of 17, the left
// side is 120 - 2 - 17 = 101 and the result is {101, 0, 120, 22}: the right edge belongs to the
// button.
void CVQ_ComboBox::GetDropButtonRect(RECT* rect) const {
    if (rect == nullptr) return;
    *rect = RECT{0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return;
    RECT c = {0, 0, 0, 0};
    ::GetClientRect(m_hWnd, &c);
    const bool system = m_rcEdges.left == 0 && m_rcEdges.top == 0 && m_rcEdges.right == 0 && m_rcEdges.bottom == 0;
    const int right = system ? ::GetSystemMetrics(SM_CXEDGE) : m_rcEdges.right;
    *rect = RECT{c.right - right - ::GetSystemMetrics(SM_CXVSCROLL), c.top, c.right, c.bottom};
}

// May be called again: the button object and its window are made only when absent, while the
// listeners and then the record get their turn at styling every time.
void CVQ_ComboBox::CreateDropButton(const UniButtonOptions* record) {
    if (GetSafeHwnd() == NULL) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    if (!m_pDropButton) {
        m_pDropButton.reset(new CVQ_UniButton);
        // Registered once, together with the object, so repeated calls do not add the combo box
        // twice. The presses that ForwardToCombo passes on arrive this way.
        m_pDropButton->CVQ_UniButtonListenerAccu::AddListener(static_cast<CVQ_UniButtonListener*>(this), 0);
    }
    if (m_pDropButton->GetSafeHwnd() == NULL) {
        RECT rect = {0, 0, 0, 0};
        GetDropButtonRect(&rect);
        m_pDropButton->Create("", WS_CHILD | WS_VISIBLE | SS_NOTIFY, rect, this, kDropButtonID);
        if (life.Destroyed()) return;
    }
    CVQ_Sender sender = Sender();
    const bool handled = FireCreateDropButton(&sender, m_pDropButton.get(), record);
    if (life.Destroyed() || handled || record == nullptr || !m_pDropButton) return;
    // The button has its window: the record only styles it.
    UniButtonOptions copy(*record);
    copy.options &= ~(VQB_OPT_SUBCLASS | VQB_OPT_CREATE);
    m_pDropButton->CreateFromTemplate(this, kDropButtonID, &copy);
}

void CVQ_ComboBox::SetupCustomEdit(const EditOptions* record) {
    if (GetSafeHwnd() == NULL) return;
    // The edit child by its class: once the drop button exists it is not the first child.
    HWND edit = NULL;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = ::GetWindow(child, GW_HWNDNEXT))
        if (IsEditWindow(child)) {
            edit = child;
            break;
        }
    // An edit that already has its CVQ_Edit is left alone, so a second call does not apply its
    // record.
    if (edit == NULL || dynamic_cast<CVQ_Edit*>(CWnd::FromHandlePermanent(edit)) != nullptr) return;
    // Not a temporary edit: the combo box's own edit must survive Enter and the loss of the focus.
    std::unique_ptr<CVQ_Edit> made(new CVQ_Edit(VQE_FLG_NONE));
    // Ownership passes to the member only after the subclassing worked; on failure the new object
    // is deleted here and m_pCustomEdit stays as it was.
    if (!made->SubclassWindow(edit)) return;
    m_pCustomEdit = std::move(made);
    if (record == nullptr) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    EditOptions copy(*record);
    copy.flags |= VQE_COMBO_EDIT;
    // The child is subclassed already: the record only styles it.
    copy.options &= ~(VQE_OPT_SUBCLASS | VQE_OPT_CREATE);
    m_pCustomEdit->CreateFromTemplate(this, static_cast<UINT>(::GetDlgCtrlID(edit)), &copy);
    if (life.Destroyed()) return;
}

bool CVQ_ComboBox::SetCustomBackground(CVQ_DIBBase* picture, const tagsVQGUIGenericOptions* options) {
    if (picture == nullptr) return false;
    if (options != nullptr) m_customBackgroundOptions = *options;
    const RECT& source = m_customBackgroundOptions.source;
    // An all-zero source rectangle stands for the whole picture.
    const bool whole = source.left == 0 && source.top == 0 && source.right == 0 && source.bottom == 0;
    m_customBackground.CopyFrom(picture, whole ? nullptr : &source);
    // The kept picture already is the chosen part, so the rectangle must not be applied again when
    // drawing. With a source of {10, 0, 40, 20} the part kept is 30 x 20, and offset 10 would miss
    // its left third.
    m_customBackgroundOptions.source = RECT{0, 0, 0, 0};
    if (GetSafeHwnd() != NULL) Invalidate(TRUE);
    return true;
}

void CVQ_ComboBox::PaintCustomBackground(CDC* dc) {
    if (dc == nullptr || m_customBackground.IsEmpty()) return;
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    // Four zero edges mean that none were set, and the system's edge sizes are used instead.
    const bool system = m_rcEdges.left == 0 && m_rcEdges.top == 0 && m_rcEdges.right == 0 && m_rcEdges.bottom == 0;
    const int cx = ::GetSystemMetrics(SM_CXEDGE), cy = ::GetSystemMetrics(SM_CYEDGE);
    const RECT e = system ? RECT{cx, cy, cx, cy} : m_rcEdges;
    // The picture covers the client area outside the inner rectangle.
    const int saved = dc->SaveDC();
    // With a client area of 120 x 22 and edges of 2, the area {2, 2, 118, 20} is shut out, so the
    // item text and the edit inside it survive. The saved state gives the caller its clipping
    // back.
    dc->ExcludeClipRect(client.left + e.left, client.top + e.top, client.right - e.right, client.bottom - e.bottom);
    m_customBackground.DrawSkin(dc, &client, &m_customBackgroundOptions);
    dc->RestoreDC(saved);
}

void CVQ_ComboBox::ForwardToCombo(UINT message, CVQ_Sender*, UINT keyFlags, const POINT* point) {
    if (point == nullptr || GetSafeHwnd() == NULL) return;
    RECT drop = {0, 0, 0, 0};
    GetDropButtonRect(&drop);
    // The point is relative to the drop button and the combo box expects its own client
    // coordinates: (5, 8) on a button starting at 101 becomes (106, 8), which lies over the native
    // arrow.
    SendMessage(message, keyFlags, MAKELPARAM(point->x + drop.left, point->y + drop.top));
}

LRESULT CVQ_ComboBox::OnPaintMessage(WPARAM, LPARAM) {
    if (!IsCustomCombo() || m_customBackground.IsEmpty()) return Default();
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    // Both children are marked for repaint without erasing, so they draw themselves again after
    // the combo box.
    if (m_pDropButton && m_pDropButton->GetSafeHwnd() != NULL) m_pDropButton->Invalidate(FALSE);
    if (m_pCustomEdit && m_pCustomEdit->GetSafeHwnd() != NULL) m_pCustomEdit->Invalidate(FALSE);
    // The native painting comes first, since it would otherwise cover the skin. It also ends the
    // paint cycle, which is why the skin is drawn through a client DC below.
    const LRESULT result = Default();
    if (life.Destroyed()) return result;
    // Over the native frame, then the four edge strips count as painted.
    {
        CClientDC dc(this);
        PaintCustomBackground(&dc);
    }
    RECT client = {0, 0, 0, 0};
    GetClientRect(&client);
    const bool system = m_rcEdges.left == 0 && m_rcEdges.top == 0 && m_rcEdges.right == 0 && m_rcEdges.bottom == 0;
    const int cx = ::GetSystemMetrics(SM_CXEDGE), cy = ::GetSystemMetrics(SM_CYEDGE);
    const RECT e = system ? RECT{cx, cy, cx, cy} : m_rcEdges;
    // The same ring that PaintCustomBackground leaves unclipped: for 120 x 22 and edges of 2 the
    // strips are rows 0 to 2 and 20 to 22, and columns 0 to 2 and 118 to 120. Validating them
    // avoids another native paint over the skin.
    const RECT strips[4] = {{client.left, client.top, client.right, client.top + e.top},
                            {client.left, client.bottom - e.bottom, client.right, client.bottom},
                            {client.left, client.top, client.left + e.left, client.bottom},
                            {client.right - e.right, client.top, client.right, client.bottom}};
    for (const RECT& strip : strips)
        ::ValidateRect(m_hWnd, &strip);
    return result;
}
