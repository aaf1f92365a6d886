/*
 * Tests saving and loading a channel grouper as an INI preset, directly, through the preset menu
 * and its dialogs, and once through RIFF. The usual path builds a grouper and a matching list of
 * host speakers, writes a file, then reads single keys back or loads the file into another
 * grouper. On loading, host channels are matched to file channels by speaker word and the groups
 * are renumbered, so the speaker list decides as much as the file does. Dialogs are answered by
 * hooks that the tests install, except in the last test, which drives shown dialogs.
 */
#include "GrouperTestSupport.h"

#include "resources/resource.h"
#include "tests/support/DialogAnswerer.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr INT_PTR kLayout = 77;

// A missing key answers a newline, which a value read from the file cannot contain. Comparing with
// "\n" therefore tests for absence, while an empty value still reads as empty.
std::string Key(const std::string& file, const char* section, const char* key) {
    char text[256] = {};
    GetPrivateProfileStringA(section, key, "\n", text, sizeof text, file.c_str());
    return text;
}

// Without a key name the call lists the section's keys, so a section that has no keys counts as
// missing.
bool HasSection(const std::string& file, const char* section) {
    char names[4096] = {};
    GetPrivateProfileStringA(section, nullptr, "", names, sizeof names, file.c_str());
    return names[0] != 0;
}

void Write(const std::string& file, const char* section, const char* key, const char* value) {
    WritePrivateProfileStringA(section, key, value, file.c_str());
}

// The call with four nulls makes Windows write out cached profile data, so later reads and file
// checks see what was written.
void Flush() {
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, nullptr);
}

// The group of each channel in channel order, for comparison with a whole expected list.
std::vector<int> Groups(IAudioEffect* g) {
    std::vector<int> groups;
    for (int i = 0; i < g->GetChannelMap()->count; ++i)
        groups.push_back(g->GetChannelMap()->channels[i].group);
    return groups;
}

float LeftDB(IAudioEffect* g, int member) {
    return g->GetEffectAt(member)->GetParameterValueByID(0, nullptr, 0, 0);
}

// A preset-menu record with room for its menu text.
struct Menu {
    // The buffer is zeroed and sized for the fixed fields plus the text, which sits at the end of
    // the record. The folder is split after the drive: "C:\presets\" gives "C:" and "\presets\".
    Menu(const std::string& folder, const char* extension, const char* text)
        : bytes(600 + std::strlen(text), 0) {
        auto* m = Get();
        m->layoutHandle = kLayout;
        std::snprintf(m->drive, sizeof m->drive, "%s", folder.substr(0, 2).c_str());
        std::snprintf(m->directory, sizeof m->directory, "%s", folder.substr(2).c_str());
        std::snprintf(m->extension, sizeof m->extension, "%s", extension);
        std::strcpy(m->menuText, text);
    }
    AudioEffectGroupPresetMenu* Get() { return reinterpret_cast<AudioEffectGroupPresetMenu*>(bytes.data()); }
    std::vector<char> bytes;
};

// Keeps the trailing backslash, so a file name can be appended directly; a path without a
// backslash gives an empty folder.
std::string Folder(const std::string& path) {
    return path.substr(0, path.find_last_of('\\') + 1);
}

} // namespace

class GroupPresetTest : public GrouperTest {
protected:
    // Six speakers match the six-member groupers that most save tests use.
    void SetUp() override {
        GrouperTest::SetUp();
        SetSpeakers(6);
    }
    // Gives the host n channels with different speaker words, 0x0110, 0x0120 and so on; six
    // channels end at 0x0160. Tests call it again to make the host's channel count fit the grouper
    // or differ from it.
    void SetSpeakers(int n) {
        speakers.speakers.clear();
        for (int i = 0; i < n; ++i)
            speakers.speakers.push_back(0x0110u + 0x10u * static_cast<unsigned>(i));
    }
    // A file of four channels with the given groups and the speakers of the first four host channels.
    std::string FourChannelFile(const char* name, const std::vector<int>& groups) {
        // The keys are written one by one rather than with SaveINI, so that loading is tested
        // against a known file and not against the writer's own output.
        std::string file = TempFile(name);
        Write(file, "Grouper", "channels", "4");
        Write(file, "Grouper", "eid", "192");
        for (int j = 0; j < 4; ++j) {
            char section[32], speaker[32], group[32];
            std::snprintf(section, sizeof section, "Volume_G%02d", j);
            std::snprintf(speaker, sizeof speaker, "0x%08x", 0x0110u + 0x10u * static_cast<unsigned>(j));
            std::snprintf(group, sizeof group, "%02d", groups[j]);
            Write(file, section, "SpeakerInfo", speaker);
            Write(file, section, "GroupInfo", group);
            // Only the last channel differs, at -20 instead of -3, which shows whose settings a
            // host channel received.
            Write(file, section, "P0000", j == 3 ? "-20" : "-3");
        }
        Flush();
        return file;
    }
};

// A new grouper has each channel in its own group, so channel 2 is expected in Volume_G02 with
// speaker 0x00000130 and group "02". For the buffer keys and P0000 only their presence is checked.
TEST_F(GroupPresetTest, SaveWritesTheGrouperAndOneSectionPerChannel) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    const std::string file = TempFile("save.gp06");
    ASSERT_EQ(1, g->SaveINI(file.c_str(), 0, kLayout));
    Flush();
    EXPECT_EQ("6", Key(file, "Grouper", "channels"));
    EXPECT_EQ("192", Key(file, "Grouper", "eid"));
    EXPECT_EQ("Volume", Key(file, "Grouper", "name"));
    EXPECT_EQ("9900", Key(file, "Grouper", "version"));
    for (const char* buffer : {"B0031", "B0032", "B0033", "B0034"})
        EXPECT_NE("\n", Key(file, "Grouper", buffer)) << buffer;
    for (int i = 0; i < 6; ++i) {
        char section[32], speaker[32], group[8];
        std::snprintf(section, sizeof section, "Volume_G%02d", i);
        std::snprintf(speaker, sizeof speaker, "0x%08x", 0x0110 + 0x10 * i);
        std::snprintf(group, sizeof group, "%02d", i);
        EXPECT_EQ(speaker, Key(file, section, "SpeakerInfo")) << section;
        EXPECT_EQ(group, Key(file, section, "GroupInfo")) << section;
        EXPECT_NE("\n", Key(file, section, "P0000")) << section;
    }

    const std::string only = TempFile("only.gp06");
    // Group -1 writes the grouper's own section and no channel sections.
    ASSERT_EQ(1, g->SaveINI(only.c_str(), -1, kLayout));
    Flush();
    EXPECT_TRUE(HasSection(only, "Grouper"));
    EXPECT_FALSE(HasSection(only, "Volume_G00"));
    // An empty path is refused with 0.
    EXPECT_EQ(0, g->SaveINI("", 0, kLayout));
}

// Six members cannot be saved against eight host channels or none. The user is told once per
// attempt, and the count is checked before writing, so not even an empty file appears. Without a
// speaker service the save fails as well.
TEST_F(GroupPresetTest, SaveRefusesALayoutOfAnotherChannelCount) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    const std::string file = TempFile("eight.gp06");
    for (int hostChannels : {8, 0}) {
        SetSpeakers(hostChannels);
        // Cleared each round, so the size check counts only the box of this attempt.
        s_boxes.clear();
        EXPECT_EQ(0, g->SaveINI(file.c_str(), 0, kLayout)) << hostChannels;
        ASSERT_EQ(1u, s_boxes.size());
        EXPECT_EQ("inconsistent channel numbers", s_boxes[0].text);
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(file.c_str())) << "nothing written";
    }
    host.speakerService = nullptr;
    EXPECT_EQ(0, g->SaveINI(file.c_str(), 0, kLayout));
}

// A sub-chain member whose own section cannot be written.
class CUnsavableSubChain : public CTestMember {
public:
    using CTestMember::CTestMember;
    // Makes the grouper treat the member as a sub-chain, so the failing SaveINI below is met on
    // that path.
    int GetEffectKind() override { return AE_KIND_SUBCHAIN; }
    int SaveINI(const char*, int, INT_PTR) override { return 0; }
};

TEST_F(GroupPresetTest, SaveFailsWhenASubChainMemberFails) {
    // One speaker for one member: the channel counts agree, so the failure can only come from the
    // member.
    SetSpeakers(1);
    CAEChannelGrouperChain* g = NewGrouper(0);
    GrouperRelease release{g};
    AudioEffectFormat f = Format();
    auto* member = new CUnsavableSubChain(&f);
    member->SetHost(&host);
    ASSERT_GE(g->AppendEffect(member), 0);
    ASSERT_EQ(1, g->GetEffectCountEx());
    const std::string file = TempFile("sub.gp01");
    EXPECT_EQ(0, g->SaveINI(file.c_str(), 0, kLayout));
}

// A plain member whose own keys cannot be written.
class CUnsavableMember : public CTestMember {
public:
    using CTestMember::CTestMember;
    int SaveINI(const char*, int, INT_PTR) override { return 0; }
};

TEST_F(GroupPresetTest, AFailingMemberStillGetsItsSpeakerAndGroup) {
    // The first member fails, the second would succeed. The speaker and group of the failing one
    // are still written, then the loop ends and the whole save answers 0.
    SetSpeakers(2);
    CAEChannelGrouperChain* g = NewGrouper(0);
    GrouperRelease release{g};
    AudioEffectFormat f = Format();
    IAudioEffect* members[] = {new CUnsavableMember(&f), new CTestMember(&f)};
    for (IAudioEffect* member : members) {
        member->SetHost(&host);
        ASSERT_GE(g->AppendEffect(member), 0);
    }
    const std::string file = TempFile("failing.gp02");
    EXPECT_EQ(0, g->SaveINI(file.c_str(), 0, kLayout));
    Flush();
    EXPECT_EQ("0x00000110", Key(file, "Volume_G00", "SpeakerInfo"));
    EXPECT_EQ("00", Key(file, "Volume_G00", "GroupInfo"));
    EXPECT_FALSE(HasSection(file, "Volume_G01")) << "the later members are not written";
}

// A sub-chain member without effects of its own.
class CEmptySubChain : public CTestMember {
public:
    using CTestMember::CTestMember;
    int GetEffectKind() override { return AE_KIND_SUBCHAIN; }
    int SaveINI(const char*, int, INT_PTR) override { return 1; }
    // With no effect found inside, there is nothing the grouper could name a section after.
    IAudioEffect* FindFirstEffect(int, int) override { return nullptr; }
};

TEST_F(GroupPresetTest, SaveGoesOnPastAnEmptySubChain) {
    // The empty sub-chain saves without error but leaves no section. The next member still gets
    // number 01 and the second speaker, 0x00000120: numbering follows the position in the chain,
    // not the count of sections written.
    SetSpeakers(2);
    CAEChannelGrouperChain* g = NewGrouper(0);
    GrouperRelease release{g};
    AudioEffectFormat f = Format();
    IAudioEffect* members[] = {new CEmptySubChain(&f), new CTestMember(&f)};
    for (IAudioEffect* member : members) {
        member->SetHost(&host);
        ASSERT_GE(g->AppendEffect(member), 0);
    }
    ASSERT_EQ(2, g->GetEffectCountEx());
    const std::string file = TempFile("empty.gp02");
    ASSERT_EQ(1, g->SaveINI(file.c_str(), 0, kLayout));
    Flush();
    EXPECT_EQ("0x00000120", Key(file, "Volume_G01", "SpeakerInfo"));
    EXPECT_FALSE(HasSection(file, "Volume_G00"));
}

// A file fits when its effect ID and channel count are present and right. Bad content answers 0, a
// missing or unnamed file -11, and a fitting file 1.
TEST_F(GroupPresetTest, ReaderAcceptsFittingFilesOnly) {
    CAEChannelGrouperChain* g = NewGrouper(4);
    GrouperRelease release{g};
    SetSpeakers(4);
    const std::string file = FourChannelFile("fits.gp04", {0, 1, 2, 3});
    // An old short version number; the test load below rewrites it in the file as 9000, even
    // though it loads nothing.
    Write(file, "Grouper", "version", "9");
    Flush();

    // Group -1 only tests the file; a "??" ends the name.
    EXPECT_EQ(1, g->LoadINI((file + "??xyz").c_str(), -1, kLayout));
    Flush();
    EXPECT_EQ("9000", Key(file, "Grouper", "version"));
    // The file holds -3 for this channel, so 0 shows that the parameters were not touched.
    EXPECT_FLOAT_EQ(0.0f, LeftDB(g, 0)) << "nothing loaded";

    EXPECT_EQ(-11, g->LoadINI("", 0, kLayout));
    s_boxes.clear();
    const std::string missing = TempFile("missing.gp04");
    EXPECT_EQ(-11, g->LoadINI((missing + "??").c_str(), 0, kLayout));
    ASSERT_EQ(1u, s_boxes.size());
    EXPECT_NE(std::string::npos, s_boxes[0].text.find(missing + "\ndoes not exist."));
    EXPECT_TRUE(s_boxes[0].type & MB_ICONWARNING);

    // The first three rows have a wrong ID, an empty ID and an empty channel count. The last
    // restores both values and must be accepted, which shows that the refusals came from those
    // keys alone.
    struct Case {
        const char* eid;
        const char* channels;
        int answer;
    } cases[] = {{"193", "4", 0}, {"", "4", 0}, {"192", "", 0}, {"192", "4", 1}};
    for (const Case& c : cases) {
        Write(file, "Grouper", "eid", c.eid);
        Write(file, "Grouper", "channels", c.channels);
        Flush();
        EXPECT_EQ(c.answer, g->LoadINI(file.c_str(), -1, kLayout)) << c.eid << "/" << c.channels;
    }
    host.speakerService = nullptr;
    EXPECT_EQ(0, g->LoadINI(file.c_str(), -1, kLayout)) << "no speaker service";
}

// The group numbers of the file only say which channels belong together. Groups 5, 5, 7, 7 become
// 0, 0, 2, 2, because each group takes the index of its first channel.
TEST_F(GroupPresetTest, LoadTakesTheFileGroupsNumberedByFirstChannel) {
    CAEChannelGrouperChain* g = NewGrouper(4);
    GrouperRelease release{g};
    SetSpeakers(4);
    const std::string file = FourChannelFile("groups.gp04", {5, 5, 7, 7});
    ASSERT_EQ(1, g->LoadINI(file.c_str(), 0, kLayout));
    EXPECT_EQ((std::vector<int>{0, 0, 2, 2}), Groups(g));
    const AudioEffectChannelMap* map = g->GetChannelMap();
    // Group 0 was passed to the load, and after it the channels of group 0 are the selected ones.
    EXPECT_TRUE(map->channels[0].flags & AE_CHANNEL_SELECTED);
    EXPECT_TRUE(map->channels[1].flags & AE_CHANNEL_SELECTED);
    EXPECT_FALSE(map->channels[2].flags & AE_CHANNEL_SELECTED);
    EXPECT_FLOAT_EQ(-3.0f, LeftDB(g, 1));
    EXPECT_FLOAT_EQ(-20.0f, LeftDB(g, 3));
    // Channel 1 follows channel 0 and carries capability 0x80; channel 2 leads its group and does
    // not.
    EXPECT_TRUE(g->GetEffectAt(1)->TestCapabilities(0x80)) << "not a leader";
    EXPECT_FALSE(g->GetEffectAt(2)->TestCapabilities(0x80));
}

// Five host channels meet a file of four, all in group 0. Channels 0, 1 and 3 find their speakers
// and share group 0, while channels 2 and 4 have no speaker word and stay alone in groups 2 and 4.
// Channel 2 keeps its -7, although the file has settings for a third channel.
TEST_F(GroupPresetTest, UnmatchedChannelKeepsItsSettingsInAGroupOfItsOwn) {
    CAEChannelGrouperChain* g = NewGrouper(5);
    GrouperRelease release{g};
    SetSpeakers(4);
    speakers.speakers[2] = 0;   // no speaker information
    speakers.extraChannels = 1; // channel 4 has none either
    const std::string file = FourChannelFile("unmatched.gp04", {0, 0, 0, 0});
    g->GetEffectAt(2)->SetParameterValueByID(0, -7.0f, false, true, 0, 0);
    ASSERT_EQ(1, g->LoadINI(file.c_str(), 0, kLayout));
    EXPECT_EQ((std::vector<int>{0, 0, 2, 0, 4}), Groups(g));
    EXPECT_FLOAT_EQ(-7.0f, LeftDB(g, 2));
    EXPECT_FLOAT_EQ(-20.0f, LeftDB(g, 3));
    // A group is named after its first channel, so a channel's group number can never be above its
    // own index.
    for (int i = 0; i < 5; ++i) {
        const int group = g->GetChannelMap()->channels[i].group;
        EXPECT_TRUE(group >= 0 && group <= i) << i;
    }
}

// A host speaker takes the file channel whose word is nearest, among those in a class that may be
// matched. For 0x0320 the word 0x0310 is 16 away and 0x0328 only 8, so index 1 wins; at equal
// distance the lower index does.
TEST_F(GroupPresetTest, SpeakerMatchingPrefersTheNearerAndThenTheLowerChannel) {
    struct Case {
        unsigned int host;
        std::vector<unsigned int> file;
        int expected;
    } cases[] = {
        {0x0320, {0x0310, 0x0328}, 1},         // 16 against 8
        {0x0320, {0x0318, 0x0328}, 0},         // equal distance: the lower channel
        {0x0320, {0x0328, 0x0000, 0x0318}, 0}, // no speaker word is no candidate
        {0x0320, {0x0020, 0x0328}, 1},         // 0x0020 is in no second class
        {0x0320, {0x0005}, -1},                // no candidate
        {0x1000000, {0x0320, 0x1000000}, 1},   // the other class
        {0x0005, {0x0005}, -1},                // the host word is in no first class
    };
    for (const Case& c : cases) {
        speakers.speakers = {c.host};
        // Not initialised, so the -1 expected in match[1] must have been written by the call:
        // entries past the host's channels are filled too.
        int match[32];
        MatchGroupPresetSpeakers(&speakers, kLayout, 1, c.file.data(), static_cast<int>(c.file.size()),
                                 match);
        EXPECT_EQ(c.expected, match[0]) << std::hex << c.host;
        EXPECT_EQ(-1, match[1]);
    }
}

// In the second row the match reverses the channels: host 0 reads file channel 2 and host 2 reads
// file channel 0, both in group 3, so they share number 0. In the third row host channels 1 and 2
// share the file's group 0 but become group 1, because the unmatched channel 0 keeps number 0 for
// itself. Out-of-range file groups such as -4 and 120 still end up as valid numbers.
TEST_F(GroupPresetTest, RenumberingKeepsEveryGroupInRange) {
    struct Case {
        std::vector<int> fileGroups, match, expected;
    } cases[] = {
        {{5, 5, 7, 7}, {0, 1, 2, 3}, {0, 0, 2, 2}},
        {{3, 1, 3}, {2, 1, 0}, {0, 1, 0}},
        {{0, 0}, {-1, 0, 1, -1}, {0, 1, 1, 3}},
        {{-4, 120}, {0, 1}, {0, 1}},
    };
    for (const Case& c : cases) {
        int groups[32] = {}, flags[32] = {};
        const int n = static_cast<int>(c.match.size());
        RenumberGroupPresetGroups(c.fileGroups.data(), static_cast<int>(c.fileGroups.size()), c.match.data(),
                                  n, groups, flags);
        EXPECT_EQ(c.expected, std::vector<int>(groups, groups + n));
        // Bit 1 of the flags marks the channels of group 0 and no others.
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(c.expected[i] == 0 ? 1 : 0, flags[i] & 1) << i;
    }
}

TEST(GroupPresetNames, ExtensionAndPlaceholder) {
    struct Case {
        const char* path;
        const char* extension;
        int members;
        const char* expected;
    } cases[] = {
        {"C:\\presets\\Front", "gp??", 6, "C:\\presets\\Front.gp06"},
        {"C:\\presets\\Front.txt", "gpr", 6, "C:\\presets\\Front.gpr06"},
        {"C:\\p.d\\Front", "gp??", 12, "C:\\p.d\\Front.gp12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MakeGroupPresetFileName(c.path, c.extension, c.members));
    EXPECT_EQ("a", CutAtPlaceholder("a??b"));
    EXPECT_EQ("ab", CutAtPlaceholder("ab"));
    // A null text gives an empty string.
    EXPECT_EQ("", CutAtPlaceholder(nullptr));
}

// Follows one preset through the menu: saved with "Save...", loaded by its name, then loaded with
// "Load...". The menu call returns true when something was loaded, so it returns false after a
// save and after a cancelled dialog.
TEST_F(GroupPresetTest, MenuSavesUnderTheCountedExtensionAndLoadsBack) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    const std::string target = TempFile("Front.gp06");
    const std::string folder = Folder(target);
    std::vector<EffectFileDialogRequest> requests;
    // The answer leaves out the extension, so that the menu code has to add ".gp06" to arrive at
    // the target. The hook reads this variable by reference; a later assignment changes what the
    // next dialog returns.
    std::string answer = folder + "grouper_" + std::to_string(GetCurrentProcessId()) + "_Front";
    EffectDialogHooks hooks = CancellingDialogHooks();
    hooks.chooseFile = [&](const EffectFileDialogRequest& r, std::string& path) {
        requests.push_back(r);
        path = answer;
        return true;
    };
    SetEffectDialogHooks(hooks);
    SetGroups(g, {0, 0, 2, 3, 3, 5});
    g->GetEffectAt(3)->SetParameterValueByID(0, -9.0f, false, true, 0, 0);

    AudioEffectChannelMap map = *g->GetChannelMap();
    Menu save(folder, "gp??", "Save...");
    EXPECT_FALSE(g->DoGroupPresetMenu(nullptr, nullptr, &map, save.Get(), 0, 3));
    Flush();
    ASSERT_EQ(1u, requests.size());
    EXPECT_FALSE(requests[0].openMode);
    EXPECT_EQ(IDS_SETUP_NAME, requests[0].titleId);
    EXPECT_EQ("Preset for grouped effects (*.gp\?\?)|*.gp\?\?||", requests[0].filter);
    EXPECT_EQ("6", Key(target, "Grouper", "channels"));
    EXPECT_EQ(target, g->GetLastGroupPresetPath());

    // Loading through the menu entry of the preset's name restores groups and settings.
    CAEChannelGrouperChain* h = NewGrouper(6);
    GrouperRelease releaseH{h};
    const std::string name = target.substr(folder.size());
    Menu byName(folder, "gp??", name.c_str());
    EXPECT_TRUE(h->DoGroupPresetMenu(nullptr, nullptr, &map, byName.Get(), 0, 3));
    EXPECT_EQ((std::vector<int>{0, 0, 2, 3, 3, 5}), Groups(h));
    EXPECT_FLOAT_EQ(-9.0f, LeftDB(h, 3));
    // Channels 3 and 4 form one group, so its leader must now handle two channels.
    EXPECT_EQ(2, h->GetEffectAt(3)->GetChannelCount()) << "grouping applied";

    // "Load..." opens the dialog in the last preset's folder.
    CAEChannelGrouperChain* k = NewGrouper(6);
    GrouperRelease releaseK{k};
    answer = target;
    Menu load(folder, "gp??", "Load...");
    EXPECT_TRUE(k->DoGroupPresetMenu(nullptr, nullptr, &map, load.Get(), 0, 3));
    EXPECT_TRUE(requests.back().openMode);
    EXPECT_FLOAT_EQ(-9.0f, LeftDB(k, 3));
    EXPECT_TRUE(k->DoGroupPresetMenu(nullptr, nullptr, &map, load.Get(), 0, 3));
    // Once a preset has been loaded, the next dialog proposes its file name.
    EXPECT_EQ(name, requests.back().fileName);

    // Cancelled dialogs change nothing.
    SetEffectDialogHooks(CancellingDialogHooks());
    EXPECT_FALSE(k->DoGroupPresetMenu(nullptr, nullptr, &map, load.Get(), 0, 3));
}

// The Stale key marks the old file: as long as it can be read, the file was not replaced. The
// preset is saved three times over the same name: refused by the channel count, then successful,
// then cancelled.
TEST_F(GroupPresetTest, OverwriteReplacesTheOldFileOnlyWhenTheSaveSucceeds) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    const std::string target = TempFile("Old.gpr06");
    Write(target, "Grouper", "channels", "6");
    Write(target, "Volume_G00", "Stale", "1");
    Flush();
    int questions = 0;
    std::string question;
    EffectDialogHooks hooks = CancellingDialogHooks();
    hooks.chooseFile = [&](const EffectFileDialogRequest&, std::string& path) {
        // Returns the name without its "06"; the menu code appends the digits and so meets the
        // existing file.
        path = target.substr(0, target.size() - 2);
        return true;
    };
    hooks.askThree = [&](const char* text, const char* first, const char*, const char* third, int) {
        ++questions;
        question = text;
        EXPECT_STREQ("New file name", first);
        EXPECT_STREQ("Overwrite", third);
        return EFFECT_DIALOG_THIRD_BUTTON;
    };
    SetEffectDialogHooks(hooks);
    AudioEffectChannelMap map = *g->GetChannelMap();
    Menu save(Folder(target), "gpr", "Save...");

    // A save that refuses keeps the old file.
    SetSpeakers(8);
    // The user chose to overwrite, but six members do not fit eight host channels. The old file
    // has to survive, and no last preset path may be remembered.
    g->DoGroupPresetMenu(nullptr, nullptr, &map, save.Get(), 0, 3);
    Flush();
    EXPECT_EQ(1, questions);
    EXPECT_NE(std::string::npos, question.find("already exist"));
    EXPECT_EQ("1", Key(target, "Volume_G00", "Stale"));
    EXPECT_TRUE(g->GetLastGroupPresetPath().empty());

    SetSpeakers(6);
    g->DoGroupPresetMenu(nullptr, nullptr, &map, save.Get(), 0, 3);
    Flush();
    EXPECT_EQ(2, questions);
    // The overwritten file starts empty rather than being merged, so a key that the save does not
    // write is gone.
    EXPECT_EQ("\n", Key(target, "Volume_G00", "Stale"));
    EXPECT_EQ("6", Key(target, "Grouper", "channels"));
    EXPECT_NE("\n", Key(target, "Volume_G05", "GroupInfo"));

    // Cancel leaves everything.
    hooks.askThree = [&](const char*, const char*, const char*, const char*, int) { return IDCANCEL; };
    SetEffectDialogHooks(hooks);
    g->GetEffectAt(0)->SetParameterValueByID(0, -11.0f, false, true, 0, 0);
    g->DoGroupPresetMenu(nullptr, nullptr, &map, save.Get(), 0, 3);
    Flush();
    // Only the first three characters are compared, because the stored number may carry decimals.
    EXPECT_NE("-11", Key(target, "Volume_G00", "P0000").substr(0, 3));
}

// Every answer of the question over an existing preset: the third button overwrites, the first asks for
// a new name (refused here), and any other answer, a closed box or an error, writes nothing.
TEST_F(GroupPresetTest, OnlyTheOverwriteAnswerWritesOverAnExistingPreset) {
    // One possible return value of the question box and what must follow from it.
    struct Case {
        int answer;
        bool written;
        int fileDialogs; // the save dialog, and again for a new name
    };
    const Case cases[] = {{EFFECT_DIALOG_THIRD_BUTTON, true, 1}, {IDOK, false, 2}, {IDCANCEL, false, 1},
                          {0, false, 1},  {IDABORT, false, 1}, {IDRETRY, false, 1},
                          {IDYES, false, 1}, {IDNO, false, 1}, {IDCLOSE, false, 1},
                          {-1, false, 1}, {0xFFFF, false, 1}};
    for (const Case& c : cases) {
        // A new grouper each round, so its last preset path starts empty and is filled only by
        // this round's save.
        CAEChannelGrouperChain* g = NewGrouper(6);
        GrouperRelease release{g};
        const std::string target = TempFile("Answered.gpr06");
        DeleteFileA(target.c_str());
        Write(target, "Grouper", "channels", "6");
        Write(target, "Volume_G00", "Stale", "1");
        Flush();
        int fileDialogs = 0, questions = 0;
        EffectDialogHooks hooks = CancellingDialogHooks();
        hooks.chooseFile = [&](const EffectFileDialogRequest&, std::string& path) {
            path = target.substr(0, target.size() - 2);
            // Only the first dialog returns a name. A second one, opened to ask for a new name,
            // counts as cancelled and ends the exchange.
            return ++fileDialogs == 1;
        };
        hooks.askThree = [&](const char*, const char*, const char*, const char*, int) {
            ++questions;
            return c.answer;
        };
        SetEffectDialogHooks(hooks);
        AudioEffectChannelMap map = *g->GetChannelMap();
        Menu save(Folder(target), "gpr", "Save...");
        g->DoGroupPresetMenu(nullptr, nullptr, &map, save.Get(), 0, 3);
        Flush();
        // The hooks refer to variables of this round, so they are replaced before those go out of
        // scope.
        SetEffectDialogHooks(CancellingDialogHooks());
        EXPECT_EQ(1, questions) << c.answer;
        EXPECT_EQ(c.fileDialogs, fileDialogs) << c.answer;
        EXPECT_EQ(c.written ? "\n" : "1", Key(target, "Volume_G00", "Stale")) << c.answer;
        // Volume_G05 is missing from the prepared file, so its presence proves that a full save
        // took place.
        EXPECT_EQ(c.written, Key(target, "Volume_G05", "GroupInfo") != "\n") << c.answer;
        EXPECT_EQ(c.written, !g->GetLastGroupPresetPath().empty()) << c.answer;
    }
}

// The first dialog opens in the menu's folder. After the user asks for a new name, the second
// opens in the folder of the rejected choice, with that name filled in, so the user can edit it
// instead of starting over. Folders are passed without the trailing backslash.
TEST_F(GroupPresetTest, NewFileNameReopensTheSaveDialogOnTheLastChoice) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    const std::string target = TempFile("Taken.gp06");
    Write(target, "Grouper", "channels", "6");
    Flush();
    // Cuts off ".gp06", five characters, since the user types only the name.
    const std::string chosen = target.substr(0, target.size() - 5);
    std::vector<EffectFileDialogRequest> requests;
    EffectDialogHooks hooks = CancellingDialogHooks();
    hooks.chooseFile = [&](const EffectFileDialogRequest& r, std::string& path) {
        requests.push_back(r);
        path = chosen;
        // The request has already been added, so the size is 1 for the first dialog only; the
        // second is cancelled.
        return requests.size() == 1;
    };
    hooks.askThree = [](const char*, const char*, const char*, const char*, int) { return IDOK; };
    SetEffectDialogHooks(hooks);
    AudioEffectChannelMap map = *g->GetChannelMap();
    Menu save("C:\\elsewhere\\", "gp??", "Save...");
    EXPECT_FALSE(g->DoGroupPresetMenu(nullptr, nullptr, &map, save.Get(), 0, 3));
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ("C:\\elsewhere", requests[0].folder);
    const std::string folder = Folder(target);
    EXPECT_EQ(folder.substr(0, folder.size() - 1), requests[1].folder);
    EXPECT_EQ(chosen.substr(folder.size()), requests[1].fileName);
    EXPECT_TRUE(g->GetLastGroupPresetPath().empty()) << "nothing saved";
}

// Every channel gets its own level, -1 to -6, also inside a group, so swapped channels or a
// leader's value copied to its group would be noticed. The selection does not come back as it was:
// group 3 was selected on saving, but after the load it is the group of channel 0.
TEST_F(GroupPresetTest, IniRoundTripOfAWholeGrouper) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    SetGroups(g, {0, 1, 1, 3, 3, 3},
              {0, 0, 0, AE_CHANNEL_SELECTED, AE_CHANNEL_SELECTED, AE_CHANNEL_SELECTED});
    for (int i = 0; i < 6; ++i)
        g->GetEffectAt(i)->SetParameterValueByID(0, -1.0f - i, false, true, 0, 0);
    const std::string file = TempFile("trip.gp06");
    ASSERT_EQ(1, g->SaveINI(file.c_str(), 0, kLayout));
    Flush();
    CAEChannelGrouperChain* h = NewGrouper(6);
    GrouperRelease releaseH{h};
    ASSERT_EQ(1, h->LoadINI(file.c_str(), 0, kLayout));
    EXPECT_EQ(Groups(g), Groups(h));
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(-1.0f - i, LeftDB(h, i)) << i;
    EXPECT_TRUE(h->GetChannelMap()->channels[0].flags & AE_CHANNEL_SELECTED) << "the group of channel 0";
}

// Unlike the INI preset, the RIFF record keeps the channel flags, so selection and solo of channel
// 2 must return exactly.
TEST_F(GroupPresetTest, RiffRoundTripOfAWholeGrouper) {
    CAEChannelGrouperChain* g = NewGrouper(4);
    GrouperRelease release{g};
    SetGroups(g, {0, 0, 2, 2}, {0, 0, AE_CHANNEL_SELECTED | AE_CHANNEL_SOLO, AE_CHANNEL_SELECTED});
    for (int i = 0; i < 4; ++i)
        g->GetEffectAt(i)->SetParameterValueByID(0, -2.0f * (i + 1), false, true, 0, 0);

    // The memory file uses this buffer instead of one of its own, so the written record is still
    // there after mmioClose and can be opened again for reading.
    std::vector<char> memory(65536, 0);
    MMIOINFO info = {};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = memory.data();
    info.cchBuffer = static_cast<LONG>(memory.size());
    HMMIO out = mmioOpenA(nullptr, &info, MMIO_CREATE | MMIO_READWRITE);
    ASSERT_NE(nullptr, out);
    ASSERT_EQ(1, g->SaveRIFF(out, false, 7));
    mmioClose(out, 0);

    MMIOINFO readInfo = {};
    readInfo.fccIOProc = FOURCC_MEM;
    readInfo.pchBuffer = memory.data();
    readInfo.cchBuffer = static_cast<LONG>(memory.size());
    HMMIO in = mmioOpenA(nullptr, &readInfo, MMIO_READ);
    ASSERT_NE(nullptr, in);
    MMCKINFO record = {};
    record.fccType = mmioFOURCC('A', 'F', 'X', 'E');
    // Finds the list that holds the effect's record; its first chunk is the 36-byte header.
    ASSERT_EQ(0u, mmioDescend(in, &record, nullptr, MMIO_FINDLIST));
    MMCKINFO head = {};
    ASSERT_EQ(0u, mmioDescend(in, &head, &record, 0));
    AudioEffectRIFFHeader header = {};
    ASSERT_EQ(36, mmioRead(in, reinterpret_cast<HPSTR>(&header), 36));
    // Leaves the header chunk, so the load goes on with the chunk that follows it.
    mmioAscend(in, &head, 0);
    EXPECT_EQ(192 | 0x10000000, header.effectId);
    // Starts without members: the four that are counted below must have been created by the load.
    CAEChannelGrouperChain* h = NewGrouper(0);
    GrouperRelease releaseH{h};
    EXPECT_EQ(1, h->LoadRIFF(in, &record, &header));
    mmioClose(in, 0);
    ASSERT_EQ(4, h->GetEffectCountEx());
    EXPECT_EQ(4, h->GetChannelMap()->count);
    EXPECT_EQ((std::vector<int>{0, 0, 2, 2}), Groups(h));
    EXPECT_EQ(AE_CHANNEL_SELECTED | AE_CHANNEL_SOLO, h->GetChannelMap()->channels[2].flags);
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(-2.0f * (i + 1), LeftDB(h, i)) << i;
}

// The preset save as a user sees it: the save dialog and the question, answered by a test timer.
TEST_F(GroupPresetTest, SavingOverAnExistingPresetAsksAndOverwritesOrChoosesANewName) {
    struct Case {
        const char* what;
        int answer;       // the question's button
        bool overwritten; // the old file replaced
        // The second name is typed only after the question was answered with the first button.
        bool fresh;       // saved under the second name
    };
    const Case cases[] = {
        {"overwrite", EFFECT_DIALOG_THIRD_BUTTON, true, false},
        {"new name", IDOK, false, true},
    };
    for (const Case& c : cases) {
        CAEChannelGrouperChain* g = NewGrouper(6);
        GrouperRelease release{g};
        const std::string target = TempFile("Shown.gpr06");
        const std::string fresh = TempFile("Fresh.gpr06");
        Write(target, "Grouper", "channels", "6");
        Write(target, "Volume_G00", "Stale", "1");
        Flush();
        // The file name without folder and without the final "06", as a user would type it; the
        // count is added by the menu code.
        const std::string stem =
            target.substr(Folder(target).size(), target.size() - Folder(target).size() - 2);
        const std::string freshStem =
            fresh.substr(Folder(fresh).size(), fresh.size() - Folder(fresh).size() - 2);
        std::string question;
        // Default hooks let the real dialogs appear, where the other tests replace them.
        SetEffectDialogHooks(EffectDialogHooks());
        // The steps are carried out in order. With "Overwrite" the save ends after the question,
        // so two steps are done; with a new name the third types it into the reopened dialog.
        CDialogAnswerer answerer({CDialogAnswerer::TypeFileName(stem),
                                  CDialogAnswerer::Question([&](HWND dialog) {
                                      question = CDialogAnswerer::ItemText(dialog, 10000);
                                      CDialogAnswerer::Press(dialog, c.answer);
                                      return true;
                                  }),
                                  CDialogAnswerer::TypeFileName(freshStem)});
        AudioEffectChannelMap map = *g->GetChannelMap();
        Menu save(Folder(target), "gpr", "Save...");
        g->DoGroupPresetMenu(nullptr, nullptr, &map, save.Get(), 0, 3);
        Flush();
        // Back to cancelling hooks, so that no later test can open a real dialog and wait for a
        // user.
        SetEffectDialogHooks(CancellingDialogHooks());
        EXPECT_FALSE(answerer.WatchdogFired()) << c.what;
        EXPECT_EQ(c.fresh ? 3u : 2u, answerer.StepsDone()) << c.what;
        EXPECT_NE(std::string::npos, question.find("already exist")) << c.what << ": " << question;
        EXPECT_EQ(c.overwritten ? "\n" : "1", Key(target, "Volume_G00", "Stale")) << c.what;
        EXPECT_EQ(c.fresh, GetFileAttributesA(fresh.c_str()) != INVALID_FILE_ATTRIBUTES) << c.what;
        const std::string saved(g->GetLastGroupPresetPath().c_str());
        // Compared without regard to case, since Windows file names ignore it and the dialog may
        // return another spelling.
        EXPECT_EQ(0, lstrcmpiA((c.fresh ? fresh : target).c_str(), saved.c_str())) << c.what << ": " << saved;
    }
}
