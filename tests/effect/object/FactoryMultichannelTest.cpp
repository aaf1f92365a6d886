// The factory's multichannel step with an effect that has the multichannel capability.
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "tests/support/SubstituteHost.h"
#include "tests/support/TestSpeakerService.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

constexpr int kTestEffectID = 192;

// A multichannel effect; idAfterFirst makes it answer another id after the first question, as an
// effect the grouper does not match.
class CMultichannelEffect : public CAudioEffect {
public:
    explicit CMultichannelEffect(const AudioEffectFormat* record, int idAfterFirst = kTestEffectID)
        : CAudioEffect(0, 0x3 | 0x10000 | AE_CAP_MULTICHANNEL, record), m_nLaterID(idAfterFirst) {}
    int GetEffectID(bool) override { return m_nAsked++ == 0 ? kTestEffectID : m_nLaterID; }

private:
    int m_nLaterID;
    int m_nAsked = 0;
};

struct FactoryMultichannel : ::testing::Test {
    CSubstituteHost host;
    CTestSpeakerService speakers;
    AudioEffectFormat record = {};

    void SetUp() override {
        host.speakerService = static_cast<IAudioHostSpeakerService*>(&speakers);
        record.flags = AE_FORMAT_MULTICHANNEL | AE_TRANSPORT_FLOAT;
        record.channels = 4;
        record.sampleRate = 96000;
        record.mode = 0;
        record.host = &host;
    }
};

} // namespace

TEST_F(FactoryMultichannel, EffectBecomesTheMemberOfAGrouper) {
    CMultichannelEffect* effect = new CMultichannelEffect(&record);
    effect->SetHost(&host);
    IAudioEffect* grouper = WrapMultichannelEffect(effect, kTestEffectID, &record, 0, &host);
    ASSERT_NE(nullptr, grouper);
    ASSERT_NE(static_cast<IAudioEffect*>(effect), grouper);
    EXPECT_EQ(AE_KIND_GROUPER, grouper->GetEffectKind());
    EXPECT_EQ(kTestEffectID, grouper->GetEffectID(false));
    EXPECT_EQ(&host, grouper->GetHost());
    EXPECT_EQ(effect, grouper->GetEffectAt(0)) << "the effect is the grouper's first member";
    EXPECT_TRUE(effect->GetSwitches() & 0x200) << "marked as a grouper member";
    EXPECT_EQ(1, effect->GetFormat()->channels) << "a host without option 9 gets mono members";
    int rate = 0;
    grouper->GetProperty(1, &rate);
    EXPECT_EQ(96000, rate);
    EXPECT_EQ(0, grouper->Release(false));
}

TEST_F(FactoryMultichannel, DiscardedGrouperHandsTheEffectBackUnchanged) {
    CMultichannelEffect* effect = new CMultichannelEffect(&record, 193);
    effect->SetHost(&host);
    const int switches = effect->GetSwitches();
    const AudioEffectFormat before = *effect->GetFormat();
    IAudioEffect* answer = WrapMultichannelEffect(effect, kTestEffectID, &record, 0, &host);
    ASSERT_EQ(static_cast<IAudioEffect*>(effect), answer) << "the grouper's id differs: unwrapped";
    EXPECT_EQ(switches, effect->GetSwitches());
    EXPECT_EQ(before.channels, effect->GetFormat()->channels);
    EXPECT_EQ(0, std::memcmp(&before, effect->GetFormat(), sizeof before));
    EXPECT_EQ(1, effect->GetRefCount()) << "the grouper's reference went with it";
    EXPECT_EQ(0, effect->Release(false));

    CMultichannelEffect* alone = new CMultichannelEffect(&record);
    EXPECT_EQ(alone, WrapMultichannelEffect(alone, kTestEffectID, &record, AE_CREATE_NO_GROUPER, &host))
        << "flag 0x2 leaves it unwrapped";
    EXPECT_EQ(0, alone->Release(false));
}
