/*
 * Puts a probe effect and a substitute host through the parts of the effect base that need no
 * audio: switches, capabilities, numbered properties, layouts, the format record and names. The
 * fixture supplies a fresh host and effect for each test, which changes state through setters and
 * reads it back through getters. The host's change service and the probe's own list record the
 * notifications, so tests that count them may first empty those lists. The last test also writes
 * to disk beside the running module.
 */
#include "source/audioeffects/effect/EffectIds.h"
#include "tests/support/ProbeEffect.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The effect keeps the address of the host, so the host must stay declared first: it is then built
// before the effect and destroyed after it.
struct Switches : ::testing::Test {
    CSubstituteHost host;
    CProbeEffect effect{&host};
};

} // namespace

TEST_F(Switches, SetActiveAndRestore) {
    EXPECT_TRUE(effect.IsActive(false));
    // With the third argument true the bypass set here is also remembered for RestoreActive.
    EXPECT_TRUE(effect.SetActive(false, false, true));
    EXPECT_FALSE(effect.IsActive(false));
    EXPECT_FALSE(effect.IsReady());
    // Activating the effect in between shows that the bypass found after the restore comes from
    // the remembered state. RestoreActive returns the resulting active state, hence false here and
    // true further down, where nothing is remembered any more.
    EXPECT_TRUE(effect.SetActive(true, false, false));
    EXPECT_FALSE(effect.RestoreActive()) << "bypassed again";
    EXPECT_FALSE(effect.IsActive(false));
    EXPECT_FALSE(effect.TestSwitchBits(0x10)) << "the saved state is used once";
    EXPECT_TRUE(effect.SetActive(true, false, false));
    EXPECT_TRUE(effect.RestoreActive());
    EXPECT_TRUE(effect.TestChangedFlag(false, false));
}

TEST_F(Switches, CapabilitiesForbidBypassAndSwitch1) {
    // The two added capability bits make the effect refuse both bypass and switch 1, so each
    // setter returns false and the state stays as it was built.
    CProbeEffect fixed(&host, 3 | 0x200 | 0x100);
    EXPECT_FALSE(fixed.SetActive(false, false, false));
    EXPECT_TRUE(fixed.IsActive(false));
    EXPECT_FALSE(fixed.SetSwitch1(true, false, false));
    EXPECT_FALSE(fixed.IsSwitch1Set(false));
    // SetSwitches returns the switch word in force afterwards, not an error code. With both
    // requested bits refused that word is 0.
    EXPECT_EQ(0, fixed.SetSwitches(AE_SWITCH_1 | AE_SWITCH_BYPASS, false));
}

TEST_F(Switches, Switch1AndRestore) {
    EXPECT_TRUE(effect.SetSwitch1(true, false, true));
    EXPECT_TRUE(effect.IsSwitch1Set(false));
    EXPECT_TRUE(effect.changed.empty()) << "switch 1 changes without notify";
    EXPECT_TRUE(effect.SetSwitch1(false, false, false));
    EXPECT_TRUE(effect.RestoreSwitch1());
    EXPECT_TRUE(effect.IsSwitch1Set(false));
}

TEST_F(Switches, SetSwitchesReportsChangesToService11) {
    effect.changed.clear();
    // The host's notice holds the new switch word first and the reported change second. Bit 0x40
    // is therefore in the first value but missing from the second.
    EXPECT_EQ(AE_SWITCH_BYPASS | 0x40, effect.SetSwitches(AE_SWITCH_BYPASS | 0x40, true));
    ASSERT_EQ(1u, host.changeService.switchNotices.size());
    EXPECT_EQ(AE_SWITCH_BYPASS | 0x40, host.changeService.switchNotices[0].first);
    EXPECT_EQ(AE_SWITCH_BYPASS, host.changeService.switchNotices[0].second);
    EXPECT_EQ(std::vector<int>{-1}, effect.changed);

    // Of the two bits only 0x40 changes here, as bypass was set already, so neither list grows.
    effect.SetSwitches(AE_SWITCH_BYPASS, false);
    EXPECT_EQ(1u, host.changeService.switchNotices.size()) << "bit 0x40 is not reported";
    EXPECT_EQ(1u, effect.changed.size());
}

TEST_F(Switches, RefusedActivationChangesNothing) {
    // The effect has to be bypassed first, since the refusal is tested on the way back to active.
    // The lists are emptied afterwards so that any entry must come from the refused call.
    effect.SetActive(false, false, false);
    host.changeService.switchNotices.clear();
    effect.changed.clear();
    // A hook answer of -1 refuses the activation. SetSwitches(0) then returns the old word, with
    // bypass still set.
    effect.hook252 = -1;
    EXPECT_EQ(AE_SWITCH_BYPASS, effect.SetSwitches(0, true));
    EXPECT_FALSE(effect.IsActive(false));
    EXPECT_TRUE(host.changeService.switchNotices.empty());
    EXPECT_TRUE(effect.changed.empty());
    EXPECT_EQ(1, effect.GetRefCount()) << "the reference taken meanwhile was dropped";
}

TEST_F(Switches, CapabilityChangesAreNoticed) {
    effect.ClearStateFlags(EFFECT_CHANGED);
    // The return value is the whole capability word after the change: 0x1803 becomes 0x1883 here,
    // and clearing 0x80 brings back 0x1803.
    EXPECT_EQ(0x1803 | 0x80, effect.SetCapabilities(0x80));
    EXPECT_TRUE(effect.TestChangedFlag(true, false));
    // Passing true to TestChangedFlag also resets the flag, so the call above has used it up.
    // Setting a bit that is already set does not raise it again.
    effect.SetCapabilities(0x80);
    EXPECT_FALSE(effect.TestChangedFlag(true, false)) << "not newly set";
    EXPECT_EQ(0x1803, effect.ClearCapabilities(0x80));
    EXPECT_TRUE(effect.TestChangedFlag(true, false));
    effect.SetCapabilities(0);
    // Two calls setting 0x80 and one clearing it make three notices. The repeated set is noticed
    // although it left the changed flag alone, while SetCapabilities(0) adds nothing.
    ASSERT_EQ(3u, host.changeService.capabilityNotices.size());
    EXPECT_EQ(std::make_pair(0x80, false), host.changeService.capabilityNotices[2]);
    EXPECT_TRUE(effect.TestCapabilities(0x1));
    EXPECT_FALSE(effect.TestCapabilities(0x80));
}

TEST_F(Switches, Properties) {
    struct Step {
        int number, value, result;
    } sets[] = {
        {1, 22050, AE_OK},
        {2, 1, -1},
        {3, 1, -1},
        {4, 5, AE_OK},
        {5, 9, AE_ERR_LAYOUT},
        {11, 3, AE_ERR_LAYOUT},
        {11, 7, AE_OK},
        {15, 1, -1},
        {16, 4096, AE_OK},
        {17, 1, -1},
        {18, 1, -1},
        {19, 12, AE_OK},
        {99, 1, -1},
    };
    // The steps share one effect and build on each other. Property 11 first refuses 3 and then
    // takes 7, and the reads below expect that 7.
    for (const Step& s : sets)
        EXPECT_EQ(s.result, effect.SetProperty(s.number, s.value)) << s.number;
    struct Read {
        int number, expected;
    } gets[] = {{1, 22050}, {2, 2}, {3, 2}, {4, 5}, {5, 0}, {11, 7}, {12, 0}, {15, 0}, {16, 4096}, {19, 12}};
    for (const Read& r : gets) {
        // No row expects -99, so a read that returns AE_OK without storing a value would show up.
        int value = -99;
        EXPECT_EQ(AE_OK, effect.GetProperty(r.number, &value)) << r.number;
        EXPECT_EQ(r.expected, value) << r.number;
    }
    EXPECT_EQ(AE_ERR_NULL, effect.GetProperty(1, nullptr));
    int value = 0;
    EXPECT_EQ(-1, effect.GetProperty(99, &value));
}

TEST_F(Switches, DataBufferCountIsBounded) {
    struct Case {
        int requested, expected;
    } cases[] = {{2, 2}, {40, 32}, {-3, 0}, {1, 1}};
    // The count is clamped to 0 to 32 rather than refused: 40 is stored as 32 and -3 as 0, and
    // both writes still return AE_OK. The last row shows that a count can go up again after 0.
    for (const Case& c : cases) {
        EXPECT_EQ(AE_OK, effect.SetProperty(12, c.requested)) << c.requested;
        int value = -1;
        effect.GetProperty(12, &value);
        EXPECT_EQ(c.expected, value) << c.requested;
    }
}

TEST_F(Switches, InputLayoutFollowsCapabilities) {
    CProbeEffect stereo(&host, 3 | 0x8);
    EXPECT_EQ(AE_OK, stereo.SetProperty(4, 5));
    int value = 0;
    stereo.GetProperty(4, &value);
    EXPECT_EQ(5, value);
    // With capability 0x8 an input layout of 5 gives 7 in property 11 and in the format record,
    // the same step as the row {0x8, 5, 7} of the layout table further down.
    stereo.GetProperty(11, &value);
    EXPECT_EQ(7, value);
    EXPECT_EQ(7, stereo.GetFormat()->layout);
    // A refused input layout does not keep the earlier one: property 4 drops from 5 to 0.
    EXPECT_EQ(AE_ERR_LAYOUT, stereo.SetProperty(4, 8));
    stereo.GetProperty(4, &value);
    EXPECT_EQ(0, value);
}

TEST_F(Switches, StereoCountsAsMonoUnderSwitch2000) {
    effect.SetProperty(11, 7);
    effect.GetFormat()->blockBytes = 1000;
    effect.GetFormat()->channels = 2;
    effect.SetSwitches(0x2000, false);
    int value = 0;
    effect.GetProperty(2, &value);
    EXPECT_EQ(2, value) << "mode -1: no rule";
    // The rule needs both switch 0x2000 and a valid mode. With mode 3 the two channels read as 1,
    // layout 7 as 5 and the 1000 block bytes as 500.
    effect.GetFormat()->mode = 3;
    struct Read {
        int number, expected;
    } gets[] = {{2, 1}, {11, 5}, {17, 500}, {18, 3}};
    for (const Read& r : gets) {
        effect.GetProperty(r.number, &value);
        EXPECT_EQ(r.expected, value) << r.number;
    }
}

TEST_F(Switches, LayoutInfoAndSampleTypes) {
    // Capability 0x10 moves layout 4 to 5 and 6 to 7, while 0x8 moves 4 to 6 and 5 to 7. Both
    // together take 4 to 7, and the unknown query 9 gives 0.
    struct Case {
        int capabilities, query, expected;
    } cases[] = {{3, 4, 4}, {0x18, 4, 7}, {0x8, 4, 6},  {0x10, 4, 5}, {0x8, 5, 7},
                 {3, 5, 5}, {3, 6, 6},    {0x10, 6, 7}, {3, 7, 7},    {3, 9, 0}};
    for (const Case& c : cases) {
        CProbeEffect probe(&host, c.capabilities);
        EXPECT_EQ(c.expected, probe.GetLayoutInfo(c.query)) << c.capabilities << " " << c.query;
    }
    EXPECT_TRUE(effect.IsSampleTypeSupported(0x10, false));
    EXPECT_FALSE(effect.IsSampleTypeSupported(0x40, false));
    EXPECT_TRUE(effect.IsSampleTypeSupported(0x40, true));
    // 0x50 joins 0x10 and 0x40 but is refused, so the argument names one type and is not a mask.
    EXPECT_FALSE(effect.IsSampleTypeSupported(0x50, true));
}

TEST_F(Switches, SetFormatKeepsTheOwnerWord) {
    effect.GetFormat()->ownerWord = 0x00050001;
    // Copied by value, so the edits below do not reach the record that MakeRecord handed out.
    AudioEffectFormat record = *CProbeEffect::MakeRecord(nullptr);
    record.ownerWord = 77;
    record.channels = 2;
    effect.SetFormat(&record);
    EXPECT_EQ(0x00050001u, effect.GetFormat()->ownerWord);
    EXPECT_EQ(2, effect.GetChannelCount());
    EXPECT_EQ(&host, effect.GetFormat()->host) << "a null host becomes the effect's";
    effect.SetFormat(nullptr);
    record.prepareOnPlay = 1;
    effect.SetFormatLayout(&record);
    EXPECT_EQ(1, effect.GetFormat()->prepareOnPlay);
    EXPECT_EQ(-1, effect.GetFormatMode());
}

TEST_F(Switches, IdentityAndInfo) {
    EXPECT_EQ(3, effect.GetEffectID(false));
    EXPECT_STREQ("no effect", effect.GetName());
    struct Family {
        int id, family;
    } families[] = {{22, 5},  {38, 5},   {39, 0},  {401, 5},  {61, 3},
                    {188, 3}, {203, 10}, {210, 4}, {239, 15}, {192, 0}};
    for (const Family& f : families) {
        effect.SetEffectID(f.id, false);
        EXPECT_EQ(f.family, effect.GetEffectFamily()) << f.id;
    }
    effect.SetEffectID(AE_ID_VOLUME, false);
    effect.SetActive(false, false, false);
    AudioEffectInfo info;
    // The pattern makes untouched bytes visible: reserved32 must have been set to 0, while
    // reserved37 must still hold 0xAB.
    std::memset(&info, 0xAB, sizeof info);
    EXPECT_EQ(AE_ERR_NULL, effect.GetEffectInfo(nullptr));
    EXPECT_EQ(AE_OK, effect.GetEffectInfo(&info));
    EXPECT_STREQ("Volume", info.name);
    EXPECT_EQ(192, info.effectId);
    EXPECT_EQ(1, info.floatBlocks);
    EXPECT_EQ(1, info.signalHook);
    EXPECT_EQ(0, info.editor);
    EXPECT_EQ(static_cast<unsigned>(AE_SWITCH_BYPASS), info.switches);
    EXPECT_EQ(EFFECT_OPENED, info.state);
    EXPECT_EQ(48000, info.sampleRate);
    EXPECT_EQ(1, info.channels);
    EXPECT_EQ(0, info.reserved32);
    EXPECT_EQ(0, info.dataBuffers);
    EXPECT_EQ(0xAB, info.reserved37[0]) << "nothing past the record's fields is written";

    EXPECT_TRUE(effect.IsDspDllEffect());
    EXPECT_EQ(32, effect.GetMaxChannels());
    EXPECT_EQ(nullptr, effect.GetSubEffect());
    EXPECT_EQ(&host, effect.GetHost());
    // A null host is ignored and the earlier one stays in place.
    effect.SetHost(nullptr);
    EXPECT_EQ(&host, effect.GetHost());
    EXPECT_EQ('V', effect.GetFirstChar("Volume"));
    EXPECT_EQ(0, effect.GetFirstChar(nullptr));
    EXPECT_EQ(static_cast<int>(sizeof(CAudioEffect)), effect.GetObjectSizeForTest());
    effect.FreeMemory(nullptr);
    // The array is handed over to FreeMemory, so nothing here deletes it.
    effect.FreeMemory(new unsigned char[8]);
}

TEST_F(Switches, NameExCutsAndBoundsTheSuffix) {
    // The length includes the terminator: 9 leaves room for the eight characters of "Volume_G",
    // and 4 for "Vol". Groups are padded to two digits but not cut to two, so 2 gives 02 and 123
    // stays 123. A group of -1 adds no suffix.
    struct Case {
        int id, kind, length, group;
        const char* expected;
    } cases[] = {
        {192, AE_KIND_PLAIN, 64, -1, "Volume"},
        {192, AE_KIND_PLAIN, 64, 2, "Volume_G02"},
        {192, AE_KIND_PLAIN, 9, 2, "Volume_G"},
        {192, AE_KIND_PLAIN, 4, 2, "Vol"},
        {192, AE_KIND_PLAIN, 7, 123, "Volume"},
        {192, AE_KIND_PLAIN, 12, 123, "Volume_G123"},
        {1, AE_KIND_SUBCHAIN, 64, 0, "Audio Effect Chain_G00"},
    };
    for (const Case& c : cases) {
        effect.SetEffectID(c.id, false);
        effect.kind = c.kind;
        char buffer[80];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_TRUE(effect.GetNameEx(buffer, c.length, c.group));
        EXPECT_STREQ(c.expected, buffer) << c.length << " " << c.group;
        EXPECT_EQ('x', buffer[c.length]) << "wrote past the length";
    }
    EXPECT_FALSE(effect.GetNameEx(nullptr, 10, 0));
    char one[1] = {'x'};
    // One byte holds just the terminator, so the call reports failure but still leaves an empty
    // string.
    EXPECT_FALSE(effect.GetNameEx(one, 1, 0));
    EXPECT_EQ(0, one[0]);
}

namespace {
// A sub-chain whose display name ends in a blank and a digit.
struct CDenEffect : CProbeEffect {
    const char* GetName() override { return "Den 1"; }
};
} // namespace

TEST_F(Switches, NameExOfASubChainDropsTheNumber) {
    CDenEffect den;
    den.kind = AE_KIND_SUBCHAIN;
    char buffer[32];
    EXPECT_TRUE(den.GetNameEx(buffer, sizeof buffer, 2));
    EXPECT_STREQ("Den_G02", buffer);
    den.kind = AE_KIND_PLAIN;
    EXPECT_TRUE(den.GetNameEx(buffer, sizeof buffer, -1));
    EXPECT_STREQ("Den 1", buffer);
}

TEST_F(Switches, LanguagePathSitsBesideTheModule) {
    char module[MAX_PATH] = {};
    ASSERT_NE(0u, GetModuleFileNameA(nullptr, module, MAX_PATH));
    std::string folder(module);
    // Erasing from one past the last backslash keeps the separator, so names can be appended
    // directly.
    folder.erase(folder.find_last_of('\\') + 1);
    effect.SetEffectID(AE_ID_VOLUME, false);
    EXPECT_EQ(folder + "Language\\Volume", std::string(effect.GetLanguageDllPath()));

    // The display name as the translation file of the folder gives it.
    const std::string language = folder + "Language";
    const std::string ini = language + "\\translation.ini";
    // CreateDirectoryA also fails when the folder exists already. The result is kept so that the
    // test removes the folder only if it made it.
    const bool made = ::CreateDirectoryA(language.c_str(), nullptr) != FALSE;
    // The call with null strings that follows makes Windows write out its cached copy of the ini
    // file before the effect reads it.
    ASSERT_TRUE(::WritePrivateProfileStringA("Volume", "name", "Lautstaerke", ini.c_str()));
    ::WritePrivateProfileStringA(nullptr, nullptr, nullptr, ini.c_str());
    // The same effect was asked before the file existed, so this also shows that the name is
    // looked up again and not kept from the first call.
    EXPECT_EQ(language + "\\Lautstaerke", std::string(effect.GetLanguageDllPath()));
    ::DeleteFileA(ini.c_str());
    if (made) ::RemoveDirectoryA(language.c_str());
}
