/*
 * Checks how the volume effect ties two decibel values, ids 0 and 1, to the four values derived
 * from them, ids 2 to 5, and how the decibels reach the samples. A write to a derived id is turned
 * back into decibels, and a notified change refreshes the other derived ids. ExpectDerivedAgreeOn
 * recomputes those ids from the decibels, and ExpectGainsApplied plays a block to see the factors
 * really used. The large table near the end runs one case for each way of changing the decibels
 * through these helpers.
 */
#include "source/audioeffects/processing/AEDataBuffer.h"
#include "tests/support/ProbeEffect.h"
#include "source/audioeffects/effects/Volume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Process is protected: the tests call it the way the processing path does.
struct CVolumeProbe : CVolume {
    // Both constructor gains are 1, which is 0 dB, so a test starts from an effect that leaves
    // samples unchanged.
    explicit CVolumeProbe(const AudioEffectFormat* record) : CVolume(1.0f, 1.0f, record) {}
    using CAudioEffect::AddPreset;
    using CVolume::Process;
};

float ValueOf(IAudioEffect* effect, int id) {
    return effect->GetParameterValueByID(id, nullptr, 0, 0);
}

// ids 2 to 5 as they follow from ids 0 and 1
void ExpectDerivedAgreeOn(IAudioEffect* effect, const char* what) {
    // Decibels become factors by 10^(dB/20): 6.0206 dB gives about 2 and -6.0206 dB about 0.5.
    const double left = std::pow(10.0, ValueOf(effect, 0) / 20.0),
                 right = std::pow(10.0, ValueOf(effect, 1) / 20.0);
    // Balance is measured against the louder side and so stays between -1 and 1. With factors 2 on
    // the left and 1 on the right it is (1 - 2) / 2 = -0.5, and the volume word is 2 * 65535 =
    // 131070.
    const double louder = left > right ? left : right;
    EXPECT_NEAR(left, ValueOf(effect, 2), 1e-5) << what;
    EXPECT_NEAR(right, ValueOf(effect, 3), 1e-5) << what;
    EXPECT_NEAR((right - left) / louder, ValueOf(effect, 4), 1e-5) << what;
    // The effect cuts the volume word to a whole number, so a difference of up to one is accepted.
    EXPECT_NEAR(louder * 65535.0, ValueOf(effect, 5), 1.0) << what;
}

// Runs a stereo block of ones through the in-place processing path; the samples are the gains applied.
void ExpectGainsApplied(CSubstituteHost& host, IAudioEffect* effect, const char* what) {
    AudioEffectFormat record = *CProbeEffect::MakeRecord(&host);
    record.flags = AE_TRANSPORT_INPLACE;
    // Five stereo frames of two four-byte floats make 40 bytes, the length Calc must also return.
    record.blockBytes = 5 * 8;
    record.channels = 2;
    record.mode = 0;
    // Both layouts are set before playback starts. A failed ASSERT leaves this helper but not the
    // calling test, which carries on with its next check.
    ASSERT_EQ(AE_OK, effect->SetProperty(4, AE_LAYOUT_FLOAT_STEREO)) << what;
    ASSERT_EQ(AE_OK, effect->SetProperty(5, AE_LAYOUT_FLOAT_STEREO)) << what;
    ASSERT_GE(effect->GlobalPlayStart(&record), 0) << what;
    float block[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(40, effect->Calc(reinterpret_cast<unsigned char*>(block), 40, 40, nullptr, nullptr, nullptr))
        << what;
    // Playback is ended here because the caller may release the effect right afterwards and expect
    // that to be its last reference.
    EXPECT_EQ(AE_OK, effect->GlobalPlayStop()) << what;
    // Exactly the single-precision factor of the current dB values.
    const float left = std::pow(10.0f, ValueOf(effect, 0) / 20.0f);
    const float right = std::pow(10.0f, ValueOf(effect, 1) / 20.0f);
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(left, block[2 * f]) << what << ", frame " << f;
        EXPECT_EQ(right, block[2 * f + 1]) << what << ", frame " << f;
    }
}

struct Volume : ::testing::Test {
    CSubstituteHost host;
    // The record holds the address of the host, so the host has to be declared before the effect.
    CVolumeProbe volume{CProbeEffect::MakeRecord(&host)};

    float Value(int id) { return volume.GetParameterValueByID(id, nullptr, 0, 0); }
    // The third argument asks for notification, which is what refreshes the coupled ids. Tests
    // that need a silent change call the effect directly with false.
    void Set(int id, float value) { volume.SetParameterValueByID(id, value, true, false, 0, 0); }
    void ExpectDerivedAgree() { ExpectDerivedAgreeOn(&volume, ""); }
    // The samples are taken by value, so the caller's block stays as it was and can be compared
    // with the returned one.
    std::vector<float> Run(std::vector<float> samples, int layout) {
        EXPECT_EQ(AE_OK, volume.SetProperty(11, layout));
        // Process counts in bytes, not in samples or frames.
        EXPECT_EQ(AE_OK, Process(samples.data(), static_cast<int>(samples.size() * sizeof(float))));
        return samples;
    }
    int Process(float* data, int length) { return volume.Process(data, length, nullptr); }
};

} // namespace

TEST_F(Volume, FreshEffect) {
    EXPECT_EQ(192, volume.GetEffectID(false));
    EXPECT_STREQ("Volume", volume.GetName());
    // Ids 0 to 5 can all be read, but only the two decibel values count as parameters.
    EXPECT_EQ(2, volume.GetParameterCount(0, 0));
    EXPECT_STREQ("vol left dB", volume.GetParameterName(0, 0, 0));
    EXPECT_STREQ("vol right dB", volume.GetParameterName(1, 0, 0));
    const float expected[] = {0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 65535.0f};
    for (int id = 0; id < 6; ++id)
        EXPECT_FLOAT_EQ(expected[id], Value(id)) << id;
    EXPECT_TRUE(volume.TestStateFlags(EFFECT_DEFAULT, 0, false, nullptr));
    EXPECT_EQ(0x1803, volume.GetCapabilities());
    float min = 0, max = 0, def = 0;
    // The factors end at 4, and 4 * 65535 gives the upper end of the volume word, 262140.
    struct Range {
        int id;
        float min, max, def;
    } ranges[] = {{0, -50, 12, 0}, {1, -50, 12, 0}, {2, 0, 4, 1},
                  {3, 0, 4, 1},    {4, -1, 1, 0},   {5, 0, 262140, 65535}};
    for (const Range& r : ranges) {
        EXPECT_EQ(1, volume.GetParameterRangeByID(r.id, &min, &max, &def, 0, 0)) << r.id;
        EXPECT_FLOAT_EQ(r.min, min);
        EXPECT_FLOAT_EQ(r.max, max);
        EXPECT_FLOAT_EQ(r.def, def);
    }
    // A missing output pointer makes the range query return 0.
    EXPECT_EQ(0, volume.GetParameterRangeByID(4, &min, nullptr, &def, 0, 0));
}

TEST_F(Volume, CouplingTable) {
    // A balance write leaves the louder side alone and lowers the other: 0.5 sets the left factor
    // to 1 - 0.5 = 0.5, or -6.0206 dB. Factor 5 is cut to 4 and reads back as 4, but its decibels
    // stop at 12, so balance and volume word follow from 10^(12/20) = 3.981 instead. Volume word 0
    // likewise reads back as 0, although -50 dB alone would give about 207.
    struct Case {
        int id;
        float value;
        float left, right, leftGain, rightGain, balance, volumeWord;
        const char* what;
    } cases[] = {
        {0, 6.0206f, 6.0206f, 0.0f, 2.0f, 1.0f, -0.5f, 131070.0f, "left +6 dB"},
        {5, 0.0f, -50.0f, -50.0f, 0.0031623f, 0.0031623f, 0.0f, 0.0f, "volume word 0"},
        {4, 0.5f, -6.0206f, 0.0f, 0.5f, 1.0f, 0.5f, 65535.0f, "balance 0.5"},
        {4, -0.25f, 0.0f, -2.4988f, 1.0f, 0.75f, -0.25f, 65535.0f, "balance -0.25"},
        {2, 5.0f, 12.0f, 0.0f, 4.0f, 1.0f, -0.748811f, 260899.0f, "factor 5 clamps"},
        {3, 0.5f, 0.0f, -6.0206f, 1.0f, 0.5f, -0.5f, 65535.0f, "right factor 0.5"},
        {5, 70000.7f, 0.5725f, 0.5725f, 1.06813f, 1.06813f, 0.0f, 70000.0f, "volume word truncated"},
    };
    for (const Case& c : cases) {
        // A new effect for each row keeps the starting point at 0 dB on both sides. The coupling
        // depends on the values already there, so a shared effect would give other numbers.
        CVolume fresh(1.0f, 1.0f, nullptr);
        fresh.SetParameterValueByID(c.id, c.value, true, false, 0, 0);
        const float got[] = {
            fresh.GetParameterValueByID(0, nullptr, 0, 0), fresh.GetParameterValueByID(1, nullptr, 0, 0),
            fresh.GetParameterValueByID(2, nullptr, 0, 0), fresh.GetParameterValueByID(3, nullptr, 0, 0),
            fresh.GetParameterValueByID(4, nullptr, 0, 0), fresh.GetParameterValueByID(5, nullptr, 0, 0)};
        EXPECT_NEAR(c.left, got[0], 1e-3) << c.what;
        EXPECT_NEAR(c.right, got[1], 1e-3) << c.what;
        EXPECT_NEAR(c.leftGain, got[2], 1e-4) << c.what;
        EXPECT_NEAR(c.rightGain, got[3], 1e-4) << c.what;
        EXPECT_NEAR(c.balance, got[4], 1e-4) << c.what;
        EXPECT_NEAR(c.volumeWord, got[5], 1.0) << c.what;
    }
}

TEST_F(Volume, ByIndexClampsTheDecibels) {
    // Out of range decibels are pulled to the nearest limit, -50 or 12, and not refused as
    // non-finite values are.
    volume.SetParameterValue(0, 100.0f, true, false, 0, 0);
    EXPECT_FLOAT_EQ(12.0f, Value(0));
    volume.SetParameterValue(1, -100.0f, true, false, 0, 0);
    EXPECT_FLOAT_EQ(-50.0f, Value(1));
    ExpectDerivedAgree();
    volume.SetParameterValue(4, 0.5f, true, false, 0, 0);
    EXPECT_FLOAT_EQ(0.5f, Value(4)) << "indexes 2 to 5 are ids";
}

TEST_F(Volume, NonFiniteValuesAreRefused) {
    // A value other than the default is set first, so a refused write that resets the effect would
    // be noticed too.
    Set(0, 3.0f);
    const float before[] = {Value(0), Value(1), Value(2), Value(3), Value(4), Value(5)};
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        for (int id = 0; id < 6; ++id) {
            EXPECT_EQ(AE_ERR_VALUE, volume.SetParameterValueByID(id, bad, true, true, 0, 0)) << id;
            EXPECT_EQ(AE_ERR_VALUE, volume.SetParameterValue(id, bad, true, true, 0, 0)) << id;
        }
    }
    for (int id = 0; id < 6; ++id)
        EXPECT_FLOAT_EQ(before[id], Value(id)) << id;
}

TEST_F(Volume, DerivedValuesFollowAResetAndABulkChange) {
    // Moves all the values away from their defaults, so the checks after Reset cannot pass by
    // chance.
    Set(4, 0.8f);
    Set(0, -20.0f);
    volume.Reset();
    ExpectDerivedAgree();
    EXPECT_FLOAT_EQ(1.0f, Value(2));
    EXPECT_FLOAT_EQ(0.0f, Value(4));

    // What a preset or a settings copy does: ids 0 and 1 without notification, then -1.
    volume.SetParameterValueByID(0, -12.0f, false, true, 0, 0);
    volume.SetParameterValueByID(1, 3.0f, false, true, 0, 0);
    // The two silent writes leave ids 2 to 5 as they were. The -1 stands for a change of
    // everything and makes the effect derive them again.
    EXPECT_EQ(1, volume.OnParameterChanged(-1));
    ExpectDerivedAgree();
    const float right = Value(1);
    // Writing the balance back unchanged must change nothing. The right side is the louder one at
    // 3 dB, and a balance write scales from the louder side, so an outdated factor there would
    // show as a jump.
    Set(4, Value(4));
    EXPECT_NEAR(right, Value(1), 1e-3) << "a balance write no longer jumps the gain";

    // A bypassed effect gets no -1 from Reset; its derived values still agree.
    volume.SetActive(false, false, false);
    Set(5, 1000.0f);
    volume.SetParameterValueByID(0, -3.0f, false, true, 0, 0);
    volume.Reset();
    ExpectDerivedAgree();
}

TEST_F(Volume, HostHearsDecibelChangesByID) {
    host.changeService.parameterNotices.clear();
    Set(0, 6.0f);
    ASSERT_FALSE(host.changeService.parameterNotices.empty());
    EXPECT_EQ(0, host.changeService.parameterNotices[0].id);
    // Factor 1 is 0 dB, so the last notice must carry id 0 with value 0, although id 2 was the one
    // written.
    Set(2, 1.0f);
    EXPECT_EQ(0, host.changeService.parameterNotices.back().id) << "the coupled dB write is noticed";
    EXPECT_FLOAT_EQ(0.0f, host.changeService.parameterNotices.back().newValue);
}

TEST_F(Volume, ProcessStereoAndMono) {
    Set(0, -6.0206f);
    Set(1, 6.0206f);
    // The counts lie at and around four and eight, so both full groups of four frames and leftover
    // frames are covered.
    for (int frames : {3, 4, 5, 7, 9}) {
        std::vector<float> block;
        for (int f = 0; f < frames; ++f) {
            block.push_back(1.0f + f);
            block.push_back(-1.0f - f);
        }
        std::vector<float> out = Run(block, AE_LAYOUT_FLOAT_STEREO);
        for (int f = 0; f < frames; ++f) {
            EXPECT_NEAR(0.5f * (1.0f + f), out[2 * f], 1e-4) << frames << " frames, frame " << f;
            EXPECT_NEAR(2.0f * (-1.0f - f), out[2 * f + 1], 1e-4) << frames << " frames, frame " << f;
        }
    }
    // Mono samples take the left factor, 0.5. The right factor of 2 set above has no influence.
    std::vector<float> mono = Run({1, 2, 3, 4, 5, 6, 7}, AE_LAYOUT_FLOAT_MONO);
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(0.5f * (i + 1), mono[i], 1e-4) << i;
}

TEST_F(Volume, ProcessLeavesTheseBlocksAlone) {
    Set(0, -6.0f);
    const std::vector<float> block = {1, 1, 1, 1, 1, 1};
    // Run also expects AE_OK, so a 16-bit layout or a bypass is no error: Process succeeds and
    // leaves the data as it is.
    EXPECT_EQ(block, Run(block, AE_LAYOUT_SHORT_STEREO)) << "16-bit";
    EXPECT_EQ(block, Run(block, AE_LAYOUT_SHORT_MONO)) << "16-bit";
    volume.SetActive(false, false, false);
    EXPECT_EQ(block, Run(block, AE_LAYOUT_FLOAT_STEREO)) << "bypassed";
    volume.SetActive(true, false, false);

    // A partial frame at the end stays as it is.
    std::vector<float> odd = {1, 1, 1};
    EXPECT_EQ(AE_OK, volume.SetProperty(11, AE_LAYOUT_FLOAT_STEREO));
    // Three floats are one and a half stereo frames. The first sample gets -6 dB, about 0.501, and
    // the third has no partner and stays 1.
    EXPECT_EQ(AE_OK, Process(odd.data(), 3 * sizeof(float)));
    EXPECT_NEAR(0.501f, odd[0], 1e-3);
    EXPECT_FLOAT_EQ(1.0f, odd[2]);

    float sample = 1.0f;
    // No data, a zero length and a negative length all give the same error, and the sample must
    // come through untouched.
    EXPECT_EQ(AE_ERR_LAYOUT, Process(nullptr, 4));
    EXPECT_EQ(AE_ERR_LAYOUT, Process(&sample, 0));
    EXPECT_EQ(AE_ERR_LAYOUT, Process(&sample, -8));
    EXPECT_FLOAT_EQ(1.0f, sample);
}

// A host may give the effect the multichannel capability: a block record without a data block then
// passes the prologue, and only the data block is processed.
TEST_F(Volume, ProcessWithAChannelRecordButNoDataBlock) {
    Set(0, -6.0f);
    volume.SetCapabilities(0x10000);
    ASSERT_EQ(AE_OK, volume.SetProperty(11, AE_LAYOUT_FLOAT_STEREO));
    float samples[4] = {1, 1, 1, 1};
    CAEChannelBuffer channels;
    ASSERT_TRUE(channels.SetChannel(0, samples, sizeof samples));
    // The length is valid and the channel record is filled, so the missing data block is the only
    // thing that sets this call apart from a normal one.
    EXPECT_EQ(AE_OK, volume.Process(nullptr, sizeof samples, &channels));
    for (float sample : samples)
        EXPECT_FLOAT_EQ(1.0f, sample) << "the channel record is not processed";
}

TEST_F(Volume, ProcessNeedsALayout) {
    // Built without a record, the effect has no layout yet. That gives AE_ERR_ARGUMENT, not the
    // AE_ERR_LAYOUT that bad data gives once a layout is set.
    CVolumeProbe fresh(nullptr);
    float sample = 1.0f;
    EXPECT_EQ(AE_ERR_ARGUMENT, fresh.Process(&sample, 4, nullptr));
    EXPECT_FLOAT_EQ(1.0f, sample);
}

// Every way ids 0 and 1 can change reaches the factors Process applies, and (where the values are
// noticed or copied) the derived ids 2 to 5.
TEST_F(Volume, GainsAndDerivedValuesFollowEveryWayTheDecibelsChange) {
    const auto other = [this](float left, float right) {
        // Created on the heap because it is given up through Release. Each case that calls this
        // helper must release the source itself.
        CVolume* source = new CVolume(1.0f, 1.0f, CProbeEffect::MakeRecord(&host));
        source->SetParameterValueByID(0, left, true, true, 0, 0);
        source->SetParameterValueByID(1, right, true, true, 0, 0);
        return source;
    };
    struct Case {
        const char* what;
        // False for silent writes by id, which change the gains applied but do not refresh ids 2
        // to 5.
        bool derived; // ids 2 to 5 are expected to agree
        std::function<IAudioEffect*(CVolumeProbe&)> change;
    } cases[] = {
        {"by id without notice", false,
         [](CVolumeProbe& v) {
             v.SetParameterValueByID(0, -7.5f, false, true, 0, 0);
             v.SetParameterValueByID(1, 4.25f, false, true, 0, 0);
             return &v;
         }},
        {"by index", true,
         [](CVolumeProbe& v) {
             v.SetParameterValue(0, -7.5f, true, true, 0, 0);
             v.SetParameterValue(1, 4.25f, true, true, 0, 0);
             return &v;
         }},
        {"balance", true,
         [](CVolumeProbe& v) {
             v.SetParameterValueByID(4, 0.5f, true, true, 0, 0);
             return &v;
         }},
        {"right factor", true,
         [](CVolumeProbe& v) {
             v.SetParameterValueByID(3, 0.25f, true, true, 0, 0);
             return &v;
         }},
        {"volume word", true,
         [](CVolumeProbe& v) {
             // With equal sides both factors become 20000 / 65535, about 0.305, or -10.3 dB.
             v.SetParameterValueByID(5, 20000.0f, true, true, 0, 0);
             return &v;
         }},
        {"reset", true,
         [](CVolumeProbe& v) {
             v.SetParameterValueByID(0, -7.5f, true, true, 0, 0);
             v.Reset();
             return &v;
         }},
        {"reset of the parameters alone", true,
         [](CVolumeProbe& v) {
             v.SetParameterValueByID(1, 4.25f, true, true, 0, 0);
             v.ResetParameters();
             return &v;
         }},
        {"preset", true,
         [](CVolumeProbe& v) {
             // The values and ids match by position: -9 dB goes to id 0 and 3 dB to id 1. Index 0
             // selects this preset because the effect is fresh and has no other added by the test.
             const int ids[2] = {0, 1};
             const float values[2] = {-9.0f, 3.0f};
             v.AddPreset("p", values, ids, 2, 0, 0, nullptr);
             v.SelectPreset(0, 0, 0);
             return &v;
         }},
        {"snapshot", true,
         [&other](CVolumeProbe& v) {
             IAudioEffect* source = other(-13.0f, 2.5f);
             int count = 0;
             // The list comes from the source, so it is handed over before the source is released.
             v.SetIDList(source->GetIDList(&count));
             source->Release(false);
             return &v;
         }},
        {"copy of settings", true,
         [&other](CVolumeProbe& v) {
             IAudioEffect* source = other(-13.0f, 2.5f);
             EXPECT_EQ(AE_OK, v.CopySettings(source, 0));
             source->Release(false);
             return &v;
         }},
        {"clone", true,
         [](CVolumeProbe& v) {
             v.SetParameterValueByID(0, -7.5f, true, true, 0, 0);
             v.SetParameterValueByID(1, 4.25f, true, true, 0, 0);
             // The clone is a separate object with its own reference, which the loop below has to
             // release.
             IAudioEffect* copy = v.Clone(0x4);
             EXPECT_NE(&v, copy);
             return copy;
         }},
    };
    for (const Case& c : cases) {
        CVolumeProbe fresh(CProbeEffect::MakeRecord(&host));
        IAudioEffect* changed = c.change(fresh);
        ASSERT_NE(nullptr, changed) << c.what;
        ExpectGainsApplied(host, changed, c.what);
        if (c.derived) ExpectDerivedAgreeOn(changed, c.what);
        // The fresh effect lives on the stack and must not be released here. For a clone, 0 means
        // that its last reference is gone.
        if (changed != &fresh) {
            EXPECT_EQ(0, changed->Release(false)) << c.what;
        }
    }
}

// After a copy without notification a balance write keeps the copied gain (no jump to stale values).
TEST_F(Volume, BalanceAfterACopyKeepsTheCopiedGain) {
    CVolume* source = new CVolume(1.0f, 1.0f, CProbeEffect::MakeRecord(&host));
    // The right factor becomes 0.1, so the balance is (0.1 - 1) / 1 = -0.9. Writing -0.9 back
    // gives a right factor of 1 - 0.9 = 0.1 again, while an outdated balance of 0 would lift it to
    // 0 dB.
    source->SetParameterValueByID(1, -20.0f, true, true, 0, 0);
    ASSERT_EQ(AE_OK, volume.CopySettings(source, 0));
    IAudioEffect* copy = source->Clone(0x4);
    ASSERT_NE(nullptr, copy);
    // The cast gives both list entries the same type, which the braced list needs.
    for (IAudioEffect* target : {static_cast<IAudioEffect*>(&volume), copy}) {
        target->SetParameterValueByID(4, ValueOf(target, 4), true, true, 0, 0);
        EXPECT_NEAR(-20.0f, ValueOf(target, 1), 1e-3);
        EXPECT_NEAR(0.0f, ValueOf(target, 0), 1e-3);
    }
    EXPECT_EQ(0, copy->Release(false));
    source->Release(false);
}
