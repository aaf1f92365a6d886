#include "gui/dialogs/QuestionRequests.h"

#include "dspdll/services/DspMessageBox.h"
#include "dspdll/services/HostModule.h"
#include "dspdll/services/ResString.h"
#include "gui/dialogs/EffectDialogHooks.h"
#include "gui/dialogs/QuestionKeyState.h"
#include "gui/dialogs/ThreeReq.h"
#include "gui/dialogs/TwoReq.h"
#include "platform/mfc/MfcEntry.h"

#include <string>

namespace {

const DWORD kEscapePoll = 10;

std::string Text(int id) {
    return id != 0 ? std::string(LoadResString(static_cast<unsigned int>(id))) : std::string();
}

// Commands queued for this thread run before the box opens, except a cancel, which is dropped.
void DispatchPendingCommands() {
    MSG msg;
    while (::PeekMessageA(&msg, NULL, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
        if (msg.wParam == IDCANCEL) continue;
        ::DispatchMessageA(&msg);
    }
}

// Waits, pumping messages, until the Escape key is up; a quit message ends the wait and stays queued.
void WaitForEscapeRelease() {
    while (IsQuestionKeyDown(VK_ESCAPE)) {
        MSG msg;
        while (::PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        ::Sleep(kEscapePoll);
    }
}

void PrepareForBox() {
    TellHostBoxOpens();
    ::ReleaseCapture();
}

} // namespace

bool ShowTwoReq(const char* message, const char* okText, const char* cancelText, int* state, UINT flags) try {
    AFX_MANAGE_ENTRY();
    PrepareForBox();
    DispatchPendingCommands();
    if (state != nullptr && *state != 0) flags |= CTwoReq::kCheckBox;
    INT_PTR result = IDCANCEL;
    int showAgain = 0;
    {
        CTwoReq dialog(message, okText, cancelText, static_cast<int>(flags), nullptr);
        SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, QUESTION_FLAG_TWO_REQ, true);
        result = dialog.DoModal();
        SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, QUESTION_FLAG_TWO_REQ, false);
        showAgain = dialog.GetShowAgain();
    }
    if (state != nullptr) *state = showAgain;
    WaitForEscapeRelease();
    return result == IDOK;
} catch (...) {
    AfxDeleteCurrentException();
    SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, QUESTION_FLAG_TWO_REQ, false);
    return false;
}

bool ShowTwoReqByIds(const char* text, int firstId, int secondId, int* checkState, int flags) try {
    AFX_MANAGE_ENTRY();
    const std::string first = Text(firstId), second = Text(secondId);
    const EffectDialogHooks& hooks = GetEffectDialogHooks();
    if (!hooks.askTwo)
        return ShowTwoReq(text, first.c_str(), second.c_str(), checkState, static_cast<UINT>(flags));
    TellHostBoxOpens();
    return hooks.askTwo(text ? text : "", first.c_str(), second.c_str(), checkState, flags);
} catch (...) {
    AfxDeleteCurrentException();
    return false;
}

int ShowThreeReq(const char* text, int firstId, int secondId, int thirdId, int flags) try {
    AFX_MANAGE_ENTRY();
    PrepareForBox();
    const std::string first = Text(firstId), second = Text(secondId), third = Text(thirdId);
    const EffectDialogHooks& hooks = GetEffectDialogHooks();
    if (hooks.askThree)
        return hooks.askThree(text ? text : "", first.c_str(), second.c_str(), third.c_str(), flags) & 0xFFFF;
    // The host sees the flag for the whole run, not only while the dialog is built.
    SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, QUESTION_FLAG_THREE_REQ, true);
    INT_PTR result = IDCANCEL;
    {
        CThreeReq dialog(text, first.c_str(), second.c_str(), third.c_str(), nullptr, flags);
        result = dialog.DoModal();
    }
    SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, QUESTION_FLAG_THREE_REQ, false);
    // A dialog that could not be made is a cancel, not an answer of 0xFFFF.
    if (result == -1) return IDCANCEL;
    return static_cast<int>(result & 0xFFFF);
} catch (...) {
    AfxDeleteCurrentException();
    SetHostFlag(DSP_HOST_FLAG_GROUP_MESSAGES, QUESTION_FLAG_THREE_REQ, false);
    return IDCANCEL;
}
