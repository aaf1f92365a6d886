// Member effects, a played chain and record helpers for the chain tests.
#pragma once

#include "source/audioeffects/chain/AudioEffChain.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "tests/support/SubstituteHost.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// What the probes saw: CalcFloat entries in call order, and the probes destroyed.
struct ProbeLog {
    static std::mutex mutex;
    static std::vector<int> calcOrder;   // probe tags
    static std::vector<int> calcLengths; // lengths asked for
    static std::set<const void*> destroyed;
    static std::atomic<int> destroyedCount;
    static std::atomic<int> touchedAfterDestruction;
    static void Restart();
};

// A plain member with one parameter that multiplies its float samples by a factor.
class CProbeMember : public CAudioEffect {
public:
    CProbeMember(int tag, float factor, const AudioEffectFormat* record = nullptr, int id = 500,
                 int capabilities = 0x10003);
    ~CProbeMember() override;

    int GetEffectID(bool /*deep*/) override { return m_nProbeID; }
    int CalcFloat(float* data, int length, AudioEffectFillSource* source,
                  CAEChannelBuffer* channels) override;

    int tag;
    float factor;
    int m_nProbeID;

protected:
    int Process(float* data, int length, CAEChannelBuffer* channels) override;
};

// Float samples 1, 2, 3, ... from the host's fill function.
struct RampFill {
    static float next;
    static int Fill(AudioEffectFillState* state);
};

inline AudioEffectFormat ChainFormat(IAudioEffectHost* host, std::uint32_t transport, int channels = 1) {
    AudioEffectFormat record;
    std::memset(&record, 0, sizeof record);
    record.flags = transport;
    record.blockBytes = 256;
    record.maxBlockBytes = -1;
    record.sampleRate = 48000;
    record.channels = channels;
    record.mode = 0;
    record.ownerWord = 1;
    record.host = host;
    return record;
}

// A chain of the factory with a substitute host.
struct ChainFixture {
    CSubstituteHost host;
    AudioEffectFormat record;
    IAudioEffect* chain;
    AudioEffectFillSource source = {0, nullptr, 0, nullptr};

    explicit ChainFixture(std::uint32_t transport = AE_TRANSPORT_FLOAT, int input = AE_LAYOUT_FLOAT_MONO,
                          int output = 0)
        : record(ChainFormat(&host, transport)), chain(CreateAudioEffect(1, &record, 0, &host)) {
        CSubstituteHost::SetCurrentThreadIndex(0);
        ProbeLog::Restart();
        RampFill::next = 1.0f;
        chain->SetProperty(4, input);
        chain->SetProperty(5, output ? output : input);
    }
    ~ChainFixture() {
        if (chain) chain->Release(true);
    }
    ChainFixture(const ChainFixture&) = delete;
    ChainFixture& operator=(const ChainFixture&) = delete;

    CProbeMember* Probe(int tag, float factor = 1.0f, int id = 500) {
        return new CProbeMember(tag, factor, &record, id);
    }
    // Global and local play start; in pull mode the host's fill function feeds the chain.
    void Play(bool pull = true) {
        ASSERT_GE(chain->GlobalPlayStart(&record), 0);
        if (pull) {
            ASSERT_EQ(0, chain->SetAsynchFillFunc(&source, 0, &RampFill::Fill));
        }
        ASSERT_GE(chain->LocalPlayStart(0), 0);
    }
    std::vector<IAudioEffect*> Members() {
        std::vector<IAudioEffect*> members;
        for (int i = 0; IAudioEffect* m = chain->GetEffectAt(i); ++i)
            members.push_back(m);
        return members;
    }
    // The tags of the members, all probes, in chain order.
    std::vector<int> Tags() {
        std::vector<int> tags;
        for (IAudioEffect* m : Members())
            tags.push_back(static_cast<CProbeMember*>(m)->tag);
        return tags;
    }
};

std::vector<unsigned char> SaveToBytes(IAudioEffect* effect, int version);
int LoadFromBytes(IAudioEffect* effect, const std::vector<unsigned char>& bytes);
