// Loads the plug-in, creates one effect or a chain of effects through DspDllMain and plays audio through
// its processing calls.
#pragma once

#include "tools/fxhost/CommandLineHost.h"
#include "source/audioeffects/effect/IAudioEffect.h"
#include "tools/fxhost/WavFile.h"

#include <string>
#include <utility>
#include <vector>

enum class PlayMode { InPlace, Pull }; // Calc on the caller's block, or CalcFloat with a fill function

class CEffectPlayer {
public:
    CEffectPlayer(int blockFrames) : m_host(blockFrames), m_nBlockFrames(blockFrames) {}
    ~CEffectPlayer();
    CEffectPlayer(const CEffectPlayer&) = delete;
    CEffectPlayer& operator=(const CEffectPlayer&) = delete;

    // Each answers an empty text on success, else the error for the user.
    std::string Load(const std::string& dllPath);
    std::string Create(int effectId, int sampleRate, int channels, PlayMode mode);
    // A chain (id 1) of the effects memberIds, in that order.
    std::string CreateChain(const std::vector<int>& memberIds, int sampleRate, int channels, PlayMode mode);
    std::string Play(WavAudio& audio, int* blocks);

    IAudioEffect* Effect() const { return m_pEffect; }
    bool IsChain() const;
    // The chain's members in order (none for a single effect).
    std::vector<IAudioEffect*> Members() const;

    // Sets a parameter of the effect or of a member by its name (any case).
    static std::string SetParameter(IAudioEffect* target, const std::string& name, float value,
                                    float* stored);
    static std::vector<std::pair<std::string, float>> Parameters(IAudioEffect* target);

private:
    static int FillFromInput(AudioEffectFillState* state);
    std::string CreateEffect(int effectId, int sampleRate, int channels, PlayMode mode);

    CCommandLineHost m_host;
    int m_nBlockFrames;
    PlayMode m_mode = PlayMode::InPlace;
    HMODULE m_hLibrary = nullptr;
    IAudioEffect* m_pEffect = nullptr;
    AudioEffectFormat m_record = {};
};
