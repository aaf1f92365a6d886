#include "ProcessingTestSupport.h"

#include <vector>

namespace {
using Played = PlayedEffect<CDoublingEffect>;
} // namespace

TEST(PlaySequence, ErrorAnswersOfTheProcessingCalls) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_STEREO, 64);
    std::vector<unsigned char> block(64, 0x11);

    // Before GlobalPlayStart nothing starts.
    EXPECT_EQ(AE_ERR_NOTREADY, p.effect->Calc(block.data(), 64, 64, &p.source, nullptr, nullptr));
    EXPECT_FALSE(p.effect->GetStateFlags() & EFFECT_LOCAL_PLAYING);
    EXPECT_EQ(0x11, block[0]);

    ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    EXPECT_EQ(0, p.effect->GlobalPlayStart(&p.record)); // the second start changes nothing
    ASSERT_EQ(0, p.effect->SetAsynchFillFunc(&p.source, 0, &CountingFill::Floats));

    float* data = reinterpret_cast<float*>(block.data());
    // Not local playing: -4, the bypass path leaves defined samples (silence without a running pull).
    EXPECT_EQ(AE_ERR_NOTREADY, p.effect->CalcFloat(data, 64, &p.source, nullptr));
    EXPECT_EQ(0.0f, data[0]);

    ASSERT_EQ(0, p.effect->LocalPlayStart(0));
    struct Case {
        int length, answer;
        const char* what;
    } cases[] = {
        {0, 1, "empty block"},
        {2, AE_ERR_NULL, "below one sample"},
        {-8, AE_ERR_NULL, "negative length"},
        {INT_MIN, AE_ERR_NULL, "most negative length"},
    };
    for (const Case& c : cases) {
        CountingFill::calls = 0;
        EXPECT_EQ(c.answer, p.effect->CalcFloat(data, c.length, &p.source, nullptr)) << c.what;
        EXPECT_EQ(0, CountingFill::calls) << c.what;
    }
    EXPECT_EQ(AE_ERR_NULL, p.effect->Calc(block.data(), -64, 8, &p.source, nullptr, nullptr));
    EXPECT_EQ(AE_ERR_NULL, p.effect->Calc(block.data(), 6, 6, &p.source, nullptr, nullptr))
        << "no whole frame";
    EXPECT_EQ(AE_ERR_TRANSPORT, p.effect->Calc(block.data(), 60, 8, &p.source, nullptr, nullptr))
        << "Calc has no pull transport";
    EXPECT_EQ(0, p.effect->CalcFloat(data, 64, &p.source, nullptr));
    EXPECT_EQ(2.0f, data[0]);
}

TEST(PlaySequence, LocalPlayStartChecksLayoutsAndReportsAFailedStart) {
    {
        Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 64, AE_LAYOUT_SHORT_MONO);
        ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
        EXPECT_EQ(AE_ERR_FAILED, p.effect->LocalPlayStart(0)); // float input, 16-bit output
    }
    {
        Played p(AE_TRANSPORT_INPLACE, AE_LAYOUT_FLOAT_MONO, 64, AE_LAYOUT_FLOAT_STEREO);
        ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
        EXPECT_EQ(AE_ERR_FAILED, p.effect->LocalPlayStart(0)); // in place needs equal layouts
    }
    {
        Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 64);
        EXPECT_EQ(AE_ERR_NOTREADY, p.effect->LocalPlayStart(0));
        p.effect->startAnswer = -5;
        ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
        EXPECT_EQ(-5, p.effect->LocalPlayStart(0));
        EXPECT_FALSE(p.effect->GetStateFlags() & (EFFECT_LOCAL_PLAYING | EFFECT_PROCESSING_STARTED));
        p.effect->startAnswer = 0;
        EXPECT_EQ(0, p.effect->LocalPlayStart(0));
        EXPECT_TRUE(p.effect->GetStateFlags() & EFFECT_PROCESSING_STARTED);
    }
}

TEST(PlaySequence, StopsUndoTheStarts) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 64);
    p.Start(&CountingFill::Floats);
    const int playing = EFFECT_GLOBAL_PLAYING | EFFECT_LOCAL_PLAYING | EFFECT_PROCESSING_OPEN |
                        EFFECT_PROCESSING_STARTED | EFFECT_HAS_ASYNCH_FILL_FUNC | EFFECT_RESOURCES_READY;
    EXPECT_EQ(playing, p.effect->GetStateFlags() & playing);
    float data[16];
    ASSERT_EQ(0, p.effect->CalcFloat(data, 64, &p.source, nullptr));
    EXPECT_EQ(64, p.effect->GetPosition(1));
    EXPECT_EQ(16, p.effect->GetPosition(3));
    EXPECT_EQ(0, p.effect->LocalPlayStop());
    EXPECT_EQ(EFFECT_GLOBAL_PLAYING | EFFECT_PROCESSING_OPEN, p.effect->GetStateFlags() & playing);
    EXPECT_EQ(nullptr, p.effect->GetFillState());
    EXPECT_EQ(0, p.effect->GlobalPlayStop());
    EXPECT_EQ(0, p.effect->GetStateFlags() & playing);
    EXPECT_EQ(EFFECT_OPENED, p.effect->GetState());
}
