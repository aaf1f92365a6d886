// Processing of the effect chain (pull and push), play start and stop with its members, layouts,
// and what the chain passes on to its members: host, switches, parameters, reset and editor updates.
#include "source/audioeffects/chain/AudioEffChain.h"

#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/processing/AELayoutConvert.h"
#include "dspdll/services/IAudioEffectHost.h"

#include <vector>

namespace {

// Property numbers under which the chain and its members store their layouts. A value of 0 read
// back is treated as not set.
constexpr int kPropertyInputLayout = 4;
constexpr int kPropertyOutputLayout = 5;
// With this capability bit the chain does not report its own switch 1 in IsSwitch1Set, even when
// the switch bit is on.
constexpr int kCapNoSwitch1 = 0x100;
// The two marks decide what a restore touches: without its mark, the chain's own switch is left as
// it is.
constexpr int kSwitchBypassMark = 0x10;
constexpr int kSwitchSwitch1Mark = 0x20;
// A member with either of these bits set is left out of the push pass, and the data moves on to
// the next member unchanged.
constexpr int kProcessSkipSwitches = 0x1 | 0x2;
// Removed from the copy of the format that the members receive; the chain's base still gets the
// record with these bits as the caller set them.
constexpr std::uint32_t kMemberRecordClearedFlags = 0x2 | 0x4 | 0x8;
constexpr int kFillStateClearedFlags = 0x4 | 0x20;
constexpr int kFillStateServiceFlag = 0x4;
constexpr int kFindIntoGroupers = 0x100;
constexpr int kFindReadyOnly = 0x20;
constexpr int kConverterFamily = 140;

// Compares for equality rather than testing bits, so a record that names two transports at once is
// refused, as is one that names none.
bool IsSingleTransport(std::uint32_t t) {
    return t == AE_TRANSPORT_FLOAT || t == AE_TRANSPORT_INPLACE || t == AE_TRANSPORT_BUFFERED ||
           t == AE_TRANSPORT_BUFFERED_DELAY;
}

// Scoped lock for one lock code. Where a method also opens a CWalk, the CLock is declared first,
// so the member list is released before the lock; keep that order in new methods.
class CLock {
public:
    CLock(IAudioEffect* effect, int code) : m_pEffect(effect), m_nCode(code) { m_pEffect->Lock(code, true); }
    ~CLock() { m_pEffect->Unlock(m_nCode); }
    CLock(const CLock&) = delete;
    CLock& operator=(const CLock&) = delete;

private:
    IAudioEffect* m_pEffect;
    int m_nCode;
};

// Keeps the member list locked for one scope, early returns included. Methods that must do
// something after the list is free put the walk in its own braces.
class CWalk {
public:
    explicit CWalk(IAudioEffect* chain) : m_pChain(chain) { m_pChain->LockEffects(); }
    ~CWalk() { m_pChain->UnlockEffects(); }
    CWalk(const CWalk&) = delete;
    CWalk& operator=(const CWalk&) = delete;

private:
    IAudioEffect* m_pChain;
};

// Raises the switch-propagation counter for the time the chain changes its own switches.
class CSwitchPropagation {
public:
    explicit CSwitchPropagation(volatile LONG* counter) : m_pCounter(counter) {
        // Interlocked because not every path that raises the counter holds the same lock:
        // SetSwitch1 takes none for the chain's own switch.
        InterlockedIncrement(m_pCounter);
    }
    ~CSwitchPropagation() { InterlockedDecrement(m_pCounter); }
    CSwitchPropagation(const CSwitchPropagation&) = delete;
    CSwitchPropagation& operator=(const CSwitchPropagation&) = delete;

private:
    volatile LONG* m_pCounter;
};

} // namespace

// GlobalPlayStart prepares the layouts with forcePull true, LocalPlayStart with false. A float
// chain without its own fill function therefore counts as pull in the first call and as push in
// the second.
bool CAudioEffChain::IsPullMode(bool forcePull) {
    const std::uint32_t t = m_Format.flags & AE_TRANSPORT_MASK;
    if (t == AE_TRANSPORT_BUFFERED || t == AE_TRANSPORT_BUFFERED_DELAY) return true;
    return t == AE_TRANSPORT_FLOAT && (forcePull || (m_dwStateFlags & EFFECT_HAS_ASYNCH_FILL_FUNC));
}

// --- layouts ---

int CAudioEffChain::SetupLayouts(bool forcePull, int inputLayout, int outputLayout) { // 190
    // A layout passed in is used for this walk in any case, but stored only if the chain has none
    // yet. With 2 stored and 3 passed, the members are set up from 3 and the property stays 2.
    if (!inputLayout)
        inputLayout = ReadLayout(kPropertyInputLayout);
    else if (!ReadLayout(kPropertyInputLayout))
        SetProperty(kPropertyInputLayout, inputLayout);
    if (!outputLayout)
        outputLayout = ReadLayout(kPropertyOutputLayout);
    else if (!ReadLayout(kPropertyOutputLayout))
        SetProperty(kPropertyOutputLayout, outputLayout);
    // Tested before the lock and the walk, so a chain without both layouts leaves its members'
    // properties alone.
    if (!inputLayout || !outputLayout) return AE_ERR_NOTREADY;
    CLock lock(this, AE_LOCK_CHAIN_LAYOUTS);
    CWalk walk(this);
    const bool pull = IsPullMode(forcePull);
    IAudioEffect* last = m_members.GetLast();
    int current = inputLayout;
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
        // In push mode the members share one buffer, so each gets the same layout in and out, and
        // outputLayout is not used. In pull mode a member names its output for the given input,
        // and the last one must end in the chain's output layout. With input 1, output 2 and three
        // members that keep their layout, the pairs are 1-1, 1-1 and 1-2.
        const int output = !pull ? current : m == last ? outputLayout : m->GetLayoutInfo(current);
        m->SetProperty(kPropertyInputLayout, current);
        m->SetProperty(kPropertyOutputLayout, output);
        // What one member puts out is what the next one takes in.
        current = output;
    }
    return AE_OK;
}

// --- play ---

int CAudioEffChain::GlobalPlayStart(AudioEffectFormat* record) { // 186
    CLock lock(this, AE_LOCK_CHAIN_GLOBAL_PLAY_START);
    CWalk walk(this);
    AudioEffectFormat fresh = {};
    // Stays null when the caller gives no record; the members are then started with null and the
    // transport checks are skipped.
    AudioEffectFormat* passed = nullptr;
    int result = AE_OK;
    if (record) {
        // Works on a copy, so the caller's record keeps its flags.
        fresh = *record;
        fresh.flags &= ~kMemberRecordClearedFlags;
        const std::uint32_t t = fresh.flags & AE_TRANSPORT_MASK;
        if (!IsSingleTransport(t))
            result = AE_ERR_TRANSPORTKIND;
        else if ((t & 0xC0) && (t & 0x30))
            result = AE_ERR_TRANSPORT;
        else if (fresh.mode != -1)
            SetupLayouts(true, 0, 0);
        passed = &fresh;
    }
    // Groups are checked before the first member starts, so a bad grouping fails without any
    // member having been started by this call.
    if (result >= 0 && GetEffectKind() == AE_KIND_GROUPER) result = ValidateGroups();
    // The loop ends at the first error, and the chain's base starts only after all members have.
    for (IAudioEffect* m = m_members.GetFirst(); m && result >= 0; m = m_members.GetNext())
        result = m->GlobalPlayStart(passed);
    if (result >= 0) result = CAudioEffect::GlobalPlayStart(record);
    // Undo goes by the playing flag, not by a list of what this call started, so a member that was
    // already playing is stopped too. The answers of the stop calls are dropped, and the caller
    // gets the error that caused the undo.
    if (result < 0) {
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
            if (m->GetStateFlags() & EFFECT_GLOBAL_PLAYING) m->GlobalPlayStop();
        CAudioEffect::GlobalPlayStop();
    }
    return result;
}

int CAudioEffChain::GlobalPlayStop() { // 187
    int first = AE_OK;
    {
        CWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
            // Members that are not playing are passed over, so a chain that started only in part
            // can be stopped as well.
            if (!(m->GetStateFlags() & EFFECT_GLOBAL_PLAYING)) continue;
            const int r = m->GlobalPlayStop();
            // A failing member does not end the loop: the others still have to stop. Only the
            // first error is kept.
            if (r < 0 && first >= 0) first = r;
        }
    }
    const int own = CAudioEffect::GlobalPlayStop();
    // Runs after the walk has closed, and only when everything stopped without error, because
    // parked members may be released here.
    if (first >= 0 && own >= 0) WaitMembersIdle();
    // A member's error takes precedence over the error of the chain's own stop.
    return first < 0 ? first : own;
}

int CAudioEffChain::LocalPlayStart(int flags) { // 188
    // Comes before the lock below, since SetupLayouts takes the same lock code itself. Its answer
    // is not used, so missing layouts do not prevent the start.
    SetupLayouts(false, 0, 0);
    int result = CAudioEffect::LocalPlayStart(flags);
    CLock lock(this, AE_LOCK_CHAIN_LAYOUTS);
    CWalk walk(this);
    const bool pull = IsPullMode(false);
    // Each member copies the record and its cell when the fill function is installed.
    IAudioEffect* cell[2] = {this, nullptr};
    // The size covers both pointers, which is the minimum that Fill accepts: 16 bytes in a 64-bit
    // build, 8 in a 32-bit one.
    AudioEffectFillSource record = {AE_FILLSOURCE_EFFECT, cell, static_cast<std::int32_t>(sizeof cell),
                                    nullptr};
    // A negative start position counts as 0.
    const long long start = m_nFillStart > 0 ? m_nFillStart : 0;
    std::vector<IAudioEffect*> started;
    for (IAudioEffect* m = m_members.GetFirst(); m && result >= 0; m = m_members.GetNext()) {
        if (pull) {
            // Names the member as the requester. Fill looks for this pointer in the list to find
            // out whose output the member needs.
            cell[1] = m;
            // Installed before the member starts, so that its input is in place if it pulls as
            // soon as it plays.
            m->SetAsynchFillFunc(&record, start, &CAudioEffect::FillFromSource);
        }
        const int r = m->LocalPlayStart(flags);
        if (r < 0)
            result = r;
        else
            started.push_back(m);
    }
    if (result < 0) {
        // Stops in reverse only what this call started. If A and B started and C failed, B is
        // stopped, then A; C itself is not stopped here.
        for (auto it = started.rbegin(); it != started.rend(); ++it)
            (*it)->LocalPlayStop();
        CAudioEffect::LocalPlayStop();
    }
    return result;
}

int CAudioEffChain::LocalPlayStop() { // 189
    int first = AE_OK;
    {
        CWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
            if (!(m->GetStateFlags() & EFFECT_LOCAL_PLAYING)) continue;
            const int r = m->LocalPlayStop();
            if (r < 0 && first >= 0) first = r;
        }
    }
    // The chain's own stop is skipped after a member's error. On another call, members whose
    // playing flag is already cleared are passed over.
    if (first < 0) return first;
    return CAudioEffect::LocalPlayStop();
}

// --- pull mode ---

int CAudioEffChain::CalcFloatBlock(float* data, int length, AudioEffectRateRecord* rate,
                                   CAEChannelBuffer* channels) { // 278
    int result = ProcessPrologue(data, length, channels);
    if (result < 0) return result;
    CWalk walk(this);
    // The rate record is optional. The chain always reports a ratio of 1, whatever its members do.
    if (rate) {
        rate->ratio = 1.0f;
        rate->consumeAll = 0;
    }
    FindFirstEffect(kConverterFamily, kFindReadyOnly);
    IAudioEffect* last = m_members.GetLast();
    const int input = ReadLayout(kPropertyInputLayout);
    const int output = ReadLayout(kPropertyOutputLayout);
    // Asks only for the chain's own switch. Members that are off do not lead to the bypass path;
    // the last one is still called.
    if (last && IsActive(false)) {
        const bool chainSwitch1 = (m_nSwitches & AE_SWITCH_1) != 0;
        const bool memberSwitch1 = last->IsSwitch1Set(false);
        // Switch 1 of the chain is lent to the last member for this one call. The member's own
        // state is read first, so that it can be put back afterwards.
        if (chainSwitch1) last->SetSwitch1(true, true, false);
        const int m = LayoutOf(last, kPropertyOutputLayout);
        // A member without a stored output layout is taken to deliver the chain's output layout
        // already.
        if (!m || m == output) {
            result = last->CalcFloat(data, length, CurrentFillSource(), channels);
        } else {
            const int n = ConvertLayoutLength(length, output, m);
            // The length has to be given in the member's layout. If a frame takes 4 bytes there
            // and 8 in the chain's output, a block of 4096 bytes is 512 frames, and the member is
            // asked for 2048 bytes.
            if (n < 1) {
                result = AE_ERR_ARGUMENT;
            } else {
                result = last->CalcFloat(data, n, CurrentFillSource(), channels);
                if (result >= 0 && data) {
                    // The conversion takes a count of frames, not bytes, hence the division; in
                    // the example above, 2048 / 4 gives 512.
                    const int converted = ConvertLayoutInPlace(data, n / LayoutFrameBytes(m), m, output);
                    if (converted < 0) result = converted;
                }
            }
        }
        // Reached after errors too, because nothing between the switching and this line returns.
        if (chainSwitch1) last->SetSwitch1(memberSwitch1, true, false);
        return result;
    }
    // No member, or bypassed: the chain's own input, in the output layout. The input length is the
    // output length converted back, so that a widening never reads more than the block holds.
    const int n = input == output ? length : ConvertLayoutLength(length, output, input);
    // With equal layouts this also refuses a length of 0.
    if (n < 1) return AE_ERR_ARGUMENT;
    result = PullInput(data, n, channels);
    if (result >= 0 && input != output && data) {
        const int converted = ConvertLayoutInPlace(data, n / LayoutFrameBytes(input), input, output);
        if (converted < 0) result = converted;
    }
    return result;
}

int CAudioEffChain::Fill(AudioEffectFillState* request, AudioEffectFillSource* /*source*/,
                         INT_PTR /*unused*/) { // 34
    // The cell is read as two pointers below, so a smaller data block must be turned away first.
    if (!request || !request->source || !request->source->data ||
        request->source->dataSize < static_cast<std::int32_t>(2 * sizeof(void*)))
        return AE_ERR_NULL;
    if (request->source->type != AE_FILLSOURCE_EFFECT) return AE_ERR_VALUE;
    IAudioEffect* const* cell = static_cast<IAudioEffect* const*>(request->source->data);
    if (!cell[0]) return AE_ERR_NOMEMBER;
    if (m_pFillState) m_pFillState->userWord = request->userWord;
    if (!request->destination || request->byteCount <= 0) return AE_ERR_VALUE;
    IAudioEffect* requester = cell[1];
    CWalk walk(this);
    // If the cursor already stands on the requester, the search is saved. Otherwise the loop must
    // leave it there, because GetPrev answers relative to the cursor.
    bool found = requester && m_members.GetCurrent() == requester;
    for (IAudioEffect* m = found || !requester ? nullptr : m_members.GetFirst(); m; m = m_members.GetNext())
        if (m == requester) {
            found = true;
            break;
        }
    IAudioEffect* before = found ? m_members.GetPrev() : nullptr;
    if (m_pFillState) m_pFillState->flags &= ~kFillStateClearedFlags;
    float* buffer = static_cast<float*>(request->destination);
    // The first member has nobody before it and reads the chain's own input. A null requester, or
    // one that is not in the list, ends up here as well.
    if (!before) return PullInput(buffer, request->byteCount, nullptr);
    const bool chainSwitch1 = (m_nSwitches & AE_SWITCH_1) != 0;
    const bool memberSwitch1 = before->IsSwitch1Set(false);
    // Same loan of switch 1 as in CalcFloatBlock, so that it reaches the earlier members too, each
    // at the moment it is pulled.
    if (chainSwitch1) before->SetSwitch1(true, true, false);
    const bool service = m_pFillState && (m_pFillState->flags & kFillStateServiceFlag);
    if (service)
        if (AudioEffectFillState* state = before->GetFillState()) state->userWord = request->userWord;
    // This is how a pull travels up the chain. With members A, B and C, C's request runs B here,
    // B's request comes back to Fill and runs A, and A's request gets the chain's input.
    const int result = before->CalcFloat(buffer, request->byteCount, CurrentFillSource(), nullptr);
    if (service) before->CallFillService9(m_pFillState);
    if (chainSwitch1) before->SetSwitch1(memberSwitch1, true, false);
    return result;
}

// --- push mode ---

int CAudioEffChain::Process(float* data, int length, CAEChannelBuffer* /*channels*/) { // 277
    CLock lock(this, AE_LOCK_CHAIN_PROCESS);
    CWalk walk(this);
    // All members get the same pointer and length, so each one works on what the one before it
    // left in the buffer. Their answers are not looked at, and the pass counts as successful.
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        if (!(m->GetSwitches() & kProcessSkipSwitches))
            m->Calc(reinterpret_cast<unsigned char*>(data), length, -1, nullptr, nullptr, nullptr);
    return AE_OK;
}

// --- intermediate buffers ---

CAEChannelBuffer* CAudioEffChain::GetIntermediateBuffer(bool create) { // 184
    if (!create) return m_pIntermediate;
    // The existing object is emptied and reused, so pointers to it stay valid while its content is
    // lost. If the allocation fails, the method returns null.
    if (m_pIntermediate)
        m_pIntermediate->Clear();
    else
        m_pIntermediate = new (std::nothrow) CAEChannelBuffer();
    return m_pIntermediate;
}

CAEChannelBuffer* CAudioEffChain::CreateIntermediateBuffer(int channels, int bytes) { // 185
    if (!m_pBlockBuffer) m_pBlockBuffer = new (std::nothrow) CAEChannelBuffer();
    // Without a usable channel count or length the buffer is handed out as it is, or null if it
    // could not be allocated.
    if (!m_pBlockBuffer || channels <= 0 || bytes <= 0) return m_pBlockBuffer;
    if (channels > AE_MAX_CHANNELS) channels = AE_MAX_CHANNELS;
    for (int c = 0; c < channels; ++c) {
        // A channel that already has a block of this length is kept, so repeated calls with the
        // same sizes allocate nothing new.
        if (m_pBlockBuffer->GetChannel(c, bytes)) continue;
        m_pBlockBuffer->TakeChannel(c);
        if (!m_pBlockBuffer->SetChannel(c, nullptr, bytes)) {
            // Blocks of another length stand in the way: start the buffer afresh.
            m_pBlockBuffer->FreeOwned();
            m_pBlockBuffer->Clear();
            // Begins again at channel 0, because the blocks set up earlier in the outer loop were
            // dropped as well. The outer loop then has nothing left to do and ends.
            for (int i = 0; i < channels; ++i)
                m_pBlockBuffer->SetChannel(i, nullptr, bytes);
            break;
        }
    }
    return m_pBlockBuffer;
}

// --- propagation ---

void CAudioEffChain::SetHost(IAudioEffectHost* host) { // 4
    // A null host is ignored, so this method cannot be used to detach the chain from its host.
    if (!host) return;
    {
        CWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
            m->SetHost(host);
    }
    CAudioEffect::SetHost(host);
    // The walk has ended by now, so the list is not held by this method when it gets the new host.
    m_members.SetHost(host);
}

int CAudioEffChain::Reset() { // 8
    {
        CWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
            m->Reset();
    }
    // Marks the chain as changed even if it has no members. The members' own answers are dropped.
    return SetStateFlags(EFFECT_CHANGED);
}

int CAudioEffChain::UpdateGUI(IAudioEffect* chain) { // 228
    int sum = 0;
    CWalk walk(this);
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        sum += m->UpdateGUI(chain);
    return sum;
}

int CAudioEffChain::GetEffectFamily() { // 118
    int sum = 0;
    CWalk walk(this);
    // A plain sum: two active members of family 140 give 280, and no active member gives 0.
    // Different sets of members can lead to the same number.
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        if (m->IsActive(true)) sum += m->GetEffectFamily();
    return sum;
}

int CAudioEffChain::CallOnHook252(int flag) { // 200
    // The chain is changing its own switches, and the members must keep theirs.
    if (m_nSwitchPropagation >= 1) return 0;
    CLock lock(this, AE_LOCK_CHAIN_SET_ACTIVE);
    CWalk walk(this);
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        m->CallOnHook252(flag);
    return 0;
}

bool CAudioEffChain::SetActive(bool active, bool self, bool remember) { // 14
    CLock lock(this, AE_LOCK_CHAIN_SET_ACTIVE);
    if (self) {
        // Playback is stopped first, while the chain still counts as active, and only if it is
        // really playing.
        if (!active && IsActive(false) && (m_dwStateFlags & EFFECT_LOCAL_PLAYING)) LocalPlayStop();
        CSwitchPropagation raised(&m_nSwitchPropagation);
        // The raised counter covers just this call, so a hook call made during it does not reach
        // the members.
        CAudioEffect::SetActive(active, false, remember);
        return true;
    }
    bool answer = true;
    CWalk walk(this);
    // Members before the one that refuses keep the new state; nothing is rolled back. An empty
    // chain answers true.
    for (IAudioEffect* m = m_members.GetFirst(); m && answer; m = m_members.GetNext())
        answer = m->SetActive(active, false, remember);
    return answer;
}

bool CAudioEffChain::SetSwitch1(bool on, bool self, bool remember) { // 17
    // This branch returns before the lock is taken, unlike SetActive, which locks for both cases.
    if (self) {
        CSwitchPropagation raised(&m_nSwitchPropagation);
        CAudioEffect::SetSwitch1(on, false, remember);
        return true;
    }
    CLock lock(this, AE_LOCK_CHAIN_SET_SWITCH1);
    bool answer = true;
    CWalk walk(this);
    for (IAudioEffect* m = m_members.GetFirst(); m && answer; m = m_members.GetNext())
        answer = m->SetSwitch1(on, false, remember);
    return answer;
}

int CAudioEffChain::SetSwitches(int word, bool notify) { // 95
    CLock lock(this, AE_LOCK_CHAIN_SET_SWITCHES);
    // Adds only the lock; the members are not walked here, and the propagation counter is not
    // raised.
    return CAudioEffect::SetSwitches(word, notify);
}

bool CAudioEffChain::RestoreActive() { // 15
    if (m_nSwitches & kSwitchBypassMark) CAudioEffect::RestoreActive();
    {
        CLock lock(this, AE_LOCK_CHAIN_RESTORE_ACTIVE);
        CWalk walk(this);
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
            m->RestoreActive();
    }
    // The deep state after the restore, not a success code: false can simply mean that no member
    // is active.
    return IsActive(true);
}

bool CAudioEffChain::RestoreSwitch1() { // 18
    if (m_nSwitches & kSwitchSwitch1Mark) CAudioEffect::RestoreSwitch1();
    {
        CLock lock(this, AE_LOCK_CHAIN_RESTORE_SWITCH1);
        CWalk walk(this);
        // Members are filtered by the mark here, whereas RestoreActive calls each member and
        // leaves the decision to it.
        for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
            if (m->GetSwitches() & kSwitchSwitch1Mark) m->RestoreSwitch1();
    }
    return IsSwitch1Set(true);
}

bool CAudioEffChain::IsActive(bool deep) { // 16
    const bool own = CAudioEffect::IsActive(false);
    // When the chain itself is off, its members no longer matter and the walk is saved.
    if (!deep || !own) return own;
    CWalk walk(this);
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        if (m->IsActive(true)) return true;
    return false;
}

bool CAudioEffChain::IsSwitch1Set(bool deep) { // 19
    if ((m_nSwitches & AE_SWITCH_1) && !(m_nCapabilities & kCapNoSwitch1)) return true;
    if (!deep) return false;
    CWalk walk(this);
    // Without this flag an empty chain would pass the loop and answer true, although nothing has
    // the switch set.
    bool any = false;
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext()) {
        if (!m->IsSwitch1Set(true)) return false;
        any = true;
    }
    return any;
}

bool CAudioEffChain::TestChangedFlag(bool clear, bool deep) { // 100
    bool answer = CAudioEffect::TestChangedFlag(clear, deep);
    if (!deep) return answer;
    CLock lock(this, AE_LOCK_CHAIN_CHANGED_FLAG);
    CWalk walk(this);
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        if (m->TestChangedFlag(clear, deep)) answer = true;
    return answer;
}

bool CAudioEffChain::IsReady() { // 102
    if (!CAudioEffect::IsReady()) return false;
    CWalk walk(this);
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        if (m->IsReady() || m->ApplyDataBuffers(0) != 0) return true;
    return false;
}

bool CAudioEffChain::IsIdle(bool deep) { // 103
    CWalk walk(this);
    // The chain's own state is not asked, and an empty chain answers false. As in IsReady, the
    // first member that qualifies decides.
    for (IAudioEffect* m = m_members.GetFirst(); m; m = m_members.GetNext())
        if (m->IsIdle(deep) || m->ApplyDataBuffers(0) != 0) return true;
    return false;
}

// --- parameters: selector 0 or -1 is the chain itself, 1 or more the k-th effect found for it ---

IAudioEffect* CAudioEffChain::ParameterTarget(int selector, int occurrence) {
    // The occurrence counts from 0, so selector 5 with occurrence 2 means the third match. No
    // reference is taken on the result, so it may be used only while the member stays in the list.
    if (selector < 1 || occurrence < 0) return nullptr;
    CWalk walk(this);
    IAudioEffect* m = FindFirstEffect(selector, 0);
    for (int i = 0; m && i < occurrence; ++i)
        m = FindNextEffect(selector, 0);
    return m;
}

static bool OwnSelector(int s) {
    // Other negative selectors are not the chain's own. ParameterTarget finds nothing for them, so
    // the getters answer 0 or null, while the setters refuse them with an argument error.
    return s == 0 || s == -1;
}

int CAudioEffChain::GetParameterCount(int kind, int flags) { // 35
    if (OwnSelector(kind)) return CAudioEffect::GetParameterCount(kind, flags);
    IAudioEffect* m = ParameterTarget(kind, flags);
    // The member is asked with selector 0, so it answers for itself, even if it is a chain of its
    // own.
    return m ? m->GetParameterCount(0, 0) : 0;
}

const char* CAudioEffChain::GetParameterNameByID(int id, int kind, int flags) { // 36
    if (OwnSelector(kind)) return CAudioEffect::GetParameterNameByID(id, kind, flags);
    IAudioEffect* m = ParameterTarget(kind, flags);
    return m ? m->GetParameterNameByID(id, 0, 0) : nullptr;
}

const char* CAudioEffChain::GetParameterName(int index, int kind, int flags) { // 37
    if (OwnSelector(kind)) return CAudioEffect::GetParameterName(index, kind, flags);
    IAudioEffect* m = ParameterTarget(kind, flags);
    return m ? m->GetParameterName(index, 0, 0) : nullptr;
}

int CAudioEffChain::GetParameterRangeByID(int id, float* min, float* max, float* defaultValue, int kind,
                                          int member) { // 38
    if (OwnSelector(kind))
        return CAudioEffect::GetParameterRangeByID(id, min, max, defaultValue, kind, member);
    IAudioEffect* m = ParameterTarget(kind, member);
    // If no member matches, the result is 0 and the chain leaves min, max and defaultValue
    // unwritten, so check the result before using them.
    return m ? m->GetParameterRangeByID(id, min, max, defaultValue, 0, 0) : 0;
}

int CAudioEffChain::GetParameterRange(int index, float* min, float* max, float* defaultValue, int kind,
                                      int member) { // 39
    if (OwnSelector(kind))
        return CAudioEffect::GetParameterRange(index, min, max, defaultValue, kind, member);
    IAudioEffect* m = ParameterTarget(kind, member);
    return m ? m->GetParameterRange(index, min, max, defaultValue, 0, 0) : 0;
}

float CAudioEffChain::GetParameterValueByID(int id, void* context, int kind, int member) { // 40
    if (OwnSelector(kind)) return CAudioEffect::GetParameterValueByID(id, context, kind, member);
    IAudioEffect* m = ParameterTarget(kind, member);
    // An answer of 0 can be a real value or a missing member; GetParameterCount with the same
    // selector helps to tell them apart.
    return m ? m->GetParameterValueByID(id, context, 0, 0) : 0.0f;
}

float CAudioEffChain::GetParameterValue(int index, void* context, int kind, int member) { // 41
    if (OwnSelector(kind)) return CAudioEffect::GetParameterValue(index, context, kind, member);
    IAudioEffect* m = ParameterTarget(kind, member);
    return m ? m->GetParameterValue(index, context, 0, 0) : 0.0f;
}

int CAudioEffChain::SetParameterValueByID(int id, float value, bool notify, bool clamp, int kind,
                                          int flags) { // 46
    if (OwnSelector(kind)) return CAudioEffect::SetParameterValueByID(id, value, notify, clamp, kind, flags);
    // Keeps two failures apart: selector -2 is a wrong argument, while selector 5 without a match
    // is a missing member.
    if (kind < 0) return AE_ERR_ARGUMENT;
    IAudioEffect* m = ParameterTarget(kind, flags);
    return m ? m->SetParameterValueByID(id, value, true, clamp, 0, 0) : AE_ERR_NOMEMBER;
}

int CAudioEffChain::SetParameterValue(int index, float value, bool notify, bool clamp, int kind,
                                      int flags) { // 47
    if (OwnSelector(kind)) return CAudioEffect::SetParameterValue(index, value, notify, clamp, kind, flags);
    if (kind < 0) return AE_ERR_ARGUMENT;
    IAudioEffect* m = ParameterTarget(kind, flags);
    // A member is always told to notify, whatever the caller passed; the caller's choice applies
    // only to the chain's own parameters.
    return m ? m->SetParameterValue(index, value, true, clamp, 0, 0) : AE_ERR_NOMEMBER;
}
