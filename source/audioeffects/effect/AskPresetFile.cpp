// The file-dialog loop of preset files.
#include "source/audioeffects/effect/AskPresetFile.h"

#include "gui/dialogs/QuestionRequests.h"
#include "gui/dialogs/RunFileDialog.h"
#include "dspdll/services/DllPath.h"
#include "dspdll/services/ResString.h"
#include "foundation/VqString.h"
#include "resources/resource.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kQuestionFlags = 32;

bool FileExists(const char* path) {
    const DWORD attributes = ::GetFileAttributesA(path);
    // A folder of that name does not count as a file, nor does a path whose attributes cannot be
    // read.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The question's text: the format's one "%s" receives the path on a line of its own.
std::string MissingFileText(const char* path) {
    const std::string format = LoadResString(IDS_FILE_NOT_EXIST, "The file:\n%s\ndoes not exist.");
    const std::string argument = std::string("\n") + path + "\n";
    // The placeholder is replaced by hand rather than by a printf call, so other percent signs in
    // a translated text or in the path stay plain characters. A text without "%s" is returned as
    // it is.
    const size_t at = format.find("%s");
    if (at == std::string::npos) return format;
    return format.substr(0, at) + argument + format.substr(at + 2);
}

} // namespace

int AskPresetFile(int titleId, char* folder, char* fileName, const char* filter, int flags, int* optionWord,
                  char* destination, const AudioEffectPresetFileRequest* request) {
    const bool openMode = !request || request->mode != 0;
    for (;;) {
        const int result = RunFileDialog(titleId, folder, fileName, filter, flags, optionWord, destination,
                                         request ? request->host : nullptr, openMode);
        if (result == 0) return 0;
        // Points at the buffer the dialog filled, so the extension change below is made in place
        // and the caller sees it. That buffer must hold EFFECT_DIALOG_PATH_LENGTH characters.
        char* path = destination ? destination : GetFileDialogResultPath();
        if (request && request->extension && *request->extension) {
            CVqString changed(path);
            // Done before the existence test, so the test looks at the final name.
            ChangeExtension(changed, request->extension, true, true);
            std::snprintf(path, EFFECT_DIALOG_PATH_LENGTH, "%s", static_cast<const char*>(changed));
        }
        // Only modes 1 and 2 with checkExists set can go round the loop again; a save returns
        // here.
        if (!request || !request->checkExists || (request->mode != 1 && request->mode != 2)) return result;
        if (FileExists(path)) return result;
        // A nonzero answer ends as if nothing had been chosen; zero opens the dialog again with
        // the same folder and name buffers.
        if (ShowTwoReqByIds(MissingFileText(path).c_str(), IDS_CANCEL, IDS_NEW_NAME, nullptr, kQuestionFlags))
            return 0;
    }
}
