// The drop-down menu mode: the companion button, the menu, the displayed text, keys and item pictures.
#include "gui/controls/combo/VQ_ComboBox.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

// Where the system takes a highlight only once the menu is on screen, the first timer tick inside the
// tracking loop sets it again.
struct PendingHilite {
    // Zero means that no highlight is pending.
    UINT_PTR timer = 0;
    HWND owner = NULL;
    HMENU menu = NULL;
    UINT item = 0;
};
// A timer procedure gets no pointer of the caller's, so the highlight to set waits here. There is
// room for one, and ShowDropMenu ends the former before it enters a new one.
PendingHilite g_hilite;

void CALLBACK HiliteWhenShown(HWND, UINT, UINT_PTR id, DWORD) {
    // A tick already queued can still arrive after its timer was killed, and must not act on the
    // entry of a later menu.
    if (id != g_hilite.timer) {
        ::KillTimer(NULL, id);
        return;
    }
    // While the menu is not yet being tracked the timer keeps running, and the next tick asks
    // again.
    if (AfxGetTrackingMenu() != g_hilite.menu) return;
    ::KillTimer(NULL, id);
    g_hilite.timer = 0;
    ::HiliteMenuItem(g_hilite.owner, g_hilite.menu, g_hilite.item, MF_BYCOMMAND | MF_HILITE);
}

// Also runs after a tick has done its work: the timer is then 0 and only the record is cleared.
void EndPendingHilite() {
    if (g_hilite.timer != 0) ::KillTimer(NULL, g_hilite.timer);
    g_hilite = PendingHilite();
}

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

} // namespace

// The combo box listens to both the companion button and the drop button, and this tells them
// apart. The address compared must be that of the CVQ_UniButton object; a missing button matches
// no sender.
bool CVQ_ComboBox::IsFrom(CVQ_Sender* sender, const CVQ_UniButton* button) const {
    return sender != nullptr && button != nullptr &&
           sender->m_pObject == static_cast<const void*>(static_cast<const CVQ_UniButton*>(button));
}

// Builds a picture as wide as the combo box from a skin of any width, keeping its two ends
// unstretched. For width 150, a left slice of 6 and an arrow part of 20, the slice fills 0 to 6,
// the stretched column 6 to 130 and the arrow 130 to 150.
void CVQ_ComboBox::ComposePicture(CVQ_DIB* target, CVQ_DIBBase* skin, int width, const RECT& combo,
                                  const RECT& arrow) const {
    const int height = Height(combo);
    // A 32-bit skin keeps its depth; every other depth becomes 24 bits.
    const int bits = skin->GetBitCount() == 32 ? 32 : 24;
    if (width <= 0 || height <= 0 || !target->Create(width, height, bits, 0)) return;
    const int left = m_nLeftPixels;
    const int arrowWidth = Width(arrow);
    // Left slice, one stretched column, then the arrow part at the right edge.
    const RECT leftSource = {combo.left, combo.top, combo.left + left, combo.bottom};
    const RECT leftTarget = {0, 0, left, height};
    if (left > 0) CVQ_DIBBase::PasteScaledPart(target, skin, &leftSource, &leftTarget, 1, 0);
    const int middleWidth = width - left - arrowWidth;
    if (middleWidth > 0) {
        // The column just right of the left slice: with combo.left 10 and a slice of 6 it is 16 to
        // 17. It has to be plain background, as it is repeated over the whole middle.
        const RECT column = {combo.left + left, combo.top, combo.left + left + 1, combo.bottom};
        const RECT middle = {left, 0, left + middleWidth, height};
        CVQ_DIBBase::PasteScaledPart(target, skin, &column, &middle, 1, 0);
    }
    // When the width is less than the arrow part, the arrow starts at 0 rather than at a negative
    // position.
    const int arrowX = std::max(width - arrowWidth, 0);
    const RECT arrowTarget = {arrowX, 0, arrowX + arrowWidth, Height(arrow)};
    if (arrowWidth > 0) CVQ_DIBBase::PasteScaledPart(target, skin, &arrow, &arrowTarget, 1, 0);
}

// Can be called again with another skin: the pictures are composed anew, while an existing button
// window and menu are used further. The options and the notify window are taken over even when the
// menu mode is not asked for.
void CVQ_ComboBox::SetSkin(CWnd* parent, CVQ_DIBBase* normal, CVQ_DIBBase* pressed, RECT comboPlacement,
                           RECT arrowPlacement, UINT buttonId, UINT comboFlags, UINT buttonFlags,
                           UINT buttonExtendedFlags, UINT menuFlags) {
    if (normal == nullptr || pressed == nullptr) return;
    SetOptions(comboFlags);
    m_pNotifyWnd = parent;
    if ((comboFlags & VQCB_STYLE_OTHER) == 0 || GetSafeHwnd() == NULL) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    // Style, focus, selection and text are read before the combo box is hidden. Hiding clears
    // WS_VISIBLE, so a later reading would create the companion button invisible, and the focus
    // could not be handed over.
    const DWORD style = GetStyle();
    const bool transparent = (GetExStyle() & WS_EX_TRANSPARENT) != 0;
    const bool hadFocus = ::GetFocus() == m_hWnd;
    const int current = GetCurSel();
    CString text = current >= 0 ? ItemText(current) : WindowText();
    // The base class is named on purpose: the menu mode is already set in the options, and the
    // class's own ShowWindow would address the companion button.
    CWnd::ShowWindow(SW_HIDE);
    if (life.Destroyed()) return;
    const RECT r = WindowRectInParent();
    m_nArrowWidth = Width(arrowPlacement);
    m_pNormalPicture.reset(new CVQ_DIB);
    m_pPressedPicture.reset(new CVQ_DIB);
    ComposePicture(m_pNormalPicture.get(), normal, Width(r), comboPlacement, arrowPlacement);
    ComposePicture(m_pPressedPicture.get(), pressed, Width(r), comboPlacement, arrowPlacement);

    if (!m_pButton) m_pButton.reset(new CVQ_UniButton);
    if (m_pButton->GetSafeHwnd() == NULL) {
        DWORD buttonStyle = 0;
        const bool visible = (style & WS_VISIBLE) != 0, child = (style & WS_CHILD) != 0;
        if (visible && child)
            buttonStyle = WS_CHILD | WS_VISIBLE;
        else if (visible)
            buttonStyle = WS_VISIBLE;
        else if (child)
            buttonStyle = WS_CHILD;
        // The button takes over the disabled state and the tab stop, as it stands in for the combo
        // box in the dialog.
        buttonStyle |= (style & (WS_DISABLED | WS_TABSTOP)) | SS_NOTIFY;
        CWnd* owner = GetParent();
        m_pButton->Create("", buttonStyle, r, owner, buttonId);
        if (life.Destroyed()) return;
        m_pButton->SetScaleWithDpi(GetScaleWithDpi());
        if (transparent) m_pButton->ModifyStyleEx(0, WS_EX_TRANSPARENT);
        // Places the button directly behind the combo box in the window order, which is also the
        // tab order of a dialog.
        if (m_pButton->GetSafeHwnd() != NULL)
            m_pButton->SetWindowPos(this, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    if (hadFocus && m_pButton->GetSafeHwnd() != NULL) m_pButton->SetFocus();
    if (life.Destroyed()) return;

    const RECT offset = {m_nLeftPixels, 0, m_nArrowWidth, 0};
    m_pButton->SetGenericDrawing(&offset, 1);
    // The pictures are taken whole: picture width x picture height.
    const RECT whole = {0, 0, m_pNormalPicture->GetWidth(), std::abs(m_pNormalPicture->GetHeight())};
    m_pButton->Init(buttonId, m_pNormalPicture.get(), m_pPressedPicture.get(), text, buttonFlags, nullptr, nullptr,
                    nullptr, &whole, nullptr, nullptr, buttonExtendedFlags, true);
    if (life.Destroyed()) return;
    if (m_pButton->GetSafeHwnd() != NULL && !m_pNormalPicture->IsEmpty())
        m_pButton->SetWindowPos(NULL, 0, 0, m_pNormalPicture->GetWidth(), std::abs(m_pNormalPicture->GetHeight()),
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_pButton->SetTextOffset(m_nLeftPixels, 0, m_nLeftPixels + m_nArrowWidth, 0);
    m_pButton->SetNotifyID(GetDlgCtrlID());
    m_pButton->CVQ_UniButtonListenerAccu::AddListener(static_cast<CVQ_UniButtonListener*>(this), 0);
    char prefix[CVQLegacyIniFileSupport::kFieldSize] = {};
    GetKeyPrefix(prefix, sizeof(prefix));
    m_pButton->SetKeyPrefix(prefix);

    if (!m_pMenu) {
        m_pMenu.reset(new CVQ_Menu(NULL, VQM_FLG_OWNERDRAW));
        m_nMenuState |= kMenuOwned;
    }
    m_pMenu->Init(0, menuFlags | VQM_FLG_OWNERDRAW | VQM_FLG_CUSTOMBKGND, nullptr);
    m_nAcceptedIndex = current;
}

// Only appends, so the menu has to be empty on entry; ShowDropMenu clears it after tracking. Empty
// texts and separators still use up an index, which keeps entry ids and list indexes in step.
void CVQ_ComboBox::FillDropMenu() {
    if (!m_pMenu || GetSafeHwnd() == NULL) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    const UINT options = GetOptions();
    const bool enabledBit = EnabledBitApplies();
    // Length 0, for the option switched off or an empty break text, turns off the break test in
    // the loop.
    const int breakLength = (options & VQCB_INTERPRET_MENUBREAK) != 0 ? m_strMenuBreak.GetLength() : 0;
    const bool separators = (options & VQCB_INTERPRET_SEPARATOR) != 0;
    const bool asking = !CVQ_ComboBoxListenerAccu::IsEmpty();
    CVQ_Sender sender = Sender();
    const int count = GetCount();
    const bool kept = KeepItemsInStep(count);
    // Without a copy (a list without texts) the items are asked one by one.
    CString read, asked, cut;
    for (int i = 0; i < count; ++i) {
        // A listener asked in an earlier round may have removed items, so the copy can be shorter
        // than count by now.
        if (kept && static_cast<size_t>(i) >= m_keptItems.size()) break;
        if (!kept) read = ItemText(i);
        const CString& whole = kept ? m_keptItems[static_cast<size_t>(i)].text : read;
        const DWORD_PTR data = kept ? m_keptItems[static_cast<size_t>(i)].data : GetItemData(i);
        // This pointer refers to whole, asked or cut, which all live beyond the AppendItem call
        // that uses it.
        LPCSTR text = whole;
        int textLength = whole.GetLength();
        if (asking) {
            // The listeners rewrite a copy; the kept item text has to go on matching the list.
            asked = whole;
            FireQueryItemText(&sender, i, asked);
            if (life.Destroyed() || !m_pMenu || GetSafeHwnd() == NULL) return;
            text = asked;
            textLength = asked.GetLength();
        }
        if (textLength == 0) {
            m_pMenu->AppendItem(MF_SEPARATOR, 0, "");
            continue;
        }
        UINT flags = 0;
        if (breakLength > 0) {
            // Only a first occurrence that ends the text counts.
            const char* at = std::strstr(text, m_strMenuBreak);
            // With "|b" as the break text, "Open|b" matches at 4, and 4 + 2 is its length 6: the
            // entry reads "Open" and starts a new column. In "A|bB|b" the first match ends at 3,
            // so the text stays whole.
            if (at != nullptr && at - text + breakLength == textLength) {
                cut = CString(text, static_cast<int>(at - text));
                text = cut;
                flags = MF_MENUBREAK;
            }
        }
        // Compared after the break text was cut off, so a separator text followed by it becomes an
        // ordinary separator without a new column.
        if (separators && m_strSeparator == text) {
            m_pMenu->AppendItem(MF_SEPARATOR, 0, "");
            continue;
        }
        if (enabledBit && (data & VQCB_ITEM_ENABLED) == 0) flags |= MF_DISABLED;
        // Ids start at 1 because TrackPopupMenu answers 0 when nothing was chosen.
        m_pMenu->AppendItem(flags, static_cast<UINT_PTR>(i) + 1, text);
    }
}

// Runs from the drop-down event to the notification in one call and returns only when the menu is
// closed. Listeners and the tracking loop can run other code in between, so the combo box, button
// and menu are checked again after such steps.
void CVQ_ComboBox::ShowDropMenu() {
    if (!InMenuMode() || !m_pMenu || !m_pButton || m_pButton->GetSafeHwnd() == NULL) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    CVQ_Sender sender = Sender();
    // Fired before the menu is filled, so a listener can still change the list here. The answer is
    // false when the combo box did not survive it.
    if (!FireDropDown(&sender)) return;
    FillDropMenu();
    if (life.Destroyed()) return;
    if (!m_pMenu || !m_pButton || m_pButton->GetSafeHwnd() == NULL) return;
    RECT r = {0, 0, 0, 0};
    m_pButton->GetWindowRect(&r);
    m_pButton->SetState(m_pButton->GetState() | VQB_STATE_DOWN);
    m_pButton->Redraw(FALSE);
    // Painted at once, since the button should look pressed before the menu's own message loop
    // takes over.
    m_pButton->UpdateWindow();
    CWnd* owner = m_pNotifyWnd != nullptr ? m_pNotifyWnd : GetParent();
    const HWND ownerHwnd = owner != nullptr ? owner->GetSafeHwnd() : NULL;
    const HMENU menu = m_pMenu->GetSafeHmenu();
    const int current = GetCurSel();
    const bool hilite = current >= 0 && (GetOptions() & VQCB_LEAVE_SELECTION) != 0;
    if (hilite) {
        const UINT item = static_cast<UINT>(current) + 1;
        ::HiliteMenuItem(ownerHwnd, menu, item, MF_BYCOMMAND | MF_HILITE);
        // Removes what an earlier menu may have left, so its timer cannot act on the new entry.
        EndPendingHilite();
        g_hilite.owner = ownerHwnd;
        g_hilite.menu = menu;
        g_hilite.item = item;
        g_hilite.timer = ::SetTimer(NULL, 0, USER_TIMER_MINIMUM, HiliteWhenShown);
    }
    int x, y;
    switch (m_nMenuAlign) {
    case VQCB_MENUALIGN_BUTTONBOTTOMRIGHT:
        x = r.right;
        y = r.bottom;
        break;
    case VQCB_MENUALIGN_BOTTOMLEFT:
        x = r.left;
        y = r.bottom;
        break;
    default:
        // With the button's right side at 300 and an arrow width of 20, x is 280. Under the
        // default popup flags, which align to the right, the menu ends there, beside the arrow and
        // level with the button's top.
        x = r.right - m_nArrowWidth;
        y = r.top;
        break;
    }
    // The popup flags must contain TPM_RETURNCMD. Without it the result only tells success, and a
    // 1 would be read as the choice of the first item.
    const UINT command = static_cast<UINT>(m_pMenu->TrackPopupMenu(m_nPopupFlags, x, y, owner));
    // Comes before the life check because the pending highlight is not a member: its timer must
    // end even when the combo box is gone.
    if (hilite) EndPendingHilite();
    if (life.Destroyed()) return;
    // Uses the handle and index from before the tracking, since the selection may have changed
    // meanwhile.
    if (m_pMenu && hilite) ::HiliteMenuItem(ownerHwnd, menu, static_cast<UINT>(current) + 1, MF_BYCOMMAND | MF_UNHILITE);
    if (m_pButton && m_pButton->GetSafeHwnd() != NULL) {
        m_pButton->SetState(m_pButton->GetState() & ~VQB_STATE_DOWN);
        if (life.Destroyed()) return;
        m_pButton->Redraw(FALSE);
    }
    // The count is read again, as the list may have become shorter while the menu was open. A
    // command of 0 means the menu was cancelled.
    if (command != 0 && static_cast<int>(command) <= GetCount()) {
        // Entry ids are 1 + the list index.
        SendMessage(CB_SETCURSEL, static_cast<WPARAM>(command - 1), 0);
        if (life.Destroyed()) return;
        // CB_SETCURSEL sends no CBN_SELCHANGE by itself, so the owner and the listeners are told
        // here.
        NotifySelChange();
        if (life.Destroyed()) return;
    }
    // Reached after a cancelled menu too, so that the next FillDropMenu does not append to old
    // entries.
    if (m_pMenu) m_pMenu->Clear();
}

BOOL CVQ_ComboBox::ShowWindow(int nCmdShow) {
    if (!InMenuMode()) return CWnd::ShowWindow(nCmdShow);
    if (!m_pButton || m_pButton->GetSafeHwnd() == NULL) return FALSE;
    return m_pButton->ShowWindow(nCmdShow);
}

// The text comes by value, so listeners can replace it without touching the caller's string.
void CVQ_ComboBox::SetButtonText(CString text, int index) {
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    CVQ_Sender sender = Sender();
    FireQueryItemText(&sender, index, text);
    if (life.Destroyed()) return;
    if (m_pButton) m_pButton->SetText(text);
}

void CVQ_ComboBox::ShowSelectionText() {
    if (GetOptions() & VQCB_FIXED_TEXT) return;
    const int current = GetCurSel();
    // Without a selection the text is empty and the index -1, but the listeners may still supply
    // something to show.
    SetButtonText(current >= 0 ? ItemText(current) : CString(), current);
}

// Empty texts are separators in the menu and are passed over. With item 2 of 5 empty, one step up
// from 3 goes to 1 and one step down from 1 goes to 3.
void CVQ_ComboBox::StepSelection(int n) {
    const int count = GetCount();
    if (count <= 0) return;
    const int current = GetCurSel();
    if (current < 0) {
        // With nothing selected, any step selects the first item, and no notification follows.
        SendMessage(CB_SETCURSEL, 0, 0);
        return;
    }
    const int last = count - 1;
    int i;
    if (n < 0) {
        // A page up from 4 gives -6 and is held at 0. If the items down to 0 are empty, the second
        // loop turns back to the first one with text, which may be the current item again.
        i = std::max(current + n, 0);
        while (i > 0 && ItemText(i).IsEmpty())
            --i;
        while (i < last && ItemText(i).IsEmpty())
            ++i;
    } else {
        if (current >= last) return;
        i = std::min(current + n, last);
        while (i < last && ItemText(i).IsEmpty())
            ++i;
        while (i > 0 && ItemText(i).IsEmpty())
            --i;
    }
    // A list of empty texts only, or no step at all: nothing changes.
    if (i == current || ItemText(i).IsEmpty()) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    SendMessage(CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    if (life.Destroyed()) return;
    NotifySelChange();
}

// Gives the focused companion button the keys of a combo box. The arrow and page keys are answered
// with true even when StepSelection changes nothing.
bool CVQ_ComboBox::OnUniButtonPreTranslateMessage(CVQ_Sender* sender, MSG* msg) {
    if (msg == nullptr || !IsFrom(sender, m_pButton.get()) || !InMenuMode()) return false;
    if (GetOptions() & VQCB_NO_UNIBUTTON_KEYNAVI) return false;
    if (msg->message == WM_KEYDOWN) {
        int step = 0;
        switch (msg->wParam) {
        case VK_PRIOR:
            step = -10;
            break;
        case VK_NEXT:
            step = 10;
            break;
        case VK_UP:
            step = -1;
            break;
        case VK_DOWN:
            step = 1;
            break;
        default:
            return false;
        }
        StepSelection(step);
        return true;
    }
    // Alt with an arrow key arrives as WM_SYSKEYDOWN, not WM_KEYDOWN, and opens the menu.
    if (msg->message == WM_SYSKEYDOWN && (msg->wParam == VK_UP || msg->wParam == VK_DOWN)) {
        ShowDropMenu();
        return true;
    }
    return false;
}

bool CVQ_ComboBox::OnUniButtonQueryPress(CVQ_Sender*, UINT, POINT*) {
    return true;
}

// The drop button passes its press on at once; the companion button does nothing here, as its menu
// opens on release.
void CVQ_ComboBox::OnUniButtonPressed(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    if (IsFrom(sender, m_pDropButton.get())) ForwardToCombo(WM_LBUTTONDOWN, sender, keyFlags, point);
}

void CVQ_ComboBox::OnUniButtonReleased(CVQ_Sender* sender, UINT keyFlags, POINT* point) {
    if (IsFrom(sender, m_pDropButton.get())) {
        ForwardToCombo(WM_LBUTTONUP, sender, keyFlags, point);
        return;
    }
    if (IsFrom(sender, m_pButton.get())) ShowDropMenu();
}

// The hidden combo box decides the position, and the button is moved back onto it. The move made
// here can raise this event again; by then both corners agree, and the false answer ends the
// chain.
bool CVQ_ComboBox::OnUniButtonMove(CVQ_Sender* sender, int, int) {
    if (!IsFrom(sender, m_pButton.get()) || !InMenuMode() || GetSafeHwnd() == NULL) return false;
    RECT button = {0, 0, 0, 0};
    m_pButton->GetWindowRect(&button);
    // GetWindowRect answers in screen coordinates, while the combo box's rectangle is relative to
    // the parent.
    if (CWnd* parent = m_pButton->GetParent()) parent->ScreenToClient(&button);
    const RECT combo = WindowRectInParent();
    if (button.left == combo.left && button.top == combo.top) return false;
    m_pButton->SetWindowPos(NULL, combo.left, combo.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// Draws the menu picture of the current item on the companion button, after its background.
void CVQ_ComboBox::OnUniButtonBackgroundDrawn(CVQ_Sender* sender, CDC* dc, RECT* client) {
    if (dc == nullptr || !IsFrom(sender, m_pButton.get()) || !m_pMenu) return;
    const UINT menuFlags = m_pMenu->GetMenuFlags();
    const bool asked = (GetOptions() & VQCB_CUSTOM_MENU_PICTURES) != 0 ||
                       ((m_nMenuState & 0x8) != 0 && (menuFlags & VQM_FLG_CUSTOM_PICTURES) != 0);
    const std::vector<CVQ_DIB*>& pictures = m_pMenu->GetPictures();
    if (!asked || (menuFlags & VQM_FLG_CUSTOM_PICTURES) == 0 || pictures.empty()) return;
    // No current item: no picture (the index must not wrap below the list).
    const int current = GetCurSel();
    if (current < 0) return;
    // The pictures repeat when there are fewer than items: with 3 pictures, item 4 takes picture
    // 1.
    CVQ_DIB* picture = pictures[static_cast<size_t>(current) % pictures.size()];
    if (picture == nullptr || picture->IsEmpty()) return;
    const int w = picture->GetWidth(), h = std::abs(picture->GetHeight());
    if (m_nPictureSizeMode == VQCB_CMP_PICTURE_SIZE) {
        const int cx = w + m_ptPictureOffset.x, cy = h + m_ptPictureOffset.y;
        // The combo box is resized only when the size differs, so that painting does not cause a
        // resize each time. A picture of 16 x 16 with offset (4, 3) asks for 20 x 19.
        if (cx != Width(m_rcSize) || cy != Height(m_rcSize))
            SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const int x = (client != nullptr ? client->left : 0) + m_ptPictureOffset.x;
    const int y = (client != nullptr ? client->top : 0) + m_ptPictureOffset.y;
    picture->Draw(dc, x, y, SRCCOPY, 255);
}
