/*
 * Drives one effect object of a plug-in library from loading to playing. The calls must come in
 * the order Load, Create or CreateChain, Play; the later ones use the library handle and the
 * effect pointer without testing them. Both creators go through CreateEffect, which fills the
 * format record that Play hands to the effect again. Play walks the audio block by block and
 * leaves the result in the caller's samples. In pull mode the effect fetches its input through
 * FillFromInput, which reads the file-wide cursor g_pull, so two players cannot pull at the same
 * time.
 */
#include "tools/fxhost/EffectPlayer.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

constexpr int kInterfaceMajor = 3;
constexpr int kChainId = 1;
constexpr int kNothingBuilt = -2; // CreateAndInsertEffect: the factory built no effect of the id
constexpr int kInputLayoutProperty = 4;
constexpr int kOutputLayoutProperty = 5;

typedef IAudioEffect* (*DspDllMainFunc)(int effectId, AudioEffectFormat* record, int* major, int* minor,
                                        int flags, int* error);

// The block the fill function is reading from while a CalcFloat runs.
struct PullCursor {
    const float* samples = nullptr;
    // count and next are in samples, not frames: a stereo frame moves next by 2.
    size_t count = 0;
    size_t next = 0;
};
// File-wide because FillFromInput is a static callback that gets only the fill state, and nothing
// in that state leads it to a player.
PullCursor g_pull;

const char* Text(const char* s) {
    return s ? s : "";
}

// Compares without regard to case. The cast to unsigned char matters for names with characters
// above 127, since tolower is undefined for negative values other than EOF.
bool SameName(const std::string& a, const char* b) {
    if (!b || a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

CEffectPlayer::~CEffectPlayer() {
    if (m_pEffect) {
        m_pEffect->LocalPlayStop();
        m_pEffect->GlobalPlayStop();
        m_pEffect->Release(true);
    }
    // Comes last: the effect's code lives in the library, so it must be stopped and released while
    // the library is still loaded.
    if (m_hLibrary) FreeLibrary(m_hLibrary);
}

std::string CEffectPlayer::Load(const std::string& dllPath) {
    m_hLibrary = LoadLibraryA(dllPath.c_str());
    if (!m_hLibrary) return "cannot load \"" + dllPath + "\" (error " + std::to_string(GetLastError()) + ")";
    return "";
}

std::string CEffectPlayer::Create(int effectId, int sampleRate, int channels, PlayMode mode) {
    std::string error = CreateEffect(effectId, sampleRate, channels, mode);
    if (!error.empty()) return error;
    // A count of 2 selects stereo and any other count mono, so callers should pass only 1 or 2.
    const int layout = channels == 2 ? AE_LAYOUT_FLOAT_STEREO : AE_LAYOUT_FLOAT_MONO;
    if (m_pEffect->SetProperty(kInputLayoutProperty, layout) < 0 ||
        m_pEffect->SetProperty(kOutputLayoutProperty, layout) < 0)
        return "the effect refuses the sample layout";
    return "";
}

std::string CEffectPlayer::CreateChain(const std::vector<int>& memberIds, int sampleRate, int channels,
                                       PlayMode mode) {
    std::string error = CreateEffect(kChainId, sampleRate, channels, mode);
    if (!error.empty()) return error;
    // Interleaved samples are one buffer, whatever their channel count.
    m_pEffect->SetChainChannels(1);
    const int layout = channels == 2 ? AE_LAYOUT_FLOAT_STEREO : AE_LAYOUT_FLOAT_MONO;
    if (m_pEffect->SetProperty(kInputLayoutProperty, layout) < 0 ||
        m_pEffect->SetProperty(kOutputLayoutProperty, layout) < 0)
        return "the chain refuses the sample layout";
    for (size_t n = 0; n < memberIds.size(); ++n) {
        const int result = m_pEffect->CreateAndInsertEffect(memberIds[n], nullptr, true, nullptr, false);
        // Tested before the general check below, since -2 is negative too and would otherwise be
        // reported as a refusal by the chain.
        if (result == kNothingBuilt)
            return "member " + std::to_string(n + 1) + ": the plug-in builds no effect " +
                   std::to_string(memberIds[n]);
        if (result < 0)
            return "member " + std::to_string(n + 1) + ": the chain refuses effect " +
                   std::to_string(memberIds[n]) + " (" + std::to_string(result) + ")";
    }
    // Parameter settings address members by position, so the chain's own count must match the list
    // that was asked for.
    if (m_pEffect->GetEffectCountEx() != static_cast<int>(memberIds.size()))
        return "the chain holds " + std::to_string(m_pEffect->GetEffectCountEx()) + " members, not " +
               std::to_string(memberIds.size());
    return "";
}

bool CEffectPlayer::IsChain() const {
    return m_pEffect && m_pEffect->GetEffectID(false) == kChainId;
}

std::vector<IAudioEffect*> CEffectPlayer::Members() const {
    std::vector<IAudioEffect*> members;
    if (!IsChain()) return members;
    const int count = m_pEffect->GetEffectCountEx();
    for (int n = 0; n < count; ++n)
        if (IAudioEffect* m = m_pEffect->GetEffectAt(n)) members.push_back(m);
    return members;
}

std::string CEffectPlayer::CreateEffect(int effectId, int sampleRate, int channels, PlayMode mode) {
    auto entry =
        reinterpret_cast<DspDllMainFunc>(reinterpret_cast<void*>(GetProcAddress(m_hLibrary, "DspDllMain")));
    if (!entry) return "the library has no DspDllMain";
    m_mode = mode;
    std::memset(&m_record, 0, sizeof m_record);
    m_record.flags = mode == PlayMode::InPlace ? AE_TRANSPORT_INPLACE : AE_TRANSPORT_FLOAT;
    // In bytes for all channels together: 512 frames of stereo make 512 * 2 * 4 = 4096.
    m_record.blockBytes = m_nBlockFrames * channels * static_cast<int>(sizeof(float));
    m_record.maxBlockBytes = -1;
    m_record.sampleRate = sampleRate;
    m_record.channels = channels;
    m_record.mode = 0;
    m_record.ownerWord = 1;
    // Points into this player itself. A copied player would carry a pointer to the old one's host,
    // which is one reason why copying is deleted.
    m_record.host = &m_host;
    int major = kInterfaceMajor, minor = 0, error = 0;
    m_pEffect = entry(effectId, &m_record, &major, &minor, 0, &error);
    if (!m_pEffect)
        return "DspDllMain built no effect " + std::to_string(effectId) + " (error " + std::to_string(error) +
               ")";
    return "";
}

std::string CEffectPlayer::SetParameter(IAudioEffect* target, const std::string& name, float value,
                                        float* stored) {
    const int count = target->GetParameterCount(0, 0);
    for (int i = 0; i < count; ++i) {
        // The first parameter with a matching name wins; a later one of the same name cannot be
        // reached.
        if (!SameName(name, target->GetParameterName(i, 0, 0))) continue;
        const int id = target->GetParameterID(i);
        int result = target->SetParameterValueByID(id, value, true, true, 0, 0);
        if (result < 0)
            return "parameter \"" + name + "\" refuses " + std::to_string(value) + " (" +
                   std::to_string(result) + ")";
        *stored = target->GetParameterValueByID(id, nullptr, 0, 0);
        return "";
    }
    // No name matched, so the message lists the names the effect does have, quoted and separated
    // by commas.
    std::string known;
    for (int i = 0; i < count; ++i)
        known += std::string(i ? ", \"" : "\"") + Text(target->GetParameterName(i, 0, 0)) + "\"";
    return "unknown parameter \"" + name + "\"" + (known.empty() ? "" : "; the effect has " + known);
}

std::vector<std::pair<std::string, float>> CEffectPlayer::Parameters(IAudioEffect* target) {
    std::vector<std::pair<std::string, float>> list;
    const int count = target ? target->GetParameterCount(0, 0) : 0;
    for (int i = 0; i < count; ++i)
        list.emplace_back(Text(target->GetParameterName(i, 0, 0)),
                          target->GetParameterValueByID(target->GetParameterID(i), nullptr, 0, 0));
    return list;
}

int CEffectPlayer::FillFromInput(AudioEffectFillState* state) {
    auto* out = static_cast<float*>(state->destination);
    // Whole floats only: 10 bytes give 2 samples, and a zero or negative byte count gives none.
    const size_t wanted = state->byteCount > 0 ? static_cast<size_t>(state->byteCount) / sizeof(float) : 0;
    // Once the input is used up the rest is filled with silence, so an effect may ask for more
    // than the file holds.
    for (size_t i = 0; i < wanted; ++i)
        out[i] = g_pull.next < g_pull.count ? g_pull.samples[g_pull.next++] : 0.0f;
    return 1;
}

std::string CEffectPlayer::Play(WavAudio& audio, int* blocks) {
    *blocks = 0;
    int result = m_pEffect->GlobalPlayStart(&m_record);
    if (result < 0) return "GlobalPlayStart answered " + std::to_string(result);
    AudioEffectFillSource source = {0, nullptr, 0, nullptr};
    std::vector<float> input;
    if (m_mode == PlayMode::Pull) {
        // A copy is needed because the loop below passes audio.samples to CalcFloat as its block.
        // Reading from the same buffer could fetch samples that are already processed. The cursor
        // is set after the copy, as it points into it.
        input = audio.samples;
        g_pull = {input.data(), input.size(), 0};
        if ((result = m_pEffect->SetAsynchFillFunc(&source, 0, &CEffectPlayer::FillFromInput)) < 0)
            return "SetAsynchFillFunc answered " + std::to_string(result);
    }
    if ((result = m_pEffect->LocalPlayStart(0)) < 0)
        return "LocalPlayStart answered " + std::to_string(result);
    const size_t blockSamples = static_cast<size_t>(m_nBlockFrames) * audio.channels;
    // The last block may be shorter. 48000 stereo frames in blocks of 512 make 93 full blocks and
    // one of 384 frames, that is 768 samples or 3072 bytes; blocks ends at 94. Empty audio runs no
    // block.
    for (size_t at = 0; at < audio.samples.size(); at += blockSamples, ++*blocks) {
        const size_t n = std::min(blockSamples, audio.samples.size() - at);
        const int bytes = static_cast<int>(n * sizeof(float));
        float* block = audio.samples.data() + at;
        if (m_mode == PlayMode::InPlace)
            result = m_pEffect->Calc(reinterpret_cast<unsigned char*>(block), bytes, bytes, nullptr, nullptr,
                                     nullptr);
        else
            result = m_pEffect->CalcFloat(block, bytes, &source, nullptr);
        if (result < 0)
            return "block " + std::to_string(*blocks) + ": the processing call answered " +
                   std::to_string(result);
    }
    m_pEffect->LocalPlayStop();
    m_pEffect->GlobalPlayStop();
    g_pull = {};
    return "";
}
