/*
 * Extends the MFC combo box with items that can be disabled, bitmap items, separators that can be
 * left out of the index count, and two other appearances: a menu mode with a button and a custom
 * combo with its own edit and drop button. List and window messages are caught in the message map,
 * usually run through Default first, and then mirrored into cached members and the helper
 * controls. A user's choice goes through OnSelEndOk, which either accepts and reports it or
 * restores m_nAcceptedIndex. Parents and listeners may destroy the control while being told, so a
 * LifeGuard is tested before members are used again.
 */
#include "gui/controls/combo/VQ_ComboBox.h"

#include "gui/core/VQFontSubstitution.h"
#include "gui/core/VQPlacement.h"

#include <algorithm>
#include <vector>

namespace {

typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

// DrawItem needs an owner-drawn list, and CBS_HASSTRINGS makes the list keep the item texts, so
// that item data stays free for the enabled bit or a bitmap pointer.
const UINT kAddedStyles = CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;

// ShowControlWindow hands combo boxes to their own ShowWindow.
bool ShowComboWindow(CWnd* window, int command) {
    // False for any other window leaves it to the caller.
    CVQ_ComboBox* combo = dynamic_cast<CVQ_ComboBox*>(window);
    if (combo == nullptr) return false;
    combo->ShowWindow(command);
    return true;
}

} // namespace

IMPLEMENT_DYNAMIC(CVQ_ComboBox, CComboBox)

BEGIN_MESSAGE_MAP(CVQ_ComboBox, CComboBox)
ON_CONTROL_REFLECT_EX(CBN_SELENDOK, OnSelEndOk)
ON_MESSAGE(WM_CHARTOITEM, OnCharToItemMessage)
ON_MESSAGE(WM_MOVE, OnMoveMessage)
ON_MESSAGE(WM_SIZE, OnSizeMessage)
ON_MESSAGE(WM_ENABLE, OnEnableMessage)
ON_MESSAGE(CB_ADDSTRING, OnAddString)
ON_MESSAGE(CB_INSERTSTRING, OnInsertString)
ON_MESSAGE(CB_DELETESTRING, OnDeleteString)
ON_MESSAGE(CB_RESETCONTENT, OnResetContent)
ON_MESSAGE(CB_SETITEMDATA, OnSetItemData)
ON_MESSAGE(CB_SETCURSEL, OnSetCurSelMessage)
ON_MESSAGE(CB_SELECTSTRING, OnSetCurSelMessage)
ON_MESSAGE(WM_SETTEXT, OnSetTextMessage)
ON_MESSAGE(WM_SETFONT, OnSetFontMessage)
ON_MESSAGE(WM_PAINT, OnPaintMessage)
ON_MESSAGE(WM_DESTROY, OnDestroyMessage)
END_MESSAGE_MAP()

CVQ_ComboBox::CVQ_ComboBox() : m_strSeparator("$----------$") {
    // A function-local static registers the shower once, with the first combo box, however many
    // follow. The comma operator supplies the value whatever the call returns.
    static const bool registered = (AddControlWindowShower(ShowComboWindow), true);
    (void)registered;
    LOGFONTA font = {};
    // A positive lfHeight asks for a cell height, so 14 includes the internal leading.
    font.lfHeight = 14;
    font.lfWeight = FW_BOLD;
    lstrcpynA(font.lfFaceName, "Arial", LF_FACESIZE);
    SubstituteFontFace(NULL, &font, true, 0, 0);
    m_font.CreateFontIndirect(&font);
    m_customBackgroundOptions.center = 0;
    m_customBackgroundOptions.flags = 0;
}

CVQ_ComboBox::~CVQ_ComboBox() {
    // The parts' last events must not reach a combo box that is going.
    if (m_pButton) m_pButton->CVQ_UniButtonListenerAccu::RemoveListener(static_cast<CVQ_UniButtonListener*>(this));
    if (m_pDropButton)
        m_pDropButton->CVQ_UniButtonListenerAccu::RemoveListener(static_cast<CVQ_UniButtonListener*>(this));
    // The qualified call skips this class's DestroyWindow, which would destroy the button's window
    // first.
    if (GetSafeHwnd() != NULL) CWnd::DestroyWindow();
}

BOOL CVQ_ComboBox::DestroyWindow() {
    // The button is placed in the parent's coordinates, beside the combo box and not inside it, so
    // destroying the combo box alone would leave its window behind.
    if (m_pButton && m_pButton->GetSafeHwnd() != NULL) m_pButton->DestroyWindow();
    return CComboBox::DestroyWindow();
}

CVQ_Sender CVQ_ComboBox::Sender() {
    // Without a window there is no control id to ask for, so events then carry 0.
    return CVQ_Sender(static_cast<CVQ_ComboBox*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

// The same styles that PreSubclassWindow adds to a subclassed dialog item; a newly created window
// needs them from the start.
DWORD CVQ_ComboBox::GetRequiredCreateStyle() const {
    return kAddedStyles;
}

BOOL CVQ_ComboBox::PreCreateWindow(CREATESTRUCTA& cs) {
    // PreCreateWindow runs only for a window made through Create. The mark tells
    // PreSubclassWindow, which MFC calls on both paths, that the style is already known.
    m_nStyleAtSubclass = static_cast<UINT>(cs.style);
    m_bStyleRemembered = true;
    SetOptions(GetOptions() | VQCB_STYLE_ENABLE_DISABLE);
    return CComboBox::PreCreateWindow(cs);
}

void CVQ_ComboBox::PreSubclassWindow() {
    SetOptions(GetOptions() | VQCB_STYLE_ENABLE_DISABLE);
    if (!m_bStyleRemembered) {
        // A subclassed dialog item: its template must already hold the owner-draw styles.
        m_nStyleAtSubclass = static_cast<UINT>(::GetWindowLongA(m_hWnd, GWL_STYLE));
        ::SetWindowLongA(m_hWnd, GWL_STYLE, static_cast<LONG>(m_nStyleAtSubclass | kAddedStyles));
    }
    // Reset so that a later attach of this object is judged anew.
    m_bStyleRemembered = false;
    // Fills the cached placement, because GetPosition and GetSize answer from these members and no
    // WM_MOVE or WM_SIZE need follow a subclassing.
    RECT window = WindowRectInParent();
    m_ptPosition = POINT{window.left, window.top};
    m_rcSize = RECT{0, 0, window.right - window.left, window.bottom - window.top};
    CComboBox::PreSubclassWindow();
}

// A child is answered in its parent's client coordinates, any other window in screen coordinates,
// and no window as an empty rectangle. With the parent's client area at (100, 200), a child at
// screen (110, 220) gives (10, 20).
RECT CVQ_ComboBox::WindowRectInParent() const {
    RECT rect = {0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return rect;
    ::GetWindowRect(m_hWnd, &rect);
    const HWND parent = ::GetParent(m_hWnd);
    // Two points, because the rectangle is mapped as its top left and bottom right corners.
    if ((::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD) != 0 && parent != NULL)
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

bool CVQ_ComboBox::EnabledBitApplies() const {
    // Either of the two added styles is enough here.
    return (GetStyle() & kAddedStyles) != 0 && (GetOptions() & VQCB_STYLE_ENABLE_DISABLE) != 0;
}

BOOL CVQ_ComboBox::IsItemEnabled(int index) {
    // An index outside the list counts as enabled, so callers must check the range themselves, as
    // OnSelEndOk does with index >= 0.
    if (GetSafeHwnd() == NULL || index < 0 || index >= GetCount()) return TRUE;
    // Only text items carry the bit; a bitmap item's data is its bitmap.
    const UINT options = GetOptions();
    if ((options & VQCB_STYLE_ENABLE_DISABLE) == 0 || (options & VQCB_STYLE_BITMAP) != 0) return TRUE;
    return (GetItemData(index) & VQCB_ITEM_ENABLED) != 0;
}

CString CVQ_ComboBox::ItemText(int listIndex) const {
    CString text;
    if (GetSafeHwnd() == NULL || listIndex < 0) return text;
    const int length = GetLBTextLen(listIndex);
    if (length <= 0) return text;
    // One byte more than the reported length, for the terminator.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    if (GetLBText(listIndex, buffer.data()) == CB_ERR) return text;
    buffer[static_cast<size_t>(length)] = '\0';
    // Built up to the first terminator, since the reported length may be larger than the text
    // really is.
    return CString(buffer.data());
}

CString CVQ_ComboBox::WindowText() const {
    CString text;
    if (GetSafeHwnd() == NULL) return text;
    const int length = ::GetWindowTextLengthA(m_hWnd);
    if (length <= 0) return text;
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(m_hWnd, buffer.data(), length + 1);
    return CString(buffer.data());
}

bool CVQ_ComboBox::MapsSeparators() const {
    // Both flags are needed: one makes the text a separator, the other leaves separators out of
    // the count.
    const UINT both = VQCB_IGNORE_SEPARATORS_ON_SEL | VQCB_INTERPRET_SEPARATOR;
    return (GetOptions() & both) == both;
}

bool CVQ_ComboBox::IsSeparatorItem(int listIndex) const {
    // A separator is known by its text alone, so any item whose text equals m_strSeparator counts
    // as one.
    return (GetOptions() & VQCB_INTERPRET_SEPARATOR) != 0 && ItemText(listIndex) == m_strSeparator;
}

// Translates the list's index to one that skips separators. With items A, separator, B and B
// selected, the list says 2 and one separator lies before it, so the answer is 1. CB_ERR passes
// through unchanged.
int CVQ_ComboBox::GetCurSelIndex() const {
    if (GetSafeHwnd() == NULL) return CB_ERR;
    const int current = GetCurSel();
    if (current < 0 || !MapsSeparators()) return current;
    int index = current;
    for (int i = 0; i < current; ++i)
        if (IsSeparatorItem(i)) --index;
    return index;
}

void CVQ_ComboBox::SetCurSelIndex(int index) {
    if (GetSafeHwnd() == NULL) return;
    int listIndex = index;
    if (index >= 0 && MapsSeparators()) {
        const int count = GetCount();
        int seen = -1;
        // Stays at count if there are too few real items. That is one past the last item, so
        // CB_SETCURSEL fails and clears the selection.
        listIndex = count;
        for (int i = 0; i < count; ++i) {
            if (IsSeparatorItem(i)) continue;
            // The reverse of GetCurSelIndex: for A, separator, B and index 1, seen reaches 0 at A,
            // the separator is skipped, and B makes it 1, so list index 2 is selected.
            if (++seen == index) {
                listIndex = i;
                break;
            }
        }
    }
    // Sent as a message so that OnSetCurSelMessage also updates m_nAcceptedIndex and the shown
    // text. A negative index gets here untranslated and clears the selection.
    SendMessage(CB_SETCURSEL, static_cast<WPARAM>(listIndex), 0);
}

// Announces a selection as if the user had made it: CBN_SELENDOK, then CBN_SELCHANGE to the notify
// window or parent, then the listeners. VQCB_DISABLE_MESSAGES silences the window messages but not
// the listeners.
void CVQ_ComboBox::NotifySelChange() {
    if (GetSafeHwnd() == NULL) return;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    if ((GetOptions() & VQCB_DISABLE_MESSAGES) == 0) {
        CWnd* target = m_pNotifyWnd != nullptr ? m_pNotifyWnd : GetParent();
        const HWND to = target != nullptr ? target->GetSafeHwnd() : NULL;
        if (to != NULL) {
            const WORD id = static_cast<WORD>(GetDlgCtrlID());
            // Kept in a local, because the first message may destroy the window and with it
            // m_hWnd, while the object lives on.
            const HWND self = m_hWnd;
            // While this is set, OnSelEndOk lets the reflected message through instead of treating
            // it as a new choice.
            m_bNotifying = true;
            ::SendMessageA(to, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(self));
            // If the object is gone, the flag went with it and must not be written.
            if (life.Destroyed()) return;
            if (::IsWindow(self))
                ::SendMessageA(to, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(self));
            if (life.Destroyed()) return;
            m_bNotifying = false;
        }
    }
    CVQ_Sender sender = Sender();
    static_cast<void>(FireSelChange(&sender));
}

// Decides whether the user's choice stands. TRUE keeps the reflected notification from the
// parent's own handlers, so the parent learns of an accepted choice through VQCB_MSG_SELCHANGE
// instead.
BOOL CVQ_ComboBox::OnSelEndOk() {
    // Our own notification, reflected back by the notify window: heard there, not checked again.
    if (m_bNotifying) return FALSE;
    LifeGuard life(static_cast<CVQ_ComboBoxListenerAccu&>(*this));
    const int id = GetDlgCtrlID();
    int index;
    CString text;
    if (IsCustomCombo()) {
        index = GetCurSel();
        if (index >= 0) text = ItemText(index);
    } else {
        text = WindowText();
        // No match gives CB_ERR, which counts as a refusal below.
        index = FindStringExact(-1, text);
    }
    if (index >= 0 && IsItemEnabled(index)) {
        // Stored before anyone is told, so that a handler which sets another selection is not
        // overwritten on return.
        m_strSelection = text;
        m_nAcceptedIndex = index;
        if ((GetOptions() & VQCB_DISABLE_MESSAGES) == 0) {
            if (CWnd* parent = GetParent()) parent->SendMessage(VQCB_MSG_SELCHANGE, static_cast<WPARAM>(id), 0);
            if (life.Destroyed()) return TRUE;
        }
        CVQ_Sender sender = Sender();
        static_cast<void>(FireSelChange(&sender));
        return TRUE;
    }
    // Refused: the previous selection and its text come back.
    if ((GetOptions() & VQCB_FIXED_TEXT) == 0) {
        // With nothing accepted yet the index is negative, which clears the selection.
        SendMessage(CB_SETCURSEL, static_cast<WPARAM>(m_nAcceptedIndex), 0);
        if (life.Destroyed()) return TRUE;
        if (IsCustomCombo() || InMenuMode())
            SetWindowText(m_nAcceptedIndex >= 0 ? ItemText(m_nAcceptedIndex) : m_strSelection);
    }
    return TRUE;
}

LRESULT CVQ_ComboBox::OnCharToItemMessage(WPARAM, LPARAM) {
    const LRESULT result = Default();
    // For WM_CHARTOITEM, -2 tells the list that no further action is needed, so typing a letter
    // cannot move the selection to a disabled item.
    if (result >= 0 && !IsItemEnabled(static_cast<int>(result))) return -2;
    return result;
}

LRESULT CVQ_ComboBox::OnMoveMessage(WPARAM, LPARAM) {
    // Default comes first in the move and size handlers, and the rectangle is then read back from
    // the window instead of from the message, whose position is that of the client area.
    const LRESULT result = Default();
    const RECT window = WindowRectInParent();
    m_ptPosition = POINT{window.left, window.top};
    if (InMenuMode() && m_pButton && m_pButton->GetSafeHwnd() != NULL)
        m_pButton->SetWindowPos(NULL, window.left, window.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return result;
}

LRESULT CVQ_ComboBox::OnSizeMessage(WPARAM, LPARAM) {
    const LRESULT result = Default();
    const RECT window = WindowRectInParent();
    m_rcSize = RECT{0, 0, window.right - window.left, window.bottom - window.top};
    if (InMenuMode() && m_pButton && m_pButton->GetSafeHwnd() != NULL)
        m_pButton->SetWindowPos(NULL, 0, 0, m_rcSize.right, m_rcSize.bottom,
                                SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The drop button's rectangle depends on the size just stored, so it is placed after m_rcSize
    // is updated.
    if (IsCustomCombo() && m_pDropButton && m_pDropButton->GetSafeHwnd() != NULL) {
        RECT drop = {0, 0, 0, 0};
        GetDropButtonRect(&drop);
        m_pDropButton->SetWindowPos(NULL, drop.left, drop.top, drop.right - drop.left, drop.bottom - drop.top,
                                    SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return result;
}

LRESULT CVQ_ComboBox::OnEnableMessage(WPARAM wParam, LPARAM) {
    if (InMenuMode() && m_pButton && m_pButton->GetSafeHwnd() != NULL) m_pButton->EnableWindow(wParam != 0);
    return Default();
}

LRESULT CVQ_ComboBox::OnAddString(WPARAM, LPARAM lParam) {
    const LRESULT index = Default();
    // The list may hold a sorted item at any place, so the index Default returned is passed on
    // here too; a negative one means the insertion failed.
    KeepInsertedItem(index, lParam);
    // The index the list answers: under CBS_SORT that is not the last item.
    if (index >= 0 && EnabledBitApplies()) {
        // The bit is added to the existing data, so other bits in it survive.
        const DWORD_PTR data = GetItemData(static_cast<int>(index));
        SetItemData(static_cast<int>(index), data | VQCB_ITEM_ENABLED);
    }
    return index;
}

LRESULT CVQ_ComboBox::OnSetCurSelMessage(WPARAM, LPARAM) {
    const LRESULT result = Default();
    // Read back from the list, because the message may have failed, or may be CB_SELECTSTRING,
    // whose wParam is a start position. A selection set by program is taken as accepted without a
    // check of the enabled bit.
    m_nAcceptedIndex = GetCurSel();
    if (!IsCustomCombo() && InMenuMode()) ShowSelectionText();
    return result;
}

LRESULT CVQ_ComboBox::OnSetTextMessage(WPARAM, LPARAM lParam) {
    // Only the custom combo passes the text on to the window. In menu mode it goes to the button,
    // and otherwise it is dropped, since the text then follows the list selection.
    if (IsCustomCombo()) return Default();
    if (InMenuMode()) {
        CString text(lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
        SetButtonText(text, -1);
    }
    return 0;
}

LRESULT CVQ_ComboBox::OnSetFontMessage(WPARAM wParam, LPARAM) {
    LOGFONTA font = {};
    const HFONT given = reinterpret_cast<HFONT>(wParam);
    // A handle that does not describe a font is ignored, and the present font stays. The handle
    // itself is not kept: SetFont makes its own copy from the description.
    if (given != NULL && ::GetObjectA(given, sizeof(font), &font) == sizeof(font)) SetFont(&font);
    return 0;
}

LRESULT CVQ_ComboBox::OnDestroyMessage(WPARAM, LPARAM) {
    // The edit has to be given back its own window procedure while its window still exists;
    // Default goes on with the destruction.
    if (m_pCustomEdit && m_pCustomEdit->GetSafeHwnd() != NULL) m_pCustomEdit->UnsubclassWindow();
    return Default();
}

void CVQ_ComboBox::SetFont(const LOGFONTA* description) {
    if (description == nullptr) return;
    LOGFONTA copy = *description;
    SubstituteFontFace(NULL, &copy, true, 0, 0);
    CFont next;
    // On failure nothing has been changed yet, and the old font stays in use.
    if (!next.CreateFontIndirect(&copy)) return;
    const HFONT font = static_cast<HFONT>(next.GetSafeHandle());
    if (InMenuMode() && m_pMenu) {
        m_pMenu->SetFonts(&copy);
        if (m_pButton) m_pButton->SetStateFont(&copy, 15, true);
    } else if (IsCustomCombo() && m_pCustomEdit && m_pCustomEdit->GetSafeHwnd() != NULL) {
        m_pCustomEdit->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    } else if (GetSafeHwnd() != NULL) {
        // Past our own WM_SETFONT handling, which comes back here.
        DefWindowProc(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    // The old font is deleted only now, when the controls have been given the new one. Detach
    // keeps next from deleting the handle that m_font takes over.
    m_font.DeleteObject();
    m_font.Attach(next.Detach());
}

void CVQ_ComboBox::SetTextColors(COLORREF text, COLORREF selected, COLORREF disabled) {
    m_crText = text;
    m_crSelectedText = selected;
    // 0xFFFFFFFF means no disabled colour given, and the present menu background stands in for it.
    // The button is given that resolved colour, while the menu is told only of a real one. The
    // fallback is worked out here once, so a later SetMenuColors does not change it.
    m_crDisabledText = disabled == 0xFFFFFFFF ? m_crMenuBackground : disabled;
    if (m_pCustomEdit) m_pCustomEdit->SetTextColor(RGBAColor<short>(GetRValue(text), GetGValue(text), GetBValue(text), 255));
    if (!InMenuMode()) return;
    if (m_pMenu) {
        m_pMenu->SetTextColors(text, selected);
        if (disabled != 0xFFFFFFFF) m_pMenu->SetDisabledTextColor(disabled);
    }
    if (m_pButton) m_pButton->SetColors(text, selected, selected, selected, m_crDisabledText);
}

void CVQ_ComboBox::SetMenuColors(COLORREF background, COLORREF selected) {
    m_crMenuBackground = background;
    m_crMenuSelected = selected;
    if (InMenuMode() && m_pMenu) m_pMenu->SetBackgroundColors(background, selected);
}

void CVQ_ComboBox::SetPictureOffset(POINT offset, int sizeMode) {
    m_ptPictureOffset = offset;
    m_nPictureSizeMode = sizeMode;
}

int CVQ_ComboBox::AddBitmapItem(CVQ_DIBBase* bitmap, LPCSTR text) {
    if (GetSafeHwnd() == NULL) return CB_ERR;
    // InsertString with -1 appends even under CBS_SORT, so bitmap items keep the order in which
    // they were added.
    const int index = InsertString(-1, text != nullptr ? text : "");
    if (index < 0) return index;
    // The item data holds the pointer itself, with no copy made, so the bitmap must outlive its
    // item. DrawItem takes 0 and -1 as no picture.
    SetItemDataPtr(index, bitmap);
    if (bitmap != nullptr && !bitmap->IsEmpty()) {
        m_nLargestBitmapWidth = std::max(m_nLargestBitmapWidth, bitmap->GetWidth());
        // A bitmap's height may be negative, so its absolute value is compared.
        m_nLargestBitmapHeight = std::max(m_nLargestBitmapHeight, std::abs(bitmap->GetHeight()));
    }
    // Items share the height of the tallest bitmap so far: with bitmaps 16 and 32 high, each row
    // becomes 38. That is why earlier items are set again, and index -1 sets the selection field.
    const UINT height = static_cast<UINT>(m_nLargestBitmapHeight + 6);
    for (int i = 0; i < GetCount(); ++i)
        SetItemHeight(i, height);
    SetItemHeight(-1, height);
    return index;
}

void CVQ_ComboBox::MeasureItem(LPMEASUREITEMSTRUCT info) {
    if (info == nullptr) return;
    if (GetOptions() & VQCB_STYLE_BITMAP) {
        info->itemWidth = static_cast<UINT>(m_nLargestBitmapWidth + 2);
        info->itemHeight = static_cast<UINT>(m_nLargestBitmapHeight + 2);
        return;
    }
    CComboBox::MeasureItem(info);
}

void CVQ_ComboBox::DrawItem(LPDRAWITEMSTRUCT info) {
    if (info == nullptr || info->hDC == NULL) return;
    CDC* dc = CDC::FromHandle(info->hDC);
    const UINT options = GetOptions();
    const RECT& r = info->rcItem;
    const int item = static_cast<int>(info->itemID);
    const bool windowEnabled = GetSafeHwnd() != NULL && IsWindowEnabled();
    const bool entireOrSelect = (info->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0;
    const bool selected = (info->itemState & ODS_SELECTED) != 0;
    // The text branch comes first, so it wins if both style bits are set.
    if (options & VQCB_STYLE_ENABLE_DISABLE) {
        // Item -1 is the selection field without an item and shows the window's text. A pure focus
        // change skips the drawing and only reaches the focus rectangle below.
        if (item == -1 || entireOrSelect) {
            const CString text = item == -1 ? WindowText() : ItemText(item);
            const bool enabled = windowEnabled && (item == -1 || IsItemEnabled(item));
            COLORREF fore = ::GetSysColor(COLOR_WINDOWTEXT), back = ::GetSysColor(COLOR_WINDOW);
            // Disabled is tested before selected, so a disabled item under the cursor stays grey
            // on the plain background without a highlight.
            if (!enabled) {
                fore = RGB(0x80, 0x80, 0x80);
            } else if (selected) {
                fore = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
                back = ::GetSysColor(COLOR_HIGHLIGHT);
            }
            const COLORREF oldFore = dc->SetTextColor(fore), oldBack = dc->SetBkColor(back);
            // Old objects and colours are put back before returning, because the device context
            // belongs to Windows.
            CFont* oldFont = m_font.GetSafeHandle() != NULL ? dc->SelectObject(&m_font) : nullptr;
            ::ExtTextOutA(info->hDC, r.left + 2, r.top + 2, ETO_CLIPPED | ETO_OPAQUE, &r, text,
                          static_cast<UINT>(text.GetLength()), nullptr);
            if (oldFont != nullptr) dc->SelectObject(oldFont);
            dc->SetTextColor(oldFore);
            dc->SetBkColor(oldBack);
        }
    } else if (options & VQCB_STYLE_BITMAP) {
        CVQ_DIBBase* bitmap = reinterpret_cast<CVQ_DIBBase*>(info->itemData);
        const bool drawable = info->itemData != 0 && info->itemData != static_cast<ULONG_PTR>(-1);
        COLORREF fore = ::GetSysColor(COLOR_WINDOWTEXT), back = ::GetSysColor(COLOR_WINDOW);
        bool paint = true;
        if (!windowEnabled) {
            back = RGB(0xC0, 0xC0, 0xC0);
        } else if (selected && entireOrSelect) {
            fore = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
            back = ::GetSysColor(COLOR_HIGHLIGHT);
        } else if (!entireOrSelect && !selected) {
            paint = (info->itemAction & ODA_DRAWENTIRE) != 0;
        }
        if (paint) {
            CBrush brush(back);
            // The pen has the fill colour, so that Rectangle leaves no visible frame.
            CPen pen(PS_SOLID, 1, back);
            CBrush* oldBrush = dc->SelectObject(&brush);
            CPen* oldPen = dc->SelectObject(&pen);
            dc->Rectangle(&r);
            dc->SelectObject(oldPen);
            dc->SelectObject(oldBrush);
        }
        if (drawable && item >= 0) {
            const CString text = ItemText(item);
            const int middle = (r.top + r.bottom) / 2;
            if (!text.IsEmpty()) {
                // Centred by the largest bitmap, so that pictures start at one height in each row:
                // for a row from 0 to 38 and a largest height of 32, the middle is 19 and the
                // picture starts at 3.
                bitmap->Draw(dc, r.left + 2, middle - m_nLargestBitmapHeight / 2, SRCCOPY, 255);
                // Text starts right of the widest bitmap, whatever this item's own width, which
                // lines up the texts of the list.
                RECT textRect = {r.left + m_nLargestBitmapWidth + 4, r.top, r.right, r.bottom};
                const COLORREF oldFore = dc->SetTextColor(fore);
                const int oldMode = dc->SetBkMode(TRANSPARENT);
                CFont* oldFont = m_font.GetSafeHandle() != NULL ? dc->SelectObject(&m_font) : nullptr;
                dc->DrawText(text, &textRect, DT_SINGLELINE | DT_VCENTER);
                if (oldFont != nullptr) dc->SelectObject(oldFont);
                dc->SetBkMode(oldMode);
                dc->SetTextColor(oldFore);
            } else {
                // Without text the picture is centred both ways by its own size.
                const int w = bitmap->GetWidth(), h = std::abs(bitmap->GetHeight());
                bitmap->Draw(dc, (r.left + r.right - w) / 2, middle - h / 2, SRCCOPY, 255);
            }
        }
    } else {
        return;
    }
    // DrawFocusRect works by XOR: a second call on the same rectangle removes the frame, which is
    // how a focus loss wipes it.
    if (info->itemAction & ODA_FOCUS) dc->DrawFocusRect(&r);
}

void CVQ_ComboBox::RedrawNow() {
    // If the button has a window, it is what the user sees and is redrawn in place of the combo
    // box. RDW_UPDATENOW paints before the call returns.
    if (m_pButton && m_pButton->GetSafeHwnd() != NULL) {
        m_pButton->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    } else if (GetSafeHwnd() != NULL) {
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    }
}

CVQPoint<int> CVQ_ComboBox::GetPosition() const {
    return CVQPoint<int>(m_ptPosition.x, m_ptPosition.y);
}

void CVQ_ComboBox::SetPosition(CVQPoint<int> position) {
    // Only sends the request; m_ptPosition changes when WM_MOVE reaches OnMoveMessage.
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, position.x, position.y, 0, 0, 0x11D);
}

CVQSize<int> CVQ_ComboBox::GetSize() const {
    return CVQSize<int>(m_rcSize.right - m_rcSize.left, m_rcSize.bottom - m_rcSize.top);
}

void CVQ_ComboBox::SetSize(CVQSize<int> size) {
    if (GetSafeHwnd() == NULL) return;
    SetWindowPos(NULL, 0, 0, size.cx, size.cy, 0x11E);
    // Windows counts the list into the height of a drop-down combo box, so the height read back
    // into m_rcSize can be smaller than the one asked for; the request is kept here.
    m_nPlacedHeight = size.cy;
}
