#include "platform/mfc/MfcCommonDialogs.h"

#include "platform/mfc/MfcEntry.h"
#include "platform/mfc/MfcThreadState.h"

#include <cstring>

// The whole structure, extended fields included, is what the dialogs are given by default.
static_assert(sizeof(OPENFILENAMEA) == 152, "OPENFILENAME with its extended fields");

namespace {

COLORREF s_customColors[16] = {
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};

// The object DoModal announced for this hook's WM_INITDIALOG, attached to the hook's dialog.
CDialog* AttachStartingDialog(HWND hDlg, CRuntimeClass* pClass) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    CWnd* dialog = state->m_pCommonDialogInit;
    state->m_pCommonDialogInit = NULL;
    if (dialog == NULL || !dialog->IsKindOf(pClass) || !dialog->SubclassWindow(hDlg)) return NULL;
    return static_cast<CDialog*>(dialog);
}

// A hook answer that the dialog procedure's caller reads.
UINT_PTR DialogResult(HWND hDlg, LRESULT result) {
    ::SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, result);
    return static_cast<UINT_PTR>(result != 0);
}

// The dialog's own initialisation of an attached object; a failure leaves the dialog to the system.
UINT_PTR InitAttached(CDialog* dialog) {
    if (dialog == NULL) return FALSE;
    return AfxGuardedEntry<UINT_PTR>(FALSE, [dialog]() -> UINT_PTR { return dialog->OnInitDialog(); });
}

// The folder part of a path (without its last backslash); empty without one.
CString FolderOf(const CString& path) {
    int slash = path.ReverseFind('\\');
    return slash >= 0 ? path.Left(slash) : CString();
}

} // namespace

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

// CCommonDialog

CCommonDialog::CCommonDialog(CWnd* pParentWnd) {
    m_pParentWnd = pParentWnd;
}

void CCommonDialog::OnOK() {
    Default();
}

void CCommonDialog::OnCancel() {
    Default();
}

HWND CCommonDialog::BeginRun(HWND* phWndTop) {
    return CWnd::GetSafeOwner_(AfxGetSafeHwnd(m_pParentWnd), phWndTop);
}

void CCommonDialog::EndRun(HWND hWndTop) {
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_pCommonDialogInit == this) state->m_pCommonDialogInit = NULL;
    if (hWndTop != NULL) ::EnableWindow(hWndTop, TRUE);
    // The system destroyed its dialog, which detached the object; a window left over is let go.
    if (m_hWnd != NULL) UnsubclassWindow();
}

// CFileDialog

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                         LPCSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL /*bVistaStyle*/)
    : CCommonDialog(pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_szFileName(),
      m_szFileTitle() {
    m_ofn.lStructSize = dwSize != 0 && dwSize <= sizeof m_ofn ? dwSize : sizeof m_ofn;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof m_szFileTitle;
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.hInstance = AfxGetResourceHandle();
    if (lpszFileName != NULL) lstrcpynA(m_szFileName, lpszFileName, sizeof m_szFileName);
    if (lpszFilter != NULL) {
        m_filter.assign(lpszFilter, lpszFilter + strlen(lpszFilter));
        for (char& c : m_filter)
            if (c == '|') c = '\0';
        // Two NULs end the list whether or not the text ended with "||".
        m_filter.push_back('\0');
        m_filter.push_back('\0');
        m_ofn.lpstrFilter = m_filter.data();
    }
}

INT_PTR CFileDialog::DoModal() {
    if (m_hWnd != NULL) return IDCANCEL;
    HWND hWndTop = NULL;
    m_ofn.hwndOwner = BeginRun(&hWndTop);
    m_ofn.Flags |= OFN_ENABLEHOOK | OFN_EXPLORER;
    m_ofn.lpfnHook = AfxFileDialogHookProc;
    if (m_ofn.lpstrFilter == NULL && !m_filter.empty()) m_ofn.lpstrFilter = m_filter.data();
    AfxGetThreadState()->m_pCommonDialogInit = this;
    BOOL chosen = m_bOpenFileDialog ? ::GetOpenFileNameA(&m_ofn) : ::GetSaveFileNameA(&m_ofn);
    EndRun(hWndTop);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::QueryParent(UINT message) const {
    CString text;
    HWND parent = ::GetParent(m_hWnd);
    for (int size = MAX_PATH; size <= 0x8000; size *= 2) {
        int n = static_cast<int>(::SendMessageA(parent, message, static_cast<WPARAM>(size),
                                                reinterpret_cast<LPARAM>(text.GetBuffer(size))));
        // The answer counts the terminator; a bigger one asks for a bigger buffer.
        if (n <= size) {
            text.ReleaseBuffer(n > 0 ? -1 : 0);
            return text;
        }
        text.ReleaseBuffer(0);
    }
    return text;
}

CString CFileDialog::GetPathName() const {
    if (m_hWnd != NULL) return QueryParent(CDM_GETFILEPATH);
    return CString(m_ofn.lpstrFile != NULL ? m_ofn.lpstrFile : "");
}

CString CFileDialog::GetFolderPath() const {
    if (m_hWnd != NULL) return QueryParent(CDM_GETFOLDERPATH);
    return FolderOf(GetPathName());
}

CString CFileDialog::GetFileName() const {
    CString path = GetPathName();
    return path.Mid(path.ReverseFind('\\') + 1);
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

void CFileDialog::SetControlText(int nID, LPCSTR lpsz) {
    ::SendMessageA(::GetParent(m_hWnd), CDM_SETCONTROLTEXT, static_cast<WPARAM>(nID),
                   reinterpret_cast<LPARAM>(lpsz));
}

void CFileDialog::HideControl(int nID) {
    ::SendMessageA(::GetParent(m_hWnd), CDM_HIDECONTROL, static_cast<WPARAM>(nID), 0);
}

void CFileDialog::SetDefExt(LPCSTR lpsz) {
    ::SendMessageA(::GetParent(m_hWnd), CDM_SETDEFEXT, 0, reinterpret_cast<LPARAM>(lpsz));
}

BOOL CFileDialog::OnFileNameOK() {
    return FALSE;
}
void CFileDialog::OnFolderChange() {}
void CFileDialog::OnFileNameChange() {}
void CFileDialog::OnTypeChange() {}
void CFileDialog::OnInitDone() {}

UINT_PTR CALLBACK AfxFileDialogHookProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) return InitAttached(AttachStartingDialog(hDlg, RUNTIME_CLASS(CFileDialog)));
    if (message != WM_NOTIFY) return 0;
    CFileDialog* dialog = DYNAMIC_DOWNCAST(CFileDialog, CWnd::FromHandlePermanent(hDlg));
    if (dialog == NULL) return 0;
    UINT code = reinterpret_cast<OFNOTIFYA*>(lParam)->hdr.code;
    return AfxGuardedEntry<UINT_PTR>(0, [=]() -> UINT_PTR {
        switch (code) {
        case CDN_FILEOK:
            return DialogResult(hDlg, dialog->OnFileNameOK() ? 1 : 0);
        case CDN_FOLDERCHANGE:
            dialog->OnFolderChange();
            break;
        case CDN_SELCHANGE:
            dialog->OnFileNameChange();
            break;
        case CDN_TYPECHANGE:
            dialog->OnTypeChange();
            break;
        case CDN_INITDONE:
            dialog->OnInitDone();
            break;
        default:
            break;
        }
        return 0;
    });
}

// CColorDialog

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_cc() {
    m_cc.lStructSize = sizeof m_cc;
    m_cc.lpCustColors = s_customColors;
    m_cc.Flags = dwFlags | CC_ENABLEHOOK;
    if ((m_cc.rgbResult = clrInit) != 0) m_cc.Flags |= CC_RGBINIT;
}

COLORREF* CColorDialog::GetSavedCustomColors() {
    return s_customColors;
}

INT_PTR CColorDialog::DoModal() {
    if (m_hWnd != NULL) return IDCANCEL;
    HWND hWndTop = NULL;
    m_cc.hwndOwner = BeginRun(&hWndTop);
    m_cc.Flags |= CC_ENABLEHOOK;
    m_cc.lpfnHook = AfxColorDialogHookProc;
    AfxGetThreadState()->m_pCommonDialogInit = this;
    BOOL chosen = ::ChooseColorA(&m_cc);
    EndRun(hWndTop);
    return chosen ? IDOK : IDCANCEL;
}

void CColorDialog::SetCurrentColor(COLORREF clr) {
    static const UINT setRgb = ::RegisterWindowMessageA(SETRGBSTRINGA);
    SendMessage(setRgb, 0, static_cast<LPARAM>(clr));
}

BOOL CColorDialog::OnColorOK() {
    return FALSE;
}

UINT_PTR CALLBACK AfxColorDialogHookProc(HWND hDlg, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG)
        return InitAttached(AttachStartingDialog(hDlg, RUNTIME_CLASS(CColorDialog)));
    static const UINT colorOk = ::RegisterWindowMessageA(COLOROKSTRINGA);
    if (message != colorOk) return 0;
    CColorDialog* dialog = DYNAMIC_DOWNCAST(CColorDialog, CWnd::FromHandlePermanent(hDlg));
    if (dialog == NULL) return 0;
    return AfxGuardedEntry<UINT_PTR>(0, [dialog]() -> UINT_PTR { return dialog->OnColorOK() ? 1 : 0; });
}
