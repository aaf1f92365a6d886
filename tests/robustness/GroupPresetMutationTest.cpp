// Group-preset files a grouper saved, damaged line by line: the grouper answers 1, 0 or -11, a refused
// file leaves the channel map as it was, and whatever loads keeps the map in group form with sane values.
#include "RobustnessFixtures.h"
#include "tests/support/TestSpeakerService.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

constexpr INT_PTR kLayout = 5;

// Takes in all AE_MAX_CHANNELS slots, not just the used ones, so that comparing two maps also
// shows a write beyond count.
std::vector<int> Map(IAudioEffect* g) {
    std::vector<int> map = {g->GetChannelMap()->count};
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        map.push_back(g->GetChannelMap()->channels[i].group);
        map.push_back(g->GetChannelMap()->channels[i].flags);
    }
    return map;
}

// Each channel's group is a channel at or before it that leads its own group.
std::string CheckGroupForm(IAudioEffect* g) {
    const AudioEffectChannelMap* map = g->GetChannelMap();
    std::ostringstream out;
    for (int i = 0; i < map->count; ++i) {
        const int group = map->channels[i].group;
        // The range is tested first, because group is then used as an index. Groups {0, 1, 1, 3}
        // pass: channel 2 names channel 1, which leads itself. {0, 0, 1, 3} do not, since channel
        // 1 belongs to group 0.
        if (group < 0 || group > i || map->channels[group].group != group)
            out << "channel " << i << " in group " << group << "; ";
    }
    return out.str();
}

// The damaged copies all go through the one path in file, so each load replaces the bytes and
// drops what Windows has cached of the profile. accepted and refused add up over the test.
class GroupPresetMutation : public ::testing::Test {
protected:
    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        world.host.speakerService = static_cast<IAudioHostSpeakerService*>(&speakers);
    }
    void TearDown() override {
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
        DeleteFileA(file.c_str());
    }

    EffectPtr Target() {
        // Groups and selection differ from the saved preset's {0, 0, 2, 2}, so an accepted load
        // shows in the map, and so does a refused one that wrote to it.
        return world.NewGrouper({0, 1, 1, 3}, {0, AE_CHANNEL_SELECTED, AE_CHANNEL_SELECTED, 0});
    }

    // Loads the bytes into a fresh grouper; empty when the answer and the state after it are as they must be.
    std::string Load(const Bytes& bytes) {
        WriteFileBytes(file, bytes);
        // Without this flush a read through the profile functions could still answer from the
        // bytes of the load before.
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
        EffectPtr g = Target();
        const std::vector<int> before = Map(g.get());
        const int result = g->LoadINI(file.c_str(), 0, kLayout);
        std::ostringstream out;
        if (result != 1 && result != 0 && result != -11) out << "answered " << result << "; ";
        // Both 0 and -11 are refusals and must leave count, groups and flags alone. The check
        // after this one holds for accepted files too: four channels and four members, whatever
        // the file says.
        if (result != 1 && Map(g.get()) != before) out << "refused but the map changed; ";
        if (g->GetChannelMap()->count != 4 || g->GetEffectCountEx() != 4) out << "the channels changed; ";
        out << CheckGroupForm(g.get()) << CheckParameters(g.get());
        ++(result == 1 ? accepted : refused);
        return out.str();
    }

    GrouperWorld world;
    // Four speakers, and no speaker layouts applied.
    CTestSpeakerService speakers = [] {
        CTestSpeakerService s;
        s.speakers = {0x0110, 0x0120, 0x0130, 0x0140};
        s.layoutAnswer = false;
        return s;
    }();
    CQuietBoxes boxes;
    std::string file = TempPath("preset.gp04");
    int accepted = 0, refused = 0;
};

} // namespace

TEST_F(GroupPresetMutation, DamagedPresetFiles) {
    EffectPtr source = world.NewGrouper({0, 0, 2, 2}, {AE_CHANNEL_SELECTED, AE_CHANNEL_SELECTED, 0, 0});
    // Keys from a file left at this path could otherwise end up among the saved ones.
    DeleteFileA(file.c_str());
    ASSERT_EQ(1, source->SaveINI(file.c_str(), 0, kLayout));
    // The file is read as raw bytes next, so lines that are still cached have to reach the disk
    // first.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
    const Bytes good = ReadFileBytes(file);
    ASSERT_FALSE(good.empty());
    {
        // The undamaged preset has to load, or refusals of its damaged copies would say nothing.
        EffectPtr g = Target();
        ASSERT_EQ(1, g->LoadINI(file.c_str(), 0, kLayout));
        EXPECT_EQ(Map(source.get()), Map(g.get()));
        EXPECT_EQ(-3.0f, g->GetEffectAt(2)->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));
    }

    // Faults are gathered instead of ending the test, so one run covers all the damage; at most
    // twelve are printed.
    std::vector<std::string> faults;
    auto run = [&](const Bytes& bytes, const std::string& what) {
        const std::string fault = Load(bytes);
        if (!fault.empty()) faults.push_back(what + ": " + fault);
    };
    for (size_t cut = 0; cut < good.size(); cut += 9)
        run(Bytes(good.begin(), good.begin() + static_cast<long>(cut)), "cut at " + std::to_string(cut));
    const std::vector<std::string> lines = SplitLines(good);
    // Values at and just past the four channels, the int limits and beyond, a number too large for
    // a float, and texts that are no number.
    const char* const values[] = {
        "",   "-1",  "0",           "1",          "4",           "5",    "32",  "33",
        "99", "100", "-2147483648", "2147483647", "99999999999", "1e39", "nan", "0xffffffff",
        "0x", "abc", "192",         "1",          "-6.0,1",      "inf,1"};
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t equals = lines[i].find('=');
        std::vector<std::string> changed = lines;
        changed.erase(changed.begin() + static_cast<long>(i));
        run(JoinLines(changed), "line " + std::to_string(i) + " removed");
        // Lines without '=', such as section headers, are only tested by removing them.
        if (equals == std::string::npos) continue;
        changed = lines;
        changed[i].erase(equals, 1);
        run(JoinLines(changed), "line " + std::to_string(i) + " without '='");
        // Absurd values for the keys the preset reader itself reads and the members' parameters.
        const std::string key = lines[i].substr(0, equals);
        if (key != "channels" && key != "eid" && key != "version" && key != "SpeakerInfo" &&
            key != "GroupInfo" && key.compare(0, 1, "P") != 0)
            continue;
        for (const char* v : values) {
            changed = lines;
            changed[i] = lines[i].substr(0, equals + 1) + v;
            run(JoinLines(changed), "line " + std::to_string(i) + " = " + v);
        }
    }
    CMutationRandom random(3);
    for (int n = 0; n < 120; ++n) {
        // Each round damages one byte of a fresh copy, so the damage does not add up.
        Bytes bytes = good;
        bytes[random.Below(bytes.size())] = static_cast<unsigned char>(random.Next());
        run(bytes, "damage " + std::to_string(n));
    }
    std::ostringstream out;
    for (size_t i = 0; i < faults.size() && i < 12; ++i)
        out << faults[i] << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << out.str();
    // Both outcomes must occur; otherwise the damage reached only one side of the reader.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}
