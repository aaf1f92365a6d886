#include "gui/dialogs/KelFileDialog.h"

#include "dspdll/services/DllPath.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/ResString.h"
#include "resources/resource.h"

#include <cstring>
#include <string>

namespace {

const DWORD kDialogFlags = OFN_ENABLESIZING | OFN_EXPLORER | OFN_ENABLETEMPLATE | OFN_HIDEREADONLY;
const int kEventPath = 12;
const int kEventMissingFolder = 13;
const int kQueryRecentCount = 10;
const int kQueryFolder = 11;
const int kFolderAnswer = 259;
const UINT kDeleteTitle = IDS_PROJECT_DELETE;
// The system dialog's fields: the file name (the newer layout's combo, else the older edit) and the
// file-type combo.
const int kFileNameCombo = 1148;
const int kFileNameEdit = 1152;
const int kFileTypeCombo = 1136;

std::string WindowText(HWND window) {
    const int length = ::GetWindowTextLengthA(window);
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    const int got = ::GetWindowTextA(window, &text[0], length + 1);
    text.resize(static_cast<size_t>(got > 0 ? got : 0));
    return text;
}

std::string ComboEntry(HWND combo, int index) {
    const LRESULT length = ::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR) return std::string();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    text.resize(std::strlen(text.c_str()));
    return text;
}

void AddEntry(HWND combo, const char* text, LONG_PTR data) {
    const LRESULT index = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    if (index >= 0)
        ::SendMessageA(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}

} // namespace

IMPLEMENT_DYNAMIC(CKelFileDialog, CFileDialog)

BEGIN_MESSAGE_MAP(CKelFileDialog, CFileDialog)
ON_CBN_SELCHANGE(IDC_FILE_RECENT, OnRecentFolderChosen)
ON_WM_SIZE()
END_MESSAGE_MAP()

CKelFileDialog::CKelFileDialog(BOOL openFileDialog, const char* fileName, const char* filter, UINT flags)
    : CFileDialog(openFileDialog, NULL, fileName, kDialogFlags, filter, NULL, 0, FALSE),
      m_nDialogFlags(flags) {
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.lpTemplateName =
        MAKEINTRESOURCEA((flags & kOptionTemplate) ? IDD_FILE_DIALOG_OPTIONS : IDD_FILE_DIALOG_RECENT);
    m_ofn.Flags |= OFN_ENABLESIZING;
    m_ofn.FlagsEx |= OFN_EX_NOPLACESBAR;
}

CKelFileDialog::~CKelFileDialog() = default;

HWND CKelFileDialog::RecentCombo() const {
    return m_hWnd != NULL ? ::GetDlgItem(m_hWnd, IDC_FILE_RECENT) : NULL;
}

BOOL CKelFileDialog::OnInitDialog() {
    CFileDialog::OnInitDialog();
    if (m_ofn.Flags & OFN_EXPLORER) {
        const std::string ok = m_nTitleId == kDeleteTitle ? LoadResString(IDS_KEEP_NO) : "OK";
        SetControlText(IDOK, ok.c_str());
    }
    const struct {
        int id;
        UINT bit;
    } optional[] = {{IDC_FILE_OPTION_1, kShowOption1},
                    {IDC_FILE_OPTION_2, kShowOptions23},
                    {IDC_FILE_OPTION_3, kShowOptions23}};
    for (const auto& control : optional) {
        HWND window = ::GetDlgItem(m_hWnd, control.id);
        if (window != NULL && !(m_nDialogFlags & control.bit)) ::ShowWindow(window, SW_HIDE);
    }
    if (m_nDialogFlags & kOptionTemplate)
        CheckDlgButton(IDC_FILE_OPTION_CHECK, (m_nOptionWord & kOptionChecked) ? BST_CHECKED : BST_UNCHECKED);
    FillRecentFolders();
    return TRUE;
}

// The folder text of an entry; false when the host gave none.
bool CKelFileDialog::QueryFolder(LONG_PTR entry, char* folder) {
    LONG_PTR index = entry;
    LONG_PTR zero = 0;
    folder[0] = 0;
    const int filled = m_pHost->Query(kQueryFolder, &index, &zero, folder, kFolderAnswer);
    // Terminated whatever the host wrote.
    folder[kFolderAnswer - 1] = 0;
    return filled != 0;
}

void CKelFileDialog::FillRecentFolders() {
    HWND combo = RecentCombo();
    if (combo == NULL || m_pHost == nullptr) return;
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    if (auto* project =
            static_cast<IAudioHostProjectService*>(m_pHost->GetService(AE_HOST_SERVICE_PROJECT))) {
        AudioHostProjectRecord record = {};
        const AudioHostProjectRecord* answer = project->QueryProject(&record);
        if (answer != nullptr && answer->project != nullptr)
            AddEntry(combo, LoadResString(50056, "<Current project folder>"), kProjectFolder);
    }
    AddEntry(combo, LoadResString(50057, "<Last folder>"), kLastFolder);
    LONG_PTR zero = 0;
    const int count = m_pHost->Query(kQueryRecentCount, nullptr, &zero, nullptr, 0);
    char folder[kFolderAnswer];
    for (int i = 0; i < count; ++i)
        if (QueryFolder(i, folder)) AddEntry(combo, folder, i);

    HDC dc = ::GetDC(combo);
    HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(ANSI_VAR_FONT));
    int widest = 0;
    const LRESULT entries = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < entries; ++i) {
        const std::string text = ComboEntry(combo, i);
        SIZE size = {0, 0};
        ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        if (size.cx > widest) widest = size.cx;
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(combo, dc);
    const int width = widest + 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL);
    ::SendMessageA(combo, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

void CKelFileDialog::OnRecentFolderChosen() {
    HWND combo = RecentCombo();
    if (combo == NULL || m_pHost == nullptr) return;
    const LRESULT selected = ::SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR) return;
    LONG_PTR entry =
        static_cast<LONG_PTR>(::SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0));
    char folder[kFolderAnswer];
    QueryFolder(entry, folder);
    if (folder[0] == 0) return;
    const DWORD attributes = ::GetFileAttributesA(folder);
    // A file of that name is no folder to enter: the system dialog would choose it.
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        LONG_PTR zero = 0;
        m_pHost->NotifyEvent(kEventMissingFolder, &entry, &zero, nullptr, 0);
        FillRecentFolders();
        return;
    }
    EnterFolder(folder);
}

// The system dialog changes into a folder typed into its file-name field and confirmed.
void CKelFileDialog::EnterFolder(const char* folder) {
    HWND system = ::GetParent(m_hWnd);
    HWND field = ::GetDlgItem(system, kFileNameCombo);
    if (field == NULL) field = ::GetDlgItem(system, kFileNameEdit);
    if (field == NULL) return;
    const std::string kept = WindowText(field);
    ::SetWindowTextA(field, folder);
    ::SendMessageA(system, WM_COMMAND, IDOK, 0);
    if (::IsWindow(field)) ::SetWindowTextA(field, kept.c_str());
}

void CKelFileDialog::OnFolderChange() {
    if (m_pHost == nullptr) return;
    CString current = GetFolderPath();
    double changed = 1.0;
    m_pHost->NotifyEvent(kEventPath, nullptr, &changed, current, 0);
    HWND combo = RecentCombo();
    if (combo == NULL) return;
    CVqString folder(static_cast<const char*>(current));
    AddBackslash(folder);
    const LRESULT entries = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (int i = 0; i < entries; ++i) {
        if (ComboEntry(combo, i) == static_cast<const char*>(folder)) {
            ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            return;
        }
    }
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

BOOL CKelFileDialog::OnFileNameOK() {
    m_nOptionWord = 0;
    if ((m_nDialogFlags & kOptionTemplate) && IsDlgButtonChecked(IDC_FILE_OPTION_CHECK))
        m_nOptionWord |= kOptionChecked;
    return CFileDialog::OnFileNameOK();
}

void CKelFileDialog::OnSize(UINT, int, int) {
    HWND types = ::GetDlgItem(::GetParent(m_hWnd), kFileTypeCombo);
    HWND combo = RecentCombo();
    if (types != NULL && combo != NULL) {
        RECT client = {};
        ::GetClientRect(types, &client);
        ::SetWindowPos(combo, NULL, 0, 0, client.right, client.bottom,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    Default();
}
