// Calls that cannot deliver the host's layout, or fail after pulling, leave the host's block defined.
#include "ProcessingTestSupport.h"
#include "source/audioeffects/effects/Volume.h"

namespace {

using Played = PlayedEffect<CDoublingEffect>;

struct CVolumeOnRecord : CVolume {
    explicit CVolumeOnRecord(const AudioEffectFormat* record) : CVolume(1.0f, 1.0f, record) {}
};

bool AllSilent(const float* data, int n) {
    for (int i = 0; i < n; ++i)
        if (data[i] != 0.0f) return false;
    return true;
}

} // namespace

// Stereo input into a mono block: refused at the start, and at the call when the layouts changed since.
TEST(UnconvertibleLayout, StereoInputIntoMonoOutputIsRefused) {
    for (int input : {AE_LAYOUT_SHORT_STEREO, AE_LAYOUT_FLOAT_STEREO})
        for (int output : {AE_LAYOUT_SHORT_MONO, AE_LAYOUT_FLOAT_MONO})
            for (bool active : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "input " << input << ", output " << output << (active ? "" : ", bypassed"));
                Played p(AE_TRANSPORT_FLOAT, input, 32, output);
                ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
                ASSERT_EQ(0, p.effect->SetAsynchFillFunc(&p.source, 0, &CountingFill::Shorts));
                EXPECT_EQ(AE_ERR_FAILED, p.effect->LocalPlayStart(0));

                ASSERT_EQ(AE_OK, p.effect->SetProperty(5, input));
                ASSERT_EQ(0, p.effect->LocalPlayStart(0));
                ASSERT_EQ(AE_OK, p.effect->SetProperty(5, output));
                if (!active) p.effect->SetActive(false, false, false);
                float data[8];
                for (float& v : data)
                    v = 1234.0f;
                EXPECT_EQ(AE_ERR_FAILED, p.effect->CalcFloat(data, 32, &p.source, nullptr));
                EXPECT_EQ(0, CountingFill::calls) << "nothing pulled";
                EXPECT_TRUE(AllSilent(data, 8));
            }
}

// A call that fails after its pull hands back silence, not the pulled bytes.
TEST(UnconvertibleLayout, FailureAfterThePullLeavesSilence) {
    PlayedEffect<CVolumeOnRecord> p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32);
    p.Start(&CountingFill::Floats);
    ASSERT_EQ(AE_ERR_LAYOUT, p.effect->SetProperty(11, 0)); // no processing layout: Process fails
    float data[8];
    EXPECT_EQ(AE_ERR_ARGUMENT, p.effect->CalcFloat(data, 32, &p.source, nullptr));
    EXPECT_LE(1, CountingFill::calls) << "the samples were pulled";
    EXPECT_TRUE(AllSilent(data, 8));
}

// A block that ends in a partial frame: the whole frames are processed, the partial one is left alone.
TEST(PartialFrames, WholeFramesAreProcessedAndTheTailIsLeftAlone) {
    // Calc answers the count it was given: the tail is passed on unchanged, not held back.
    for (int transport : {AE_TRANSPORT_INPLACE, AE_TRANSPORT_BUFFERED}) {
        SCOPED_TRACE(transport);
        Played p(transport, AE_LAYOUT_FLOAT_STEREO, 64);
        p.Start();
        float block[4] = {1, 2, 3, 4};
        EXPECT_EQ(
            12, p.effect->Calc(reinterpret_cast<unsigned char*>(block), 12, 12, &p.source, nullptr, nullptr));
        EXPECT_EQ((std::vector<float>{2, 4, 3, 4}), std::vector<float>(block, block + 4));
        EXPECT_EQ(
            14, p.effect->Calc(reinterpret_cast<unsigned char*>(block), 16, 14, &p.source, nullptr, nullptr))
            << "the count too";
        EXPECT_EQ((std::vector<float>{4, 8, 3, 4}), std::vector<float>(block, block + 4));
        EXPECT_EQ(
            16, p.effect->Calc(reinterpret_cast<unsigned char*>(block), 16, -1, &p.source, nullptr, nullptr))
            << "a negative count is the whole block";
    }
    {
        // With delay compensation the answer is the block's length, its tail included.
        Played p(AE_TRANSPORT_BUFFERED_DELAY, AE_LAYOUT_FLOAT_STEREO, 64);
        p.Start();
        float block[4] = {1, 2, 3, 4};
        EXPECT_EQ(
            12, p.effect->Calc(reinterpret_cast<unsigned char*>(block), 12, 12, &p.source, nullptr, nullptr));
        EXPECT_EQ((std::vector<float>{2, 4, 3, 4}), std::vector<float>(block, block + 4));
    }
    {
        Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_STEREO, 64);
        p.Start(&CountingFill::Floats);
        float data[4] = {-7, -7, -7, -7};
        EXPECT_EQ(0, p.effect->CalcFloat(data, 12, &p.source, nullptr));
        EXPECT_EQ((std::vector<float>{2, 4, -7, -7}), std::vector<float>(data, data + 4))
            << "one frame pulled";
        EXPECT_EQ(1, p.effect->CalcFloat(data, 6, &p.source, nullptr)) << "no whole frame: nothing to do";
        EXPECT_EQ(0, p.effect->ReadFromSource(data, 12, &p.source, 1, 7, 7, &CountingFill::Floats));
        EXPECT_EQ(-7.0f, data[2]);
        EXPECT_EQ(-7.0f, data[3]);
    }
}
