/*
 * Plays a factory-made Volume effect and two format converters through whole calls and compares
 * the samples with values worked out in the test. The fixture's Open creates, configures and
 * starts the effect for one transport; TearDown stops and releases it. Samples arrive either in
 * the caller's block, which is then processed in place, or from CountingFill, whose restarted
 * count makes the input predictable. One test changes the gains on the main thread while a second
 * thread processes, each under its own thread index.
 */
#include "source/audioeffects/effects/AFXConverters.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "ProcessingTestSupport.h"

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

namespace {

// Amplitude factor of a decibel value: -6 dB gives about 0.5012 and +3 dB about 1.4125.
double Gain(double db) {
    return std::pow(10.0, db / 20.0);
}

// Volume from the factory, stereo float in and out, gains -6 dB left and +3 dB right.
struct VolumePlay : ::testing::Test {
    CSubstituteHost host;
    AudioEffectFormat record;
    IAudioEffect* volume = nullptr;
    AudioEffectFillSource source = {0, nullptr, 0, nullptr};

    // CountingFill is restarted so that the samples pulled in each test begin at 1 again. Gains
    // and both layouts are set before GlobalPlayStart, so the first block already runs with them.
    void Open(std::uint32_t transport) {
        CSubstituteHost::SetCurrentThreadIndex(0);
        CountingFill::Restart();
        record = MakeFormat(&host, transport, 256, 2);
        volume = CreateAudioEffect(192, &record, 0, &host);
        ASSERT_NE(nullptr, volume);
        ASSERT_GE(volume->SetParameterValueByID(0, -6.0f, true, true, 0, 0), 0);
        ASSERT_GE(volume->SetParameterValueByID(1, 3.0f, true, true, 0, 0), 0);
        ASSERT_EQ(0, volume->SetProperty(4, AE_LAYOUT_FLOAT_STEREO));
        ASSERT_EQ(0, volume->SetProperty(5, AE_LAYOUT_FLOAT_STEREO));
        ASSERT_GE(volume->GlobalPlayStart(&record), 0);
    }
    void TearDown() override {
        if (volume) {
            EXPECT_EQ(0, volume->GlobalPlayStop());
            EXPECT_EQ(0, volume->Release(false));
        }
    }
};

} // namespace

TEST_F(VolumePlay, InPlaceCalcAppliesTheGains) {
    Open(AE_TRANSPORT_INPLACE);
    for (int block = 0; block < 4; ++block) {
        float data[64];
        // The ramp runs on over the four blocks from -1.0 to about 1.55, so samples beyond full
        // scale are covered too and must not be clipped.
        for (int i = 0; i < 64; ++i)
            data[i] = 0.01f * (block * 64 + i) - 1.0f;
        ASSERT_EQ(256,
                  volume->Calc(reinterpret_cast<unsigned char*>(data), 256, 256, nullptr, nullptr, nullptr));
        for (int i = 0; i < 64; ++i) {
            const double in = 0.01f * (block * 64 + i) - 1.0f;
            const double expected = in * Gain(i % 2 ? 3.0 : -6.0);
            // Near the ramp's zero crossing a purely relative tolerance would shrink to almost
            // nothing, hence the 1.0 added to it.
            ASSERT_NEAR(expected, data[i], 1e-6 * (1.0 + std::fabs(expected))) << block << " " << i;
        }
    }
    // No LocalPlayStart was called: Calc itself has to put the effect into local playing.
    EXPECT_TRUE(volume->GetStateFlags() & EFFECT_LOCAL_PLAYING);
}

TEST_F(VolumePlay, CalcFloatWithAFillFunctionAppliesTheGains) {
    Open(AE_TRANSPORT_FLOAT);
    ASSERT_EQ(0, volume->SetAsynchFillFunc(&source, 0, &CountingFill::Floats));
    ASSERT_EQ(0, volume->LocalPlayStart(0));
    for (int block = 0; block < 4; ++block) {
        float data[64];
        ASSERT_EQ(0, volume->CalcFloat(data, 256, &source, nullptr));
        for (int i = 0; i < 64; ++i) {
            // Pulled samples count on across blocks: block 1, i = 1 is sample 66 on the right
            // channel, so about 93.23 is expected.
            const double expected = (block * 64 + i + 1) * Gain(i % 2 ? 3.0 : -6.0);
            ASSERT_NEAR(expected, data[i], 1e-6 * expected) << block << " " << i;
        }
    }
    EXPECT_EQ(1024, volume->GetPosition(1));
    EXPECT_EQ(0, volume->LocalPlayStop());
}

TEST_F(VolumePlay, GainChangesWhileAnotherThreadProcesses) {
    Open(AE_TRANSPORT_INPLACE);
    const std::set<float> gains = {static_cast<float>(Gain(-6.0)), static_cast<float>(Gain(3.0)),
                                   static_cast<float>(Gain(-20.0)), static_cast<float>(Gain(6.0))};
    std::atomic<bool> stop{false};
    std::atomic<int> inconsistent{0}, unexpected{0}, blocks{0};
    std::thread audio([&] {
        CSubstituteHost::SetCurrentThreadIndex(1);
        float data[512];
        // At least 200 blocks run even if the main thread finishes its changes first.
        while (!stop || blocks < 200) {
            for (float& s : data)
                s = 1.0f;
            if (volume->Calc(reinterpret_cast<unsigned char*>(data), sizeof data, -1, nullptr, nullptr,
                             nullptr) != static_cast<int>(sizeof data))
                ++unexpected;
            // The input is 1.0, so each output sample is the gain itself. Within a block a channel
            // must keep one gain exactly; the channels are judged apart, because two calls set
            // them and a block may fall between.
            for (int c = 0; c < 2; ++c) {
                for (int i = c + 2; i < 512; i += 2)
                    if (data[i] != data[c]) ++inconsistent;
                bool known = false;
                for (float g : gains)
                    known = known || std::fabs(g - data[c]) <= 1e-6f * g;
                if (!known) ++unexpected;
            }
            ++blocks;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        volume->SetParameterValueByID(0, i % 2 ? -20.0f : -6.0f, true, true, 0, 0);
        volume->SetParameterValueByID(1, i % 2 ? 6.0f : 3.0f, true, true, 0, 0);
    }
    stop = true;
    // The join comes before the counters are read and before TearDown releases the effect the
    // thread uses.
    audio.join();
    EXPECT_EQ(0, inconsistent.load());
    EXPECT_EQ(0, unexpected.load());
    EXPECT_GE(blocks.load(), 200);
}

TEST(Converters, ShortToFloatAndMonoToStereo) {
    {
        // The 32 bytes are output: eight floats, made from eight 16-bit samples. The first, 100,
        // becomes 100 / 32768, about 0.00305.
        PlayedEffect<CAFXShortFloatConverter> p(AE_TRANSPORT_FLOAT, AE_LAYOUT_SHORT_MONO, 32,
                                                AE_LAYOUT_FLOAT_MONO);
        p.Start(&CountingFill::Shorts);
        float data[8];
        ASSERT_EQ(0, p.effect->CalcFloat(data, 32, &p.source, nullptr));
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ((i + 1) * 100 / 32768.0f, data[i]) << i;
        EXPECT_STREQ("short to float converter", p.effect->GetName());
        EXPECT_EQ(15, p.effect->GetEffectID(false));
    }
    {
        PlayedEffect<CAFXShortFloatConverter> p(AE_TRANSPORT_FLOAT, AE_LAYOUT_SHORT_MONO, 16,
                                                AE_LAYOUT_SHORT_MONO);
        p.Start(&CountingFill::Shorts);
        std::int16_t data[8] = {};
        ASSERT_EQ(0, p.effect->CalcFloat(reinterpret_cast<float*>(data), 16, &p.source, nullptr));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ((i + 1) * 100, data[i]) << i;
        int process = 0;
        p.effect->GetProperty(11, &process);
        EXPECT_EQ(AE_LAYOUT_SHORT_MONO, process);
    }
    {
        // Four mono samples fill the 32 bytes as four stereo frames: 1, 1, 2, 2 and so on.
        PlayedEffect<CAFXMonoStereoConverter> p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32,
                                                AE_LAYOUT_FLOAT_STEREO);
        p.Start(&CountingFill::Floats);
        float data[8];
        ASSERT_EQ(0, p.effect->CalcFloat(data, 32, &p.source, nullptr));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(static_cast<float>(i + 1), data[2 * i]) << i;
            EXPECT_EQ(static_cast<float>(i + 1), data[2 * i + 1]) << i;
        }
        EXPECT_STREQ("mono to stereo converter", p.effect->GetName());
    }
}
