#include "gui/dialogs/RunFileDialog.h"

#include "dspdll/services/DllPath.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/ResString.h"
#include "gui/dialogs/EffectDialogHooks.h"
#include "gui/dialogs/KelFileDialog.h"
#include "platform/mfc/MfcEntry.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const int kEventPath = 12;
const std::uintptr_t kLargestFilterId = 0x10000;
const size_t kMaxFilterText = 2047;

char g_szResultPath[EFFECT_DIALOG_PATH_LENGTH];

// A caller's buffer as text: up to its terminator within EFFECT_DIALOG_PATH_LENGTH characters.
std::string BufferText(const char* buffer) {
    return buffer != nullptr ? std::string(buffer, strnlen(buffer, EFFECT_DIALOG_PATH_LENGTH - 1))
                             : std::string();
}

bool Terminated(const char* buffer) {
    return std::memchr(buffer, 0, EFFECT_DIALOG_PATH_LENGTH) != nullptr;
}

void CopyInto(char* buffer, const std::string& text) {
    if (buffer != nullptr) std::memcpy(buffer, text.c_str(), text.size() + 1);
}

// The chosen path's parts, or false when the path or a part does not fit the callers' buffers.
bool SplitChoice(const std::string& path, std::string* folder, std::string* name) {
    if (path.empty() || path.size() >= static_cast<size_t>(EFFECT_DIALOG_PATH_LENGTH)) return false;
    char drive[_MAX_DRIVE] = {}, directory[_MAX_DIR] = {}, title[_MAX_FNAME] = {}, extension[_MAX_EXT] = {};
    _splitpath(path.c_str(), drive, directory, title, extension);
    char joined[_MAX_PATH] = {};
    _makepath(joined, nullptr, nullptr, title, extension);
    *name = joined;
    _makepath(joined, drive, directory, nullptr, nullptr);
    *folder = joined;
    return true;
}

// The system dialog; true with the chosen path.
bool ChooseInDialog(int titleId, const std::string& folder, const std::string& fileName,
                    const std::string& filter, int flags, int* optionWord, IAudioEffectHost* host,
                    bool openMode, std::string* chosen) {
    CKelFileDialog dialog(openMode ? TRUE : FALSE, fileName.c_str(), filter.c_str(),
                          static_cast<UINT>(flags));
    dialog.m_pHost = host;
    dialog.m_nOptionWord = optionWord != nullptr ? *optionWord : 0;
    dialog.m_nTitleId = static_cast<UINT>(titleId);
    const std::string title = LoadResString(static_cast<unsigned int>(titleId));
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    dialog.m_ofn.lpstrTitle = title.c_str();
    dialog.m_ofn.nFilterIndex = 0;
    dialog.m_ofn.lStructSize = sizeof(OPENFILENAMEA);
    if (dialog.DoModal() != IDOK) return false;
    *chosen = static_cast<const char*>(dialog.GetPathName());
    if (optionWord != nullptr) *optionWord = dialog.m_nOptionWord;
    return true;
}

} // namespace

char* GetFileDialogResultPath() {
    return g_szResultPath;
}

int RunFileDialog(int titleId, char* folder, char* fileName, const char* filter, int flags, int* optionWord,
                  char* output, IAudioEffectHost* host, bool openMode) try {
    if (output == nullptr) output = g_szResultPath;
    output[0] = 0;
    std::string filterText;
    int filterId = 0;
    if (reinterpret_cast<std::uintptr_t>(filter) <= kLargestFilterId) {
        filterId = static_cast<int>(reinterpret_cast<std::uintptr_t>(filter));
        if (filterId != 0) filterText = LoadResString(static_cast<unsigned int>(filterId));
    } else {
        filterText.assign(filter, strnlen(filter, kMaxFilterText));
    }
    AFX_MANAGE_ENTRY();
    if (folder != nullptr && Terminated(folder)) RemoveBackslash(folder);
    std::string initialFolder = BufferText(folder);
    if (initialFolder.size() >= 2 && initialFolder.back() == '\\') initialFolder.pop_back();
    const std::string initialName = BufferText(fileName);

    std::string chosen;
    int options = optionWord != nullptr ? *optionWord : 0;
    const EffectDialogHooks& hooks = GetEffectDialogHooks();
    if (hooks.chooseFile) {
        const EffectFileDialogRequest request{
            titleId,  initialFolder, initialName, filterId ? std::string() : filterText,
            filterId, flags,         openMode};
        if (!hooks.chooseFile(request, chosen)) return 0;
    } else if (!ChooseInDialog(titleId, initialFolder, initialName, filterText, flags, &options, host,
                               openMode, &chosen)) {
        return 0;
    }

    std::string chosenFolder, chosenName;
    if (!SplitChoice(chosen, &chosenFolder, &chosenName)) return 0;
    if (host != nullptr) {
        double fileChosen = 0.0;
        host->NotifyEvent(kEventPath, nullptr, &fileChosen, chosen.c_str(), 0);
    }
    CopyInto(fileName, chosenName);
    CopyInto(folder, chosenFolder);
    CopyInto(output, chosen);
    if (optionWord != nullptr) *optionWord = options;
    return 1;
} catch (...) {
    AfxDeleteCurrentException();
    return 0;
}
