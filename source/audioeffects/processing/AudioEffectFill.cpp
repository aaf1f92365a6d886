// Fill sources and the pull mode, exclusive use, change requests and pending changes, delays.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/processing/AELayoutConvert.h"
#include "dspdll/services/IAudioEffectHost.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr int kInputLayoutProperty = 4;
constexpr int kOutputLayoutProperty = 5;
constexpr int kProcessLayoutProperty = 11;
constexpr int kCapSeekStops = 0x400;
constexpr int kCapChangesWithoutExclusive = 0x200000;
constexpr int kCapSourcePosition = 0x400000;
constexpr int kSwitchGrouperMember = 0x200;
constexpr int kSwitchMonoRule = 0x2000;
constexpr int kBehaviourStartWithSwitch1 = 4;
constexpr int kExclusiveModeBit = 0x100;
// Each try sleeps for 1 ms or longer, so an entrant gives up after about a second at the earliest.
constexpr int kExclusiveTries = 999;
constexpr int kChangeModeThreadTest = 0x2;
constexpr int kChangeModeBusy = 0x8;
constexpr int kChangeApplyNow = 0x4000;
constexpr int kMaxSourceData = 1 << 16;
constexpr int kHostWaits = 1000;
constexpr int kFillStateQueryDepth = 32;

// A private copy of a fill-source record; the copy owns its data block.
AudioEffectFillSource* CopyFillSource(const AudioEffectFillSource* source) {
    // The member-wise copy still points at the caller's data block, so both pointers are cleared
    // before anything can free them through the copy.
    auto* copy = new (std::nothrow) AudioEffectFillSource(*source);
    if (!copy) return nullptr;
    copy->data = nullptr;
    copy->freeData = nullptr; // the caller's free function belongs to the caller's block
    // A block without a positive size or above 65536 bytes is not copied. The copy is still made,
    // with null data and size 0, so its users must test data first.
    if (source->data && source->dataSize > 0 && source->dataSize <= kMaxSourceData) {
        copy->data = std::malloc(static_cast<size_t>(source->dataSize));
        if (!copy->data) {
            delete copy;
            return nullptr;
        }
        std::memcpy(copy->data, source->data, static_cast<size_t>(source->dataSize));
    } else {
        copy->dataSize = 0;
    }
    return copy;
}

void FreeFillSource(AudioEffectFillSource* copy) {
    if (!copy) return;
    std::free(copy->data);
    delete copy;
}

IAudioHostFillStateService* FillStateService(IAudioEffectHost* host) {
    return host ? static_cast<IAudioHostFillStateService*>(host->GetService(AE_HOST_SERVICE_FILLSTATE))
                : nullptr;
}

void InitListHead(AudioEffectFillState* state) {
    // An empty list: slot 0 points to the end mark in slot 1, and slot 2 points back to slot 0.
    // The pointers lead into the record itself, so they must be set in its final place and do not
    // survive copying the record.
    state->listHead[0] = &state->listHead[1];
    state->listHead[1] = nullptr;
    state->listHead[2] = &state->listHead[0];
    state->listCount = 0;
}

// Depth of nested GetFillStateData calls, counted per thread so that queries on different threads
// don't limit each other.
thread_local int t_fillStateQueries = 0;

// Pulls from source effects nest once per chain member; a cycle of sources would nest without end.
constexpr int kMaxFillNesting = 128;
thread_local int t_fillNesting = 0;

} // namespace

// --- fill state and sources ---

AudioEffectFillSource* CAudioEffect::CurrentFillSource() const {
    // The source of the running call comes first, then the effect's own, and last the one stored
    // in the fill state.
    if (m_pCallSource) return m_pCallSource;
    if (m_pFillSource) return m_pFillSource;
    return m_pFillState ? m_pFillState->source : nullptr;
}

// Gives the fill-state record back exactly once: to the host that provided it, or to the heap.
void CAudioEffect::GiveBackFillState() {
    AudioEffectFillState* state = m_pFillState;
    if (!state) return;
    // Cleared before anything is freed, so a second call finds no record and returns.
    m_pFillState = nullptr;
    // The source copy came from this effect's heap, so it is freed here and unlinked before the
    // record goes back to the host.
    FreeFillSource(state->source);
    state->source = nullptr;
    if (m_bOwnFillState) {
        delete state;
    } else if (IAudioHostFillStateService* service = FillStateService(m_pFillStateHost)) {
        service->DetachFillState(state);
        service->FreeFillState(&state);
    }
    m_bOwnFillState = false;
    m_pFillStateHost = nullptr;
}

int CAudioEffect::ReleaseFillState() {
    GiveBackFillState();
    ClearStateFlags(EFFECT_HAS_ASYNCH_FILL_FUNC);
    m_pfnFill = nullptr;
    FreeFillSource(m_pFillSource);
    m_pFillSource = nullptr;
    // -1 marks the positions and the last block size as not set; ReadFromSource checks its
    // expected position only when m_nStartPosition is 0 or more.
    m_nFillStart = -1;
    m_nStartPosition = -1;
    m_nLastBlockBytes = -1;
    return 0;
}

void CAudioEffect::FreeFillResources() {
    ReleaseFillState();
}

AudioEffectFillState* CAudioEffect::GetFillState() { // 11
    return m_pFillState;
}

int CAudioEffect::SetAsynchFillFunc(AudioEffectFillSource* source, long long start,
                                    AudioEffectFillFunc function) { // 198
    GiveBackFillState();
    // A null function keeps the one set before, so a new source or start can be given without
    // naming it again.
    if (function) m_pfnFill = function;
    FreeFillSource(m_pFillSource);
    m_pFillSource = nullptr;
    if (!source || start < 0) {
        m_pfnFill = nullptr;
        ClearStateFlags(EFFECT_HAS_ASYNCH_FILL_FUNC);
        return AE_ERR_NULL;
    }
    AudioEffectFillState* state = nullptr;
    if (IAudioHostFillStateService* service = FillStateService(m_pHost)) {
        state = service->AllocFillState(0);
        if (!state) return AE_ERR_NULL;
        // The fields below are written through this structure, so a host record of another size is
        // handed back unused.
        if (state->size != AE_FILLSTATE_SIZE) {
            service->DetachFillState(state);
            service->FreeFillState(&state);
            return AE_ERR_NULL;
        }
        m_bOwnFillState = false;
    } else {
        state = new (std::nothrow) AudioEffectFillState();
        if (!state) return AE_ERR_NULL;
        std::memset(state, 0, sizeof *state);
        state->version = AE_FILLSTATE_VERSION;
        state->size = AE_FILLSTATE_SIZE;
        state->bufferMode = 0;
        if (!state->isFloat) state->is16Bit = 1;
        m_bOwnFillState = true;
    }
    state->host = m_pHost;
    m_pFillStateHost = m_pHost;
    InitListHead(state);
    m_pFillState = state;
    m_nFillStart = start;
    state->startPosition = start;
    state->fillFunction = m_pfnFill;
    // Only an effect source is copied into the state. For other types state->source stays null,
    // and PullFromFillFunction lends it the current source during each call.
    if (source->type == AE_FILLSOURCE_EFFECT) state->source = CopyFillSource(source);
    if (source->type < 0 || source->type > AE_FILLSOURCE_EFFECT) {
        // The state is already attached to the effect here, so a refused type has to undo that.
        GiveBackFillState();
        return AE_ERR_VALUE;
    }
    SetStateFlags(EFFECT_HAS_ASYNCH_FILL_FUNC);
    return 0;
}

int CAudioEffect::FillFromSource(AudioEffectFillState* state) {
    if (!state || !state->source) return AE_ERR_NULL;
    if (state->source->type != AE_FILLSOURCE_EFFECT) return AE_ERR_VALUE;
    // The data block of an effect source is the pair built by SetFillSource: the effect to pull
    // from, then the effect that pulls. Both pointers must fit in dataSize before the first one is
    // used.
    auto** pair = static_cast<IAudioEffect**>(state->source->data);
    if (!pair || state->source->dataSize < static_cast<int>(2 * sizeof(void*)) || !pair[0])
        return AE_ERR_NOMEMBER;
    if (t_fillNesting >= kMaxFillNesting) return AE_ERR_FAILED;
    ++t_fillNesting;
    const int answer = pair[0]->Fill(state, state->source, 0);
    --t_fillNesting;
    return answer;
}

int CAudioEffect::SetFillSource(IAudioEffect* source) { // 199
    if (!source) return AE_ERR_NULL;
    if (source == this) return AE_ERR_ARGUMENT; // an effect that pulls from itself never gets input
    // The pair may live on the stack because SetAsynchFillFunc copies the block before it returns.
    // Only the pointers are copied and no reference is taken here, so the source effect must
    // outlive its use.
    IAudioEffect* pair[2] = {source, this};
    AudioEffectFillSource record = {};
    record.type = AE_FILLSOURCE_EFFECT;
    record.data = pair;
    record.dataSize = static_cast<int>(sizeof pair);
    long long start = 0;
    if (m_nCapabilities & kCapSourcePosition) {
        start = source->GetPosition(3);
        // A negative position would make SetAsynchFillFunc refuse the source, so the pull starts
        // at 0 instead.
        if (start < 0) start = 0;
        OnFillSourceSet();
    }
    return SetAsynchFillFunc(&record, start, &CAudioEffect::FillFromSource);
}

int CAudioEffect::Fill(AudioEffectFillState* /*fillState*/, AudioEffectFillSource* /*source*/,
                       INT_PTR /*request*/) { // 34
    return AE_ERR_NOTAVAILABLE;
}

// Asks the fill function for one block in the input layout, then widens it in place to the process
// layout. The length is in bytes of the process layout.
int CAudioEffect::PullFromFillFunction(float* buffer, int length) {
    if (m_nState != EFFECT_CALC_ASYNCH && !(m_dwStateFlags & EFFECT_LOCAL_PLAYING)) return AE_ERR_NOTREADY;
    AudioEffectFillState* state = m_pFillState;
    if (!state || !m_pfnFill) return AE_ERR_NOTREADY;
    const int input = ReadLayout(kInputLayoutProperty);
    const int process = ReadLayout(kProcessLayoutProperty);
    const bool convert = input && process && input != process;
    // With 16-bit stereo input and float stereo processing, a block of 4096 bytes asks the source
    // for only 2048.
    const int bytes = convert ? ConvertLayoutLength(length, process, input) : length;
    state->destination = buffer;
    state->byteCount = bytes;
    m_nTotalBytes += length;
    state->inputLayout = input;
    state->is16Bit = (input & AE_LAYOUT_FLOAT) ? 0 : 1;
    state->isFloat = (input & AE_LAYOUT_FLOAT) ? 1 : 0;
    if (bytes <= 0 || !buffer) return AE_ERR_ARGUMENT;
    if (bytes > length) return AE_ERR_LAYOUT; // a wider source layout would not fit the block
    // A borrowed source is lent to the state for this one call. It must be taken out again
    // afterwards, or GiveBackFillState would free a record that the state does not own.
    const bool borrowed = !state->source;
    if (borrowed) state->source = CurrentFillSource();
    int result = m_pfnFill(state);
    const AudioEffectFillSource* used = state->source;
    if (borrowed) state->source = nullptr;
    // Two conventions meet here. An effect source answers a negative code on failure, while for
    // other sources 0 means failure and anything else success, which becomes 0.
    if (!used || used->type != AE_FILLSOURCE_EFFECT) result = result == 0 ? AE_ERR_ARGUMENT : 0;
    if (result < 0) return result;
    // The frame count comes from the bytes requested: 2048 bytes of 16-bit stereo are 512 frames.
    if (convert) ConvertLayoutInPlace(buffer, bytes / LayoutFrameBytes(input), input, process);
    return result;
}

// Reads a block outside the normal chain run: it starts local playing if needed, then lets
// CalcFloat pull through the fill function. If playing cannot start, the caller gets silence and
// the error code.
int CAudioEffect::ReadFromSource(float* buffer, int length, AudioEffectFillSource* source, long long position,
                                 int inputLayout, int outputLayout, AudioEffectFillFunc function) { // 204
    if (!buffer || length <= 0) return AE_ERR_NULL;
    // Whole sample frames of the output layout; the bytes of a partial frame behind them stay as they are.
    if (const int unit = LayoutFrameBytes(outputLayout)) length -= length % unit;
    if (length == 0) return AE_ERR_NULL;
    if ((m_dwStateFlags & EFFECT_LOCAL_PLAYING) && m_nStartPosition >= 0) {
        const int fb = LayoutFrameBytes(ReadLayout(kOutputLayoutProperty));
        // The next position in frames: start 1000 plus 4096 processed bytes of float stereo is
        // 1000 + 512 = 1512. Any other position is a seek, which stops only effects with
        // kCapSeekStops.
        const long long expected = m_nStartPosition + (fb ? m_nProcessedBytes / fb : 0);
        if (position != expected && (m_nCapabilities & kCapSeekStops)) {
            if (m_pFillState) m_pFillState->flags &= ~1;
            LocalPlayStop();
        }
    }
    if (!(m_dwStateFlags & EFFECT_LOCAL_PLAYING)) {
        // The layouts and the fill function have to be in place before LocalPlayStart, since the
        // start and the pulls after it depend on them.
        SetProperty(kInputLayoutProperty, inputLayout);
        SetProperty(kOutputLayoutProperty, outputLayout);
        SetAsynchFillFunc(source, position, function);
        int started = LocalPlayStart(0);
        if (started < 0) {
            std::memset(buffer, 0, static_cast<size_t>(length));
            return started;
        }
    }
    // Tests the flags rather than the earlier answers. A null source or negative position clears
    // EFFECT_HAS_ASYNCH_FILL_FUNC, so such a request ends in silence and 0.
    if ((m_dwStateFlags & EFFECT_LOCAL_PLAYING) && (m_dwStateFlags & EFFECT_HAS_ASYNCH_FILL_FUNC))
        return CalcFloat(buffer, length, source, nullptr);
    std::memset(buffer, 0, static_cast<size_t>(length));
    return 0;
}

int CAudioEffect::CallFillService9(AudioEffectFillState* request) { // 205
    if (!m_pFillState || !request || !m_pFillState->host) return 0;
    auto* service = static_cast<IAudioHostFillService*>(m_pFillState->host->GetService(AE_HOST_SERVICE_FILL));
    return service ? service->Fill(m_pFillState, request) : 0;
}

void* CAudioEffect::GetFillStateData(int type, INT_PTR arg) { // 160
    const AudioEffectFillSource* copy =
        m_pFillState && m_pFillState->source ? m_pFillState->source : m_pFillSource;
    if (!copy) return nullptr;
    // A source of the requested type is answered by a chain with itself and by other kinds with
    // null. The cast matters: the result travels as void*, so it must hold the IAudioEffect
    // pointer.
    if (copy->type == type && (type == 0 || type == 3 || type == 4))
        return GetEffectKind() == AE_KIND_CHAIN ? static_cast<IAudioEffect*>(this) : nullptr;
    // 16 bytes is the pair of two pointers in a 64-bit build. The query then moves on to the
    // source effect, link by link.
    if (copy->type == AE_FILLSOURCE_EFFECT && copy->dataSize == 16 && copy->data) {
        IAudioEffect* source = static_cast<IAudioEffect* const*>(copy->data)[0];
        // Effects that pull from each other in a circle would recurse without end; at 32 nested
        // queries the answer is null.
        if (!source || source == this || t_fillStateQueries >= kFillStateQueryDepth) return nullptr;
        ++t_fillStateQueries;
        void* answer = source->GetFillStateData(type, arg);
        --t_fillStateQueries;
        return answer;
    }
    return nullptr;
}

// --- exclusive use ---

int CAudioEffect::GetEntryCount() { // 12
    return static_cast<int>(m_nEntryCount);
}

int CAudioEffect::GetAcquireCount() { // 13
    return static_cast<int>(m_nAcquireCount);
}

int CAudioEffect::EnterExclusive(int* mode) {
    // The bit in mode says that the caller already holds exclusive use, so the call only adds an
    // acquisition and does not wait.
    if (*mode & kExclusiveModeBit) {
        InterlockedIncrement(&m_nAcquireCount);
        return AE_OK_ACQUIRED;
    }
    InterlockedIncrement(&m_nEntryCount);
    // m_nEntryCount counts callers inside this method. Each one adds itself first and then waits
    // until it is alone; on a timeout it takes itself out again.
    for (int tries = 0; m_nEntryCount > 1 && tries < kExclusiveTries; ++tries)
        Sleep(1);
    if (m_nEntryCount > 1) {
        InterlockedDecrement(&m_nEntryCount);
        return AE_ERR_TIMEOUT;
    }
    SetStateFlags(EFFECT_BUSY);
    *mode |= kExclusiveModeBit;
    // From here the use is counted by m_nAcquireCount, and the entry count is given back so that
    // the next caller can get in.
    InterlockedIncrement(&m_nAcquireCount);
    InterlockedDecrement(&m_nEntryCount);
    return 0;
}

// Drops one acquisition, never below zero; the last one clears EFFECT_BUSY.
void CAudioEffect::LeaveExclusive() {
    for (;;) {
        LONG count = m_nAcquireCount;
        if (count <= 0) return;
        // The exchange succeeds only if the count has not changed since it was read; otherwise the
        // loop reads it again. A plain decrement could take the count below zero when two threads
        // release together.
        if (InterlockedCompareExchange(&m_nAcquireCount, count - 1, count) == count) {
            if (count == 1) ClearStateFlags(EFFECT_BUSY);
            return;
        }
    }
}

int CAudioEffect::Acquire() { // 219
    int mode = 0;
    int result = EnterExclusive(&mode);
    SetStateFlags(EFFECT_ACQUIRED);
    return result;
}

int CAudioEffect::ReleaseAcquire() { // 220
    ClearStateFlags(EFFECT_ACQUIRED);
    LeaveExclusive();
    return 0;
}

int CAudioEffect::WaitWhileHostBusy() { // 214
    // Answers the waits left over: the full 1000 without waiting if there is no host or
    // IsMainThread says no, and 0 when the waits ran out.
    if (!m_pHost || !m_pHost->IsMainThread(-1)) return kHostWaits;
    Sleep(50);
    int left = kHostWaits;
    while ((m_nState == EFFECT_CALC || m_nState == EFFECT_CALC_ASYNCH) && left > 0) {
        Sleep(1);
        --left;
    }
    return left;
}

// --- change requests ---

int CAudioEffect::MarkPendingChanges(int a, int b) {
    EnterCriticalSection(&m_csPending);
    // Requests are merged as bits, so marking the same change twice before it is applied has the
    // effect of marking it once.
    m_nPendingA |= a;
    m_nPendingB |= b;
    LeaveCriticalSection(&m_csPending);
    return a || b ? AE_OK_MARKED : 0;
}

int CAudioEffect::ApplyPendingChanges() {
    EnterCriticalSection(&m_csPending);
    const int a = m_nPendingA;
    const int b = m_nPendingB;
    // Reading and clearing happen under one lock, so bits marked by another thread while
    // OnApplyChanges runs stay pending for the next call.
    m_nPendingA = m_nPendingB = 0;
    LeaveCriticalSection(&m_csPending);
    if (!a && !b) return 0;
    int result = OnApplyChanges(a, b);
    if (result < 0) {
        // A failed change goes back into the pending bits and merges with those marked meanwhile,
        // so it is tried again later.
        MarkPendingChanges(a, b);
        return result;
    }
    if (result == AE_OK_REREAD) {
        if (!m_pDataBuffers) return AE_ERR_ARGUMENT;
        // Input already buffered no longer fits after the change and is dropped, which needs an
        // existing buffer list.
        ResetDataBuffers();
    }
    return result;
}

int CAudioEffect::ApplyChange(int a, int b, int mode) {
    if (OnCheckReady(a, b, mode) < 0) return AE_ERR_NOTREADY;
    if (mode & kChangeModeThreadTest) {
        // The change is applied at once if the host's thread test agrees, if a carries
        // kChangeApplyNow or if the hook allows it. Otherwise the answer is 0, and the
        // PostChangeRequest methods then mark it pending.
        const bool now = (m_pHost && m_pHost->TestThreadIndex(m_Format.threadIndex)) ||
                         (a & kChangeApplyNow) || OnFillHook298(a, b);
        if (!now) return 0;
    }
    bool exclusive = false;
    if (!(m_nCapabilities & kCapChangesWithoutExclusive)) {
        int entered = EnterExclusive(&mode);
        if (entered < 0) return 0; // not applied; the caller marks it pending
        exclusive = true;
    }
    AudioEffectDelayRecord before = {AE_DELAY_UNKNOWN, AE_DELAY_UNKNOWN, 0, {0, 0, 0}};
    // The delay is taken before and after the change, both inside the exclusive section, so that a
    // grouper member can be flagged for resynchronising when it differs.
    QueryDelay(&before);
    mode &= ~0xF000;
    int result = OnFillHook297(a, b, mode);
    // With EFFECT_RESYNC already set, the second query could change nothing and is skipped.
    if ((m_nSwitches & kSwitchGrouperMember) && !(m_dwStateFlags & EFFECT_RESYNC)) {
        AudioEffectDelayRecord after = {AE_DELAY_UNKNOWN, AE_DELAY_UNKNOWN, 0, {0, 0, 0}};
        QueryDelay(&after);
        if (after.delay != before.delay) SetStateFlags(EFFECT_RESYNC);
    }
    mode &= ~0x8000;
    if (exclusive) LeaveExclusive();
    return result;
}

int CAudioEffect::ApplyChangeRequest(int a, int b) { // 221
    if (!a && !b) return 0;
    return ApplyChange(a, b, kChangeModeThreadTest | ((m_dwStateFlags & EFFECT_BUSY) ? kChangeModeBusy : 0));
}

int CAudioEffect::PostChangeRequestA(int bits) {
    if (!bits) return AE_ERR_VALUE;
    if (!(m_dwStateFlags & EFFECT_RESOURCES_READY)) return 0;
    int result = ApplyChangeRequest(bits, 0);
    if (result < 0) return result;
    // AE_OK_MARKED means the bits are pending already. An answer of 0, a change not applied now,
    // is marked here.
    if (result != AE_OK_MARKED) MarkPendingChanges(bits, 0);
    // During local playing the bits stay pending. This variant also leaves them pending when the
    // effect is not playing globally, unlike PostChangeRequest.
    if ((m_dwStateFlags & EFFECT_LOCAL_PLAYING) || !(m_dwStateFlags & EFFECT_GLOBAL_PLAYING)) return result;
    return ApplyPendingChanges();
}

int CAudioEffect::PostChangeRequest(int bits) { // 222
    if (!bits) return AE_ERR_VALUE;
    if (GetEffectKind() == AE_KIND_WRAPPER) {
        IAudioEffect* sub = GetSubEffect();
        if (!sub) return 0;
        int answer = sub->PostChangeRequest(bits);
        // The sub-effect is released only after its answer is in hand, since the release ends this
        // method's claim on it.
        sub->Release(false);
        return answer;
    }
    int result = ApplyChangeRequest(0, bits);
    if (result < 0) return result;
    if (result != AE_OK_MARKED) MarkPendingChanges(0, bits);
    if (m_dwStateFlags & EFFECT_LOCAL_PLAYING) return result;
    return ApplyPendingChanges();
}

int CAudioEffect::OnApplyChanges(int /*a*/, int /*b*/) { // 223
    return AE_OK_HOOK;
}

int CAudioEffect::OnFillSourceSet() { // 266
    return AE_OK_HOOK;
}

int CAudioEffect::OnFillHook297(int /*a*/, int /*b*/, int /*mode*/) { // 297
    return AE_OK_HOOK;
}

bool CAudioEffect::OnFillHook298(int /*a*/, int /*b*/) { // 298
    return false;
}

// --- readiness and delays ---

bool CAudioEffect::ProcessesBlock(bool* setSwitch1) {
    if (!IsReady()) return false;
    const bool switch1 = (m_nSwitches & AE_SWITCH_1) != 0;
    // Before processing has started, the effect must be idle, and switch 1 must be off unless the
    // behaviour allows starting with it.
    if (!(m_dwStateFlags & EFFECT_PROCESSING_STARTED))
        return (!switch1 || HasBehaviour(kBehaviourStartWithSwitch1)) && IsIdle(false);
    if (switch1 && !HasBehaviour(kBehaviourStartWithSwitch1)) return false;
    // Only reports that switch 1 should be set; this block is still processed. CalcDelay passes
    // null because it just wants the answer.
    if (!switch1 && !IsIdle(false) && setSwitch1) *setSwitch1 = true;
    return true;
}

int CAudioEffect::DescribeBlock(AudioEffectFormat* description) {
    int layout = m_Format.layout;
    if (layout && (m_nSwitches & kSwitchMonoRule) && (m_Format.mode == 3 || m_Format.monoSource))
        layout &= ~AE_LAYOUT_STEREO;
    if (!layout) layout = ReadLayout(kProcessLayoutProperty);
    // No layout, mode -1, or an unknown block size during local playing means that there is no
    // format to describe yet.
    if (!layout || m_Format.mode == -1 ||
        (m_Format.blockBytes <= 0 && (m_dwStateFlags & EFFECT_LOCAL_PLAYING)))
        return AE_ERR_ARGUMENT;
    *description = m_Format;
    description->layout = static_cast<std::uint8_t>(layout);
    description->flags |= AE_TRANSPORT_BUFFERED_DELAY;
    const int fb = LayoutFrameBytes(layout);
    // The description counts frames where m_Format counts bytes: 4096 bytes of float stereo become
    // 512. -1 stands for unknown.
    description->blockBytes = m_Format.blockBytes > 0 && fb ? m_Format.blockBytes / fb : -1;
    description->maxBlockBytes = m_Format.maxBlockBytes > 0 && fb ? m_Format.maxBlockBytes / fb : -1;
    return 0;
}

int CAudioEffect::QueryDelay(AudioEffectDelayRecord* record) { // 209
    if (record) {
        record->delay = AE_DELAY_UNKNOWN;
        record->secondDelay = AE_DELAY_UNKNOWN;
        record->status = 0;
    }
    AudioEffectFormat description;
    // The description serves as a readiness test here; when it fails, the caller's record already
    // holds the unknown values.
    if (DescribeBlock(&description) < 0) return AE_ERR_NOTREADY;
    m_nLayoutValue = AE_DELAY_UNKNOWN;
    // The hook fills a local record, so the query also works when the caller passes null.
    AudioEffectDelayRecord local = {AE_DELAY_UNKNOWN, AE_DELAY_UNKNOWN, 0, {0, 0, 0}};
    int answer = QueryDelayHook(&local);
    m_nQueryResult = answer;
    if (record) {
        // Where the hook's return value and the delay in its record disagree, the return value
        // wins.
        record->delay = local.delay != answer ? answer : local.delay;
        record->secondDelay = local.secondDelay;
        record->status = local.status;
    }
    return answer;
}

int CAudioEffect::CalcDelay(bool force) { // 156
    // Kept to find out at the end whether the delay changed, since the fields are reset to unknown
    // next.
    const int previousDelay = m_nDelay;
    const int previousBytes = m_nDelayBytes;
    m_nDelay = m_nDelayBytes = m_nSecondDelay = m_nSecondDelayBytes = AE_DELAY_UNKNOWN;
    m_nDelayStatus = 0;
    if (force || (m_nSwitches & kSwitchGrouperMember) || ProcessesBlock(nullptr)) {
        AudioEffectDelayRecord record;
        if (QueryDelay(&record) >= 0) {
            const int kind = GetEffectKind();
            int delay = record.delay;
            // A chain adds its members' positive delays to its own: 0 plus 64, unknown and 128
            // makes 192. The effect list stays locked while it is walked.
            if (kind == AE_KIND_CHAIN) {
                LockEffects();
                for (int i = 0, n = GetEffectCountEx(); i < n; ++i)
                    if (IAudioEffect* member = GetEffectAt(i)) {
                        int d = member->CalcDelay(false);
                        if (d > 0) delay += d;
                    }
                UnlockEffects();
            }
            m_nDelay = delay;
            if (record.secondDelay != AE_DELAY_UNKNOWN) m_nSecondDelay = record.secondDelay;
            m_nDelayStatus = record.status;
            // Unlike m_nDelay, this value is not reset when a later calculation gives no result.
            // SizeDataBuffersForBlock sizes its reserve from it.
            if (delay >= 0) m_nLastRunDelay = delay;
            if (m_nSecondDelay == AE_DELAY_UNKNOWN) {
                // Without a second delay from the hook, plain effects and subchains take the delay
                // itself and groupers take 0; for other kinds it stays unknown.
                if (kind == AE_KIND_PLAIN || kind == AE_KIND_SUBCHAIN)
                    m_nSecondDelay = delay;
                else if (kind == AE_KIND_GROUPER)
                    m_nSecondDelay = 0;
            }
            if (const int fb = LayoutFrameBytes(ReadLayout(kOutputLayoutProperty))) {
                // Frames become bytes of the output layout: 256 frames of float stereo are 2048
                // bytes. If that layout is unknown, so are the byte values.
                m_nDelayBytes = m_nDelay >= 0 ? m_nDelay * fb : AE_DELAY_UNKNOWN;
                m_nSecondDelayBytes = m_nSecondDelay >= 0 ? m_nSecondDelay * fb : AE_DELAY_UNKNOWN;
            }
        }
    }
    // The extra delay was set against the old delay, so it lapses as soon as the delay changes in
    // frames or bytes.
    if (m_nDelay != previousDelay || m_nDelayBytes != previousBytes) m_nExtraDelay = AE_DELAY_UNKNOWN;
    return m_nDelay;
}

int CAudioEffect::ResetDelay() { // 157
    m_nLastRunDelay = AE_DELAY_UNKNOWN;
    AudioEffectDelayRecord record;
    int answer = QueryDelay(&record);
    const int kind = GetEffectKind();
    // Subchains and groupers answer for themselves only; other kinds add the positive delays of
    // their members.
    if (kind != AE_KIND_SUBCHAIN && kind != AE_KIND_GROUPER) {
        LockEffects();
        for (int i = 0, n = GetEffectCountEx(); i < n; ++i)
            if (IAudioEffect* member = GetEffectAt(i)) {
                int d = member->ResetDelay();
                if (d > 0) answer += d;
            }
        UnlockEffects();
    }
    // The larger of the two delays is remembered, so buffers sized from it have room for either.
    m_nLastRunDelay = answer > record.secondDelay ? answer : record.secondDelay;
    return m_nLastRunDelay;
}

int CAudioEffect::GetDelay(bool withoutExtra, bool withoutReserved) { // 158
    int delay = m_nDelayBytes;
    // Works in bytes. An extra or reserved delay that is unknown or zero adds nothing: 2048 with
    // 512 extra and no reserve gives 2560.
    if (!withoutExtra && m_nExtraDelay > 0) delay += m_nExtraDelay;
    if (!withoutReserved && m_nReservedDelay > 0) delay += m_nReservedDelay;
    return delay;
}

int CAudioEffect::GetDelayTotal(bool compute, bool raw) { // 206
    if (compute) CalcDelay(false);
    // Unless raw is set, a negative value such as unknown is answered as 0, so callers can add it
    // up directly.
    return raw || m_nDelay >= 0 ? m_nDelay : 0;
}

int CAudioEffect::GetSecondDelay() { // 207
    return m_nSecondDelay;
}

int CAudioEffect::GetQueryDelayResult(bool raw) { // 208
    return raw || m_nQueryResult >= 0 ? m_nQueryResult : 0;
}

int CAudioEffect::GetBlockSizeHint(bool raw) { // 269
    return raw || m_nBlockSizeHint >= 0 ? m_nBlockSizeHint : 0;
}

int CAudioEffect::ClearDelay(bool force) { // 210
    // While the effect plays locally its delay is in use, so it is kept unless the call is forced
    // or the effect idles while bypassed. m_nLastRunDelay is not cleared in either case.
    if (!force && (m_dwStateFlags & EFFECT_LOCAL_PLAYING) && !(m_dwStateFlags & EFFECT_IDLE_WHILE_BYPASSED))
        return m_nDelay;
    m_nDelay = m_nDelayBytes = m_nExtraDelay = m_nReservedDelay = AE_DELAY_UNKNOWN;
    m_nSecondDelay = m_nSecondDelayBytes = AE_DELAY_UNKNOWN;
    m_nDelayStatus = 0;
    return AE_DELAY_UNKNOWN;
}

int CAudioEffect::GetDelayStatus() { // 2
    return m_nDelayStatus;
}

int CAudioEffect::QueryDelayHook(AudioEffectDelayRecord* record) { // 274
    // By default an effect has no delay. The second delay is left alone, so CalcDelay picks it by
    // the kind of effect.
    if (record) record->delay = 0;
    return 0;
}

int CAudioEffect::SetExtraDelay(int delay) { // 275
    // Smaller values are raised to unknown. The return value is the same constant for any input,
    // so read the stored one with GetExtraDelay.
    m_nExtraDelay = delay < AE_DELAY_UNKNOWN ? AE_DELAY_UNKNOWN : delay;
    return AE_DELAY_UNKNOWN;
}

int CAudioEffect::GetExtraDelay() { // 276
    return m_nExtraDelay;
}
