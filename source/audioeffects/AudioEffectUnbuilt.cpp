// Neutral bodies of every effect operation until its area is built; each group moves out to its own file.
#include "AudioEffect.h"

#include <cstring>

// switches, capabilities, properties, identity and names

IAudioEffectHost* CAudioEffect::GetHost() { // 3
    return nullptr;
}

void CAudioEffect::SetHost(IAudioEffectHost* /*host*/) { // 4
}

bool CAudioEffect::IsDspDllEffect() { // 5
    return true;
}

int CAudioEffect::GetMaxChannels() { // 6
    return 32;
}

bool CAudioEffect::SetActive(bool /*active*/, bool /*self*/, bool /*remember*/) { // 14
    return false;
}

bool CAudioEffect::RestoreActive() { // 15
    return false;
}

bool CAudioEffect::IsActive(bool /*deep*/) { // 16
    return false;
}

bool CAudioEffect::SetSwitch1(bool /*on*/, bool /*self*/, bool /*remember*/) { // 17
    return false;
}

bool CAudioEffect::RestoreSwitch1() { // 18
    return false;
}

bool CAudioEffect::IsSwitch1Set(bool /*deep*/) { // 19
    return false;
}

const char* CAudioEffect::GetName() { // 20
    return "";
}

const char* CAudioEffect::GetLanguageDllPath() { // 21
    return "";
}

bool CAudioEffect::GetNameEx(char* /*buffer*/, int /*length*/, int /*group*/) { // 22
    return false;
}

int CAudioEffect::GetEffectID(bool /*deep*/) { // 23
    return AE_ERR_NOTAVAILABLE;
}

void CAudioEffect::SetEffectID(int /*id*/, bool /*deep*/) { // 24
}

int CAudioEffect::GetEffectKind() { // 25
    return AE_KIND_PLAIN;
}

AudioEffectFormat* CAudioEffect::GetFormat() { // 26
    return nullptr;
}

int CAudioEffect::GetFormatMode() { // 27
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetChannelCount() { // 28
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::IsSampleTypeSupported(int /*type*/, bool /*alone*/) { // 29
    return false;
}

void CAudioEffect::SetFormat(const AudioEffectFormat* /*record*/) { // 30
}

void CAudioEffect::SetFormatLayout(const AudioEffectFormat* /*record*/) { // 31
}

void CAudioEffect::SetChannelCount(int /*channels*/) { // 32
}

IAudioEffect* CAudioEffect::GetSubEffect() { // 33
    return nullptr;
}

int CAudioEffect::SetProperty(int /*number*/, int /*value*/) { // 86
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetProperty(int /*number*/, int* /*value*/) { // 87
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetSwitches(int /*word*/, bool /*notify*/) { // 95
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetSwitches() { // 96
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetSwitchBits(int /*bits*/, bool /*notify*/) { // 97
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ClearSwitchBits(int /*bits*/, bool /*notify*/) { // 98
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::TestSwitchBits(int /*bits*/) { // 99
    return false;
}

int CAudioEffect::SetCapabilities(int /*bits*/) { // 104
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ClearCapabilities(int /*bits*/) { // 105
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::TestCapabilities(int /*bits*/) { // 106
    return false;
}

int CAudioEffect::GetCapabilities() { // 107
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetEffectInfo(AudioEffectInfo* /*info*/) { // 108
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::HasBehaviour(int /*number*/) { // 117
    return false;
}

int CAudioEffect::GetEffectFamily() { // 118
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetLayoutInfo(int /*query*/) { // 191
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::CallOnHook252(int flag) { // 200
    return OnHook252(flag);
}

void CAudioEffect::FreeMemory(void* /*block*/) { // 247
}

char CAudioEffect::GetFirstChar(const char* /*text*/) { // 249
    return 0;
}

int CAudioEffect::GetObjectSize() { // 251
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::OnHook252(int /*flag*/) { // 252
    return AE_OK_HOOK;
}

// processing path

void CAudioEffect::FreeProcessingResources() {}

long long CAudioEffect::GetPosition(int /*selector*/) { // 1
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetBlockFrames() { // 116
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::PrepareBlock(int /*channels*/, int /*length*/, int /*layout*/, bool /*keep*/) { // 119
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ApplyBlockInfo(const AudioEffectFormat* /*record*/, bool /*a*/, int /*b*/) { // 155
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GlobalPlayStart(AudioEffectFormat* /*record*/) { // 186
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GlobalPlayStop() { // 187
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::LocalPlayStart(int /*flags*/) { // 188
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::LocalPlayStop() { // 189
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::OpenProcessing() { // 193
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::CloseProcessing() { // 194
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::StartProcessing() { // 195
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::StopProcessing() { // 196
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::Calc(unsigned char* /*data*/, int /*length*/, int /*count*/,
                       AudioEffectFillSource* /*source*/, CAEChannelBuffer* /*channels*/,
                       CAEChannelBuffer* /*dryChannels*/) { // 202
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::CalcFloat(float* /*data*/, int /*length*/, AudioEffectFillSource* /*source*/,
                            CAEChannelBuffer* /*channels*/) { // 203
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::OnOpen() { // 258
    return 0;
}

int CAudioEffect::OnClose() { // 259
    return 0;
}

int CAudioEffect::OnStart() { // 260
    return 0;
}

int CAudioEffect::OnStop() { // 261
    return 0;
}

int CAudioEffect::OnInitResources() { // 262
    return AE_OK_HOOK;
}

int CAudioEffect::OnFreeResources() { // 263
    return AE_OK_HOOK;
}

int CAudioEffect::OnCheckReady(int /*code*/, INT_PTR /*a*/, INT_PTR /*b*/) { // 264
    return AE_OK_HOOK;
}

void CAudioEffect::OnAfterCalc() { // 270
}

int CAudioEffect::Process(float* /*data*/, int /*length*/, CAEChannelBuffer* /*channels*/) { // 277
    return 0;
}

int CAudioEffect::CalcFloatBlock(float* /*data*/, int /*length*/, AudioEffectRateRecord* /*rate*/,
                                 CAEChannelBuffer* /*channels*/) { // 278
    return AE_ERR_NOTAVAILABLE;
}

// sample data buffers

void CAudioEffect::FreeDataBuffers() {}

int CAudioEffect::CheckDataBuffers() { // 192
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ApplyDataBuffers(int /*index*/) { // 201
    return AE_ERR_NOTAVAILABLE;
}

// partner effects and editor window

void CAudioEffect::CloseAttachedGUIWindow() {}

void CAudioEffect::FreePartner() {}

bool CAudioEffect::HasPartner() { // 148
    return false;
}

IAudioEffect* CAudioEffect::ClonePartner(int /*flags*/) { // 149
    return nullptr;
}

IAudioEffect* CAudioEffect::LinkPartner(IAudioEffect* /*chain*/, int /*flag*/) { // 150
    return nullptr;
}

IAudioEffect* CAudioEffect::CreatePartnerRecord(IAudioEffect** /*hostSlot*/, int /*flag*/) { // 151
    return nullptr;
}

int CAudioEffect::UnlinkPartner(int /*flag*/) { // 152
    return AE_ERR_NOTAVAILABLE;
}

IAudioEffect* CAudioEffect::DetachPartner(IAudioEffect** /*hostSlot*/) { // 153
    return nullptr;
}

IAudioEffect* CAudioEffect::ClonePartnerLocked() { // 154
    return nullptr;
}

int CAudioEffect::ShowGUI(AudioEffectGUIRequest* /*request*/) { // 216
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RepaintGUI() { // 227
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::UpdateGUI(IAudioEffect* /*chain*/) { // 228
    return AE_ERR_NOTAVAILABLE;
}

CWnd* CAudioEffect::AttachGUIWindow(CWnd* /*window*/, CWnd** /*slot*/, int /*attachValue*/,
                                    bool /*position*/) { // 229
    return nullptr;
}

bool CAudioEffect::IsGUIVisible(IAudioEffect* /*effect*/) { // 230
    return false;
}

void CAudioEffect::NotifyGUI1396(int /*value*/) { // 231
}

void CAudioEffect::NotifyGUI1397() { // 232
}

int CAudioEffect::TakeGUIWindow(IAudioEffect* /*other*/) { // 233
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetGUIPosition(int /*x*/, int /*y*/) { // 234
    return AE_ERR_NOTAVAILABLE;
}

CWnd* CAudioEffect::GetGUIWindow() { // 235
    return nullptr;
}

CWnd** CAudioEffect::GetGUIWindowSlot() { // 236
    return nullptr;
}

void CAudioEffect::DetachGUIWindow() { // 237
}

void CAudioEffect::SetGUIPos(int /*x*/, int /*y*/) { // 238
}

void CAudioEffect::GetGUIPos(int* /*x*/, int* /*y*/) { // 239
}

int CAudioEffect::OnShowGUI(AudioEffectGUIRequest* /*request*/) { // 279
    return -1;
}

CWnd* CAudioEffect::GetHostWindow(bool /*create*/, HWND* /*handle*/) { // 313
    return nullptr;
}

void CAudioEffect::HostWindowRequest2() { // 314
}

void CAudioEffect::HostWindowRequest1() { // 315
}

// cloning and copying settings

int CAudioEffect::CopySettings(IAudioEffect* /*source*/, int /*flags*/) { // 181
    return AE_ERR_NOTAVAILABLE;
}

IAudioEffect* CAudioEffect::Clone(int /*flags*/) { // 182
    return nullptr;
}

IAudioEffect* CAudioEffect::CloneIf(bool /*clone*/) { // 183
    return nullptr;
}

int* CAudioEffect::GetIDList(int* /*count*/) { // 224
    return nullptr;
}

void CAudioEffect::FreeIDList() { // 225
}

int CAudioEffect::SetIDList(const int* /*list*/) { // 226
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::OnSettingsCopied(int /*arg*/) { // 253
    return AE_OK_HOOK;
}

// fill sources, exclusive use, change requests and delays

void CAudioEffect::FreeFillResources() {}

int CAudioEffect::GetDelayStatus() { // 2
    return AE_ERR_NOTAVAILABLE;
}

AudioEffectFillState* CAudioEffect::GetFillState() { // 11
    return nullptr;
}

int CAudioEffect::GetEntryCount() { // 12
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetAcquireCount() { // 13
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::Fill(AudioEffectFillState* /*fillState*/, AudioEffectFillSource* /*source*/,
                       INT_PTR /*request*/) { // 34
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::CalcDelay(bool /*force*/) { // 156
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ResetDelay() { // 157
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetDelay(bool /*withoutExtra*/, bool /*withoutReserved*/) { // 158
    return AE_ERR_NOTAVAILABLE;
}

void* CAudioEffect::GetFillStateData(int /*type*/, INT_PTR /*arg*/) { // 160
    return nullptr;
}

int CAudioEffect::SetAsynchFillFunc(AudioEffectFillSource* /*source*/, long long /*start*/,
                                    AudioEffectFillFunc /*function*/) { // 198
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetFillSource(IAudioEffect* /*source*/) { // 199
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ReadFromSource(float* /*buffer*/, int /*length*/, AudioEffectFillSource* /*source*/,
                                 long long /*position*/, int /*inputLayout*/, int /*outputLayout*/,
                                 AudioEffectFillFunc /*function*/) { // 204
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::CallFillService9(AudioEffectFillState* /*request*/) { // 205
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetDelayTotal(bool /*compute*/, bool /*raw*/) { // 206
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetSecondDelay() { // 207
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetQueryDelayResult(bool /*raw*/) { // 208
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::QueryDelay(AudioEffectDelayRecord* /*record*/) { // 209
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ClearDelay(bool /*force*/) { // 210
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::WaitWhileHostBusy() { // 214
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::Acquire() { // 219
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ReleaseAcquire() { // 220
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ApplyChangeRequest(int /*a*/, int /*b*/) { // 221
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::PostChangeRequest(int /*bits*/) { // 222
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::OnApplyChanges(int /*a*/, int /*b*/) { // 223
    return AE_OK_HOOK;
}

int CAudioEffect::OnFillSourceSet() { // 266
    return AE_OK_HOOK;
}

int CAudioEffect::GetBlockSizeHint(bool /*raw*/) { // 269
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::QueryDelayHook(AudioEffectDelayRecord* record) { // 274
    if (record) record->delay = 0;
    return 0;
}

int CAudioEffect::SetExtraDelay(int /*delay*/) { // 275
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetExtraDelay() { // 276
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::OnFillHook297(int /*a*/, int /*b*/, int /*mode*/) { // 297
    return AE_OK_HOOK;
}

bool CAudioEffect::OnFillHook298(int /*a*/, int /*b*/) { // 298
    return false;
}

// parameters

void CAudioEffect::FreeParameters() {}

void CAudioEffect::ResetParameters() { // 9
}

int CAudioEffect::GetParameterCount(int /*kind*/, int /*flags*/) { // 35
    return AE_ERR_NOTAVAILABLE;
}

const char* CAudioEffect::GetParameterNameByID(int /*id*/, int /*kind*/, int /*flags*/) { // 36
    return "";
}

const char* CAudioEffect::GetParameterName(int /*index*/, int /*kind*/, int /*flags*/) { // 37
    return "";
}

int CAudioEffect::GetParameterRangeByID(int /*id*/, float* /*min*/, float* /*max*/, float* /*defaultValue*/,
                                        int /*kind*/, int /*member*/) { // 38
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetParameterRange(int /*index*/, float* /*min*/, float* /*max*/, float* /*defaultValue*/,
                                    int /*kind*/, int /*member*/) { // 39
    return AE_ERR_NOTAVAILABLE;
}

float CAudioEffect::GetParameterValueByID(int /*id*/, void* /*context*/, int /*kind*/, int /*member*/) { // 40
    return 0.0f;
}

float CAudioEffect::GetParameterValue(int /*index*/, void* /*context*/, int /*kind*/, int /*member*/) { // 41
    return 0.0f;
}

int CAudioEffect::GetParameterID(int /*index*/) { // 42
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RemoveParameter(int /*id*/) { // 43
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::TestParameterFlagsByID(int /*id*/, int /*bits*/) { // 44
    return false;
}

bool CAudioEffect::TestParameterFlags(int /*index*/, int /*bits*/) { // 45
    return false;
}

int CAudioEffect::SetParameterValueByID(int /*id*/, float /*value*/, bool /*notify*/, bool /*clamp*/,
                                        int /*kind*/, int /*flags*/) { // 46
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetParameterValue(int /*index*/, float /*value*/, bool /*notify*/, bool /*clamp*/,
                                    int /*kind*/, int /*flags*/) { // 47
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::OnParameterChanged(int /*code*/) { // 49
    return 1;
}

float CAudioEffect::GetControlValue(int /*n*/) { // 66
    return 0.0f;
}

int CAudioEffect::GetControlScale(int /*n*/, float* /*min*/, float* /*max*/, float* /*value*/) { // 67
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ParameterChangedCodeM2() { // 68
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ParameterChangedCodeM3() { // 69
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetParameterRangeByID(int /*id*/, float /*min*/, float /*max*/,
                                        float /*defaultValue*/) { // 255
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetParameterRange(int /*index*/, float /*min*/, float /*max*/,
                                    float /*defaultValue*/) { // 256
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetControlParameterID(int /*n*/) { // 257
    return -1;
}

int CAudioEffect::OnBeforeParameterChange(int /*id*/, float /*value*/) { // 295
    return AE_OK_HOOK;
}

// parameter buffers

void CAudioEffect::FreeParameterBuffers() {}

void CAudioEffect::ResetParameterBuffers() { // 10
}

int CAudioEffect::GetParameterBufferSize(int /*id*/) { // 50
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetParameterBufferCount(int /*id*/) { // 51
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ResizeParameterBuffer(int /*id*/, int /*deltaBytes*/) { // 52
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetParameterBufferText(const char* /*text*/, int /*id*/, bool /*alternate*/) { // 53
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetParameterBufferText(char* /*dst*/, int /*id*/, int /*dstLen*/) { // 54
    return AE_ERR_NOTAVAILABLE;
}

void CAudioEffect::LockParameterBuffers() { // 55
}

void CAudioEffect::UnlockParameterBuffers() { // 56
}

void* CAudioEffect::GetParameterBufferData(int /*id*/, int* /*size*/, int /*minBytes*/, int* /*idOut*/,
                                           char* /*name*/, int /*nameLen*/) { // 57
    return nullptr;
}

int CAudioEffect::ReleaseParameterBuffer(int /*id*/) { // 58
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetParameterBufferData(int /*id*/, const void* /*src*/, int /*len*/,
                                         bool /*resize*/) { // 59
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetParameterBufferDataEx(int /*id*/, const void* /*src*/, int /*len*/, int /*pos*/,
                                           int /*stride*/, bool /*resize*/, bool /*alternate*/) { // 60
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::TestParameterBufferFlags(int /*id*/, int /*bits*/) { // 61
    return false;
}

void* CAudioEffect::AcquireParameterBuffer48(bool /*exclusive*/) { // 62
    return nullptr;
}

bool CAudioEffect::ResetParameterBuffer48() { // 63
    return false;
}

void CAudioEffect::ReleaseParameterBuffer48(void* /*record*/) { // 64
}

int CAudioEffect::ImportParameterBuffers(IAudioEffect* /*source*/, int /*which*/) { // 179
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::ExportParameterBuffers(IAudioEffect* /*target*/) { // 180
    return AE_ERR_NOTAVAILABLE;
}

// presets

void CAudioEffect::FreePresets() {}

float CAudioEffect::SetPresetTolerance(float /*tolerance*/) { // 70
    return 0.0f;
}

int CAudioEffect::GetPresetCount(int /*listIndex*/) { // 71
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetPresetNumber(int /*listIndex*/) { // 72
    return AE_ERR_NOTAVAILABLE;
}

const char* CAudioEffect::GetFirstPresetName(char* /*disabled*/, int /*listIndex*/) { // 73
    return "";
}

const char* CAudioEffect::GetNextPresetName(char* /*separatorBefore*/, char* /*disabled*/,
                                            int /*listIndex*/) { // 74
    return "";
}

const char* CAudioEffect::GetPresetName(int /*number*/, int /*listIndex*/) { // 75
    return "";
}

const char* CAudioEffect::GetMatchingPresetName(int* /*number*/, int /*listIndex*/) { // 76
    return "";
}

const char* CAudioEffect::GetFirstPresetDisplayName(char* /*disabled*/, int /*listIndex*/) { // 77
    return "";
}

const char* CAudioEffect::GetNextPresetDisplayName(char* /*separatorBefore*/, char* /*disabled*/,
                                                   int /*listIndex*/) { // 78
    return "";
}

const char* CAudioEffect::GetPresetDisplayName(int /*number*/, int /*listIndex*/) { // 79
    return "";
}

const char* CAudioEffect::GetMatchingPresetDisplayName(int* /*number*/, int /*listIndex*/) { // 80
    return "";
}

int CAudioEffect::FindPresetIgnoringIDs(const int* /*ids*/, int /*idCount*/, int /*listIndex*/) { // 81
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::FindPresetForIDs(const int* /*ids*/, int /*idCount*/, int /*listIndex*/) { // 82
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::HasPresetList(int /*listIndex*/) { // 83
    return false;
}

bool CAudioEffect::HasPreset(int /*number*/, int /*listIndex*/) { // 84
    return false;
}

int CAudioEffect::SelectPreset(int /*number*/, int /*reserved*/, int /*listIndex*/) { // 85
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::FindPresetByName(const char* /*name*/, int /*listIndex*/) { // 280
    return AE_ERR_NOTAVAILABLE;
}

const char* CAudioEffect::GetCurrentPresetSubMenu(int /*listIndex*/) { // 281
    return "";
}

const char* CAudioEffect::TranslatePresetName(int /*number*/, const char* /*name*/, char* /*out*/,
                                              int /*listIndex*/) { // 282
    return "";
}

AudioEffectPreset* CAudioEffect::GetMarkedPreset(int /*listIndex*/, int* /*number*/) { // 283
    return nullptr;
}

bool CAudioEffect::SelectMarkedPreset(int /*listIndex*/) { // 284
    return false;
}

int CAudioEffect::MarkPresetByMask(int /*mask*/, int /*listIndex*/) { // 285
    return AE_ERR_NOTAVAILABLE;
}

AudioEffectPreset* CAudioEffect::NewPreset(const char* /*name*/, const float* /*values*/, const int* /*ids*/,
                                           int /*count*/, int /*selector*/) { // 286
    return nullptr;
}

void CAudioEffect::ClearPresets(int /*listIndex*/) { // 287
}

AudioEffectPreset* CAudioEffect::GetPreset(int /*number*/, int /*listIndex*/) { // 288
    return nullptr;
}

AudioEffectPreset* CAudioEffect::FindPreset(int* /*number*/, int /*listIndex*/) { // 289
    return nullptr;
}

int CAudioEffect::AddPreset(const char* /*name*/, const float* /*values*/, const int* /*ids*/, int /*count*/,
                            int /*listIndex*/, int /*selector*/, const char* /*subMenu*/) { // 290
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::AddPresetFloat(const char* /*name*/, const float* /*values*/, int /*count*/,
                                 int /*listIndex*/, int /*selector*/, const char* /*subMenu*/) { // 291
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::AddPresetEx(int /*position*/, const char* /*name*/, const float* /*values*/,
                              const int* /*ids*/, int /*count*/, int /*listIndex*/, int /*selector*/) { // 292
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::AddPresetFloatEx(int /*position*/, const char* /*name*/, const float* /*values*/,
                                   int /*count*/, int /*listIndex*/, int /*selector*/) { // 293
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::LoadParameterMenu(const char* /*file*/, const char* /*presetName*/, bool /*rangeMode*/,
                                     INT_PTR /*menuId*/, AudioEffectMenuTable* /*menuTable*/,
                                     int /*listIndex*/, int /*idValue*/, int /*selector*/) { // 294
    return false;
}

// RIFF records

int CAudioEffect::UpdateParameterData(bool /*save*/) { // 48
    return 1;
}

int CAudioEffect::GetStoredVersion() { // 109
    return AE_ERR_NOTAVAILABLE;
}

void CAudioEffect::SetStoredVersion(int /*version*/) { // 110
}

int CAudioEffect::LoadRIFF(HMMIO /*hmmio*/, MMCKINFO* /*parent*/,
                           const AudioEffectRIFFHeader* /*header*/) { // 111
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveRIFF(HMMIO /*hmmio*/, bool /*saveAlternate*/, int /*version*/) { // 112
    return AE_ERR_NOTAVAILABLE;
}

bool CAudioEffect::OnBeforeRIFFLoad() { // 113
    return false;
}

void* CAudioEffect::GetExtraData(int* size, int /*index*/) { // 299
    if (size) *size = 0;
    return nullptr;
}

int CAudioEffect::OnLoadUserBlock(const void* data, int /*size*/, int /*id*/) { // 300
    return data ? 0 : AE_ERR_NULL;
}

int CAudioEffect::LoadRIFFParameter(HMMIO /*hmmio*/, DWORD /*chunkSize*/, int* /*id*/) { // 301
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::LoadRIFFUserList(HMMIO /*hmmio*/, MMCKINFO* /*listChunk*/) { // 302
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveRIFFBody(HMMIO /*hmmio*/, bool /*saveAlternate*/) { // 303
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveRIFFParameter(HMMIO /*hmmio*/, int /*index*/) { // 304
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveRIFFBuffer(HMMIO /*hmmio*/, CAudioParameterBuffer* /*buffer*/,
                                 bool /*saveAlternate*/) { // 305
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveRIFFUserBlock(HMMIO /*hmmio*/, const void* /*data*/, int /*size*/, int /*id*/,
                                    int /*type*/) { // 306
    return AE_ERR_NOTAVAILABLE;
}

// INI setup files

int CAudioEffect::LoadINI(const char* /*file*/, int /*group*/, INT_PTR /*layoutHandle*/) { // 114
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveINI(const char* /*file*/, int /*group*/, INT_PTR /*layoutHandle*/) { // 115
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::GetINIVersion() { // 248
    return AE_INI_VERSION;
}

int CAudioEffect::LoadINISection(const char* /*file*/, const char* /*section*/) { // 307
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::LoadINIParameter(const char* /*file*/, const char* /*section*/, int /*index*/) { // 308
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::LoadINIBuffer(const char* /*file*/, const char* /*section*/,
                                CAudioParameterBuffer* /*buffer*/) { // 309
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveINISection(const char* /*file*/, const char* /*section*/) { // 310
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveINIParameter(const char* /*file*/, const char* /*section*/, int /*index*/) { // 311
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SaveINIBuffer(const char* /*file*/, const char* /*section*/,
                                CAudioParameterBuffer* /*buffer*/) { // 312
    return AE_ERR_NOTAVAILABLE;
}

// command multiplexer

INT_PTR CAudioEffect::Command(int /*code*/, void* /*p1*/, void* /*p2*/, long long /*n*/,
                              double /*x*/) { // 250
    return 0;
}

// preset-list UI object

CAFXPresetUI* CAudioEffect::CreatePresetUI(INT_PTR /*value*/) { // 271
    return nullptr;
}

bool CAudioEffect::RestorePresetBackup(CAFXPresetUI* /*ui*/) { // 272
    return false;
}

bool CAudioEffect::DeletePresetUI(CAFXPresetUI* /*ui*/) { // 273
    return false;
}

// chain channel hint set by the factory

void CAudioEffect::SetChainChannels(int /*channels*/) { // 121
}

// chain members (base answers)

int CAudioEffect::GetChainChannels() { // 120
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::AppendEffect(IAudioEffect* /*member*/) { // 122
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::CreateAndInsertEffect(int /*effectId*/, IAudioEffect* /*anchor*/, bool /*after*/,
                                        int* /*positionValue*/, bool /*sendCommand*/) { // 123
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::InsertEffect(IAudioEffect* /*member*/, IAudioEffect* /*anchor*/, bool /*after*/,
                               int* /*positionValue*/, bool /*sendCommand*/) { // 124
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RemoveEffect(IAudioEffect* /*member*/, bool /*release*/) { // 125
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetEffectIDs(const int* /*ids*/, int /*count*/, bool /*release*/) { // 126
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RemoveAllEffects(bool /*keepConverters*/) { // 127
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RebuildFromIDs(const int* /*ids*/, int /*count*/) { // 128
    return 0;
}

int CAudioEffect::Reformat(int /*flags*/) { // 129
    return 0;
}

int CAudioEffect::CopyIDArray(int* /*buffer*/, int /*capacity*/) { // 130
    return 0;
}

int CAudioEffect::GetEffectCount() { // 132
    return 0;
}

void CAudioEffect::LockEffects() { // 135
}

void CAudioEffect::UnlockEffects() { // 136
}

int CAudioEffect::GetEffectCountEx() { // 137
    return 0;
}

IAudioEffect* CAudioEffect::GetEffectAt(int /*n*/) { // 138
    return nullptr;
}

IAudioEffect* CAudioEffect::FindFirstEffect(int /*selector*/, int /*flags*/) { // 139
    return nullptr;
}

IAudioEffect* CAudioEffect::FindNextEffect(int /*selector*/, int /*flags*/) { // 140
    return nullptr;
}

IAudioEffect* CAudioEffect::ReplaceEffect(IAudioEffect* /*oldEffect*/, IAudioEffect* /*newEffect*/,
                                          bool /*release*/, bool /*park*/) { // 141
    return nullptr;
}

IAudioEffect* CAudioEffect::ReplaceEffectByID(IAudioEffect* /*oldEffect*/, int /*effectId*/, bool /*release*/,
                                              bool /*park*/) { // 142
    return nullptr;
}

IAudioEffect* CAudioEffect::ReplaceEffectAt(int /*n*/, int /*effectId*/, bool /*release*/,
                                            bool /*park*/) { // 143
    return nullptr;
}

int CAudioEffect::MoveEffect(IAudioEffect* /*a*/, IAudioEffect* /*b*/) { // 144
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::InsertChain(bool /*moveLeftovers*/, IAudioEffect* /*otherChain*/, int /*unused*/) { // 145
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetIDArray(const int* /*ids*/, int /*count*/) { // 146
    return AE_ERR_NOTAVAILABLE;
}

CAEChannelBuffer* CAudioEffect::GetIntermediateBuffer(bool /*create*/) { // 184
    return nullptr;
}

CAEChannelBuffer* CAudioEffect::CreateIntermediateBuffer(int /*channels*/, int /*bytes*/) { // 185
    return nullptr;
}

int CAudioEffect::SetupLayouts(bool /*forcePull*/, int /*inputLayout*/, int /*outputLayout*/) { // 190
    return AE_ERR_NOTAVAILABLE;
}

// channel grouper (base answers)

void CAudioEffect::SetGroupChannels(int /*channels*/, int /*presetNumber*/) { // 169
}

bool CAudioEffect::GetChannelFlags(AudioEffectChannelMap* /*map*/) { // 170
    return false;
}

AudioEffectChannelMap* CAudioEffect::GetChannelMap() { // 171
    return nullptr;
}

AudioEffectGroupInfo* CAudioEffect::GetGroupMatrix() { // 172
    return nullptr;
}

bool CAudioEffect::SetChannelFlags(const AudioEffectChannelMap* /*map*/, bool /*apply*/) { // 173
    return false;
}

bool CAudioEffect::DoGroupPresetMenu(CWnd* /*dialog*/, CWnd* /*owner*/, AudioEffectChannelMap* /*map*/,
                                     AudioEffectGroupPresetMenu* /*menu*/, int /*channel*/,
                                     int /*command*/) { // 174
    return false;
}

void CAudioEffect::ApplySpeakerLayout(int /*layout*/) { // 175
}

bool CAudioEffect::SetMemberEffectID(int /*id*/) { // 176
    return false;
}

IAudioEffect* CAudioEffect::GetMemberForChannel(int /*channel*/) { // 178
    return nullptr;
}

// chain and grouper constructors

#include "EffectFactory.h"

IAudioEffect* CreateEffectChain(AudioEffectFormat* /*record*/) { return nullptr; }

IAudioEffect* CreateChannelGrouperChain(int /*effectId*/, AudioEffectFormat* /*record*/) { return nullptr; }
