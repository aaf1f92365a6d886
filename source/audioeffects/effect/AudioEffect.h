// The base effect: every entry of the effect interface plus the library-side operations 251 to 315.
#pragma once

#include "source/audioeffects/effect/IAudioEffect.h"

#include <string>

template <class T> class CMRList;
class IAudioHostChangeService;

// Name of a state or state flag for the state reports.
const char* GetEffectStateName(int value);

class CAudioEffect : public IAudioEffect {
public:
    CAudioEffect(int switches, int capabilities, const AudioEffectFormat* record);
    CAudioEffect(const CAudioEffect&) = delete;
    CAudioEffect& operator=(const CAudioEffect&) = delete;

    // Effect interface, in table order.
    // host compiler's deleting destructor: bit 0 frees, returns this
    IAudioEffect* DeleteThis(unsigned int flags) override; // 0
    // a processing position counter chosen by a selector
    long long GetPosition(int selector) override; // 1
    // the status byte of the last delay calculation
    int GetDelayStatus() override; // 2
    // the host interface of the effect
    IAudioEffectHost* GetHost() override; // 3
    // gives the effect a host interface
    void SetHost(IAudioEffectHost* host) override; // 4
    // true: the effect belongs to this kind of plug-in library
    bool IsDspDllEffect() override; // 5
    // the most channels an effect handles: 32
    int GetMaxChannels() override; // 6
    // drops one reference; the last one closes and deletes
    int Release(bool force) override; // 7
    // resets parameters, parameter buffers and the effect
    int Reset() override; // 8
    // every parameter except id 16389 back to its default
    void ResetParameters() override; // 9
    // every parameter buffer back to its initial content
    void ResetParameterBuffers() override; // 10
    // the fill-state record of the pull mode, or null
    AudioEffectFillState* GetFillState() override; // 11
    // the entry counter of processing calls and acquisitions
    int GetEntryCount() override; // 12
    // the acquire counter
    int GetAcquireCount() override; // 13
    // activates the effect or bypasses it
    bool SetActive(bool active, bool self, bool remember) override; // 14
    // restores the activity saved by SetActive
    bool RestoreActive() override; // 15
    // true when the effect is not bypassed
    bool IsActive(bool deep) override; // 16
    // sets or clears switch 1
    bool SetSwitch1(bool on, bool self, bool remember) override; // 17
    // restores switch 1 as saved by SetSwitch1
    bool RestoreSwitch1() override; // 18
    // true when switch 1 is set
    bool IsSwitch1Set(bool deep) override; // 19
    // the display name of the effect
    const char* GetName() override; // 20
    // the language-resource path of the effect
    const char* GetLanguageDllPath() override; // 21
    // display name into a buffer, optional group suffix
    bool GetNameEx(char* buffer, int length, int group) override; // 22
    // the effect id
    int GetEffectID(bool deep) override; // 23
    // stores the effect id
    void SetEffectID(int id, bool deep) override; // 24
    // kind: plain, wrapper, chain, sub-chain, grouper
    int GetEffectKind() override; // 25
    // the effect's format record
    AudioEffectFormat* GetFormat() override; // 26
    // the mode field of the format record
    int GetFormatMode() override; // 27
    // the channel count of the format record
    int GetChannelCount() override; // 28
    // whether a transport kind is supported
    bool IsSampleTypeSupported(int type, bool alone) override; // 29
    // takes a new format record
    void SetFormat(const AudioEffectFormat* record) override; // 30
    // copies the second layout byte of a record into the format
    void SetFormatLayout(const AudioEffectFormat* record) override; // 31
    // stores the channel count of the format
    void SetChannelCount(int channels) override; // 32
    // the sub-effect of a wrapper, or null
    IAudioEffect* GetSubEffect() override; // 33
    // delivers input to a requester that pulls from this effect
    int Fill(AudioEffectFillState* fillState, AudioEffectFillSource* source, INT_PTR request) override; // 34
    // the number of parameters
    int GetParameterCount(int kind, int flags) override; // 35
    // a parameter name by id
    const char* GetParameterNameByID(int id, int kind, int flags) override; // 36
    // a parameter name by index
    const char* GetParameterName(int index, int kind, int flags) override; // 37
    // the range and default of a parameter by id
    int GetParameterRangeByID(int id, float* min, float* max, float* defaultValue, int kind,
                              int member) override; // 38
    // the range and default of a parameter by index
    int GetParameterRange(int index, float* min, float* max, float* defaultValue, int kind,
                          int member) override; // 39
    // a parameter value by id
    float GetParameterValueByID(int id, void* context, int kind, int member) override; // 40
    // a parameter value by index
    float GetParameterValue(int index, void* context, int kind, int member) override; // 41
    // the parameter id at an index
    int GetParameterID(int index) override; // 42
    // removes a parameter by id
    int RemoveParameter(int id) override; // 43
    // tests parameter flag bits by id
    bool TestParameterFlagsByID(int id, int bits) override; // 44
    // tests parameter flag bits by index
    bool TestParameterFlags(int index, int bits) override; // 45
    // sets a parameter value by id
    int SetParameterValueByID(int id, float value, bool notify, bool clamp, int kind,
                              int flags) override; // 46
    // sets a parameter value by index
    int SetParameterValue(int index, float value, bool notify, bool clamp, int kind,
                          int flags) override; // 47
    // syncs parameter data before a save or after a load
    int UpdateParameterData(bool save) override; // 48
    // recomputes dependent parameters after a change
    int OnParameterChanged(int code) override; // 49
    // the size of a parameter buffer
    int GetParameterBufferSize(int id) override; // 50
    // the element count of a parameter buffer
    int GetParameterBufferCount(int id) override; // 51
    // resizes a parameter buffer, answers the new size
    int ResizeParameterBuffer(int id, int deltaBytes) override; // 52
    // stores a text in a text parameter buffer
    int SetParameterBufferText(const char* text, int id, bool alternate) override; // 53
    // copies a text parameter buffer out
    int GetParameterBufferText(char* dst, int id, int dstLen) override; // 54
    // locks the parameter-buffer list
    void LockParameterBuffers() override; // 55
    // unlocks the parameter-buffer list
    void UnlockParameterBuffers() override; // 56
    // the data of a parameter buffer
    void* GetParameterBufferData(int id, int* size, int minBytes, int* idOut, char* name,
                                 int nameLen) override; // 57
    // gives back a buffer taken by GetParameterBufferData
    int ReleaseParameterBuffer(int id) override; // 58
    // copies data into a parameter buffer
    int SetParameterBufferData(int id, const void* src, int len, bool resize) override; // 59
    // copies data into a parameter buffer at an offset
    int SetParameterBufferDataEx(int id, const void* src, int len, int pos, int stride, bool resize,
                                 bool alternate) override; // 60
    // tests flag bits of a parameter buffer
    bool TestParameterBufferFlags(int id, int bits) override; // 61
    // takes exclusive use of parameter buffer 48
    void* AcquireParameterBuffer48(bool exclusive) override; // 62
    // resets parameter buffer 48
    bool ResetParameterBuffer48() override; // 63
    // gives back parameter buffer 48
    void ReleaseParameterBuffer48(void* record) override; // 64
    // replaces the id array by a one-entry array of -1
    int* ResetIDArray() override; // 65
    // the value of control 0 or 1
    float GetControlValue(int n) override; // 66
    // the scale of control 0 or 1
    int GetControlScale(int n, float* min, float* max, float* value) override; // 67
    // reports parameter change code -2
    int ParameterChangedCodeM2() override; // 68
    // reports parameter change code -3
    int ParameterChangedCodeM3() override; // 69
    // sets the preset match tolerance and answers it
    float SetPresetTolerance(float tolerance) override; // 70
    // the number of presets in a list
    int GetPresetCount(int listIndex) override; // 71
    // the number of a preset
    int GetPresetNumber(int listIndex) override; // 72
    // the first preset name
    const char* GetFirstPresetName(char* disabled, int listIndex) override; // 73
    // the next preset name
    const char* GetNextPresetName(char* separatorBefore, char* disabled, int listIndex) override; // 74
    // a preset name by number
    const char* GetPresetName(int number, int listIndex) override; // 75
    // the name of the preset that matches the current values
    const char* GetMatchingPresetName(int* number, int listIndex) override; // 76
    // the first preset display name
    const char* GetFirstPresetDisplayName(char* disabled, int listIndex) override; // 77
    // the next preset display name
    const char* GetNextPresetDisplayName(char* separatorBefore, char* disabled, int listIndex) override; // 78
    // a preset display name by number
    const char* GetPresetDisplayName(int number, int listIndex) override; // 79
    // display name of the preset matching the values
    const char* GetMatchingPresetDisplayName(int* number, int listIndex) override; // 80
    // first preset matching on ids not in an array
    int FindPresetIgnoringIDs(const int* ids, int idCount, int listIndex) override; // 81
    // first preset matching on the ids in an array
    int FindPresetForIDs(const int* ids, int idCount, int listIndex) override; // 82
    // whether a preset list exists
    bool HasPresetList(int listIndex) override; // 83
    // whether a preset number exists
    bool HasPreset(int number, int listIndex) override; // 84
    // applies a preset
    int SelectPreset(int number, int reserved, int listIndex) override; // 85
    // sets a property by number
    int SetProperty(int number, int value) override; // 86
    // reads a property by number
    int GetProperty(int number, int* value) override; // 87
    // sets the state
    int SetState(int state) override; // 88
    // the state
    int GetState() override; // 89
    // the state flags
    int GetStateFlags() override; // 90
    // tests the state
    bool CheckState(int state, int reportLevel, bool invert, const char* context) override; // 91
    // sets state flags
    int SetStateFlags(int bits) override; // 92
    // clears state flags
    int ClearStateFlags(int bits) override; // 93
    // tests state flags
    bool TestStateFlags(int bits, int reportLevel, bool invert, const char* context) override; // 94
    // sets the switch word
    int SetSwitches(int word, bool notify) override; // 95
    // the switch word
    int GetSwitches() override; // 96
    // sets switch bits
    int SetSwitchBits(int bits, bool notify) override; // 97
    // clears switch bits
    int ClearSwitchBits(int bits, bool notify) override; // 98
    // true when any of the switch bits is set
    bool TestSwitchBits(int bits) override; // 99
    // tests and optionally clears EFFECT_CHANGED
    bool TestChangedFlag(bool clear, bool deep) override; // 100
    // tests and optionally clears EFFECT_WAS_RESETED
    bool TestWasReseted(bool clear) override; // 101
    // true when neither bypassed nor busy
    bool IsReady() override; // 102
    // true when idle
    bool IsIdle(bool deep) override; // 103
    // adds capability bits
    int SetCapabilities(int bits) override; // 104
    // removes capability bits
    int ClearCapabilities(int bits) override; // 105
    // true when any of the capability bits is set
    bool TestCapabilities(int bits) override; // 106
    // the capability bits
    int GetCapabilities() override; // 107
    // fills an effect-information record
    int GetEffectInfo(AudioEffectInfo* info) override; // 108
    // the stored version word
    int GetStoredVersion() override; // 109
    // sets the stored version word
    void SetStoredVersion(int version) override; // 110
    // loads the effect from a RIFF record
    int LoadRIFF(HMMIO hmmio, MMCKINFO* parent, const AudioEffectRIFFHeader* header) override; // 111
    // saves the effect as a RIFF record
    int SaveRIFF(HMMIO hmmio, bool saveAlternate, int version) override; // 112
    // hook before a chain member loads its RIFF record
    bool OnBeforeRIFFLoad() override; // 113
    // loads the effect from an INI setup file
    int LoadINI(const char* file, int group, INT_PTR layoutHandle) override; // 114
    // saves the effect to an INI setup file
    int SaveINI(const char* file, int group, INT_PTR layoutHandle) override; // 115
    // the block length in sample frames
    int GetBlockFrames() override; // 116
    // answers a behaviour question by number
    bool HasBehaviour(int number) override; // 117
    // a family code of the effect id
    int GetEffectFamily() override; // 118
    // works out the block of a processing call
    int PrepareBlock(int channels, int length, int layout, bool keep) override; // 119
    // the chain channel hint
    int GetChainChannels() override; // 120
    // sets the chain channel hint
    void SetChainChannels(int channels) override; // 121
    // appends a member
    int AppendEffect(IAudioEffect* member) override; // 122
    // creates and inserts a member
    int CreateAndInsertEffect(int effectId, IAudioEffect* anchor, bool after, int* positionValue,
                              bool sendCommand) override; // 123
    // inserts a member
    int InsertEffect(IAudioEffect* member, IAudioEffect* anchor, bool after, int* positionValue,
                     bool sendCommand) override; // 124
    // removes a member
    int RemoveEffect(IAudioEffect* member, bool release) override; // 125
    // removes the first member of each id in an array
    int SetEffectIDs(const int* ids, int count, bool release) override; // 126
    // removes all members
    int RemoveAllEffects(bool keepConverters) override; // 127
    // drops the members whose ids are not in an id list
    int RebuildFromIDs(const int* ids, int count) override; // 128
    // drops unused members, answers the count left
    int Reformat(int flags) override; // 129
    // copies the id array
    int CopyIDArray(int* buffer, int capacity) override; // 130
    // takes a new effect id for a sub-chain member
    bool SetSubEffectID(int id) override; // 131
    // the number of removed members that wait to be released
    int GetEffectCount() override; // 132
    // reserved
    int Reserved133() override; // 133
    // reserved
    int Reserved134() override; // 134
    // locks the member list
    void LockEffects() override; // 135
    // unlocks the member list
    void UnlockEffects() override; // 136
    // the member count
    int GetEffectCountEx() override; // 137
    // a member by position
    IAudioEffect* GetEffectAt(int n) override; // 138
    // the first effect matching a family or id
    IAudioEffect* FindFirstEffect(int selector, int flags) override; // 139
    // the next matching effect
    IAudioEffect* FindNextEffect(int selector, int flags) override; // 140
    // replaces a member
    IAudioEffect* ReplaceEffect(IAudioEffect* oldEffect, IAudioEffect* newEffect, bool release,
                                bool park) override; // 141
    // replaces a member by a new effect of an id
    IAudioEffect* ReplaceEffectByID(IAudioEffect* oldEffect, int effectId, bool release,
                                    bool park) override; // 142
    // replaces the member at a position
    IAudioEffect* ReplaceEffectAt(int n, int effectId, bool release, bool park) override; // 143
    // moves a member
    int MoveEffect(IAudioEffect* a, IAudioEffect* b) override; // 144
    // reorders the members to follow the id array
    int InsertChain(bool moveLeftovers, IAudioEffect* otherChain, int unused) override; // 145
    // sets the id array
    int SetIDArray(const int* ids, int count) override; // 146
    // calls OnCheckReady and answers its answer
    int CallOnCheckReady(int code, INT_PTR a, INT_PTR b) override; // 147
    // true when a partner record exists
    bool HasPartner() override; // 148
    // clones the partner
    IAudioEffect* ClonePartner(int flags) override; // 149
    // links a partner
    IAudioEffect* LinkPartner(IAudioEffect* chain, int flag) override; // 150
    // creates the partner record
    IAudioEffect* CreatePartnerRecord(IAudioEffect** hostSlot, int flag) override; // 151
    // unlinks the partner
    int UnlinkPartner(int flag) override; // 152
    // detaches and returns the partner
    IAudioEffect* DetachPartner(IAudioEffect** hostSlot) override; // 153
    // clones itself and its partner under the lock
    IAudioEffect* ClonePartnerLocked() override; // 154
    // takes transport fields from a record into the format
    int ApplyBlockInfo(const AudioEffectFormat* record, bool a, int b) override; // 155
    // works out the processing delay
    int CalcDelay(bool force) override; // 156
    // recomputes the delay
    int ResetDelay() override; // 157
    // the delay, optionally with the extra delay
    int GetDelay(bool withoutExtra, bool withoutReserved) override; // 158
    // reserved
    int Reserved159() override; // 159
    // a pointer into the fill-state record
    void* GetFillStateData(int type, INT_PTR arg) override; // 160
    // reserved
    int Reserved161() override; // 161
    // reserved; does nothing
    void Reserved162() override; // 162
    // reserved; does nothing
    void Reserved163() override; // 163
    // reserved
    double Reserved164() override; // 164
    // reserved
    int Reserved165() override; // 165
    // reserved; does nothing
    void Reserved166() override; // 166
    // reserved
    int Reserved167() override; // 167
    // reserved
    bool Reserved168() override; // 168
    // sets the group channel count
    void SetGroupChannels(int channels, int presetNumber) override; // 169
    // per-channel flags
    bool GetChannelFlags(AudioEffectChannelMap* map) override; // 170
    // the channel map
    AudioEffectChannelMap* GetChannelMap() override; // 171
    // the group matrix
    AudioEffectGroupInfo* GetGroupMatrix() override; // 172
    // sets per-channel flags
    bool SetChannelFlags(const AudioEffectChannelMap* map, bool apply) override; // 173
    // runs the group-preset menu
    bool DoGroupPresetMenu(CWnd* dialog, CWnd* owner, AudioEffectChannelMap* map,
                           AudioEffectGroupPresetMenu* menu, int channel, int command) override; // 174
    // applies the host speaker layout
    void ApplySpeakerLayout(int layout) override; // 175
    // sets the effect id of all members
    bool SetMemberEffectID(int id) override; // 176
    // reserved
    int Reserved177() override; // 177
    // the member serving a channel
    IAudioEffect* GetMemberForChannel(int channel) override; // 178
    // copies parameter buffers from another effect
    int ImportParameterBuffers(IAudioEffect* source, int which) override; // 179
    // copies parameter buffers to another effect
    int ExportParameterBuffers(IAudioEffect* target) override; // 180
    // copies settings from another effect
    int CopySettings(IAudioEffect* source, int flags) override; // 181
    // the same object with one more reference, or a new copy
    IAudioEffect* Clone(int flags) override; // 182
    // Clone when asked, else the object itself
    IAudioEffect* CloneIf(bool clone) override; // 183
    // the intermediate buffer
    CAEChannelBuffer* GetIntermediateBuffer(bool create) override; // 184
    // creates the intermediate buffer
    CAEChannelBuffer* CreateIntermediateBuffer(int channels, int bytes) override; // 185
    // global play start
    int GlobalPlayStart(AudioEffectFormat* record) override; // 186
    // global play stop
    int GlobalPlayStop() override; // 187
    // local play start
    int LocalPlayStart(int flags) override; // 188
    // local play stop
    int LocalPlayStop() override; // 189
    // sets input and output layouts of the members
    int SetupLayouts(bool forcePull, int inputLayout, int outputLayout) override; // 190
    // a layout code by query
    int GetLayoutInfo(int query) override; // 191
    // 1 when the input buffers hold different amounts
    int CheckDataBuffers() override; // 192
    // opens processing
    int OpenProcessing() override; // 193
    // closes processing
    int CloseProcessing() override; // 194
    // starts processing
    int StartProcessing() override; // 195
    // stops processing
    int StopProcessing() override; // 196
    // calls OnFillSourceSet and answers its answer
    int CallOnFillSourceSet() override; // 197
    // installs the pull-mode fill function
    int SetAsynchFillFunc(AudioEffectFillSource* source, long long start,
                          AudioEffectFillFunc function) override; // 198
    // makes another effect the fill source
    int SetFillSource(IAudioEffect* source) override; // 199
    // calls OnHook252 and answers its answer
    int CallOnHook252(int flag) override; // 200
    // passes the data buffers to the members
    int ApplyDataBuffers(int index) override; // 201
    // processes a block of bytes
    int Calc(unsigned char* data, int length, int count, AudioEffectFillSource* source,
             CAEChannelBuffer* channels, CAEChannelBuffer* dryChannels) override; // 202
    // processes a block of floats
    int CalcFloat(float* data, int length, AudioEffectFillSource* source,
                  CAEChannelBuffer* channels) override; // 203
    // reads input through the fill function
    int ReadFromSource(float* buffer, int length, AudioEffectFillSource* source, long long position,
                       int inputLayout, int outputLayout, AudioEffectFillFunc function) override; // 204
    // asks the host's fill service
    int CallFillService9(AudioEffectFillState* request) override; // 205
    // the total delay
    int GetDelayTotal(bool compute, bool raw) override; // 206
    // the second delay value
    int GetSecondDelay() override; // 207
    // the result of the last delay query
    int GetQueryDelayResult(bool raw) override; // 208
    // queries the delay hook
    int QueryDelay(AudioEffectDelayRecord* record) override; // 209
    // forgets all delay values
    int ClearDelay(bool force) override; // 210
    // takes the effect lock
    bool Lock(int operationCode, bool wait) override; // 211
    // releases the effect lock
    bool Unlock(int operationCode) override; // 212
    // the reference count
    int GetRefCount() override; // 213
    // waits while the host is busy
    int WaitWhileHostBusy() override; // 214
    // reserved
    int Reserved215() override; // 215
    // shows the editor window
    int ShowGUI(AudioEffectGUIRequest* request) override; // 216
    // reserved
    int Reserved217() override; // 217
    // reserved
    int Reserved218() override; // 218
    // takes exclusive use for a processing caller
    int Acquire() override; // 219
    // ends an Acquire
    int ReleaseAcquire() override; // 220
    // applies a change request
    int ApplyChangeRequest(int a, int b) override; // 221
    // posts a change request
    int PostChangeRequest(int bits) override; // 222
    // receives pending changes (overridable)
    int OnApplyChanges(int a, int b) override; // 223
    // a settings snapshot as an int array
    int* GetIDList(int* count) override; // 224
    // frees the snapshot array
    void FreeIDList() override; // 225
    // applies a settings snapshot
    int SetIDList(const int* list) override; // 226
    // repaints the editor window
    int RepaintGUI() override; // 227
    // updates the editor window
    int UpdateGUI(IAudioEffect* chain) override; // 228
    // attaches an editor window
    CWnd* AttachGUIWindow(CWnd* window, CWnd** slot, int attachValue, bool position) override; // 229
    // true when the editor window is visible
    bool IsGUIVisible(IAudioEffect* effect) override; // 230
    // sends message 1396 to the editor window
    void NotifyGUI1396(int value) override; // 231
    // sends message 1397 to the editor window
    void NotifyGUI1397() override; // 232
    // takes over another effect's editor window
    int TakeGUIWindow(IAudioEffect* other) override; // 233
    // moves the editor window
    int SetGUIPosition(int x, int y) override; // 234
    // the editor window
    CWnd* GetGUIWindow() override; // 235
    // the address of the editor-window member
    CWnd** GetGUIWindowSlot() override; // 236
    // forgets the editor window
    void DetachGUIWindow() override; // 237
    // stores the editor position
    void SetGUIPos(int x, int y) override; // 238
    // the editor position
    void GetGUIPos(int* x, int* y) override; // 239
    // reserved
    bool Reserved240() override; // 240
    // reserved
    int Reserved241() override; // 241
    // reserved
    int Reserved242() override; // 242
    // reserved
    int Reserved243() override; // 243
    // reserved
    int Reserved244() override; // 244
    // reserved
    int Reserved245() override; // 245
    // reserved
    int Reserved246() override; // 246
    // frees a block that the effect handed out
    void FreeMemory(void* block) override; // 247
    // the INI setup version, 9900
    int GetINIVersion() override; // 248
    // the first character of a text, or 0
    char GetFirstChar(const char* text) override; // 249
    // the numbered command multiplexer
    INT_PTR Command(int code, void* p1, void* p2, long long n, double x) override; // 250

protected:
    // Operations the library calls on itself and effect classes override, in table order.
    // the size of the concrete object
    virtual int GetObjectSize(); // 251
    // protected hook asked before an activation takes effect
    virtual int OnHook252(int flag); // 252
    // hook after settings were copied
    virtual int OnSettingsCopied(int arg); // 253
    // protected hook that the library does not call
    virtual int OnHook254(); // 254
    // sets a parameter range by id
    virtual int SetParameterRangeByID(int id, float min, float max, float defaultValue); // 255
    // sets a parameter range by index
    virtual int SetParameterRange(int index, float min, float max, float defaultValue); // 256
    // the parameter bound to control 0 or 1
    virtual int GetControlParameterID(int n); // 257
    // hook of OpenProcessing
    virtual int OnOpen(); // 258
    // hook of CloseProcessing
    virtual int OnClose(); // 259
    // hook of StartProcessing
    virtual int OnStart(); // 260
    // hook of StopProcessing
    virtual int OnStop(); // 261
    // hook: allocate processing resources
    virtual int OnInitResources(); // 262
    // hook: free them
    virtual int OnFreeResources(); // 263
    // hook: ready to process
    virtual int OnCheckReady(int code, INT_PTR a, INT_PTR b); // 264
    // hook of command 10
    virtual int OnHook265(int code, INT_PTR a, INT_PTR b); // 265
    // hook after a fill source is set
    virtual int OnFillSourceSet(); // 266
    // protected hook that the library does not call
    virtual int OnHook267(); // 267
    // hook of Reset
    virtual void OnReset(); // 268
    // a block-size hint
    virtual int GetBlockSizeHint(bool raw); // 269
    // hook after a processing call
    virtual void OnAfterCalc(); // 270
    // creates the preset-list UI object
    virtual CAFXPresetUI* CreatePresetUI(INT_PTR value); // 271
    // restores the effect's settings from the UI object's backup
    virtual bool RestorePresetBackup(CAFXPresetUI* ui); // 272
    // deletes a preset-list UI object
    virtual bool DeletePresetUI(CAFXPresetUI* ui); // 273
    // hook: fill a delay record
    virtual int QueryDelayHook(AudioEffectDelayRecord* record); // 274
    // stores an extra delay
    virtual int SetExtraDelay(int delay); // 275
    // the extra delay
    virtual int GetExtraDelay(); // 276
    // the signal processing of the effect
    virtual int Process(float* data, int length, CAEChannelBuffer* channels); // 277
    // processes one float block through Process
    virtual int CalcFloatBlock(float* data, int length, AudioEffectRateRecord* rate,
                               CAEChannelBuffer* channels); // 278
    // hook of ShowGUI
    virtual int OnShowGUI(AudioEffectGUIRequest* request); // 279
    // a preset number by name
    virtual int FindPresetByName(const char* name, int listIndex); // 280
    // the submenu text of the preset at the list cursor
    virtual const char* GetCurrentPresetSubMenu(int listIndex); // 281
    // the display text of a preset name
    virtual const char* TranslatePresetName(int number, const char* name, char* out, int listIndex); // 282
    // first preset carrying the current mark
    virtual AudioEffectPreset* GetMarkedPreset(int listIndex, int* number); // 283
    // applies the list's marked preset
    virtual bool SelectMarkedPreset(int listIndex); // 284
    // marks the first preset whose mask shares a bit
    virtual int MarkPresetByMask(int mask, int listIndex); // 285
    // creates a preset record
    virtual AudioEffectPreset* NewPreset(const char* name, const float* values, const int* ids, int count,
                                         int selector); // 286
    // empties preset lists
    virtual void ClearPresets(int listIndex); // 287
    // a preset record by number
    virtual AudioEffectPreset* GetPreset(int number, int listIndex); // 288
    // finds a preset by values
    virtual AudioEffectPreset* FindPreset(int* number, int listIndex); // 289
    // adds a preset
    virtual int AddPreset(const char* name, const float* values, const int* ids, int count, int listIndex,
                          int selector, const char* subMenu); // 290
    // adds a preset with float values
    virtual int AddPresetFloat(const char* name, const float* values, int count, int listIndex, int selector,
                               const char* subMenu); // 291
    // adds a preset, second form
    virtual int AddPresetEx(int position, const char* name, const float* values, const int* ids, int count,
                            int listIndex, int selector); // 292
    // adds a preset with float values, second form
    virtual int AddPresetFloatEx(int position, const char* name, const float* values, int count,
                                 int listIndex, int selector); // 293
    // loads a parameter menu from an INI file
    virtual bool LoadParameterMenu(const char* file, const char* presetName, bool rangeMode, INT_PTR menuId,
                                   AudioEffectMenuTable* menuTable, int listIndex, int idValue,
                                   int selector); // 294
    // hook before a parameter value changes
    virtual int OnBeforeParameterChange(int id, float value); // 295
    // protected hook that the library does not call
    virtual int OnHook296(); // 296
    // hook of the fill path
    virtual int OnFillHook297(int a, int b, int mode); // 297
    // hook of the fill path
    virtual bool OnFillHook298(int a, int b); // 298
    // extra data for the RIFF writer
    virtual void* GetExtraData(int* size, int index); // 299
    // hook for a loaded user block
    virtual int OnLoadUserBlock(const void* data, int size, int id); // 300
    // reads one parameter record
    virtual int LoadRIFFParameter(HMMIO hmmio, DWORD chunkSize, int* id); // 301
    // reads the user-block list
    virtual int LoadRIFFUserList(HMMIO hmmio, MMCKINFO* listChunk); // 302
    // writes the record body
    virtual int SaveRIFFBody(HMMIO hmmio, bool saveAlternate); // 303
    // writes one parameter record
    virtual int SaveRIFFParameter(HMMIO hmmio, int index); // 304
    // writes one parameter buffer
    virtual int SaveRIFFBuffer(HMMIO hmmio, CAudioParameterBuffer* buffer, bool saveAlternate); // 305
    // writes one user block
    virtual int SaveRIFFUserBlock(HMMIO hmmio, const void* data, int size, int id, int type); // 306
    // reads the INI section
    virtual int LoadINISection(const char* file, const char* section); // 307
    // reads one parameter key
    virtual int LoadINIParameter(const char* file, const char* section, int index); // 308
    // reads one buffer key
    virtual int LoadINIBuffer(const char* file, const char* section, CAudioParameterBuffer* buffer); // 309
    // writes the INI section
    virtual int SaveINISection(const char* file, const char* section); // 310
    // writes one parameter key
    virtual int SaveINIParameter(const char* file, const char* section, int index); // 311
    // writes one buffer key
    virtual int SaveINIBuffer(const char* file, const char* section, CAudioParameterBuffer* buffer); // 312
    // the host window
    virtual CWnd* GetHostWindow(bool create, HWND* handle); // 313
    // host window request, code 2
    virtual void HostWindowRequest2(); // 314
    // host window request, code 1
    virtual void HostWindowRequest1(); // 315

public:
    // C++ destructor; declared behind every table entry so it shifts no slot.
    virtual ~CAudioEffect();

    // Parameter registration and the per-parameter words (not in the table).
    // 0, or AE_ERR_RESERVEDID, AE_ERR_VALUE, AE_ERR_ARGUMENT (no memory); the array stays on failure.
    int AddParameter(int id, const char* name, float min, float max, float defaultValue, int flags = 0,
                     const char* displayName = nullptr, const char* extraText = nullptr);
    int FindParameterIndex(int id) const; // first match, -1 when none
    int GetParameterFlagsByID(int id) const;
    int GetParameterMarksByID(int id) const;
    int GetParameterTagByID(int id) const;
    void SetParameterMarksByID(int id, int marks);
    void AddParameterMarksByID(int id, int bits);
    void ClearParameterMarksByID(int id, int bits);
    void SetParameterTagByID(int id, int tag);
    bool TestParameterMarksByID(int id, int bits) const;
    bool TestParameterMarks(int index, int bits, int kind, int flags) const;

protected:
    // identity and state
    volatile LONG m_nRefCount;    // changed with interlocked operations
    int m_nState;                 // EFFECT_CLOSED, EFFECT_OPENED, ...
    volatile LONG m_dwStateFlags; // EFFECT_GLOBAL_PLAYING, ...; changed with interlocked OR and AND
    int m_nSwitches;
    int m_nCapabilities;
    int m_nEffectID;
    int m_nSampleRate;
    int m_nStoredVersion; // version word of the last RIFF record
    int m_nChainChannels; // chain channel hint
    unsigned char m_nInputLayout;
    unsigned char m_nProcessLayout;
    unsigned char m_nOutputLayout;
    AudioEffectFormat m_Format;
    IAudioEffectHost* m_pHost;
    std::string m_strLanguagePath; // GetLanguageDllPath, sized to the module path

    // locks
    CRITICAL_SECTION m_csEffect;  // the effect lock (Lock/Unlock), recursive
    CRITICAL_SECTION m_csPending; // guards the two pending-change words
    LONG m_nPendingA;
    LONG m_nPendingB;

    // processing
    long long m_nTotalBytes; // bytes that entered, buffered ones included
    long long m_nProcessedBytes;
    long long m_nStartPosition;  // sample frames; -1 unset
    long long m_nLastBlockBytes; // -1 unset
    int m_nBlockBytes;           // length of the current block
    int m_nBlockSizeHint;
    volatile LONG m_nEntryCount; // processing calls and acquisitions inside
    volatile LONG m_nAcquireCount;

    // fill
    AudioEffectFillFunc m_pfnFill;
    long long m_nFillStart;               // start position given with the fill function
    AudioEffectFillSource* m_pFillSource; // owned copy
    AudioEffectFillState* m_pFillState;

    // delays (AE_DELAY_UNKNOWN when unset)
    int m_nDelay;
    int m_nDelayBytes;
    int m_nExtraDelay;
    int m_nReservedDelay;
    int m_nLastRunDelay;
    int m_nSecondDelay;
    int m_nSecondDelayBytes;
    int m_nLayoutValue;
    int m_nQueryResult;
    unsigned char m_nDelayStatus;

    // parameters
    short m_nParameterCount;
    CAudioFloatParameter** m_ppParameters; // owned descriptors, registration order
    float m_fControlValues[2];
    bool m_bModified; // a change was noticed to the host since the last RIFF save
    CAudioFloatParameter* ParameterAt(int index) const; // null out of range
    // Step after a real change: tells the host's project service once per save.
    void NoticeParameterChangeToHost(const CAudioFloatParameter* parameter, int kind, int flags);
    void PostParameterMessageToGUI(int id); // message 1402 to the editor window
    int* m_pIDArray;                        // array of ResetIDArray
    int* m_pIDList;                         // settings snapshot of GetIDList

    // buffers
    CMRList<CAEDataBuffer>* m_pDataBuffers; // one input buffer per channel
    CMRList<CAEDataBuffer>* m_pDataBuffers2;
    CMRList<CAudioParameterBuffer>* m_pParameterBuffers;
    volatile LONG m_nBuffer48Count; // acquisitions of parameter buffer 48
    // Registration for derived effects; the effect owns the buffer whatever the result.
    int AddFloatParameterBuffer(int id, const char* name, int count, const float* defaultData,
                                int defaultCount, int flags);
    int AddParameterBuffer(int id, CAudioParameterBuffer* buffer);
    // Lookup by id (-10 first, -9 next, -8 current); a found buffer gains one use.
    CAudioParameterBuffer* FindParameterBuffer(int id);
    void GiveBackParameterBuffer(CAudioParameterBuffer* buffer);
    bool IsOwnParameterBuffer(const CAudioParameterBuffer* buffer);

    // presets
    CMRList<AudioEffectPreset>* m_pPresetLists[2];
    int m_nPresetEnumCount[2];
    char m_szPresetDisplayName[2][64];
    int m_nPresetSelection;
    float m_fPresetTolerance;
    CMRList<AudioEffectPreset>* PresetList(int listIndex) const; // null for a bad index or no list
    CMRList<AudioEffectPreset>* MakePresetList(int listIndex);
    // Whether the preset matches the current values; ids filter what is compared.
    bool PresetMatches(const AudioEffectPreset* preset, const int* ids, int idCount, bool onlyIds);
    int FindMatchingPreset(const int* ids, int idCount, bool onlyIds, int listIndex);
    int InsertPreset(int position, const char* name, const float* values, const int* ids, int count,
                     int listIndex, int selector, const char* subMenu);

public:
    // Position of the first preset after position after whose first value for id matches; -1 when none.
    int FindPresetWithValue(int listIndex, int id, int mask, int after, float value);

protected:
    // partner
    AudioEffectPartner* m_pPartner;

    // editor window
    CWnd* m_pGUIWindow;
    CWnd** m_ppGUISlot; // caller's variable kept up to date, or null
    int m_nGUIX;        // AE_POSITION_UNSET when unset
    int m_nGUIY;
    int m_nGUIAttachValue; // -1 when none
    HWND m_hHostWindow;
    HWND GetGUIWindowHandle() const; // the editor window's handle, or null
    INT_PTR EditorDialogCommand(long long subCommand, void* p1, void* p2, int length); // command 37

    // partner records
    int ReleasePartnerRecord(AudioEffectPartner* record);
    IAudioEffect* AttachPartnerRecord(AudioEffectPartner* record);

    // command multiplexer steps
    INT_PTR ModulePathCommand(char* buffer, long long size);
    INT_PTR FamilyTagCommand(char* buffer, int size);
    INT_PTR PresetMenuCommand(void* record);
    INT_PTR ChainOwnerValueCommand(int n);
    INT_PTR PresetSearchCommand(void* p1, void* p2, long long n, double x);
    INT_PTR PresetValueCommand(void* p1, void* p2, long long n, double x);
    INT_PTR EditorSettingsCommand(void* buffer, long long n);

    // cloning and settings snapshots
    void CopyCloneSettings(IAudioEffect* copy, int flags);
    int CopySettingsFrom(IAudioEffect* found, int flags, bool busy);
    unsigned int ParameterToFixed(int index);
    void ParameterFromFixed(int index, unsigned int word);

public:
    // Copies every parameter value with a range and its marks into an effect of the same id.
    int CopyParameters(IAudioEffect* target, int flags);

protected:
    // Teardown steps of the destructor and Release, one per area.
    void CloseAttachedGUIWindow();  // Release: close and forget the editor window
    void FreeFillResources();       // give the fill-state record back, forget the fill function
    void FreeProcessingResources(); // OnFreeResources when resources are ready
    void FreeDataBuffers();
    void FreeParameters();
    void FreeParameterBuffers();
    void FreePresets();
    void FreePartner();
    void FreeIDArrays();

    // switches and properties
    // switch 0x2000 with the format's mode 3 or monoSource
    bool StereoCountsAsMono() const {
        return (m_nSwitches & 0x2000) && (m_Format.mode == 3 || m_Format.monoSource);
    }
    // Property 11 as the base answers it (without the call through the table, for the signal hooks).
    int ProcessingLayoutValue() const {
        return StereoCountsAsMono() ? (m_nProcessLayout & ~AE_LAYOUT_STEREO) : m_nProcessLayout;
    }
    IAudioHostChangeService* GetChangeService() const; // host service 11, or null

    // processing path steps
    // The common prologue of the signal hooks; the block without a channel record inline (the usual case).
    int ProcessPrologue(float* data, int length, CAEChannelBuffer* channels) {
        if (!channels) return data && length > 0 ? 0 : AE_ERR_LAYOUT;
        return ChannelBlockPrologue(length, channels);
    }
    int ChannelBlockPrologue(int length, CAEChannelBuffer* channels);
    int SizeDataBuffersForBlock(int channels, int length, int layout, bool keep);
    int PullInput(float* data, int length, CAEChannelBuffer* channels);
    int ReadFromDataBuffers(float* data, int length, CAEChannelBuffer* channels);
    int FetchInput(float* data, int length, CAEChannelBuffer* channels);
    unsigned char* TakeBufferedBlock(int length, CAEChannelBuffer* record);
    int InitResources();
    int FreeResources();
    int CalcBuffered(float* data, int length, int channelCount, AudioEffectRateRecord* rate,
                     CAEChannelBuffer* channels);
    bool RefillDataBuffer(CAEDataBuffer* buffer, int length, int& result);
    int CalcBypass(float* data, int length, int channelCount, CAEChannelBuffer* channels);
    int CalcWithDelay(unsigned char* data, int length, int count, AudioEffectFillSource* source,
                      CAEChannelBuffer* channels, CAEChannelBuffer* dryChannels);
    int CalcInPlace(unsigned char* data, int count, CAEChannelBuffer* channels);
    int CalcCollected(unsigned char* data, int count, AudioEffectFillSource* source,
                      CAEChannelBuffer* channels);
    int FeedDataBuffers(const unsigned char* data, int count, CAEChannelBuffer* channels);
    int GetTransport() const { return static_cast<int>(m_Format.flags & AE_TRANSPORT_MASK); }
    int ReadLayout(int property);

    // data buffers
    int SetupDataBuffers(int count, int capacity, bool keep, int blockLength);
    void ResetDataBuffers();
    void EmptyDataBufferList(CMRList<CAEDataBuffer>* list);
    int m_nDataBufferCapacity = 0; // requested capacity of the first input buffer

    // fill sources, exclusive use, change requests, delays
    int PullFromFillFunction(float* buffer, int length);
    int ReleaseFillState();
    void GiveBackFillState();
    static int FillFromSource(AudioEffectFillState* state);
    int EnterExclusive(int* mode);
    void LeaveExclusive();
    int MarkPendingChanges(int a, int b);
    int ApplyPendingChanges();
    int PostChangeRequestA(int bits);
    int ApplyChange(int a, int b, int mode);
    bool ProcessesBlock(bool* setSwitch1);
    int DescribeBlock(AudioEffectFormat* description);
    AudioEffectFillSource* CurrentFillSource() const;
    AudioEffectFillSource* m_pCallSource = nullptr; // source record of the running processing call
    bool m_bOwnFillState = false;                   // m_pFillState was built here, not by the host
    IAudioEffectHost* m_pFillStateHost = nullptr;   // the host that provided m_pFillState
};
