// The processing path: play phases, opening and starting processing, and the processing calls.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/processing/AEDataBuffer.h"
#include "source/audioeffects/processing/AELayoutConvert.h"
#include "dspdll/services/IAudioEffectHost.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cmath>
#include <cstring>

namespace {

// Property numbers handed to GetProperty and SetProperty. ReadLayout answers the input and output
// layout from members, so for those two only writes go through the property calls here.
constexpr int kSampleRateProperty = 1;
constexpr int kInputLayoutProperty = 4;
constexpr int kOutputLayoutProperty = 5;
constexpr int kProcessLayoutProperty = 11;
// Bits tested in m_nCapabilities. kCapFloatBlocks admits an effect to CalcFloat, while
// kCapSignalHook is what CalcFloatBlock and CalcInPlace require before they call Process.
constexpr int kCapFloatBlocks = 0x1;
constexpr int kCapSignalHook = 0x2;
constexpr int kCapStereo = 0x8;
constexpr int kCapFloat = 0x10;
constexpr int kCapMultichannelBlocks = 0x10000;
constexpr int kCapGrouperMember = 0x20000;
constexpr int kSwitchMonoRule = 0x2000;
constexpr int kBehaviourStartWithSwitch1 = 4;
constexpr int kEffectId240 = 240;
constexpr int kPendingResync = 0x40;
// Ratio and offset are floating-point values, so RateChangesBlock compares them within this
// tolerance instead of testing for equality.
constexpr double kRateTolerance = 1e-6;
// State left over from an earlier play. LocalPlayStart drops these flags as its last step, so that
// an old restart or resync request does not fire on the first block of the new play.
constexpr int kLocalPlayClearedFlags = EFFECT_RESERVED_10000 | EFFECT_MEMBER_RESTART | EFFECT_RESYNC |
                                       EFFECT_RESYNC_REQUEST | EFFECT_FILLING_DELAY | EFFECT_RESERVED_8000000;

bool IsTransport(int t) {
    return t == static_cast<int>(AE_TRANSPORT_FLOAT) || t == static_cast<int>(AE_TRANSPORT_INPLACE) ||
           t == static_cast<int>(AE_TRANSPORT_BUFFERED) || t == static_cast<int>(AE_TRANSPORT_BUFFERED_DELAY);
}

// These two transports take their input from the data buffers, which FeedDataBuffers fills; a
// short buffer is therefore an error for them and not a reason to pull.
bool IsBufferedTransport(int t) {
    return t == static_cast<int>(AE_TRANSPORT_BUFFERED) || t == static_cast<int>(AE_TRANSPORT_BUFFERED_DELAY);
}

// Bytes of one sample frame of a block (1, 2, 4 or 8): a whole frame for interleaved data, one sample per
// channel record.
int BlockUnit(int layout, bool perChannel) {
    int bytes = LayoutFrameBytes(layout);
    if (!bytes) return 1;
    // Only a stereo layout is halved for channel records: with an 8-byte stereo frame each channel
    // holds 4 bytes per frame, while a mono frame is already one sample.
    return perChannel && (layout & AE_LAYOUT_STEREO) ? bytes / 2 : bytes;
}

// An unknown layout has no frame size, so the byte count comes back unchanged and no division by
// zero can occur.
long long FramesOf(long long bytes, int layout) {
    int fb = LayoutFrameBytes(layout);
    return fb ? bytes / fb : bytes;
}

// The bytes of the whole units a block holds (units are 1, 2, 4 or 8 bytes: a mask, not a division).
int WholeFrames(int bytes, int unit) {
    // The mask works only for powers of two. With a unit of 8, 30 bytes become 24 and the last 6
    // belong to a partial frame.
    return bytes & ~(unit - 1);
}

// True when processing used up input at another pace than one to one. CalcBuffered then leaves out
// the normal Consume of the block length and calls Consume with -1 instead.
bool RateChangesBlock(const AudioEffectRateRecord& rate) {
    return rate.consumeAll || std::fabs(rate.ratio - 1.0) >= kRateTolerance ||
           std::fabs(static_cast<double>(rate.offset)) >= kRateTolerance;
}

// Holds the effect's lock for one scope, so that the many early returns of the play phases all
// release it. The same code goes to Lock and Unlock, and copying is deleted because a copy would
// unlock a second time.
class CEffectLock {
public:
    CEffectLock(CAudioEffect* effect, int code) : m_pEffect(effect), m_nCode(code) {
        m_pEffect->Lock(code, true);
    }
    ~CEffectLock() { m_pEffect->Unlock(m_nCode); }
    CEffectLock(const CEffectLock&) = delete;
    CEffectLock& operator=(const CEffectLock&) = delete;

private:
    CAudioEffect* m_pEffect;
    int m_nCode;
};

// Calls step for every member of a chain, sub-chain or grouper whose state flags hold flag.
template <class F> void ForMembersWithFlag(IAudioEffect& effect, int flag, F step) {
    // Other kinds of effect have no members to visit, so they leave before the member list is
    // locked.
    const int kind = effect.GetEffectKind();
    if (kind != AE_KIND_CHAIN && kind != AE_KIND_SUBCHAIN && kind != AE_KIND_GROUPER) return;
    effect.LockEffects();
    // The count is read once under the lock, and empty slots are skipped. UnlockEffects is a plain
    // call after the loop, so code added here must not return early.
    for (int i = 0, n = effect.GetEffectCountEx(); i < n; ++i)
        if (IAudioEffect* m = effect.GetEffectAt(i))
            if (m->GetStateFlags() & flag) step(m);
    effect.UnlockEffects();
}

} // namespace

// Input and output layout are plain members; other layout properties go through GetProperty.
int CAudioEffect::ReadLayout(int property) {
    if (property == kInputLayoutProperty) return m_nInputLayout;
    if (property == kOutputLayoutProperty) return m_nOutputLayout;
    int value = 0;
    // A failed query gives 0, which callers take as "layout unknown" and not as a layout of its
    // own.
    if (GetProperty(property, &value) < 0) return 0;
    return value;
}

// --- positions ---

long long CAudioEffect::GetPosition(int selector) { // 1
    // Selectors 0 to 2 give the raw counters, 3 and 4 a position in frames, and 5 to 7 byte
    // counters turned into samples per channel. Any other selector gives -1.
    switch (selector) {
    case 0:
        return m_nTotalBytes;
    case 1:
        return m_nProcessedBytes;
    case 2:
        return m_nStartPosition;
    case 3:
    case 4: {
        if (m_nStartPosition < 0) return -1;
        int layout = ReadLayout(selector == 3 ? kOutputLayoutProperty : kInputLayoutProperty);
        // Only the processed bytes are converted; the start position is added as it stands. From
        // start 0, 4096 processed bytes with 8-byte frames give 512.
        return m_nStartPosition + FramesOf(m_nProcessedBytes, layout);
    }
    case 5:
    case 6:
    case 7: {
        long long bytes = selector == 5   ? m_nTotalBytes
                          : selector == 6 ? m_nProcessedBytes
                                          : m_nLastBlockBytes;
        // A negative counter is a marker, such as the -1 that LocalPlayStart stores in
        // m_nLastBlockBytes, and must not be scaled.
        if (bytes < 0) return bytes;
        int layout = ReadLayout(kInputLayoutProperty);
        // The stereo halving comes first, then the sample size: 4096 bytes of stereo float become
        // 2048 and then 512. An unknown layout counts as mono with 2-byte samples.
        if (layout & AE_LAYOUT_STEREO) bytes /= 2;
        return bytes / ((layout & AE_LAYOUT_FLOAT) ? 4 : 2);
    }
    default:
        return -1;
    }
}

// Derives the block length in frames from the stored format and asks the host when the layout or
// block size is unknown. The call is not a pure query: it also resets m_nLayoutValue. The answer
// is never negative.
int CAudioEffect::GetBlockFrames() { // 116
    m_nLayoutValue = AE_DELAY_UNKNOWN;
    int fb = LayoutFrameBytes(m_Format.layout);
    int frames = fb && m_Format.blockBytes > 0 ? m_Format.blockBytes / fb : 0;
    if (frames <= 0 && m_pHost) frames = m_pHost->GetDefaultBlockLength(this);
    return frames > 0 ? frames : 0;
}

// --- block set-up ---

int CAudioEffect::PrepareBlock(int channels, int length, int layout, bool keep) { // 119
    if (length < 0) return 0;
    // The usual case once per block: no mono rule, no delay to make room for and buffers already sized.
    if (!(m_nSwitches & kSwitchMonoRule) && m_nLastRunDelay <= 0 && !m_Format.prepareOnPlay &&
        m_pDataBuffers &&
        m_pDataBuffers->GetCount() == (channels < 1                 ? 1
                                       : channels > AE_MAX_CHANNELS ? AE_MAX_CHANNELS
                                                                    : channels)) {
        // The stored block size only grows on this path: with 4096 bytes stored, a block of 1024
        // keeps 4096. The capacity must already cover the larger of the two, otherwise the buffers
        // are sized again below.
        const int block = m_Format.blockBytes > length ? m_Format.blockBytes : length;
        // Very large sizes are kept off the short path, and so is anything beyond the present
        // capacity. On the short path layout and keep are not looked at, since nothing is
        // allocated or moved.
        if (block <= INT_MAX / 4 && m_nDataBufferCapacity >= block) {
            m_Format.blockBytes = block;
            return m_pDataBuffers->GetCount();
        }
    }
    return SizeDataBuffersForBlock(channels, length, layout, keep);
}

// Copies the block fields of a record into m_Format and settles the processing layout. Channel
// count and sample rate are not touched. A null record or a mode of -1 leaves everything as it
// was.
int CAudioEffect::ApplyBlockInfo(const AudioEffectFormat* record, bool /*a*/, int /*b*/) { // 155
    if (!record || record->mode == -1) return AE_ERR_ARGUMENT;
    m_Format.blockKind = record->blockKind;
    m_Format.mode = record->mode;
    m_Format.maxBlockBytes = record->maxBlockBytes;
    m_Format.blockBytes = record->blockBytes;
    m_Format.flags = record->flags;
    // A layout of 0 in the record means "not given", and the input layout stands in for it.
    int layout = record->layout ? record->layout : ReadLayout(kInputLayoutProperty);
    if (layout) {
        // The capability bits can only add to the layout: an effect with kCapFloat or kCapStereo
        // gets float or stereo even if the record names less. An unknown layout stays 0.
        if (m_nCapabilities & kCapFloat) layout |= AE_LAYOUT_FLOAT;
        if (m_nCapabilities & kCapStereo) layout |= AE_LAYOUT_STEREO;
    }
    m_Format.layout = static_cast<std::uint8_t>(layout);
    // The property is written only when the layout was derived here; a layout named by the record
    // goes into m_Format alone.
    if (!record->layout) SetProperty(kProcessLayoutProperty, layout);
    return AE_ERR_ARGUMENT;
}

// --- play phases ---

int CAudioEffect::GlobalPlayStart(AudioEffectFormat* record) { // 186
    CEffectLock lock(this, AE_LOCK_GLOBAL_PLAY_START);
    char context[96];
    std::snprintf(context, sizeof context, "CAudioEffect::GlobalPlayStart (%s)", GetName());
    // A wrong state is an error, except while a release is deferred: then the call answers 0 and
    // starts nothing.
    if (!CheckState(EFFECT_OPENED, 1, false, context))
        return (m_dwStateFlags & EFFECT_RELEASE_DEFERRED) ? 0 : AE_ERR_STATE;
    // A repeated start succeeds without reading the record, so a new format takes effect only
    // after GlobalPlayStop.
    if (m_dwStateFlags & EFFECT_GLOBAL_PLAYING) return 0;
    if (!record) return AE_ERR_TRANSPORT;
    // This changes the caller's record too: a block size of 1024 with a maximum of 4096 becomes
    // 4096, so that buffers are sized for the largest block.
    if (record->maxBlockBytes > record->blockBytes) record->blockBytes = record->maxBlockBytes;
    // The apply bit and the channel count are saved before SetFormat takes the new record, because
    // both may have to be put back afterwards.
    const bool applyBit = (m_Format.flags & AE_FORMAT_APPLY) != 0;
    const int previousChannels = m_Format.channels;
    SetFormat(record);
    // A grouper member that is not a grouper itself keeps its own channel count when the record is
    // a multichannel one.
    if ((record->flags & AE_FORMAT_MULTICHANNEL) && (m_nCapabilities & kCapGrouperMember) &&
        GetEffectKind() != AE_KIND_GROUPER)
        m_Format.channels = previousChannels;
    if (record->sampleRate > 0 && record->sampleRate != m_nSampleRate) {
        m_nSampleRate = record->sampleRate;
        PostChangeRequestA(0x1);
    }
    // The transport is judged after SetFormat, but the verdict is returned only after the sample
    // rate has been passed on. An unsupported transport thus still leaves the new format and rate
    // in place.
    int result = IsTransport(GetTransport()) ? 0 : AE_ERR_TRANSPORT;
    if (applyBit) m_Format.flags |= AE_FORMAT_APPLY;
    int rate = 0;
    // The property is written only if it cannot be read or differs, which spares the effect a
    // change it already has.
    if (record->sampleRate > 0 && (GetProperty(kSampleRateProperty, &rate) < 0 || rate != record->sampleRate))
        SetProperty(kSampleRateProperty, record->sampleRate);
    if (result != 0) return result;

    // The flag is raised before OpenProcessing so that the OnOpen hook already sees the effect as
    // globally playing; a failed open takes it back.
    SetStateFlags(EFFECT_GLOBAL_PLAYING);
    int opened = OpenProcessing();
    if (opened < 0) {
        ClearStateFlags(EFFECT_GLOBAL_PLAYING);
        return opened;
    }
    if (m_Format.prepareOnPlay) {
        ResetDelay();
        // Buffers are sized ahead only if ResetDelay left a known delay. For an active effect the
        // answer is then that of InitResources, so the success value may be AE_OK_READY instead of
        // 0.
        if (m_nLastRunDelay >= 0) {
            if (m_Format.layout) SetProperty(kInputLayoutProperty, m_Format.layout);
            if (PrepareBlock(m_Format.channels, m_Format.blockBytes, m_Format.layout, false) > 0 &&
                IsActive(false))
                return InitResources();
        }
    }
    return result;
}

// Undoes both play phases, the local one first because it needs processing still open.
// LocalPlayStop takes its own lock while this one is held. Buffers and delay values are cleared
// even if no play was running; the result is that of CloseProcessing.
int CAudioEffect::GlobalPlayStop() { // 187
    CEffectLock lock(this, AE_LOCK_GLOBAL_PLAY_STOP);
    if (m_dwStateFlags & EFFECT_LOCAL_PLAYING) LocalPlayStop();
    int result = 0;
    if (m_dwStateFlags & EFFECT_GLOBAL_PLAYING) {
        result = CloseProcessing();
        ClearStateFlags(EFFECT_GLOBAL_PLAYING);
    }
    EmptyDataBufferList(m_pDataBuffers);
    EmptyDataBufferList(m_pDataBuffers2);
    ClearDelay(true);
    m_nLastRunDelay = AE_DELAY_UNKNOWN;
    m_nLayoutValue = AE_DELAY_UNKNOWN;
    m_Format.threadIndex = 0;
    return result;
}

// Checks the layouts, settles the delay, starts processing if the effect is ready to run and
// resets the counters. Calc calls this itself when a block arrives before the local play has
// begun.
int CAudioEffect::LocalPlayStart(int flags) { // 188
    CEffectLock lock(this, AE_LOCK_LOCAL_PLAY_START);
    if (!(m_dwStateFlags & EFFECT_GLOBAL_PLAYING)) return AE_ERR_NOTREADY;
    if (m_dwStateFlags & EFFECT_LOCAL_PLAYING) return 0;
    const int input = ReadLayout(kInputLayoutProperty);
    const int output = ReadLayout(kOutputLayoutProperty);
    int result = 0;
    // In-place processing works inside one block, so input and output layout must be identical;
    // the other transports only need a conversion that exists.
    if (GetTransport() == static_cast<int>(AE_TRANSPORT_INPLACE) && input != output)
        result = AE_ERR_FAILED;
    else if (input && output && !CanConvertLayout(input, output))
        result = AE_ERR_FAILED; // float into 16-bit, or stereo into mono
    else if (!input || !output)
        result = AE_ERR_LAYOUT;
    // Without a fill function of its own, the effect gets its input as the host supplies it, so a
    // float or stereo capability demands that the input layout already has that property.
    if (result == 0 && !(m_dwStateFlags & EFFECT_HAS_ASYNCH_FILL_FUNC)) {
        if ((m_nCapabilities & kCapFloat) && !(input & AE_LAYOUT_FLOAT))
            result = AE_ERR_ARGUMENT;
        else if ((m_nCapabilities & kCapStereo) && !(input & AE_LAYOUT_STEREO))
            result = AE_ERR_ARGUMENT;
    }
    m_nLayoutValue = AE_DELAY_UNKNOWN;
    // Bit 0 of flags skips the delay calculation, and the values already held are kept.
    if (!(flags & 1)) {
        CalcDelay(false);
        if (m_nLastRunDelay == AE_DELAY_UNKNOWN) ResetDelay();
    }
    if (result == 0) {
        const bool active = IsActive(false);
        // An effect whose resources were not prepared in GlobalPlayStart gets them here. A failure
        // is not reported at this point; StartProcessing tries again and answers for it.
        if (m_Format.prepareOnPlay && active && !(m_dwStateFlags & EFFECT_RESOURCES_READY)) InitResources();
        SetStateFlags(EFFECT_LOCAL_PLAYING);
        // Processing starts now only for an active, idle effect. With AE_SWITCH_1 set, the effect
        // must also have the behaviour that allows starting in that state; otherwise the local
        // play begins without it, and CalcBuffered can start processing later.
        if (active && (!(m_nSwitches & AE_SWITCH_1) || HasBehaviour(kBehaviourStartWithSwitch1)) &&
            IsIdle(false)) {
            int started = StartProcessing();
            if (started < 0) {
                ClearStateFlags(EFFECT_LOCAL_PLAYING);
                result = started; // the host learns that the play did not start
            }
        }
    }
    // The counters restart even if the play was refused. The -1 marks that no block has been
    // counted yet, and GetPosition passes it through.
    m_nTotalBytes = 0;
    m_nProcessedBytes = 0;
    m_nStartPosition = 0;
    m_nLastBlockBytes = -1;
    m_nBlockBytes = 0;
    m_nBlockSizeHint = 0;
    ClearStateFlags(kLocalPlayClearedFlags);
    return result;
}

// Ends the local play in reverse order: processing stops, then the fill state and buffers go, and
// resources are freed last. The result comes from ReleaseFillState; a failure in StopProcessing or
// FreeResources is not passed on.
int CAudioEffect::LocalPlayStop() { // 189
    CEffectLock lock(this, AE_LOCK_LOCAL_PLAY_STOP);
    if (!(m_dwStateFlags & EFFECT_LOCAL_PLAYING)) return 0;
    // For this effect ID, waiting changes are applied while processing is still running, before
    // StopProcessing.
    if (GetEffectID(false) == kEffectId240 && (m_nPendingA || m_nPendingB)) ApplyPendingChanges();
    StopProcessing();
    int result = ReleaseFillState();
    ResetDataBuffers();
    ForEachDataBuffer(m_pDataBuffers2, [](CAEDataBuffer* b, int) { b->Free(); });
    ClearStateFlags(EFFECT_LOCAL_PLAYING);
    if (m_dwStateFlags & EFFECT_RESOURCES_READY) FreeResources();
    m_Format.threadIndex = 0;
    return result;
}

// --- opening, starting, resources ---

int CAudioEffect::OpenProcessing() { // 193
    if (m_dwStateFlags & EFFECT_PROCESSING_OPEN) return 0;
    int result = OnOpen();
    if (result < 0) return result;
    SetStateFlags(EFFECT_PROCESSING_OPEN);
    ApplyPendingChanges();
    // A grouper in mode 3 gets no data buffers of its own at this point.
    if (!(m_Format.mode == 3 && GetEffectKind() == AE_KIND_GROUPER)) {
        int channels = m_Format.channels;
        // An out-of-range channel count falls back to 1 here, whereas the comparison in
        // PrepareBlock limits it to AE_MAX_CHANNELS.
        if (channels < 1 || channels > AE_MAX_CHANNELS) channels = 1;
        int block = m_Format.blockBytes > 0 ? m_Format.blockBytes : 0;
        SetupDataBuffers(channels, block, false, block);
    }
    return result;
}

int CAudioEffect::CloseProcessing() { // 194
    if (!(m_dwStateFlags & EFFECT_PROCESSING_OPEN)) return 0;
    int result = OnClose();
    // Members are closed after the effect's own OnClose, and only those still open. The flag is
    // cleared whatever OnClose answered, so the effect counts as closed even then.
    ForMembersWithFlag(*this, EFFECT_PROCESSING_OPEN, [](IAudioEffect* m) { m->CloseProcessing(); });
    ClearStateFlags(EFFECT_PROCESSING_OPEN);
    return result;
}

// Makes sure resources exist before OnStart runs. A start that fails leaves
// EFFECT_PROCESSING_STARTED clear, so the next block tries again through CalcBuffered.
int CAudioEffect::StartProcessing() { // 195
    if (m_dwStateFlags & EFFECT_PROCESSING_STARTED) return 0;
    if (!(m_dwStateFlags & EFFECT_RESOURCES_READY)) {
        if (InitResources() < 0) return AE_ERR_NOTREADY;
        // EFFECT_STARTING is raised only when the resources had to be made for this start, and it
        // lasts just for the OnStart call.
        SetStateFlags(EFFECT_STARTING);
    }
    int result = OnStart();
    ClearStateFlags(EFFECT_STARTING);
    if (result >= 0) SetStateFlags(EFFECT_PROCESSING_STARTED);
    return result;
}

int CAudioEffect::StopProcessing() { // 196
    if (!(m_dwStateFlags & EFFECT_PROCESSING_STARTED)) return 0;
    int result = OnStop();
    // Samples collected before the stop are dropped so that they cannot be heard in the next run.
    // Pending resync flags go as well, since a new start begins afresh anyway.
    ResetDataBuffers();
    ForMembersWithFlag(*this, EFFECT_PROCESSING_STARTED, [](IAudioEffect* m) { m->StopProcessing(); });
    ClearStateFlags(EFFECT_PROCESSING_STARTED | EFFECT_RESYNC | EFFECT_RESYNC_REQUEST);
    return result;
}

// Creates the resources once. A refusal by OnCheckReady ends the call before any flag is touched;
// with resources already present the answer is AE_OK_READY and the hook does not run again.
int CAudioEffect::InitResources() {
    if (OnCheckReady(0, 0, 0) < 0) return AE_ERR_NOTREADY;
    // While this flag is up, CalcBypass does not stop processing and CalcWithDelay puts off a
    // resync, so neither cuts into the set-up.
    SetStateFlags(EFFECT_BUSY);
    int answer = AE_OK_READY;
    if (!(m_dwStateFlags & EFFECT_RESOURCES_READY)) {
        if (OnInitResources() >= 0)
            SetStateFlags(EFFECT_RESOURCES_READY);
        else
            answer = AE_ERR_NOTREADY;
    }
    if (m_nAcquireCount <= 0) // an acquisition keeps the effect busy
        ClearStateFlags(EFFECT_BUSY);
    return answer;
}

int CAudioEffect::FreeResources() {
    SetStateFlags(EFFECT_BUSY);
    int result = OnFreeResources();
    // If the hook refuses, the resources still count as present and a later call can try again.
    if (result >= 0) ClearStateFlags(EFFECT_RESOURCES_READY);
    if (m_nAcquireCount <= 0) ClearStateFlags(EFFECT_BUSY);
    return result;
}

// FreeResources itself does not ask whether there is anything to free; this guard keeps the hook
// from running without resources.
void CAudioEffect::FreeProcessingResources() {
    if (m_dwStateFlags & EFFECT_RESOURCES_READY) FreeResources();
}

// --- input steps ---

// A channel record needs a wrapper, chain or grouper, or the multichannel-block capability.
int CAudioEffect::ChannelBlockPrologue(int length, CAEChannelBuffer* channels) {
    const int kind = GetEffectKind();
    if (kind != AE_KIND_WRAPPER && kind != AE_KIND_CHAIN && kind != AE_KIND_GROUPER &&
        !(m_nCapabilities & kCapMultichannelBlocks))
        return AE_ERR_FAILED;
    // The record is used without a null check, so it must exist. It passes only with at least one
    // channel and enough valid bytes in it for the whole length.
    const int count = channels->GetChannelCount();
    const int valid = channels->GetValidLength();
    return count > 0 && length > 0 && valid >= length ? 0 : AE_ERR_LAYOUT;
}

// Gets input from wherever the transport keeps it. Lengths are in bytes although data is a float
// pointer. The fill function can serve only a plain block, while the buffered transports can also
// fill a channel record.
int CAudioEffect::PullInput(float* data, int length, CAEChannelBuffer* channels) {
    if (!data && !channels) return AE_ERR_NULL;
    if (length == 0) return 0;
    if (length < 0) return AE_ERR_NULL;
    const int transport = GetTransport();
    int result;
    if (transport == static_cast<int>(AE_TRANSPORT_FLOAT))
        result = data ? PullFromFillFunction(data, length) : AE_ERR_NULL;
    else if (IsBufferedTransport(transport))
        result = ReadFromDataBuffers(data, length, channels);
    else
        result = AE_ERR_TRANSPORT;
    // A failed or partial read must not leave old samples behind, so the whole target becomes
    // silence in both forms.
    if (result < 0) {
        if (data) std::memset(data, 0, static_cast<size_t>(length));
        if (channels) channels->ZeroAll(length);
    }
    return result;
}

int CAudioEffect::ReadFromDataBuffers(float* data, int length, CAEChannelBuffer* channels) {
    if ((!data && !channels) || length <= 0) return AE_ERR_NULL;
    if (!m_pDataBuffers || m_pDataBuffers->GetCount() == 0) return AE_ERR_NOTREADY;
    int result = 0;
    ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int i) {
        // A plain block is one channel and takes buffer 0 only; further buffers, and channels
        // without memory, are passed over.
        void* target = channels ? channels->GetChannel(i, length) : (i == 0 ? data : nullptr);
        if (!target) return;
        const unsigned char* block = b->Read(length, m_pHost);
        if (!block) {
            // One short buffer makes the whole read fail, but the remaining buffers are still
            // copied. The samples stay in the buffers, because Consume is a separate step left to
            // the caller.
            result = AE_ERR_SHORTINPUT;
            return;
        }
        std::memcpy(target, block, static_cast<size_t>(length));
    });
    return result;
}

// Makes sure each buffer holds length bytes and hands out pointers into the buffers without
// copying. With a record, the blocks are attached as its channels and the return value is null;
// without one, the block of buffer 0 is returned. The pointers belong to the buffers, so they must
// be used before these are consumed or reset.
unsigned char* CAudioEffect::TakeBufferedBlock(int length, CAEChannelBuffer* record) {
    if (record) record->Clear();
    if (!m_pDataBuffers || length <= 0) return nullptr;
    int status = 0;
    unsigned char* answer = nullptr;
    const bool pulls = GetTransport() == static_cast<int>(AE_TRANSPORT_FLOAT);
    ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int i) {
        // status is shared by all buffers: after one fails, the others are neither filled nor
        // read.
        while (b->BufferedBytes() < length && status == 0) {
            // Buffered transports are fed from outside, so a shortage cannot be mended here and
            // ends the loop as short input.
            if (!pulls) {
                if (record) record->SetError(AE_ERR_SHORTINPUT);
                if (!(b->GetFlags() & AE_DATABUFFER_SHORT)) b->Read(length, m_pHost);
                status = AE_ERR_SHORTINPUT;
                break;
            }
            // A pull takes the smaller of block size and request, raised to the maximum block
            // size. For a request of 4096 with a block size of 1024 and a maximum of 2048, n is
            // 2048 and two pulls fill the buffer.
            int n = m_Format.blockBytes > 0 && m_Format.blockBytes < length ? m_Format.blockBytes : length;
            if (m_Format.maxBlockBytes > n) n = m_Format.maxBlockBytes;
            int delay = GetDelay(false, false);
            // Room is asked for up to the largest of block size, request and delay, less what is
            // already held. With a request of 4096, a delay of 8192 and 1024 bytes held, 7168
            // remain.
            int m = m_nBlockBytes > length ? m_nBlockBytes : length;
            if (delay > m) m = delay;
            m -= b->UnreadBytes() + b->BufferedBytes();
            if (m < 0) m = 0;
            unsigned char* area = b->GetWriteBuffer(n, m, m_pHost);
            if (!area) {
                status = AE_ERR_ARGUMENT;
                break;
            }
            // The buffer may have less room than asked for, and the pull must not write past it.
            if (b->FreeBytes() < n) n = b->FreeBytes();
            int pulled = PullInput(reinterpret_cast<float*>(area), n, nullptr);
            // Only a pull that answers exactly 0 is committed; any other value ends the loop, and
            // the written area never becomes part of the buffer.
            if (pulled == 0)
                b->CommitWrite(area, n);
            else
                status = pulled;
        }
        if (status < 0) return;
        unsigned char* block = b->Read(length, m_pHost);
        if (record) {
            if (block && record->SetChannel(i, block, length))
                record->SetChannelFlags(i, b->GetChannelFlags());
        } else if (i == 0) {
            answer = block;
        }
    });
    return record ? nullptr : answer;
}

// Brings one block of input into the caller's memory, either straight from the fill function or as
// a copy out of the data buffers. A positive answer of ProcessPrologue may come back as success,
// which is why CalcBuffered reduces positive results to 0.
int CAudioEffect::FetchInput(float* data, int length, CAEChannelBuffer* channels) {
    int prologue = ProcessPrologue(data, length, channels);
    if (prologue < 0) return prologue;
    const int transport = GetTransport();
    if (transport == static_cast<int>(AE_TRANSPORT_FLOAT)) {
        if (!data) return AE_ERR_NULL;
        int result = PullFromFillFunction(data, length);
        if (result < 0) std::memset(data, 0, static_cast<size_t>(length));
        return result;
    }
    if (!IsBufferedTransport(transport)) return AE_ERR_ARGUMENT;
    if (channels) {
        CAEChannelBuffer block;
        TakeBufferedBlock(length, &block);
        // The two records may differ in valid length, and copying the shorter one keeps both
        // within their memory. If no block was attached, nothing is copied.
        int n = block.GetValidLength() < channels->GetValidLength() ? block.GetValidLength()
                                                                    : channels->GetValidLength();
        for (int i = 0; i < AE_MAX_CHANNELS && n > 0; ++i) {
            void* src = block.GetChannel(i);
            void* dst = channels->GetChannel(i);
            if (src && dst) std::memcpy(dst, src, static_cast<size_t>(n));
        }
    } else {
        const unsigned char* block = TakeBufferedBlock(length, nullptr);
        if (!block) return AE_ERR_ARGUMENT;
        std::memcpy(data, block, static_cast<size_t>(length));
    }
    return prologue;
}

// --- processing calls ---

int CAudioEffect::Process(float* /*data*/, int /*length*/, CAEChannelBuffer* /*channels*/) { // 277
    return 0;
}

// Fetches the input first and processes it second, in the same memory. The capability is tested
// after the fetch, so a refused effect has its input in the block already.
int CAudioEffect::CalcFloatBlock(float* data, int length, AudioEffectRateRecord* /*rate*/,
                                 CAEChannelBuffer* channels) { // 278
    int result = FetchInput(data, length, channels);
    if (result < 0) return result;
    if (!(m_nCapabilities & kCapSignalHook)) return AE_ERR_FAILED;
    int saved = m_nState;
    // While Process runs, the state is neither opened nor asynchronous, so a nested Calc or
    // CalcFloat on this effect is turned away from processing. The earlier state returns
    // afterwards, whatever Process answered.
    SetState(EFFECT_CALC);
    result = Process(data, length, channels);
    SetState(saved);
    return result;
}

// Runs one block and then settles the data buffers: each is either consumed, refilled or left
// alone, depending on the transport and the result. Opening and starting are made up for here if
// they have not happened yet.
int CAudioEffect::CalcBuffered(float* data, int length, int /*channelCount*/, AudioEffectRateRecord* rate,
                               CAEChannelBuffer* channels) {
    if (!(m_dwStateFlags & EFFECT_PROCESSING_OPEN)) OpenProcessing();
    if (!(m_dwStateFlags & EFFECT_PROCESSING_STARTED)) StartProcessing();
    const int transport = GetTransport();
    int saved = m_nState;
    SetState(EFFECT_CALC_ASYNCH);
    // StartBlock and EndBlock bracket the block on every buffer, so code between them must not
    // leave the function early.
    ForEachDataBuffer(m_pDataBuffers, [](CAEDataBuffer* b, int) { b->StartBlock(); });
    if (transport == static_cast<int>(AE_TRANSPORT_BUFFERED_DELAY)) m_nTotalBytes += length;
    int result = CalcFloatBlock(data, length, rate, channels);
    if (result > 0) result = 0;
    OnAfterCalc();
    if (m_pFillState) {
        // The destination belonged to the block just finished, so the fill state must not keep
        // pointing at it.
        m_pFillState->destination = nullptr;
        m_pFillState->byteCount = 0;
    }
    // Consume gets the size of one whole frame, or of one sample for channel records, in the
    // processing layout, because that is the layout the buffers were read in.
    const int alignment = BlockUnit(ReadLayout(kProcessLayoutProperty), channels != nullptr);
    ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int) {
        const int flags = b->GetFlags();
        const int index = b->EndBlock();
        if (RateChangesBlock(*rate)) {
            b->Consume(-1, nullptr, 1);
            return;
        }
        if (result < 0 || transport != static_cast<int>(AE_TRANSPORT_FLOAT) || index != 0) {
            if (IsBufferedTransport(transport)) {
                // result is shared by all buffers: a short one stops Consume for itself and for
                // the buffers after it.
                if (flags & AE_DATABUFFER_SHORT) result = AE_ERR_SHORTINPUT;
            } else if (!RefillDataBuffer(b, length, result)) {
                return; // a failed pull: the buffer neither commits nor consumes
            }
        }
        // A block pulled straight from the fill function leaves the buffers as they were.
        if (result >= 0) b->Consume(length, rate, alignment);
    });
    // The block counts as processed even after an error, so the position keeps pace with the host.
    m_nProcessedBytes += length;
    // A release asked for during the block is honoured now: the effect goes to the closed state
    // instead of back to the earlier one.
    SetState((m_dwStateFlags & EFFECT_RELEASE_DEFERRED) ? EFFECT_CLOSED : saved);
    return result;
}

// Pull mode after a failed block or one read ahead: the buffer takes the block length of fresh samples.
// False when the pull failed (the area is zeroed and not committed); result becomes -2 without an area.
bool CAudioEffect::RefillDataBuffer(CAEDataBuffer* buffer, int length, int& result) {
    unsigned char* area = buffer->GetWriteBuffer(length, 0, m_pHost);
    if (!area || buffer->FreeBytes() < length) {
        // The caller goes on after true, but the negative result keeps it from consuming the
        // buffer.
        result = AE_ERR_ARGUMENT;
        return true;
    }
    if (PullFromFillFunction(reinterpret_cast<float*>(area), length) < 0) {
        std::memset(area, 0, static_cast<size_t>(length));
        return false;
    }
    // result keeps the value it came in with, so after a failed block the fresh samples are stored
    // but not consumed.
    buffer->CommitWrite(area, length);
    return true;
}

// Delivers input without processing it: first what the buffers still hold, then the rest from the
// transport. Buffered samples must go out first, or the stream would jump when processing stops.
int CAudioEffect::CalcBypass(float* data, int length, int channelCount, CAEChannelBuffer* channels) {
    if ((m_dwStateFlags & EFFECT_PROCESSING_STARTED) && !(m_dwStateFlags & EFFECT_BUSY)) StopProcessing();
    if (!m_pDataBuffers) return AE_ERR_NULL;
    int counted = 0;
    int held = 0;
    {
        CAEDataBufferListLock lock(m_pDataBuffers);
        bool counting = true;
        for (CAEDataBuffer* b = m_pDataBuffers->GetFirst(0); b; b = m_pDataBuffers->GetNext(0)) {
            b->Reset();
            // Counts the leading buffers with equal fill. Fills of 512, 512 and 256 give counted 2
            // and held 512; as that does not match three channels, nothing is copied and the block
            // stays as passed.
            if (counting && (counted == 0 || b->BufferedBytes() == held)) {
                held = b->BufferedBytes();
                ++counted;
            } else {
                counting = false;
            }
        }
    }
    int result = 0;
    if (counted != 0 && counted == channelCount) {
        // With empty buffers the whole block comes straight from the transport.
        if (held < 1) {
            result = PullInput(data, length, channels);
            m_nProcessedBytes += length;
        } else {
            const int j = held < length ? held : length;
            const int all = held;
            ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int i) {
                const unsigned char* block = b->Read(j, m_pHost);
                void* target = channels ? channels->GetChannel(i, j) : (i == 0 ? data : nullptr);
                if (block && target) std::memcpy(target, block, static_cast<size_t>(j));
                b->Consume(j, nullptr, 1);
                // When all held bytes have been taken, Consume is called once more with -1, which
                // leaves no remainder to be played later.
                if (j == all) b->Consume(-1, nullptr, 1);
            });
            m_nProcessedBytes += j;
            held -= j;
            // The gap behind the buffered part is pulled. With 1024 bytes held and a block of
            // 4096, the first 1024 come from the buffers and 3072 are pulled to offset 1024.
            if (j < length) {
                int rest;
                if (channels) {
                    // The record is moved past the part already filled so that the pull lands
                    // behind it, and is moved back so the caller finds it where it was.
                    channels->Advance(j);
                    rest = PullInput(data, length - j, channels);
                    channels->Rewind(j);
                } else {
                    // j counts bytes, so the step is made on a byte pointer; on a float pointer it
                    // would reach four times as far.
                    float* tail = reinterpret_cast<float*>(reinterpret_cast<unsigned char*>(data) + j);
                    rest = PullInput(tail, length - j, nullptr);
                }
                if (rest < 0) result = rest;
                m_nProcessedBytes += length - j;
            }
        }
    }
    // Whatever the buffers still hold has been received but not delivered, so the total runs ahead
    // of the processed count by that amount.
    m_nTotalBytes = m_nProcessedBytes + held;
    return result;
}

// Common path for pulled and buffered blocks. It checks the call, then either processes the block
// through CalcBuffered or passes the input on through CalcBypass, and last converts the samples to
// the output layout. Most refusals are remembered in result instead of returned at once, so that
// the host still gets a defined block.
int CAudioEffect::CalcFloat(float* data, int length, AudioEffectFillSource* source,
                            CAEChannelBuffer* channels) { // 203
    if (m_pHost) m_Format.threadIndex = m_pHost->GetThreadIndex();
    int channelCount = data ? 1 : 0;
    if (channels) {
        // A channel record brings its own length and replaces the argument, which is why callers
        // with a record pass 0.
        length = channels->GetValidLength();
        channelCount = channels->GetChannelCount();
    }
    if (length == 0) return 1;
    if (length < 4) return AE_ERR_NULL;
    const int outputLayout = ReadLayout(kOutputLayoutProperty);
    // Whole sample frames are processed; the bytes of a partial frame behind them stay as they are.
    length = WholeFrames(length, BlockUnit(outputLayout, channels != nullptr));
    if (length == 0) return channelCount == 0 ? AE_ERR_NULL : 1;
    const int transport = GetTransport();
    if (transport == static_cast<int>(AE_TRANSPORT_FLOAT) || !(transport & 0xE0))
        PrepareBlock(channelCount, length, 0, false);
    if (channelCount == 0) return AE_ERR_NULL;
    const int kind = GetEffectKind();
    // A wrapper or an effect without float blocks is refused here, after the buffers have been
    // prepared but before any state has to be put back.
    if (!(m_nCapabilities & kCapFloatBlocks) || kind == AE_KIND_WRAPPER) return AE_ERR_FAILED;

    AudioEffectFillSource* savedSource = m_pCallSource;
    // The call's source replaces the stored one only for this call. From here on, every way out
    // must restore savedSource.
    if (source) m_pCallSource = source;
    if (!CurrentFillSource()) {
        m_pCallSource = savedSource;
        return AE_ERR_NOTREADY;
    }
    // Processing may move the record forward; the offset is kept so that the end can undo it.
    const long long startOffset = channels ? channels->GetOffset() : 0;

    int result = 0;
    // These cases set a result without returning, so the block below takes the bypass and the
    // caller still learns the reason.
    if (!(m_dwStateFlags & EFFECT_LOCAL_PLAYING) ||
        (m_nState != EFFECT_OPENED && m_nState != EFFECT_CALC_ASYNCH) ||
        (transport == static_cast<int>(AE_TRANSPORT_FLOAT) &&
         !(m_dwStateFlags & EFFECT_HAS_ASYNCH_FILL_FUNC)))
        result = AE_ERR_NOTREADY;
    else if (transport != static_cast<int>(AE_TRANSPORT_FLOAT) && !IsBufferedTransport(transport))
        result = AE_ERR_TRANSPORT;

    // Counts calls now inside this function. A second one, nested or from another thread, sees 2
    // and is bypassed, so two calls do not process the same buffers at once.
    const LONG entries = InterlockedIncrement(&m_nEntryCount);
    bool setSwitch1 = false;
    // The order matters: ProcessesBlock is asked only if everything before it holds, and not at
    // all for a chain. It may request AE_SWITCH_1, which is set just for this block and cleared
    // after it.
    const bool process = IsReady() && entries == 1 &&
                         !(m_dwStateFlags & (EFFECT_SUSPENDED | EFFECT_RELEASE_DEFERRED)) &&
                         (kind == AE_KIND_CHAIN || ProcessesBlock(&setSwitch1));
    if (setSwitch1) m_nSwitches |= AE_SWITCH_1;

    // The block in the processing layout; it never outgrows the caller's block.
    int blockLength = length;
    const int processLayout = ReadLayout(kProcessLayoutProperty);
    // A pull whose samples cannot become the host's layout (stereo into mono, float into 16-bit) is
    // refused before anything is read.
    const int inputLayout = ReadLayout(kInputLayoutProperty);
    if (result == 0 && inputLayout && outputLayout && !CanConvertLayout(inputLayout, outputLayout))
        result = AE_ERR_FAILED;
    const bool refused = result == AE_ERR_FAILED;
    // Chains and groupers are left out and run at the caller's length. For others the block is
    // measured in the processing layout; a wider layout is cut to the caller's length, and a block
    // that shrinks to nothing is an error.
    if (kind != AE_KIND_CHAIN && kind != AE_KIND_GROUPER && processLayout && outputLayout &&
        processLayout != outputLayout) {
        blockLength = ConvertLayoutLength(length, outputLayout, processLayout);
        if (blockLength > length) blockLength = length;
        if (blockLength == 0 && result == 0) result = AE_ERR_FAILED;
    }

    if (process && result == 0) {
        AudioEffectRateRecord rate = {1.0f, 0.0f, 0, {0, 0, 0}};
        result = CalcBuffered(data, blockLength, channelCount, &rate, channels);
    } else if (blockLength > 0 && !refused) {
        int bypass = CalcBypass(data, blockLength, channelCount, channels);
        // The first error wins: the bypass may report its own failure only if nothing went wrong
        // earlier.
        if (result == 0 && bypass < 0) result = bypass;
    }

    if (setSwitch1) m_nSwitches &= ~AE_SWITCH_1;
    InterlockedDecrement(&m_nEntryCount);
    // Conversion happens in the caller's block, for plain data only, and after a success. For
    // example, 1024 bytes with 2-byte frames and a caller's block of 4096 bytes with 8-byte frames
    // are both 512 frames, so the result fills the block exactly.
    if (result >= 0 && kind != AE_KIND_CHAIN && data && processLayout && outputLayout &&
        processLayout != outputLayout) {
        int now = ReadLayout(kProcessLayoutProperty); // a converter may have switched it meanwhile
        if (now && now != outputLayout) {
            // The widened block stays within the caller's block whatever layout the effect ended on.
            const long long frames = std::min(FramesOf(blockLength, now), FramesOf(length, outputLayout));
            if (ConvertLayoutInPlace(data, static_cast<int>(frames), now, outputLayout) < 0)
                result = AE_ERR_FAILED;
        }
    }
    // The host always receives defined samples: a failed pull leaves silence, not what was read.
    if (result < 0 && data && transport == static_cast<int>(AE_TRANSPORT_FLOAT))
        std::memset(data, 0, static_cast<size_t>(length));
    m_nLastBlockBytes += length;
    if (channels) {
        // Only forward movement is undone, leaving the record at the offset it had on entry.
        long long moved = channels->GetOffset() - startOffset;
        if (moved > 0) channels->Rewind(static_cast<int>(moved));
    }
    m_pCallSource = savedSource;
    return result;
}

// Processes the caller's memory directly, without data buffers. It answers count only if Process
// returned 0; any other answer, or an effect that is not ready, gives 0, which tells the host that
// the block was not processed.
int CAudioEffect::CalcInPlace(unsigned char* data, int count, CAEChannelBuffer* channels) {
    if (!IsReady()) return 0;
    if (!(m_nCapabilities & kCapSignalHook)) return AE_ERR_FAILED;
    if (count < 1) return AE_ERR_NULL;
    // The state word is set directly: both values are valid states, which SetState would store as they are.
    const int saved = m_nState;
    m_nState = EFFECT_CALC;
    m_nLastBlockBytes += count;
    int result = Process(reinterpret_cast<float*>(data), count, channels);
    m_nState = saved;
    return result == 0 ? count : 0;
}

// Appends the block to the buffers and counts those that now hold at least the delay. An error
// does not stop the others from being fed; the first one is returned. The buffer list must exist,
// which both callers check.
int CAudioEffect::FeedDataBuffers(const unsigned char* data, int count, CAEChannelBuffer* channels) {
    int firstError = 0;
    int fed = 0;
    const int delay = GetDelay(false, false);
    ForEachDataBuffer(m_pDataBuffers, [&](CAEDataBuffer* b, int i) {
        const void* src = channels ? channels->GetChannel(i, count) : (i == 0 ? data : nullptr);
        if (!src) return;
        int r = b->Write(src, count, channels ? channels->GetChannelFlags(i) : 1, m_pHost);
        if (r < 0) {
            // An unknown, negative delay counts as 0, so any successful write is enough. With a
            // delay of 4096 and blocks of 1024, an empty buffer is counted at the fourth write.
            if (firstError == 0) firstError = r;
        } else if (b->BufferedBytes() >= (delay > 0 ? delay : 0)) {
            ++fed;
        }
    });
    return firstError < 0 ? firstError : fed;
}

// Collects input and runs the effect only once each channel's buffer holds the delay. Until then
// it answers 0, and the samples wait in the buffers.
int CAudioEffect::CalcCollected(unsigned char* data, int count, AudioEffectFillSource* source,
                                CAEChannelBuffer* channels) {
    if (!m_pDataBuffers) return AE_ERR_NOTREADY;
    if (m_pDataBuffers->GetCount() == 0) return 0;
    const int channelCount = channels ? channels->GetChannelCount() : 1;
    int fed = FeedDataBuffers(data, count, channels);
    if (fed <= 0 || fed != channelCount) return 0;
    int result = channels ? CalcFloat(nullptr, 0, source, channels)
                          : CalcFloat(reinterpret_cast<float*>(data), count, source, nullptr);
    return result < 0 ? result : count;
}

// Runs a stream that must come out delayed. It feeds the input, leaves the first part of the
// output uncomputed until the latency has passed, computes the rest and blanks what is not yet
// valid. The return value is the output length, not the number of bytes fed.
int CAudioEffect::CalcWithDelay(unsigned char* data, int length, int count, AudioEffectFillSource* source,
                                CAEChannelBuffer* channels, CAEChannelBuffer* dryChannels) {
    if (m_nState != EFFECT_OPENED && m_nState != EFFECT_CALC_ASYNCH) return AE_ERR_STATE;
    // A resync restarts the stream in place: buffers, counters and delay begin anew. It waits
    // while the effect is busy. EFFECT_FILLING_DELAY is raised only if something had been received
    // before, and this must be decided before m_nTotalBytes is cleared.
    if ((m_dwStateFlags & EFFECT_RESYNC) && !(m_dwStateFlags & EFFECT_BUSY)) {
        ClearStateFlags(EFFECT_RESYNC);
        if (m_nTotalBytes > 0) SetStateFlags(EFFECT_FILLING_DELAY);
        ResetDataBuffers();
        OnStart();
        m_nBlockBytes = 0;
        m_nTotalBytes = 0;
        m_nProcessedBytes = 0;
        m_nStartPosition = 0;
        if (m_pFillState) m_pFillState->startPosition = 0;
        m_nLastBlockBytes = -1;
        CalcDelay(false);
    }
    const int f = channels ? channels->GetValidLength() : length;
    if (f <= 0 || count <= 0) return AE_ERR_NULL;
    // The sums below are partly in int, so the 64-bit total is limited first; by then it is far
    // past any start-up delay.
    const int l = m_nTotalBytes > INT_MAX ? INT_MAX : static_cast<int>(m_nTotalBytes);
    int d = GetDelay(true, false);
    if (d < 0) d = 0;
    int t = (m_nSecondDelayBytes > 0 ? m_nSecondDelayBytes : 0) + (m_nExtraDelay > 0 ? m_nExtraDelay : 0);
    // The refill phase ends by itself once the received bytes reach the larger of latency and
    // delay.
    const bool filling = (m_dwStateFlags & EFFECT_FILLING_DELAY) && l < (t > d ? t : d);
    if (!filling) ClearStateFlags(EFFECT_FILLING_DELAY);
    auto clamp = [f](long long v) { return static_cast<int>(v < 0 ? 0 : v > f ? f : v); };
    int v, u;
    // Here output may begin one block earlier, because the latency is a whole number of blocks.
    // With f 1024, t 3072 and d at most t, v reaches 0 at l 2048; the other branch needs l 3072.
    if (m_nDelayStatus != 0 && d <= t && t % f == 0) {
        v = clamp(static_cast<long long>(t) - l - f);
        u = 0;
    } else {
        // v bytes at the front are not computed and the next u bytes are computed but not yet
        // valid. With f 1024, t 1536, d 2048 and l 1024, v is 512 and u is 512, so the later half
        // is computed and the whole block is still silent.
        v = clamp(static_cast<long long>(t) - l);
        if (l < t) {
            u = f - v > 0 ? f - v : 0;
            if (d - t < u) u = d - t;
            if (u < 0) u = 0;
        } else {
            u = clamp(static_cast<long long>(d) - l);
        }
    }
    // The dry record takes part only during a refill, and only if it covers all u bytes; a shorter
    // one is left out entirely.
    const int w = filling && u > 0 && dryChannels && dryChannels->GetValidLength() >= u ? u : 0;
    m_nLastBlockBytes = 0;
    const int channelCount = channels ? channels->GetChannelCount() : 1;
    if (!m_pDataBuffers || channelCount == 0) return AE_ERR_NOTREADY;
    // Feeding comes before the computation, so the current block can already serve as its input.
    int fed = FeedDataBuffers(data, count, channels);
    if (fed < 0) return fed; // the first buffer that failed
    const long long totalBefore = m_nTotalBytes;
    int answer = 0;
    if (f - v > 0) {
        if (channels) {
            // The record is shifted so that the computation writes behind the silent front. CopyIn
            // and CopyOut enclose CalcFloat with the same w, and Rewind must undo the same v.
            channels->Advance(v);
            if (w > 0) dryChannels->CopyIn(channels, nullptr, 0, w);
            answer = CalcFloat(nullptr, 0, source, channels);
            if (w > 0) dryChannels->CopyOut(channels, nullptr, 0, w);
            channels->Rewind(v);
        } else if (data) {
            unsigned char* part = data + v;
            if (w > 0) dryChannels->CopyIn(nullptr, part, f - v, w);
            answer = CalcFloat(reinterpret_cast<float*>(part), f - v, source, nullptr);
            if (w > 0) dryChannels->CopyOut(nullptr, part, f - v, w);
        }
    }
    // CalcFloat changes the total on its way, both in CalcBuffered and in CalcBypass, so it is set
    // again from the saved value plus the bytes actually fed.
    m_nTotalBytes = totalBefore + count;
    // Silence is written after the computation, so it also covers the u bytes CalcFloat has just
    // produced. During a refill nothing is blanked.
    if (!filling) {
        int silent = v + u < f ? v + u : f;
        if (silent > 0) {
            if (channels)
                channels->ZeroAll(silent);
            else if (data)
                std::memset(data, 0, static_cast<size_t>(silent));
        }
    }
    // Too little input means the stream has lost its place: the next call starts over through the
    // resync above, and this block is taken out of the total again.
    if (answer == AE_ERR_SHORTINPUT && !(m_dwStateFlags & EFFECT_RESYNC)) {
        SetStateFlags(EFFECT_RESYNC);
        m_nTotalBytes -= count;
    }
    return answer < 0 ? answer : f;
}

// Host entry for pushed blocks. It turns restart requests into a resync, cuts the block to whole
// frames, starts the local play if needed and hands over to the method for the transport.
int CAudioEffect::Calc(unsigned char* data, int length, int count, AudioEffectFillSource* source,
                       CAEChannelBuffer* channels, CAEChannelBuffer* dryChannels) { // 202
    // A bypassed effect that may rest does no work: delay and buffers are dropped so that it comes
    // back without old samples, and 0 is returned.
    if ((m_dwStateFlags & EFFECT_IDLE_WHILE_BYPASSED) && !IsActive(false)) {
        if (m_nDelay != AE_DELAY_UNKNOWN || m_nDelayBytes != AE_DELAY_UNKNOWN) ClearDelay(false);
        ResetDataBuffers();
        m_Format.threadIndex = 0;
        return 0;
    }
    // Both requests end up as EFFECT_RESYNC, which CalcWithDelay acts on. The flags change before
    // any check of the arguments, so a request is kept even if this block is refused.
    if (m_dwStateFlags & EFFECT_MEMBER_RESTART) {
        ClearStateFlags(EFFECT_MEMBER_RESTART);
        SetStateFlags(EFFECT_RESYNC);
    }
    if (m_dwStateFlags & EFFECT_RESYNC_REQUEST) {
        ClearStateFlags(EFFECT_RESYNC_REQUEST);
        SetStateFlags(EFFECT_RESYNC);
        MarkPendingChanges(0, kPendingResync);
    }
    if (m_pHost) m_Format.threadIndex = m_pHost->GetThreadIndex();
    if (!data || length < 4) return AE_ERR_NULL;
    if (GetEffectKind() == AE_KIND_WRAPPER) return AE_ERR_FAILED;
    const int unit = BlockUnit(ReadLayout(kInputLayoutProperty), channels != nullptr);
    if (count < 0 || count > length)
        count = length; // a negative count means the whole block, and no count reaches past it
    // Whole sample frames are processed; the bytes of a partial frame behind them stay as they are.
    const int requested = count;
    const int requestedLength = length;
    // The caller's sizes are kept because the result is reported in them: with a unit of 8, a
    // count of 30 is processed as 24, and a full success still answers 30.
    length = WholeFrames(length, unit);
    count = WholeFrames(count, unit);
    if (length == 0) return AE_ERR_NULL; // not one whole frame
    if (m_nState != EFFECT_OPENED && m_nState != EFFECT_CALC_ASYNCH) return AE_ERR_ARGUMENT;
    if (!(m_dwStateFlags & EFFECT_GLOBAL_PLAYING)) return AE_ERR_NOTREADY;
    if (!(m_dwStateFlags & EFFECT_LOCAL_PLAYING)) {
        // The result of the late start is not passed on; the flag decides, and without it the
        // block is answered with 0.
        LocalPlayStart(0);
        if (!(m_dwStateFlags & EFFECT_LOCAL_PLAYING)) return 0;
    }
    AudioEffectFillSource* savedSource = m_pCallSource;
    // All transports below share this source, so the cases leave by break and not by return;
    // otherwise it would stay in place after the call.
    if (source) m_pCallSource = source;
    PrepareBlock(channels ? channels->GetChannelCount() : 1, length, 0, false);
    int result;
    switch (GetTransport()) {
    case AE_TRANSPORT_BUFFERED_DELAY:
        // count may not reach past the channels, since FeedDataBuffers asks each one for that many
        // bytes.
        if (channels && count > channels->GetValidLength()) count = channels->GetValidLength();
        result = CalcWithDelay(data, length, count, source, channels, dryChannels);
        if (!channels && result == length) result = requestedLength; // the block, its tail included
        break;
    case AE_TRANSPORT_INPLACE:
        result = CalcInPlace(data, count, channels);
        if (result == count && count > 0) result = requested; // the tail passed unchanged
        break;
    case AE_TRANSPORT_BUFFERED:
        result = CalcCollected(data, count, source, channels);
        if (result == count && count > 0) result = requested;
        break;
    default:
        result = AE_ERR_TRANSPORT;
        break;
    }
    m_pCallSource = savedSource;
    return result;
}

// --- hooks ---

int CAudioEffect::OnOpen() { // 258
    return 0;
}

int CAudioEffect::OnClose() { // 259
    return 0;
}

// Besides a normal start, CalcWithDelay calls this for a resync without OnStop in between, so an
// override must cope with repeated calls.
int CAudioEffect::OnStart() { // 260
    return 0;
}

int CAudioEffect::OnStop() { // 261
    return 0;
}

// A negative answer keeps EFFECT_RESOURCES_READY clear and makes InitResources, and with it
// StartProcessing, report that the effect is not ready.
int CAudioEffect::OnInitResources() { // 262
    return AE_OK_HOOK;
}

int CAudioEffect::OnFreeResources() { // 263
    return AE_OK_HOOK;
}

// The first question InitResources asks; a negative answer ends it before OnInitResources can run.
int CAudioEffect::OnCheckReady(int /*code*/, INT_PTR /*a*/, INT_PTR /*b*/) { // 264
    return AE_OK_HOOK;
}

// Runs after each block in CalcBuffered, failed ones included, while the state is still
// EFFECT_CALC_ASYNCH and before the buffers are consumed.
void CAudioEffect::OnAfterCalc() { // 270
}
