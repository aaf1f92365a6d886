/*
 * Drives a test effect through its play phases and checks what it holds, refuses and gives back on
 * the way. SetAsynchFillFunc installs a source and its fill function, GlobalPlayStart and then
 * LocalPlayStart open processing, and CalcFloat passes a block through the effect. The substitute
 * host counts the fill records it lends, which shows whether one is kept too long or returned
 * twice. Other tests cover exclusive use between threads, change requests held back during local
 * play, and delay figures.
 */
#include "ProcessingTestSupport.h"

#include <atomic>
#include <thread>

namespace {
using Played = PlayedEffect<CDoublingEffect>;
} // namespace

TEST(FillState, HostRecordsGoBackOnceOnEveryPath) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32);
    auto& service = p.host.fillStateService;

    // An unknown source type: refused, the record given back.
    AudioEffectFillSource bad = {6, nullptr, 0, nullptr};
    EXPECT_EQ(AE_ERR_VALUE, p.effect->SetAsynchFillFunc(&bad, 0, &CountingFill::Floats));
    EXPECT_EQ(nullptr, p.effect->GetFillState());
    EXPECT_FALSE(p.effect->GetStateFlags() & EFFECT_HAS_ASYNCH_FILL_FUNC);
    // The record is taken from the host before the source type is refused, so the failing path has
    // to give it back.
    EXPECT_EQ(1, service.allocated);
    EXPECT_EQ(1, service.freed);

    // Installed twice: the first record goes back when the second comes.
    ASSERT_EQ(0, p.effect->SetAsynchFillFunc(&p.source, 0, &CountingFill::Floats));
    ASSERT_EQ(0, p.effect->SetAsynchFillFunc(&p.source, 0, &CountingFill::Floats));
    // Running totals: the refused record and two installs make 3 allocated; the refused one and
    // the replaced one make 2 freed, which leaves one live.
    EXPECT_EQ(3, service.allocated);
    EXPECT_EQ(2, service.freed);
    EXPECT_EQ(service.live.size(), 1u);

    // The local play stop gives the current one back; a second stop has nothing to give.
    ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    ASSERT_EQ(0, p.effect->LocalPlayStart(0));
    EXPECT_EQ(0, p.effect->LocalPlayStop());
    EXPECT_EQ(0, p.effect->LocalPlayStop());
    EXPECT_EQ(3, service.freed);
    EXPECT_EQ(3, service.detached);
    EXPECT_TRUE(service.live.empty());

    // Destruction gives back an installed record, including a type-5 source.
    CDoublingEffect* other = new CDoublingEffect(&p.record);
    ASSERT_EQ(0, other->SetFillSource(p.effect));
    ASSERT_NE(nullptr, other->GetFillState());
    ASSERT_NE(nullptr, other->GetFillState()->source);
    EXPECT_EQ(AE_FILLSOURCE_EFFECT, other->GetFillState()->source->type);
    // No play stop comes before this release, so the release itself has to return the record.
    // p.effect, the source of this effect, is still alive here.
    other->Release(true);
    EXPECT_TRUE(service.live.empty());
    EXPECT_EQ(service.allocated, service.freed);
}

TEST(FillState, LibraryBuiltRecordWithoutHostService) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_SHORT_MONO, 32, AE_LAYOUT_FLOAT_MONO);
    // Without host services the effect builds the record itself, so its header, position and list
    // links are checked here and the host's count stays 0.
    p.host.provideServices = false;
    EXPECT_EQ(AE_ERR_NULL, p.effect->SetAsynchFillFunc(nullptr, 0, &CountingFill::Shorts));
    EXPECT_EQ(AE_ERR_NULL, p.effect->SetAsynchFillFunc(&p.source, -1, &CountingFill::Shorts));
    ASSERT_EQ(0, p.effect->SetAsynchFillFunc(&p.source, 5, &CountingFill::Shorts));
    const AudioEffectFillState* state = p.effect->GetFillState();
    ASSERT_NE(nullptr, state);
    EXPECT_EQ(AE_FILLSTATE_VERSION, state->version);
    EXPECT_EQ(AE_FILLSTATE_SIZE, state->size);
    EXPECT_EQ(1, state->is16Bit);
    EXPECT_EQ(5, state->startPosition);
    EXPECT_EQ(&state->listHead[1], state->listHead[0]);
    EXPECT_EQ(0, p.host.fillStateService.allocated);
}

TEST(FillState, ReadFromSourceStartsThePullAndRefusesBadBlocks) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32);
    float data[8] = {};
    EXPECT_EQ(AE_ERR_NULL, p.effect->ReadFromSource(data, -32, &p.source, 0, 5, 5, &CountingFill::Floats));
    // 3 bytes are less than one float sample, so this length is refused just like a negative one.
    EXPECT_EQ(AE_ERR_NULL, p.effect->ReadFromSource(data, 3, &p.source, 0, 5, 5, &CountingFill::Floats));
    EXPECT_EQ(AE_ERR_NULL, p.effect->ReadFromSource(nullptr, 32, &p.source, 0, 5, 5, &CountingFill::Floats));
    EXPECT_EQ(AE_ERR_NOTREADY, p.effect->ReadFromSource(data, 32, &p.source, 0, 5, 5, &CountingFill::Floats));
    ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    // No LocalPlayStart was called: after GlobalPlayStart this call is enough to start the pull.
    // 32 bytes are 8 floats, so data[7] is the last one.
    EXPECT_EQ(0, p.effect->ReadFromSource(data, 32, &p.source, 0, 5, 5, &CountingFill::Floats));
    EXPECT_EQ(2.0f, data[0]);
    EXPECT_EQ(16.0f, data[7]);
}

// A source layout wider than the processing layout would need more bytes than the block holds.
TEST(FillState, SourceWiderThanTheBlockIsRefusedWithoutWritingPastIt) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_STEREO, 32);
    p.Start(&CountingFill::Floats); // a stereo source into a mono block is refused at the start
    ASSERT_EQ(AE_OK, p.effect->SetProperty(5, AE_LAYOUT_FLOAT_MONO));
    ASSERT_EQ(AE_OK, p.effect->SetProperty(11, AE_LAYOUT_FLOAT_MONO));
    // The block is 32 bytes, or 8 mono floats. 8 stereo frames would take 64 bytes, exactly this
    // array, so an overrun shows up in samples 8 to 15 instead of hitting other memory.
    float data[16];
    for (float& v : data)
        v = -7.0f;
    EXPECT_GT(0, p.effect->CalcFloat(data, 32, &p.source, nullptr));
    EXPECT_EQ(0, CountingFill::calls);
    for (int i = 8; i < 16; ++i)
        EXPECT_EQ(-7.0f, data[i]) << "sample " << i << " lies behind the block";
}

// An effect that narrows its processing layout during the call must not widen past the block.
TEST(FillState, LayoutSwitchedDuringTheCallStaysWithinTheBlock) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 64, AE_LAYOUT_FLOAT_STEREO);
    ASSERT_EQ(AE_OK, p.effect->SetProperty(11, AE_LAYOUT_FLOAT_MONO));
    p.Start(&CountingFill::Floats);
    p.effect->duringProcess = [&] { p.effect->SetProperty(11, AE_LAYOUT_SHORT_MONO); };
    // 64 bytes are 16 mono floats, but taken as shorts they would be 32 samples, which as floats
    // fill this whole array. Samples 16 to 31 thus reveal a conversion that follows the switched
    // layout.
    float data[32];
    for (float& v : data)
        v = -7.0f;
    p.effect->CalcFloat(data, 64, &p.source, nullptr);
    // Unless processing ran and the layout really changed, untouched samples would prove nothing.
    ASSERT_EQ(1, p.effect->processCalls);
    int layout = 0;
    p.effect->GetProperty(11, &layout);
    ASSERT_EQ(AE_LAYOUT_SHORT_MONO, layout) << "the switch took effect";
    for (int i = 16; i < 32; ++i)
        EXPECT_EQ(-7.0f, data[i]) << "sample " << i << " lies behind the block";
}

TEST(Exclusive, ReleaseNeverDropsBelowZero) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32);
    // A release without an acquire answers 0 and changes nothing. If the count went to -1, the
    // next Acquire would bring it just to 0.
    EXPECT_EQ(0, p.effect->ReleaseAcquire());
    EXPECT_EQ(0, p.effect->GetAcquireCount());
    EXPECT_EQ(0, p.effect->Acquire());
    EXPECT_FALSE(p.effect->IsReady());
    EXPECT_EQ(0, p.effect->ReleaseAcquire());
    EXPECT_EQ(0, p.effect->GetAcquireCount());
    EXPECT_TRUE(p.effect->IsReady());
    EXPECT_FALSE(p.effect->GetStateFlags() & (EFFECT_BUSY | EFFECT_ACQUIRED));
}

TEST(Exclusive, TimedOutAcquireLeavesTheEffectUsable) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32);
    p.Start(&CountingFill::Floats);
    std::atomic<bool> inside{false}, leave{false};
    p.effect->duringProcess = [&] {
        inside = true;
        while (!leave)
            Sleep(1);
    };
    std::thread audio([&] {
        CSubstituteHost::SetCurrentThreadIndex(1);
        float data[8];
        p.effect->CalcFloat(data, 32, &p.source, nullptr);
    });
    // Acquire has to meet the audio thread inside processing, or there would be nothing to time
    // out on.
    while (!inside)
        Sleep(1);
    // EXPECT and not ASSERT: an early return would destroy a joinable std::thread, which
    // terminates the program.
    EXPECT_EQ(AE_ERR_TIMEOUT, p.effect->Acquire());
    EXPECT_TRUE(p.effect->GetStateFlags() & EFFECT_ACQUIRED);
    // A timed-out Acquire leaves its mark on the effect, so it still needs its ReleaseAcquire,
    // here while the audio thread is still inside.
    EXPECT_EQ(0, p.effect->ReleaseAcquire());
    leave = true;
    audio.join();
    // Replaced after the join, as the audio thread runs this very function until then.
    p.effect->duringProcess = nullptr;
    EXPECT_EQ(0, p.effect->GetAcquireCount());
    EXPECT_EQ(0, p.effect->GetEntryCount());
    EXPECT_EQ(0, p.effect->Acquire());
    EXPECT_EQ(0, p.effect->ReleaseAcquire());
    EXPECT_TRUE(p.effect->IsReady());
    float data[8];
    const int before = p.effect->processCalls;
    EXPECT_EQ(0, p.effect->CalcFloat(data, 32, &p.source, nullptr));
    EXPECT_EQ(before + 1, p.effect->processCalls); // processes again, not bypassed for good
}

TEST(Changes, PostedRequestsReachTheHook) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, 32);
    EXPECT_EQ(AE_ERR_VALUE, p.effect->PostChangeRequest(0));
    EXPECT_EQ(AE_OK_HOOK, p.effect->PostChangeRequest(0x40));
    ASSERT_EQ(1u, p.effect->appliedChanges.size());
    EXPECT_EQ(0x40, p.effect->appliedChanges[0].second);

    // While local playing the request stays pending until processing is opened again.
    p.Start(&CountingFill::Floats);
    // AE_OK_HOOK comes back for a held request too, so the answer does not tell whether the hook
    // has run.
    EXPECT_EQ(AE_OK_HOOK, p.effect->PostChangeRequest(0x8));
    EXPECT_EQ(1u, p.effect->appliedChanges.size());
    p.effect->GlobalPlayStop();
    ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    ASSERT_EQ(2u, p.effect->appliedChanges.size());
    EXPECT_EQ(0x8, p.effect->appliedChanges[1].second);
}

TEST(Delays, ComputedKeptAndCleared) {
    Played p(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_STEREO, 64);
    p.effect->delayFrames = 0;
    ASSERT_GE(p.effect->GlobalPlayStart(&p.record), 0);
    EXPECT_EQ(0, p.effect->CalcDelay(true));
    EXPECT_EQ(0, p.effect->GetSecondDelay());
    p.effect->delayFrames = 3;
    EXPECT_EQ(3, p.effect->CalcDelay(true));
    // 3 frames x 8 bytes of float stereo = 24 bytes.
    EXPECT_EQ(24, p.effect->GetDelay(true, true));
    EXPECT_EQ(-4, p.effect->SetExtraDelay(8));
    // The extra delay is in bytes: 24 + 8 = 32.
    EXPECT_EQ(32, p.effect->GetDelay(false, true));
    ASSERT_EQ(0, p.effect->SetAsynchFillFunc(&p.source, 0, &CountingFill::Floats));
    ASSERT_EQ(0, p.effect->LocalPlayStart(0));
    EXPECT_EQ(3, p.effect->ClearDelay(false)); // kept during the local play
    EXPECT_EQ(3, p.effect->GetDelayTotal(false, true));
    // Passing true clears the delay even during local play; from then on the total reads -4 or 0,
    // depending on the last argument.
    EXPECT_EQ(-4, p.effect->ClearDelay(true));
    EXPECT_EQ(-4, p.effect->GetDelayTotal(false, true));
    EXPECT_EQ(0, p.effect->GetDelayTotal(false, false));
}
