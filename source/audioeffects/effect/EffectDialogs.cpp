/*
 * Passes the file dialog and the question dialogs on to one replaceable set of callbacks. The
 * three dialog functions look up their callback, answer as cancelled when it is empty, and hand
 * over the caller's arguments as bounded strings or loaded button texts. Exceptions stop at those
 * functions and also count as a cancel.
 */
#include "source/audioeffects/effect/EffectDialogs.h"

#include "dspdll/services/DspMessageBox.h"
#include "dspdll/services/HostModule.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/ResString.h"
#include "platform/mfc/MfcEntry.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr int kChosenFileEvent = 12;
// A filter pointer with a numeric value up to this is taken as a string id and never dereferenced;
// null falls in the range and gives id 0.
constexpr std::uintptr_t kLargestFilterId = 65536;
constexpr size_t kMaxFilterText = 2047;

EffectDialogHooks& Hooks() {
    static EffectDialogHooks hooks;
    return hooks;
}

char g_szResultPath[EFFECT_DIALOG_PATH_LENGTH];

std::string Text(int id) {
    return LoadResString(static_cast<unsigned int>(id));
}

// Copies text into a buffer of EFFECT_DIALOG_PATH_LENGTH characters; false when it does not fit.
bool CopyPath(char* buffer, const std::string& text) {
    // The size must stay below the limit to leave room for the terminator; on failure the buffer
    // is untouched.
    if (!buffer || text.size() >= static_cast<size_t>(EFFECT_DIALOG_PATH_LENGTH)) return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

} // namespace

char* GetFileDialogResultPath() {
    return g_szResultPath;
}

EffectDialogHooks SetEffectDialogHooks(const EffectDialogHooks& hooks) {
    EffectDialogHooks previous = Hooks();
    Hooks() = hooks;
    return previous;
}

int RunFileDialog(int titleId, char* folder, char* fileName, const char* filter, int flags,
                  int* /*folderChoice*/, char* destination, IAudioEffectHost* host, bool openMode) try {
    AFX_MANAGE_ENTRY();
    if (!destination) destination = g_szResultPath;
    // Emptied first, so a cancel leaves an empty string. The folder and fileName buffers are read
    // later and must not be the same memory.
    destination[0] = 0;

    EffectFileDialogRequest request{titleId, {}, {}, {}, 0, flags, openMode};
    if (folder) {
        request.folder.assign(folder, strnlen(folder, EFFECT_DIALOG_PATH_LENGTH - 1));
        // Removes one backslash only: "C:\Audio\" is passed as "C:\Audio".
        if (!request.folder.empty() && request.folder.back() == '\\') request.folder.pop_back();
    }
    if (fileName) request.fileName.assign(fileName, strnlen(fileName, EFFECT_DIALOG_PATH_LENGTH - 1));
    if (reinterpret_cast<std::uintptr_t>(filter) <= kLargestFilterId)
        request.filterId = static_cast<int>(reinterpret_cast<std::uintptr_t>(filter));
    else
        request.filter.assign(filter, strnlen(filter, kMaxFilterText));

    std::string chosen;
    const EffectDialogHooks& hooks = Hooks();
    // An empty or overlong path counts as a cancel, before the host is told or folder and fileName
    // change.
    if (!hooks.chooseFile || !hooks.chooseFile(request, chosen) || chosen.empty() ||
        !CopyPath(destination, chosen))
        return 0;

    if (host) {
        std::string title = Text(titleId);
        host->NotifyEvent(kChosenFileEvent, nullptr, const_cast<char*>(title.c_str()), destination, 0);
    }
    // "C:\Audio\a.wav" gives the folder "C:\Audio\", separator kept, and the name "a.wav"; without
    // a separator the folder becomes empty.
    const size_t slash = chosen.find_last_of("\\/");
    const std::string name = slash == std::string::npos ? chosen : chosen.substr(slash + 1);
    const std::string chosenFolder = slash == std::string::npos ? std::string() : chosen.substr(0, slash + 1);
    CopyPath(fileName, name);
    CopyPath(folder, chosenFolder);
    return 1;
} catch (...) {
    AfxDeleteCurrentException();
    return 0;
}

int ShowThreeReq(const char* text, int firstId, int secondId, int thirdId, int flags) try {
    AFX_MANAGE_ENTRY();
    const EffectDialogHooks& hooks = Hooks();
    if (!hooks.askThree) return IDCANCEL;
    const std::string first = Text(firstId), second = Text(secondId), third = Text(thirdId);
    // Announced only after the callback is known to exist and the texts are loaded.
    TellHostBoxOpens();
    return hooks.askThree(text ? text : "", first.c_str(), second.c_str(), third.c_str(), flags) & 0xFFFF;
} catch (...) {
    AfxDeleteCurrentException();
    return IDCANCEL;
}

bool ShowTwoReqByIds(const char* text, int firstId, int secondId, int* checkState, int flags) try {
    AFX_MANAGE_ENTRY();
    const EffectDialogHooks& hooks = Hooks();
    if (!hooks.askTwo) return false;
    const std::string first = Text(firstId), second = Text(secondId);
    TellHostBoxOpens();
    return hooks.askTwo(text ? text : "", first.c_str(), second.c_str(), checkState, flags);
} catch (...) {
    AfxDeleteCurrentException();
    return false;
}
