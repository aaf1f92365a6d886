// The replaceable answers of the library's file dialog and questions. Without a hook the dialogs open;
// a hook set for a call answers in their place (tests keep a dialog from waiting for a person).
#pragma once

#include <functional>
#include <string>

// What the file dialog would show, for the replacement hook.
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

// Installs hooks (an empty member lets that dialog open); answers the previous set.
EffectDialogHooks SetEffectDialogHooks(const EffectDialogHooks& hooks);
// The hooks in force.
const EffectDialogHooks& GetEffectDialogHooks();
