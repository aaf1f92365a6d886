/*
 * Checks presets from their names to their use: marker prefixes parsed by Create, storage in
 * lists, comparison with the current parameter values, selection, and loading from ini files. A
 * preset holds values for parameter ids; selecting it writes them to the effect, and the match
 * functions go the other way and look for the preset that fits the current values. Both directions
 * share the parameters set up by NewEffect, so a test that selects a preset changes what later
 * searches in it find. The mark on a preset is a separate state, set by its name or by a mask and
 * not by its values.
 */
#include "tests/support/SettingsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives the effect back through Release instead of delete, also when a failed ASSERT ends a test
// early.
struct EffectDeleter {
    void operator()(CSettingsEffect* e) const { e->Release(true); }
};
using EffectPtr = std::unique_ptr<CSettingsEffect, EffectDeleter>;

// An effect with parameters 0 ("gain", -50..12) and 1 ("mix", 0..100).
EffectPtr NewEffect() {
    EffectPtr e(new CSettingsEffect());
    e->AddParameter(0, "gain", -50.0f, 12.0f, 0.0f);
    // The defaults 0 and 50 are also the starting values, so a preset holding exactly these
    // matches a new effect.
    e->AddParameter(1, "mix", 0.0f, 100.0f, 50.0f);
    return e;
}

} // namespace

TEST(PresetNames, MarkersAndLongNames) {
    struct Case {
        const char* given;
        int selector;
        const char* name;
        int separator, disabled, current, mask;
    };
    // Markers are read from the front in the order __, --, ++, and the digits between ++ and # are
    // a hex mask. With mask 3, selector 2 shares a bit and makes the preset current, selector 4
    // shares none, and selector 0 accepts it. "++" without a mask is current even for selector 8.
    // Markers at the end, as in "Plain__", belong to the name.
    const Case cases[] = {
        {"__--++3#Warm", 0, "Warm", 1, 1, 1, 3},
        {"__--++3#Warm", 4, "Warm", 1, 1, 0, 3},
        {"--++3#Warm", 2, "Warm", 0, 1, 1, 3},
        {"++Plain", 0, "Plain", 0, 0, 1, 0},
        {"++0#Flat", 8, "Flat", 0, 0, 1, -1}, // a written 0 gives all bits
        {"++#Direct", 8, "Direct", 0, 0, 1, 0},
        {"++xy#Bad", 0, "Bad", 0, 0, 0, 0},            // no hex digits: mask 0, not current
        {"++Abcdef#Far", 0, "Abcdef#Far", 0, 0, 1, 0}, // '#' beyond position 4
        {"Plain__", 0, "Plain__", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The caller owns what Create returns, so it goes straight into a unique_ptr.
        std::unique_ptr<AudioEffectPreset> p(
            AudioEffectPreset::Create(c.given, nullptr, nullptr, 0, c.selector));
        ASSERT_TRUE(p);
        EXPECT_STREQ(c.name, p->name) << c.given;
        EXPECT_EQ(c.separator, p->separatorBefore) << c.given;
        EXPECT_EQ(c.disabled, p->disabled) << c.given;
        EXPECT_EQ(c.current, p->current) << c.given << " selector " << c.selector;
        EXPECT_EQ(c.mask, p->mask) << c.given;
    }

    const std::string longName(70, 'n');
    std::unique_ptr<AudioEffectPreset> p(AudioEffectPreset::Create(longName.c_str(), nullptr, nullptr, 0, 0));
    // A name holds up to 64 characters. 70 are cut to 61 plus three dots, 64 again, while a name
    // of exactly 64 is kept whole.
    EXPECT_EQ(std::string(61, 'n') + "...", p->name);
    const std::string exact(64, 'e');
    p.reset(AudioEffectPreset::Create(exact.c_str(), nullptr, nullptr, 0, 0));
    EXPECT_EQ(exact, p->name);
}

TEST(PresetMatch, ToleranceTable) {
    struct Case {
        float preset, current;
        bool matches;
    };
    // The tolerance grows with the size of the value: a difference of 0.00005 passes at 100, while
    // the smaller 0.00001 fails at 0. The row with -100 shows that the magnitude counts, not the
    // sign.
    const Case cases[] = {
        {0.0000005f, 0.0f, true},  {0.00001f, 0.0f, false},      {100.00005f, 100.0f, true},
        {100.001f, 100.0f, false}, {-100.00005f, -100.0f, true}, {0.0f, 0.0f, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.matches, PresetValueMatches(c.preset, c.current, AE_PRESET_TOLERANCE))
            << c.preset << " against " << c.current;
}

TEST(Presets, EmptyListsAnswerNeutrally) {
    EffectPtr e = NewEffect();
    char d = 7, s = 7;
    EXPECT_EQ(0, e->GetPresetCount(0));
    EXPECT_EQ(-1, e->GetPresetNumber(0));
    EXPECT_STREQ("", e->GetFirstPresetName(&d, 0));
    EXPECT_STREQ("", e->GetNextPresetName(&s, &d, 1));
    EXPECT_STREQ("", e->GetPresetName(0, 5));
    EXPECT_STREQ("", e->GetFirstPresetDisplayName(&d, 0)) << "an enumeration still ends";
    EXPECT_FALSE(e->HasPresetList(0));
    EXPECT_FALSE(e->HasPreset(0, 0));
    EXPECT_EQ(-1, e->FindPresetForIDs(nullptr, 0, 0));
    // The result is the tolerance in force after the call. 2 and 0 are refused and leave it alone,
    // so the last call still returns 0.5.
    EXPECT_EQ(0.000001f, e->SetPresetTolerance(2.0f));
    EXPECT_EQ(0.5f, e->SetPresetTolerance(0.5f));
    EXPECT_EQ(0.5f, e->SetPresetTolerance(0.0f));
}

TEST(Presets, AdditionsAndLookups) {
    EffectPtr e = NewEffect();
    const float v[2] = {-6.0f, 50.0f};
    const int ids[2] = {0, 1};
    EXPECT_EQ(AE_ERR_NAME, e->AddPreset("", v, ids, 2, 0, 0, nullptr));
    EXPECT_EQ(AE_ERR_NAME, e->AddPreset(nullptr, v, ids, 2, 0, 0, nullptr));
    EXPECT_EQ(AE_ERR_ARRAY, e->AddPreset("x", v, ids, 0, 0, 0, nullptr));
    EXPECT_EQ(AE_ERR_ARRAY, e->AddPreset("x", nullptr, ids, 2, 0, 0, nullptr));
    // Presets are kept in lists 0 and 1; 2 is refused.
    EXPECT_EQ(AE_ERR_ARGUMENT, e->AddPreset("x", v, ids, 2, 2, 0, nullptr));
    EXPECT_FALSE(e->HasPresetList(0)) << "failed additions create nothing";

    EXPECT_EQ(0, e->AddPreset("Quiet", v, ids, 2, 0, 0, "Level\\"));
    EXPECT_EQ(0, e->AddPresetFloat("__Loud", v, 2, 0, 0, nullptr));
    // Inserting after index 0 moves "Loud" from index 1 to 2, so preset numbers are positions and
    // not lasting ids.
    EXPECT_EQ(0, e->AddPresetEx(0, "Middle", v, ids, 2, 0, 0)) << "after the first";
    EXPECT_EQ(3, e->GetPresetCount(0));
    EXPECT_STREQ("Middle", e->GetPresetName(1, 0));
    EXPECT_STREQ("Loud", e->GetPresetName(2, 0));
    // The search ignores case and compares the name without its "__" marker.
    EXPECT_EQ(2, e->FindPresetByName("LOUD", 0));
    EXPECT_EQ(-1, e->FindPresetByName("", 0));

    // Starts at 9 so that the 0 expected below proves the call wrote it.
    char sep = 0, dis = 9;
    EXPECT_STREQ("Quiet", e->GetFirstPresetName(&dis, 0));
    EXPECT_EQ(0, dis);
    EXPECT_STREQ("Middle", e->GetNextPresetName(&sep, &dis, 0));
    EXPECT_STREQ("Loud", e->GetNextPresetName(&sep, &dis, 0));
    // The separator comes from the "__" in front of "Loud". The empty string of the next call ends
    // the list.
    EXPECT_EQ(1, sep);
    EXPECT_STREQ("", e->GetNextPresetName(&sep, &dis, 0));
    EXPECT_STREQ("Quiet", e->GetFirstPresetDisplayName(&dis, 0));
    EXPECT_STREQ("Middle", e->GetNextPresetDisplayName(&sep, &dis, 0));
}

TEST(Presets, MatchingAndSelection) {
    EffectPtr e = NewEffect();
    const int ids[2] = {0, 1};
    const float p0[2] = {0.0f, 50.0f};
    const float p1[2] = {-6.0f, 50.0f};
    const float p2[2] = {-6.0f, 80.0f};
    e->AddPreset("Default", p0, ids, 2, 0, 0, nullptr);
    e->AddPreset("Minus6", p1, ids, 2, 0, 0, nullptr);
    e->AddPreset("Minus6Wet", p2, ids, 2, 0, 0, nullptr);
    // Goes into list 1 with the same values as "Minus6Wet", so the searches in list 0 must not
    // count it.
    e->AddPreset("Other", p2, ids, 2, 1, 0, nullptr);

    EXPECT_EQ(0, e->GetPresetNumber(0));
    // The number is input as well as output: -100 on entry suppresses the search and comes back
    // unchanged, while the 0 used further down lets the search run and is replaced by 1.
    int number = -100;
    EXPECT_STREQ("", e->GetMatchingPresetName(&number, 0)) << "-100 asks for no search";
    EXPECT_EQ(-100, number);

    // Puts the flags into the opposite state first, so that the checks show what SelectPreset
    // itself sets and clears.
    e->ClearStateFlags(EFFECT_DEFAULT);
    e->SetStateFlags(EFFECT_CHANGED);
    e->changes.clear();
    EXPECT_EQ(0, e->SelectPreset(1, 0, 0));
    EXPECT_EQ(-6.0f, e->GetParameterValueByID(0, nullptr, 0, 0));
    EXPECT_EQ(std::vector<int>{-1}, e->changes) << "one change notice for all values";
    EXPECT_TRUE(e->TestStateFlags(EFFECT_DEFAULT, 0, false, ""));
    number = 0;
    EXPECT_STREQ("Minus6", e->GetMatchingPresetName(&number, 0));
    EXPECT_EQ(1, number);

    // Preset 0 of list 0 counts as a reset: it sets the reset flag and clears the changed flag.
    // Index 0 of list 1, selected below, writes its values but touches none of these flags.
    EXPECT_EQ(0, e->SelectPreset(0, 0, 0));
    EXPECT_TRUE(e->TestStateFlags(EFFECT_WAS_RESETED, 0, false, ""));
    EXPECT_FALSE(e->TestStateFlags(EFFECT_CHANGED, 0, false, ""));

    e->ClearStateFlags(EFFECT_DEFAULT | EFFECT_WAS_RESETED);
    e->SetStateFlags(EFFECT_CHANGED);
    EXPECT_EQ(0, e->SelectPreset(0, 0, 1));
    EXPECT_FALSE(e->TestStateFlags(EFFECT_DEFAULT | EFFECT_WAS_RESETED, 0, false, "")) << "list 1: no flags";
    EXPECT_TRUE(e->TestStateFlags(EFFECT_CHANGED, 0, false, ""));
    EXPECT_EQ(80.0f, e->GetParameterValueByID(1, nullptr, 0, 0));

    // Now gain -6, mix 80.
    const int onlyGain[1] = {0};
    EXPECT_EQ(2, e->GetPresetNumber(0));
    // With gain alone compared, presets 1 and 2 both fit -6 and the first one wins. Comparing mix
    // 80 as well leaves preset 2, as the full search above shows.
    EXPECT_EQ(1, e->FindPresetForIDs(onlyGain, 1, 0));
    EXPECT_EQ(0, e->FindPresetForIDs(nullptr, 0, 0)) << "nothing compared: the first matches";
    const int ignoreMix[1] = {1};
    EXPECT_EQ(1, e->FindPresetIgnoringIDs(ignoreMix, 1, 0));
    // The fourth argument is the index after which the search begins: from 0 it finds 1, from 1 it
    // finds 2, and from 2 nothing is left.
    EXPECT_EQ(1, e->FindPresetWithValue(0, 0, 0, 0, -6.0f));
    EXPECT_EQ(2, e->FindPresetWithValue(0, 0, 0, 1, -6.0f));
    EXPECT_EQ(-1, e->FindPresetWithValue(0, 0, 0, 2, -6.0f));
}

TEST(Presets, MarksAndMaskSelection) {
    EffectPtr e = NewEffect();
    const int ids[1] = {0};
    const float a[1] = {-10.0f}, b[1] = {-20.0f};
    e->AddPreset("++1#A", a, ids, 1, 0, 0, nullptr);
    e->AddPreset("++2#B", b, ids, 1, 0, 2, nullptr);
    int number = -1;
    ASSERT_NE(nullptr, e->GetMarkedPreset(0, &number));
    EXPECT_EQ(0, number);

    // Mask 2 shares no bit with A's mask 1 but does with B's 2, so the mark moves to index 1.
    EXPECT_EQ(1, e->MarkPresetByMask(2, 0));
    e->GetMarkedPreset(0, &number);
    EXPECT_EQ(1, number) << "only one current preset";
    // Index -2 stands for the marked preset, here B with gain -20.
    EXPECT_EQ(0, e->SelectPreset(-2, 0, 0));
    EXPECT_EQ(-20.0f, e->GetParameterValueByID(0, nullptr, 0, 0));

    // No preset has bit 4, and the old mark is lost all the same. Selecting by -2 then has nothing
    // to refer to and fails.
    EXPECT_EQ(-1, e->MarkPresetByMask(4, 0));
    EXPECT_EQ(nullptr, e->GetMarkedPreset(0, &number));
    EXPECT_EQ(-1, number);
    EXPECT_EQ(AE_ERR_ARGUMENT, e->SelectPreset(-2, 0, 0));

    // Two presets marked by their names: a new mark clears the current (first) one only.
    const float c[1] = {-30.0f};
    // Empties the list, so the three additions start again at index 0.
    e->ClearPresets(-1);
    e->AddPreset("++1#A", a, ids, 1, 0, 0, nullptr);
    e->AddPreset("++4#B", b, ids, 1, 0, 0, nullptr);
    e->AddPreset("++2#C", c, ids, 1, 0, 2, nullptr);
    EXPECT_EQ(2, e->MarkPresetByMask(2, 0));
    EXPECT_EQ(0, e->GetPreset(0, 0)->current);
    EXPECT_EQ(1, e->GetPreset(1, 0)->current) << "not the current preset: its mark stays";
    EXPECT_EQ(1, e->GetPreset(2, 0)->current);

    e->ClearPresets(-1);
    EXPECT_FALSE(e->HasPresetList(0));
}

TEST(Presets, ParameterMenuFiles) {
    const std::string path = TempPath("menu.ini");
    // The section names the preset and the keys are parameter names; a suffix such as _max
    // addresses a limit. The profile functions need a full path, or they look in the Windows
    // directory.
    WritePrivateProfileStringA("Bright", "gain", "-3.5", path.c_str());
    WritePrivateProfileStringA("Bright", "mix", "nan", path.c_str());
    WritePrivateProfileStringA("Bright", "SubMenu", "Sets", path.c_str());
    WritePrivateProfileStringA("Bright", "mix_max", "90", path.c_str());

    EffectPtr e = NewEffect();
    AudioEffectMenuTable table;
    // With false for range mode the section becomes one preset in list 0, and the table gets an
    // entry under menu id 5.
    EXPECT_TRUE(e->LoadParameterMenu(path.c_str(), "Bright", false, 5, &table, 0, 0, 0));
    ASSERT_EQ(1, e->GetPresetCount(0));
    AudioEffectPreset* p = e->GetPreset(0, 0);
    // Fatal, because the next lines dereference both value pointers.
    ASSERT_EQ(2, p->count);
    EXPECT_EQ(-3.5f, *p->values[0]);
    EXPECT_EQ(50.0f, *p->values[1]) << "a value that is no number gives the default";
    // The file says "Sets"; the backslash is added on loading, in the preset and in the table
    // alike.
    EXPECT_STREQ("Sets\\", p->subMenu);
    ASSERT_EQ(1u, table.entries.size());
    EXPECT_EQ(5, table.entries[0].menuId);
    ASSERT_EQ(1u, table.entries[0].presets.size());
    EXPECT_EQ("Sets\\", table.entries[0].presets[0].subMenu);

    // Range mode: the value read becomes the default, missing limits stay.
    EXPECT_TRUE(e->LoadParameterMenu(path.c_str(), "Bright", true, 5, &table, 0, 0, 0));
    float minValue = 0, maxValue = 0, def = 0;
    e->GetParameterRangeByID(0, &minValue, &maxValue, &def, 0, 0);
    EXPECT_EQ(-50.0f, minValue);
    EXPECT_EQ(-3.5f, def);
    e->GetParameterRangeByID(1, &minValue, &maxValue, &def, 0, 0);
    EXPECT_EQ(90.0f, maxValue);
    EXPECT_EQ(2u, table.entries[0].ranges.size());

    EXPECT_FALSE(e->LoadParameterMenu(TempPath("missing.ini").c_str(), "X", false, 1, nullptr, 0, 0, 0));
    DeleteFileA(path.c_str());
}
