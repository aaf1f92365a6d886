#include "gui/dialogs/EffectDialogHooks.h"
#include "gui/dialogs/QuestionRequests.h"
#include "gui/dialogs/RunFileDialog.h"
#include "tests/support/CancellingDialogs.h"
#include "tests/support/SubstituteHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct DialogHooksScope {
    explicit DialogHooksScope(const EffectDialogHooks& hooks) : previous(SetEffectDialogHooks(hooks)) {}
    ~DialogHooksScope() { SetEffectDialogHooks(previous); }
    EffectDialogHooks previous;
};

} // namespace

TEST(EffectDialogs, CancellingHooksAnswerEveryQuestionCancelled) {
    DialogHooksScope scope{CancellingDialogHooks()};
    char folder[EFFECT_DIALOG_PATH_LENGTH] = "C:\\x\\";
    char name[EFFECT_DIALOG_PATH_LENGTH] = "a.gp06";
    std::strcpy(GetFileDialogResultPath(), "stale");
    EXPECT_EQ(0, RunFileDialog(50001, folder, name, "x (*.x)|*.x||", 0, nullptr, nullptr, nullptr, true));
    EXPECT_STREQ("", GetFileDialogResultPath());
    EXPECT_STREQ("a.gp06", name);
    EXPECT_EQ(IDCANCEL, ShowThreeReq("?", 50012, 50005, 50011, 0));
    EXPECT_FALSE(ShowTwoReqByIds("?", 50005, 50012, nullptr, 32));
}

TEST(EffectDialogs, ChosenFileComesBackInTheBuffers) {
    EffectFileDialogRequest seen{};
    EffectDialogHooks hooks = CancellingDialogHooks();
    hooks.chooseFile = [&](const EffectFileDialogRequest& r, std::string& path) {
        seen = r;
        path = "D:\\presets\\Front.gp06";
        return true;
    };
    DialogHooksScope scope{hooks};
    // Records the 8-byte value that comes with the notice.
    struct CValueHost : CSubstituteHost {
        int NotifyEvent(int code, void* data, void* value, const char* text, int n) override {
            values.push_back(value ? *static_cast<double*>(value) : -1.0);
            seenData = data;
            return CSubstituteHost::NotifyEvent(code, data, value, text, n);
        }
        std::vector<double> values;
        void* seenData = this;
    } host;
    char folder[EFFECT_DIALOG_PATH_LENGTH] = "C:\\start\\";
    char name[EFFECT_DIALOG_PATH_LENGTH] = "old";
    char destination[EFFECT_DIALOG_PATH_LENGTH] = {};
    ASSERT_EQ(1,
              RunFileDialog(50001, folder, name, reinterpret_cast<const char*>(static_cast<INT_PTR>(50027)),
                            4, nullptr, destination, &host, false));
    EXPECT_EQ("C:\\start", seen.folder) << "trailing backslash removed";
    EXPECT_EQ("old", seen.fileName);
    EXPECT_EQ(50027, seen.filterId);
    EXPECT_EQ(4, seen.flags);
    EXPECT_FALSE(seen.openMode);
    EXPECT_STREQ("D:\\presets\\Front.gp06", destination);
    EXPECT_STREQ("Front.gp06", name);
    EXPECT_STREQ("D:\\presets\\", folder);
    ASSERT_EQ(1u, host.events.size());
    EXPECT_EQ("D:\\presets\\Front.gp06", host.events[0].first);
    EXPECT_EQ("12", host.events[0].second);
    ASSERT_EQ(1u, host.values.size());
    EXPECT_EQ(0.0, host.values[0]) << "0.0: a file was chosen";
    EXPECT_EQ(nullptr, host.seenData);
}

TEST(EffectDialogs, QuestionsGetTheirButtonTexts) {
    std::string texts;
    EffectDialogHooks hooks = CancellingDialogHooks();
    hooks.askThree = [&](const char* text, const char* a, const char* b, const char* c, int) {
        texts = std::string(text) + "|" + a + "|" + b + "|" + c;
        return 0x10005;
    };
    hooks.askTwo = [&](const char*, const char* a, const char* b, int* check, int flags) {
        texts = std::string(a) + "|" + b;
        if (check) *check = flags;
        return true;
    };
    DialogHooksScope scope{hooks};
    EXPECT_EQ(EFFECT_DIALOG_THIRD_BUTTON, ShowThreeReq("Q", 50012, 50005, 50011, 0));
    EXPECT_EQ("Q|New file name|&Cancel|Overwrite", texts);
    int check = 0;
    EXPECT_TRUE(ShowTwoReqByIds("Q", 50005, 50012, &check, 32));
    EXPECT_EQ("&Cancel|New file name", texts);
    EXPECT_EQ(32, check);
}
