/*
 * Drives a dialog through a list of steps, records window messages, captures message boxes and
 * paints small pictures for the dialog tests. OnInitDialog starts a step timer and a watchdog
 * timer; OnTimer then hands the dialog to the next step, or ends the run with -2 when the watchdog
 * fires. CreateShown stops both timers, so a modeless dialog takes no steps of its own and the
 * test acts on it directly. BoxLog keeps its results in statics, and Uninstall relies on an
 * earlier Install, because it puts back the hook saved there.
 */
#include "DialogTestSupport.h"

#include "platform/mfc/Mfc.h"

#include <cstdlib>
#include <cstring>

namespace dialogtest {

BEGIN_MESSAGE_MAP(CTestDialog, CVQ_BeautyDialog)
ON_WM_TIMER()
ON_WM_SIZE()
END_MESSAGE_MAP()

BOOL CTestDialog::OnInitDialog() {
    CVQ_BeautyDialog::OnInitDialog();
    ++inits;
    nextStep = 0;
    SetTimer(kStepTimer, 20);
    SetTimer(kWatchdogTimer, 60000);
    if (onInit) onInit(*this);
    return TRUE;
}

void CTestDialog::OnTimer(UINT_PTR id) {
    if (id == kWatchdogTimer) {
        watchdogFired = true;
        EndDialog(-2);
        return;
    }
    // Ticks that come after the last step do nothing; the dialog then stays open until something
    // ends it.
    if (id != kStepTimer || nextStep >= steps.size()) return;
    // The step may end the dialog, delete it or run a modal loop of its own.
    Step step = steps[nextStep++];
    // The index is already advanced and the step copied, so a nested modal loop goes on with the
    // next step, and a step that deletes the dialog leaves nothing here that touches it.
    step(*this);
}

void CTestDialog::OnSize(UINT type, int cx, int cy) {
    CVQ_BeautyDialog::OnSize(type, cx, cy);
    // Stays the last statement: the callback may delete the dialog.
    if (onSize) onSize(*this);
}

bool CTestDialog::CreateShown(int x, int y) {
    if (!Create(m_nIDHelp, nullptr)) return false;
    KillTimer(kStepTimer);
    KillTimer(kWatchdogTimer);
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    return true;
}

LRESULT CRecorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg = {};
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    messages.push_back(msg);
    return CWnd::WindowProc(message, wParam, lParam);
}

int CRecorder::Count(UINT message) const {
    int n = 0;
    for (const MSG& msg : messages)
        if (msg.message == message) ++n;
    return n;
}

int BoxLog::calls = 0;
std::string BoxLog::text;

namespace {

AFX_MESSAGEBOX_HOOK g_previousHook = nullptr;

int WINAPI CaptureBox(HWND, LPCSTR text, LPCSTR, UINT) {
    ++BoxLog::calls;
    BoxLog::text = text != nullptr ? text : "";
    return IDOK;
}

} // namespace

void BoxLog::Install() {
    calls = 0;
    text.clear();
    g_previousHook = AfxSetMessageBoxHook(&CaptureBox);
}

void BoxLog::Uninstall() {
    AfxSetMessageBoxHook(g_previousHook);
}

SmartPointer<CVQ_DIB> MakePicture(int w, int h, COLORREF colour) {
    SmartPointer<CVQ_DIB> picture(new CVQ_DIB);
    if (!picture->Create(w, h, 24, 0)) return SmartPointer<CVQ_DIB>();
    PaintPicture(picture.Get(), RECT{0, 0, w, h}, colour);
    return picture;
}

void PaintPicture(CVQ_DIB* picture, const RECT& rect, COLORREF colour) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        BYTE* row = picture->GetScanLine(y);
        for (int x = rect.left; x < rect.right; ++x) {
            // 24-bit rows hold three bytes a pixel in the order blue, green, red.
            row[x * 3] = GetBValue(colour);
            row[x * 3 + 1] = GetGValue(colour);
            row[x * 3 + 2] = GetRValue(colour);
        }
    }
}

void Click(CWnd* button) {
    if (button == nullptr || button->GetSafeHwnd() == NULL) return;
    RECT rect = {};
    button->GetClientRect(&rect);
    const LPARAM at = MAKELPARAM(rect.right / 2, rect.bottom / 2);
    HWND window = button->GetSafeHwnd();
    ::SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    // The press alone may destroy the button, so the handle is checked before the release is sent.
    if (::IsWindow(window)) ::SendMessageA(window, WM_LBUTTONUP, 0, at);
}

std::string OutputFolder() {
    const char* bin = std::getenv("BUILD_BIN_DIR");
    if (bin != nullptr) return std::string("Z:") + bin;
    // Run by hand: the temporary folder, never the working folder.
    char temp[MAX_PATH] = {};
    const DWORD n = ::GetTempPathA(MAX_PATH, temp);
    std::string folder = n > 0 && n < MAX_PATH ? temp : ".";
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return folder;
}

} // namespace dialogtest
