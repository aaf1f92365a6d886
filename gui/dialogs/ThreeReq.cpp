#include "gui/dialogs/ThreeReq.h"

#include "dspdll/services/ResString.h"
#include "gui/dialogs/QuestionTextMeasure.h"
#include "resources/resource.h"

namespace {

const int kWidenBy = 40;
const int kManyLines = 6;

void MoveChild(CWnd* dialog, int id, int dx, int dy, int growX, int growY) {
    CWnd* child = dialog->GetDlgItem(id);
    if (child == nullptr) return;
    RECT rect = {};
    child->GetWindowRect(&rect);
    dialog->ScreenToClient(&rect);
    child->MoveWindow(rect.left + dx, rect.top + dy, rect.right - rect.left + growX,
                      rect.bottom - rect.top + growY, TRUE);
}

} // namespace

BEGIN_MESSAGE_MAP(CThreeReq, CDialog)
ON_BN_CLICKED(IDC_REQ_THIRD, OnThirdButton)
END_MESSAGE_MAP()

CThreeReq::CThreeReq(const char* message, const char* first, const char* second, const char* third,
                     CWnd* parent, int flags)
    : CVQ_BeautyDialog(IDD_THREE_REQ, parent, 0), m_message(message ? message : ""),
      m_first(first ? first : ""), m_second(second ? second : ""), m_third(third ? third : ""),
      m_nReqFlags(flags) {}

void CThreeReq::OnThirdButton() {
    EndDialog(IDC_REQ_THIRD);
}

BOOL CThreeReq::OnInitDialog() {
    CDialog::OnInitDialog();
    const char* caption = LoadResString(IDS_QUESTION_CAPTION);
    if (caption != nullptr && *caption != 0) SetWindowText(caption);
    SetDlgItemText(IDC_REQ_MESSAGE, m_message);
    SetDlgItemText(IDOK, m_first);
    SetDlgItemText(IDCANCEL, m_second);
    SetDlgItemText(IDC_REQ_THIRD, m_third);

    CWnd* text = GetDlgItem(IDC_REQ_MESSAGE);
    if (text == nullptr) return TRUE;
    if (m_nReqFlags & kLeftAligned) text->ModifyStyle(0x3, 0);
    RECT client = {};
    text->GetClientRect(&client);
    // Measured with the font the control's DC holds: none is selected.
    HDC dc = ::GetDC(text->m_hWnd);
    const QuestionTextMeasure measure = MeasureQuestionText(dc, m_message);
    SIZE line = {0, 0};
    ::GetTextExtentPoint32A(dc, "DUMMY", 5, &line);
    ::ReleaseDC(text->m_hWnd, dc);

    int dx = 0, lines = measure.lines;
    if (measure.widestWord > client.right) {
        dx = (measure.widestWord - client.right) / 2 + 1;
        lines = measure.lines + 1;
    } else if (m_nReqFlags & kWiden) {
        dx = kWidenBy;
    }
    const int dy = lines > kManyLines ? (lines - kManyLines) * line.cy : 0;
    if (dx <= 0 && dy <= 0) return TRUE;

    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (GetWindowPlacement(&placement)) {
        placement.rcNormalPosition.right += dx;
        placement.rcNormalPosition.bottom += dy;
        SetWindowPlacement(&placement);
    }
    for (int id : {IDOK, IDC_REQ_THIRD, IDCANCEL})
        MoveChild(this, id, dx / 2, dy, 0, 0);
    MoveChild(this, IDC_REQ_GROUP, 0, 0, dx, dy);
    MoveChild(this, IDC_REQ_MESSAGE, 0, 0, dx, dy);
    return TRUE;
}
