#include "GrouperTestSupport.h"

#include <cstring>
#include <thread>

std::vector<GrouperTest::Box> GrouperTest::s_boxes;

namespace {

// A host channel buffer of n float channels holding value.
struct HostBlock {
    HostBlock(int channels, int samples, float value) : data(channels, std::vector<float>(samples, value)) {
        for (int i = 0; i < channels; ++i)
            buffer.SetChannel(i, data[i].data(), samples * 4);
    }
    std::vector<std::vector<float>> data;
    CAEChannelBuffer buffer;
};

std::vector<int> Groups(CAEChannelGrouperChain* g) {
    std::vector<int> groups;
    for (int i = 0; i < g->GetChannelMap()->count; ++i)
        groups.push_back(g->GetChannelMap()->channels[i].group);
    return groups;
}

std::vector<int> Selected(CAEChannelGrouperChain* g) {
    std::vector<int> selected;
    for (int i = 0; i < g->GetChannelMap()->count; ++i)
        if (g->GetChannelMap()->channels[i].flags & AE_CHANNEL_SELECTED) selected.push_back(i);
    return selected;
}

} // namespace

TEST_F(GrouperTest, NewGrouperMakesOneGroupPerChannel) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    EXPECT_EQ(AE_KIND_GROUPER, g->GetEffectKind());
    EXPECT_TRUE(g->TestCapabilities(0x40000));
    EXPECT_EQ(6, g->GetEffectCountEx());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), Groups(g));
    EXPECT_EQ(std::vector<int>{0}, Selected(g));
    for (int i = 0; i < 6; ++i) {
        IAudioEffect* m = g->GetEffectAt(i);
        ASSERT_NE(nullptr, m);
        EXPECT_EQ(192, m->GetEffectID(false));
        EXPECT_EQ(1, m->GetChannelCount());
        EXPECT_TRUE(m->TestSwitchBits(0x200));
    }
    EXPECT_EQ(192, g->GetEffectID(false));
    EXPECT_STREQ("Volume", g->GetName());
    EXPECT_EQ(g->GetEffectAt(0), g->GetMemberForChannel(40));
    EXPECT_EQ(g->GetEffectAt(3), g->GetMemberForChannel(3));
    EXPECT_EQ(-1, g->CalcFloat(nullptr, 0, nullptr, nullptr));
    EXPECT_TRUE(g->HasBehaviour(0));
    EXPECT_FALSE(g->HasBehaviour(1));

    // Fewer channels drop the last members.
    g->SetGroupChannels(2, -1);
    EXPECT_EQ(2, g->GetEffectCountEx());
    EXPECT_EQ((std::vector<int>{0, 1}), Groups(g));
}

TEST_F(GrouperTest, SingleGroupModeLetsTheFirstMemberTakeAllChannels) {
    host.options[9] = true;
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    ASSERT_EQ(6, g->GetEffectCountEx());
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 0}), Groups(g));
    EXPECT_EQ(std::vector<int>{0}, Selected(g));
    EXPECT_EQ(6, g->ValidateGroups());
    EXPECT_EQ(6, g->GetEffectAt(0)->GetChannelCount());
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(1, g->GetEffectAt(i)->GetChannelCount()) << i;
    EXPECT_EQ(0, g->ValidateGroups()) << "nothing changes the second time";
}

TEST_F(GrouperTest, CalcProcessesEachGroupOnItsLeader) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(6, m);
    GrouperRelease release{g};
    SetGroups(g, {0, 0, 2, 2, 4, 4});
    HostBlock block(6, 16, 1.0f);
    EXPECT_EQ(7, g->Calc(nullptr, 64, 0, nullptr, &block.buffer, nullptr));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(i % 2 == 0 ? 1 : 0, m[i]->calls) << i;
        EXPECT_FLOAT_EQ(2.0f, block.data[i][15]) << i;
        EXPECT_FLOAT_EQ(2.0f, g->GetChannelMap()->channels[i].level) << i;
    }
    EXPECT_EQ(2, m[0]->lastChannels);
}

TEST_F(GrouperTest, SoloProcessesOnlyGroupsWithASoloChannel) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(6, m);
    GrouperRelease release{g};
    SetGroups(g, {0, 0, 2, 2, 4, 4}, {1, 0, 0, AE_CHANNEL_SOLO, 0, 0});
    HostBlock block(6, 8, 1.0f);
    g->Calc(nullptr, 32, 0, nullptr, &block.buffer, nullptr);
    const float expected[] = {0.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f};
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(expected[i], block.data[i][0]) << i;
    EXPECT_EQ(0, m[0]->calls);
    EXPECT_EQ(1, m[2]->calls);
    EXPECT_EQ(2, m[2]->lastChannels);
    EXPECT_EQ(0, m[4]->calls);
}

TEST_F(GrouperTest, CalcWithFewerChannelsRebuildsOnTheMainThreadOnly) {
    CAEChannelGrouperChain* g = NewGrouper(6);
    GrouperRelease release{g};
    HostBlock block(2, 8, 0.5f);

    // An audio thread processes the groups that exist and leaves the rebuild to the main thread.
    CSubstituteHost::SetCurrentThreadIndex(3);
    g->Calc(nullptr, 32, 0, nullptr, &block.buffer, nullptr);
    CSubstituteHost::SetCurrentThreadIndex(0);
    EXPECT_EQ(6, g->GetEffectCountEx());
    EXPECT_EQ(2, g->GetPendingChannels());
    HostBlock full(6, 8, 0.5f), none(0, 8, 0.5f);
    CSubstituteHost::SetCurrentThreadIndex(3);
    g->Calc(nullptr, 32, 0, nullptr, &full.buffer, nullptr);
    EXPECT_EQ(-1, g->GetPendingChannels()) << "the stream is back to six channels";
    g->Calc(nullptr, 32, 0, nullptr, &block.buffer, nullptr);
    CSubstituteHost::SetCurrentThreadIndex(0);
    g->Calc(nullptr, 32, 0, nullptr, &none.buffer, nullptr);
    EXPECT_EQ(6, g->GetEffectCountEx()) << "a block without channels changes nothing";
    AudioEffectChannelMap map = {};
    ASSERT_TRUE(g->GetChannelFlags(&map));
    EXPECT_EQ(2, g->GetEffectCountEx());
    EXPECT_EQ(2, map.count);
    EXPECT_EQ(-1, g->GetPendingChannels());

    // On the main thread the Calc itself rebuilds.
    CAEChannelGrouperChain* h = NewGrouper(6);
    GrouperRelease releaseH{h};
    h->Calc(nullptr, 32, 0, nullptr, &block.buffer, nullptr);
    EXPECT_EQ(2, h->GetEffectCountEx());
    EXPECT_EQ(2, h->GetChannelMap()->count);
    EXPECT_EQ((std::vector<int>{0, 1}), Groups(h));
}

TEST_F(GrouperTest, HostMapsAreBroughtIntoGroupForm) {
    CAEChannelGrouperChain* g = NewGrouper(4);
    GrouperRelease release{g};
    struct Case {
        std::vector<int> in, out;
    } cases[] = {
        {{0, 0, 2, 2}, {0, 0, 2, 2}},
        {{5, 5, 7, 7}, {0, 0, 2, 2}},
        {{-3, 9, 9, 40}, {0, 1, 1, 3}},
        {{0, 1, 0, 1}, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        AudioEffectChannelMap map = *g->GetChannelMap();
        map.count = 99; // clamped to 32
        for (int i = 0; i < 4; ++i)
            map.channels[i].group = c.in[i];
        for (int i = 4; i < 32; ++i)
            map.channels[i].group = i;
        ASSERT_TRUE(g->SetChannelFlags(&map, false));
        EXPECT_EQ(32, g->GetChannelMap()->count);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.out[i], g->GetChannelMap()->channels[i].group) << i;
    }
    EXPECT_FALSE(g->SetChannelFlags(nullptr, true));
    EXPECT_FALSE(g->GetChannelFlags(nullptr));
}

TEST_F(GrouperTest, TheGroupersOwnMapCanBeHandedBack) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(4, m);
    GrouperRelease release{g};
    // The map that GetChannelMap answers, edited in place and passed back (-1: SetChannelFlags).
    struct Case {
        int command;
        std::vector<int> groups;
    } cases[] = {{-1, {0, 0, 2, 3}}, {1, {0, 0, 0, 3}}, {2, {0, 1, 2, 2}}};
    for (const Case& c : cases) {
        AudioEffectChannelMap* own = g->GetChannelMap();
        for (int i = 0; i < 4; ++i)
            own->channels[i].group = c.groups[i];
        if (c.command < 0)
            ASSERT_TRUE(g->SetChannelFlags(own, true));
        else
            g->DoGroupPresetMenu(nullptr, nullptr, own, nullptr, 1, c.command);
        EXPECT_EQ(c.groups, Groups(g)) << c.command;
    }
}

TEST_F(GrouperTest, ChannelMapExchangeCopiesAllButTheTags) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(3, m);
    GrouperRelease release{g};
    m[1]->SetSwitch1(true, false, false);
    AudioEffectChannelMap out;
    std::memset(&out, 0x55, sizeof out);
    ASSERT_TRUE(g->GetChannelFlags(&out));
    EXPECT_EQ(0x55555555, out.tag);
    EXPECT_EQ(0x55555555, out.channels[0].tag);
    EXPECT_EQ(3, out.count);
    EXPECT_EQ(AE_CHANNEL_SELECTED, out.channels[0].flags);
    EXPECT_EQ(AE_CHANNEL_SWITCH1, out.channels[1].flags);
    EXPECT_EQ(2, out.channels[2].group);
    EXPECT_EQ(1000, g->GetChannelMap()->tag);
    EXPECT_EQ(1000, g->GetGroupMatrix()->tag);
}

TEST_F(GrouperTest, LeadersGetTheDelayDifferenceAsExtraDelay) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(3, m, {10, 0, 7});
    GrouperRelease release{g};
    SetGroups(g, {0, 0, 2});
    g->AlignGroupDelays(1);
    EXPECT_EQ(10, g->GetDelayTotal(false, true));
    EXPECT_EQ(0, m[0]->ExtraDelay());
    EXPECT_EQ(0, m[1]->ExtraDelay()) << "not a leader";
    EXPECT_EQ(3 * 4, m[2]->ExtraDelay()) << "three float samples";
}

TEST_F(GrouperTest, SpeakerLayoutFillsTheMapAndRegroups) {
    CAEChannelGrouperChain* g = NewGrouper(4);
    GrouperRelease release{g};
    speakers.layoutGroups = {0, 0, 0, 3};
    g->ApplySpeakerLayout(12);
    EXPECT_EQ(std::vector<int>{12}, speakers.layouts);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 3}), Groups(g));
    EXPECT_EQ(3, g->GetEffectAt(0)->GetChannelCount());

    speakers.layoutAnswer = false;
    speakers.layoutGroups = {0, 1, 2, 3};
    g->ApplySpeakerLayout(13);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 3}), Groups(g)) << "a refused layout changes nothing";

    host.speakerService = nullptr;
    g->ApplySpeakerLayout(14);
    EXPECT_EQ(2u, speakers.layouts.size());
}

TEST_F(GrouperTest, MenuCommandsExchangeTheMap) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(4, m);
    GrouperRelease release{g};
    g->GetChannelMap()->channels[2].level = 0.25f;
    AudioEffectChannelMap map = {};
    EXPECT_FALSE(g->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, 0, 5));
    EXPECT_FLOAT_EQ(0.25f, map.channels[2].level);

    map = *g->GetChannelMap();
    map.channels[3].flags |= AE_CHANNEL_SWITCH1;
    EXPECT_TRUE(g->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, 0, 2));
    EXPECT_TRUE(m[3]->IsSwitch1Set(false));

    // Command 1 tells the host's speaker service and regroups.
    map = *g->GetChannelMap();
    map.channels[1].group = 0;
    EXPECT_FALSE(g->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, 1, 1));
    EXPECT_EQ((std::vector<int>{0, 0, 2, 3}), Groups(g));
    EXPECT_EQ(std::vector<int>{2}, speakers.notices);
    EXPECT_FALSE(g->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, 9, 1)) << "channel out of range";
    EXPECT_FALSE(g->DoGroupPresetMenu(nullptr, nullptr, nullptr, nullptr, 0, 5));
    EXPECT_FALSE(g->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, 0, 77));

    // Command 0: selecting channel 2 changes the selection.
    map = *g->GetChannelMap();
    map.channels[0].flags &= ~AE_CHANNEL_SELECTED;
    map.channels[2].flags |= AE_CHANNEL_SELECTED;
    EXPECT_TRUE(g->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, 2, 0));
    EXPECT_EQ(std::vector<int>{2}, Selected(g));
}

TEST_F(GrouperTest, SetMemberEffectIdAndSearches) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(2, m);
    GrouperRelease release{g};
    EXPECT_FALSE(g->SetMemberEffectID(0));
    EXPECT_FALSE(g->SetMemberEffectID(192));
    EXPECT_EQ(g, g->FindFirstEffect(192, 0));
    EXPECT_EQ(nullptr, g->FindFirstEffect(193, 0));
    EXPECT_EQ(nullptr, g->FindNextEffect(192, 0));
    EXPECT_TRUE(g->SetMemberEffectID(193));
    EXPECT_EQ(193, g->GetEffectID(false));
    EXPECT_EQ(193, m[1]->GetEffectID(false));
}

TEST_F(GrouperTest, AudioCallsSkipWhileAnotherIsInside) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(2, m);
    GrouperRelease release{g};
    std::atomic<bool> hold{true};
    m[0]->block = &hold;
    HostBlock first(2, 4, 1.0f), second(2, 4, 1.0f);
    std::atomic<int> firstAnswer{-100};
    std::thread audio([&] {
        CSubstituteHost::SetCurrentThreadIndex(4);
        firstAnswer = g->Calc(nullptr, 16, 0, nullptr, &first.buffer, nullptr);
    });
    while (m[0]->calls == 0)
        Sleep(1);
    CSubstituteHost::SetCurrentThreadIndex(5);
    EXPECT_EQ(0, g->Calc(nullptr, 16, 0, nullptr, &second.buffer, nullptr));
    CSubstituteHost::SetCurrentThreadIndex(0);
    EXPECT_FLOAT_EQ(1.0f, second.data[0][0]) << "left unprocessed";
    hold = false;
    audio.join();
    EXPECT_EQ(7, firstAnswer.load());
}

TEST_F(GrouperTest, TimedOutGuardChangesNothing) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(2, m);
    GrouperRelease release{g};
    CAEChannelGrouperChain::SetReconfigureTimeout(20);
    std::atomic<bool> hold{true};
    m[0]->block = &hold;
    HostBlock block(2, 4, 1.0f);
    std::thread audio([&] {
        CSubstituteHost::SetCurrentThreadIndex(4);
        g->Calc(nullptr, 16, 0, nullptr, &block.buffer, nullptr);
    });
    while (m[0]->calls == 0)
        Sleep(1);
    AudioEffectChannelMap map = *g->GetChannelMap();
    map.channels[1].group = 0;
    EXPECT_FALSE(g->SetChannelFlags(&map, true));
    g->SetGroupChannels(1, -1);
    EXPECT_EQ(-23, g->BeginReconfigure());
    hold = false;
    audio.join();
    CAEChannelGrouperChain::SetReconfigureTimeout(10000);
    EXPECT_EQ((std::vector<int>{0, 1}), Groups(g));
    EXPECT_EQ(2, g->GetEffectCountEx());
    EXPECT_TRUE(g->SetChannelFlags(&map, true)) << "free again";
}

TEST_F(GrouperTest, ReconfigurationMakesAudioCallsSkip) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(2, m);
    GrouperRelease release{g};
    HostBlock block(2, 4, 1.0f);
    const int entry = g->BeginReconfigure();
    ASSERT_EQ(1, entry);
    std::thread audio([&] {
        CSubstituteHost::SetCurrentThreadIndex(6);
        EXPECT_EQ(0, g->Calc(nullptr, 16, 0, nullptr, &block.buffer, nullptr));
    });
    audio.join();
    g->EndReconfigure(entry);
    EXPECT_EQ(0, m[0]->calls);
    EXPECT_FLOAT_EQ(1.0f, block.data[0][0]);
}

TEST_F(GrouperTest, CloneCopiesMembersAndMap) {
    CAEChannelGrouperChain* g = NewGrouper(4);
    GrouperRelease release{g};
    SetGroups(g, {0, 0, 2, 2}, {AE_CHANNEL_SELECTED, AE_CHANNEL_SELECTED, 0, 0});
    g->GetEffectAt(2)->SetParameterValueByID(0, -6.0f, false, true, 0, 0);
    IAudioEffect* copy = g->Clone(0x4);
    ASSERT_NE(nullptr, copy);
    GrouperRelease releaseCopy{copy};
    ASSERT_NE(static_cast<IAudioEffect*>(g), copy);
    ASSERT_EQ(AE_KIND_GROUPER, copy->GetEffectKind());
    ASSERT_EQ(4, copy->GetEffectCountEx());
    const AudioEffectChannelMap* map = copy->GetChannelMap();
    EXPECT_EQ(4, map->count);
    EXPECT_EQ(2, map->channels[3].group);
    EXPECT_EQ(0, map->channels[1].group);
    EXPECT_FLOAT_EQ(-6.0f, copy->GetEffectAt(2)->GetParameterValueByID(0, nullptr, 0, 0));
    EXPECT_EQ(0x200, copy->GetEffectAt(1)->GetSwitches());
}

TEST_F(GrouperTest, SetActiveBypassesTheGrouperAlone) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(2, m);
    GrouperRelease release{g};
    g->SetActive(false, true, false);
    EXPECT_FALSE(g->IsActive(false));
    EXPECT_TRUE(m[0]->IsActive(false));
    HostBlock block(2, 4, 1.0f);
    EXPECT_EQ(0, g->Calc(nullptr, 16, 0, nullptr, &block.buffer, nullptr));
    EXPECT_EQ(0, m[0]->calls);
    g->SetActive(true, true, false);
    EXPECT_TRUE(g->IsActive(false));
}

TEST_F(GrouperTest, LocalPlayStartStartsTheLeadersOfActiveGroups) {
    std::vector<CTestMember*> m;
    CAEChannelGrouperChain* g = NewGrouperOfTestMembers(4, m);
    GrouperRelease release{g};
    SetGroups(g, {0, 0, 2, 3}, {0, 0, AE_CHANNEL_SOLO, 0});
    AudioEffectFormat f = Format();
    ASSERT_GE(g->GlobalPlayStart(&f), 0);
    ASSERT_GE(g->LocalPlayStart(0), 0);
    const bool expected[] = {false, false, true, false};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i], (m[i]->GetStateFlags() & EFFECT_LOCAL_PLAYING) != 0) << i;
        EXPECT_TRUE(m[i]->TestSwitchBits(0x200)) << i;
    }
    // Leaving solo mode starts the other leaders.
    SetGroups(g, {0, 0, 2, 3});
    EXPECT_TRUE(m[0]->GetStateFlags() & EFFECT_LOCAL_PLAYING);
    EXPECT_FALSE(m[1]->GetStateFlags() & EFFECT_LOCAL_PLAYING);
    EXPECT_TRUE(m[3]->GetStateFlags() & EFFECT_LOCAL_PLAYING);
    g->LocalPlayStop();
    g->GlobalPlayStop();
}

namespace {

struct CEditorMember : CTestMember {
    using CTestMember::CTestMember;
    int ShowGUI(AudioEffectGUIRequest* request) override {
        ++shown;
        owner = request ? request->owner : nullptr;
        return 1;
    }
    int shown = 0;
    IAudioEffect* owner = nullptr;
};

struct CEditorGrouper : CAEChannelGrouperChain {
    using CAEChannelGrouperChain::CAEChannelGrouperChain;
    using CAEChannelGrouperChain::OnShowGUI;
};

} // namespace

TEST_F(GrouperTest, EditorOfTheRequestedGroupsLeader) {
    AudioEffectFormat f = Format();
    auto* g = new CEditorGrouper(192, &f);
    GrouperRelease release{g};
    g->SetHost(&host);
    std::vector<CEditorMember*> m;
    for (int i = 0; i < 3; ++i) {
        m.push_back(new CEditorMember(&f));
        ASSERT_GE(g->AppendEffect(m.back()), 0);
    }
    g->SetGroupChannels(3, -1);
    SetGroups(g, {0, 1, 1}, {AE_CHANNEL_SELECTED, 0, 0});
    m[1]->SetSwitch1(true, false, false);

    AudioEffectGUIRequest request = {};
    request.channel = 2;
    request.x = request.y = AE_POSITION_UNSET;
    EXPECT_EQ(1, g->OnShowGUI(&request));
    EXPECT_EQ(1, m[1]->shown);
    EXPECT_EQ(g, m[1]->owner);
    EXPECT_FALSE(m[1]->IsSwitch1Set(false));
    EXPECT_EQ(0, m[0]->shown);
    EXPECT_EQ(0, g->GetChannelMap()->channels[0].flags & AE_CHANNEL_SELECTED);
    EXPECT_TRUE(g->GetChannelMap()->channels[1].flags & AE_CHANNEL_SELECTED);
    EXPECT_TRUE(g->GetChannelMap()->channels[2].flags & AE_CHANNEL_SELECTED);

    EXPECT_EQ(1, g->OnShowGUI(nullptr)) << "a request of its own";
    EXPECT_EQ(2, m[1]->shown);

    auto* empty = new CEditorGrouper(192, &f);
    GrouperRelease releaseEmpty{empty};
    EXPECT_EQ(-2, empty->OnShowGUI(nullptr));
}
