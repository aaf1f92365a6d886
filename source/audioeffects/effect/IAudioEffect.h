// The effect interface the host calls by table position (entries 0 to 250).
#pragma once

#include "dspdll/services/AudioEffectTypes.h"

// One entry per operation, in table order; no overloads, no C++ virtual destructor.
class IAudioEffect {
public:
    // host compiler's deleting destructor: bit 0 frees, returns this
    virtual IAudioEffect* DeleteThis(unsigned int flags) = 0; // 0
    // a processing position counter chosen by a selector
    virtual long long GetPosition(int selector) = 0; // 1
    // the status byte of the last delay calculation
    virtual int GetDelayStatus() = 0; // 2
    // the host interface of the effect
    virtual IAudioEffectHost* GetHost() = 0; // 3
    // gives the effect a host interface
    virtual void SetHost(IAudioEffectHost* host) = 0; // 4
    // true: the effect belongs to this kind of plug-in library
    virtual bool IsDspDllEffect() = 0; // 5
    // the most channels an effect handles: 32
    virtual int GetMaxChannels() = 0; // 6
    // drops one reference; the last one closes and deletes
    virtual int Release(bool force) = 0; // 7
    // resets parameters, parameter buffers and the effect
    virtual int Reset() = 0; // 8
    // every parameter except id 16389 back to its default
    virtual void ResetParameters() = 0; // 9
    // every parameter buffer back to its initial content
    virtual void ResetParameterBuffers() = 0; // 10
    // the fill-state record of the pull mode, or null
    virtual AudioEffectFillState* GetFillState() = 0; // 11
    // the entry counter of processing calls and acquisitions
    virtual int GetEntryCount() = 0; // 12
    // the acquire counter
    virtual int GetAcquireCount() = 0; // 13
    // activates the effect or bypasses it
    virtual bool SetActive(bool active, bool self, bool remember) = 0; // 14
    // restores the activity saved by SetActive
    virtual bool RestoreActive() = 0; // 15
    // true when the effect is not bypassed
    virtual bool IsActive(bool deep) = 0; // 16
    // sets or clears switch 1
    virtual bool SetSwitch1(bool on, bool self, bool remember) = 0; // 17
    // restores switch 1 as saved by SetSwitch1
    virtual bool RestoreSwitch1() = 0; // 18
    // true when switch 1 is set
    virtual bool IsSwitch1Set(bool deep) = 0; // 19
    // the display name of the effect
    virtual const char* GetName() = 0; // 20
    // the language-resource path of the effect
    virtual const char* GetLanguageDllPath() = 0; // 21
    // display name into a buffer, optional group suffix
    virtual bool GetNameEx(char* buffer, int length, int group) = 0; // 22
    // the effect id
    virtual int GetEffectID(bool deep) = 0; // 23
    // stores the effect id
    virtual void SetEffectID(int id, bool deep) = 0; // 24
    // kind: plain, wrapper, chain, sub-chain, grouper
    virtual int GetEffectKind() = 0; // 25
    // the effect's format record
    virtual AudioEffectFormat* GetFormat() = 0; // 26
    // the mode field of the format record
    virtual int GetFormatMode() = 0; // 27
    // the channel count of the format record
    virtual int GetChannelCount() = 0; // 28
    // whether a transport kind is supported
    virtual bool IsSampleTypeSupported(int type, bool alone) = 0; // 29
    // takes a new format record
    virtual void SetFormat(const AudioEffectFormat* record) = 0; // 30
    // copies the second layout byte of a record into the format
    virtual void SetFormatLayout(const AudioEffectFormat* record) = 0; // 31
    // stores the channel count of the format
    virtual void SetChannelCount(int channels) = 0; // 32
    // the sub-effect of a wrapper, or null
    virtual IAudioEffect* GetSubEffect() = 0; // 33
    // delivers input to a requester that pulls from this effect
    virtual int Fill(AudioEffectFillState* fillState, AudioEffectFillSource* source,
                     INT_PTR request) = 0; // 34
    // the number of parameters
    virtual int GetParameterCount(int kind, int flags) = 0; // 35
    // a parameter name by id
    virtual const char* GetParameterNameByID(int id, int kind, int flags) = 0; // 36
    // a parameter name by index
    virtual const char* GetParameterName(int index, int kind, int flags) = 0; // 37
    // the range and default of a parameter by id
    virtual int GetParameterRangeByID(int id, float* min, float* max, float* defaultValue, int kind,
                                      int member) = 0; // 38
    // the range and default of a parameter by index
    virtual int GetParameterRange(int index, float* min, float* max, float* defaultValue, int kind,
                                  int member) = 0; // 39
    // a parameter value by id
    virtual float GetParameterValueByID(int id, void* context, int kind, int member) = 0; // 40
    // a parameter value by index
    virtual float GetParameterValue(int index, void* context, int kind, int member) = 0; // 41
    // the parameter id at an index
    virtual int GetParameterID(int index) = 0; // 42
    // removes a parameter by id
    virtual int RemoveParameter(int id) = 0; // 43
    // tests parameter flag bits by id
    virtual bool TestParameterFlagsByID(int id, int bits) = 0; // 44
    // tests parameter flag bits by index
    virtual bool TestParameterFlags(int index, int bits) = 0; // 45
    // sets a parameter value by id
    virtual int SetParameterValueByID(int id, float value, bool notify, bool clamp, int kind,
                                      int flags) = 0; // 46
    // sets a parameter value by index
    virtual int SetParameterValue(int index, float value, bool notify, bool clamp, int kind,
                                  int flags) = 0; // 47
    // syncs parameter data before a save or after a load
    virtual int UpdateParameterData(bool save) = 0; // 48
    // recomputes dependent parameters after a change
    virtual int OnParameterChanged(int code) = 0; // 49
    // the size of a parameter buffer
    virtual int GetParameterBufferSize(int id) = 0; // 50
    // the element count of a parameter buffer
    virtual int GetParameterBufferCount(int id) = 0; // 51
    // resizes a parameter buffer, answers the new size
    virtual int ResizeParameterBuffer(int id, int deltaBytes) = 0; // 52
    // stores a text in a text parameter buffer
    virtual int SetParameterBufferText(const char* text, int id, bool alternate) = 0; // 53
    // copies a text parameter buffer out
    virtual int GetParameterBufferText(char* dst, int id, int dstLen) = 0; // 54
    // locks the parameter-buffer list
    virtual void LockParameterBuffers() = 0; // 55
    // unlocks the parameter-buffer list
    virtual void UnlockParameterBuffers() = 0; // 56
    // the data of a parameter buffer
    virtual void* GetParameterBufferData(int id, int* size, int minBytes, int* idOut, char* name,
                                         int nameLen) = 0; // 57
    // gives back a buffer taken by GetParameterBufferData
    virtual int ReleaseParameterBuffer(int id) = 0; // 58
    // copies data into a parameter buffer
    virtual int SetParameterBufferData(int id, const void* src, int len, bool resize) = 0; // 59
    // copies data into a parameter buffer at an offset
    virtual int SetParameterBufferDataEx(int id, const void* src, int len, int pos, int stride, bool resize,
                                         bool alternate) = 0; // 60
    // tests flag bits of a parameter buffer
    virtual bool TestParameterBufferFlags(int id, int bits) = 0; // 61
    // takes exclusive use of parameter buffer 48
    virtual void* AcquireParameterBuffer48(bool exclusive) = 0; // 62
    // resets parameter buffer 48
    virtual bool ResetParameterBuffer48() = 0; // 63
    // gives back parameter buffer 48
    virtual void ReleaseParameterBuffer48(void* record) = 0; // 64
    // replaces the id array by a one-entry array of -1
    virtual int* ResetIDArray() = 0; // 65
    // the value of control 0 or 1
    virtual float GetControlValue(int n) = 0; // 66
    // the scale of control 0 or 1
    virtual int GetControlScale(int n, float* min, float* max, float* value) = 0; // 67
    // reports parameter change code -2
    virtual int ParameterChangedCodeM2() = 0; // 68
    // reports parameter change code -3
    virtual int ParameterChangedCodeM3() = 0; // 69
    // sets the preset match tolerance and answers it
    virtual float SetPresetTolerance(float tolerance) = 0; // 70
    // the number of presets in a list
    virtual int GetPresetCount(int listIndex) = 0; // 71
    // the number of a preset
    virtual int GetPresetNumber(int listIndex) = 0; // 72
    // the first preset name
    virtual const char* GetFirstPresetName(char* disabled, int listIndex) = 0; // 73
    // the next preset name
    virtual const char* GetNextPresetName(char* separatorBefore, char* disabled, int listIndex) = 0; // 74
    // a preset name by number
    virtual const char* GetPresetName(int number, int listIndex) = 0; // 75
    // the name of the preset that matches the current values
    virtual const char* GetMatchingPresetName(int* number, int listIndex) = 0; // 76
    // the first preset display name
    virtual const char* GetFirstPresetDisplayName(char* disabled, int listIndex) = 0; // 77
    // the next preset display name
    virtual const char* GetNextPresetDisplayName(char* separatorBefore, char* disabled,
                                                 int listIndex) = 0; // 78
    // a preset display name by number
    virtual const char* GetPresetDisplayName(int number, int listIndex) = 0; // 79
    // display name of the preset matching the values
    virtual const char* GetMatchingPresetDisplayName(int* number, int listIndex) = 0; // 80
    // first preset matching on ids not in an array
    virtual int FindPresetIgnoringIDs(const int* ids, int idCount, int listIndex) = 0; // 81
    // first preset matching on the ids in an array
    virtual int FindPresetForIDs(const int* ids, int idCount, int listIndex) = 0; // 82
    // whether a preset list exists
    virtual bool HasPresetList(int listIndex) = 0; // 83
    // whether a preset number exists
    virtual bool HasPreset(int number, int listIndex) = 0; // 84
    // applies a preset
    virtual int SelectPreset(int number, int reserved, int listIndex) = 0; // 85
    // sets a property by number
    virtual int SetProperty(int number, int value) = 0; // 86
    // reads a property by number
    virtual int GetProperty(int number, int* value) = 0; // 87
    // sets the state
    virtual int SetState(int state) = 0; // 88
    // the state
    virtual int GetState() = 0; // 89
    // the state flags
    virtual int GetStateFlags() = 0; // 90
    // tests the state
    virtual bool CheckState(int state, int reportLevel, bool invert, const char* context) = 0; // 91
    // sets state flags
    virtual int SetStateFlags(int bits) = 0; // 92
    // clears state flags
    virtual int ClearStateFlags(int bits) = 0; // 93
    // tests state flags
    virtual bool TestStateFlags(int bits, int reportLevel, bool invert, const char* context) = 0; // 94
    // sets the switch word
    virtual int SetSwitches(int word, bool notify) = 0; // 95
    // the switch word
    virtual int GetSwitches() = 0; // 96
    // sets switch bits
    virtual int SetSwitchBits(int bits, bool notify) = 0; // 97
    // clears switch bits
    virtual int ClearSwitchBits(int bits, bool notify) = 0; // 98
    // true when any of the switch bits is set
    virtual bool TestSwitchBits(int bits) = 0; // 99
    // tests and optionally clears EFFECT_CHANGED
    virtual bool TestChangedFlag(bool clear, bool deep) = 0; // 100
    // tests and optionally clears EFFECT_WAS_RESETED
    virtual bool TestWasReseted(bool clear) = 0; // 101
    // true when neither bypassed nor busy
    virtual bool IsReady() = 0; // 102
    // true when idle
    virtual bool IsIdle(bool deep) = 0; // 103
    // adds capability bits
    virtual int SetCapabilities(int bits) = 0; // 104
    // removes capability bits
    virtual int ClearCapabilities(int bits) = 0; // 105
    // true when any of the capability bits is set
    virtual bool TestCapabilities(int bits) = 0; // 106
    // the capability bits
    virtual int GetCapabilities() = 0; // 107
    // fills an effect-information record
    virtual int GetEffectInfo(AudioEffectInfo* info) = 0; // 108
    // the stored version word
    virtual int GetStoredVersion() = 0; // 109
    // sets the stored version word
    virtual void SetStoredVersion(int version) = 0; // 110
    // loads the effect from a RIFF record
    virtual int LoadRIFF(HMMIO hmmio, MMCKINFO* parent, const AudioEffectRIFFHeader* header) = 0; // 111
    // saves the effect as a RIFF record
    virtual int SaveRIFF(HMMIO hmmio, bool saveAlternate, int version) = 0; // 112
    // hook before a chain member loads its RIFF record
    virtual bool OnBeforeRIFFLoad() = 0; // 113
    // loads the effect from an INI setup file
    virtual int LoadINI(const char* file, int group, INT_PTR layoutHandle) = 0; // 114
    // saves the effect to an INI setup file
    virtual int SaveINI(const char* file, int group, INT_PTR layoutHandle) = 0; // 115
    // the block length in sample frames
    virtual int GetBlockFrames() = 0; // 116
    // answers a behaviour question by number
    virtual bool HasBehaviour(int number) = 0; // 117
    // a family code of the effect id
    virtual int GetEffectFamily() = 0; // 118
    // works out the block of a processing call
    virtual int PrepareBlock(int channels, int length, int layout, bool keep) = 0; // 119
    // the chain channel hint
    virtual int GetChainChannels() = 0; // 120
    // sets the chain channel hint
    virtual void SetChainChannels(int channels) = 0; // 121
    // appends a member
    virtual int AppendEffect(IAudioEffect* member) = 0; // 122
    // creates and inserts a member
    virtual int CreateAndInsertEffect(int effectId, IAudioEffect* anchor, bool after, int* positionValue,
                                      bool sendCommand) = 0; // 123
    // inserts a member
    virtual int InsertEffect(IAudioEffect* member, IAudioEffect* anchor, bool after, int* positionValue,
                             bool sendCommand) = 0; // 124
    // removes a member
    virtual int RemoveEffect(IAudioEffect* member, bool release) = 0; // 125
    // removes the first member of each id in an array
    virtual int SetEffectIDs(const int* ids, int count, bool release) = 0; // 126
    // removes all members
    virtual int RemoveAllEffects(bool keepConverters) = 0; // 127
    // drops the members whose ids are not in an id list
    virtual int RebuildFromIDs(const int* ids, int count) = 0; // 128
    // drops unused members, answers the count left
    virtual int Reformat(int flags) = 0; // 129
    // copies the id array
    virtual int CopyIDArray(int* buffer, int capacity) = 0; // 130
    // takes a new effect id for a sub-chain member
    virtual bool SetSubEffectID(int id) = 0; // 131
    // the number of removed members that wait to be released
    virtual int GetEffectCount() = 0; // 132
    // reserved
    virtual int Reserved133() = 0; // 133
    // reserved
    virtual int Reserved134() = 0; // 134
    // locks the member list
    virtual void LockEffects() = 0; // 135
    // unlocks the member list
    virtual void UnlockEffects() = 0; // 136
    // the member count
    virtual int GetEffectCountEx() = 0; // 137
    // a member by position
    virtual IAudioEffect* GetEffectAt(int n) = 0; // 138
    // the first effect matching a family or id
    virtual IAudioEffect* FindFirstEffect(int selector, int flags) = 0; // 139
    // the next matching effect
    virtual IAudioEffect* FindNextEffect(int selector, int flags) = 0; // 140
    // replaces a member
    virtual IAudioEffect* ReplaceEffect(IAudioEffect* oldEffect, IAudioEffect* newEffect, bool release,
                                        bool park) = 0; // 141
    // replaces a member by a new effect of an id
    virtual IAudioEffect* ReplaceEffectByID(IAudioEffect* oldEffect, int effectId, bool release,
                                            bool park) = 0; // 142
    // replaces the member at a position
    virtual IAudioEffect* ReplaceEffectAt(int n, int effectId, bool release, bool park) = 0; // 143
    // moves a member
    virtual int MoveEffect(IAudioEffect* a, IAudioEffect* b) = 0; // 144
    // reorders the members to follow the id array
    virtual int InsertChain(bool moveLeftovers, IAudioEffect* otherChain, int unused) = 0; // 145
    // sets the id array
    virtual int SetIDArray(const int* ids, int count) = 0; // 146
    // calls OnCheckReady and answers its answer
    virtual int CallOnCheckReady(int code, INT_PTR a, INT_PTR b) = 0; // 147
    // true when a partner record exists
    virtual bool HasPartner() = 0; // 148
    // clones the partner
    virtual IAudioEffect* ClonePartner(int flags) = 0; // 149
    // links a partner
    virtual IAudioEffect* LinkPartner(IAudioEffect* chain, int flag) = 0; // 150
    // creates the partner record
    virtual IAudioEffect* CreatePartnerRecord(IAudioEffect** hostSlot, int flag) = 0; // 151
    // unlinks the partner
    virtual int UnlinkPartner(int flag) = 0; // 152
    // detaches and returns the partner
    virtual IAudioEffect* DetachPartner(IAudioEffect** hostSlot) = 0; // 153
    // clones itself and its partner under the lock
    virtual IAudioEffect* ClonePartnerLocked() = 0; // 154
    // takes transport fields from a record into the format
    virtual int ApplyBlockInfo(const AudioEffectFormat* record, bool a, int b) = 0; // 155
    // works out the processing delay
    virtual int CalcDelay(bool force) = 0; // 156
    // recomputes the delay
    virtual int ResetDelay() = 0; // 157
    // the delay, optionally with the extra delay
    virtual int GetDelay(bool withoutExtra, bool withoutReserved) = 0; // 158
    // reserved
    virtual int Reserved159() = 0; // 159
    // a pointer into the fill-state record
    virtual void* GetFillStateData(int type, INT_PTR arg) = 0; // 160
    // reserved
    virtual int Reserved161() = 0; // 161
    // reserved; does nothing
    virtual void Reserved162() = 0; // 162
    // reserved; does nothing
    virtual void Reserved163() = 0; // 163
    // reserved
    virtual double Reserved164() = 0; // 164
    // reserved
    virtual int Reserved165() = 0; // 165
    // reserved; does nothing
    virtual void Reserved166() = 0; // 166
    // reserved
    virtual int Reserved167() = 0; // 167
    // reserved
    virtual bool Reserved168() = 0; // 168
    // sets the group channel count
    virtual void SetGroupChannels(int channels, int presetNumber) = 0; // 169
    // per-channel flags
    virtual bool GetChannelFlags(AudioEffectChannelMap* map) = 0; // 170
    // the channel map
    virtual AudioEffectChannelMap* GetChannelMap() = 0; // 171
    // the group matrix
    virtual AudioEffectGroupInfo* GetGroupMatrix() = 0; // 172
    // sets per-channel flags
    virtual bool SetChannelFlags(const AudioEffectChannelMap* map, bool apply) = 0; // 173
    // runs the group-preset menu
    virtual bool DoGroupPresetMenu(CWnd* dialog, CWnd* owner, AudioEffectChannelMap* map,
                                   AudioEffectGroupPresetMenu* menu, int channel, int command) = 0; // 174
    // applies the host speaker layout
    virtual void ApplySpeakerLayout(int layout) = 0; // 175
    // sets the effect id of all members
    virtual bool SetMemberEffectID(int id) = 0; // 176
    // reserved
    virtual int Reserved177() = 0; // 177
    // the member serving a channel
    virtual IAudioEffect* GetMemberForChannel(int channel) = 0; // 178
    // copies parameter buffers from another effect
    virtual int ImportParameterBuffers(IAudioEffect* source, int which) = 0; // 179
    // copies parameter buffers to another effect
    virtual int ExportParameterBuffers(IAudioEffect* target) = 0; // 180
    // copies settings from another effect
    virtual int CopySettings(IAudioEffect* source, int flags) = 0; // 181
    // the same object with one more reference, or a new copy
    virtual IAudioEffect* Clone(int flags) = 0; // 182
    // Clone when asked, else the object itself
    virtual IAudioEffect* CloneIf(bool clone) = 0; // 183
    // the intermediate buffer
    virtual CAEChannelBuffer* GetIntermediateBuffer(bool create) = 0; // 184
    // creates the intermediate buffer
    virtual CAEChannelBuffer* CreateIntermediateBuffer(int channels, int bytes) = 0; // 185
    // global play start
    virtual int GlobalPlayStart(AudioEffectFormat* record) = 0; // 186
    // global play stop
    virtual int GlobalPlayStop() = 0; // 187
    // local play start
    virtual int LocalPlayStart(int flags) = 0; // 188
    // local play stop
    virtual int LocalPlayStop() = 0; // 189
    // sets input and output layouts of the members
    virtual int SetupLayouts(bool forcePull, int inputLayout, int outputLayout) = 0; // 190
    // a layout code by query
    virtual int GetLayoutInfo(int query) = 0; // 191
    // 1 when the input buffers hold different amounts
    virtual int CheckDataBuffers() = 0; // 192
    // opens processing
    virtual int OpenProcessing() = 0; // 193
    // closes processing
    virtual int CloseProcessing() = 0; // 194
    // starts processing
    virtual int StartProcessing() = 0; // 195
    // stops processing
    virtual int StopProcessing() = 0; // 196
    // calls OnFillSourceSet and answers its answer
    virtual int CallOnFillSourceSet() = 0; // 197
    // installs the pull-mode fill function
    virtual int SetAsynchFillFunc(AudioEffectFillSource* source, long long start,
                                  AudioEffectFillFunc function) = 0; // 198
    // makes another effect the fill source
    virtual int SetFillSource(IAudioEffect* source) = 0; // 199
    // calls OnHook252 and answers its answer
    virtual int CallOnHook252(int flag) = 0; // 200
    // passes the data buffers to the members
    virtual int ApplyDataBuffers(int index) = 0; // 201
    // processes a block of bytes
    virtual int Calc(unsigned char* data, int length, int count, AudioEffectFillSource* source,
                     CAEChannelBuffer* channels, CAEChannelBuffer* dryChannels) = 0; // 202
    // processes a block of floats
    virtual int CalcFloat(float* data, int length, AudioEffectFillSource* source,
                          CAEChannelBuffer* channels) = 0; // 203
    // reads input through the fill function
    virtual int ReadFromSource(float* buffer, int length, AudioEffectFillSource* source, long long position,
                               int inputLayout, int outputLayout, AudioEffectFillFunc function) = 0; // 204
    // asks the host's fill service
    virtual int CallFillService9(AudioEffectFillState* request) = 0; // 205
    // the total delay
    virtual int GetDelayTotal(bool compute, bool raw) = 0; // 206
    // the second delay value
    virtual int GetSecondDelay() = 0; // 207
    // the result of the last delay query
    virtual int GetQueryDelayResult(bool raw) = 0; // 208
    // queries the delay hook
    virtual int QueryDelay(AudioEffectDelayRecord* record) = 0; // 209
    // forgets all delay values
    virtual int ClearDelay(bool force) = 0; // 210
    // takes the effect lock
    virtual bool Lock(int operationCode, bool wait) = 0; // 211
    // releases the effect lock
    virtual bool Unlock(int operationCode) = 0; // 212
    // the reference count
    virtual int GetRefCount() = 0; // 213
    // waits while the host is busy
    virtual int WaitWhileHostBusy() = 0; // 214
    // reserved
    virtual int Reserved215() = 0; // 215
    // shows the editor window
    virtual int ShowGUI(AudioEffectGUIRequest* request) = 0; // 216
    // reserved
    virtual int Reserved217() = 0; // 217
    // reserved
    virtual int Reserved218() = 0; // 218
    // takes exclusive use for a processing caller
    virtual int Acquire() = 0; // 219
    // ends an Acquire
    virtual int ReleaseAcquire() = 0; // 220
    // applies a change request
    virtual int ApplyChangeRequest(int a, int b) = 0; // 221
    // posts a change request
    virtual int PostChangeRequest(int bits) = 0; // 222
    // receives pending changes (overridable)
    virtual int OnApplyChanges(int a, int b) = 0; // 223
    // a settings snapshot as an int array
    virtual int* GetIDList(int* count) = 0; // 224
    // frees the snapshot array
    virtual void FreeIDList() = 0; // 225
    // applies a settings snapshot
    virtual int SetIDList(const int* list) = 0; // 226
    // repaints the editor window
    virtual int RepaintGUI() = 0; // 227
    // updates the editor window
    virtual int UpdateGUI(IAudioEffect* chain) = 0; // 228
    // attaches an editor window
    virtual CWnd* AttachGUIWindow(CWnd* window, CWnd** slot, int attachValue, bool position) = 0; // 229
    // true when the editor window is visible
    virtual bool IsGUIVisible(IAudioEffect* effect) = 0; // 230
    // sends message 1396 to the editor window
    virtual void NotifyGUI1396(int value) = 0; // 231
    // sends message 1397 to the editor window
    virtual void NotifyGUI1397() = 0; // 232
    // takes over another effect's editor window
    virtual int TakeGUIWindow(IAudioEffect* other) = 0; // 233
    // moves the editor window
    virtual int SetGUIPosition(int x, int y) = 0; // 234
    // the editor window
    virtual CWnd* GetGUIWindow() = 0; // 235
    // the address of the editor-window member
    virtual CWnd** GetGUIWindowSlot() = 0; // 236
    // forgets the editor window
    virtual void DetachGUIWindow() = 0; // 237
    // stores the editor position
    virtual void SetGUIPos(int x, int y) = 0; // 238
    // the editor position
    virtual void GetGUIPos(int* x, int* y) = 0; // 239
    // reserved
    virtual bool Reserved240() = 0; // 240
    // reserved
    virtual int Reserved241() = 0; // 241
    // reserved
    virtual int Reserved242() = 0; // 242
    // reserved
    virtual int Reserved243() = 0; // 243
    // reserved
    virtual int Reserved244() = 0; // 244
    // reserved
    virtual int Reserved245() = 0; // 245
    // reserved
    virtual int Reserved246() = 0; // 246
    // frees a block that the effect handed out
    virtual void FreeMemory(void* block) = 0; // 247
    // the INI setup version, 9900
    virtual int GetINIVersion() = 0; // 248
    // the first character of a text, or 0
    virtual char GetFirstChar(const char* text) = 0; // 249
    // the numbered command multiplexer
    virtual INT_PTR Command(int code, void* p1, void* p2, long long n, double x) = 0; // 250

protected:
    ~IAudioEffect() = default;
};
