#include "gui/dialogs/TwoReq.h"

#include "dspdll/services/ResString.h"
#include "gui/core/VQPlacement.h"
#include "gui/dialogs/QuestionKeyState.h"
#include "gui/dialogs/QuestionTextMeasure.h"
#include "resources/resource.h"

namespace {

const int kShortMessage = 80;
const int kShrink = -25;
const int kGrowMany = 25;
const int kGrowWiden = 35;
const int kWidenBy = 40;
const int kManyLines = 6;

// The control's rectangle in the dialog's client coordinates.
bool ChildRect(CWnd* dialog, int id, RECT* rect) {
    CWnd* child = dialog->GetDlgItem(id);
    if (child == nullptr) return false;
    child->GetWindowRect(rect);
    dialog->ScreenToClient(rect);
    return true;
}

void MoveChild(CWnd* dialog, int id, int dx, int dy, int grow, int growY) {
    RECT rect = {};
    if (!ChildRect(dialog, id, &rect)) return;
    dialog->GetDlgItem(id)->MoveWindow(rect.left + dx, rect.top + dy, rect.right - rect.left + grow,
                                       rect.bottom - rect.top + growY, TRUE);
}

} // namespace

BEGIN_MESSAGE_MAP(CTwoReq, CDialog)
END_MESSAGE_MAP()

CTwoReq::CTwoReq(const char* message, const char* okText, const char* cancelText, int flags, CWnd* parent)
    : CVQ_BeautyDialog((flags & kCheckBox) ? IDD_TWO_REQ_CHECK : IDD_TWO_REQ, parent, 0),
      m_message(message ? message : ""), m_okText(okText ? okText : ""),
      m_cancelText(cancelText ? cancelText : ""), m_nReqFlags(flags) {}

CTwoReq::~CTwoReq() {
    // The button only shows the icon; it is freed once the window is gone.
    if (GetSafeHwnd() != NULL) DestroyWindow();
    if (m_hIcon != NULL) ::DestroyIcon(m_hIcon);
}

BOOL CTwoReq::OnInitDialog() {
    CDialog::OnInitDialog();
    const char* caption = LoadResString(IDS_QUESTION_CAPTION);
    if (caption != nullptr && *caption != 0) SetWindowText(caption);

    int dx = 0, dy = 0;
    if (CWnd* text = GetDlgItem(IDC_REQ_MESSAGE)) {
        if (m_nReqFlags & kLeftAligned) text->ModifyStyle(0x3, 0);
        RECT client = {};
        text->GetClientRect(&client);
        HDC dc = ::GetDC(text->m_hWnd);
        HGDIOBJ old = ::SelectObject(dc, ::GetStockObject(ANSI_VAR_FONT));
        const QuestionTextMeasure measure = MeasureQuestionText(dc, m_message);
        ::SelectObject(dc, old);
        ::ReleaseDC(text->m_hWnd, dc);
        int lines = measure.lines;
        if (measure.widestWord > client.right) {
            lines = measure.lines + 1;
            dx = (measure.widestWord - client.right) / 2 + 1;
        } else if (m_nReqFlags & kWiden) {
            dx = kWidenBy;
        }
        if (lines > kManyLines)
            dy = kGrowMany;
        else if (m_nReqFlags & kWiden)
            dy = kGrowWiden;
    }

    SetDlgItemText(IDC_REQ_MESSAGE, m_message);
    SetDlgItemText(IDOK, m_okText);
    SetDlgItemText(IDCANCEL, m_cancelText);

    if (m_nReqFlags & (kOneCentred | kOneRight)) PlaceSingleButton();
    if (m_nReqFlags & kCheckBox) {
        CheckDlgButton(IDC_REQ_DONT_SHOW, BST_UNCHECKED);
        RECT check = {}, text = {};
        if ((m_nReqFlags & kCheckAtText) && ChildRect(this, IDC_REQ_DONT_SHOW, &check) &&
            ChildRect(this, IDC_REQ_MESSAGE, &text))
            GetDlgItem(IDC_REQ_DONT_SHOW)
                ->MoveWindow(text.left, check.top, check.right - check.left, check.bottom - check.top, TRUE);
    }
    if (m_nReqFlags & kIcon) {
        HANDLE icon = ::LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDI_QUESTION_BOX), IMAGE_ICON, 0,
                                   0, LR_DEFAULTCOLOR | LR_DEFAULTSIZE);
        if (icon != NULL) {
            if (m_hIcon != NULL) ::DestroyIcon(m_hIcon);
            m_hIcon = static_cast<HICON>(icon);
            SendDlgItemMessage(IDC_REQ_ICON, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
            if (CWnd* holder = GetDlgItem(IDC_REQ_ICON)) ShowControlWindow(holder, SW_SHOW);
        }
    }

    // A short message shrinks the dialog; a long one that fits leaves it where the template puts it.
    if (m_message.GetLength() < kShortMessage && dy == 0) dy = kShrink;
    if (dx != 0 || dy != 0) Resize(dx, dy);
    if (IsQuestionKeyDown(VK_ESCAPE)) m_nEscapeLatch = 1;
    return TRUE;
}

void CTwoReq::PlaceSingleButton() {
    RECT ok = {}, client = {};
    GetClientRect(&client);
    if (ChildRect(this, IDOK, &ok)) {
        const int width = ok.right - ok.left;
        int left = client.right / 2 - width / 2;
        if (m_nReqFlags & kOneRight) {
            const int below = client.bottom - ok.bottom;
            left = client.right - width - (below >= 6 ? below : 5);
        }
        GetDlgItem(IDOK)->MoveWindow(left, ok.top, width, ok.bottom - ok.top, TRUE);
    }
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) {
        cancel->ShowWindow(SW_HIDE);
        cancel->EnableWindow(FALSE);
    }
}

void CTwoReq::Resize(int dx, int dy) {
    MoveChild(this, IDOK, dx / 2, dy, 0, 0);
    MoveChild(this, IDCANCEL, 3 * dx / 2, dy, 0, 0);
    MoveChild(this, IDC_REQ_DONT_SHOW, dx / 2, dy, 0, 0);
    MoveChild(this, IDC_REQ_SEPARATOR, 0, dy, 2 * dx, 0);
    MoveChild(this, IDC_REQ_MESSAGE, 0, 0, 2 * dx, dy);
    RECT window = {};
    GetWindowRect(&window);
    const int width = window.right - window.left + 2 * dx;
    const int height = window.bottom - window.top + dy;
    SetWindowPos(nullptr, ::GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2,
                 ::GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CTwoReq::StoreShowAgain() {
    if (m_nReqFlags & kCheckBox) m_nShowAgain = IsDlgButtonChecked(IDC_REQ_DONT_SHOW) ? 0 : 1;
}

void CTwoReq::OnOK() {
    StoreShowAgain();
    CDialog::OnOK();
}

void CTwoReq::OnCancel() {
    // A cancel from the Escape press that opened the dialog is ignored once.
    if (m_nEscapeLatch == 0 && IsWindowVisible()) {
        StoreShowAgain();
        CDialog::OnCancel();
        return;
    }
    m_nEscapeLatch = 0;
}
