/*
 * Supplies the setup shared by tests that call effects with unusual arguments. RunArgumentTable
 * builds a new CArgumentCase for each table entry, runs the entry's call, checks that the effect
 * still answers and processes, and then stops and releases it. A case owns its host services, the
 * effect under test and a second, unrelated effect, and the subject decides the kind of effect,
 * its layouts and its transport. Guarded buffers surround the memory handed to an effect, so that
 * writes outside it are found.
 */
#include "ArgumentTestSupport.h"

#include "dspdll/services/DspMessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// --- guarded buffer ---

CGuardedBuffer::CGuardedBuffer(size_t size, unsigned char fill)
    : m_bytes(size + 2 * kGuard, kGuardByte), m_size(size) {
    // The usable bytes lie between two guards of kGuard bytes each, and only they get the fill
    // value. The guards keep the kGuardByte set by the constructor's initializer.
    std::memset(m_bytes.data() + kGuard, fill, size);
}

bool CGuardedBuffer::Intact() const {
    // One index walks both guards at once, the front one from the start and the rear one from just
    // past the usable bytes.
    for (size_t i = 0; i < kGuard; ++i)
        if (m_bytes[i] != kGuardByte || m_bytes[kGuard + m_size + i] != kGuardByte) return false;
    return true;
}

bool CGuardedBuffer::Terminated() const {
    // An empty buffer has no room for a terminator, so it counts as terminated.
    if (m_size == 0) return true;
    return std::memchr(m_bytes.data() + kGuard, 0, m_size) != nullptr;
}

bool IsSaneText(const char* text) {
    // A null pointer is acceptable. The search stops at 4096 bytes, so text without a terminator
    // is not followed without end.
    return !text || strnlen(text, 4096) < 4096;
}

// --- speaker service ---

int CArgumentSpeakerService::GetLayoutChannels(INT_PTR /*layout*/) {
    return 2;
}

unsigned int CArgumentSpeakerService::GetSpeakerWord(INT_PTR /*layout*/, int channel) {
    // Channel 0 gives 1 and channel 1 gives 2, one bit each. Any other channel gives 0, in line
    // with the two channels reported above.
    return channel >= 0 && channel < 2 ? 1u << channel : 0u;
}

float CArgumentSpeakerService::GetSpeakerCoordinate(unsigned int speaker, unsigned int /*mask*/) {
    return static_cast<float>(speaker & 0xFF);
}

bool CArgumentSpeakerService::TestSpeakerClass(unsigned int speaker, unsigned int mask) {
    return (speaker & mask) != 0;
}

int CArgumentSpeakerService::NotifyChannelMap(int /*code*/, IAudioEffect*, AudioEffectChannelMap*, int) {
    return 0;
}

bool CArgumentSpeakerService::ApplySpeakerLayout(int /*layout*/, AudioEffectChannelMap* map) {
    // Counted before the null check, so calls without a map are counted as well.
    ++layoutCalls;
    if (!map) return false;
    // The count comes from the caller and may be any number. Limiting it to 0 to AE_MAX_CHANNELS
    // keeps the loop inside the channel array.
    const int n = map->count < 0 ? 0 : (map->count > AE_MAX_CHANNELS ? AE_MAX_CHANNELS : map->count);
    for (int i = 0; i < n; ++i)
        map->channels[i].group = i;
    return true;
}

// --- subjects ---

const char* SubjectName(Subject subject) {
    switch (subject) {
    case Subject::Volume:
        return "Volume";
    case Subject::PassThrough:
        return "PassThrough";
    case Subject::ShortToFloat:
        return "ShortToFloat";
    case Subject::MonoToStereo:
        return "MonoToStereo";
    case Subject::EmptyChain:
        return "EmptyChain";
    case Subject::Chain:
        return "Chain";
    case Subject::Grouper:
        return "Grouper";
    case Subject::VolumeInPlace:
        return "VolumeInPlace";
    case Subject::VolumeBuffered:
        return "VolumeBuffered";
    case Subject::VolumeDelay:
        return "VolumeDelay";
    case Subject::ChainInPlace:
        return "ChainInPlace";
    case Subject::GrouperMultichannel:
        return "GrouperMultichannel";
    }
    return "?";
}

std::vector<Subject> AllSubjects() {
    // A subject added to the enumeration must be entered here by hand, and also in SubjectName and
    // in Make.
    return {Subject::Volume,       Subject::PassThrough,   Subject::ShortToFloat,
            Subject::MonoToStereo, Subject::EmptyChain,    Subject::Chain,
            Subject::Grouper,      Subject::VolumeInPlace, Subject::VolumeBuffered,
            Subject::VolumeDelay,  Subject::ChainInPlace,  Subject::GrouperMultichannel};
}

namespace {

std::uint32_t TransportOf(Subject subject) {
    switch (subject) {
    case Subject::VolumeInPlace:
        return AE_TRANSPORT_INPLACE;
    case Subject::VolumeBuffered:
        return AE_TRANSPORT_BUFFERED;
    case Subject::Grouper:
        return AE_TRANSPORT_BUFFERED;
    case Subject::ChainInPlace:
        return AE_TRANSPORT_INPLACE;
    case Subject::VolumeDelay:
    case Subject::GrouperMultichannel:
        return AE_TRANSPORT_BUFFERED_DELAY;
    // The plain subjects, both converters and the two ordinary chains end up here.
    default:
        return AE_TRANSPORT_FLOAT;
    }
}

} // namespace

namespace {

int WINAPI QuietBox(HWND, LPCSTR, LPCSTR, UINT) {
    // Answers OK at once, so a message box raised by an effect cannot hold up the test run.
    return IDOK;
}

bool Tracing() {
    // The environment is read on the first call and the answer kept for the rest of the run.
    static const bool on = std::getenv("ARGUMENT_TRACE") != nullptr;
    return on;
}

} // namespace

CMultichannelMember::CMultichannelMember(const AudioEffectFormat* record)
    : CAudioEffect(0, 0x3 | 0x10000, record) {
    // The base constructor is given id 0. The member then takes the same id that Make passes to
    // the grouper it is appended to.
    m_nEffectID = AE_ID_VOLUME;
}

CArgumentCase::CArgumentCase(Subject s, bool play) : subject(s), playing(play) {
    CSubstituteHost::SetCurrentThreadIndex(0);
    // The service is put in place before any effect is created with this host.
    host.speakerService = static_cast<IAudioHostSpeakerService*>(&speakers);
    std::memset(&record, 0, sizeof record);
    record.flags = TransportOf(subject);
    record.blockBytes = 256;
    record.maxBlockBytes = -1;
    record.sampleRate = 48000;
    record.channels = 1;
    record.layout = AE_LAYOUT_FLOAT_MONO;
    record.mode = 0;
    record.ownerWord = 1;
    record.host = &host;
    // The two converters need different layouts on their two sides, so one side is changed here
    // before Make and the property calls below use it.
    if (subject == Subject::ShortToFloat) m_nInputLayout = AE_LAYOUT_SHORT_MONO;
    if (subject == Subject::MonoToStereo) m_nOutputLayout = AE_LAYOUT_FLOAT_STEREO;

    effect = Make();
    // The second effect gets its own copy, so its creation cannot alter the record used for the
    // effect under test.
    AudioEffectFormat strangerRecord = record;
    stranger = CreateAudioEffect(AE_ID_VOLUME, &strangerRecord, 0, &host);
    if (!effect || !stranger) return;
    effect->SetProperty(4, m_nInputLayout);
    effect->SetProperty(5, m_nOutputLayout);
    // This pointer is borrowed: neither the destructor nor Finish releases it.
    member = effect->GetEffectAt(0);
    m_bReady = !playing || Start();
}

CArgumentCase::~CArgumentCase() {
    // Finish sets the pointer to null, so an effect is not released twice. The destructor body
    // runs before the members are destroyed, so host and speakers still exist here.
    if (effect) effect->Release(true);
    if (stranger) stranger->Release(true);
}

IAudioEffect* CArgumentCase::Make() {
    switch (subject) {
    case Subject::Volume:
    case Subject::VolumeInPlace:
    case Subject::VolumeBuffered:
    case Subject::VolumeDelay:
        return CreateAudioEffect(AE_ID_VOLUME, &record, 0, &host);
    case Subject::PassThrough:
        return CreateAudioEffect(AE_ID_NULL, &record, 0, &host);
    case Subject::ShortToFloat:
        return CreateAudioEffect(AE_ID_SHORT_FLOAT_CONVERTER, &record, 0, &host);
    case Subject::MonoToStereo:
        return CreateAudioEffect(AE_ID_MONO_STEREO_CONVERTER, &record, 0, &host);
    case Subject::EmptyChain:
        return CreateAudioEffect(AE_ID_CHAIN, &record, 0, &host);
    case Subject::Chain:
    case Subject::ChainInPlace: {
        IAudioEffect* chain = CreateAudioEffect(AE_ID_CHAIN, &record, 0, &host);
        if (!chain) return nullptr;
        chain->SetProperty(4, m_nInputLayout);
        chain->SetProperty(5, m_nOutputLayout);
        // The second insert is tried only if the first succeeded. If either fails, the half-built
        // chain is released and the case does not become ready.
        if (chain->CreateAndInsertEffect(AE_ID_VOLUME, nullptr, true, nullptr, false) < 0 ||
            chain->CreateAndInsertEffect(AE_ID_NULL, nullptr, true, nullptr, false) < 0) {
            chain->Release(true);
            return nullptr;
        }
        return chain;
    }
    case Subject::Grouper:
    case Subject::GrouperMultichannel: {
        auto* grouper = new CAEChannelGrouperChain(AE_ID_VOLUME, &record);
        // The grouper is built directly and not through CreateAudioEffect, so it is given its host
        // by hand. The same goes for its members below.
        grouper->SetHost(&host);
        grouper->SetProperty(4, m_nInputLayout);
        grouper->SetProperty(5, m_nOutputLayout);
        if (subject == Subject::GrouperMultichannel)
            for (int i = 0; i < 2; ++i) {
                auto* m = new CMultichannelMember(&record);
                m->SetHost(&host);
                if (grouper->AppendEffect(m) < 0) {
                    grouper->Release(true);
                    return nullptr;
                }
            }
        // Two channels per group match the two blocks that ProcessGuardedBlock passes in.
        grouper->SetGroupChannels(2, -1);
        return grouper;
    }
    }
    return nullptr;
}

int CArgumentCase::Fill(AudioEffectFillState* state) {
    if (!state || !state->destination || state->byteCount < 0) return AE_ERR_NULL;
    // Four of these bytes read as a float make about 0.747, so the effect gets finite samples that
    // are not silence.
    std::memset(state->destination, 0x3F, static_cast<size_t>(state->byteCount));
    return 1;
}

bool CArgumentCase::Start() {
    AudioEffectFormat play = record;
    // The order is global start, then the fill function, then local start. Groupers skip the
    // middle step and get their source through Calc instead.
    if (effect->GlobalPlayStart(&play) < 0) return false;
    if (Pulls() && !IsGrouper() && effect->SetAsynchFillFunc(&source, 0, &CArgumentCase::Fill) != 0)
        return false;
    // A return value of 0 or more is not enough, as the state flag must also show that the effect
    // is playing.
    return effect->LocalPlayStart(0) >= 0 && (effect->GetStateFlags() & EFFECT_LOCAL_PLAYING);
}

int CArgumentCase::ProcessGuardedBlock() {
    constexpr int kBlock = 256;
    if (IsGrouper()) {
        CGuardedBuffer first(kBlock, 0), second(kBlock, 0);
        CAEChannelBuffer channels;
        channels.SetChannel(0, first.Data(), kBlock);
        channels.SetChannel(1, second.Data(), kBlock);
        // The first block is passed both as the main data and as channel 0 of the record.
        const int answer = effect->Calc(first.Bytes(), kBlock, kBlock, &source, &channels, nullptr);
        EXPECT_TRUE(first.Intact() && second.Intact()) << "grouper block overrun";
        return answer;
    }
    CGuardedBuffer block(kBlock, 0);
    // Subjects that pull their input go through CalcFloat and fetch it from the source. The others
    // work on the block they are given.
    const int answer = Pulls() ? effect->CalcFloat(block.Floats(), kBlock, &source, nullptr)
                               : effect->Calc(block.Bytes(), kBlock, kBlock, &source, nullptr, nullptr);
    EXPECT_TRUE(block.Intact()) << "block overrun";
    return answer;
}

void CArgumentCase::CheckStillWorks() {
    EXPECT_TRUE(IsSaneText(effect->GetName()));
    CGuardedBuffer name(32);
    effect->GetNameEx(name.Text(), 32, 1);
    EXPECT_TRUE(name.Intact() && name.Terminated());
    // The range takes in numbers an effect may not know, so the return value is ignored. The calls
    // just have to come back.
    for (int number = 0; number <= 20; ++number) {
        int value = 0;
        effect->GetProperty(number, &value);
    }
    AudioEffectInfo info = {};
    EXPECT_EQ(AE_OK, effect->GetEffectInfo(&info));
    EXPECT_GE(effect->GetParameterCount(0, 0), 0);
    // The call under test may have stopped playback, so the flag is read again. The result of
    // processing is not judged here, only the guards are.
    if (playing && (effect->GetStateFlags() & EFFECT_LOCAL_PLAYING)) ProcessGuardedBlock();
}

bool CArgumentCase::Finish() {
    // Stops in the reverse order of Start, and each stop depends on the current state because the
    // tested call may have changed it.
    if (effect->GetStateFlags() & EFFECT_LOCAL_PLAYING) effect->LocalPlayStop();
    if (effect->GetStateFlags() & EFFECT_GLOBAL_PLAYING) effect->GlobalPlayStop();
    const int released = effect->Release(true);
    effect = nullptr;
    return released == 0;
}

void RunArgumentTable(Subject subject, bool playing, const std::vector<ArgumentCall>& table) {
    SetDspMessageBoxHook(&QuietBox);
    for (const ArgumentCall& call : table) {
        SCOPED_TRACE(call.name);
        if (Tracing()) {
            // Written and flushed before the call, so after a crash the last line names the entry
            // that was running.
            std::fprintf(stderr, "%s %s: %s\n", SubjectName(subject), playing ? "playing" : "idle",
                         call.name);
            std::fflush(stderr);
        }
        // Each entry gets its own case, so damage done by one call cannot reach the next.
        CArgumentCase c(subject, playing);
        // A case that does not start ends the whole table, since the calls rely on both effects
        // being there.
        ASSERT_TRUE(c.Ready()) << SubjectName(subject) << " did not start";
        call.run(c);
        c.CheckStillWorks();
        EXPECT_TRUE(c.Finish()) << "the effect refused its last release";
    }
}
