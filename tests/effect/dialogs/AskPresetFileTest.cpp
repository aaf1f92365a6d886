// The preset file loop: asks again for an opened file that does not exist, gives the chosen extension.
#include "source/audioeffects/effect/AskPresetFile.h"
#include "gui/dialogs/EffectDialogHooks.h"
#include "gui/dialogs/QuestionRequests.h"
#include "gui/dialogs/RunFileDialog.h"
#include "tests/support/CancellingDialogs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Script {
    std::vector<std::string> choices; // "" cancels the dialog
    std::vector<bool> firstButton;    // answers to the question
    size_t dialogs = 0;
    size_t questions = 0;
};

struct ScriptScope {
    explicit ScriptScope(Script& script) {
        EffectDialogHooks hooks = CancellingDialogHooks();
        hooks.chooseFile = [&script](const EffectFileDialogRequest&, std::string& path) {
            if (script.dialogs >= script.choices.size()) return false;
            path = script.choices[script.dialogs++];
            return !path.empty();
        };
        hooks.askTwo = [&script](const char*, const char*, const char*, int*, int) {
            return script.questions < script.firstButton.size() ? script.firstButton[script.questions++]
                                                                : true;
        };
        previous = SetEffectDialogHooks(hooks);
    }
    ~ScriptScope() { SetEffectDialogHooks(previous); }
    EffectDialogHooks previous;
};

std::string ExistingFile() {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    std::string path = std::string(folder) + "askpreset_" + std::to_string(GetCurrentProcessId()) + ".fxp";
    if (FILE* f = std::fopen(path.c_str(), "wb")) std::fclose(f);
    return path;
}

} // namespace

TEST(AskPresetFile, OpenWithCheckAsksUntilAFileExists) {
    const std::string existing = ExistingFile();
    const std::string missing = existing + ".missing.fxp";
    struct Case {
        int mode;
        bool check;
        std::vector<std::string> choices;
        std::vector<bool> firstButton;
        int answer;
        size_t dialogs, questions;
    };
    const Case cases[] = {
        {1, true, {missing, missing, existing}, {false, false}, 1, 3, 2}, // new name twice, then found
        {2, true, {missing}, {true}, 0, 1, 1},                            // first button gives up
        {1, true, {missing, ""}, {false}, 0, 2, 1},                       // cancelled on the second round
        {1, false, {missing}, {}, 1, 1, 0},                               // no check
        {0, true, {missing}, {}, 1, 1, 0},                                // save mode: no check
        {1, true, {""}, {}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Script script;
        script.choices = c.choices;
        script.firstButton = c.firstButton;
        ScriptScope scope(script);
        char folder[EFFECT_DIALOG_PATH_LENGTH] = "";
        char name[EFFECT_DIALOG_PATH_LENGTH] = "";
        const AudioEffectPresetFileRequest request = {nullptr, c.mode, "", c.check};
        EXPECT_EQ(c.answer, AskPresetFile(1, folder, name, "All|*.*||", 0, nullptr, nullptr, &request))
            << "mode " << c.mode << ", " << c.choices.size() << " choices";
        EXPECT_EQ(c.dialogs, script.dialogs);
        EXPECT_EQ(c.questions, script.questions);
    }
    DeleteFileA(existing.c_str());
}

TEST(AskPresetFile, TheRequestedExtensionIsGiven) {
    const std::string existing = ExistingFile();
    const std::string stem = existing.substr(0, existing.size() - 4);
    Script script;
    script.choices = {stem + ".txt", stem};
    script.firstButton = {false};
    ScriptScope scope(script);
    char folder[EFFECT_DIALOG_PATH_LENGTH] = "";
    char name[EFFECT_DIALOG_PATH_LENGTH] = "";
    const AudioEffectPresetFileRequest request = {nullptr, 1, "fxp", true};
    EXPECT_EQ(1, AskPresetFile(1, folder, name, "All|*.*||", 0, nullptr, nullptr, &request));
    EXPECT_EQ(stem + ".fxp", GetFileDialogResultPath()) << "found with the extension given";
    EXPECT_EQ(2u, script.dialogs) << "a differing extension stays part of the name: that file is missing";
    EXPECT_EQ(1u, script.questions);
    DeleteFileA(existing.c_str());
}
