// The Volume effect (id 192): separate gains in dB for the left and right channel, coupled to two
// linear gains, a balance and a volume word.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"

// Parameter ids of the Volume effect; only the two dB values live in the parameter array.
constexpr int VOLUME_ID_LEFT_DB = 0;
constexpr int VOLUME_ID_RIGHT_DB = 1;
constexpr int VOLUME_ID_LEFT_GAIN = 2;
constexpr int VOLUME_ID_RIGHT_GAIN = 3;
constexpr int VOLUME_ID_BALANCE = 4;
constexpr int VOLUME_ID_VOLUME = 5;

class CVolume : public CAudioEffect {
public:
    CVolume(float leftGain, float rightGain, const AudioEffectFormat* record);
    ~CVolume() override;

    void ResetParameters() override;     // 9
    int GetEffectID(bool deep) override; // 23
    int GetParameterRangeByID(int id, float* min, float* max, float* defaultValue, int kind,
                              int member) override;                                    // 38
    float GetParameterValueByID(int id, void* context, int kind, int member) override; // 40
    int SetParameterValueByID(int id, float value, bool notify, bool clamp, int kind,
                              int flags) override; // 46
    int SetParameterValue(int index, float value, bool notify, bool clamp, int kind,
                          int flags) override;                  // 47
    int OnParameterChanged(int code) override;                  // 49
    int CopySettings(IAudioEffect* source, int flags) override; // 181
    IAudioEffect* Clone(int flags) override;                    // 182

protected:
    int GetObjectSize() override;                                              // 251
    int OnSettingsCopied(int arg) override;                                    // 253
    void OnReset() override;                                                   // 268
    int Process(float* data, int length, CAEChannelBuffer* channels) override; // 277

private:
    static bool IsDerivedID(int id) { return id >= VOLUME_ID_LEFT_GAIN && id <= VOLUME_ID_VOLUME; }
    float DB(int id) { return GetParameterValueByID(id, nullptr, 0, 0); }
    // Writes a computed value clamped to the id's range, without notification.
    void SetDerived(int id, double value);
    void VolumeFromGains();
    void GainsFromVolume();
    void DerivedFromDB(); // ids 2 to 5 from ids 0 and 1
    // The factors Process applies, computed whenever ids 0 and 1 are written.
    void UpdateProcessGains();

    float m_fLeftGain = 1.0f;
    float m_fRightGain = 1.0f;
    float m_fBalance = 0.0f;
    int m_nVolume = 65535;
    float m_fProcessGainLeft = 1.0f;
    float m_fProcessGainRight = 1.0f;
};
