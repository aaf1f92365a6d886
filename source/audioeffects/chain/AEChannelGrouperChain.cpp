// The channel grouper: channel map, member set-up, grouping, push-mode processing and delays.
#include "source/audioeffects/chain/AEChannelGrouperChain.h"

#include "source/audioeffects/effect/AudioEffectGUIRequest.h"
#include "source/audioeffects/parameters/AudioParameterBuffer.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "platform/mfc/MfcEntry.h"
#include "platform/mfc/MfcWnd.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr int kObjectSize = 15360;
constexpr int kChainCapabilities = 2;
constexpr int kCapGrouper = 0x40000;
constexpr int kCapNotLeader = 0x80;
constexpr int kCapShared = 0x80000;
constexpr int kSwitchMember = 0x200;
constexpr int kSwitchOwnEditor = 0x400;
// Marks both the channel map and the group info. ProcessGroup accepts the host buffer's extra data
// only when its tag has this value.
constexpr int kMapTag = 1000;
constexpr int kNullEffectId = 3;
constexpr int kSingleGroupEffectId = 245;
constexpr int kSingleGroupOption = 9;
constexpr int kCreateNoGrouper = 2;
constexpr int kInputLayout = 4;
constexpr int kOutputLayout = 5;
// Channel flags are saved as floats, and a float holds integers exactly up to 24 bits. Masking to
// 0xFFFFFF therefore lets each saved flag word come back unchanged; flag bits above that are
// dropped on save and on load.
constexpr int kFlagsStored = 0xFFFFFF;
constexpr int kMatrixFloats = 1024;
constexpr int kWrapperSearch = 0x100;
constexpr int kSelfSearch = 0x80;
constexpr int kSoloNoticeArgument = 2;
constexpr int kSpeakerLayoutApplied = 1;
constexpr DWORD kReconfigureTimeoutMs = 10000;
// One value for the whole module: changing it through SetReconfigureTimeout affects every grouper,
// not just one object.
DWORD g_dwReconfigureTimeout = kReconfigureTimeoutMs;

// The extra delay of a member of this library (the operations behind the host table); none for others.
struct CExtraDelayAccess : CAudioEffect {
    // The downcast is done only after the effect reports that it belongs to this library. Foreign
    // effects and null give nullptr, which Get turns into 0 and Set into no action.
    static CAudioEffect* Own(IAudioEffect* effect) {
        return effect && effect->IsDspDllEffect() ? static_cast<CAudioEffect*>(effect) : nullptr;
    }
    // The member pointer is named through this derived struct, which is what C++ requires to reach
    // a protected member of the base. Its type still belongs to CAudioEffect, so it can be called
    // on an object that is not a CExtraDelayAccess.
    static int Get(IAudioEffect* effect) {
        CAudioEffect* own = Own(effect);
        return own ? (own->*(&CExtraDelayAccess::GetExtraDelay))() : 0;
    }
    static void Set(IAudioEffect* effect, int delay) {
        if (CAudioEffect* own = Own(effect)) (own->*(&CExtraDelayAccess::SetExtraDelay))(delay);
    }
};

bool PlaysLocally(IAudioEffect* effect) {
    return (effect->GetStateFlags() & EFFECT_LOCAL_PLAYING) != 0;
}

// Returns the largest magnitude in the block, in the samples' own scale: float samples give their
// raw absolute value, 16-bit samples give 0 to 32767. The size is in bytes, so a trailing partial
// sample is ignored. A null or empty block gives 0, and a NaN never wins the comparison.
float PeakLevel(const void* block, int bytes, bool isFloat) {
    float peak = 0.0f;
    if (!block || bytes <= 0) return peak;
    if (isFloat) {
        const float* samples = static_cast<const float*>(block);
        for (int i = 0, n = bytes / static_cast<int>(sizeof(float)); i < n; ++i) {
            const float a = std::fabs(samples[i]);
            if (a > peak) peak = a;
        }
        return peak;
    }
    const short* samples = static_cast<const short*>(block);
    int largest = 0;
    for (int i = 0, n = bytes / static_cast<int>(sizeof(short)); i < n; ++i) {
        // -32768 has no positive 16-bit counterpart, so it is counted as 32767 to keep the peak
        // within the range of a short.
        const int a = samples[i] == -32768 ? 32767 : std::abs(static_cast<int>(samples[i]));
        if (a > largest) largest = a;
    }
    return static_cast<float>(largest);
}

} // namespace

// Returns nullptr when memory runs out instead of throwing, so the caller has to test the result.
IAudioEffect* CreateChannelGrouperChain(int effectId, AudioEffectFormat* record) {
    return new (std::nothrow) CAEChannelGrouperChain(effectId, record);
}

CAEChannelGrouperChain::CAEChannelGrouperChain(int effectId, const AudioEffectFormat* record)
    : CAudioEffChain(0, kChainCapabilities, record) {
    SetCapabilities(kCapGrouper);
    m_nEffectID = effectId;
    std::memset(&m_GroupInfo, 0, sizeof m_GroupInfo);
    m_GroupInfo.tag = kMapTag;
    m_GroupInfo.capacity = AE_MAX_CHANNELS;
    // The buffer handed to a leader carries this object's group info as its extra data.
    // ProcessGroup refills that info for each group, so a leader finds the values of its own
    // channels there.
    m_GroupBuffer.SetExtra(&m_GroupInfo);
    AddFloatParameterBuffer(AE_GROUPER_BUFFER_FLAGS, "channel flags", AE_MAX_CHANNELS, nullptr, 0, 0);
    AddFloatParameterBuffer(AE_GROUPER_BUFFER_GROUPS, "channel grouping info", AE_MAX_CHANNELS, nullptr, 0,
                            0);
    AddFloatParameterBuffer(AE_GROUPER_BUFFER_MATRIX_IN, "matrix in", kMatrixFloats, nullptr, 0, 0);
    AddFloatParameterBuffer(AE_GROUPER_BUFFER_MATRIX_OUT, "matrix out", kMatrixFloats, nullptr, 0, 0);
    std::memset(&m_ChannelMap, 0, sizeof m_ChannelMap);
    ResetChannelMap();
}

// The group buffer points at m_GroupInfo, a member of this object, so the blocks and the link are
// dropped before the members are destroyed.
CAEChannelGrouperChain::~CAEChannelGrouperChain() {
    m_GroupBuffer.Clear();
    m_GroupBuffer.SetExtra(nullptr);
}

// --- identity ---

const char* CAEChannelGrouperChain::GetName() { // 20
    return GetEffectName(GetEffectID(true), false);
}

// A shallow query answers with the stored id when it is above 10. A deep query, or a stored id of
// 10 or less, asks the first member instead and falls back to the stored id when there are no
// members.
int CAEChannelGrouperChain::GetEffectID(bool deep) { // 23
    if (m_nEffectID > 10 && !deep) return m_nEffectID;
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    return CollectMembers(members) > 0 ? members[0]->GetEffectID(false) : m_nEffectID;
}

int CAEChannelGrouperChain::GetEffectKind() { // 25
    return AE_KIND_GROUPER;
}

int CAEChannelGrouperChain::GetObjectSize() { // 251
    return kObjectSize;
}

// Changes the id of the grouper and then of each member, so that members created later by
// CreateMember match the existing ones. Id 0 and the current id are refused; the final comparison
// tells the caller whether the new id really took hold.
bool CAEChannelGrouperChain::SetMemberEffectID(int id) { // 176
    if (id == 0 || id == GetEffectID(false)) return false;
    CAudioEffect::SetEffectID(id, true);
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    for (int i = 0, n = CollectMembers(members); i < n; ++i)
        members[i]->SetEffectID(id, true);
    return GetEffectID(false) == id;
}

bool CAEChannelGrouperChain::HasBehaviour(int number) { // 117
    return number == 0;
}

// When the selector maps to this grouper's own id, the grouper itself is the answer, unless the
// caller asks for a wrapper search without kSelfSearch; that search goes on into the chain. For
// other selectors, kWrapperSearch decides between searching the chain and testing this object like
// a single effect.
IAudioEffect* CAEChannelGrouperChain::FindFirstEffect(int selector, int flags) { // 139
    const int id = GetEffectID(false);
    if (id == GetWrapperGroupID(selector)) {
        if (!(flags & kWrapperSearch) || (flags & kSelfSearch)) return this;
        return CAudioEffChain::FindFirstEffect(selector, flags);
    }
    if (flags & kWrapperSearch) return CAudioEffChain::FindFirstEffect(selector, flags);
    return CAudioEffect::FindFirstEffect(selector, flags);
}

IAudioEffect* CAEChannelGrouperChain::FindNextEffect(int selector, int flags) { // 140
    const int id = GetEffectID(false);
    const bool wrapper = IsWrapperID(id);
    if (wrapper && (flags & kSelfSearch)) return this;
    if ((flags & kWrapperSearch) || (wrapper && selector != id))
        return CAudioEffChain::FindNextEffect(selector, flags);
    return nullptr;
}

// --- members and the map ---

int CAEChannelGrouperChain::CollectMembers(IAudioEffect** members) {
    int n = 0;
    for (IAudioEffect* m = m_members.GetFirst(); m && n < AE_MAX_CHANNELS; m = m_members.GetNext())
        members[n++] = m;
    return n;
}

// Without a host there is nobody to ask, so the calling thread counts as the main thread.
// Reconfiguration then stays possible, and Calc runs without touching the busy counter.
bool CAEChannelGrouperChain::IsOnMainThread() const {
    return !m_pHost || m_pHost->IsMainThread(-1);
}

IAudioHostSpeakerService* CAEChannelGrouperChain::SpeakerService() const {
    return m_pHost ? static_cast<IAudioHostSpeakerService*>(m_pHost->GetService(AE_HOST_SERVICE_SPEAKERS))
                   : nullptr;
}

// Several channels can carry the selected flag, since OnShowGUI marks a whole group; the lowest
// one is returned. With nothing selected the answer is 0, so the result is always a valid map
// index.
int CAEChannelGrouperChain::SelectedChannel() const {
    for (int i = 0; i < AE_MAX_CHANNELS; ++i)
        if (m_ChannelMap.channels[i].flags & AE_CHANNEL_SELECTED) return i;
    return 0;
}

bool CAEChannelGrouperChain::IsSoloMode() const {
    for (int i = 0; i < m_ChannelMap.count; ++i)
        if (m_ChannelMap.channels[i].flags & AE_CHANNEL_SOLO) return true;
    return false;
}

// In this mode OnReset puts all channels into group 0, so the first member processes them
// together. Otherwise each channel starts as its own group.
bool CAEChannelGrouperChain::IsSingleGroupMode() {
    return (m_pHost && m_pHost->TestOption(kSingleGroupOption)) || m_nEffectID == kSingleGroupEffectId;
}

int CAEChannelGrouperChain::GroupEnd(int channel) const {
    int end = channel + 1;
    for (int k = channel + 1; k < m_ChannelMap.count; ++k)
        if (m_ChannelMap.channels[k].group == channel) end = k + 1;
    return end;
}

// A group is led by the channel whose group number equals its own index. With solo on, the group
// counts as active as soon as one of its channels is soloed. For groups 0, 0, 2 with solo on
// channel 1, channel 0 passes and channel 2 does not; channel 1 fails because it leads nothing.
// The scan can start at the leader because CopyMapIn never places a leader after its followers.
bool CAEChannelGrouperChain::LeadsActiveGroup(int channel, bool solo) const {
    if (channel < 0 || channel >= m_ChannelMap.count || m_ChannelMap.channels[channel].group != channel)
        return false;
    if (!solo) return true;
    for (int k = channel; k < m_ChannelMap.count; ++k)
        if (m_ChannelMap.channels[k].group == channel && (m_ChannelMap.channels[k].flags & AE_CHANNEL_SOLO))
            return true;
    return false;
}

// Leaves every channel unflagged, silent in level and leading its own group, with a count of 0
// until SetGroupChannels or a copied map sets one.
void CAEChannelGrouperChain::ResetChannelMap() {
    m_ChannelMap.tag = kMapTag;
    m_ChannelMap.capacity = AE_MAX_CHANNELS;
    m_ChannelMap.count = 0;
    m_ChannelMap.reserved = 0;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i)
        m_ChannelMap.channels[i] = {kMapTag, 0, i, 0.0f};
}

// Takes a host's map. Group numbers are brought into the grouper's form: each value names the first
// channel that carries it, so every channel belongs to a group that starts at or before it. The
// host may hand back the grouper's own map (GetChannelMap), so the source is read from a copy.
void CAEChannelGrouperChain::CopyMapIn(const AudioEffectChannelMap* source) {
    const AudioEffectChannelMap copy = *source;
    const AudioEffectChannelMap* map = &copy;
    int count = map->count;
    m_ChannelMap.count = count < 0 ? 0 : (count > AE_MAX_CHANNELS ? AE_MAX_CHANNELS : count);
    m_ChannelMap.reserved = map->reserved;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        AudioEffectChannelEntry& entry = m_ChannelMap.channels[i];
        entry.flags = map->channels[i].flags;
        entry.level = map->channels[i].level;
        entry.group = i;
        // The first earlier channel with the same raw number is the group's first carrier, so its
        // stored group is its own index. Incoming groups 5, 5, 7, 5 become 0, 0, 2, 0. A group
        // number is thus never larger than the channel's index, and a channel below the count
        // never refers to one beyond it.
        for (int k = 0; k < i; ++k)
            if (map->channels[k].group == map->channels[i].group) {
                entry.group = m_ChannelMap.channels[k].group;
                break;
            }
    }
}

void CAEChannelGrouperChain::CopyMapOut(AudioEffectChannelMap* map) const {
    map->count = m_ChannelMap.count;
    map->reserved = m_ChannelMap.reserved;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        map->channels[i].flags = m_ChannelMap.channels[i].flags;
        map->channels[i].group = m_ChannelMap.channels[i].group;
        map->channels[i].level = m_ChannelMap.channels[i].level;
    }
}

AudioEffectChannelMap* CAEChannelGrouperChain::GetChannelMap() { // 171
    return &m_ChannelMap;
}

AudioEffectGroupInfo* CAEChannelGrouperChain::GetGroupMatrix() { // 172
    return &m_GroupInfo;
}

// Brings the switch flags up to date from the members before copying out, because a member's
// switch can change without going through the map. A rebuild requested by the audio thread is
// carried out first, so the caller sees the current channel count.
bool CAEChannelGrouperChain::GetChannelFlags(AudioEffectChannelMap* map) { // 170
    if (!map) return false;
    ApplyPendingRebuild();
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    const int n = CollectMembers(members);
    for (int i = 0; i < n; ++i) {
        int& flags = m_ChannelMap.channels[i].flags;
        flags = members[i]->IsSwitch1Set(false) ? flags | AE_CHANNEL_SWITCH1 : flags & ~AE_CHANNEL_SWITCH1;
    }
    CopyMapOut(map);
    return true;
}

// With apply false the map is only stored; members keep their channel counts and play state until
// a later ApplyGrouping. A null map or a guard that fails leaves the stored map unchanged.
bool CAEChannelGrouperChain::SetChannelFlags(const AudioEffectChannelMap* map, bool apply) { // 173
    if (!map) return false;
    CGrouperReconfigure guard(this);
    if (guard.Failed()) return false;
    CMemberWalk walk(this);
    CopyMapIn(map);
    if (apply) ApplyGrouping(0);
    return true;
}

// -1 stands for the selected channel. An index outside the member list falls back to the first
// member, so nullptr means that the grouper has no members at all.
IAudioEffect* CAEChannelGrouperChain::GetMemberForChannel(int channel) { // 178
    if (channel == -1) channel = SelectedChannel();
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    const int n = CollectMembers(members);
    if (n == 0) return nullptr;
    return channel >= 0 && channel < n ? members[channel] : members[0];
}

// Gives each member that follows another the kCapNotLeader capability and takes it from the
// leaders. It must run again after a change of grouping, because the capability is not derived
// from the map on demand.
void CAEChannelGrouperChain::MarkGroupLeaders() {
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    for (int i = 0, n = CollectMembers(members); i < n; ++i) {
        if (m_ChannelMap.channels[i].group == i)
            members[i]->ClearCapabilities(kCapNotLeader);
        else
            members[i]->SetCapabilities(kCapNotLeader);
    }
}

void CAEChannelGrouperChain::ApplySwitch1Flags() {
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    for (int i = 0, n = CollectMembers(members); i < n; ++i)
        members[i]->SetSwitch1((m_ChannelMap.channels[i].flags & AE_CHANNEL_SWITCH1) != 0, false, false);
}

// --- reconfiguration guard ---

int CAEChannelGrouperChain::BeginReconfigure() {
    if (!IsOnMainThread()) return 0;
    // A nested entry only deepens the count. The outermost entry has already waited for the audio
    // thread, so ApplyGrouping can be called from a method that holds the guard.
    if (m_nReconfigureDepth > 0) {
        ++m_nReconfigureDepth;
        return 1;
    }
    // The guard adds itself to the same counter that Calc uses. From here on a new block sees a
    // count above 1 and backs out, while a block already running keeps the count at 2 until it
    // ends, and the loop waits for that.
    InterlockedIncrement(&m_nBusy);
    const ULONGLONG deadline = GetTickCount64() + g_dwReconfigureTimeout;
    while (m_nBusy > 1) {
        if (GetTickCount64() >= deadline) {
            InterlockedDecrement(&m_nBusy);
            return AE_ERR_TIMEOUT;
        }
        Sleep(1);
    }
    // The depth is raised before the busy count is released. In the opposite order a block could
    // enter between the two steps and process while the members are being changed.
    ++m_nReconfigureDepth;
    InterlockedDecrement(&m_nBusy);
    return 1;
}

void CAEChannelGrouperChain::SetReconfigureTimeout(DWORD milliseconds) {
    g_dwReconfigureTimeout = milliseconds;
}

void CAEChannelGrouperChain::EndReconfigure(int entry) {
    if (entry > 0 && m_nReconfigureDepth > 0) --m_nReconfigureDepth;
}

// --- members ---

void CAEChannelGrouperChain::SetGroupChannels(int channels, int presetNumber) { // 169
    CGrouperReconfigure guard(this);
    if (guard.Failed()) return;
    CMemberWalk walk(this);
    if (channels >= 0 && channels <= AE_MAX_CHANNELS) m_ChannelMap.count = channels;
    if (presetNumber >= 0) m_nMemberPreset = presetNumber;
    InterlockedExchange(&m_nPendingChannels, -1);
    OnReset();
}

// Carries out the channel count that Calc left behind on an audio thread; -1 means that none is
// waiting. The exchange reads and clears the request in one step, so a request stored a moment
// later is not lost. Off the main thread the request stays where it is for a later call.
void CAEChannelGrouperChain::ApplyPendingRebuild() {
    if (!IsOnMainThread()) return;
    const LONG pending = InterlockedExchange(&m_nPendingChannels, -1);
    if (pending >= 0) SetGroupChannels(pending, -1);
}

void CAEChannelGrouperChain::ApplyMemberPreset(IAudioEffect* member) {
    const int p = m_nMemberPreset;
    if (p >= 0 && member->IsDspDllEffect() && member->HasPreset(p, 0)) member->SelectPreset(p, 0, 0);
    member->TestChangedFlag(true, true);
}

// New members copy the format of the first member, or the grouper's own format while the chain is
// empty. They get one channel each, except the first member in single-group mode, which keeps the
// full channel count. The flag passed to NewAudioEffect stops the factory from wrapping such a
// multichannel member in another grouper.
IAudioEffect* CAEChannelGrouperChain::CreateMember(bool singleGroup, bool* keepCount) {
    IAudioEffect* members[AE_MAX_CHANNELS];
    AudioEffectFormat format = CollectMembers(members) > 0 ? *members[0]->GetFormat() : m_Format;
    if (!singleGroup || !*keepCount) format.channels = 1;
    format.host = m_pHost;
    IAudioEffect* member = NewAudioEffect(m_nEffectID, &format, kCreateNoGrouper, m_pHost);
    if (!member) return nullptr;
    ApplyMemberPreset(member);
    member->SetSwitchBits(kSwitchMember, true);
    const int layout = member->GetFormat()->layout;
    member->SetProperty(kInputLayout, layout);
    member->SetProperty(kOutputLayout, layout);
    return member;
}

// Makes the number of members equal the map's channel count: surplus members go from the end, the
// remaining ones are reset, and missing ones are appended. Member index and channel number
// therefore stay the same for those that survive. With 6 members and a count of 2, members 5, 4, 3
// and 2 are removed. Flags and groups then start afresh, with channel 0 selected if there is a
// member.
void CAEChannelGrouperChain::OnReset() { // 268
    CGrouperReconfigure guard(this);
    if (guard.Failed()) return;
    CMemberWalk walk(this);
    const int channels = m_ChannelMap.count;
    IAudioEffect* members[AE_MAX_CHANNELS];

    for (int n = GetEffectCountEx(); n > channels; --n) {
        IAudioEffect* last = m_members.GetLast();
        // Stopping on a failed removal keeps the loop from trying the same member forever.
        if (!last || RemoveEffect(last, true) < 0) break;
    }

    for (int i = 0, n = CollectMembers(members); i < n; ++i) {
        IAudioEffect* member = members[i];
        member->Reset();
        ApplyMemberPreset(member);
        const int layout = member->GetFormat()->layout;
        member->SetProperty(kInputLayout, layout);
        member->SetProperty(kOutputLayout, layout);
    }

    const bool singleGroup = IsSingleGroupMode();
    if (m_nEffectID != kNullEffectId) {
        // Only the very first member of an empty chain may keep the format's channel count. Once
        // it has been appended, the flag is cleared and later members are created with a single
        // channel.
        bool keepCount = singleGroup && GetEffectCountEx() == 0;
        while (GetEffectCountEx() < channels) {
            IAudioEffect* member = CreateMember(singleGroup, &keepCount);
            if (!member || AppendEffect(member) < 0) break;
            if (GetEffectCountEx() == 1) keepCount = false;
        }
    }

    CalcDelay(true);
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        m_ChannelMap.channels[i].flags = 0;
        // Single-group mode gives all entries group 0, including those beyond the count, so the
        // map is already in the form that CopyMapIn produces.
        m_ChannelMap.channels[i].group = singleGroup ? 0 : i;
    }
    if (CollectMembers(members) > 0) {
        m_ChannelMap.channels[0].flags |= AE_CHANNEL_SELECTED;
        if (members[0]->TestCapabilities(kCapShared)) SetCapabilities(kCapShared);
    }
}

// Gives each leader as many channels as its group holds and each follower one channel. Groups 0,
// 0, 2 lead to counts of 2, 1 and 1. The answer is 6 when a leader's count had to change, which
// tells ApplyGrouping to prepare the leaders again, and AE_ERR_ARGUMENT when the map has more
// channels than there are members.
int CAEChannelGrouperChain::ValidateGroups() {
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    const int n = CollectMembers(members);
    int answer = 0;
    for (int i = 0; i < m_ChannelMap.count; ++i) {
        if (i >= n) return AE_ERR_ARGUMENT;
        int size = 1;
        if (m_ChannelMap.channels[i].group == i) {
            size = 0;
            for (int k = i; k < m_ChannelMap.count; ++k)
                if (m_ChannelMap.channels[k].group == i) ++size;
        }
        if (members[i]->GetChannelCount() != size) {
            members[i]->SetChannelCount(size);
            if (m_ChannelMap.channels[i].group == i) answer = 6;
        }
    }
    return answer;
}

// Makes the members follow the current map. Active leaders take over the changes, recalculate
// their delay and are marked for restart; while the grouper plays, leaders that became active are
// started and members that no longer lead an active group are stopped. A change of the set of
// playing members shifts the delays between groups, so it ends in a new alignment.
void CAEChannelGrouperChain::ApplyGrouping(int changeBits) {
    CGrouperReconfigure guard(this);
    if (guard.Failed()) return;
    CMemberWalk walk(this);
    const bool solo = IsSoloMode();
    int in = 0, out = 0;
    GetProperty(kInputLayout, &in);
    GetProperty(kOutputLayout, &out);
    const bool playing = PlaysLocally(this);
    const int validated = ValidateGroups();

    IAudioEffect* members[AE_MAX_CHANNELS];
    const int n = CollectMembers(members);
    bool align = false;
    for (int i = 0; i < n; ++i) {
        IAudioEffect* m = members[i];
        const bool active = LeadsActiveGroup(i, solo);
        if (!m->TestSwitchBits(kSwitchMember)) m->SetSwitchBits(kSwitchMember, true);
        if (active) {
            m->CallOnHook252(false);
            if (changeBits) m->OnApplyChanges(changeBits, 0);
            m->CalcDelay(true);
            if (validated == 6) {
                const AudioEffectFormat* f = m->GetFormat();
                m->PrepareBlock(f->channels, f->blockBytes, f->layout, false);
            }
            m->SetStateFlags(EFFECT_MEMBER_RESTART);
        }
        if (playing) {
            if (active && !PlaysLocally(m)) {
                m->SetProperty(kInputLayout, in);
                m->SetProperty(kOutputLayout, out);
                m->LocalPlayStart(0);
                m->SetStateFlags(EFFECT_MEMBER_RESTART);
                align = true;
            } else if (!active && PlaysLocally(m)) {
                m->LocalPlayStop();
                align = true;
            }
        }
        const int extra = CExtraDelayAccess::Get(m);
        // A negative extra delay cannot be served by holding a signal back: it means that the
        // member is now slower than the total the others were aligned to, so the totals are worked
        // out again.
        if (extra < 0 && extra != AE_DELAY_UNKNOWN) align = true;
    }
    if (align) AlignGroupDelays(1);
}

// --- play and processing ---

bool CAEChannelGrouperChain::SetActive(bool active, bool /*self*/, bool /*remember*/) { // 14
    CGrouperReconfigure guard(this);
    if (guard.Failed()) return true;
    return CAudioEffect::SetActive(active, false, false);
}

int CAEChannelGrouperChain::GlobalPlayStart(AudioEffectFormat* record) { // 186
    ApplyPendingRebuild();
    return CAudioEffChain::GlobalPlayStart(record);
}

int CAEChannelGrouperChain::ApplyBlockInfo(const AudioEffectFormat* record, bool a, int b) { // 155
    {
        IAudioEffect* members[AE_MAX_CHANNELS];
        CMemberWalk walk(this);
        for (int i = 0, n = CollectMembers(members); i < n; ++i)
            members[i]->ApplyBlockInfo(record, a, b);
    }
    return CAudioEffect::ApplyBlockInfo(record, a, b);
}

// Starts the grouper first and then the members. Each member gets the layouts and is made active,
// but only leaders of active groups are started, since followers are processed by their leader. If
// a step fails, the members already playing are stopped and the grouper's own start is undone, so
// a failed call leaves nothing half started.
int CAEChannelGrouperChain::LocalPlayStart(int flags) { // 188
    ApplyPendingRebuild();
    int result = CAudioEffect::LocalPlayStart(flags);
    if (result < 0) return result;
    Lock(AE_LOCK_CHAIN_LAYOUTS, true);
    {
        CGrouperReconfigure guard(this);
        if (guard.Failed()) {
            result = AE_ERR_TIMEOUT;
        } else {
            CMemberWalk walk(this);
            int in = 0, out = 0;
            GetProperty(kInputLayout, &in);
            GetProperty(kOutputLayout, &out);
            const bool solo = IsSoloMode();
            IAudioEffect* members[AE_MAX_CHANNELS];
            const int n = CollectMembers(members);
            int started = 0;
            for (int i = 0; i < m_ChannelMap.count && result >= 0; ++i) {
                if (i >= n) {
                    result = AE_ERR_ARGUMENT;
                    break;
                }
                IAudioEffect* m = members[i];
                if (!m->TestSwitchBits(kSwitchMember)) m->SetSwitchBits(kSwitchMember, true);
                m->SetProperty(kInputLayout, in);
                m->SetProperty(kOutputLayout, out);
                m->SetActive(true, false, false);
                if (LeadsActiveGroup(i, solo)) result = m->LocalPlayStart(flags);
                // Set even when the start of this member has just failed, so the rollback covers
                // it too. The rollback goes backwards and stops only the members that report local
                // playing.
                started = i + 1;
            }
            if (result < 0) {
                for (int i = started - 1; i >= 0; --i)
                    if (PlaysLocally(members[i])) members[i]->LocalPlayStop();
            }
        }
    }
    Unlock(AE_LOCK_CHAIN_LAYOUTS);
    if (result < 0)
        CAudioEffect::LocalPlayStop();
    else
        AlignGroupDelays(1);
    return result;
}

// This entry processes nothing and reports failure; the grouping work is done in Calc.
int CAEChannelGrouperChain::CalcFloat(float* /*data*/, int /*length*/, AudioEffectFillSource* /*source*/,
                                      CAEChannelBuffer* /*channels*/) { // 203
    return AE_ERR_FAILED;
}

// Processes one block. With channel buffers, each group goes to its leader and channels outside a
// soloed group are silenced; without them, the raw data goes to the first member alone. An audio
// thread that meets a reconfiguration, or another block in progress, returns 0 with the data
// untouched. Every ProcessGroup call overwrites the answer, so the result is that of the last
// group processed.
int CAEChannelGrouperChain::Calc(unsigned char* data, int length, int count, AudioEffectFillSource* source,
                                 CAEChannelBuffer* channels, CAEChannelBuffer* dryChannels) { // 202
    const bool mainThread = IsOnMainThread();
    if (!mainThread) {
        // The counter is raised before the depth is read. Either this block sees the guard and
        // leaves, or BeginReconfigure sees this block and waits for it. Both early and normal
        // exits must lower the counter again, or the next reconfiguration would run into its
        // timeout.
        if (InterlockedIncrement(&m_nBusy) > 1 || m_nReconfigureDepth > 0) {
            InterlockedDecrement(&m_nBusy);
            return 0;
        }
    }
    int answer = 0;
    int c = data ? 1 : 0;
    if (channels) {
        length = channels->GetValidLength();
        c = channels->GetChannelCount();
    }
    if (IsActive(false) && !IsSwitch1Set(false)) {
        // Groups run side by side, so a drift in delay or position is looked for before each
        // block. The value 3 both recalculates the delay and marks the leaders for restart.
        if (CheckGroupSync()) AlignGroupDelays(3);
        CMemberWalk walk(this);
        IAudioEffect* members[AE_MAX_CHANNELS];
        int n = CollectMembers(members);
        if (!channels) {
            if (n > 0) answer = members[0]->Calc(data, length, count, source, nullptr, nullptr);
        } else {
            // The smaller of the map's count and the block's channel count is used. A map of 8
            // with a block of 6 channels gives 6; with 8 members that calls for a rebuild to 6.
            int wanted = m_ChannelMap.count < c ? m_ChannelMap.count : c;
            if (wanted > AE_MAX_CHANNELS) wanted = AE_MAX_CHANNELS;
            // A block without channels leaves the members as they are.
            if (wanted > 0 && wanted != n) {
                // Members change on the main thread only; an audio thread leaves the rebuild to it.
                if (mainThread) {
                    SetGroupChannels(wanted, -1);
                    n = CollectMembers(members);
                } else {
                    InterlockedExchange(&m_nPendingChannels, wanted);
                }
            } else if (wanted == n) {
                // The members fit this block again, so a request left by an earlier block is
                // withdrawn before the main thread acts on it.
                InterlockedExchange(&m_nPendingChannels, -1);
            }
            // Until the main thread has done the rebuild, members and channels can differ in
            // number. The limit keeps both indexes within range, and channels beyond it are left
            // as they came.
            const int used = wanted < n ? wanted : n;
            const bool solo = IsSoloMode();
            for (int i = 0; i < used; ++i) {
                if (m_ChannelMap.channels[i].group != i) continue;
                if (solo && !LeadsActiveGroup(i, true)) {
                    // Silences the whole group, not just its leader's channel. Followers are
                    // skipped by the test above and would otherwise pass through unprocessed while
                    // another group is soloed.
                    for (int k = i; k < used; ++k)
                        if (m_ChannelMap.channels[k].group == i) channels->ZeroChannel(k);
                    continue;
                }
                ProcessGroup(i, used, members[i], channels, data, length, count, source, dryChannels,
                             &answer);
            }
        }
    }
    if (!mainThread) InterlockedDecrement(&m_nBusy);
    return answer;
}

// Collects the channels of one group in a buffer of their own, lets the leader process it and
// measures the result. Channels are packed without gaps: with groups 0, 1, 0 the group of channel
// 0 gets host channels 0 and 2 as its channels 0 and 1. A leader that is not playing yet is given
// the layouts and started first.
void CAEChannelGrouperChain::ProcessGroup(int first, int end, IAudioEffect* leader, CAEChannelBuffer* host,
                                          unsigned char* data, int length, int count,
                                          AudioEffectFillSource* source, CAEChannelBuffer* dryChannels,
                                          int* answer) {
    int in = 0, out = 0;
    GetProperty(kInputLayout, &in);
    GetProperty(kOutputLayout, &out);
    if (!PlaysLocally(leader)) {
        leader->SetProperty(kInputLayout, in);
        leader->SetProperty(kOutputLayout, out);
        leader->LocalPlayStart(0);
    }
    m_GroupBuffer.Clear();
    m_GroupInfo.count = 0;
    m_GroupInfo.reserved = 0;
    std::memset(m_GroupInfo.area1, 0, sizeof m_GroupInfo.area1);
    std::memset(m_GroupInfo.area2, 0, sizeof m_GroupInfo.area2);
    std::memset(m_GroupInfo.values, 0, sizeof m_GroupInfo.values);
    // The host's per-channel values are used only if its extra data carries the expected tag. They
    // move with their channels, so in the packed group the value of host channel 2 may stand in
    // slot 1.
    const AudioEffectGroupInfo* hostInfo = static_cast<const AudioEffectGroupInfo*>(host->GetExtra());
    if (hostInfo && hostInfo->tag != kMapTag) hostInfo = nullptr;

    int attached[AE_MAX_CHANNELS];
    int k = 0;
    for (int ch = first; ch < end; ++ch) {
        if (m_ChannelMap.channels[ch].group != first) continue;
        void* block = host->GetChannel(ch);
        // A channel without a block, or one that the buffer refuses, is left out and k does not
        // advance, so the packed channels stay contiguous and match the attached list.
        if (!block || !m_GroupBuffer.SetChannel(k, block, host->GetValidLength())) continue;
        if (hostInfo) m_GroupInfo.values[k] = hostInfo->values[ch];
        attached[k++] = ch;
    }
    *answer = leader->Calc(data, length, count, source, &m_GroupBuffer, dryChannels);

    // The leader may have changed the valid length, so the peak is taken over the shorter of the
    // two lengths. The output layout decides whether the samples are read as float or as 16-bit.
    int bytes = m_GroupBuffer.GetValidLength();
    if (host->GetValidLength() < bytes) bytes = host->GetValidLength();
    for (int i = 0; i < k; ++i)
        m_ChannelMap.channels[attached[i]].level =
            PeakLevel(host->GetChannel(attached[i]), bytes, (out & AE_LAYOUT_FLOAT) != 0);
    m_GroupBuffer.Clear();
}

// --- delays ---

int CAEChannelGrouperChain::QueryDelayHook(AudioEffectDelayRecord* record) { // 274
    if (record) record->delay = 0;
    int in = 0, out = 0;
    GetProperty(kInputLayout, &in);
    GetProperty(kOutputLayout, &out);
    int delay = 0;
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    for (int i = 0, n = CollectMembers(members); i < n; ++i) {
        members[i]->SetProperty(kInputLayout, in);
        members[i]->SetProperty(kOutputLayout, out);
        const int d = members[i]->CalcDelay(true);
        if (i < m_ChannelMap.count && m_ChannelMap.channels[i].group == i && d != AE_DELAY_UNKNOWN &&
            d > delay)
            delay = d;
    }
    if (record) record->delay = delay;
    return delay;
}

// Gives each leader the extra delay that brings it up to the grouper's total: with a total of 512,
// a leader at 128 gets 384 and one at 512 gets 0. Followers get 0. Bit 1 of the flags recalculates
// the total first, and bit 2 marks the leaders for restart.
void CAEChannelGrouperChain::AlignGroupDelays(int flags) {
    CMemberWalk walk(this);
    if (flags & 1) CalcDelay(true);
    const int total = GetDelay(true, true);
    int in = 0, out = 0;
    GetProperty(kInputLayout, &in);
    GetProperty(kOutputLayout, &out);
    IAudioEffect* members[AE_MAX_CHANNELS];
    for (int i = 0, n = CollectMembers(members); i < n; ++i) {
        IAudioEffect* m = members[i];
        if (i >= m_ChannelMap.count || m_ChannelMap.channels[i].group != i) {
            CExtraDelayAccess::Set(m, 0);
            continue;
        }
        int d = m->GetDelay(true, true);
        // An unknown delay is calculated once with the current layouts. If it is still unknown it
        // counts as 0, so the marker value never enters the subtraction.
        if (d == AE_DELAY_UNKNOWN) {
            m->SetProperty(kInputLayout, in);
            m->SetProperty(kOutputLayout, out);
            m->CalcDelay(true);
            d = m->GetDelay(true, true);
            if (d == AE_DELAY_UNKNOWN) d = 0;
        }
        CExtraDelayAccess::Set(m, (total == AE_DELAY_UNKNOWN ? 0 : total) - d);
        if (flags & 2) m->SetStateFlags(EFFECT_MEMBER_RESTART);
    }
}

// Returns 0 when the leaders of active groups agree, otherwise the reason: 1 for a negative extra
// delay, 2 for a delay that differs from the grouper's total, 3 for positions that differ from the
// first leader's. It stops at the first mismatch, and Calc reacts to each of them in the same way.
int CAEChannelGrouperChain::CheckGroupSync() {
    IAudioEffect* members[AE_MAX_CHANNELS];
    CMemberWalk walk(this);
    const int n = CollectMembers(members);
    const bool solo = IsSoloMode();
    const int total = GetDelay(true, true);
    bool first = true;
    long long position = 0;
    for (int i = 0; i < n && i < m_ChannelMap.count; ++i) {
        if (!LeadsActiveGroup(i, solo)) continue;
        IAudioEffect* m = members[i];
        const int extra = CExtraDelayAccess::Get(m);
        if (extra < 0 && extra != AE_DELAY_UNKNOWN) return 1;
        if (m->GetDelay(false, true) != total) return 2;
        const long long p = m->GetPosition(0);
        if (!first && p != position) return 3;
        first = false;
        position = p;
    }
    return 0;
}

// --- persistence of the map ---

int CAEChannelGrouperChain::UpdateParameterData(bool save) { // 48
    float flags[AE_MAX_CHANNELS], groups[AE_MAX_CHANNELS];
    if (save) {
        for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
            flags[i] = static_cast<float>(m_ChannelMap.channels[i].flags & kFlagsStored);
            groups[i] = static_cast<float>(m_ChannelMap.channels[i].group);
        }
        SetParameterBufferData(AE_GROUPER_BUFFER_FLAGS, flags, sizeof flags, true);
        SetParameterBufferData(AE_GROUPER_BUFFER_GROUPS, groups, sizeof groups, true);
        return 1;
    }
    std::memset(flags, 0, sizeof flags);
    std::memset(groups, 0, sizeof groups);
    if (CAudioParameterBuffer* b = FindParameterBuffer(AE_GROUPER_BUFFER_FLAGS)) {
        b->CopyOut(flags, sizeof flags, 0, 1);
        GiveBackParameterBuffer(b);
    }
    if (CAudioParameterBuffer* b = FindParameterBuffer(AE_GROUPER_BUFFER_GROUPS)) {
        b->CopyOut(groups, sizeof groups, 0, 1);
        GiveBackParameterBuffer(b);
    }
    AudioEffectChannelMap map = m_ChannelMap;
    map.count = GetEffectCountEx();
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        map.channels[i].flags = std::isfinite(flags[i]) ? static_cast<int>(flags[i]) & kFlagsStored : 0;
        // A group number that is not finite or is implausibly large makes the channel its own
        // group. CopyMapIn then turns whatever numbers remain into the leader form.
        map.channels[i].group =
            std::isfinite(groups[i]) && std::fabs(groups[i]) < 1e6f ? static_cast<int>(groups[i]) : i;
    }
    CopyMapIn(&map);
    return 1;
}

int CAEChannelGrouperChain::LoadRIFF(HMMIO hmmio, MMCKINFO* parent,
                                     const AudioEffectRIFFHeader* header) { // 111
    const int result = CAudioEffChain::LoadRIFF(hmmio, parent, header);
    // A refused record has put the buffers back; the map stays as it was.
    if (result == 1) UpdateParameterData(false);
    return result;
}

// The map lives outside the parameter buffers, so it is written into them first; otherwise the
// base class would save the grouping of an earlier call.
int CAEChannelGrouperChain::SaveRIFF(HMMIO hmmio, bool saveAlternate, int version) { // 112
    UpdateParameterData(true);
    return CAudioEffChain::SaveRIFF(hmmio, saveAlternate, version);
}

// The map travels to the copy through the parameter buffers: this object writes them before
// cloning, and the copy reads them back once its members are marked. A result that is not a
// grouper is released and reported as nullptr.
IAudioEffect* CAEChannelGrouperChain::Clone(int flags) { // 182
    UpdateParameterData(true);
    IAudioEffect* copy = CAudioEffChain::Clone(flags);
    if (!copy || copy == this) return copy;
    if (copy->GetEffectKind() != AE_KIND_GROUPER) {
        copy->Release(false);
        return nullptr;
    }
    copy->LockEffects();
    for (int i = 0, n = copy->GetEffectCountEx(); i < n; ++i)
        if (IAudioEffect* member = copy->GetEffectAt(i)) member->SetSwitches(kSwitchMember, true);
    copy->UnlockEffects();
    copy->UpdateParameterData(false);
    return copy;
}

// --- dialog commands ---

void CAEChannelGrouperChain::ApplySpeakerLayout(int layout) { // 175
    IAudioHostSpeakerService* service = SpeakerService();
    if (!service) return;
    CGrouperReconfigure guard(this);
    if (guard.Failed()) return;
    CMemberWalk walk(this);
    AudioEffectChannelMap map = m_ChannelMap;
    if (!service->ApplySpeakerLayout(layout, &map)) return;
    CopyMapIn(&map);
    if (HWND dialog = AfxGetOwnWindowHandle(m_pDialogWindow))
        if (IsWindow(dialog))
            SendMessageA(dialog, AE_GROUPER_MESSAGE,
                         reinterpret_cast<WPARAM>(static_cast<IAudioEffect*>(this)), kSpeakerLayoutApplied);
    ApplyGrouping(16);
}

// Takes over a map in which channel a was changed. When a joins or leaves a group, settings are
// copied so that the sound carries over: if channel 1 joins group 0 while channel 0 stays
// selected, member 1 takes the settings of member 0; if it leaves unselected, its member starts
// from those of its old leader. The caller must have checked that a is a valid channel.
void CAEChannelGrouperChain::MenuChannelChanged(AudioEffectChannelMap* map, int a) {
    const int g = m_ChannelMap.channels[a].group;
    const int e = SelectedChannel();
    AudioEffectChannelMap incoming = *map;
    const bool oldSolo = (m_ChannelMap.channels[a].flags & AE_CHANNEL_SOLO) != 0;

    // The new map in the grouper's form, for h, f and the group sizes.
    AudioEffectChannelMap before = m_ChannelMap;
    CopyMapIn(&incoming);
    AudioEffectChannelMap after = m_ChannelMap;
    // The old map is put back while settings are copied, so the live map changes only once the
    // source and target have been chosen from both states.
    m_ChannelMap = before;
    const int h = after.channels[a].group;
    int f = 0;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i)
        if (after.channels[i].flags & AE_CHANNEL_SELECTED) {
            f = i;
            break;
        }
    const bool s = (after.channels[a].flags & AE_CHANNEL_SELECTED) != 0;
    if (e != f) m_bSelectionChanged = true;

    int sizeBefore = 0, sizeAfter = 0;
    for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
        sizeBefore += before.channels[i].group == g ? 1 : 0;
        sizeAfter += after.channels[i].group == h ? 1 : 0;
    }
    // If the channel keeps its group and the group its size, only flags or levels are taken over,
    // and the cost of regrouping and restarting members is avoided.
    if (g == h && sizeBefore == sizeAfter) {
        m_ChannelMap = after;
    } else {
        IAudioEffect* members[AE_MAX_CHANNELS];
        const int n = CollectMembers(members);
        auto member = [&](int i) { return i >= 0 && i < n ? members[i] : nullptr; };
        IAudioEffect* target = nullptr;
        IAudioEffect* source = nullptr;
        if (s) {
            if (h == f && f != e) {
                target = member(a);
                source = member(e);
            } else if (a != h) {
                target = member(a);
                source = member(h);
            }
        } else if (a == h) {
            target = member(g == h ? f : h);
            source = member(g != h ? g : e);
        }
        if (target && source && target != source) target->CopySettings(source, 0x102);
        m_ChannelMap = after;
        ApplyGrouping(16);
    }
    // The service hears of the map only when the solo state of this channel changed. It receives
    // the caller's map, not the normalized copy.
    const bool newSolo = (m_ChannelMap.channels[a].flags & AE_CHANNEL_SOLO) != 0;
    if (oldSolo != newSolo)
        if (IAudioHostSpeakerService* service = SpeakerService())
            service->NotifyChannelMap(0, this, map, kSoloNoticeArgument);
    MarkGroupLeaders();
}

bool CAEChannelGrouperChain::DoGroupPresetMenu(CWnd* dialog, CWnd* owner, AudioEffectChannelMap* map,
                                               AudioEffectGroupPresetMenu* menu, int channel,
                                               int command) try { // 174
    AFX_MANAGE_ENTRY();
    m_bSelectionChanged = false;
    if (AfxGetOwnWindowHandle(dialog) || (dialog && !AfxIsOwnWindowObject(dialog)))
        m_pDialogWindow = dialog; // a token
    if (!map) return false;
    const bool channelValid = channel >= 0 && channel < m_ChannelMap.count && channel < AE_MAX_CHANNELS;
    switch (command) {
    // Hands the peak levels of the last processed blocks to the caller's map. Nothing in the
    // grouper changes, so the answer is false.
    case 5: {
        const int n = m_ChannelMap.count < AE_MAX_CHANNELS ? m_ChannelMap.count : AE_MAX_CHANNELS;
        for (int i = 0; i < n; ++i)
            map->channels[i].level = m_ChannelMap.channels[i].level;
        return false;
    }
    case 2:
        CopyMapIn(map);
        ApplySwitch1Flags();
        return true;
    case 1:
        if (channelValid) {
            CGrouperReconfigure guard(this);
            if (!guard.Failed()) {
                CMemberWalk walk(this);
                if (IAudioHostSpeakerService* service = SpeakerService())
                    service->NotifyChannelMap(0, this, map, kSoloNoticeArgument);
                CopyMapIn(map);
                ApplyGrouping(16);
            }
        }
        break;
    case 0:
        // MenuChannelChanged indexes the map with this channel without checking it, so the range
        // test has to stay in front.
        if (channelValid) {
            CGrouperReconfigure guard(this);
            if (!guard.Failed()) {
                CMemberWalk walk(this);
                MenuChannelChanged(map, channel);
            }
        }
        break;
    case 3:
        GroupPresetMenu(owner, menu);
        break;
    default:
        return false;
    }
    // True tells the caller that the selected channel moved to another one. The window rectangle
    // is recorded at that point for the dialog that gave the command.
    if (!m_bSelectionChanged) return false;
    if (HWND window = AfxGetOwnWindowHandle(dialog)) GetWindowRect(window, &m_rcDialog);
    return true;
} catch (...) {
    AfxDeleteCurrentException();
    return false;
}

// --- editor ---

int CAEChannelGrouperChain::OnShowGUI(AudioEffectGUIRequest* request) { // 279
    ApplyPendingRebuild();
    AudioEffectGUIRequest own;
    // Without a request a local one is used, with no particular channel and no position. It lives
    // on the stack, so it is valid only until this method returns.
    if (!request) {
        std::memset(&own, 0, sizeof own);
        own.channel = -1;
        own.reserved12 = -1;
        own.x = own.y = AE_POSITION_UNSET;
        request = &own;
    }
    request->owner = this;
    int x = AE_POSITION_UNSET, y = AE_POSITION_UNSET;
    const int selected = SelectedChannel();
    if (request->channel >= 0 && request->channel < m_ChannelMap.count &&
        m_ChannelMap.channels[request->channel].group != m_ChannelMap.channels[selected].group) {
        if (IAudioEffect* current = GetMemberForChannel(m_ChannelMap.channels[selected].group)) {
            current->SetGUIPosition(AE_POSITION_UNSET, AE_POSITION_UNSET);
            current->GetGUIPos(&x, &y);
            current->UpdateGUI(nullptr);
        }
        const int group = m_ChannelMap.channels[request->channel].group;
        for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
            int& flags = m_ChannelMap.channels[i].flags;
            // The whole group of the requested channel becomes selected and all other entries lose
            // the flag, including those beyond the channel count.
            flags = m_ChannelMap.channels[i].group == group && i < m_ChannelMap.count
                        ? flags | AE_CHANNEL_SELECTED
                        : flags & ~AE_CHANNEL_SELECTED;
        }
    }
    int answer = AE_ERR_ARGUMENT;
    constexpr int kMaxRounds = AE_MAX_CHANNELS + 1;
    // While an editor is open, DoGroupPresetMenu can move the selection to another group. The loop
    // then opens the editor of the new leader at the position of the old one, and it ends when
    // ShowGUI returns without such a change. The round limit keeps a selection that changes every
    // time from looping without end.
    for (int round = 0; round < kMaxRounds; ++round) {
        m_bSelectionChanged = false;
        IAudioEffect* leader = GetMemberForChannel(m_ChannelMap.channels[SelectedChannel()].group);
        if (!leader) return AE_ERR_ARGUMENT;
        if (!leader->TestSwitchBits(kSwitchOwnEditor)) {
            leader->SetActive(true, false, false);
            if (!request->keepSwitch1) leader->SetSwitch1(false, false, false);
        }
        // The remembered position is used only if the request does not name one itself.
        if (x != AE_POSITION_UNSET && y != AE_POSITION_UNSET && request->x == AE_POSITION_UNSET)
            leader->SetGUIPos(x, y);
        answer = leader->ShowGUI(request);
        if (answer != 1) m_pDialogWindow = nullptr;
        if (!m_bSelectionChanged) break;
        leader->GetGUIPos(&x, &y);
    }
    return answer;
}
