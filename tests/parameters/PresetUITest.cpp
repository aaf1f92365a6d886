// The preset-list UI object through commands 41 to 43: a backup copy that brings the settings back.
#include "source/audioeffects/effects/Volume.h"
#include "source/audioeffects/parameters/AFXPresetUI.h"
#include "tests/support/SubstituteHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A volume effect that records each change code before passing it to CVolume, so the test can see
// that a restore announces its values. The override has to forward the call, or the base class
// would miss its own changes.
class CNoticedVolume : public CVolume {
public:
    CNoticedVolume() : CVolume(1.0f, 1.0f, nullptr) {}
    int OnParameterChanged(int code) override {
        changes.push_back(code);
        return CVolume::OnParameterChanged(code);
    }
    std::vector<int> changes;
};

float ValueOf(IAudioEffect* effect, int id) {
    return effect->GetParameterValueByID(id, nullptr, 0, 0);
}

} // namespace

TEST(PresetUI, RestoreBringsBackTheValuesOfItsCreation) {
    CSubstituteHost host;
    CNoticedVolume* effect = new CNoticedVolume();
    effect->SetHost(&host);
    effect->SetParameterValueByID(VOLUME_ID_LEFT_DB, -6.0f, false, true, 0, 0);

    // Command 41 hands the object back as an integer, hence the cast. It is called after left was
    // set to -6, so the backup holds left -6 and right 0.
    CAFXPresetUI* ui = reinterpret_cast<CAFXPresetUI*>(effect->Command(41, nullptr, nullptr, 0, 0));
    ASSERT_NE(nullptr, ui);
    EXPECT_EQ(effect, ui->effect);
    ASSERT_NE(nullptr, ui->backup);
    EXPECT_NE(static_cast<IAudioEffect*>(effect), ui->backup) << "a real copy";

    effect->SetParameterValueByID(VOLUME_ID_LEFT_DB, 3.0f, false, true, 0, 0);
    effect->SetParameterValueByID(VOLUME_ID_RIGHT_DB, -12.0f, false, true, 0, 0);
    // Drops the codes of the two edits above, so whatever is recorded afterwards comes from
    // command 42.
    effect->changes.clear();
    EXPECT_EQ(reinterpret_cast<INT_PTR>(ui), effect->Command(42, ui, nullptr, 0, 0));
    EXPECT_FLOAT_EQ(-6.0f, ValueOf(effect, VOLUME_ID_LEFT_DB));
    EXPECT_FLOAT_EQ(0.0f, ValueOf(effect, VOLUME_ID_RIGHT_DB));
    EXPECT_FALSE(effect->changes.empty()) << "the restored values are announced";
    EXPECT_FLOAT_EQ(-6.0f, ValueOf(ui->backup, VOLUME_ID_LEFT_DB)) << "the backup stays as it was";

    EXPECT_EQ(reinterpret_cast<INT_PTR>(ui), effect->Command(43, ui, nullptr, 0, 0));
    EXPECT_EQ(0, effect->Command(42, nullptr, nullptr, 0, 0));
    EXPECT_EQ(0, effect->Command(43, nullptr, nullptr, 0, 0));

    // An object without a backup has nothing to restore, so command 42 answers 0 as it does for a
    // null object.
    CAFXPresetUI withoutBackup(effect, &host, 0, nullptr);
    EXPECT_EQ(0, effect->Command(42, &withoutBackup, nullptr, 0, 0));
    EXPECT_EQ(0, effect->Release(false));
}
