// The effect chain: membership, admission and insertion, removal with parking, replacement and moves,
// member queries, the id array, rebuilding, copies, settings snapshots and RIFF records.
#include "source/audioeffects/chain/AudioEffChain.h"
#include "source/audioeffects/persistence/AudioEffectRIFFReader.h"
#include "source/audioeffects/persistence/AudioEffectRIFFVersion.h"

#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/processing/AELayoutConvert.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "dspdll/services/IAudioEffectHost.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr int kChainCapabilities = 0x3;
constexpr int kChainObjectSize = 3424;
constexpr int kPropertyInputLayout = 4;
constexpr int kPropertyOutputLayout = 5;

// A chain set to more than one channel admits plain effects and sub-chains only with this
// capability, and a grouper asks for it when a plain effect is inserted at an anchor.
constexpr int kCapMultichannelMember = 0x10000;
constexpr int kCapMultichannel = 0x20000;
// Searches with kFindSkipHidden pass over effects with this capability, unless kFindShowHidden is
// given and the effect has kCapHiddenShown too.
constexpr int kCapHidden = 0x80;
constexpr int kCapHiddenShown = 0x800000;
// Members with this capability are neither counted nor written by SaveRIFF.
constexpr int kCapNotSaved = 0x2000;
constexpr int kCapKeepOnReformat = 0x4000;
constexpr int kCapGrouperRecord = 0x40000;

constexpr std::uint32_t kMemberRecordClearedFlags = 0x2 | 0x4 | 0x8;
constexpr int kPositionDuringPlay = -100;
constexpr int kCommandInserted = 8;

// FindFirstEffect / FindNextEffect flags.
constexpr int kFindSkipHidden = 0x8;
// Compares the family of the direct members and does not look inside them.
constexpr int kFindFamilyOnly = 0x10;
constexpr int kFindReadyOnly = 0x20;
// A search without this flag may build a missing effect that the id array lists. Code that merely
// wants to know whether an effect is there has to pass it.
constexpr int kFindNoCreate = 0x40;
constexpr int kFindIntoGroupers = 0x100;
constexpr int kFindShowHidden = 0x400;
// Answers each direct member in turn, without the hidden and ready tests.
constexpr int kSelectorAll = 4;
constexpr int kSelectorChain = 1;

constexpr int kConverterFamily = 140;
constexpr int kReformatConvertersOnly = 0x1;
constexpr int kReformatKeepFlagged = 0x2;
constexpr int kNestedChainId = 150;

// CopySettings flags.
constexpr int kCopyTakeUnchanged = 0x1;
constexpr int kCopyMergeBoth = 0x2;
constexpr int kCopyKeepSubChains = 0x4;
constexpr int kCopyDropMissing = 0x8;
constexpr int kCopyOwnParameters = 0x10;
constexpr int kCopyConverters = 0x80;

// Clone flags.
constexpr int kCloneCopy = 0x4;
constexpr int kCloneReleasePartner = 0x20;
constexpr int kCloneMarkChanged = 0x8000;

// Settings list.
constexpr int kListHeaderWords = 5;
// Length of the placeholder entry written for a member whose own list has three words or fewer.
constexpr int kShortMemberWords = 4;

// RIFF.
const FOURCC kAFXE = mmioFOURCC('A', 'F', 'X', 'E');
const FOURCC kFXHD = mmioFOURCC('F', 'X', 'H', 'D');
const FOURCC kAFXP = mmioFOURCC('A', 'F', 'X', 'P');
const FOURCC kFXUL = mmioFOURCC('F', 'X', 'U', 'L');
constexpr std::int32_t kMultichannelIdBit = 0x10000000;
// Removes the top four bits, the grouper mark among them: 0x10000096 becomes 0x96, which is 150.
constexpr std::int32_t kRecordIdMask = 0x0FFFFFFF;
constexpr std::uint32_t kSwitchGUIVisible = 0x800;
constexpr int kMemberCreateFlags = 34;
constexpr int kGrouperMemberCreateFlags = 36;
// Chains inside chains, far deeper than any host nests them: records, snapshots and member searches
// that go deeper are refused before the nesting can exhaust the stack.
constexpr int kMaxChainNesting = 32;
// Kept per thread, so that records read on two threads at the same time do not add up to a false
// depth.
thread_local int t_recordNesting = 0;   // chain records being read inside chain records
thread_local int t_snapshotNesting = 0; // chain snapshots being applied inside chain snapshots

// One level of a nesting, counted for as long as it lives.
class CNestingLevel {
public:
    explicit CNestingLevel(int& depth) : m_depth(depth) { ++m_depth; }
    ~CNestingLevel() { --m_depth; }
    CNestingLevel(const CNestingLevel&) = delete;
    CNestingLevel& operator=(const CNestingLevel&) = delete;
    // The outermost level already counts as 1, so 32 levels pass and the 33rd is refused.
    bool TooDeep() const { return m_depth > kMaxChainNesting; }

private:
    int& m_depth;
};

bool IsConverterMember(int id) {
    return id == AE_ID_SHORT_FLOAT_CONVERTER || IsEffectInFamily(id, kConverterFamily);
}

// True when effect is container itself or a member of it at any depth: inserting container into effect
// would make a chain its own member, and every walk over it would recurse without end.
bool HoldsOrIs(IAudioEffect* container, IAudioEffect* effect, int depth = 0) {
    if (container == effect) return true;
    const int kind = container->GetEffectKind();
    if (depth >= kMaxChainNesting ||
        (kind != AE_KIND_CHAIN && kind != AE_KIND_SUBCHAIN && kind != AE_KIND_GROUPER))
        return false;
    bool found = false;
    container->LockEffects();
    // Members are fetched by index, so the loop carries no cursor position that the recursive call
    // could move. A null answer marks the end.
    for (int i = 0; !found; ++i) {
        IAudioEffect* m = container->GetEffectAt(i);
        if (!m) break;
        found = HoldsOrIs(m, effect, depth + 1);
    }
    container->UnlockEffects();
    return found;
}

// With take false the object does nothing, which lets a method lock by condition and still leave
// through any return. The code given to Lock is kept, because Unlock needs the same one.
class CChainLock {
public:
    CChainLock(IAudioEffect* effect, int code, bool take = true)
        : m_pEffect(take ? effect : nullptr), m_nCode(code) {
        if (m_pEffect) m_pEffect->Lock(code, true);
    }
    ~CChainLock() {
        if (m_pEffect) m_pEffect->Unlock(m_nCode);
    }
    CChainLock(const CChainLock&) = delete;
    CChainLock& operator=(const CChainLock&) = delete;

private:
    IAudioEffect* m_pEffect;
    int m_nCode;
};

} // namespace

// Replaces a wrapper by the effect inside it, so that the anchor can be compared with list
// members. Other effects get one more reference. Each call needs a DropChainArgument, which gives
// one reference back in either case.
IAudioEffect* HoldChainArgument(IAudioEffect* effect) {
    if (!effect) return nullptr;
    if (effect->GetEffectKind() == AE_KIND_WRAPPER) return effect->GetSubEffect();
    effect->Clone(0);
    return effect;
}

void DropChainArgument(IAudioEffect* effect) {
    if (effect) effect->Release(false);
}

IAudioEffect* CreateEffectChain(AudioEffectFormat* record) {
    return new (std::nothrow) CAudioEffChain(0, kChainCapabilities, record);
}

// --- construction ---

CAudioEffChain::CAudioEffChain(int switches, int capabilities, const AudioEffectFormat* record)
    : CAudioEffect(switches, capabilities, record), m_members(false, true, false) {
    m_nEffectID = AE_ID_CHAIN;
    // Walks from the host's audio threads need the host from the start, not only after SetHost.
    m_members.SetHost(m_pHost);
}

CAudioEffChain::~CAudioEffChain() {
    delete[] m_pChainIDs;
    m_pChainIDs = nullptr;
    m_nChainIDCount = 0;
    delete m_pIntermediate;
    m_pIntermediate = nullptr;
    delete m_pBlockBuffer;
    m_pBlockBuffer = nullptr;
    // Parked members that are idle by now give up the list's reference here, while the list still
    // exists.
    WaitMembersIdle();
}

int CAudioEffChain::GetEffectID(bool /*deep*/) { // 23
    return m_nEffectID;
}

int CAudioEffChain::GetEffectKind() { // 25
    return AE_KIND_CHAIN;
}

int CAudioEffChain::GetObjectSize() { // 251
    return kChainObjectSize;
}

int CAudioEffChain::ValidateGroups() {
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffChain::GetChainChannels() { // 120
    return m_nChainChannels;
}

void CAudioEffChain::SetChainChannels(int channels) { // 121
    m_nChainChannels = channels;
}

// Without a host the index is 0, and FindEffect, which locks for negative indices, then takes no
// lock.
int CAudioEffChain::HostThreadIndex() const {
    return m_pHost ? m_pHost->GetThreadIndex() : 0;
}

// A snapshot of the list for loops that remove or insert members, since such changes would disturb
// a walk in progress. The pointers carry no references of their own.
std::vector<IAudioEffect*> CAudioEffChain::Members() {
    std::vector<IAudioEffect*> members;
    CMemberWalk walk(this);
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        members.push_back(m);
    return members;
}

// --- release and parking ---

int CAudioEffChain::Release(bool force) { // 7
    {
        // The inner scope gives the lock back before the base class release, which may delete this
        // object.
        CChainLock lock(this, AE_LOCK_CHAIN_RELEASE);
        const bool deferred = (m_dwStateFlags & EFFECT_RELEASE_DEFERRED) != 0;
        // Members leave with the chain's last reference. When the chain itself was already closed
        // with EFFECT_RELEASE_DEFERRED they are gone, and force empties it whatever the count.
        if ((!deferred && GetRefCount() == 1) || force) RemoveAllEffects(false);
    }
    return CAudioEffect::Release(force);
}

// Settles the references of a member that was just parked. The parked entry must be good for
// exactly one Release in WaitMembersIdle, so a caller who wants to keep the member gets an
// additional reference.
void CAudioEffChain::KeepParked(IAudioEffect* member, bool release) {
    if (!release) {
        member->Clone(0); // the list's reference goes to the caller
        return;
    }
    if (member->GetRefCount() == 1) {
        // The flag has to be set before the release, because it is what keeps the object allocated
        // when its count drops to 0.
        member->SetStateFlags(EFFECT_RELEASE_DEFERRED);
        member->Release(false); // closes it; it stays allocated until Release(true)
    }
    // Held elsewhere too: the list's reference stays with the parked entry until the member is idle.
}

// A member removed with release that someone else holds and no call is inside: the chain's reference
// can go at once.
bool CAudioEffChain::DropsAtOnce(IAudioEffect* member, bool release) {
    return release && member->GetRefCount() > 1 && member->GetEntryCount() == 0;
}

// Frees the parked members that nothing uses any more and answers how many had to stay.
int CAudioEffChain::WaitMembersIdle() {
    int held = 0;
    for (IAudioEffect* m = m_members.GetFirstParked(); m;) {
        const bool deferred = (m->GetStateFlags() & EFFECT_RELEASE_DEFERRED) != 0;
        // A deferred member should have a count of 0 after KeepParked. Any other count means that
        // someone has taken a reference since, so its memory may not go yet.
        if (deferred && m->GetRefCount() != 0) {
            ++held; // held elsewhere
            m = m_members.GetNextParked();
            continue;
        }
        if (m->GetStateFlags() & EFFECT_LOCAL_PLAYING)
            for (int i = 0; i < 999 && m->GetEntryCount() > 0; ++i)
                Sleep(1);
        if ((m->GetStateFlags() & EFFECT_LOCAL_PLAYING) && m->GetEntryCount() > 0) {
            ++held; // still inside a processing call: stays parked for the next stop
            m = m_members.GetNextParked();
            continue;
        }
        // The entry is unlinked before the release, as the list may not point at a member that has
        // been freed. A deferred member needs the forced release, the others just lose the list's
        // reference.
        m_members.TakeParked();
        m->Release(deferred);
        m = m_members.GetNextParked();
    }
    return held;
}

// Counts the parked members, not the present ones. GetEffectCountEx gives the number of members in
// the chain.
int CAudioEffChain::GetEffectCount() { // 132
    return m_members.GetParkedCount();
}

// --- member walks ---

void CAudioEffChain::LockEffects() { // 135
    m_members.Lock(false);
}

void CAudioEffChain::UnlockEffects() { // 136
    m_members.Unlock(false);
}

int CAudioEffChain::GetEffectCountEx() { // 137
    CMemberWalk walk(this);
    return m_members.GetCount();
}

// Walks from the head for each call and answers null for a negative or too large index, which lets
// callers loop until null.
IAudioEffect* CAudioEffChain::GetEffectAt(int n) { // 138
    if (n < 0) return nullptr;
    CMemberWalk walk(this);
    IAudioEffect* m = m_members.GetFirst();
    for (int i = 0; m && i < n; ++i)
        m = m_members.GetNext();
    return m;
}

// Finds candidates by id and compares pointers, so another instance of the same effect does not
// count.
bool CAudioEffChain::HoldsDirectly(IAudioEffect* member) {
    CMemberWalk walk(this);
    const int id = member->GetEffectID(false);
    for (IAudioEffect* m = FindFirstEffect(id, kFindNoCreate); m; m = FindNextEffect(id, kFindNoCreate))
        if (m == member) return true;
    return false;
}

// --- insertion ---

int CAudioEffChain::AppendEffect(IAudioEffect* member) { // 122
    // The caller's reference passes to the chain, also on refusal, when InsertEffect releases it.
    // A caller must not release the member after a negative answer.
    return InsertEffect(member, nullptr, true, nullptr, false);
}

int CAudioEffChain::CreateAndInsertEffect(int effectId, IAudioEffect* anchor, bool after, int* positionValue,
                                          bool sendCommand) { // 123
    // A copy of the format, so the multichannel flag reaches the new effect without changing the
    // chain's own format.
    AudioEffectFormat record = m_Format;
    if (GetEffectKind() == AE_KIND_CHAIN && TestCapabilities(kCapMultichannel))
        record.flags |= AE_FORMAT_MULTICHANNEL;
    IAudioEffect* effect = NewAudioEffect(effectId, &record, 0, m_pHost);
    if (!effect) return AE_ERR_ARGUMENT;
    return InsertEffect(effect, anchor, after, positionValue, sendCommand);
}

// Layouts of a member about to be inserted in pull mode, from its future neighbours.
bool CAudioEffChain::PositionNeighbours(IAudioEffect* anchor, bool after, int* input, int* output) {
    CMemberWalk walk(this);
    IAudioEffect* before = nullptr;
    IAudioEffect* behind = nullptr;
    bool found = false;
    if (anchor) {
        // The loop leaves the list's cursor on the anchor, and the GetNext or GetPrev below steps
        // from there to the other neighbour.
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
            if (m == anchor) {
                found = true;
                break;
            }
    }
    if (found) {
        if (after) {
            before = anchor;
            behind = m_members.GetNext();
        } else {
            behind = anchor;
            before = m_members.GetPrev();
        }
    } else if (after) {
        before = m_members.GetLast();
    } else {
        behind = m_members.GetFirst();
    }
    // A neighbour with layout 0 has none set. The value passed in, the chain's own layout, then
    // stays.
    if (before && LayoutOf(before, kPropertyOutputLayout)) *input = LayoutOf(before, kPropertyOutputLayout);
    if (behind && LayoutOf(behind, kPropertyInputLayout)) *output = LayoutOf(behind, kPropertyInputLayout);
    return found;
}

// Runs in a fixed order: check admission, bring the member into the chain's play state, find the
// place, link it in. The reference to member is taken over in each case, so a negative result
// means that it has been released here.
int CAudioEffChain::InsertEffect(IAudioEffect* member, IAudioEffect* anchor, bool after, int* positionValue,
                                 bool sendCommand) { // 124
    if (!member) return AE_ERR_ARGUMENT;
    if (HoldsOrIs(member, this)) {
        member->Release(false); // refused like any member: the caller's reference is taken over
        return AE_ERR_ARGUMENT;
    }
    IAudioEffect* a = HoldChainArgument(anchor);
    const int K = GetEffectKind();
    const int k = member->GetEffectKind();
    const bool locked = m_pHost && m_pHost->TestFlag23(HostThreadIndex());
    CChainLock lock(this, AE_LOCK_CHAIN_INSERT, locked);

    const int input = ReadLayout(kPropertyInputLayout);
    const int output = ReadLayout(kPropertyOutputLayout);
    StopProcessing();

    int result = 0;
    bool admitted = true;
    if (K == AE_KIND_CHAIN && (k == AE_KIND_PLAIN || k == AE_KIND_SUBCHAIN)) {
        // Applies to plain effects and sub-chains in a chain with more than one channel. A refused
        // member skips starting and linking and is released at the end.
        if (GetChainChannels() > 1 && !member->TestCapabilities(kCapMultichannelMember)) {
            result = AE_ERR_FAILED;
            admitted = false;
        }
    } else if (K == AE_KIND_CHAIN && HoldsDirectly(member)) {
        member->Clone(0); // the caller's reference survives the removal of the old entry
        // A member that is already in the chain is taken out first, so inserting it again moves it
        // and does not list it twice.
        RemoveEffect(member, true);
        member->Release(false);
    }

    // The member is started before it is linked, so that a walk over the list does not meet it
    // unprepared. Wrappers are left out of this step.
    if (admitted && k != AE_KIND_WRAPPER) {
        AudioEffectFormat record = m_Format;
        record.flags &= ~kMemberRecordClearedFlags;
        if (m_dwStateFlags & EFFECT_GLOBAL_PLAYING) {
            // For global play the chain's layouts fill in only what the member lacks. For local
            // play below they are set regardless of what it has.
            if (!LayoutOf(member, kPropertyInputLayout) && input)
                member->SetProperty(kPropertyInputLayout, input);
            if (!LayoutOf(member, kPropertyOutputLayout) && output)
                member->SetProperty(kPropertyOutputLayout, output);
            member->GlobalPlayStart(&record);
        } else {
            member->ApplyBlockInfo(&record, true, 0);
        }
        if (m_dwStateFlags & EFFECT_LOCAL_PLAYING) {
            int memberInput = input;
            int memberOutput = output;
            if (IsPullMode(false)) {
                // In pull mode the layouts come from the future neighbours and the chain becomes
                // the member's fill source. Otherwise the member runs with the chain's own layouts
                // on both sides.
                PositionNeighbours(a, after, &memberInput, &memberOutput);
                member->SetProperty(kPropertyInputLayout, memberInput);
                member->SetProperty(kPropertyOutputLayout, memberOutput);
                member->SetFillSource(this);
            } else {
                member->SetProperty(kPropertyInputLayout, input);
                member->SetProperty(kPropertyOutputLayout, output);
            }
            // Tells the caller that the insertion happened during local play. A negative value
            // passed in is left alone.
            if (positionValue && *positionValue >= 0) *positionValue = kPositionDuringPlay;
            result = member->LocalPlayStart(0);
        }
    }
    if (sendCommand && k != AE_KIND_GROUPER) member->Command(kCommandInserted, nullptr, nullptr, 0, 0.0);

    bool inSubChain = false;
    if (admitted) {
        CMemberWalk walk(this);
        // True when the list's cursor marks the place for InsertAfterCurrentData. The loop must
        // therefore stop on the anchor, and nothing may move the cursor before the insertion.
        bool point = false;
        if (a) {
            for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
                if (m == a) {
                    const int ak = a->GetEffectKind();
                    // The combinations of chain, member and anchor kind for which the anchor fixes
                    // the place. For others the member goes to the head or tail, as if no anchor
                    // had been given.
                    point = (K == AE_KIND_GROUPER && k == AE_KIND_PLAIN) ||
                            (ak == AE_KIND_PLAIN && (K == AE_KIND_CHAIN || k == AE_KIND_SUBCHAIN)) ||
                            (ak == AE_KIND_SUBCHAIN &&
                             (k == AE_KIND_PLAIN || k == AE_KIND_CHAIN || k == AE_KIND_SUBCHAIN)) ||
                            (a->GetEffectID(false) == kNestedChainId && k == AE_KIND_PLAIN);
                    break;
                }
                // A wrapper is offered to the sub-chains that stand before the anchor, and the
                // first one that accepts it ends the search.
                if (m->GetEffectKind() == AE_KIND_SUBCHAIN && k == AE_KIND_WRAPPER) {
                    member->Clone(0); // a refusing sub-chain releases the reference it was given
                    const int offered = m->InsertEffect(member, a, after, nullptr, false);
                    if (offered >= 0) {
                        member->Release(false);
                        result = offered;
                        inSubChain = true;
                        break;
                    }
                }
            }
            // GetPrev moves the cursor back, so inserting after it lands right before the anchor:
            // with A B C and anchor B the cursor goes to A and the result is A N B C. With anchor
            // A there is no previous member, and the head insertion below does the job.
            if (point && !after && !m_members.GetPrev())
                point = false; // the anchor is first: nothing stands before it
        }
        if (!inSubChain) {
            const bool kindsFitPoint =
                (K == AE_KIND_CHAIN && k != AE_KIND_WRAPPER) || (K == AE_KIND_GROUPER && k == AE_KIND_PLAIN);
            if (point && kindsFitPoint) {
                // A grouper takes the plain effect at this point only with the multichannel
                // capability, and a chain does not take a grouper here.
                const bool allowed =
                    (K == AE_KIND_CHAIN && k != AE_KIND_GROUPER) ||
                    (K == AE_KIND_GROUPER && member->TestCapabilities(kCapMultichannelMember));
                if (!allowed)
                    result = AE_ERR_ARGUMENT;
                else if (result >= 0) // a member that failed to start is not inserted
                    result = m_members.InsertAfterCurrentData(member) ? AE_OK : AE_ERR_ARGUMENT;
            } else if (result >= 0) {
                const bool added = after ? m_members.AddTailData(member) : m_members.AddHeadData(member);
                if (!added) result = AE_ERR_ARGUMENT; // out of memory: refused like any member
            }
        }
    }
    if (result < 0) member->Release(false);
    DropChainArgument(a);
    SetStateFlags(EFFECT_CHANGED);
    return result;
}

// --- removal ---

int CAudioEffChain::RemoveEffect(IAudioEffect* member, bool release) { // 125
    if (!member) return AE_ERR_VALUE;
    CChainLock lock(this, AE_LOCK_CHAIN_REMOVE);
    CMemberWalk walk(this);
    // A caller that walks the list may already stand on the member, which saves the search.
    // RemoveCurrent works on the cursor, so it has to be on the member in either case.
    bool found = m_members.GetCurrent() == member;
    for (IAudioEffect* m = found ? nullptr : m_members.GetFirst(); m; m = m_members.GetNext())
        if (m == member) {
            found = true;
            break;
        }
    if (!found) return AE_ERR_NOMEMBER;
    // Parked while the chain's reference may be the last one or a call is inside the member; freed once
    // global play stops. Otherwise the chain's reference goes now (a cursor on the element reads none).
    const bool dropNow = DropsAtOnce(member, release);
    // The list must know beforehand whether to park the element, hence the decision comes first.
    // The references are touched only after the list has really changed.
    if (!m_members.RemoveCurrent(!dropNow)) return AE_ERR_ARGUMENT; // out of memory: the member stays
    if (dropNow)
        member->Release(false);
    else
        KeepParked(member, release);
    SetStateFlags(EFFECT_CHANGED);
    return AE_OK;
}

// Removes members, one for each id in the list. An id given twice takes out two members with that
// id if there are two, and an id without a member is skipped.
int CAudioEffChain::SetEffectIDs(const int* ids, int count, bool release) { // 126
    if (!ids) return AE_ERR_VALUE;
    for (int i = 0; i < count; ++i) {
        IAudioEffect* m = nullptr;
        {
            CMemberWalk walk(this);
            m = FindFirstEffect(ids[i], kFindNoCreate);
        }
        if (m) RemoveEffect(m, release);
    }
    return AE_OK;
}

int CAudioEffChain::RemoveAllEffects(bool keepConverters) { // 127
    CChainLock lock(this, AE_LOCK_CHAIN_REMOVE_ALL);
    // Runs over a snapshot, because RemoveEffect changes the list with each call.
    for (IAudioEffect* m : Members()) {
        if (keepConverters && IsConverterMember(m->GetEffectID(false))) continue;
        RemoveEffect(m, true);
    }
    return AE_OK;
}

// --- id array ---

int CAudioEffChain::SetIDArray(const int* ids, int count) { // 146
    // The old array goes first, so a call with null or a count below 1 clears the array and still
    // answers AE_ERR_VALUE. ids must not point into the chain's own array.
    delete[] m_pChainIDs;
    m_pChainIDs = nullptr;
    m_nChainIDCount = 0;
    if (!ids || count < 1) return AE_ERR_VALUE;
    m_pChainIDs = new (std::nothrow) int[count];
    if (!m_pChainIDs) return AE_ERR_VALUE;
    std::memcpy(m_pChainIDs, ids, sizeof(int) * static_cast<size_t>(count));
    m_nChainIDCount = count;
    return AE_OK;
}

// Answers the full number of ids whatever was copied, so a call with a null buffer asks for the
// size.
int CAudioEffChain::CopyIDArray(int* buffer, int capacity) { // 130
    if (buffer && m_pChainIDs && capacity > 0)
        std::memcpy(buffer, m_pChainIDs,
                    sizeof(int) * static_cast<size_t>(std::min(capacity, m_nChainIDCount)));
    return m_nChainIDCount;
}

// Position of the first entry whose family the id belongs to, or -1. The position serves as the
// sort order of the members.
int CAudioEffChain::IDArrayPosition(int id) const {
    for (int e = 0; e < m_nChainIDCount; ++e)
        if (IsEffectInFamily(id, m_pChainIDs[e])) return e;
    return -1;
}

// --- searching ---

IAudioEffect* CAudioEffChain::FindFirstEffect(int selector, int flags) { // 139
    return FindEffect(selector, flags, true);
}

IAudioEffect* CAudioEffChain::FindNextEffect(int selector, int flags) { // 140
    return FindEffect(selector, flags, false);
}

IAudioEffect* CAudioEffChain::CandidateOf(IAudioEffect* m, int s, int f) {
    const int id = m->GetEffectID(false);
    // The family test looks at the member itself, so a container is not entered here.
    if (f & kFindFamilyOnly) return IsEffectInFamily(id, s) ? m : nullptr;
    if (m->GetEffectKind() == AE_KIND_GROUPER) {
        // A grouper is one unit for ordinary searches. Its contents are searched only on request,
        // while other containers are entered whenever their own id does not match.
        if (f & kFindIntoGroupers) return m->FindFirstEffect(s, f);
        return id == s || IsEffectInFamily(id, s) ? m : nullptr;
    }
    if (id == s) return m;
    return m->FindFirstEffect(s, f);
}

// Applied to the effect that was found, not to the container it was found in.
static bool Counts(IAudioEffect* c, int f) {
    if ((f & kFindSkipHidden) && c->TestCapabilities(kCapHidden) &&
        !((f & kFindShowHidden) && c->TestCapabilities(kCapHiddenShown)))
        return false;
    if ((f & kFindReadyOnly) && !c->IsReady()) return false;
    return true;
}

// The position of a search is the cursor of the member list. FindFirstEffect and the
// FindNextEffect calls that follow belong inside one locked walk, with no other walk over the same
// chain in between.
IAudioEffect* CAudioEffChain::FindEffect(int s, int f, bool first) {
    const bool locked = HostThreadIndex() < 0;
    CChainLock lock(this, first ? AE_LOCK_CHAIN_FIND_FIRST : AE_LOCK_CHAIN_FIND_NEXT, locked);
    int p = -1;
    if (!(f & (kFindReadyOnly | kFindNoCreate))) {
        // For an id from the array the search switches to comparing families, so a related effect
        // already present is used before a new one is created.
        p = IDArrayPosition(s);
        if (p >= 0) f |= kFindFamilyOnly;
    }
    IAudioEffect* answer = nullptr;
    IAudioEffect* m = nullptr;
    int startPosition = -1;
    if (first) {
        m = m_members.GetFirst();
    } else {
        IAudioEffect* start = m_members.GetCurrent();
        if (start) {
            startPosition = IDArrayPosition(start->GetEffectID(false));
            const int kind = start->GetEffectKind();
            const bool container = kind == AE_KIND_CHAIN || kind == AE_KIND_SUBCHAIN ||
                                   (kind == AE_KIND_GROUPER && (f & kFindIntoGroupers));
            if (container && s != kSelectorAll && s != kSelectorChain && !(f & kFindFamilyOnly)) {
                // The last hit may lie inside this container, so the container's own search goes
                // on before the walk moves to the next member.
                IAudioEffect* c = start->FindNextEffect(s, f);
                if (c && Counts(c, f)) answer = c;
            }
        }
        if (!answer) m = m_members.GetNext();
    }
    for (; !answer && m; m = m_members.GetNext()) {
        if (s == kSelectorAll) {
            answer = m;
            break;
        }
        IAudioEffect* c = CandidateOf(m, s, f);
        if (c && Counts(c, f)) answer = c;
        if (answer) break;
    }
    // A continued search creates the effect only if it has not passed its place yet. With the
    // array {10, 20, 30} and the cursor on 30, a search for 20 creates nothing, because position 1
    // lies before position 2.
    if (!answer && p >= 0 && s != kSelectorAll && (first || startPosition < 0 || p >= startPosition))
        answer = CreateMissing(s, f, p);
    return answer;
}

// Creates an effect the id array lists and inserts it where the array places it.
IAudioEffect* CAudioEffChain::CreateMissing(int s, int f, int p) {
    IAudioEffect* lastBefore = nullptr;
    IAudioEffect* firstAfter = nullptr;
    {
        CMemberWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
            // Members that the array does not list say nothing about the order and are skipped.
            const int q = IDArrayPosition(m->GetEffectID(false));
            if (q < 0) continue;
            if (q < p)
                lastBefore = m;
            else if (q > p && !firstAfter)
                firstAfter = m;
        }
    }
    AudioEffectFormat record = m_Format;
    record.host = m_pHost;
    IAudioEffect* effect = NewAudioEffect(s, &record, 0, m_pHost);
    if (!effect) return nullptr;
    // The search that asked for it would pass over a hidden effect, so it is dropped and not added
    // to the chain.
    if ((f & kFindSkipHidden) && effect->TestCapabilities(kCapHidden)) {
        effect->Release(false);
        return nullptr;
    }
    // The new effect goes before the first member that belongs behind it. With the array {10, 20,
    // 30} and members 10 and 30, effect 20 lands before 30. Without such a member it goes to the
    // tail if an earlier one exists, else to the head.
    if (InsertEffect(effect, firstAfter, !firstAfter && lastBefore, nullptr, false) < 0) return nullptr;
    return effect;
}

// --- replacement and moves ---

IAudioEffect* CAudioEffChain::ReplaceEffect(IAudioEffect* oldEffect, IAudioEffect* newEffect, bool release,
                                            bool park) { // 141
    // An effect cannot take its own place: the list would keep it while its reference went away.
    if (!oldEffect || !newEffect || oldEffect == newEffect || HoldsOrIs(newEffect, this)) return nullptr;
    // On success the chain takes over the caller's reference to newEffect. On a null answer the
    // caller keeps it and has to release it, unlike with InsertEffect.
    CChainLock lock(this, AE_LOCK_CHAIN_REPLACE);
    StopProcessing();
    CMemberWalk walk(this);
    const int oldId = oldEffect->GetEffectID(false);
    bool here = false;
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
        if (m == oldEffect) {
            here = true;
            break;
        }
        if (m->GetEffectKind() != AE_KIND_CHAIN) continue;
        bool inside = false;
        m->LockEffects();
        // Looks in nested chains for the very object, not just its id, and lets the chain that
        // holds it do the replacement.
        for (IAudioEffect* c = m->FindFirstEffect(oldId, kFindNoCreate); c && !inside;
             c = m->FindNextEffect(oldId, kFindNoCreate))
            inside = c == oldEffect;
        m->UnlockEffects();
        if (inside) return m->ReplaceEffect(oldEffect, newEffect, release, park);
    }
    if (!here) return nullptr;

    // Read while the old effect still has its place, so that the new one runs between the same
    // layouts. A layout of 0 is not passed on.
    const int input = LayoutOf(oldEffect, kPropertyInputLayout);
    const int output = LayoutOf(oldEffect, kPropertyOutputLayout);
    auto takeLayouts = [&]() {
        if (input) newEffect->SetProperty(kPropertyInputLayout, input);
        if (output) newEffect->SetProperty(kPropertyOutputLayout, output);
    };
    // An effect that already plays is not started a second time. This matters for MoveEffect,
    // which puts present members into new places.
    if ((m_dwStateFlags & EFFECT_GLOBAL_PLAYING) && newEffect->GetEffectKind() != AE_KIND_WRAPPER &&
        !(newEffect->GetStateFlags() & EFFECT_GLOBAL_PLAYING)) {
        takeLayouts();
        AudioEffectFormat record = m_Format;
        newEffect->GlobalPlayStart(&record);
    }
    if ((m_dwStateFlags & EFFECT_LOCAL_PLAYING) && !(newEffect->GetStateFlags() & EFFECT_LOCAL_PLAYING)) {
        if (IsPullMode(false)) newEffect->SetFillSource(this);
        takeLayouts();
        newEffect->LocalPlayStart(0);
    }
    // A released member is parked unless the host holds it too and no call is inside it.
    const bool dropNow = !park && DropsAtOnce(oldEffect, release);
    // With neither park nor release the old effect just leaves the list, and the reference the
    // list had belongs to the caller again. MoveEffect builds on this.
    const bool parked = !dropNow && (park || release);
    if (!m_members.ReplaceCurrent(newEffect, parked)) return nullptr; // out of memory: old stays
    if (parked) KeepParked(oldEffect, release);
    // Stops an old effect that somebody else still holds, provided no call is inside it. One
    // closed by KeepParked is left out.
    if (release && !(oldEffect->GetStateFlags() & EFFECT_RELEASE_DEFERRED) &&
        (oldEffect->GetStateFlags() & EFFECT_LOCAL_PLAYING) && oldEffect->GetEntryCount() == 0)
        oldEffect->LocalPlayStop();
    // Comes after the stop above, since the chain's reference keeps the effect valid for those
    // calls.
    if (dropNow) oldEffect->Release(false);
    SetStateFlags(EFFECT_CHANGED);
    return newEffect;
}

IAudioEffect* CAudioEffChain::ReplaceEffectByID(IAudioEffect* oldEffect, int effectId, bool release,
                                                bool park) { // 142
    AudioEffectFormat record = m_Format;
    IAudioEffect* effect = NewAudioEffect(effectId, &record, 0, m_pHost);
    if (!effect) return nullptr;
    IAudioEffect* answer = ReplaceEffect(oldEffect, effect, release, park);
    // ReplaceEffect does not consume the new effect on failure, so it is released here.
    if (!answer) effect->Release(false);
    return answer;
}

IAudioEffect* CAudioEffChain::ReplaceEffectAt(int n, int effectId, bool release, bool park) { // 143
    IAudioEffect* m = GetEffectAt(n);
    return m ? ReplaceEffectByID(m, effectId, release, park) : nullptr;
}

// Exchanges the places of two members. Given the same member twice, it exchanges that member with
// the next plain effect or sub-chain behind it.
int CAudioEffChain::MoveEffect(IAudioEffect* a, IAudioEffect* b) { // 144
    if (!a || !b) return AE_ERR_ARGUMENT;
    IAudioEffect* ha = HoldChainArgument(a);
    IAudioEffect* hb = HoldChainArgument(b);
    IAudioEffect* x = nullptr;
    IAudioEffect* y = nullptr;
    {
        CMemberWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m && !y; m = m_members.GetNext()) {
            const int kind = m->GetEffectKind();
            if (kind != AE_KIND_PLAIN && kind != AE_KIND_SUBCHAIN) continue;
            // x becomes the one that stands first in the list and y the later one, whatever order
            // the arguments came in. The two replacements below depend on this.
            if (!x) {
                if (m == ha || m == hb) x = m;
            } else if (ha == hb || m == ha || m == hb) {
                y = m;
            }
        }
    }
    int result = AE_ERR_ARGUMENT;
    {
        CChainLock lock(this, AE_LOCK_CHAIN_MOVE);
        StopProcessing();
        // The first call turns x .. y into x .. x. The second searches from the head, meets the
        // front x and puts y there, which gives y .. x. The other order would find the wrong copy.
        // No reference changes, as neither park nor release is set.
        if (x && y && ReplaceEffect(y, x, false, false) == x && ReplaceEffect(x, y, false, false) == y)
            result = AE_OK;
    }
    DropChainArgument(ha);
    DropChainArgument(hb);
    return result;
}

// --- rebuilding ---

int CAudioEffChain::RebuildFromIDs(const int* ids, int count) { // 128
    // Without a list the chain's own id array is used. If that is missing too, nothing is removed.
    // The answer is the number of members taken out.
    if (!ids || count == 0) {
        ids = m_pChainIDs;
        count = m_nChainIDCount;
    }
    if (!ids || count < 1) return 0;
    auto listed = [&](int id) { return std::find(ids, ids + count, id) != ids + count; };
    auto inSomeFamily = [&](int id) {
        for (int i = 0; i < count; ++i)
            if (IsEffectInFamily(id, ids[i])) return true;
        return false;
    };
    std::vector<IAudioEffect*> dropped;
    for (IAudioEffect* m : Members()) {
        const int id = m->GetEffectID(false);
        bool drop = false;
        switch (m->GetEffectKind()) {
        case AE_KIND_PLAIN: {
            AudioEffectFormat record = *m->GetFormat();
            // The probe tests whether the factory can still build this effect with the member's
            // format. It is released at once, and a member that could not be built again is
            // dropped.
            IAudioEffect* probe = NewAudioEffect(id, &record, 0, m_pHost);
            if (probe) probe->Release(false);
            drop = !probe || !inSomeFamily(id);
            break;
        }
        case AE_KIND_CHAIN:
            if (!listed(id)) {
                // A nested chain with an id array of its own is rebuilt by that array, otherwise
                // by the list used here. It goes only when nothing is left in it.
                if (m->CopyIDArray(nullptr, 0) > 0)
                    m->RebuildFromIDs(nullptr, 0);
                else
                    m->RebuildFromIDs(ids, count);
                drop = m->GetEffectCountEx() == 0;
            }
            break;
        case AE_KIND_SUBCHAIN:
            drop = !listed(id);
            break;
        // Kinds without a rule of their own, such as groupers, are dropped.
        default:
            drop = true;
            break;
        }
        if (drop) dropped.push_back(m);
    }
    // Dropped members are parked and freed once no audio thread can stand on them.
    for (IAudioEffect* m : dropped)
        RemoveEffect(m, true);
    return static_cast<int>(dropped.size());
}

// An effect counts as unused when it is inactive, stands at its reset state and carries no change.
// With kReformatKeepFlagged, the capability kCapKeepOnReformat protects it even then.
bool CAudioEffChain::PlainMemberUnused(IAudioEffect* m, int flags) {
    if (m->IsActive(false) || !m->TestWasReseted(true) || m->TestChangedFlag(true, true)) return false;
    return !(flags & kReformatKeepFlagged) || !m->TestCapabilities(kCapKeepOnReformat);
}

// Removes unused members and answers how many remain. Members are collected first and removed
// afterwards, so the decisions do not depend on earlier removals.
int CAudioEffChain::Reformat(int flags) { // 129
    std::vector<IAudioEffect*> dropped;
    for (IAudioEffect* m : Members()) {
        const int id = m->GetEffectID(false);
        bool drop = false;
        switch (m->GetEffectKind()) {
        case AE_KIND_PLAIN:
            if (!(flags & kReformatConvertersOnly) || id == AE_ID_SHORT_FLOAT_CONVERTER)
                drop = PlainMemberUnused(m, flags);
            break;
        case AE_KIND_CHAIN:
            if (!(flags & kReformatConvertersOnly) || id == kNestedChainId) {
                m->Reformat(flags);
                drop = m->GetEffectCountEx() == 0;
            }
            break;
        case AE_KIND_SUBCHAIN:
            if (!(flags & kReformatConvertersOnly)) {
                // One effect still in use keeps the whole sub-chain. An empty sub-chain keeps the
                // starting value and goes.
                drop = true;
                m->LockEffects();
                for (IAudioEffect* c = m->FindFirstEffect(kSelectorAll, kFindNoCreate); c;
                     c = m->FindNextEffect(kSelectorAll, kFindNoCreate))
                    if (!PlainMemberUnused(c, flags)) drop = false;
                m->UnlockEffects();
            }
            break;
        default:
            break;
        }
        if (drop) dropped.push_back(m);
    }
    for (IAudioEffect* m : dropped)
        RemoveEffect(m, true);
    return GetEffectCountEx();
}

// Brings the members into the order of the id array. Answers 0 if the order was right already, and
// 6 after it has taken the members out and put them back.
int CAudioEffChain::InsertChain(bool moveLeftovers, IAudioEffect* otherChain, int /*unused*/) { // 145
    if (!m_pChainIDs) return AE_ERR_VALUE;
    {
        CMemberWalk walk(this);
        int entry = -1;
        bool inOrder = true;
        for (IAudioEffect* m = m_members.GetFirst(); m && inOrder; m = m_members.GetNext()) {
            const int id = m->GetEffectID(false);
            // Each member needs an entry behind the one used before. With the array {10, 20, 30},
            // members 10 and 30 use entries 0 and 2 and are in order. Members 30 and 10 fail, as
            // no entry follows 30. An unlisted member or a second one for the same entry fails
            // too.
            int next = entry + 1;
            while (next < m_nChainIDCount && !IsEffectInFamily(id, m_pChainIDs[next]))
                ++next;
            inOrder = next < m_nChainIDCount;
            entry = next;
        }
        if (inOrder) return 0;
    }
    CChainLock lock(this, AE_LOCK_PARTNER);
    std::vector<IAudioEffect*> ordered;
    for (int e = 0; e < m_nChainIDCount; ++e) {
        IAudioEffect* m = nullptr;
        {
            CMemberWalk walk(this);
            // The family flag limits the search to direct members, the ones RemoveEffect can take
            // out.
            m = FindFirstEffect(m_pChainIDs[e], kFindNoCreate | kFindFamilyOnly);
        }
        if (!m) continue;
        // This reference replaces the one the chain gives up on removal, and AppendEffect takes it
        // over later.
        m->Clone(0); // kept across the removal
        if (RemoveEffect(m, true) != AE_OK) {
            m->Release(false); // could not be taken out: stays where it is
            continue;
        }
        ordered.push_back(m);
    }
    for (IAudioEffect* m : Members()) {
        m->Clone(0);
        if (RemoveEffect(m, true) != AE_OK) {
            m->Release(false);
            continue;
        }
        // Members that no entry claimed follow behind the ordered ones, or go to the other chain
        // when moveLeftovers is set. If that chain is missing or of another kind, they are
        // released.
        if (!moveLeftovers)
            ordered.push_back(m);
        else if (otherChain && otherChain->GetEffectKind() == AE_KIND_CHAIN)
            otherChain->AppendEffect(m);
        else
            m->Release(false);
    }
    for (IAudioEffect* m : ordered)
        AppendEffect(m);
    return 6;
}

// --- copies ---

IAudioEffect* CAudioEffChain::Clone(int flags) { // 182
    CChainLock lock(this, AE_LOCK_CHAIN_CLONE);
    // Asked before the base class handles the flags, because the state before the copy decides
    // whether the members are copied too.
    const bool hadPartner = HasPartner();
    IAudioEffect* copy = CAudioEffect::Clone(flags);
    // The base class may answer this very chain with one more reference, as a call with flags 0
    // expects. There is nothing to copy then.
    if (!copy || copy == this) return copy;
    const bool deep = (flags & kCloneCopy) || ((flags & kCloneReleasePartner) && hadPartner);
    // The copy admits members as this chain does, whatever channel count its format record gives.
    copy->SetChainChannels(GetChainChannels());
    if (!deep) return copy;
    // Members are always copied, never shared between the two chains.
    const int memberFlags = flags | kCloneCopy;
    for (IAudioEffect* m : Members()) {
        IAudioEffect* q = m->Clone(memberFlags);
        if (!q) continue;
        IAudioEffect* found = nullptr;
        const int qid = q->GetEffectID(false);
        if (copy->GetEffectKind() == AE_KIND_CHAIN && qid != AE_ID_CHAIN) {
            copy->LockEffects();
            // The fresh copy may already hold an effect of the same family. The cloned member then
            // takes its place, so that the effect does not stand there twice.
            found = copy->FindFirstEffect(qid, kFindNoCreate | kFindFamilyOnly);
            copy->UnlockEffects();
        }
        if (flags & kCloneMarkChanged) q->SetStateFlags(EFFECT_CHANGED);
        // A failed replacement leaves the reference to q here, so AppendEffect can still take it.
        if (!found || !copy->ReplaceEffect(found, q, true, true)) copy->AppendEffect(q);
    }
    return copy;
}

int CAudioEffChain::CopySettings(IAudioEffect* source, int flags) { // 181
    if (!source) return AE_ERR_NULL;
    if (source == this) return AE_OK;
    // When both modes are asked for, merging wins and the other flag is dropped.
    if ((flags & (kCopyTakeUnchanged | kCopyMergeBoth)) == (kCopyTakeUnchanged | kCopyMergeBoth))
        flags &= ~kCopyTakeUnchanged;
    if (source->GetEffectKind() != AE_KIND_CHAIN) return AE_OK;

    if (flags & kCopyOwnParameters) {
        {
            CChainLock lock(source, AE_LOCK_PARTNER);
            const int count = GetParameterCount(0, 0);
            // Parameters for which the source reports no range are left as they are.
            for (int i = 0; i < count; ++i)
                if (source->GetParameterRange(i, nullptr, nullptr, nullptr, 0, 0) != 0)
                    SetParameterValue(i, source->GetParameterValue(i, nullptr, 0, 0), true, true, 0, 0);
        }
        OnParameterChanged(-1);
        return AE_OK;
    }

    // The new member list is put together inside a private deep copy and moved into this chain at
    // the end. The source's own members are not rearranged.
    IAudioEffect* c = source->Clone(kCloneCopy);
    if (!c) return AE_ERR_ARGUMENT;
    if (c == source || c->GetEffectKind() != AE_KIND_CHAIN) {
        c->Release(false);
        return AE_ERR_ARGUMENT;
    }
    // Collected before the loop, because the loop replaces and removes members of the copy.
    std::vector<IAudioEffect*> copies;
    c->LockEffects();
    for (IAudioEffect* r = c->FindFirstEffect(0, kFindNoCreate); r; r = c->FindNextEffect(0, kFindNoCreate))
        copies.push_back(r);
    c->UnlockEffects();

    int missingConverters = 0;
    for (IAudioEffect* r : copies) {
        const int rid = r->GetEffectID(false);
        IAudioEffect* s = nullptr;
        {
            CMemberWalk walk(this);
            s = FindFirstEffect(rid, kFindNoCreate);
        }
        const bool converter = (flags & kCopyConverters) && IsEffectID148Or149(rid);
        if (s) {
            bool take = false;
            // Where both chains have the effect, take decides whether this chain's own object
            // replaces the copy. Sub-chains first receive the source's settings and then stay as
            // the same object. Plain effects stay if the source did not change them.
            if (r->GetEffectKind() == AE_KIND_SUBCHAIN) {
                if (!(flags & kCopyKeepSubChains)) {
                    s->CopySettings(r, flags);
                    take = true;
                }
            } else if (flags & kCopyTakeUnchanged) {
                take = !r->TestChangedFlag(false, true) || converter;
            }
            if (take) {
                // The object is about to be in two chains at once, so the copy needs a reference
                // of its own. A failed replacement does not consume it.
                s->Clone(0);
                if (!c->ReplaceEffect(r, s, true, true)) s->Release(false);
            }
        } else if ((flags & kCopyDropMissing) ||
                   ((flags & kCopyTakeUnchanged) && !r->TestChangedFlag(false, true)) || converter) {
            // A converter that the copy does not hold as a direct member answers AE_ERR_NOMEMBER.
            // These cases are counted for the decision about the nested chain at the end.
            if (c->RemoveEffect(r, true) == AE_ERR_NOMEMBER && IsEffectID148Or149(rid)) ++missingConverters;
        }
    }

    if (!(flags & kCopyKeepSubChains)) {
        IAudioEffect* partner = nullptr;
        bool partnerChecked = false;
        const std::vector<IAudioEffect*> own = Members();
        for (size_t i = 0; i < own.size(); ++i) {
            IAudioEffect* s = own[i];
            const int sid = s->GetEffectID(false);
            IAudioEffect* inCopy = nullptr;
            {
                CMemberWalk walk(c);
                inCopy = c->FindFirstEffect(sid, kFindNoCreate);
            }
            if (inCopy) continue;
            // If this chain has changed, an effect that the source's partner still knows but the
            // copy lacks is not brought back.
            if (TestChangedFlag(false, false)) {
                if (!partnerChecked) {
                    // Fetched once, at the first need, and released after the loop. The separate
                    // flag keeps a null answer from being asked for again.
                    partner = source->ClonePartnerLocked();
                    partnerChecked = true;
                }
                if (partner) {
                    CMemberWalk walk(partner);
                    if (partner->FindFirstEffect(sid, kFindNoCreate)) continue;
                }
            }
            IAudioEffect* anchor = nullptr;
            // The anchor is the next own member that the copy has as well, which keeps the old
            // order. With own members A B C D and a copy of A D, B goes before D, then C before D,
            // giving A B C D.
            for (size_t j = i + 1; j < own.size() && !anchor; ++j) {
                CMemberWalk walk(c);
                anchor = c->FindFirstEffect(own[j]->GetEffectID(false), kFindNoCreate);
            }
            s->Clone(0);
            c->InsertEffect(s, anchor, false, nullptr, false);
        }
        if (partner) partner->Release(false);
    }

    std::vector<IAudioEffect*> result;
    c->LockEffects();
    for (IAudioEffect* r = c->FindFirstEffect(kSelectorAll, kFindNoCreate); r;
         r = c->FindNextEffect(kSelectorAll, kFindNoCreate))
        result.push_back(r);
    c->UnlockEffects();
    // The references are taken before this chain is emptied, since some of these objects are its
    // own members and would otherwise lose a holder. AppendEffect takes them over.
    for (IAudioEffect* r : result)
        r->Clone(0);
    RemoveAllEffects(false);
    for (IAudioEffect* r : result) {
        // With two or more converters missing as direct members, the nested chain is left out and
        // its reference given back.
        if (missingConverters >= 2 && r->GetEffectID(false) == kNestedChainId)
            r->Release(false);
        else
            AppendEffect(r);
    }
    c->Release(false);
    return AE_OK;
}

// --- settings snapshot ---

int* CAudioEffChain::GetIDList(int* count) { // 224
    // Builds one flat array: total words, id, switches, member count and payload, then an index
    // and the member's own list for each member. The array belongs to the chain and lasts until
    // FreeIDList, so a caller must not delete it.
    if (!count) return nullptr;
    const int m = GetEffectCountEx();
    struct Entry {
        IAudioEffect* member;
        const int* list;
        int words;
    };
    std::vector<Entry> entries;
    bool complete = true;
    {
        CMemberWalk walk(this);
        IAudioEffect* member = m_members.GetFirst();
        for (int i = 0; i < m; ++i, member = m_members.GetNext()) {
            if (!member) {
                complete = false;
                break;
            }
            int words = 0;
            // The member owns this list. It has to stay unfreed until it has been copied below,
            // and the last loop then frees it on success and on failure alike.
            const int* list = member->GetIDList(&words);
            if (!list || words < 0) {
                complete = false;
                break;
            }
            entries.push_back({member, list, words});
        }
    }
    long long total = kListHeaderWords;
    long long payload = 0;
    for (const Entry& e : entries) {
        // Two members with lists of 3 and 10 words are written as 4 and 10. The payload is then
        // 14, and the total is 5 + (1 + 4) + (1 + 10) = 21. The index words count in the total but
        // not in the payload.
        const int written = e.words <= 3 ? kShortMemberWords : e.words;
        payload += written;
        total += 1 + written;
    }
    int* list = nullptr;
    // The sums are kept in long long, and the limit keeps the size in bytes within an int for
    // four-byte words.
    if (complete && total <= INT_MAX / 4) list = new (std::nothrow) int[static_cast<size_t>(total)];
    if (list) {
        // The previous snapshot is freed only once the new array exists, so a failed allocation
        // leaves it in place.
        FreeIDList();
        list[0] = static_cast<int>(total);
        list[1] = GetEffectID(false);
        list[2] = m_nSwitches;
        list[3] = static_cast<int>(entries.size());
        list[4] = static_cast<int>(payload);
        int position = kListHeaderWords;
        for (size_t i = 0; i < entries.size(); ++i) {
            list[position++] = static_cast<int>(i);
            if (entries[i].words <= 3) {
                const int shortEntry[kShortMemberWords] = {kShortMemberWords, 0, 0, 0};
                std::memcpy(&list[position], shortEntry, sizeof shortEntry);
                position += kShortMemberWords;
            } else {
                std::memcpy(&list[position], entries[i].list,
                            sizeof(int) * static_cast<size_t>(entries[i].words));
                position += entries[i].words;
            }
        }
        m_pIDList = list;
        *count = static_cast<int>(total);
    }
    for (const Entry& e : entries)
        e.member->FreeIDList();
    return list;
}

int CAudioEffChain::SetIDList(const int* list) { // 226
    if (!list) return AE_ERR_NULL;
    const int words = list[0];
    // Four words are enough to read the member count. A list of that length has no payload word,
    // gets a payload of 0 below, and so can hold no members.
    if (words < 4 || list[1] != GetEffectID(false)) return AE_ERR_ARGUMENT;
    // A member entry may hold a chain snapshot again; too deep a nesting would exhaust the stack.
    const CNestingLevel nesting(t_snapshotNesting);
    if (nesting.TooDeep()) return AE_ERR_ARGUMENT;
    SetSwitches(list[2], true);
    const int members = list[3];
    const int payload = words >= kListHeaderWords ? list[4] : 0;
    int position = kListHeaderWords;
    long long used = 0;
    int result = AE_OK;
    for (int i = 0; i < members && result == AE_OK; ++i) {
        // position is at the member's index word and the entry with its own length follows. For
        // the 21 words of two members with 4 and 10, the entries start at 5 and 10, and 10 + 1 +
        // 10 just reaches the end.
        const int length = position + 1 < words ? list[position + 1] : -1;
        // Checked before anything of the entry is read: it must have the four words of a short
        // entry, end inside the list and stay within the payload announced in the header.
        if (length < kShortMemberWords || static_cast<long long>(position) + 1 + length > words ||
            used + length > payload) {
            result = AE_ERR_ARGUMENT;
            break;
        }
        const int* entry = &list[position + 1];
        IAudioEffect* effect = NewAudioEffect(entry[1], nullptr, 0, m_pHost);
        if (!effect) {
            result = AE_ERR_ARGUMENT;
            break;
        }
        const int answer = effect->SetIDList(entry);
        if (answer == AE_OK) {
            AppendEffect(effect);
        } else {
            effect->Release(false);
            // The last member's own error code is passed on. A failure before that is reported as
            // AE_ERR_ARGUMENT.
            result = i == members - 1 && answer < 0 ? answer : AE_ERR_ARGUMENT;
        }
        position += 1 + length;
        used += length;
    }
    return result;
}

// --- RIFF records ---

int CAudioEffChain::SaveRIFF(HMMIO hmmio, bool saveAlternate, int version) { // 112
    // Leaving the chain out counts as success, otherwise a parent chain would fail its whole
    // record over it.
    if (TestCapabilities(kCapNotSaved)) return 1;
    if (!hmmio) return 0;
    AskRIFFService(m_pHost);

    AudioEffectRIFFHeader header = {};
    header.version = version;
    {
        CMemberWalk walk(this);
        // The count in the header has to match the records written below, so both loops use the
        // same test.
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
            if (!m->TestCapabilities(kCapNotSaved)) ++header.count;
    }
    header.effectId = GetEffectID(false);
    header.switches = static_cast<std::uint32_t>(GetSwitches());
    header.capabilities = static_cast<std::uint32_t>(GetCapabilities());
    header.guiX = AE_POSITION_UNSET;
    header.guiY = AE_POSITION_UNSET;
    // Marks the record of a grouper in its id. ReadMember masks the bit off again before it asks
    // the factory.
    if (header.capabilities & kCapGrouperRecord) header.effectId |= kMultichannelIdBit;
    if (IsDspDllEffect()) header.interfaceVersion = InterfaceVersionWord();

    // The members are written only behind a whole header: without one the record is not saved.
    MMCKINFO record, data;
    if (!BeginRIFFRecord(hmmio, header, &record, &data)) return 0;
    // The chain's own body holds a grouper's channel map: a failed body fails the record.
    int result = SaveRIFFBody(hmmio, saveAlternate) == 1 ? 1 : 0;
    if (result == 1) {
        CMemberWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
            if (m->TestCapabilities(kCapNotSaved)) continue;
            if (m->SaveRIFF(hmmio, saveAlternate, version) != 1) {
                result = 0;
                break;
            }
        }
    }
    // The open chunks are closed after a failure too, and a failure to close them fails the
    // record.
    if (!EndRIFFRecord(hmmio, &record, &data)) result = 0;
    return result;
}

// Reads one member record (inside its LIST "AFXE"): the loaded member, or none when its header is
// unreadable, the factory does not build its effect or its record fails to load (it is released then).
IAudioEffect* CAudioEffChain::ReadMember(HMMIO hmmio, MMCKINFO* list) {
    AskRIFFService(m_pHost);
    MMCKINFO chunk = {};
    if (mmioDescend(hmmio, &chunk, list, 0) != MMSYSERR_NOERROR || chunk.ckid != kFXHD ||
        !RIFFChunkFits(chunk, *list, -1))
        return nullptr;
    AudioEffectRIFFHeader header = {};
    // Set before the read, because a stored header may be shorter than the structure. Fields it
    // does not cover keep these defaults or 0, and a longer header is read up to the known size.
    header.guiX = AE_POSITION_UNSET;
    header.guiY = AE_POSITION_UNSET;
    const LONG size = static_cast<LONG>(std::min<DWORD>(chunk.cksize, sizeof header));
    const LONG read = mmioRead(hmmio, reinterpret_cast<char*>(&header), size);
    if (read != size || mmioAscend(hmmio, &chunk, 0) != MMSYSERR_NOERROR) return nullptr;
    const int id = header.effectId & kRecordIdMask;

    AudioEffectFormat record = m_Format;
    record.host = m_pHost;
    int createFlags = kMemberCreateFlags;
    // A grouper record needs the multichannel flag in its format and other creation flags. Both
    // must be settled before the factory is called.
    if (header.capabilities & kCapGrouperRecord) {
        createFlags = kGrouperMemberCreateFlags;
        record.flags |= AE_FORMAT_MULTICHANNEL;
    }
    IAudioEffect* member = NewAudioEffect(id, &record, createFlags, m_pHost);
    if (!member) return nullptr;
    // The flag covers the load and the switches and is cleared before the member is handed on. The
    // stored version is set before the load, so that it is known while the record is read.
    member->SetStateFlags(EFFECT_RIFF_LOADING);
    member->SetStoredVersion(header.version);
    member->OnBeforeRIFFLoad();
    const bool loaded = member->LoadRIFF(hmmio, list, &header) == 1;
    // Taken from the header after the record itself, whether or not the load succeeded.
    member->SetSwitches(static_cast<int>(header.switches), true);
    if (member->HasBehaviour(0) && (header.switches & kSwitchGUIVisible))
        member->SetGUIPos(header.guiX, header.guiY);
    member->ClearStateFlags(EFFECT_RIFF_LOADING);
    if (loaded) return member;
    member->Release(false);
    return nullptr;
}

int CAudioEffChain::LoadRIFF(HMMIO hmmio, MMCKINFO* parent, const AudioEffectRIFFHeader* header) { // 111
    if (!parent || !hmmio) return 0;
    AskRIFFService(m_pHost);
    const CNestingLevel nesting(t_recordNesting);
    if (nesting.TooDeep()) return 0;
    // As for a plain effect: a damaged record changes nothing. Members join once the whole record is read.
    const LONG streamEnd = RIFFStreamEnd(hmmio);
    MMCKINFO data = {};
    const RIFFDataList found = DescendRIFFDataList(hmmio, *parent, streamEnd, &data);
    if (found == RIFF_DATA_DAMAGED) return 0;
    // A record without a data list is valid and brings nothing but its capabilities.
    if (found == RIFF_DATA_ABSENT) return ApplyLoadedCapabilities(*this, header ? header->capabilities : 0);
    CSettingsSnapshot snapshot;
    std::vector<IAudioEffect*> members;
    // Taken before the first child is read, since parameters and the user list act on this chain
    // at once. Without a snapshot nothing is read.
    bool ok = snapshot.Take(*this);
    MMCKINFO child = {};
    while (ok && mmioDescend(hmmio, &child, &data, 0) == MMSYSERR_NOERROR) {
        if (!RIFFChunkFits(child, data, streamEnd)) {
            ok = false;
            break;
        }
        IAudioEffect* member = nullptr;
        if (child.ckid == kAFXP) {
            int id = -1;
            ok = child.cksize >= kShortestRIFFParameter && LoadRIFFParameter(hmmio, child.cksize, &id) == 1;
        } else if (child.ckid == FOURCC_LIST && child.fccType == kFXUL) {
            ok = LoadRIFFUserList(hmmio, &child) == 1;
        } else if (child.ckid == FOURCC_LIST && child.fccType == kAFXE) {
            // A member that fails to load is left out and the walk goes on with the next one; a member
            // record that runs past the stream means the stream itself is damaged.
            ok = RIFFTreeFits(hmmio, child, streamEnd, 2 * kMaxChainNesting + 2);
            if (ok) member = ReadMember(hmmio, &child);
        }
        // Leaves the child wherever its reader stopped, so that the next descend starts at the
        // following chunk.
        if (mmioAscend(hmmio, &child, 0) != MMSYSERR_NOERROR) ok = false;
        if (!member) continue;
        // Growing the vector can throw when memory runs out. The member belongs to no list yet at
        // that point, so it is released below and the whole record fails.
        try {
            if (ok) members.push_back(member);
        } catch (...) {
            ok = false;
        }
        if (!ok) member->Release(false);
    }
    if (mmioAscend(hmmio, &data, 0) != MMSYSERR_NOERROR) ok = false;
    if (!ok) {
        // None of these members has joined the chain, so one release each is enough before the old
        // settings come back.
        for (IAudioEffect* m : members)
            m->Release(false);
        snapshot.Restore(*this);
        return 0;
    }
    // A refused member is released by the insertion; the ones that joined leave again.
    size_t joined = 0;
    while (joined < members.size() && AppendEffect(members[joined]) >= 0)
        ++joined;
    if (joined < members.size()) {
        // With five members and the third refused, joined is 2: members 0 and 1 are removed from
        // the chain, 2 was already released by InsertEffect, and 3 and 4 are released in the loop
        // below.
        for (size_t i = 0; i < joined; ++i)
            RemoveEffect(members[i], true);
        for (size_t i = joined + 1; i < members.size(); ++i)
            members[i]->Release(false);
        snapshot.Restore(*this);
        return 0;
    }

    // Applied last, after the members have joined, so a failed load leaves the chain's
    // capabilities alone.
    return ApplyLoadedCapabilities(*this, header ? header->capabilities : 0);
}
