/*
 * Checks how a chain moves samples and control calls through its members. In pull mode CalcFloat
 * enters the last member first and the samples come from a fill function; in push mode Calc
 * changes the caller's block in place. Many expected values are a ramp times the probe factors, so
 * a skipped or repeated member shows up as a wrong product. A pulled chain is prepared in a fixed
 * order: global play start, fill function, local play start. The probes report through the shared
 * ProbeLog, which is restarted after play start wherever calls are compared.
 */
#include "ChainTestSupport.h"

#include "source/audioeffects/effects/Volume.h"

#include <cmath>
#include <thread>

namespace {

// Both sides get the same level, because RunVolumes plays a stereo layout and its result is
// compared against one gain for the whole block.
IAudioEffect* NewVolumeAt(ChainFixture& f, float db) {
    IAudioEffect* v = CreateAudioEffect(AE_ID_VOLUME, &f.record, 0, &f.host);
    v->SetParameterValueByID(VOLUME_ID_LEFT_DB, db, true, true, 0, 0);
    v->SetParameterValueByID(VOLUME_ID_RIGHT_DB, db, true, true, 0, 0);
    return v;
}

// A sine with a peak of 0.8: the samples differ in size and sign, so a shifted or swapped sample
// is noticed, and they stay within full scale.
std::vector<float> Samples(int n) {
    std::vector<float> s(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        s[static_cast<size_t>(i)] = std::sin(0.1f * static_cast<float>(i)) * 0.8f;
    return s;
}

} // namespace

// The probes log on entry, before they fetch their input, so {3, 2, 1} shows the last member being
// asked first. The factors are different primes: sample 0 becomes 1 * 2 * 3 * 5 = 30 and sample 15
// becomes 16 * 30 = 480, and a member left out or run twice would change the product.
TEST(ChainProcessing, PullChainRunsOneCalcFloatPerMemberLastFirst) {
    ChainFixture f;
    f.chain->AppendEffect(f.Probe(1, 2.0f));
    f.chain->AppendEffect(f.Probe(2, 3.0f));
    f.chain->AppendEffect(f.Probe(3, 5.0f));
    f.Play();
    // Restarted after Play, so only entries caused by the block below are compared.
    ProbeLog::Restart();
    float block[16] = {};
    // Lengths are in bytes: 16 floats are asked for as 64.
    ASSERT_GE(f.chain->CalcFloat(block, sizeof block, &f.source, nullptr), 0);
    EXPECT_EQ((std::vector<int>{3, 2, 1}), ProbeLog::calcOrder);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(30.0f * static_cast<float>(i + 1), block[i]) << i;
}

// Without members the chain itself has to fetch from the source, so the ramp 1 to 8 arrives
// unscaled.
TEST(ChainProcessing, EmptyChainReadsItsOwnSource) {
    ChainFixture f;
    f.Play();
    float block[8] = {};
    ASSERT_GE(f.chain->CalcFloat(block, sizeof block, &f.source, nullptr), 0);
    EXPECT_FLOAT_EQ(1.0f, block[0]);
    EXPECT_FLOAT_EQ(8.0f, block[7]);
}

// The block holds 8 stereo frames, 64 bytes. A last member with mono output is asked for half of
// that, 32 bytes or 8 samples, and its result is then spread over both sides; one with stereo
// output is asked for the full 64 bytes. Either way frame 0 must read 1, 1 and frame 7 must read
// 8, 8.
TEST(ChainProcessing, MonoInputStereoOutputIsWidenedOnlyWhenTheLastMemberIsMono) {
    struct Case {
        int memberOutput;
        int askedLength;
    } cases[] = {{AE_LAYOUT_FLOAT_MONO, 32}, {AE_LAYOUT_FLOAT_STEREO, 64}};
    for (const Case& c : cases) {
        ChainFixture f(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_MONO, AE_LAYOUT_FLOAT_STEREO);
        CProbeMember* member = f.Probe(1, 1.0f);
        f.chain->AppendEffect(member);
        f.Play();
        member->SetProperty(5, c.memberOutput);
        ProbeLog::Restart();
        float block[16] = {};
        ASSERT_GE(f.chain->CalcFloat(block, sizeof block, &f.source, nullptr), 0) << c.memberOutput;
        ASSERT_EQ(1u, ProbeLog::calcLengths.size());
        EXPECT_EQ(c.askedLength, ProbeLog::calcLengths[0]);
        for (int frame = 0; frame < 8; ++frame) {
            EXPECT_FLOAT_EQ(static_cast<float>(frame + 1), block[2 * frame]) << frame;
            EXPECT_FLOAT_EQ(static_cast<float>(frame + 1), block[2 * frame + 1]) << frame;
        }
    }
}

// The fill function is a plain function pointer and cannot capture anything, so RunVolumes passes
// its input through this pointer. The vector must outlive the CalcFloat call that reads it.
const std::vector<float>* g_volumeInput = nullptr;

// Copies from the start of the input on every call and keeps no position, so it suits a single
// block no longer than the input.
int CopyVolumeInput(AudioEffectFillState* state) {
    std::memcpy(state->destination, g_volumeInput->data(), static_cast<size_t>(state->byteCount));
    return 1;
}

// Runs one block through a chain with one volume per entry of dbs and returns the result. With the
// float transport the chain fetches the input through CopyVolumeInput; otherwise Calc works
// directly on the block, which already holds a copy of the input. The 64 samples used here make
// 256 bytes, the block size in the fixture's format record.
std::vector<float> RunVolumes(std::uint32_t transport, const std::vector<float>& dbs,
                              const std::vector<float>& input) {
    ChainFixture f(transport, AE_LAYOUT_FLOAT_STEREO);
    for (float db : dbs)
        f.chain->AppendEffect(NewVolumeAt(f, db));
    std::vector<float> block = input;
    const int bytes = static_cast<int>(block.size() * 4);
    EXPECT_GE(f.chain->GlobalPlayStart(&f.record), 0);
    if (transport == AE_TRANSPORT_FLOAT) {
        g_volumeInput = &input;
        EXPECT_EQ(0, f.chain->SetAsynchFillFunc(&f.source, 0, &CopyVolumeInput));
        EXPECT_GE(f.chain->LocalPlayStart(0), 0);
        EXPECT_GE(f.chain->CalcFloat(block.data(), bytes, &f.source, nullptr), 0);
    } else {
        EXPECT_GE(f.chain->LocalPlayStart(0), 0);
        EXPECT_GE(f.chain->Calc(reinterpret_cast<unsigned char*>(block.data()), bytes, -1, &f.source, nullptr,
                                nullptr),
                  0);
    }
    return block;
}

// Levels in dB add up while gains multiply: -6 dB is a gain of about 0.501, and 0.501 squared is
// about 0.251, the gain of -12 dB. The second comparison, against the computed gain, would also
// catch an error that both chains share.
TEST(ChainProcessing, TwoVolumesAtMinus6EqualOneAtMinus12) {
    const std::vector<float> input = Samples(64);
    const float gain = std::pow(10.0f, -12.0f / 20.0f);
    for (std::uint32_t transport : {AE_TRANSPORT_FLOAT, AE_TRANSPORT_INPLACE}) {
        const std::vector<float> two = RunVolumes(transport, {-6.0f, -6.0f}, input);
        const std::vector<float> one = RunVolumes(transport, {-12.0f}, input);
        for (size_t i = 0; i < input.size(); ++i) {
            EXPECT_NEAR(one[i], two[i], 1e-6f) << "transport " << transport << " sample " << i;
            EXPECT_NEAR(input[i] * gain, one[i], 1e-6f) << "transport " << transport << " sample " << i;
        }
    }
}

// In push mode a bypassed member is left out: only the doubling applies, so 1 becomes 2 and 4
// becomes 8. Had the second probe run too, the results would be 20 and 80.
TEST(ChainProcessing, PushModeSkipsSetAsideMembers) {
    ChainFixture f(AE_TRANSPORT_INPLACE, AE_LAYOUT_FLOAT_MONO);
    CProbeMember* doubling = f.Probe(1, 2.0f);
    CProbeMember* bypassed = f.Probe(2, 10.0f);
    f.chain->AppendEffect(doubling);
    f.chain->AppendEffect(bypassed);
    bypassed->SetActive(false, true, false);
    f.Play(false);
    float block[4] = {1, 2, 3, 4};
    EXPECT_GE(
        f.chain->Calc(reinterpret_cast<unsigned char*>(block), sizeof block, -1, nullptr, nullptr, nullptr),
        0);
    EXPECT_FLOAT_EQ(2.0f, block[0]);
    EXPECT_FLOAT_EQ(8.0f, block[3]);

    // With no members the block must come back unchanged.
    ChainFixture empty(AE_TRANSPORT_INPLACE, AE_LAYOUT_FLOAT_MONO);
    empty.Play(false);
    float same[4] = {1, 2, 3, 4};
    EXPECT_GE(
        empty.chain->Calc(reinterpret_cast<unsigned char*>(same), sizeof same, -1, nullptr, nullptr, nullptr),
        0);
    EXPECT_FLOAT_EQ(4.0f, same[3]);
}

// The first four rows after the null state each spoil one thing: no source record, a wrong type,
// an empty member cell, no destination. The last asks for zero bytes. The error code tells which
// check answered.
TEST(ChainProcessing, FillRejectsBadRequests) {
    ChainFixture f;
    AudioEffectFillState state = {};
    // The source record points to this cell rather than to the chain itself, so the loop can empty
    // it by storing null in cell[0].
    IAudioEffect* cell[2] = {f.chain, nullptr};
    AudioEffectFillSource record = {AE_FILLSOURCE_EFFECT, cell, 16, nullptr};
    float buffer[4] = {};
    struct Case {
        bool withRecord;
        int type;
        IAudioEffect* chain;
        void* destination;
        int bytes;
        int answer;
    } cases[] = {
        {false, 5, f.chain, buffer, 16, AE_ERR_NULL},    {true, 4, f.chain, buffer, 16, AE_ERR_VALUE},
        {true, 5, nullptr, buffer, 16, AE_ERR_NOMEMBER}, {true, 5, f.chain, nullptr, 16, AE_ERR_VALUE},
        {true, 5, f.chain, buffer, 0, AE_ERR_VALUE},
    };
    EXPECT_EQ(AE_ERR_NULL, f.chain->Fill(nullptr, nullptr, 0));
    for (const Case& c : cases) {
        // Every field that differs between rows is set anew, so nothing carries over from the row
        // before.
        record.type = c.type;
        cell[0] = c.chain;
        state.source = c.withRecord ? &record : nullptr;
        state.destination = c.destination;
        state.byteCount = c.bytes;
        EXPECT_EQ(c.answer, f.chain->Fill(&state, state.source, 0));
    }
}

// The flags must name exactly one transport kind. 0x00 has no bit set, while 0x30 and 0x50 have
// two each. The refusal has to come before anything is marked as playing, in the member as well as
// in the chain.
TEST(ChainProcessing, GlobalPlayStartNeedsOneTransportKind) {
    for (std::uint32_t kind : {0x00u, 0x30u, 0x50u}) {
        ChainFixture f;
        CProbeMember* member = f.Probe(1);
        f.chain->AppendEffect(member);
        AudioEffectFormat record = f.record;
        record.flags = kind;
        EXPECT_EQ(AE_ERR_TRANSPORTKIND, f.chain->GlobalPlayStart(&record)) << kind;
        EXPECT_FALSE(member->GetStateFlags() & EFFECT_GLOBAL_PLAYING);
        EXPECT_FALSE(f.chain->GetStateFlags() & EFFECT_GLOBAL_PLAYING);
    }
}

// The chain starts globally, so the failure belongs to the local start. The first probe sits ahead
// of the refusing one, and neither it nor the chain may be left in local play afterwards.
TEST(ChainProcessing, LocalPlayStartUnwindsOnAFailingMember) {
    ChainFixture f;
    CProbeMember* first = f.Probe(1);
    // Needs float stereo input: refused with a mono chain once no fill function stands in.
    CProbeMember* picky = new CProbeMember(2, 1.0f, &f.record, 500, 0x10003 | 0x8 | 0x10);
    f.chain->AppendEffect(first);
    f.chain->AppendEffect(picky);
    ASSERT_GE(f.chain->GlobalPlayStart(&f.record), 0);
    picky->SetProperty(4, 4);
    EXPECT_LT(f.chain->LocalPlayStart(0), 0);
    EXPECT_FALSE(first->GetStateFlags() & EFFECT_LOCAL_PLAYING);
    EXPECT_FALSE(f.chain->GetStateFlags() & EFFECT_LOCAL_PLAYING);
}

// The second argument of SetActive and SetSwitch1 chooses the target: false goes to the members,
// true to the chain's own switch. For the queries, false asks the chain alone and true takes the
// members into account.
TEST(ChainProcessing, SwitchesAndStatesReachTheMembers) {
    ChainFixture f;
    CProbeMember* a = f.Probe(1);
    CProbeMember* b = f.Probe(2);
    f.chain->AppendEffect(a);
    f.chain->AppendEffect(b);
    EXPECT_TRUE(f.chain->SetActive(false, false, false));
    EXPECT_FALSE(a->IsActive(false));
    EXPECT_FALSE(b->IsActive(false));
    EXPECT_TRUE(f.chain->IsActive(false)) << "the chain's own switch is untouched";
    EXPECT_FALSE(f.chain->IsActive(true));
    EXPECT_TRUE(f.chain->SetActive(false, true, false));
    EXPECT_FALSE(f.chain->IsActive(false));

    EXPECT_FALSE(f.chain->IsSwitch1Set(true));
    EXPECT_TRUE(f.chain->SetSwitch1(true, false, false));
    EXPECT_TRUE(f.chain->IsSwitch1Set(true));
    EXPECT_FALSE(f.chain->IsSwitch1Set(false));

    // Clears the changed flags of both members and the chain, so the deep query starts from false.
    // A flag set on b alone must then be enough to turn it true.
    a->TestChangedFlag(true, false);
    b->TestChangedFlag(true, false);
    f.chain->TestChangedFlag(true, false);
    EXPECT_FALSE(f.chain->TestChangedFlag(false, true));
    b->SetStateFlags(EFFECT_CHANGED);
    EXPECT_TRUE(f.chain->TestChangedFlag(false, true));

    f.chain->Reset();
    EXPECT_TRUE(a->TestWasReseted(false));
    EXPECT_TRUE(f.chain->GetStateFlags() & EFFECT_CHANGED);
}

// The last two arguments select an effect ID and a zero-based instance of it. 0 and -1 address the
// chain, which has no parameters of its own. With two volumes, instance 1 is the second, at -7 dB,
// and instance 2 does not exist: it reads as 0 or a null name.
TEST(ChainProcessing, ParameterSelectorsAddressChainOrMember) {
    ChainFixture f;
    f.chain->AppendEffect(NewVolumeAt(f, -3.0f));
    f.chain->AppendEffect(NewVolumeAt(f, -7.0f));
    EXPECT_EQ(0, f.chain->GetParameterCount(0, 0));
    EXPECT_EQ(0, f.chain->GetParameterCount(-1, 0));
    EXPECT_EQ(2, f.chain->GetParameterCount(AE_ID_VOLUME, 1));
    EXPECT_FLOAT_EQ(-7.0f, f.chain->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, AE_ID_VOLUME, 1));
    EXPECT_FLOAT_EQ(-3.0f, f.chain->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, AE_ID_VOLUME, 0));
    EXPECT_FLOAT_EQ(0.0f, f.chain->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, AE_ID_VOLUME, 2));
    EXPECT_EQ(nullptr, f.chain->GetParameterName(0, AE_ID_VOLUME, 2));
    f.chain->SetParameterValueByID(VOLUME_ID_LEFT_DB, -20.0f, false, true, AE_ID_VOLUME, 1);
    EXPECT_FLOAT_EQ(-20.0f, f.chain->GetEffectAt(1)->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));
    EXPECT_FLOAT_EQ(-3.0f, f.chain->GetEffectAt(0)->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));
}

// Each round appends one probe and removes the first, so the chain keeps two members while the
// audio thread pulls blocks. Of 302 probes, 300 are removed and must be destroyed by the time
// global play has stopped. A probe entered after its destruction is counted in
// touchedAfterDestruction, which must stay 0.
TEST(ChainProcessing, MembersChangeWhileAnAudioThreadProcesses) {
    ChainFixture f;
    f.chain->AppendEffect(f.Probe(1, 1.0f));
    f.chain->AppendEffect(f.Probe(2, 1.0f));
    f.Play();
    std::atomic<bool> stop{false};
    std::atomic<int> blocks{0};
    std::thread audio([&]() {
        // The fixture gave the test's own thread index 0; the audio thread takes another so that
        // the host can tell them apart.
        CSubstituteHost::SetCurrentThreadIndex(1);
        float block[64];
        while (!stop) {
            f.chain->CalcFloat(block, sizeof block, &f.source, nullptr);
            ++blocks;
        }
    });
    int removed = 0;
    for (int round = 0; round < 300; ++round) {
        ASSERT_EQ(0, f.chain->AppendEffect(f.Probe(10 + round, 1.0f)));
        IAudioEffect* first = f.chain->GetEffectAt(0);
        ASSERT_NE(nullptr, first);
        ASSERT_EQ(0, f.chain->RemoveEffect(first, true));
        ++removed;
        // Waits until the block counter moves, so that edits and processing really interleave
        // instead of the 300 rounds finishing between two blocks.
        const int seen = blocks;
        while (blocks == seen) // let the audio thread run a block between the edits
            std::this_thread::yield();
    }
    stop = true;
    // Joined before the global stop, so no block is being calculated while the chain stops.
    audio.join();
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(0, ProbeLog::touchedAfterDestruction);
    EXPECT_EQ(0, f.chain->GlobalPlayStop());
    EXPECT_EQ(0, f.chain->GetEffectCount());
    EXPECT_EQ(removed, ProbeLog::destroyedCount);
    EXPECT_EQ(2, f.chain->GetEffectCountEx());
}

// A bypassed chain enters no probe and returns the plain ramp. A bypassed member is different in
// pull mode: it is still entered, because its input is fetched through it, but its factor 10 is
// not applied. Sample 0 is therefore 1 * 3 = 3 and sample 7 is 8 * 3 = 24.
TEST(ChainProcessing, BypassedChainReadsItsOwnSourceAndBypassedMembersStillServeInPull) {
    {
        ChainFixture f;
        f.chain->AppendEffect(f.Probe(1, 2.0f));
        f.chain->AppendEffect(f.Probe(2, 3.0f));
        f.chain->SetActive(false, true, false);
        f.Play();
        ProbeLog::Restart();
        float block[8] = {};
        ASSERT_GE(f.chain->CalcFloat(block, sizeof block, &f.source, nullptr), 0);
        EXPECT_TRUE(ProbeLog::calcOrder.empty());
        EXPECT_FLOAT_EQ(1.0f, block[0]);
        EXPECT_FLOAT_EQ(8.0f, block[7]);
    }
    {
        ChainFixture f;
        CProbeMember* bypassed = f.Probe(1, 10.0f);
        f.chain->AppendEffect(bypassed);
        f.chain->AppendEffect(f.Probe(2, 3.0f));
        bypassed->SetActive(false, true, false);
        f.Play();
        ProbeLog::Restart();
        float block[8] = {};
        ASSERT_GE(f.chain->CalcFloat(block, sizeof block, &f.source, nullptr), 0);
        EXPECT_EQ((std::vector<int>{2, 1}), ProbeLog::calcOrder);
        EXPECT_FLOAT_EQ(3.0f, block[0]);
        EXPECT_FLOAT_EQ(24.0f, block[7]);
    }
}

// The third argument saves the value being set, not the one before it. Bypass is set and saved,
// then lifted without saving, and the restore brings the bypass back. The member was never
// switched and must not be touched by the restore; switch 1 follows the same path.
TEST(ChainProcessing, RestoringTheChainsOwnSwitchesLeavesTheMembersAlone) {
    ChainFixture f;
    CProbeMember* member = f.Probe(1);
    f.chain->AppendEffect(member);
    f.chain->SetCapabilities(0x1000 | 0x800); // saves and restores its bypass and switch 1

    EXPECT_TRUE(f.chain->SetActive(false, true, true));
    EXPECT_TRUE(f.chain->SetActive(true, true, false));
    f.chain->RestoreActive();
    EXPECT_FALSE(f.chain->IsActive(false)) << "the chain is bypassed again";
    EXPECT_TRUE(member->IsActive(false)) << "the member keeps its own state";

    EXPECT_TRUE(f.chain->SetSwitch1(true, true, true));
    EXPECT_TRUE(f.chain->SetSwitch1(false, true, false));
    f.chain->RestoreSwitch1();
    EXPECT_TRUE(f.chain->GetSwitches() & AE_SWITCH_1) << "the chain's switch 1 is set again";
    EXPECT_FALSE(member->IsSwitch1Set(false));
}

// A chain with a stereo input and a mono output (empty or with a member) refuses the pull as a plain
// effect does, and hands back silence instead of the stereo samples.
TEST(ChainProcessing, StereoInputIntoAMonoBlockIsRefused) {
    for (bool withMember : {false, true}) {
        ChainFixture f(AE_TRANSPORT_FLOAT, AE_LAYOUT_FLOAT_STEREO, AE_LAYOUT_FLOAT_MONO);
        if (withMember) f.chain->AppendEffect(f.Probe(1));
        ASSERT_GE(f.chain->GlobalPlayStart(&f.record), 0);
        ASSERT_EQ(0, f.chain->SetAsynchFillFunc(&f.source, 0, &RampFill::Fill));
        EXPECT_EQ(AE_ERR_FAILED, f.chain->LocalPlayStart(0)) << withMember;

        // A stereo output lets the local start succeed. The output then goes back to mono, so that
        // CalcFloat has to refuse the pull itself.
        ASSERT_EQ(AE_OK, f.chain->SetProperty(5, AE_LAYOUT_FLOAT_STEREO));
        ASSERT_GE(f.chain->LocalPlayStart(0), 0);
        ASSERT_EQ(AE_OK, f.chain->SetProperty(5, AE_LAYOUT_FLOAT_MONO));
        float block[8];
        // A value that is neither silence nor part of the ramp, so zeros afterwards prove that the
        // block was cleared.
        for (float& v : block)
            v = 1234.0f;
        EXPECT_EQ(AE_ERR_FAILED, f.chain->CalcFloat(block, sizeof block, &f.source, nullptr)) << withMember;
        EXPECT_EQ(1.0f, RampFill::next) << "nothing pulled";
        for (float v : block)
            EXPECT_EQ(0.0f, v) << withMember;
    }
}
