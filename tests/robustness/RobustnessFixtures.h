// The effects whose stored files the robustness tests damage: a Volume, a chain of Volumes, a grouper of
// Volumes and a plain effect with parameter buffers.
#pragma once

#include "source/audioeffects/chain/AEChannelGrouperChain.h"
#include "source/audioeffects/chain/AudioEffChain.h"
#include "source/audioeffects/parameters/AudioParameterBuffer.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "MutationSupport.h"
#include "tests/support/SubstituteHost.h"
#include "source/audioeffects/effects/Volume.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>

struct EffectRelease {
    void operator()(IAudioEffect* e) const {
        if (e) e->Release(true);
    }
};
using EffectPtr = std::unique_ptr<IAudioEffect, EffectRelease>;

// A stored file and the effect that loads its damaged copies (in a state other than the stored one).
struct Subject {
    std::string name;
    Bytes good;
    std::function<EffectPtr()> target;
};

// Loads damaged copies into one target while they leave it unchanged, and collects what went wrong:
// damaged data accepted, bad values after a load, a refused load that changed the effect.
class CLoadRun {
public:
    using ValueCheck = std::function<std::string(IAudioEffect*)>;
    explicit CLoadRun(const Subject& subject, ValueCheck check = CheckParameters)
        : m_subject(subject), m_check(std::move(check)) {
        Renew();
    }

    int Loads() const { return m_loads; }
    int Accepted() const { return m_accepted; }
    std::string Faults() const {
        std::ostringstream out;
        for (size_t i = 0; i < m_faults.size() && i < 12; ++i)
            out << m_faults[i] << "\n";
        if (m_faults.size() > 12) out << "... " << m_faults.size() << " faults in all\n";
        return out.str();
    }

protected:
    IAudioEffect* Target() const { return m_target.get(); }
    // One load's answer (1: loaded); mustFail: the damage left the structure broken.
    void Judge(int result, bool mustFail, const std::string& what) {
        ++m_loads;
        const std::string where = m_subject.name + ": " + what;
        if (result == 1) {
            ++m_accepted;
            if (mustFail) m_faults.push_back(where + ": loaded damaged data");
            const std::string values = m_check(m_target.get());
            if (!values.empty()) m_faults.push_back(where + ": " + values);
            Renew();
            return;
        }
        if (CaptureState(m_target.get()) != m_before) {
            m_faults.push_back(where + ": failed with " + std::to_string(result) + " but changed the effect");
            Renew();
        }
    }

private:
    void Renew() {
        m_target = m_subject.target();
        m_before = CaptureState(m_target.get());
    }

    const Subject& m_subject;
    ValueCheck m_check;
    EffectPtr m_target;
    EffectState m_before;
    std::vector<std::string> m_faults;
    int m_loads = 0;
    int m_accepted = 0;
};

// A text buffer (element type 8, one byte per element).
class CRobustTextBuffer : public CAudioParameterBuffer {
public:
    CRobustTextBuffer(int id, const char* name, int count, int flags)
        : CAudioParameterBuffer(0, id, name, count, 1, nullptr, 0, flags) {}
    int GetElementType() override { return AE_BUFFER_TYPE_TEXT; }
};

// Parameters 0 ("gain", -50..12) and 1 ("mix", 0..1); buffer 3 (64 floats), buffer 7 (text, stored as an
// INI text line).
class CBufferedEffect : public CAudioEffect {
public:
    CBufferedEffect() : CAudioEffect(0, 3, nullptr) {
        AddParameter(0, "gain", -50.0f, 12.0f, 0.0f);
        AddParameter(1, "mix", 0.0f, 1.0f, 0.5f);
        AddFloatParameterBuffer(3, "curve", 64, nullptr, 0, 0);
        AddParameterBuffer(7, new CRobustTextBuffer(7, "label", 16, AE_BUFFER_INI_TEXT));
    }
    const char* GetName() override { return "Buffered"; }
    int GetEffectID(bool /*deep*/) override { return 77; }
};

inline EffectPtr NewVolume(float leftDB, float rightDB) {
    EffectPtr v(new CVolume(1.0f, 1.0f, nullptr));
    v->SetParameterValueByID(VOLUME_ID_LEFT_DB, leftDB, true, true, 0, 0);
    v->SetParameterValueByID(VOLUME_ID_RIGHT_DB, rightDB, true, true, 0, 0);
    return v;
}

inline EffectPtr NewVolumeChain(const std::vector<float>& leftDBs) {
    EffectPtr chain(NewAudioEffect(AE_ID_CHAIN, nullptr, 0, nullptr));
    for (float dB : leftDBs) {
        EffectPtr v = NewVolume(dB, dB / 2);
        if (chain->AppendEffect(v.get()) >= 0) v.release();
    }
    return chain;
}

// A curve of 64 floats and a label.
inline EffectPtr NewBufferedEffect(float gain, float firstPoint, const char* label) {
    EffectPtr e(new CBufferedEffect());
    e->SetParameterValueByID(0, gain, true, true, 0, 0);
    e->SetParameterValueByID(1, 0.25f, true, true, 0, 0);
    float curve[64];
    for (int i = 0; i < 64; ++i)
        curve[i] = firstPoint + 0.125f * static_cast<float>(i * (i % 5));
    e->SetParameterBufferData(3, curve, sizeof curve, false);
    e->SetParameterBufferText(label, 7, false);
    return e;
}

// The host and format of the groupers.
struct GrouperWorld {
    CSubstituteHost host;

    AudioEffectFormat Format() {
        AudioEffectFormat f = {};
        f.flags = AE_TRANSPORT_FLOAT;
        f.blockBytes = -1;
        f.maxBlockBytes = -1;
        f.sampleRate = 44100;
        f.channels = 1;
        f.layout = AE_LAYOUT_FLOAT_MONO;
        f.mode = 1;
        f.host = &host;
        f.ownerWord = 1;
        return f;
    }

    // A grouper of Volumes over the given channels, grouped and flagged as given, member i at -i - 1 dB.
    EffectPtr NewGrouper(const std::vector<int>& groups, const std::vector<int>& flags) {
        AudioEffectFormat f = Format();
        auto* g = new CAEChannelGrouperChain(AE_ID_VOLUME, &f);
        EffectPtr grouper(g);
        g->SetHost(&host);
        g->SetProperty(4, AE_LAYOUT_FLOAT_MONO);
        g->SetProperty(5, AE_LAYOUT_FLOAT_MONO);
        const int channels = static_cast<int>(groups.size());
        if (channels > 0) g->SetGroupChannels(channels, -1);
        AudioEffectChannelMap map = *g->GetChannelMap();
        for (int i = 0; i < channels; ++i) {
            map.channels[i].group = groups[static_cast<size_t>(i)];
            map.channels[i].flags = flags[static_cast<size_t>(i)];
        }
        g->SetChannelFlags(&map, true);
        for (int i = 0; i < g->GetEffectCountEx(); ++i)
            g->GetEffectAt(i)->SetParameterValueByID(VOLUME_ID_LEFT_DB, -1.0f - i, true, true, 0, 0);
        return grouper;
    }
};
