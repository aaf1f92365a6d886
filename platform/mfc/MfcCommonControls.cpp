#include "platform/mfc/MfcCommonControls.h"

#include "platform/mfc/MfcOwnerDraw.h"

namespace {

volatile LONG s_registeredICC = 0; // the ICC_ classes registered so far

int SendInt(const CWnd* pWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(pWnd->SendMessage(message, wParam, lParam));
}

BOOL SendBool(const CWnd* pWnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return pWnd->SendMessage(message, wParam, lParam) != 0;
}

template <class P> LPARAM Ptr(P* p) {
    return reinterpret_cast<LPARAM>(p);
}

// Creation of a common control: its class registered first.
BOOL CreateCommonControl(CWnd* pWnd, DWORD dwICC, LPCSTR lpszClass, DWORD dwStyle, const RECT& rect,
                         CWnd* pParentWnd, UINT nID) {
    if (!AfxInitCommonControl(dwICC)) return FALSE;
    return pWnd->CWnd::Create(lpszClass, NULL, dwStyle, rect, pParentWnd, nID);
}

} // namespace

BOOL AfxInitCommonControl(DWORD dwICC) {
    if ((static_cast<DWORD>(s_registeredICC) & dwICC) == dwICC) return TRUE;
    INITCOMMONCONTROLSEX icc = {sizeof icc, dwICC};
    if (!::InitCommonControlsEx(&icc)) return FALSE;
    ::InterlockedOr(&s_registeredICC, static_cast<LONG>(dwICC));
    return TRUE;
}

IMPLEMENT_DYNCREATE(CHeaderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CStatusBarCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

// CHeaderCtrl

CHeaderCtrl::~CHeaderCtrl() {
    DestroyWindow();
}
BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateCommonControl(this, ICC_LISTVIEW_CLASSES, WC_HEADERA, dwStyle, rect, pParentWnd, nID);
}
int CHeaderCtrl::GetItemCount() const {
    return SendInt(this, HDM_GETITEMCOUNT);
}
BOOL CHeaderCtrl::GetItem(int nPos, HDITEMA* pHeaderItem) const {
    return SendBool(this, HDM_GETITEMA, static_cast<WPARAM>(nPos), Ptr(pHeaderItem));
}
BOOL CHeaderCtrl::SetItem(int nPos, HDITEMA* pHeaderItem) {
    return SendBool(this, HDM_SETITEMA, static_cast<WPARAM>(nPos), Ptr(pHeaderItem));
}
int CHeaderCtrl::InsertItem(int nPos, HDITEMA* phdi) {
    return SendInt(this, HDM_INSERTITEMA, static_cast<WPARAM>(nPos), Ptr(phdi));
}
BOOL CHeaderCtrl::DeleteItem(int nPos) {
    return SendBool(this, HDM_DELETEITEM, static_cast<WPARAM>(nPos));
}
BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const {
    return SendBool(this, HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), Ptr(lpRect));
}
BOOL CHeaderCtrl::Layout(HDLAYOUT* pHeaderLayout) {
    return SendBool(this, HDM_LAYOUT, 0, Ptr(pHeaderLayout));
}
void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return AfxReflectDrawItem(this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// CListCtrl

CListCtrl::~CListCtrl() {
    DestroyWindow();
}
BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateCommonControl(this, ICC_LISTVIEW_CLASSES, WC_LISTVIEWA, dwStyle, rect, pParentWnd, nID);
}
int CListCtrl::GetItemCount() const {
    return SendInt(this, LVM_GETITEMCOUNT);
}
BOOL CListCtrl::SetItemCount(int nItems) {
    return SendBool(this, LVM_SETITEMCOUNT, static_cast<WPARAM>(nItems));
}
int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_FMT;
    column.fmt = nFormat;
    column.pszText = const_cast<LPSTR>(lpszColumnHeading);
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    if (nSubItem != -1) {
        column.mask |= LVCF_SUBITEM;
        column.iSubItem = nSubItem;
    }
    return InsertColumn(nCol, &column);
}
int CListCtrl::InsertColumn(int nCol, const LVCOLUMNA* pColumn) {
    return SendInt(this, LVM_INSERTCOLUMNA, static_cast<WPARAM>(nCol), Ptr(pColumn));
}
BOOL CListCtrl::DeleteColumn(int nCol) {
    return SendBool(this, LVM_DELETECOLUMN, static_cast<WPARAM>(nCol));
}
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMNA* pColumn) const {
    return SendBool(this, LVM_GETCOLUMNA, static_cast<WPARAM>(nCol), Ptr(pColumn));
}
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMNA* pColumn) {
    return SendBool(this, LVM_SETCOLUMNA, static_cast<WPARAM>(nCol), Ptr(pColumn));
}
int CListCtrl::GetColumnWidth(int nCol) const {
    return SendInt(this, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol));
}
BOOL CListCtrl::SetColumnWidth(int nCol, int cx) {
    return SendBool(this, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0));
}
int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem) {
    LVITEMA item = {};
    item.mask = LVIF_TEXT;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(&item);
}
int CListCtrl::InsertItem(const LVITEMA* pItem) {
    return SendInt(this, LVM_INSERTITEMA, 0, Ptr(pItem));
}
BOOL CListCtrl::DeleteItem(int nItem) {
    return SendBool(this, LVM_DELETEITEM, static_cast<WPARAM>(nItem));
}
BOOL CListCtrl::DeleteAllItems() {
    return SendBool(this, LVM_DELETEALLITEMS);
}
BOOL CListCtrl::GetItem(LVITEMA* pItem) const {
    return SendBool(this, LVM_GETITEMA, 0, Ptr(pItem));
}
BOOL CListCtrl::SetItem(const LVITEMA* pItem) {
    return SendBool(this, LVM_SETITEMA, 0, Ptr(pItem));
}
CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    // The control copies at most the buffer and says how much it copied: grow until it fits.
    CString text;
    for (int size = 256; size <= 65536; size *= 2) {
        int n = GetItemText(nItem, nSubItem, text.GetBuffer(size - 1), size);
        text.ReleaseBuffer(n);
        if (n < size - 1) break;
    }
    return text;
}
int CListCtrl::GetItemText(int nItem, int nSubItem, LPSTR lpszText, int nLen) const {
    if (lpszText == NULL || nLen <= 0) return 0;
    LVITEMA item = {};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    lpszText[0] = '\0';
    return SendInt(this, LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), Ptr(&item));
}
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText) {
    LVITEMA item = {};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText);
    return SendBool(this, LVM_SETITEMTEXTA, static_cast<WPARAM>(nItem), Ptr(&item));
}
DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}
UINT CListCtrl::GetItemState(int nItem, UINT nMask) const {
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask) {
    LVITEMA item = {};
    item.state = nState;
    item.stateMask = nMask;
    return SendBool(this, LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), Ptr(&item));
}
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    return SendInt(this, LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0));
}
UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT));
}
BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const {
    lpRect->left = static_cast<LONG>(nCode);
    return SendBool(this, LVM_GETITEMRECT, static_cast<WPARAM>(nItem), Ptr(lpRect));
}
BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const {
    ref.top = iSubItem;
    ref.left = nArea;
    return SendBool(this, LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), Ptr(static_cast<RECT*>(&ref)));
}
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const {
    LVHITTESTINFO info = {};
    info.pt = pt;
    int item = SendInt(this, LVM_HITTEST, 0, Ptr(&info));
    if (pFlags != NULL) *pFlags = info.flags;
    return item;
}
BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK) {
    return SendBool(this, LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), MAKELPARAM(bPartialOK, 0));
}
BOOL CListCtrl::Scroll(CSize size) {
    return SendBool(this, LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy);
}
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) {
    return SendBool(this, LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast);
}
int CListCtrl::GetTopIndex() const {
    return SendInt(this, LVM_GETTOPINDEX);
}
int CListCtrl::GetCountPerPage() const {
    return SendInt(this, LVM_GETCOUNTPERPAGE);
}
DWORD CListCtrl::GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
}
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle) {
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}
BOOL CListCtrl::SetBkColor(COLORREF cr) {
    return SendBool(this, LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr));
}
BOOL CListCtrl::SetTextColor(COLORREF cr) {
    return SendBool(this, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr));
}
BOOL CListCtrl::SetTextBkColor(COLORREF cr) {
    return SendBool(this, LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr));
}
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const {
    HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (header == NULL) return NULL;
    if (CWnd* permanent = CWnd::FromHandlePermanent(header)) return DYNAMIC_DOWNCAST(CHeaderCtrl, permanent);
    return static_cast<CHeaderCtrl*>(AfxFromHandleOfClass(header, RUNTIME_CLASS(CHeaderCtrl)));
}
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return AfxReflectDrawItem(this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// CSpinButtonCtrl

CSpinButtonCtrl::~CSpinButtonCtrl() {
    DestroyWindow();
}
BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateCommonControl(this, ICC_UPDOWN_CLASS, UPDOWN_CLASSA, dwStyle, rect, pParentWnd, nID);
}
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) {
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower));
}
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper);
}
DWORD CSpinButtonCtrl::GetRange() const {
    return static_cast<DWORD>(SendMessage(UDM_GETRANGE));
}
void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const {
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower), Ptr(&nUpper));
}
int CSpinButtonCtrl::SetPos(int nPos) {
    return static_cast<short>(LOWORD(SendMessage(UDM_SETPOS, 0, MAKELPARAM(nPos, 0))));
}
int CSpinButtonCtrl::GetPos() const {
    return static_cast<int>(static_cast<DWORD>(SendMessage(UDM_GETPOS)));
}
int CSpinButtonCtrl::SetPos32(int nPos) {
    return SendInt(this, UDM_SETPOS32, 0, nPos);
}
int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const {
    return SendInt(this, UDM_GETPOS32, 0, Ptr(lpbError));
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy) {
    return CWnd::FromHandle(reinterpret_cast<HWND>(
        SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy->GetSafeHwnd()))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}
int CSpinButtonCtrl::SetBase(int nBase) {
    return SendInt(this, UDM_SETBASE, static_cast<WPARAM>(nBase));
}
UINT CSpinButtonCtrl::GetBase() const {
    return static_cast<UINT>(SendMessage(UDM_GETBASE));
}
BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel) {
    return SendBool(this, UDM_SETACCEL, static_cast<WPARAM>(nAccel), Ptr(pAccel));
}
UINT CSpinButtonCtrl::GetAccel(int nAccel, UDACCEL* pAccel) const {
    return static_cast<UINT>(SendMessage(UDM_GETACCEL, static_cast<WPARAM>(nAccel), Ptr(pAccel)));
}

// CDateTimeCtrl

CDateTimeCtrl::~CDateTimeCtrl() {
    DestroyWindow();
}
BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateCommonControl(this, ICC_DATE_CLASSES, DATETIMEPICK_CLASSA, dwStyle, rect, pParentWnd, nID);
}
DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const {
    return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, Ptr(pTimeDest)));
}
BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* pTimeNew) {
    return SendBool(this, DTM_SETSYSTEMTIME, pTimeNew != NULL ? GDT_VALID : GDT_NONE, Ptr(pTimeNew));
}
BOOL CDateTimeCtrl::SetFormat(LPCSTR pstrFormat) {
    return SendBool(this, DTM_SETFORMATA, 0, Ptr(pstrFormat));
}
DWORD CDateTimeCtrl::GetRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const {
    SYSTEMTIME range[2] = {};
    DWORD flags = static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, Ptr(range)));
    if (pMinRange != NULL) *pMinRange = range[0];
    if (pMaxRange != NULL) *pMaxRange = range[1];
    return flags;
}
BOOL CDateTimeCtrl::SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange) {
    SYSTEMTIME range[2] = {};
    WPARAM flags = 0;
    if (pMinRange != NULL) {
        range[0] = *pMinRange;
        flags |= GDTR_MIN;
    }
    if (pMaxRange != NULL) {
        range[1] = *pMaxRange;
        flags |= GDTR_MAX;
    }
    return SendBool(this, DTM_SETRANGE, flags, Ptr(range));
}
COLORREF CDateTimeCtrl::GetMonthCalColor(int iColor) const {
    return static_cast<COLORREF>(SendMessage(DTM_GETMCCOLOR, static_cast<WPARAM>(iColor)));
}
COLORREF CDateTimeCtrl::SetMonthCalColor(int iColor, COLORREF ref) {
    return static_cast<COLORREF>(
        SendMessage(DTM_SETMCCOLOR, static_cast<WPARAM>(iColor), static_cast<LPARAM>(ref)));
}
CWnd* CDateTimeCtrl::GetMonthCalCtrl() const {
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(DTM_GETMONTHCAL)));
}

// CStatusBarCtrl

CStatusBarCtrl::~CStatusBarCtrl() {
    DestroyWindow();
}
BOOL CStatusBarCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateCommonControl(this, ICC_BAR_CLASSES, STATUSCLASSNAMEA, dwStyle, rect, pParentWnd, nID);
}
BOOL CStatusBarCtrl::SetParts(int nParts, int* pWidths) {
    return SendBool(this, SB_SETPARTS, static_cast<WPARAM>(nParts), Ptr(pWidths));
}
int CStatusBarCtrl::GetParts(int nParts, int* pParts) const {
    return SendInt(this, SB_GETPARTS, static_cast<WPARAM>(nParts), Ptr(pParts));
}
BOOL CStatusBarCtrl::SetText(LPCSTR lpszText, int nPane, int nType) {
    return SendBool(this, SB_SETTEXTA, static_cast<WPARAM>(nPane | nType), Ptr(lpszText));
}
CString CStatusBarCtrl::GetText(int nPane, int* pType) const {
    CString text;
    int n = GetTextLength(nPane, pType);
    if (n <= 0) return text;
    SendMessage(SB_GETTEXTA, static_cast<WPARAM>(nPane), Ptr(text.GetBuffer(n)));
    text.ReleaseBuffer(n);
    return text;
}
int CStatusBarCtrl::GetTextLength(int nPane, int* pType) const {
    DWORD r = static_cast<DWORD>(SendMessage(SB_GETTEXTLENGTHA, static_cast<WPARAM>(nPane)));
    if (pType != NULL) *pType = HIWORD(r);
    return LOWORD(r);
}
BOOL CStatusBarCtrl::GetRect(int nPane, LPRECT lpRect) const {
    return SendBool(this, SB_GETRECT, static_cast<WPARAM>(nPane), Ptr(lpRect));
}
void CStatusBarCtrl::SetMinHeight(int nMin) {
    SendMessage(SB_SETMINHEIGHT, static_cast<WPARAM>(nMin));
}
void CStatusBarCtrl::SetSimple(BOOL bSimple) {
    SendMessage(SB_SIMPLE, bSimple);
}
BOOL CStatusBarCtrl::IsSimple() const {
    return SendBool(this, SB_ISSIMPLE);
}
BOOL CStatusBarCtrl::GetBorders(int& nHorz, int& nVert, int& nSpacing) const {
    int borders[3] = {};
    BOOL ok = SendBool(this, SB_GETBORDERS, 0, Ptr(borders));
    nHorz = borders[0];
    nVert = borders[1];
    nSpacing = borders[2];
    return ok;
}
void CStatusBarCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CStatusBarCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return AfxReflectDrawItem(this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

// CTabCtrl

CTabCtrl::~CTabCtrl() {
    DestroyWindow();
}
BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CreateCommonControl(this, ICC_TAB_CLASSES, WC_TABCONTROLA, dwStyle, rect, pParentWnd, nID);
}
int CTabCtrl::GetItemCount() const {
    return SendInt(this, TCM_GETITEMCOUNT);
}
LONG CTabCtrl::InsertItem(int nItem, LPCSTR lpszItem) {
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(lpszItem);
    return InsertItem(nItem, &item);
}
LONG CTabCtrl::InsertItem(int nItem, TCITEMA* pTabCtrlItem) {
    return static_cast<LONG>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(nItem), Ptr(pTabCtrlItem)));
}
BOOL CTabCtrl::DeleteItem(int nItem) {
    return SendBool(this, TCM_DELETEITEM, static_cast<WPARAM>(nItem));
}
BOOL CTabCtrl::DeleteAllItems() {
    return SendBool(this, TCM_DELETEALLITEMS);
}
BOOL CTabCtrl::GetItem(int nItem, TCITEMA* pTabCtrlItem) const {
    return SendBool(this, TCM_GETITEMA, static_cast<WPARAM>(nItem), Ptr(pTabCtrlItem));
}
BOOL CTabCtrl::SetItem(int nItem, TCITEMA* pTabCtrlItem) {
    return SendBool(this, TCM_SETITEMA, static_cast<WPARAM>(nItem), Ptr(pTabCtrlItem));
}
int CTabCtrl::GetCurSel() const {
    return SendInt(this, TCM_GETCURSEL);
}
int CTabCtrl::SetCurSel(int nItem) {
    return SendInt(this, TCM_SETCURSEL, static_cast<WPARAM>(nItem));
}
int CTabCtrl::GetCurFocus() const {
    return SendInt(this, TCM_GETCURFOCUS);
}
void CTabCtrl::SetCurFocus(int nItem) {
    SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(nItem));
}
BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const {
    return SendBool(this, TCM_GETITEMRECT, static_cast<WPARAM>(nItem), Ptr(lpRect));
}
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) {
    SendMessage(TCM_ADJUSTRECT, bLarger, Ptr(lpRect));
}
CSize CTabCtrl::SetItemSize(CSize size) {
    DWORD r = static_cast<DWORD>(SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(size.cx, size.cy)));
    return CSize(LOWORD(r), HIWORD(r));
}
int CTabCtrl::GetRowCount() const {
    return SendInt(this, TCM_GETROWCOUNT);
}
int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const {
    return SendInt(this, TCM_HITTEST, 0, Ptr(pHitTestInfo));
}
void CTabCtrl::DrawItem(LPDRAWITEMSTRUCT) {}
BOOL CTabCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return AfxReflectDrawItem(this, message, lParam, pResult) ||
           CWnd::OnChildNotify(message, wParam, lParam, pResult);
}
