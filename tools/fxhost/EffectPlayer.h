// Loads the plug-in, creates one effect through DspDllMain and plays audio through its processing calls.
#pragma once

#include "CommandLineHost.h"
#include "IAudioEffect.h"
#include "WavFile.h"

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
    std::string SetParameter(const std::string& name, float value, float* stored);
    std::string Play(WavAudio& audio, int* blocks);

    const char* EffectName() const { return m_pEffect ? m_pEffect->GetName() : ""; }
    std::vector<std::pair<std::string, float>> Parameters() const;

private:
    static int FillFromInput(AudioEffectFillState* state);

    CCommandLineHost m_host;
    int m_nBlockFrames;
    PlayMode m_mode = PlayMode::InPlace;
    HMODULE m_hLibrary = nullptr;
    IAudioEffect* m_pEffect = nullptr;
    AudioEffectFormat m_record = {};
};
