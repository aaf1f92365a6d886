// A plain effect that records its hooks, for the parameter and switch tests.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"
#include "tests/support/SubstituteHost.h"

#include <cstring>
#include <utility>
#include <vector>

// An effect whose overrides either log their arguments or answer from a public field: a test sets
// the fields, drives the effect and then reads the logs. Without a host the base class gets a null
// record.
class CProbeEffect : public CAudioEffect {
public:
    explicit CProbeEffect(IAudioEffectHost* host = nullptr, int capabilities = 3)
        : CAudioEffect(0, capabilities, host ? MakeRecord(host) : nullptr) {}

    static const AudioEffectFormat* MakeRecord(IAudioEffectHost* host) {
        // One record per thread, zeroed and refilled on each call: the pointer stays valid while
        // the thread lives, but the contents last only until the next MakeRecord on it.
        static thread_local AudioEffectFormat record;
        std::memset(&record, 0, sizeof record);
        record.flags = AE_TRANSPORT_FLOAT;
        record.blockBytes = -1;
        record.maxBlockBytes = -1;
        record.sampleRate = 48000;
        record.mode = -1;
        record.ownerWord = 1;
        record.host = host;
        return &record;
    }

    int OnParameterChanged(int code) override {
        changed.push_back(code);
        return 1;
    }
    int GetEffectKind() override { return kind; }
    int GetControlParameterID(int) override { return controlId; }
    int GetObjectSizeForTest() { return GetObjectSize(); }
    using CAudioEffect::SetParameterRange;
    using CAudioEffect::SetParameterRangeByID;

    std::vector<int> changed;
    std::vector<std::pair<int, float>> before;
    int kind = AE_KIND_PLAIN;
    int hook252 = AE_OK_HOOK;
    int controlId = -1;

protected:
    int OnBeforeParameterChange(int id, float value) override {
        // The value is logged as proposed, and the answer is the same whatever it is.
        before.emplace_back(id, value);
        return AE_OK_HOOK;
    }
    int OnHook252(int) override { return hook252; }
};
