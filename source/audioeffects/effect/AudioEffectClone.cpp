// Cloning an effect, copying settings between effects of one id and the int-array settings snapshot.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/parameters/AudioParameter.h"
#include "source/audioeffects/effect/EffectFactory.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

// Clone flags.
constexpr int kCloneCreateFlag1 = 0x2; // passed on to the factory as creation flag 0x1
constexpr int kCloneCopy = 0x4;        // a real copy instead of one more reference
constexpr int kCloneWhileProcessing = 0x10;
constexpr int kCloneReleasePartner = 0x20; // release a releasable partner record, else copy
constexpr int kCloneQuietSwitches = 0x40;
constexpr int kCloneSettingsHook = 0x80;

// CopySettings flags.
constexpr int kCopySourceOwnID = 0x40;
constexpr int kCopyWhileProcessing = 0x100;
constexpr int kCopyUnlocked = 0x200; // while processing, source not locked, no editor position
constexpr int kCopyKeepTargetBits = 0x800;
constexpr int kCopyTestOnly = 0x1000;
constexpr int kCopyNotifyParameters = 0x4000;
constexpr int kCopySettingsHook = 0x8000;

constexpr int kCreateNoPresetFlag = 0x10;
constexpr int kCreateNoGrouperFlag = 0x2;
constexpr int kCreateReportVariants = 0x1;
constexpr int kSwitchCopying = 0x40; // cleared on both effects while settings move
constexpr int kSwitchKeptByTarget = 0x8000;
constexpr int kCapWrapperCopy = 0x100000;
constexpr int kFindNoCreate = 0x40;
constexpr int kQuietSwitchesEffectID = 150;
constexpr int kKeptParameterID = 16389;
constexpr int kKeptMarkBits = 0x3;
constexpr int kCommandMarksAtIndex = 27;
constexpr int kCommandSetMarkAtIndex = 23;
constexpr int kCommandClearMarkAtIndex = 25;
constexpr int kMarkSelected = 0x1;
constexpr int kCopyValueKind = -1;
constexpr int kCopyValueFlags = 4;
constexpr int kPropertySampleRate = 1;
constexpr int kPropertyInputLayout = 4;
constexpr int kPropertyOutputLayout = 5;
constexpr int kPropertyDataBuffers = 12;

// Snapshot layout.
constexpr int kListCount = 0;
constexpr int kListEffectID = 1;
constexpr int kListSwitches = 2;
constexpr int kListParameterCount = 3;
constexpr int kListPairWords = 4;
constexpr int kListFirstPair = 5;
constexpr double kFixedOne = 2147483648.0; // 2^31, the word of a parameter at its maximum
constexpr unsigned int kFixedMax = 0x80000000u;

int PropertyOf(IAudioEffect* effect, int number) {
    int value = 0;
    return effect->GetProperty(number, &value) < 0 ? 0 : value;
}

// Replaces the capability word of target by word, telling the host only the bits that change.
void ReplaceCapabilities(IAudioEffect* target, int word) {
    const int current = target->GetCapabilities();
    if (int clear = current & ~word) target->ClearCapabilities(clear);
    if (int set = word & ~current) target->SetCapabilities(set);
}

// Sets or clears the state flag bit on target as it is on source.
void CopyStateFlag(IAudioEffect* target, int sourceFlags, int bit) {
    if (sourceFlags & bit)
        target->SetStateFlags(bit);
    else
        target->ClearStateFlags(bit);
}

// Clears switch bit 0x40 for the time of a copy; answers whether it was set.
bool SuspendCopyingSwitch(IAudioEffect* effect) {
    if (!effect->TestSwitchBits(kSwitchCopying)) return false;
    effect->ClearSwitchBits(kSwitchCopying, false);
    return true;
}

void RestoreCopyingSwitch(IAudioEffect* effect, bool wasSet) {
    if (wasSet) effect->SetSwitchBits(kSwitchCopying, false);
}

bool IsProcessingState(int state) {
    return state == EFFECT_CALC || state == EFFECT_CALC_ASYNCH;
}

} // namespace

IAudioEffect* CAudioEffect::CloneIf(bool clone) { // 183
    return clone ? Clone(0) : this;
}

IAudioEffect* CAudioEffect::Clone(int flags) { // 182
    if ((flags & kCloneReleasePartner) && m_pPartner) {
        Lock(AE_LOCK_CLONE, true);
        if (m_pPartner && m_pPartner->releasable)
            ReleasePartnerRecord(nullptr);
        else
            flags |= kCloneCopy;
        Unlock(AE_LOCK_CLONE);
    }
    if (!(flags & kCloneCopy)) {
        InterlockedIncrement(&m_nRefCount);
        return this;
    }

    Lock(AE_LOCK_CLONE, true);
    const int id = GetEffectID(false);
    AudioEffectFormat format = m_Format;
    if (const AudioEffectFormat* current = GetFormat()) format = *current;
    if (!(flags & kCloneWhileProcessing) && (m_dwStateFlags & EFFECT_PROCESSING_STARTED)) StopProcessing();
    const bool copyAllowed =
        m_nState == EFFECT_OPENED || ((flags & kCloneWhileProcessing) && IsProcessingState(m_nState));
    IAudioEffect* copy = nullptr;
    if (copyAllowed) {
        if (GetEffectKind() == AE_KIND_GROUPER) {
            copy = CreateChannelGrouperChain(id, &format);
            if (copy) copy->SetHost(m_pHost);
        } else {
            int createFlags = kCreateNoPresetFlag;
            if (format.flags & AE_FORMAT_MULTICHANNEL) createFlags |= kCreateNoGrouperFlag;
            if (flags & kCloneCreateFlag1) createFlags |= kCreateReportVariants;
            copy = NewAudioEffect(id, &format, createFlags, m_pHost);
        }
        if (copy) CopyCloneSettings(copy, flags);
    }
    Unlock(AE_LOCK_CLONE);
    return copy;
}

// Step 6 of Clone: the copy takes identity details, parameters, buffers, layouts, words and flags.
void CAudioEffect::CopyCloneSettings(IAudioEffect* copy, int flags) {
    const int id = GetEffectID(false);
    const bool wrapper = copy->GetEffectKind() == AE_KIND_WRAPPER;
    if (wrapper && copy->GetEffectID(false) != id) copy->SetEffectID(id, false);
    copy->SetStoredVersion(GetStoredVersion());

    const bool ownCopying = SuspendCopyingSwitch(this);
    const bool copyCopying = SuspendCopyingSwitch(copy);
    CopyParameters(copy, 0);
    ExportParameterBuffers(copy);
    if (m_nInputLayout) copy->SetProperty(kPropertyInputLayout, m_nInputLayout);
    if (m_nOutputLayout) copy->SetProperty(kPropertyOutputLayout, m_nOutputLayout);
    ReplaceCapabilities(copy, m_nCapabilities);
    if (wrapper) copy->SetCapabilities(kCapWrapperCopy);
    const bool notify = id != kQuietSwitchesEffectID && !(flags & kCloneQuietSwitches);
    copy->SetSwitches(m_nSwitches, notify);

    const int ownFlags = static_cast<int>(m_dwStateFlags);
    CopyStateFlag(copy, ownFlags, EFFECT_DEFAULT);
    if (!(ownFlags & EFFECT_CHANGED)) copy->ClearStateFlags(EFFECT_CHANGED);
    if (!(ownFlags & EFFECT_WAS_RESETED)) copy->ClearStateFlags(EFFECT_WAS_RESETED);
    copy->SetProperty(kPropertySampleRate, m_nSampleRate);
    if (PropertyOf(copy, kPropertyDataBuffers) == 0) {
        const int buffers = PropertyOf(this, kPropertyDataBuffers);
        if (buffers > 0) copy->SetProperty(kPropertyDataBuffers, buffers);
    }
    RestoreCopyingSwitch(this, ownCopying);
    RestoreCopyingSwitch(copy, copyCopying);
    if (IsPositionSet(m_nGUIX, m_nGUIY)) copy->SetGUIPos(m_nGUIX, m_nGUIY);
    if (flags & kCloneSettingsHook) static_cast<CAudioEffect*>(copy)->OnSettingsCopied(0);
}

int CAudioEffect::CopyParameters(IAudioEffect* target, int /*flags*/) {
    if (!target || target->GetEffectID(false) != GetEffectID(false)) return AE_ERR_ARGUMENT;
    for (int index = 0; index < m_nParameterCount; ++index) {
        if (GetParameterRange(index, nullptr, nullptr, nullptr, 0, 0) != 1) continue;
        const float value = GetParameterValue(index, nullptr, 0, 0);
        target->SetParameterValue(index, value, false, true, kCopyValueKind, kCopyValueFlags);
        const CAudioFloatParameter* parameter = ParameterAt(index);
        const int marks = parameter ? parameter->marks : 0;
        CAudioFloatParameter* targetParameter =
            target->IsDspDllEffect() ? static_cast<CAudioEffect*>(target)->ParameterAt(index) : nullptr;
        if (targetParameter)
            targetParameter->marks = marks;
        else // another library's effect: its one mark bit through its commands
            target->Command((marks & kMarkSelected) ? kCommandSetMarkAtIndex : kCommandClearMarkAtIndex,
                            nullptr, nullptr, index, 0.0);
    }
    return AE_OK;
}

int CAudioEffect::CopySettings(IAudioEffect* source, int flags) { // 181
    if (!source) return AE_ERR_NULL;
    if (source == this) return AE_OK;
    const int ownID = GetEffectID(false);
    int searchID = ownID;
    if ((flags & kCopySourceOwnID) && source->GetEffectKind() == GetEffectKind())
        searchID = source->GetEffectID(false);
    source->LockEffects();
    IAudioEffect* found = source->FindFirstEffect(searchID, kFindNoCreate);
    source->UnlockEffects();
    if (!found) {
        if (flags & kCopySettingsHook) OnSettingsCopied(0);
        return AE_ERR_NOMEMBER;
    }
    if (flags & kCopyTestOnly)
        return found->GetEffectID(false) == ownID ? AE_ERR_NOTAVAILABLE : AE_ERR_ARGUMENT;

    const bool busy = (m_dwStateFlags & EFFECT_BUSY) != 0;
    if (!busy) {
        Lock(AE_LOCK_COPY_SETTINGS, true);
        if (m_dwStateFlags & EFFECT_PROCESSING_STARTED) StopProcessing();
        const bool stateAllowed =
            m_nState == EFFECT_OPENED ||
            ((flags & (kCopyWhileProcessing | kCopyUnlocked)) && IsProcessingState(m_nState));
        if (!stateAllowed) {
            Unlock(AE_LOCK_COPY_SETTINGS);
            return AE_ERR_ARGUMENT;
        }
    }
    const bool lockSource = !(flags & kCopyUnlocked);
    if (lockSource) found->Lock(AE_LOCK_PARTNER, true);
    CopySettingsFrom(found, flags, busy);
    if (lockSource) found->Unlock(AE_LOCK_PARTNER);
    if (!busy) Unlock(AE_LOCK_COPY_SETTINGS);
    if (flags & kCopySettingsHook) OnSettingsCopied(0);
    return AE_OK;
}

// Steps 6 to 9 of CopySettings, with the locks held by the caller.
int CAudioEffect::CopySettingsFrom(IAudioEffect* found, int flags, bool busy) {
    const bool keepTarget = (flags & kCopyKeepTargetBits) != 0;
    SetStoredVersion(found->GetStoredVersion());
    const bool ownCopying = SuspendCopyingSwitch(this);
    const bool foundCopying = SuspendCopyingSwitch(found);

    const bool notify = (flags & kCopyNotifyParameters) != 0;
    for (int index = 0; index < m_nParameterCount; ++index) {
        if (found->GetParameterRange(index, nullptr, nullptr, nullptr, 0, 0) != 1) continue;
        CAudioFloatParameter* parameter = ParameterAt(index);
        if (!parameter) continue;
        if (!(keepTarget && parameter->id == kKeptParameterID)) {
            const float value = found->GetParameterValue(index, nullptr, 0, 0);
            SetParameterValue(index, value, notify, true, kCopyValueKind, kCopyValueFlags);
        }
        int marks = static_cast<int>(found->Command(kCommandMarksAtIndex, nullptr, nullptr, index, 0.0));
        if (keepTarget) marks = (marks & ~kKeptMarkBits) | (parameter->marks & kKeptMarkBits);
        parameter->marks = marks;
    }

    ImportParameterBuffers(found, -1);
    ReplaceCapabilities(this, found->GetCapabilities());
    int switches = found->GetSwitches();
    if (keepTarget) switches = (switches & ~kSwitchKeptByTarget) | (m_nSwitches & kSwitchKeptByTarget);
    SetSwitches(switches, !((flags & kCopyUnlocked) && busy));

    const int foundFlags = found->GetStateFlags();
    CopyStateFlag(this, foundFlags, EFFECT_DEFAULT);
    if (!(foundFlags & EFFECT_CHANGED)) ClearStateFlags(EFFECT_CHANGED);
    RestoreCopyingSwitch(this, ownCopying);
    RestoreCopyingSwitch(found, foundCopying);
    const int rate = PropertyOf(found, kPropertySampleRate);
    if (rate > 0 && rate != m_nSampleRate) SetProperty(kPropertySampleRate, rate);
    const int buffers = PropertyOf(found, kPropertyDataBuffers);
    if (buffers > 0) SetProperty(kPropertyDataBuffers, buffers);
    if (!(flags & kCopyUnlocked)) {
        int x = AE_POSITION_UNSET;
        int y = AE_POSITION_UNSET;
        found->GetGUIPos(&x, &y);
        if (IsPositionSet(x, y)) SetGUIPos(x, y);
    }
    return AE_OK;
}

// --- settings snapshot ---

unsigned int CAudioEffect::ParameterToFixed(int index) {
    float min = 0.0f;
    float max = 0.0f;
    if (GetParameterRangeByID(GetParameterID(index), &min, &max, nullptr, 0, 0) != 1 || !(max > min))
        return 0;
    double value = GetParameterValue(index, nullptr, 0, 0);
    if (!(value > min)) value = min; // below the range, or not a number
    if (value > max) value = max;
    const float fraction = static_cast<float>((value - min) / (static_cast<double>(max) - min) * kFixedOne);
    return static_cast<unsigned int>(fraction);
}

void CAudioEffect::ParameterFromFixed(int index, unsigned int word) {
    float min = 0.0f;
    float max = 0.0f;
    if (GetParameterRangeByID(GetParameterID(index), &min, &max, nullptr, 0, 0) != 1) return;
    if (word > kFixedMax) word = kFixedMax;
    const double value = min + (static_cast<double>(max) - min) * word / kFixedOne;
    SetParameterValue(index, static_cast<float>(value), true, true, kCopyValueKind, 0);
}

int* CAudioEffect::GetIDList(int* count) { // 224
    if (!count) return nullptr;
    FreeIDList();
    const int parameters = m_nParameterCount;
    int extraSize = 0;
    const void* extra = GetExtraData(&extraSize, 0);
    const bool hasExtra = extra && extraSize > 0;
    const long long wordCount = 2LL * parameters + (hasExtra ? 7 + (extraSize - 1) / 4 : 5);
    const int words = wordCount > INT_MAX ? INT_MAX : static_cast<int>(wordCount);
    *count = words;
    int* list = wordCount > INT_MAX ? nullptr : new (std::nothrow) int[words];
    if (!list) return nullptr;
    std::memset(list, 0, sizeof(int) * static_cast<size_t>(words));
    list[kListCount] = words;
    list[kListEffectID] = GetEffectID(false);
    list[kListSwitches] = m_nSwitches;
    list[kListParameterCount] = parameters;
    list[kListPairWords] = 2 * parameters;
    int position = kListFirstPair;
    for (int index = 0; index < parameters; ++index) {
        list[position++] = index;
        // Unsigned pattern: a parameter at its maximum is 2^31, which a signed word cannot hold.
        list[position++] = static_cast<int>(ParameterToFixed(index));
    }
    if (hasExtra) {
        list[position++] = extraSize;
        std::memcpy(&list[position], extra, static_cast<size_t>(extraSize));
    }
    m_pIDList = list;
    return list;
}

void CAudioEffect::FreeIDList() { // 225
    delete[] m_pIDList;
    m_pIDList = nullptr;
}

int CAudioEffect::SetIDList(const int* list) { // 226
    if (!list) return AE_ERR_NULL;
    const int words = list[kListCount];
    if (words < kListFirstPair) return AE_ERR_ARGUMENT;
    const int parameters = m_nParameterCount;
    const int pairWords = list[kListPairWords];
    const bool matches = list[kListParameterCount] == parameters &&
                         list[kListEffectID] == GetEffectID(false) &&
                         static_cast<long long>(words) >= static_cast<long long>(pairWords) + kListFirstPair;

    // The whole snapshot is checked before anything is applied: one that does not fit changes nothing.
    int position = kListFirstPair;
    if (matches) {
        if (pairWords < 2 * parameters) return AE_ERR_ARGUMENT; // fewer pairs than parameters
        for (int index = 0; index < parameters; ++index)
            if (list[kListFirstPair + 2 * index] != index) return AE_ERR_ARGUMENT;
        position = kListFirstPair + pairWords;
    }
    // Extra data follows only when a word is left for its size, and must lie inside the array.
    int extraSize = 0;
    if (position < words) {
        extraSize = list[position++];
        const long long extraWords = extraSize > 0 ? (static_cast<long long>(extraSize) + 3) / 4 : 0;
        if (extraWords > words - position) return AE_ERR_ARGUMENT;
    }

    if (matches) {
        SetSwitches(list[kListSwitches], true);
        for (int index = 0; index < parameters; ++index)
            ParameterFromFixed(index, static_cast<unsigned int>(list[kListFirstPair + 2 * index + 1]));
    }
    if (extraSize > 0) return OnLoadUserBlock(&list[position], extraSize, 0);
    return AE_OK;
}

int CAudioEffect::OnSettingsCopied(int /*arg*/) { // 253
    return AE_OK_HOOK;
}
