// A small effect that doubles its samples, a fill function that counts, and a played-effect fixture.
#pragma once

#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/effect/AudioEffect.h"
#include "tests/support/SubstituteHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

class CDoublingEffect : public CAudioEffect {
public:
    explicit CDoublingEffect(const AudioEffectFormat* record, int capabilities = 0x10003)
        : CAudioEffect(0, capabilities, record) {}

    int delayFrames = 0;
    int secondDelayFrames = 0;
    int startAnswer = 0;
    int processCalls = 0;
    std::vector<std::pair<int, int>> appliedChanges;
    std::function<void()> duringProcess;
    using CAudioEffect::SetExtraDelay;

protected:
    int Process(float* data, int length, CAEChannelBuffer* channels) override {
        ++processCalls;
        if (duringProcess) duringProcess();
        const int n = length / static_cast<int>(sizeof(float));
        if (channels) {
            for (int c = 0; c < AE_MAX_CHANNELS; ++c)
                if (auto* p = static_cast<float*>(channels->GetChannel(c)))
                    for (int i = 0; i < n; ++i)
                        p[i] *= 2.0f;
        } else if (data) {
            for (int i = 0; i < n; ++i)
                data[i] *= 2.0f;
        }
        return 0;
    }
    int OnStart() override { return startAnswer; }
    int QueryDelayHook(AudioEffectDelayRecord* record) override {
        record->delay = delayFrames;
        record->secondDelay = secondDelayFrames;
        return delayFrames;
    }
    int OnApplyChanges(int a, int b) override {
        appliedChanges.emplace_back(a, b);
        return AE_OK_HOOK;
    }
};

// Fill functions: float samples 1, 2, 3, ... or 16-bit samples 100, 200, 300, ...
struct CountingFill {
    static float nextFloat;
    static int nextShort;
    static int calls;
    static void Restart() {
        nextFloat = 1.0f;
        nextShort = 100;
        calls = 0;
    }
    static int Floats(AudioEffectFillState* state) {
        ++calls;
        auto* out = static_cast<float*>(state->destination);
        for (int i = 0; i < state->byteCount / 4; ++i)
            out[i] = nextFloat++;
        return 1;
    }
    static int Shorts(AudioEffectFillState* state) {
        ++calls;
        auto* out = static_cast<std::int16_t*>(state->destination);
        for (int i = 0; i < state->byteCount / 2; ++i, nextShort += 100)
            out[i] = static_cast<std::int16_t>(nextShort);
        return 1;
    }
};

inline AudioEffectFormat MakeFormat(IAudioEffectHost* host, std::uint32_t transport, int blockBytes,
                                    int channels = 1) {
    AudioEffectFormat record;
    std::memset(&record, 0, sizeof record);
    record.flags = transport;
    record.blockBytes = blockBytes;
    record.maxBlockBytes = -1;
    record.sampleRate = 48000;
    record.channels = channels;
    record.mode = 0;
    record.ownerWord = 1;
    record.host = host;
    return record;
}

// An effect of type E with given layouts and transport, ready for GlobalPlayStart.
template <class E> struct PlayedEffect {
    CSubstituteHost host;
    AudioEffectFormat record;
    E* effect;
    AudioEffectFillSource source = {0, nullptr, 0, nullptr};

    PlayedEffect(std::uint32_t transport, int layout, int blockBytes, int outputLayout = 0)
        : record(MakeFormat(&host, transport, blockBytes)), effect(new E(&record)) {
        CSubstituteHost::SetCurrentThreadIndex(0);
        CountingFill::Restart();
        effect->SetProperty(4, layout);
        effect->SetProperty(5, outputLayout ? outputLayout : layout);
    }
    ~PlayedEffect() { effect->Release(true); }
    PlayedEffect(const PlayedEffect&) = delete;
    PlayedEffect& operator=(const PlayedEffect&) = delete;

    void Start(AudioEffectFillFunc fill = nullptr) {
        ASSERT_GE(effect->GlobalPlayStart(&record), 0);
        if (fill) {
            ASSERT_EQ(0, effect->SetAsynchFillFunc(&source, 0, fill));
        }
        ASSERT_EQ(0, effect->LocalPlayStart(0));
    }
};
