// The file dialog and the question dialogs that the effect framework opens. Until the skinned dialogs
// are built every call answers "cancelled"; tests install their answers through SetEffectDialogHooks.
#pragma once

#include "platform/WinCommon.h"

#include <functional>
#include <string>

class IAudioEffectHost;

// Size of the folder, file-name and destination buffers of RunFileDialog.
constexpr int EFFECT_DIALOG_PATH_LENGTH = MAX_PATH;
// Answer of ShowThreeReq for its third button (the first is IDOK, the second IDCANCEL).
constexpr int EFFECT_DIALOG_THIRD_BUTTON = 5;

// Shows the file dialog. folder and fileName (EFFECT_DIALOG_PATH_LENGTH characters, in/out) give the
// start and receive the choice; filter is a string id (below 65537, as MAKEINTRESOURCE) or a text of at
// most 2047 characters; flags 4 selects the second template; destination null: the shared result path.
// 1 when a file was chosen (its full path in the destination), 0 when cancelled (destination emptied).
int RunFileDialog(int titleId, char* folder, char* fileName, const char* filter, int flags, int* folderChoice,
                  char* destination, IAudioEffectHost* host, bool openMode);
// The module's shared result-path buffer (EFFECT_DIALOG_PATH_LENGTH characters).
char* GetFileDialogResultPath();

// Asks a question with three buttons given by string id; answers IDOK, IDCANCEL or
// EFFECT_DIALOG_THIRD_BUTTON for the first, second and third button.
int ShowThreeReq(const char* text, int firstId, int secondId, int thirdId, int flags);
// Asks a question with two buttons given by string id; true for the first button.
bool ShowTwoReqByIds(const char* text, int firstId, int secondId, int* checkState, int flags);

// What the dialogs would show, for the replacement hooks.
struct EffectFileDialogRequest {
    int titleId;
    std::string folder; // without trailing backslash
    std::string fileName;
    std::string filter; // the text, or empty for a string id
    int filterId;       // the string id, or 0 for a text
    int flags;
    bool openMode;
};

// Replacement answers. chooseFile fills the chosen full path and answers true, or answers false
// (cancelled); askThree answers a button id; askTwo answers whether the first button was pressed.
struct EffectDialogHooks {
    std::function<bool(const EffectFileDialogRequest&, std::string&)> chooseFile;
    std::function<int(const char* text, const char* first, const char* second, const char* third, int flags)>
        askThree;
    std::function<bool(const char* text, const char* first, const char* second, int* checkState, int flags)>
        askTwo;
};

// Installs hooks (an empty member answers "cancelled"); answers the previous set.
EffectDialogHooks SetEffectDialogHooks(const EffectDialogHooks& hooks);
