#include "source/audioeffects/lists/CopyString.h"
#include "dspdll/DspDllMain.h"
#include "dspdll/services/DspMessageBox.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "source/audioeffects/lists/FftCache.h"
#include "dspdll/services/HostModule.h"
#include "tests/support/SubstituteHost.h"
#include "gui/core/VQGUILibraryStartup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_boxes;

int RecordBox(HWND, const char* text, const char*, UINT) {
    g_boxes.emplace_back(text ? text : "");
    return IDOK;
}

AudioEffectFormat MakeRecord(IAudioEffectHost* host, int sampleRate = 0) {
    AudioEffectFormat f;
    std::memset(&f, 0, sizeof f);
    f.flags = AE_TRANSPORT_FLOAT;
    f.blockBytes = f.maxBlockBytes = -1;
    f.sampleRate = sampleRate;
    f.mode = -1;
    f.host = host;
    return f;
}

struct Answer {
    IAudioEffect* effect;
    int major, minor, error;
};

Answer Call(int id, AudioEffectFormat* record, int major = 3, int flags = 0) {
    Answer a = {nullptr, major, -1, -1};
    a.effect = DspDllMain(id, record, &a.major, &a.minor, flags, &a.error);
    return a;
}

class Handshake : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetDspMessageBoxHook(&RecordBox); }
    void SetUp() override {
        g_boxes.clear();
        host.acceptLoad = host.acceptEffect = true;
    }
    static CSubstituteHost host;
};
CSubstituteHost Handshake::host;

} // namespace

// Runs first: nothing has started the module yet.
TEST_F(Handshake, VetoedLoadIsError4AndStartsNothing) {
    host.acceptLoad = false;
    AudioEffectFormat record = MakeRecord(&host);
    Answer a = Call(AE_ID_VOLUME, &record);
    EXPECT_EQ(nullptr, a.effect);
    EXPECT_EQ(4, a.error);
    EXPECT_EQ(nullptr, GetDspHost());
    EXPECT_FALSE(IsGUILibraryStarted());
    EXPECT_EQ(0, GetFftCacheUseCount());
}

TEST_F(Handshake, VersionAndHostChecksWriteTheVersionBack) {
    AudioEffectFormat record = MakeRecord(&host);
    AudioEffectFormat hostless = MakeRecord(nullptr);

    int minor = -1, error = -1;
    EXPECT_EQ(nullptr, DspDllMain(AE_ID_VOLUME, &record, nullptr, &minor, 0, &error));
    EXPECT_EQ(1, error);
    EXPECT_EQ(22, minor);

    Answer wrong = Call(AE_ID_VOLUME, &record, 2);
    EXPECT_EQ(1, wrong.error);
    EXPECT_EQ(3, wrong.major);
    EXPECT_EQ(22, wrong.minor);

    Answer noHost = Call(AE_ID_VOLUME, &hostless);
    EXPECT_EQ(16, noHost.error);
    EXPECT_EQ(3, noHost.major);
    EXPECT_EQ(16, Call(AE_ID_VOLUME, nullptr).error);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Handshake, VolumeIsCreatedAndTheModuleStartsOnce) {
    AudioEffectFormat record = MakeRecord(&host, 48000);
    int before = GetFftCacheUseCount();
    Answer a = Call(AE_ID_VOLUME, &record);
    ASSERT_NE(nullptr, a.effect);
    EXPECT_EQ(0, a.error);
    EXPECT_EQ(3, a.major);
    EXPECT_EQ(22, a.minor);
    EXPECT_EQ(AE_ID_VOLUME, a.effect->GetEffectID(false));
    EXPECT_EQ(&host, GetDspHost());
    EXPECT_TRUE(IsGUILibraryStarted());
    EXPECT_GE(GetFirstFreeControlID(), 8500);
    EXPECT_EQ(a.effect, host.acceptedEffects.back());

    Answer b = Call(AE_ID_VOLUME, &record);
    ASSERT_NE(nullptr, b.effect);
    EXPECT_EQ(before + 2, GetFftCacheUseCount());
    EXPECT_TRUE(IsFftCacheBuilt());
    EXPECT_EQ(0, a.effect->Release(false));
    EXPECT_EQ(0, b.effect->Release(false));
}

TEST_F(Handshake, RecordSampleRateReachesTheEffect) {
    for (int rate : {48000, 0}) {
        AudioEffectFormat record = MakeRecord(&host, rate);
        Answer a = Call(AE_ID_VOLUME, &record);
        ASSERT_NE(nullptr, a.effect);
        int value = 0;
        a.effect->GetProperty(1, &value);
        EXPECT_EQ(rate ? rate : 44100, value) << rate;
        a.effect->Release(false);
    }
}

TEST_F(Handshake, RejectedEffectIsError6) {
    host.acceptEffect = false;
    AudioEffectFormat record = MakeRecord(&host);
    Answer a = Call(AE_ID_VOLUME, &record);
    EXPECT_EQ(nullptr, a.effect);
    EXPECT_EQ(6, a.error);
}

TEST_F(Handshake, MultichannelVolumeIsRefused) {
    AudioEffectFormat record = MakeRecord(&host);
    record.flags |= AE_FORMAT_MULTICHANNEL;
    Answer a = Call(AE_ID_VOLUME, &record);
    EXPECT_EQ(nullptr, a.effect);
    EXPECT_EQ(5, a.error);
}

TEST_F(Handshake, UnbuiltIdsAndTheirReports) {
    struct Case {
        int id;
        int flags;
        bool boxShown;
        bool announced;
        unsigned recordFlags; // added to the record's flag word
    } cases[] = {
        {5, 0, false, false, 0},                // known, not built
        {42, 0, true, false, 0},                // unlisted: error 12 report
        {147, 0, false, false, 0},              // unlisted but silent
        {201, 0, false, false, 0},              // variant, not reported without flag 0x1
        {201, 1, true, false, 0},               // variant reported with flag 0x1
        {101, 0, false, true, 0},               // announced to the host
        {240, 0, false, false, 0},              // 240 without flag 0x400 is neither
        {240, 0, false, true, AE_FORMAT_APPLY}, // 240 with an applied record is announced
    };
    for (const Case& c : cases) {
        g_boxes.clear();
        host.optionQueries.clear();
        AudioEffectFormat record = MakeRecord(&host);
        record.flags |= c.recordFlags;
        Answer a = Call(c.id, &record, 3, c.flags);
        EXPECT_EQ(nullptr, a.effect) << c.id;
        EXPECT_EQ(5, a.error) << c.id;
        EXPECT_EQ(c.boxShown, !g_boxes.empty()) << c.id;
        bool asked32 = !host.optionQueries.empty() && host.optionQueries.back() == 32;
        EXPECT_EQ(c.announced, asked32) << c.id;
    }
    g_boxes.clear();
    AudioEffectFormat record = MakeRecord(&host);
    Call(42, &record);
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("Internal DSP error: Effect \"Unnamed Effect ID\" will be ignored.", g_boxes[0]);
}

// A multichannel chain marks itself capable instead of being wrapped; the record keeps its owner word.
TEST_F(Handshake, MultichannelChainStaysUnwrapped) {
    AudioEffectFormat record = MakeRecord(&host);
    record.flags |= AE_FORMAT_MULTICHANNEL;
    record.channels = 6;
    record.ownerWord = 0x12345678;
    Answer a = Call(AE_ID_CHAIN, &record);
    ASSERT_NE(nullptr, a.effect);
    EXPECT_EQ(AE_KIND_CHAIN, a.effect->GetEffectKind());
    EXPECT_TRUE(a.effect->TestCapabilities(AE_CAP_MULTICHANNEL));
    EXPECT_EQ(6, a.effect->GetChainChannels());
    EXPECT_EQ(0x12345678u, record.ownerWord);
    EXPECT_EQ(0, a.effect->Release(false));
}

TEST_F(Handshake, PassThroughIsBypassedAndIdleWithMode0) {
    AudioEffectFormat record = MakeRecord(&host);
    record.mode = 0;
    Answer a = Call(AE_ID_NULL, &record);
    ASSERT_NE(nullptr, a.effect);
    EXPECT_EQ(AE_ID_NULL, a.effect->GetEffectID(false));
    EXPECT_TRUE(a.effect->TestSwitchBits(AE_SWITCH_BYPASS));
    EXPECT_TRUE(a.effect->GetStateFlags() & EFFECT_IDLE_WHILE_BYPASSED);
    EXPECT_EQ(0, a.effect->Release(false));
}

TEST_F(Handshake, ConvertersAreBuiltWithTheirCapabilities) {
    AudioEffectFormat record = MakeRecord(&host);
    Answer s = Call(AE_ID_SHORT_FLOAT_CONVERTER, &record);
    Answer m = Call(AE_ID_MONO_STEREO_CONVERTER, &record);
    ASSERT_NE(nullptr, s.effect);
    ASSERT_NE(nullptr, m.effect);
    EXPECT_EQ(0x803B93, s.effect->GetCapabilities());
    EXPECT_EQ(0x803B8B, m.effect->GetCapabilities());
    EXPECT_STREQ("short to float converter", s.effect->GetName());
    EXPECT_STREQ("mono to stereo converter", m.effect->GetName());
    s.effect->Release(false);
    m.effect->Release(false);
}

TEST_F(Handshake, FilterAnswersZeroForNoMessage) {
    EXPECT_EQ(0, FilterDspDllMsg(nullptr));
}

TEST(EffectIds, FamiliesVariantsAndNames) {
    EXPECT_TRUE(IsEffectInFamily(999, 0));
    EXPECT_FALSE(IsEffectInFamily(4, 4));
    EXPECT_TRUE(IsEffectInFamily(240, 20));
    EXPECT_TRUE(IsEffectInFamily(236, 80));
    EXPECT_FALSE(IsEffectInFamily(39, 21));
    EXPECT_TRUE(IsEffectInFamily(192, 192));
    EXPECT_EQ(353, GetWrapperIDOfVariant(351));
    EXPECT_EQ(3, GetWrapperIDOfVariant(353));
    EXPECT_EQ(210, GetWrapperGroupID(220));
    EXPECT_EQ(0, GetWrapperGroupID(231));
    EXPECT_EQ(362, GetThirdVariantID(363));
    EXPECT_EQ(3, GetFirstVariantID(200));
    EXPECT_TRUE(IsSilentEffectID(240));
    EXPECT_FALSE(IsSilentEffectID(42));
    EXPECT_STREQ("Volume", GetEffectName(192, true));
    EXPECT_STREQ("Audio Effect", GetEffectName(0, false));
    EXPECT_STREQ("Unnamed Effect ID", GetEffectName(203, false));
    EXPECT_STRNE(GetEffectName(203, true), GetEffectName(353, true));
}

TEST(CopyString, TruncatesAndTerminates) {
    char buffer[6];
    std::memset(buffer, 'x', sizeof buffer);
    CopyStringTruncated(buffer, "abcdefgh", 4);
    EXPECT_EQ(0, buffer[3]);
    EXPECT_EQ(0, std::memcmp(buffer, "abc", 3));
    EXPECT_EQ('x', buffer[4]);
}
