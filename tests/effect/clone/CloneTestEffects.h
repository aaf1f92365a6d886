// Effects for the cloning, partner and command tests.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"
#include "tests/support/SubstituteHost.h"
#include "source/audioeffects/effects/Volume.h"

#include <atomic>

// Counts destroyed test effects.
extern std::atomic<int> g_testEffectsDestroyed;

// A Volume whose plain-effect member search answers itself for its own id (the base rule).
class CFindableVolume : public CVolume {
public:
    explicit CFindableVolume(IAudioEffectHost* host) : CVolume(1.0f, 1.0f, nullptr) { SetHost(host); }
    ~CFindableVolume() override { ++g_testEffectsDestroyed; }
    IAudioEffect* FindFirstEffect(int selector, int /*flags*/) override {
        return selector == 0 || selector == GetEffectID(false) ? this : nullptr;
    }
    using CAudioEffect::AddPreset;
    using CAudioEffect::AddPresetFloat;
    using CAudioEffect::m_nBlockSizeHint;
    using CAudioEffect::m_nLastBlockBytes;
};

// A plain base effect with a settable id and kind.
class CCommandProbe : public CAudioEffect {
public:
    explicit CCommandProbe(int id, int kind = AE_KIND_PLAIN) : CAudioEffect(0, 3, nullptr), m_nKind(kind) {
        SetEffectID(id, false);
    }
    ~CCommandProbe() override { ++g_testEffectsDestroyed; }
    int GetEffectKind() override { return m_nKind; }
    using CAudioEffect::m_Format;

private:
    int m_nKind;
};
