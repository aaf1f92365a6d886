// Switches, capabilities, properties, identity and names of the base effect.
#include "source/audioeffects/effect/AudioEffect.h"
#include "platform/WinModule.h"

#include "source/audioeffects/lists/CopyString.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "dspdll/services/DllPath.h"
#include "dspdll/services/HostModule.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/TranslateName.h"
#include "source/audioeffects/lists/MRList.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Keeps the base effect's switch word, capability word, layouts, format record and names, and
// answers queries about them. Bypass and switch 1 changes from SetActive, SetSwitch1 and the bit
// helpers all end in SetSwitches, which starts or stops processing under the effect lock before it
// informs the host. The switch word also stores remembered states, which RestoreActive and
// RestoreSwitch1 take out again. Capability bits steer much of this: they permit remembering,
// block single switches and widen the processing layout.
constexpr int kSwitchSaved1 = 0x4;       // saved switch 1
constexpr int kSwitchSavedBypass = 0x8;  // saved bypass
constexpr int kSwitchBypassMark = 0x10;  // a bypass state is saved
constexpr int kSwitchSwitch1Mark = 0x20; // a switch-1 state is saved
constexpr int kSwitchMonoRule = 0x2000;  // stereo counts as mono with mode 3 or monoSource

constexpr int kCapFloatBlocks = 0x1;
constexpr int kCapSignalHook = 0x2;
constexpr int kCapEditor = 0x4;
constexpr int kCapStereo = 0x8;
constexpr int kCapFloat = 0x10;
constexpr int kCapChangeMarks = 0x80;
constexpr int kCapNoSwitch1 = 0x100;
constexpr int kCapNoBypass = 0x200;
constexpr int kCapSaveSwitch1 = 0x800;
constexpr int kCapSaveBypass = 0x1000;

constexpr int kFormatModeMonoSource = 3;
constexpr int kMaxDataBuffers = AE_MAX_CHANNELS;
constexpr int kBehaviourStartOnActivate = 4;

// A plain range test, so the layout codes between these two constants must stay contiguous.
bool IsValidLayout(int layout) {
    return layout >= AE_LAYOUT_SHORT_MONO && layout <= AE_LAYOUT_FLOAT_STEREO;
}

struct FamilyRange {
    int first, last, family;
};
// Both ends of a range belong to it: id 38 gives family 5, while 39 lies in no range and gives 0.
// The ranges do not overlap, so their order does not matter; a new entry must keep it that way.
const FamilyRange kFamilyRanges[] = {
    {22, 38, 5},    {41, 58, 5},    {237, 237, 5}, {400, 401, 5},  {61, 78, 3},
    {81, 98, 3},    {101, 118, 3},  {121, 138, 3}, {171, 188, 3},  {203, 203, 10},
    {353, 353, 10}, {363, 363, 10}, {210, 210, 4}, {239, 239, 15},
};

// Full path of the module that holds this code; empty when it cannot be read.
std::string GetOwnModulePath() {
    HMODULE module = WinOwnModule();
    std::vector<char> buffer(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameA(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return std::string();
        // A length equal to the buffer size means that the path was cut off. The buffer then
        // doubles, from 260 through 520 and so on up to 33280, where a path that still does not
        // fit gives an empty string.
        if (length < buffer.size()) return std::string(buffer.data(), length);
        if (buffer.size() >= 32768) return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

// --- host ---

IAudioEffectHost* CAudioEffect::GetHost() { // 3
    return m_pHost;
}

void CAudioEffect::SetHost(IAudioEffectHost* host) { // 4
    // Null is ignored, so a host once set can be replaced but not removed. Preset lists and
    // parameter buffers that already have a host keep theirs.
    if (!host) return;
    m_pHost = host;
    for (CMRList<AudioEffectPreset>* list : m_pPresetLists)
        if (list && !list->GetHost()) list->SetHost(host);
    if (m_pParameterBuffers && !m_pParameterBuffers->GetHost()) m_pParameterBuffers->SetHost(host);
}

IAudioHostChangeService* CAudioEffect::GetChangeService() const {
    // Callers must test the result: it is null without a host, and the service itself may be
    // absent.
    if (!m_pHost) return nullptr;
    return static_cast<IAudioHostChangeService*>(m_pHost->GetService(AE_HOST_SERVICE_CHANGES));
}

bool CAudioEffect::IsDspDllEffect() { // 5
    return true;
}

int CAudioEffect::GetMaxChannels() { // 6
    return AE_MAX_CHANNELS;
}

// --- switches ---

namespace {

// Saves a switch state for a later restore: mark says one is saved, saved holds it.
void RememberSwitch(int& switches, int mark, int saved, bool on) {
    // Two bits are needed to tell "saved as off" from "nothing saved". For bypass, a saved on
    // state sets 0x10 and 0x8, a saved off state sets 0x10 and clears 0x8.
    switches |= mark;
    if (on)
        switches |= saved;
    else
        switches &= ~saved;
}

// Takes the saved state out; false when none is saved.
bool TakeRememberedSwitch(int& switches, int mark, int saved, bool& on) {
    if (!(switches & mark)) return false;
    // Dropping the mark makes the saved state good for one restore. The saved bit may stay behind,
    // but has no meaning without its mark.
    switches &= ~mark;
    on = (switches & saved) != 0;
    return true;
}

// Sets or clears switch bits under the effect lock and marks the effect changed.
void ChangeSwitchLocked(CAudioEffect& effect, int lockCode, int bits, bool set, bool notify) {
    // SetSwitches locks again inside this lock, so the effect lock must allow nesting on one
    // thread. Holding it here keeps the reading of the old word and the storing of the new one
    // together.
    effect.Lock(lockCode, true);
    if (set)
        effect.SetSwitchBits(bits, notify);
    else
        effect.ClearSwitchBits(bits, notify);
    effect.Unlock(lockCode);
    effect.SetStateFlags(EFFECT_CHANGED);
}

} // namespace

bool CAudioEffect::SetActive(bool active, bool /*self*/, bool remember) { // 14
    // The state being requested is saved, not the one before it. After SetActive(false) with
    // remember and a later SetActive(true) without it, RestoreActive bypasses the effect again.
    if (remember && (m_nCapabilities & kCapSaveBypass))
        RememberSwitch(m_nSwitches, kSwitchBypassMark, kSwitchSavedBypass, !active);
    ChangeSwitchLocked(*this, AE_LOCK_SET_ACTIVE, AE_SWITCH_BYPASS, !active, true);
    // Compares the outcome with the request, so false means the change did not take hold, for
    // example because kCapNoBypass removed the bit or the hook refused.
    return IsActive(false) == active;
}

bool CAudioEffect::RestoreActive() { // 15
    bool bypassed = false;
    // The capability is tested before the saved state is taken out, so without it the mark stays
    // in place. The restore passes remember as false and therefore saves nothing new.
    if ((m_nCapabilities & kCapSaveBypass) &&
        TakeRememberedSwitch(m_nSwitches, kSwitchBypassMark, kSwitchSavedBypass, bypassed))
        SetActive(!bypassed, true, false); // the effect's own switch, not its members'
    return IsActive(false);
}

bool CAudioEffect::IsActive(bool /*deep*/) { // 16
    return !(m_nSwitches & AE_SWITCH_BYPASS);
}

bool CAudioEffect::SetSwitch1(bool on, bool /*self*/, bool remember) { // 17
    if (remember && (m_nCapabilities & kCapSaveSwitch1))
        RememberSwitch(m_nSwitches, kSwitchSwitch1Mark, kSwitchSaved1, on);
    // Unlike bypass, switch 1 changes without an OnParameterChanged call; the host's change
    // service still hears of it.
    ChangeSwitchLocked(*this, AE_LOCK_SET_SWITCH1, AE_SWITCH_1, on, false);
    return IsSwitch1Set(false) == on;
}

bool CAudioEffect::RestoreSwitch1() { // 18
    bool on = false;
    if ((m_nCapabilities & kCapSaveSwitch1) &&
        TakeRememberedSwitch(m_nSwitches, kSwitchSwitch1Mark, kSwitchSaved1, on))
        SetSwitch1(on, true, false); // the effect's own switch, not its members'
    return IsSwitch1Set(false);
}

bool CAudioEffect::IsSwitch1Set(bool /*deep*/) { // 19
    return (m_nSwitches & AE_SWITCH_1) != 0;
}

// Replaces the whole word, so bits missing from it are cleared; use SetSwitchBits or
// ClearSwitchBits to change single ones. Returns the word now in force, which is the old one if
// the hook refused.
int CAudioEffect::SetSwitches(int word, bool notify) { // 95
    const int old = m_nSwitches;
    int requested = word;
    if (m_nCapabilities & kCapNoSwitch1) requested &= ~AE_SWITCH_1;
    if (m_nCapabilities & kCapNoBypass) requested &= ~AE_SWITCH_BYPASS;

    // Events are the changes that affect processing: any change of bypass, and switch 1 going off
    // while the delay is unknown. Turning switch 1 on gives no event by itself, so the word is
    // just stored.
    int events = (old ^ requested) & AE_SWITCH_BYPASS;
    if ((old & AE_SWITCH_1) && !(requested & AE_SWITCH_1) && m_nDelayBytes == AE_DELAY_UNKNOWN)
        events |= AE_SWITCH_1;

    bool refused = false;
    Lock(AE_LOCK_SET_SWITCHES, true);
    // Bypass takes effect before processing is stopped. When bypass is off and there are events,
    // the word is stored further down, after the hook has agreed and processing has started, so a
    // refusal leaves the old word in place.
    if (events == 0 || (requested & AE_SWITCH_BYPASS)) m_nSwitches = requested;
    if (events != 0) {
        // Paired with the Release below. The lock is still held after that Release, so the caller
        // needs a reference of its own.
        InterlockedIncrement(&m_nRefCount); // keeps the effect alive while processing is switched
        if (requested & AE_SWITCH_BYPASS) {
            if ((m_dwStateFlags & EFFECT_PROCESSING_STARTED) && !IsReady()) StopProcessing();
        } else {
            if (m_dwStateFlags & EFFECT_GLOBAL_PLAYING) {
                // Processing has to be open before the delay is calculated anew.
                if (!(m_dwStateFlags & EFFECT_PROCESSING_OPEN)) OpenProcessing();
                CalcDelay(true);
            }
            // Worked out before the hook runs, and from the requested word, since m_nSwitches
            // still holds the old one. The base HasBehaviour answers false, so a plain effect
            // starts here just for the switch 1 event.
            const bool startNow =
                (m_dwStateFlags & EFFECT_LOCAL_PLAYING) && !(m_dwStateFlags & EFFECT_PROCESSING_STARTED) &&
                !(requested & AE_SWITCH_1) &&
                (HasBehaviour(kBehaviourStartOnActivate) || (events & AE_SWITCH_1)) && IsIdle(false);
            // A negative answer vetoes the change; the method then returns the old word and skips
            // the notifications.
            if (CallOnHook252(1) < 0) {
                refused = true;
            } else {
                if (startNow) {
                    StartProcessing();
                    SetStateFlags(EFFECT_RESYNC | EFFECT_FILLING_DELAY);
                }
                m_nSwitches = requested;
            }
        }
        ClearStateFlags(EFFECT_IDLE_WHILE_BYPASSED);
        Release(false);
    }
    Unlock(AE_LOCK_SET_SWITCHES);
    if (refused) return old;

    // Compares the stored word with the old one, so bits filtered out above do not count as
    // changed. The service hears of bypass and switch 1 alone, and gets the caller's unfiltered
    // word; OnParameterChanged follows a change of any bit. Both run after the lock is released.
    const int changed = (old ^ m_nSwitches) & (AE_SWITCH_1 | AE_SWITCH_BYPASS);
    if (changed)
        if (IAudioHostChangeService* service = GetChangeService())
            service->SwitchesChanged(this, word, changed);
    if (notify && m_nSwitches != old) OnParameterChanged(-1);
    return m_nSwitches;
}

int CAudioEffect::GetSwitches() { // 96
    return m_nSwitches;
}

int CAudioEffect::SetSwitchBits(int bits, bool notify) { // 97
    // The present word is read before SetSwitches takes its lock; ChangeSwitchLocked holds the
    // lock around this call for that reason.
    return SetSwitches(m_nSwitches | bits, notify);
}

int CAudioEffect::ClearSwitchBits(int bits, bool notify) { // 98
    return SetSwitches(m_nSwitches & ~bits, notify);
}

bool CAudioEffect::TestSwitchBits(int bits) { // 99
    // True when at least one of the bits is set, not when all of them are.
    return (m_nSwitches & bits) != 0;
}

int CAudioEffect::CallOnHook252(int flag) { // 200
    return OnHook252(flag);
}

// The base accepts the change. An override can answer with a negative value to make SetSwitches
// keep the old word.
int CAudioEffect::OnHook252(int /*flag*/) { // 252
    return AE_OK_HOOK;
}

// --- capabilities ---

int CAudioEffect::SetCapabilities(int bits) { // 104
    // Marks the effect changed just when kCapChangeMarks is newly set: with 0x80 already present
    // the expression is 0. The service call below has no such test and reports bits that were set
    // before.
    if (bits & ~m_nCapabilities & kCapChangeMarks) SetStateFlags(EFFECT_CHANGED);
    m_nCapabilities |= bits;
    if (bits)
        if (IAudioHostChangeService* service = GetChangeService())
            service->CapabilitiesChanged(this, bits, true);
    return m_nCapabilities;
}

int CAudioEffect::ClearCapabilities(int bits) { // 105
    // Mirrors SetCapabilities: clearing kCapChangeMarks counts as a change if it was set.
    if (bits & m_nCapabilities & kCapChangeMarks) SetStateFlags(EFFECT_CHANGED);
    m_nCapabilities &= ~bits;
    if (bits)
        if (IAudioHostChangeService* service = GetChangeService())
            service->CapabilitiesChanged(this, bits, false);
    return m_nCapabilities;
}

bool CAudioEffect::TestCapabilities(int bits) { // 106
    return (m_nCapabilities & bits) != 0;
}

int CAudioEffect::GetCapabilities() { // 107
    return m_nCapabilities;
}

// --- properties ---

int CAudioEffect::SetProperty(int number, int value) { // 86
    switch (number) {
    case 1:
        m_nSampleRate = value;
        return AE_OK;
    case 4:
        // An invalid layout is not just refused: it also wipes the stored one to 0. Cases 5 and 11
        // do the same with their own fields.
        if (!IsValidLayout(value)) {
            m_nInputLayout = 0;
            return AE_ERR_LAYOUT;
        }
        m_nInputLayout = static_cast<unsigned char>(value);
        // The processing layout is the input layout widened by the capabilities: a mono short
        // input becomes stereo float when both bits are set. This overwrites a value set through
        // property 11, so that one has to be set after property 4.
        m_nProcessLayout =
            static_cast<unsigned char>(value | ((m_nCapabilities & kCapStereo) ? AE_LAYOUT_STEREO : 0) |
                                       ((m_nCapabilities & kCapFloat) ? AE_LAYOUT_FLOAT : 0));
        m_Format.layout = m_nProcessLayout;
        return AE_OK;
    case 5:
        if (!IsValidLayout(value)) {
            m_nOutputLayout = 0;
            return AE_ERR_LAYOUT;
        }
        m_nOutputLayout = static_cast<unsigned char>(value);
        return AE_OK;
    case 11:
        if (!IsValidLayout(value)) {
            m_nProcessLayout = 0;
            return AE_ERR_LAYOUT;
        }
        // Sets the processing layout alone; m_Format.layout keeps its value, unlike in case 4.
        m_nProcessLayout = static_cast<unsigned char>(value);
        return AE_OK;
    case 12: {
        // Out-of-range counts are clamped, so -5 asks for 0 buffers. Success means that exactly
        // the clamped count was set up.
        const int count = value < 0 ? 0 : (value > kMaxDataBuffers ? kMaxDataBuffers : value);
        return SetupDataBuffers(count, 0, true, 0) == count ? AE_OK : AE_ERR_ARGUMENT;
    }
    case 16:
        m_Format.maxBlockBytes = value;
        return AE_OK;
    case 19:
        m_nLayoutValue = value;
        return AE_OK;
    default:
        return AE_ERR_FAILED;
    }
}

int CAudioEffect::GetProperty(int number, int* value) { // 87
    if (!value) return AE_ERR_NULL;
    // Under this rule a stereo layout is reported as mono, so properties 2, 17 and 18 have to
    // agree on it.
    const bool monoRule = StereoCountsAsMono();
    const bool stereo = (m_nProcessLayout & AE_LAYOUT_STEREO) != 0;
    switch (number) {
    // A rate of zero or below counts as unset and is answered with the host's rate.
    case 1:
        *value = m_nSampleRate > 0 ? m_nSampleRate : GetHostSampleRate(m_pHost);
        return AE_OK;
    case 2:
        *value = (!stereo || monoRule) ? 1 : 2;
        return AE_OK;
    case 3:
        *value = (m_nProcessLayout & AE_LAYOUT_FLOAT) ? 2 : 1;
        return AE_OK;
    case 4:
        *value = m_nInputLayout;
        return AE_OK;
    case 5:
        *value = m_nOutputLayout;
        return AE_OK;
    case 11:
        *value = ProcessingLayoutValue();
        return AE_OK;
    case 12:
        *value = m_pDataBuffers ? m_pDataBuffers->GetCount() : 0;
        return AE_OK;
    case 15:
        *value =
            (m_Format.flags & (AE_TRANSPORT_INPLACE | AE_TRANSPORT_BUFFERED | AE_TRANSPORT_BUFFERED_DELAY))
                ? 1
                : 0;
        return AE_OK;
    case 16:
        *value = m_Format.maxBlockBytes;
        return AE_OK;
    // A block of 4096 bytes in a stereo layout is reported as 2048 under the mono rule, to match
    // the single channel of property 2.
    case 17:
        *value = (monoRule && stereo) ? m_Format.blockBytes / 2 : m_Format.blockBytes;
        return AE_OK;
    case 18:
        *value = monoRule ? (stereo ? 3 : 2) : m_Format.channels;
        return AE_OK;
    case 19:
        *value = m_nLayoutValue;
        return AE_OK;
    // An unknown number leaves *value as it was, so callers should look at the return code first.
    default:
        return AE_ERR_FAILED;
    }
}

int CAudioEffect::GetLayoutInfo(int query) { // 191
    // The answers come from the capability bits, so they describe what the effect can take rather
    // than the layouts set at the moment.
    const bool stereo = (m_nCapabilities & kCapStereo) != 0;
    const bool isFloat = (m_nCapabilities & kCapFloat) != 0;
    switch (query) {
    case 4:
        return AE_LAYOUT_BASE | (stereo ? AE_LAYOUT_STEREO : 0) | (isFloat ? AE_LAYOUT_FLOAT : 0);
    case 5:
        return stereo ? AE_LAYOUT_FLOAT_STEREO : AE_LAYOUT_FLOAT_MONO;
    case 6:
        if (!isFloat) return AE_LAYOUT_SHORT_STEREO;
        // The one float-capable case that still answers short stereo: this converter id, and a
        // host that confirms both format options.
        if (GetEffectID(false) == AE_ID_SHORT_FLOAT_CONVERTER && m_pHost && m_pHost->TestFormatOption(5) &&
            m_pHost->TestFormatOption(6))
            return AE_LAYOUT_SHORT_STEREO;
        return AE_LAYOUT_FLOAT_STEREO;
    case 7:
        return AE_LAYOUT_FLOAT_STEREO;
    default:
        return 0;
    }
}

// --- identity and names ---

const char* CAudioEffect::GetName() { // 20
    return GetEffectName(GetEffectID(false), false);
}

// The "Language" folder beside the module (a module kept in an "x64" folder looks beside that folder),
// and the effect's display name as the translation files there give it.
const char* CAudioEffect::GetLanguageDllPath() { // 21
    CVqString folder, file;
    SplitFolderAndFile(AdjustModuleFolder(GetOwnModulePath().c_str()), folder, file);
    folder += "Language\\";
    std::string path = static_cast<const char*>(folder);
    const char* name = GetName();
    // The lookup key is the folder path plus the name, but just the translated name is appended to
    // the path. An empty name leaves the bare folder.
    if (name && *name) {
        const std::string lookup = path + name;
        path += static_cast<const char*>(TranslateName(lookup.c_str(), 0, false, false));
    }
    // The returned pointer refers to this member, so the next call can invalidate it; copy the
    // text to keep it.
    m_strLanguagePath = path;
    return m_strLanguagePath.c_str();
}

bool CAudioEffect::GetNameEx(char* buffer, int length, int group) { // 22
    if (!buffer || length <= 0) return false;
    CopyStringTruncated(buffer, GetName(), length);
    size_t used = std::strlen(buffer);
    const int kind = GetEffectKind();
    // Wrapper and sub-chain names lose a trailing blank plus one character: "Echo A" has length 6
    // and a blank at index 4, so it becomes "Echo". The length test keeps the index in range and
    // stops a name from becoming empty.
    if ((kind == AE_KIND_WRAPPER || kind == AE_KIND_SUBCHAIN) && used > 2 && buffer[used - 2] == ' ') {
        used -= 2;
        buffer[used] = 0;
    }
    // Needs room for at least one character besides the terminator. Group 3 turns "Echo" into
    // "Echo_G03"; in a 7-byte buffer the suffix is cut and "Echo_G" remains.
    if (group >= 0 && used + 1 < static_cast<size_t>(length))
        std::snprintf(buffer + used, static_cast<size_t>(length) - used, "_G%02d", group);
    return buffer[0] != 0;
}

int CAudioEffect::GetEffectID(bool /*deep*/) { // 23
    return m_nEffectID;
}

void CAudioEffect::SetEffectID(int id, bool /*deep*/) { // 24
    m_nEffectID = id;
}

int CAudioEffect::GetEffectKind() { // 25
    return AE_KIND_PLAIN;
}

int CAudioEffect::GetEffectFamily() { // 118
    const int id = GetEffectID(false);
    for (const FamilyRange& range : kFamilyRanges)
        if (id >= range.first && id <= range.last) return range.family;
    return 0;
}

bool CAudioEffect::HasBehaviour(int /*number*/) { // 117
    return false;
}

IAudioEffect* CAudioEffect::GetSubEffect() { // 33
    return nullptr;
}

int CAudioEffect::GetEffectInfo(AudioEffectInfo* info) { // 108
    if (!info) return AE_ERR_NULL;
    info->name = GetName();
    info->effectId = GetEffectID(false);
    info->floatBlocks = (m_nCapabilities & kCapFloatBlocks) ? 1 : 0;
    info->signalHook = (m_nCapabilities & kCapSignalHook) ? 1 : 0;
    info->editor = (m_nCapabilities & kCapEditor) ? 1 : 0;
    info->switches = static_cast<std::uint32_t>(m_nSwitches);
    info->state = m_nState;
    // This is the stored rate, which may be unset; property 1 would fall back on the host's rate.
    info->sampleRate = m_nSampleRate;
    int channels = 0;
    info->channels = GetProperty(2, &channels) == AE_OK ? channels : 2;
    info->reserved32 = 0;
    int buffers = 0;
    // Just the low byte of the count fits into this field.
    info->dataBuffers = GetProperty(12, &buffers) == AE_OK ? static_cast<std::uint8_t>(buffers & 0xFF) : 0;
    return AE_OK;
}

int CAudioEffect::GetObjectSize() { // 251
    // The size of the base class; a larger derived class has to give its own answer.
    return static_cast<int>(sizeof(CAudioEffect));
}

// --- format record ---

AudioEffectFormat* CAudioEffect::GetFormat() { // 26
    // Hands out the live record. Changes made through the pointer skip what SetFormat does for the
    // owner word, the host and the layout.
    return &m_Format;
}

int CAudioEffect::GetFormatMode() { // 27
    return m_Format.mode;
}

int CAudioEffect::GetChannelCount() { // 28
    return m_Format.channels;
}

bool CAudioEffect::IsSampleTypeSupported(int type, bool alone) { // 29
    std::uint32_t kind = static_cast<std::uint32_t>(type) & AE_TRANSPORT_MASK;
    // With alone false, the type must also be present in the current format's flags. The
    // comparisons below are for equality, so a mix of bits that matches none of the four kinds is
    // not supported.
    if (!alone) kind &= m_Format.flags;
    return kind == AE_TRANSPORT_FLOAT || kind == AE_TRANSPORT_INPLACE || kind == AE_TRANSPORT_BUFFERED ||
           kind == AE_TRANSPORT_BUFFERED_DELAY;
}

void CAudioEffect::SetFormat(const AudioEffectFormat* record) { // 30
    if (!record) return;
    // The owner word belongs to this effect's record and is carried across the assignment, which
    // would otherwise overwrite it with the caller's.
    const std::uint32_t ownerWord = m_Format.ownerWord;
    m_Format = *record;
    m_Format.ownerWord = ownerWord;
    if (!m_Format.host) m_Format.host = m_pHost;
    // For float transport in this family, the effect's own processing layout replaces the one in
    // the record. A layout of 0 counts as unset and leaves the record's value.
    if ((m_Format.flags & AE_TRANSPORT_FLOAT) && IsEffectInFamily(GetEffectID(false), 140)) {
        int layout = 0;
        if (GetProperty(11, &layout) == AE_OK && layout != 0)
            m_Format.layout = static_cast<std::uint8_t>(layout);
    }
}

void CAudioEffect::SetFormatLayout(const AudioEffectFormat* record) { // 31
    // Takes over this one field and leaves the layout alone.
    if (record) m_Format.prepareOnPlay = record->prepareOnPlay;
}

void CAudioEffect::SetChannelCount(int channels) { // 32
    m_Format.channels = channels;
}

// --- small operations ---

void CAudioEffect::FreeMemory(void* block) { // 247
    // Blocks handed out by the effect are plain arrays allocated with new[].
    delete[] static_cast<unsigned char*>(block);
}

char CAudioEffect::GetFirstChar(const char* text) { // 249
    // Null and an empty string both give 0.
    return text ? text[0] : 0;
}
