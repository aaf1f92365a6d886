#include "platform/mfc/MfcControls.h"

#include "platform/mfc/MfcOwnerDraw.h"

namespace {

int SendInt(const CWnd* pWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(pWnd->SendMessage(message, wParam, lParam));
}

LPARAM TextParam(LPCSTR text) {
    return reinterpret_cast<LPARAM>(text);
}

// Text of item nIndex through the length and text messages of a list.
void GetItemText(const CWnd* pWnd, UINT lenMessage, UINT textMessage, int nIndex, CString& rString) {
    int n = SendInt(pWnd, lenMessage, static_cast<WPARAM>(nIndex));
    if (n < 0) {
        rString.Empty();
        return;
    }
    n = SendInt(pWnd, textMessage, static_cast<WPARAM>(nIndex),
                reinterpret_cast<LPARAM>(rString.GetBuffer(n)));
    rString.ReleaseBuffer(n > 0 ? n : 0);
}

} // namespace

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)

// CButton

CButton::~CButton() {
    DestroyWindow();
}

BOOL CButton::Create(LPCSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

int CButton::GetCheck() const {
    return static_cast<int>(::SendMessageA(m_hWnd, BM_GETCHECK, 0, 0));
}

void CButton::SetCheck(int nCheck) {
    ::SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(nCheck), 0);
}

UINT CButton::GetState() const {
    return static_cast<UINT>(::SendMessageA(m_hWnd, BM_GETSTATE, 0, 0));
}

void CButton::SetState(BOOL bHighlight) {
    ::SendMessageA(m_hWnd, BM_SETSTATE, static_cast<WPARAM>(bHighlight), 0);
}

// CScrollBar

CScrollBar::~CScrollBar() {
    DestroyWindow();
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("SCROLLBAR", NULL, dwStyle, rect, pParentWnd, nID);
}

int CScrollBar::GetScrollPos() const {
    return ::GetScrollPos(m_hWnd, SB_CTL);
}
int CScrollBar::SetScrollPos(int nPos, BOOL bRedraw) {
    return ::SetScrollPos(m_hWnd, SB_CTL, nPos, bRedraw);
}
void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const {
    ::GetScrollRange(m_hWnd, SB_CTL, lpMinPos, lpMaxPos);
}
void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw) {
    ::SetScrollRange(m_hWnd, SB_CTL, nMinPos, nMaxPos, bRedraw);
}
void CScrollBar::ShowScrollBar(BOOL bShow) {
    ::ShowScrollBar(m_hWnd, SB_CTL, bShow);
}
BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) {
    return ::EnableScrollBar(m_hWnd, SB_CTL, nArrowFlags);
}
BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo);
}
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw) {
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, SB_CTL, lpScrollInfo, bRedraw);
    return TRUE;
}
int CScrollBar::GetScrollLimit() {
    SCROLLINFO info = {};
    if (!GetScrollInfo(&info, SIF_RANGE | SIF_PAGE)) return 0;
    int limit = info.nMax - (info.nPage > 0 ? static_cast<int>(info.nPage) - 1 : 0);
    return limit > info.nMin ? limit : info.nMin;
}

// CEdit

CEdit::~CEdit() {
    DestroyWindow();
}

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("EDIT", NULL, dwStyle, rect, pParentWnd, nID);
}

DWORD CEdit::GetSel() const {
    return static_cast<DWORD>(SendMessage(EM_GETSEL));
}
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    DWORD start = 0, end = 0;
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    nStartChar = static_cast<int>(start);
    nEndChar = static_cast<int>(end);
}
void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(nStartChar), nEndChar);
    if (!bNoScroll) SendMessage(EM_SCROLLCARET);
}
void CEdit::ReplaceSel(LPCSTR lpszNewText, BOOL bCanUndo) {
    SendMessage(EM_REPLACESEL, bCanUndo, TextParam(lpszNewText));
}
void CEdit::SetLimitText(UINT nMax) {
    SendMessage(EM_SETLIMITTEXT, nMax);
}
void CEdit::LimitText(int nChars) {
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars));
}
UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT));
}
int CEdit::GetLineCount() const {
    return SendInt(this, EM_GETLINECOUNT);
}
int CEdit::LineLength(int nLine) const {
    return SendInt(this, EM_LINELENGTH, static_cast<WPARAM>(nLine));
}
int CEdit::LineIndex(int nLine) const {
    return SendInt(this, EM_LINEINDEX, static_cast<WPARAM>(nLine));
}
int CEdit::LineFromChar(int nIndex) const {
    return SendInt(this, EM_LINEFROMCHAR, static_cast<WPARAM>(nIndex));
}
int CEdit::GetFirstVisibleLine() const {
    return SendInt(this, EM_GETFIRSTVISIBLELINE);
}
int CEdit::GetLine(int nIndex, LPSTR lpszBuffer, int nMaxLength) const {
    if (lpszBuffer == NULL || nMaxLength < 1) return 0;
    // EM_GETLINE takes the buffer size in its first WORD.
    if (nMaxLength < static_cast<int>(sizeof(WORD))) {
        char shortLine[sizeof(WORD) + 1] = {};
        *reinterpret_cast<WORD*>(shortLine) = sizeof(WORD);
        int n = SendInt(this, EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(shortLine));
        if (n > nMaxLength) n = nMaxLength;
        memcpy(lpszBuffer, shortLine, static_cast<size_t>(n));
        return n;
    }
    *reinterpret_cast<WORD*>(lpszBuffer) = static_cast<WORD>(nMaxLength > 0xFFFF ? 0xFFFF : nMaxLength);
    return SendInt(this, EM_GETLINE, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer));
}
void CEdit::LineScroll(int nLines, int nChars) {
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(nChars), nLines);
}
BOOL CEdit::SetReadOnly(BOOL bReadOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, bReadOnly));
}
void CEdit::SetPasswordChar(TCHAR ch) {
    SendMessage(EM_SETPASSWORDCHAR, static_cast<BYTE>(ch));
}
void CEdit::SetMargins(UINT nLeft, UINT nRight) {
    SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(nLeft, nRight));
}
DWORD CEdit::GetMargins() const {
    return static_cast<DWORD>(SendMessage(EM_GETMARGINS));
}
void CEdit::GetRect(LPRECT lpRect) const {
    SendMessage(EM_GETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}
void CEdit::SetRect(LPCRECT lpRect) {
    SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(lpRect));
}
BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(SendMessage(EM_GETMODIFY));
}
void CEdit::SetModify(BOOL bModified) {
    SendMessage(EM_SETMODIFY, bModified);
}
CPoint CEdit::PosFromChar(UINT nChar) const {
    LRESULT r = SendMessage(EM_POSFROMCHAR, nChar);
    return CPoint(static_cast<short>(LOWORD(r)), static_cast<short>(HIWORD(r)));
}
int CEdit::CharFromPos(CPoint pt) const {
    return SendInt(this, EM_CHARFROMPOS, 0, MAKELPARAM(pt.x, pt.y));
}
BOOL CEdit::CanUndo() const {
    return static_cast<BOOL>(SendMessage(EM_CANUNDO));
}
BOOL CEdit::Undo() {
    return static_cast<BOOL>(SendMessage(EM_UNDO));
}
void CEdit::Clear() {
    SendMessage(WM_CLEAR);
}
void CEdit::Copy() {
    SendMessage(WM_COPY);
}
void CEdit::Cut() {
    SendMessage(WM_CUT);
}
void CEdit::Paste() {
    SendMessage(WM_PASTE);
}

// CListBox

CListBox::~CListBox() {
    DestroyWindow();
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("LISTBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

int CListBox::GetCount() const {
    return SendInt(this, LB_GETCOUNT);
}
int CListBox::GetCurSel() const {
    return SendInt(this, LB_GETCURSEL);
}
int CListBox::SetCurSel(int nSelect) {
    return SendInt(this, LB_SETCURSEL, static_cast<WPARAM>(nSelect));
}
int CListBox::GetSel(int nIndex) const {
    return SendInt(this, LB_GETSEL, static_cast<WPARAM>(nIndex));
}
int CListBox::SetSel(int nIndex, BOOL bSelect) {
    return SendInt(this, LB_SETSEL, bSelect, nIndex);
}
int CListBox::GetSelCount() const {
    return SendInt(this, LB_GETSELCOUNT);
}
int CListBox::GetSelItems(int nMaxItems, LPINT rgIndex) const {
    return SendInt(this, LB_GETSELITEMS, static_cast<WPARAM>(nMaxItems), reinterpret_cast<LPARAM>(rgIndex));
}
int CListBox::GetTopIndex() const {
    return SendInt(this, LB_GETTOPINDEX);
}
int CListBox::SetTopIndex(int nIndex) {
    return SendInt(this, LB_SETTOPINDEX, static_cast<WPARAM>(nIndex));
}
int CListBox::GetCaretIndex() const {
    return SendInt(this, LB_GETCARETINDEX);
}
int CListBox::SetCaretIndex(int nIndex, BOOL bScroll) {
    return SendInt(this, LB_SETCARETINDEX, static_cast<WPARAM>(nIndex), MAKELONG(bScroll, 0));
}
int CListBox::AddString(LPCSTR lpszItem) {
    return SendInt(this, LB_ADDSTRING, 0, TextParam(lpszItem));
}
int CListBox::InsertString(int nIndex, LPCSTR lpszItem) {
    return SendInt(this, LB_INSERTSTRING, static_cast<WPARAM>(nIndex), TextParam(lpszItem));
}
int CListBox::DeleteString(UINT nIndex) {
    return SendInt(this, LB_DELETESTRING, nIndex);
}
void CListBox::ResetContent() {
    SendMessage(LB_RESETCONTENT);
}
int CListBox::GetText(int nIndex, LPSTR lpszBuffer) const {
    return SendInt(this, LB_GETTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszBuffer));
}
void CListBox::GetText(int nIndex, CString& rString) const {
    GetItemText(this, LB_GETTEXTLEN, LB_GETTEXT, nIndex, rString);
}
int CListBox::GetTextLen(int nIndex) const {
    return SendInt(this, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return SendInt(this, LB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData));
}
void* CListBox::GetItemDataPtr(int nIndex) const {
    return reinterpret_cast<void*>(GetItemData(nIndex));
}
int CListBox::SetItemDataPtr(int nIndex, void* pData) {
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CListBox::GetItemRect(int nIndex, LPRECT lpRect) const {
    return SendInt(this, LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}
int CListBox::GetItemHeight(int nIndex) const {
    return SendInt(this, LB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex));
}
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return SendInt(this, LB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELONG(cyItemHeight, 0));
}
int CListBox::FindString(int nStartAfter, LPCSTR lpszItem) const {
    return SendInt(this, LB_FINDSTRING, static_cast<WPARAM>(nStartAfter), TextParam(lpszItem));
}
int CListBox::FindStringExact(int nIndexStart, LPCSTR lpszFind) const {
    return SendInt(this, LB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), TextParam(lpszFind));
}
int CListBox::SelectString(int nStartAfter, LPCSTR lpszItem) {
    return SendInt(this, LB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), TextParam(lpszItem));
}
UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const {
    DWORD r = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y)));
    bOutside = HIWORD(r) != 0;
    return LOWORD(r);
}
int CListBox::GetHorizontalExtent() const {
    return SendInt(this, LB_GETHORIZONTALEXTENT);
}
void CListBox::SetHorizontalExtent(int cxExtent) {
    SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(cxExtent));
}
void CListBox::SetColumnWidth(int cxWidth) {
    SendMessage(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(cxWidth));
}
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CListBox::CompareItem(LPCOMPAREITEMSTRUCT) {
    return 0;
}
void CListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return AfxReflectOwnerDraw(this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// CComboBox

CComboBox::~CComboBox() {
    DestroyWindow();
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("COMBOBOX", NULL, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::GetCount() const {
    return SendInt(this, CB_GETCOUNT);
}
int CComboBox::GetCurSel() const {
    return SendInt(this, CB_GETCURSEL);
}
int CComboBox::SetCurSel(int nSelect) {
    return SendInt(this, CB_SETCURSEL, static_cast<WPARAM>(nSelect));
}
int CComboBox::GetTopIndex() const {
    return SendInt(this, CB_GETTOPINDEX);
}
int CComboBox::SetTopIndex(int nIndex) {
    return SendInt(this, CB_SETTOPINDEX, static_cast<WPARAM>(nIndex));
}
int CComboBox::AddString(LPCSTR lpszString) {
    return SendInt(this, CB_ADDSTRING, 0, TextParam(lpszString));
}
int CComboBox::InsertString(int nIndex, LPCSTR lpszString) {
    return SendInt(this, CB_INSERTSTRING, static_cast<WPARAM>(nIndex), TextParam(lpszString));
}
int CComboBox::DeleteString(UINT nIndex) {
    return SendInt(this, CB_DELETESTRING, nIndex);
}
void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}
int CComboBox::GetLBText(int nIndex, LPSTR lpszText) const {
    return SendInt(this, CB_GETLBTEXT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpszText));
}
void CComboBox::GetLBText(int nIndex, CString& rString) const {
    GetItemText(this, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex, rString);
}
int CComboBox::GetLBTextLen(int nIndex) const {
    return SendInt(this, CB_GETLBTEXTLEN, static_cast<WPARAM>(nIndex));
}
DWORD_PTR CComboBox::GetItemData(int nIndex) const {
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(nIndex)));
}
int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    return SendInt(this, CB_SETITEMDATA, static_cast<WPARAM>(nIndex), static_cast<LPARAM>(dwItemData));
}
void* CComboBox::GetItemDataPtr(int nIndex) const {
    return reinterpret_cast<void*>(GetItemData(nIndex));
}
int CComboBox::SetItemDataPtr(int nIndex, void* pData) {
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}
int CComboBox::FindString(int nStartAfter, LPCSTR lpszString) const {
    return SendInt(this, CB_FINDSTRING, static_cast<WPARAM>(nStartAfter), TextParam(lpszString));
}
int CComboBox::FindStringExact(int nIndexStart, LPCSTR lpszFind) const {
    return SendInt(this, CB_FINDSTRINGEXACT, static_cast<WPARAM>(nIndexStart), TextParam(lpszFind));
}
int CComboBox::SelectString(int nStartAfter, LPCSTR lpszString) {
    return SendInt(this, CB_SELECTSTRING, static_cast<WPARAM>(nStartAfter), TextParam(lpszString));
}
int CComboBox::SetItemHeight(int nIndex, UINT cyItemHeight) {
    return SendInt(this, CB_SETITEMHEIGHT, static_cast<WPARAM>(nIndex), MAKELONG(cyItemHeight, 0));
}
int CComboBox::GetItemHeight(int nIndex) const {
    return SendInt(this, CB_GETITEMHEIGHT, static_cast<WPARAM>(nIndex));
}
void CComboBox::GetDroppedControlRect(LPRECT lprect) const {
    SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(lprect));
}
BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE));
}
void CComboBox::ShowDropDown(BOOL bShowIt) {
    SendMessage(CB_SHOWDROPDOWN, bShowIt);
}
int CComboBox::GetDroppedWidth() const {
    return SendInt(this, CB_GETDROPPEDWIDTH);
}
int CComboBox::SetDroppedWidth(UINT nWidth) {
    return SendInt(this, CB_SETDROPPEDWIDTH, nWidth);
}
DWORD CComboBox::GetEditSel() const {
    return static_cast<DWORD>(SendMessage(CB_GETEDITSEL));
}
BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar) {
    return static_cast<BOOL>(SendMessage(CB_SETEDITSEL, 0, MAKELONG(nStartChar, nEndChar)));
}
BOOL CComboBox::LimitText(int nMaxChars) {
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(nMaxChars)));
}
int CComboBox::SetExtendedUI(BOOL bExtended) {
    return SendInt(this, CB_SETEXTENDEDUI, bExtended);
}
BOOL CComboBox::GetExtendedUI() const {
    return static_cast<BOOL>(SendMessage(CB_GETEXTENDEDUI));
}
BOOL CComboBox::GetComboBoxInfo(PCOMBOBOXINFO pcbi) const {
    pcbi->cbSize = sizeof(COMBOBOXINFO);
    return ::GetComboBoxInfo(m_hWnd, pcbi);
}
UINT CComboBox::GetHorizontalExtent() const {
    return static_cast<UINT>(SendMessage(CB_GETHORIZONTALEXTENT));
}
void CComboBox::SetHorizontalExtent(UINT nExtent) {
    SendMessage(CB_SETHORIZONTALEXTENT, nExtent);
}
void CComboBox::Clear() {
    SendMessage(WM_CLEAR);
}
void CComboBox::Copy() {
    SendMessage(WM_COPY);
}
void CComboBox::Cut() {
    SendMessage(WM_CUT);
}
void CComboBox::Paste() {
    SendMessage(WM_PASTE);
}
void CComboBox::DrawItem(LPDRAWITEMSTRUCT) {}
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}
int CComboBox::CompareItem(LPCOMPAREITEMSTRUCT) {
    return 0;
}
void CComboBox::DeleteItem(LPDELETEITEMSTRUCT) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return AfxReflectOwnerDraw(this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
