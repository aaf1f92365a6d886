#include "ProcessingTestSupport.h"
#include "source/audioeffects/effects/Volume.h"

#include <vector>

using Played = PlayedEffect<CDoublingEffect>;

// A mono float block of 8 samples 1..8 through each transport kind; the effect doubles them.
struct TransportCase {
    std::uint32_t transport;
    bool calcFloat; // CalcFloat with the fill function, else Calc with the block
    int answer;
};

class Transports : public ::testing::TestWithParam<TransportCase> {};

TEST_P(Transports, ProcessTheBlockOnce) {
    const TransportCase c = GetParam();
    Played p(c.transport, AE_LAYOUT_FLOAT_MONO, 32);
    if (c.calcFloat)
        p.Start(&CountingFill::Floats);
    else
        ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    for (int round = 0; round < 3; ++round) {
        float data[8];
        for (int i = 0; i < 8; ++i)
            data[i] = static_cast<float>(round * 8 + i + 1);
        int answer = c.calcFloat ? p.effect->CalcFloat(data, 32, &p.source, nullptr)
                                 : p.effect->Calc(reinterpret_cast<unsigned char*>(data), 32, -1, &p.source,
                                                  nullptr, nullptr);
        ASSERT_EQ(c.answer, answer) << round;
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(2.0f * (round * 8 + i + 1), data[i]) << "round " << round << " sample " << i;
    }
    EXPECT_EQ(3, p.effect->processCalls);
    EXPECT_EQ(EFFECT_OPENED, p.effect->GetState());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, Transports,
                         ::testing::Values(TransportCase{AE_TRANSPORT_FLOAT, true, 0},
                                           TransportCase{AE_TRANSPORT_INPLACE, false, 32},
                                           TransportCase{AE_TRANSPORT_BUFFERED, false, 32},
                                           TransportCase{AE_TRANSPORT_BUFFERED_DELAY, false, 32}));

TEST(Transport, InPlaceCountIsLimitedToTheBlock) {
    Played p(AE_TRANSPORT_INPLACE, AE_LAYOUT_FLOAT_MONO, 32);
    ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    float data[12] = {1, 1, 1, 1, 1, 1, 1, 1, 7, 7, 7, 7};
    EXPECT_EQ(16, p.effect->Calc(reinterpret_cast<unsigned char*>(data), 32, 16, nullptr, nullptr, nullptr));
    EXPECT_EQ(2.0f, data[3]);
    EXPECT_EQ(1.0f, data[4]);
    EXPECT_EQ(32,
              p.effect->Calc(reinterpret_cast<unsigned char*>(data), 32, 1 << 30, nullptr, nullptr, nullptr));
    EXPECT_EQ(4.0f, data[0]);
    EXPECT_EQ(2.0f, data[7]);
    EXPECT_EQ(7.0f, data[8]); // nothing behind the block is touched
}

TEST(Transport, BufferedStereoThroughChannelRecords) {
    Played p(AE_TRANSPORT_BUFFERED, AE_LAYOUT_FLOAT_MONO, 16);
    p.record.channels = 2;
    ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    float left[4] = {1, 2, 3, 4}, right[4] = {-1, -2, -3, -4};
    CAEChannelBuffer channels;
    ASSERT_TRUE(channels.SetChannel(0, left, 16));
    ASSERT_TRUE(channels.SetChannel(1, right, 16));
    EXPECT_EQ(16,
              p.effect->Calc(reinterpret_cast<unsigned char*>(left), 16, 16, &p.source, &channels, nullptr));
    EXPECT_EQ(8.0f, left[3]);
    EXPECT_EQ(-8.0f, right[3]);
    EXPECT_EQ(0, channels.GetOffset());
}

// Delay of two blocks (8 frames, blocks of 4 mono float frames), no second delay, status 0.
struct DelayScenario : ::testing::Test {
    Played p{AE_TRANSPORT_BUFFERED_DELAY, AE_LAYOUT_FLOAT_MONO, 16};
    void SetUp() override {
        p.effect->delayFrames = 8;
        ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
        ASSERT_EQ(0, p.effect->LocalPlayStart(0));
        ASSERT_EQ(32, p.effect->GetDelay(true, false));
    }
    // Three blocks of ones; answers the first sample of each block after the call.
    std::vector<float> Run(CAEChannelBuffer* dry) {
        std::vector<float> firsts;
        for (int block = 0; block < 3; ++block) {
            float data[4] = {1, 1, 1, 1};
            EXPECT_EQ(
                16, p.effect->Calc(reinterpret_cast<unsigned char*>(data), 16, 16, &p.source, nullptr, dry));
            for (int i = 1; i < 4; ++i)
                EXPECT_EQ(data[0], data[i]) << "block " << block;
            firsts.push_back(data[0]);
        }
        return firsts;
    }
};

TEST_F(DelayScenario, SilenceUntilTheDelayIsFilled) {
    EXPECT_EQ((std::vector<float>{0.0f, 0.0f, 2.0f}), Run(nullptr));
}

TEST_F(DelayScenario, FillingPassesTheDryBlocks) {
    p.effect->SetStateFlags(EFFECT_FILLING_DELAY);
    CAEChannelBuffer dry;
    ASSERT_TRUE(dry.SetChannel(0, nullptr, 16));
    EXPECT_EQ((std::vector<float>{1.0f, 1.0f, 2.0f}), Run(&dry));
    EXPECT_FALSE(p.effect->GetStateFlags() & EFFECT_FILLING_DELAY);
}

TEST_F(DelayScenario, FillingWithoutDryRecordKeepsTheProcessedBlocks) {
    p.effect->SetStateFlags(EFFECT_FILLING_DELAY);
    EXPECT_EQ((std::vector<float>{2.0f, 2.0f, 2.0f}), Run(nullptr));
}

namespace {
struct CBufferedVolume : CVolume {
    explicit CBufferedVolume(const AudioEffectFormat* record) : CVolume(1.0f, 1.0f, record) {}
    CAEDataBuffer* FirstBuffer() { return m_pDataBuffers ? m_pDataBuffers->GetFirst(0) : nullptr; }
};
} // namespace

// Pull mode: after a failed block each input buffer takes the block length of fresh samples.
TEST(Transport, PullModeRefillsTheBuffersAfterAFailedBlock) {
    PlayedEffect<CBufferedVolume> p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32);
    p.Start(&CountingFill::Floats);
    float data[8];
    ASSERT_EQ(0, p.effect->CalcFloat(data, 32, &p.source, nullptr));
    CAEDataBuffer* buffer = p.effect->FirstBuffer();
    ASSERT_NE(nullptr, buffer);
    EXPECT_EQ(0, buffer->BufferedBytes()) << "a good block leaves the buffer as it was";

    ASSERT_EQ(AE_ERR_LAYOUT, p.effect->SetProperty(11, 0)); // Process now fails
    EXPECT_GT(0, p.effect->CalcFloat(data, 32, &p.source, nullptr));
    EXPECT_EQ(3, CountingFill::calls) << "the block's pull, then the refill";
    ASSERT_EQ(32, buffer->BufferedBytes());
    const float* held = reinterpret_cast<const float*>(buffer->Read(32, nullptr));
    ASSERT_NE(nullptr, held);
    EXPECT_EQ(17.0f, held[0]) << "fresh samples behind the failed block";
    EXPECT_EQ(24.0f, held[7]);
}
