// The effect chain: an ordered list of member effects presented to the host as one effect.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/lists/MRList.h"

#include <vector>

// Holds a chain's member list (and the calling thread's cursor) for one walk.
class CMemberWalk {
public:
    // Takes no reference on the chain and does not check the pointer, so the caller must pass a
    // valid chain and keep it alive until the walk ends.
    explicit CMemberWalk(IAudioEffect* chain) : m_pChain(chain) { m_pChain->LockEffects(); }
    ~CMemberWalk() { m_pChain->UnlockEffects(); }
    // A copy would call UnlockEffects a second time for a single LockEffects, so a walk stays tied
    // to the scope that opened it.
    CMemberWalk(const CMemberWalk&) = delete;
    CMemberWalk& operator=(const CMemberWalk&) = delete;

private:
    IAudioEffect* m_pChain;
};

// The chain is an effect itself and keeps its own switches, layouts and play state beside those of
// its members. In push mode Process runs the members in list order over one block. In pull mode
// CalcFloatBlock asks the last member for output, and each request for input comes back through
// Fill, which turns to the member before the one asking.
class CAudioEffChain : public CAudioEffect {
public:
    CAudioEffChain(int switches, int capabilities, const AudioEffectFormat* record);
    ~CAudioEffChain() override;

    // Effect interface overrides, in table order.
    void SetHost(IAudioEffectHost* host) override;                                                      // 4
    int Release(bool force) override;                                                                   // 7
    int Reset() override;                                                                               // 8
    // With self true only the chain's own switch changes. With self false the call goes to the
    // members and stops at the first one that answers false.
    bool SetActive(bool active, bool self, bool remember) override;                                     // 14
    bool RestoreActive() override;                                                                      // 15
    // A deep query needs the chain's own switch on and at least one active member, so an empty
    // chain answers false to it.
    bool IsActive(bool deep) override;                                                                  // 16
    bool SetSwitch1(bool on, bool self, bool remember) override;                                        // 17
    bool RestoreSwitch1() override;                                                                     // 18
    // The chain's own switch alone is enough for true. Otherwise a deep query wants the switch set
    // in every member, and at least one member present.
    bool IsSwitch1Set(bool deep) override;                                                              // 19
    int GetEffectID(bool deep) override;                                                                // 23
    int GetEffectKind() override;                                                                       // 25
    // Serves a member's request for input in pull mode. The source inside the fill state carries
    // two pointers, the chain and the member that asks; the separate source argument is not read.
    int Fill(AudioEffectFillState* fillState, AudioEffectFillSource* source, INT_PTR request) override; // 34
    // In the parameter methods kind selects whose parameters are meant, and the last argument
    // counts the matches from 0 when a member is addressed.
    int GetParameterCount(int kind, int flags) override;                                                // 35
    const char* GetParameterNameByID(int id, int kind, int flags) override;                             // 36
    const char* GetParameterName(int index, int kind, int flags) override;                              // 37
    int GetParameterRangeByID(int id, float* min, float* max, float* defaultValue, int kind,
                              int member) override; // 38
    int GetParameterRange(int index, float* min, float* max, float* defaultValue, int kind,
                          int member) override;                                        // 39
    float GetParameterValueByID(int id, void* context, int kind, int member) override; // 40
    float GetParameterValue(int index, void* context, int kind, int member) override;  // 41
    // When a member is addressed, notify is not passed on: the member is called with true instead.
    int SetParameterValueByID(int id, float value, bool notify, bool clamp, int kind,
                              int flags) override; // 46
    int SetParameterValue(int index, float value, bool notify, bool clamp, int kind,
                          int flags) override;                                                 // 47
    int SetSwitches(int word, bool notify) override;                                           // 95
    bool TestChangedFlag(bool clear, bool deep) override;                                      // 100
    bool IsReady() override;                                                                   // 102
    bool IsIdle(bool deep) override;                                                           // 103
    int LoadRIFF(HMMIO hmmio, MMCKINFO* parent, const AudioEffectRIFFHeader* header) override; // 111
    int SaveRIFF(HMMIO hmmio, bool saveAlternate, int version) override;                       // 112
    // Adds up the family numbers of the active members, so the result changes when a member is
    // switched on or off.
    int GetEffectFamily() override;                                                            // 118
    int GetChainChannels() override;                                                           // 120
    void SetChainChannels(int channels) override;                                              // 121
    int AppendEffect(IAudioEffect* member) override;                                           // 122
    int CreateAndInsertEffect(int effectId, IAudioEffect* anchor, bool after, int* positionValue,
                              bool sendCommand) override; // 123
    int InsertEffect(IAudioEffect* member, IAudioEffect* anchor, bool after, int* positionValue,
                     bool sendCommand) override;                        // 124
    int RemoveEffect(IAudioEffect* member, bool release) override;      // 125
    int SetEffectIDs(const int* ids, int count, bool release) override; // 126
    int RemoveAllEffects(bool keepConverters) override;                 // 127
    int RebuildFromIDs(const int* ids, int count) override;             // 128
    int Reformat(int flags) override;                                   // 129
    int CopyIDArray(int* buffer, int capacity) override;                // 130
    int GetEffectCount() override;                                      // 132
    void LockEffects() override;                                        // 135
    void UnlockEffects() override;                                      // 136
    int GetEffectCountEx() override;                                    // 137
    IAudioEffect* GetEffectAt(int n) override;                          // 138
    IAudioEffect* FindFirstEffect(int selector, int flags) override;    // 139
    IAudioEffect* FindNextEffect(int selector, int flags) override;     // 140
    IAudioEffect* ReplaceEffect(IAudioEffect* oldEffect, IAudioEffect* newEffect, bool release,
                                bool park) override; // 141
    IAudioEffect* ReplaceEffectByID(IAudioEffect* oldEffect, int effectId, bool release,
                                    bool park) override;                                  // 142
    IAudioEffect* ReplaceEffectAt(int n, int effectId, bool release, bool park) override; // 143
    int MoveEffect(IAudioEffect* a, IAudioEffect* b) override;                            // 144
    int InsertChain(bool moveLeftovers, IAudioEffect* otherChain, int unused) override;   // 145
    int SetIDArray(const int* ids, int count) override;                                   // 146
    int CopySettings(IAudioEffect* source, int flags) override;                           // 181
    IAudioEffect* Clone(int flags) override;                                              // 182
    // Calling this with create true empties a buffer that already exists. Use false to look at the
    // current content; the answer may then be null.
    CAEChannelBuffer* GetIntermediateBuffer(bool create) override;                        // 184
    // Returns the same buffer object on later calls and only adjusts its channel blocks, so blocks
    // obtained earlier may be gone after a call with another byte length.
    CAEChannelBuffer* CreateIntermediateBuffer(int channels, int bytes) override;         // 185
    // Either the chain and its members all start, or the playing members and the chain's base are
    // stopped again and the first error is returned.
    int GlobalPlayStart(AudioEffectFormat* record) override;                              // 186
    int GlobalPlayStop() override;                                                        // 187
    int LocalPlayStart(int flags) override;                                               // 188
    // If a member fails to stop, the chain's own base is not stopped and the member's error is
    // returned.
    int LocalPlayStop() override;                                                         // 189
    // A layout argument of 0 stands for the value stored as a property of the chain. Without both
    // layouts the call fails before it touches a member.
    int SetupLayouts(bool forcePull, int inputLayout, int outputLayout) override;         // 190
    int CallOnHook252(int flag) override;                                                 // 200
    int* GetIDList(int* count) override;                                                  // 224
    int SetIDList(const int* list) override;                                              // 226
    int UpdateGUI(IAudioEffect* chain) override;                                          // 228

    // Added behind the base table; the grouper overrides it.
    virtual int ValidateGroups();

protected:
    int GetObjectSize() override;                                              // 251
    // Push mode: the members work one after the other in the same buffer, so list order decides
    // the sound.
    int Process(float* data, int length, CAEChannelBuffer* channels) override; // 277
    // Pull mode: only the last member is called from here. A chain that is empty or switched off
    // delivers its own input, converted to the output layout.
    int CalcFloatBlock(float* data, int length, AudioEffectRateRecord* rate,
                       CAEChannelBuffer* channels) override; // 278

    // Releases parked members that nobody else holds and that left their processing call;
    // answers how many stay parked.
    int WaitMembersIdle();
    // The members in list order (a walk under LockEffects); the list keeps the references.
    std::vector<IAudioEffect*> Members();
    // forcePull matters only for the float transport; the two buffered transports always pull, and
    // the remaining ones never do.
    bool IsPullMode(bool forcePull);
    int HostThreadIndex() const;
    // Gives a parked member its keeper: a deferred close when the chain held the only reference,
    // else one reference of the parked entry.
    static bool DropsAtOnce(IAudioEffect* member, bool release);
    // Call it with the same release value that was used to take the member out, since that value
    // decides which kind of keeper the parked member needs.
    void KeepParked(IAudioEffect* member, bool release);

    // GetFirst, GetNext and GetPrev work on a cursor, so use them inside a walk, and do not start
    // another loop over the list while one is still running.
    CMRList<IAudioEffect> m_members;
    int* m_pChainIDs = nullptr; // id array: effect ids or family numbers
    int m_nChainIDCount = 0;
    // Stays null until GetIntermediateBuffer is called with create true.
    CAEChannelBuffer* m_pIntermediate = nullptr;
    // Separate from m_pIntermediate, so clearing one buffer leaves the other untouched.
    CAEChannelBuffer* m_pBlockBuffer = nullptr;
    // CallOnHook252 returns at once while this is above 0, which keeps a change of the chain's own
    // switches from reaching the members. It is a count so that overlapping changes do not end
    // each other's protection.
    volatile LONG m_nSwitchPropagation = 0; // raised while the chain changes its own switches

private:
    IAudioEffect* FindEffect(int selector, int flags, bool first);
    IAudioEffect* CandidateOf(IAudioEffect* member, int selector, int flags);
    IAudioEffect* CreateMissing(int selector, int flags, int position);
    int IDArrayPosition(int id) const;
    bool HoldsDirectly(IAudioEffect* member);
    // Answers null for a selector below 1, a negative occurrence or too few matches; callers turn
    // that into 0, a null name or an error code.
    IAudioEffect* ParameterTarget(int selector, int occurrence);
    IAudioEffect* ReadMember(HMMIO hmmio, MMCKINFO* list);
    bool PlainMemberUnused(IAudioEffect* member, int flags);
    bool PositionNeighbours(IAudioEffect* anchor, bool after, int* input, int* output);
};

// Takes one reference on an argument for the length of a call; a wrapper gives its sub-effect instead.
IAudioEffect* HoldChainArgument(IAudioEffect* effect);
// Pass the pointer that HoldChainArgument returned, not the original argument: for a wrapper the
// two differ, and the reference was taken on the sub-effect.
void DropChainArgument(IAudioEffect* effect);
