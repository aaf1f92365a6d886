// The channel grouper: one member effect per channel of a multichannel stream, channels processed
// together in groups by the member at each group's first channel.
#pragma once

#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/chain/AudioEffChain.h"

#include <string>

// Channel flags of the channel map.
constexpr int AE_CHANNEL_SELECTED = 0x1;
constexpr int AE_CHANNEL_SOLO = 0x2;
constexpr int AE_CHANNEL_SWITCH1 = 0x4;

// Parameter buffers of the grouper.
constexpr int AE_GROUPER_BUFFER_FLAGS = 31;
constexpr int AE_GROUPER_BUFFER_GROUPS = 32;
constexpr int AE_GROUPER_BUFFER_MATRIX_IN = 33;
constexpr int AE_GROUPER_BUFFER_MATRIX_OUT = 34;

// Message to the grouping dialog after a speaker layout was applied, and to the owner after a save.
constexpr UINT AE_GROUPER_MESSAGE = WM_USER + 360;

class IAudioHostSpeakerService;

class CAEChannelGrouperChain : public CAudioEffChain {
public:
    CAEChannelGrouperChain(int effectId, const AudioEffectFormat* record);
    ~CAEChannelGrouperChain() override;

    bool SetActive(bool active, bool self, bool remember) override;                            // 14
    const char* GetName() override;                                                            // 20
    int GetEffectID(bool deep) override;                                                       // 23
    int GetEffectKind() override;                                                              // 25
    int UpdateParameterData(bool save) override;                                               // 48
    int LoadRIFF(HMMIO hmmio, MMCKINFO* parent, const AudioEffectRIFFHeader* header) override; // 111
    int SaveRIFF(HMMIO hmmio, bool saveAlternate, int version) override;                       // 112
    int LoadINI(const char* file, int group, INT_PTR layoutHandle) override;                   // 114
    int SaveINI(const char* file, int group, INT_PTR layoutHandle) override;                   // 115
    bool HasBehaviour(int number) override;                                                    // 117
    IAudioEffect* FindFirstEffect(int selector, int flags) override;                           // 139
    IAudioEffect* FindNextEffect(int selector, int flags) override;                            // 140
    int ApplyBlockInfo(const AudioEffectFormat* record, bool a, int b) override;               // 155
    void SetGroupChannels(int channels, int presetNumber) override;                            // 169
    bool GetChannelFlags(AudioEffectChannelMap* map) override;                                 // 170
    AudioEffectChannelMap* GetChannelMap() override;                                           // 171
    AudioEffectGroupInfo* GetGroupMatrix() override;                                           // 172
    bool SetChannelFlags(const AudioEffectChannelMap* map, bool apply) override;               // 173
    bool DoGroupPresetMenu(CWnd* dialog, CWnd* owner, AudioEffectChannelMap* map,
                           AudioEffectGroupPresetMenu* menu, int channel, int command) override; // 174
    void ApplySpeakerLayout(int layout) override;                                                // 175
    bool SetMemberEffectID(int id) override;                                                     // 176
    IAudioEffect* GetMemberForChannel(int channel) override;                                     // 178
    IAudioEffect* Clone(int flags) override;                                                     // 182
    int GlobalPlayStart(AudioEffectFormat* record) override;                                     // 186
    int LocalPlayStart(int flags) override;                                                      // 188
    int Calc(unsigned char* data, int length, int count, AudioEffectFillSource* source,
             CAEChannelBuffer* channels,
             CAEChannelBuffer* dryChannels) override; // 202
    int CalcFloat(float* data, int length, AudioEffectFillSource* source,
                  CAEChannelBuffer* channels) override; // 203
    int ValidateGroups() override;

    // Group presets (the file menu of the grouping dialog).
    void LoadGroupPreset(const char* path, const AudioEffectGroupPresetMenu* menu);
    void ShowGrouperMessage(unsigned int stringId, UINT type);
    const std::string& GetLastGroupPresetPath() const { return m_strLastPresetPath; }

    // Member changes and processing exclude each other through this guard (main thread only).
    int BeginReconfigure();
    void EndReconfigure(int entry);
    // How long the guard waits for a processing call to leave (10 s; shorter in tests).
    static void SetReconfigureTimeout(DWORD milliseconds);

    // Channel count that an audio thread's Calc asked for; -1 when none waits for the main thread.
    int GetPendingChannels() const { return m_nPendingChannels; }

protected:
    int GetObjectSize() override;                                // 251
    void OnReset() override;                                     // 268
    int QueryDelayHook(AudioEffectDelayRecord* record) override; // 274
    int OnShowGUI(AudioEffectGUIRequest* request) override;      // 279

public:
    void ApplyGrouping(int changeBits);
    void AlignGroupDelays(int flags);
    int CheckGroupSync();
    void MarkGroupLeaders();
    void ApplySwitch1Flags();

private:
    // Members in list order, at most 32; answers their count. Call under LockEffects.
    int CollectMembers(IAudioEffect** members);
    int SelectedChannel() const;
    bool IsSoloMode() const;
    bool IsSingleGroupMode();
    // Whether channel i starts a group that takes part (solo mode: holds a solo channel).
    bool LeadsActiveGroup(int channel, bool solo) const;
    int GroupEnd(int channel) const; // one past the last channel of the group that starts at channel
    void CopyMapIn(const AudioEffectChannelMap* map);
    void CopyMapOut(AudioEffectChannelMap* map) const;
    void ResetChannelMap();
    void ApplyMemberPreset(IAudioEffect* member);
    IAudioEffect* CreateMember(bool singleGroup, bool* keepCount);
    void ApplyPendingRebuild();
    void ProcessGroup(int first, int end, IAudioEffect* leader, CAEChannelBuffer* host, unsigned char* data,
                      int length, int count, AudioEffectFillSource* source, CAEChannelBuffer* dryChannels,
                      int* answer);
    void SetChannelLevels(int first, int end, CAEChannelBuffer* host);
    void MenuChannelChanged(AudioEffectChannelMap* map, int channel);
    void GroupPresetMenu(CWnd* owner, AudioEffectGroupPresetMenu* menu);
    // previous: a path whose folder and name the dialog starts from (empty: the last group preset's).
    bool ChooseGroupPresetFile(const AudioEffectGroupPresetMenu* menu, bool open, std::string& path,
                               const std::string& previous = std::string());
    void SaveGroupPresetAs(CWnd* owner, const AudioEffectGroupPresetMenu* menu, std::string path);
    int SaveGroupPresetReplacing(const std::string& path, INT_PTR layoutHandle);
    IAudioHostSpeakerService* SpeakerService() const;
    bool IsOnMainThread() const;

    AudioEffectChannelMap m_ChannelMap;
    CWnd* m_pDialogWindow = nullptr;
    RECT m_rcDialog = {0, 0, 0, 0};
    bool m_bSelectionChanged = false;
    CAEChannelBuffer m_GroupBuffer;
    int m_nMemberPreset = -1;
    AudioEffectGroupInfo m_GroupInfo;
    std::string m_strLastPresetPath;
    volatile LONG m_nBusy = 0;
    volatile LONG m_nReconfigureDepth = 0; // changed by the main thread only
    volatile LONG m_nPendingChannels = -1;
};

// Enters the reconfiguration guard for one scope; Failed() when its wait timed out.
class CGrouperReconfigure {
public:
    explicit CGrouperReconfigure(CAEChannelGrouperChain* grouper)
        : m_pGrouper(grouper), m_nEntry(grouper->BeginReconfigure()) {}
    ~CGrouperReconfigure() { m_pGrouper->EndReconfigure(m_nEntry); }
    CGrouperReconfigure(const CGrouperReconfigure&) = delete;
    CGrouperReconfigure& operator=(const CGrouperReconfigure&) = delete;
    bool Failed() const { return m_nEntry < 0; }

private:
    CAEChannelGrouperChain* m_pGrouper;
    int m_nEntry;
};
