// The preset file loop: asks again for an opened file that does not exist, gives the chosen extension.
#include "source/audioeffects/effect/AskPresetFile.h"
#include "gui/dialogs/EffectDialogHooks.h"
#include "gui/dialogs/QuestionRequests.h"
#include "gui/dialogs/RunFileDialog.h"
#include "tests/support/CancellingDialogs.h"
#include "tests/support/DialogAnswerer.h"
#include "resources/resource.h"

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

// The loop as a user sees it: the open dialog, the missing-file question and a second choice, answered
// by a test timer.
TEST(AskPresetFile, AMissingFileAsksAndTheSecondChoiceIsTaken) {
    const EffectDialogHooks previous = SetEffectDialogHooks(EffectDialogHooks());
    const std::string existing = ExistingFile();
    const size_t slash = existing.find_last_of('\\');
    char folder[EFFECT_DIALOG_PATH_LENGTH] = {};
    std::snprintf(folder, sizeof folder, "%s", existing.substr(0, slash + 1).c_str());
    char name[EFFECT_DIALOG_PATH_LENGTH] = "";
    std::string question, firstButton, secondButton;
    CDialogAnswerer answerer({CDialogAnswerer::TypeFileName("missing-preset.fxp"),
                              CDialogAnswerer::Question([&](HWND dialog) {
                                  question = CDialogAnswerer::ItemText(dialog, 10000);
                                  firstButton = CDialogAnswerer::ItemText(dialog, IDOK);
                                  secondButton = CDialogAnswerer::ItemText(dialog, IDCANCEL);
                                  CDialogAnswerer::Press(dialog, IDCANCEL);
                                  return true;
                              }),
                              CDialogAnswerer::TypeFileName(existing.substr(slash + 1))});
    const AudioEffectPresetFileRequest request = {nullptr, 1, "", true};
    const int result =
        AskPresetFile(IDS_SETUP_NAME, folder, name, "Presets (*.fxp)|*.fxp||", 0, nullptr, nullptr, &request);
    SetEffectDialogHooks(previous);
    EXPECT_FALSE(answerer.WatchdogFired());
    EXPECT_EQ(3u, answerer.StepsDone());
    EXPECT_EQ(1, result);
    EXPECT_EQ(0, lstrcmpiA(existing.c_str(), GetFileDialogResultPath())) << GetFileDialogResultPath();
    EXPECT_NE(std::string::npos, question.find("missing-preset.fxp")) << question;
    EXPECT_NE(std::string::npos, question.find("does not exist")) << question;
    EXPECT_EQ("&Cancel", firstButton);
    EXPECT_EQ("New file name", secondButton);
    DeleteFileA(existing.c_str());
}
