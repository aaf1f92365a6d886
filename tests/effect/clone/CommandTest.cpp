/*
 * Exercises the numbered commands of IAudioEffect::Command, along with the RoundToInt helper. Each
 * command takes a code, two pointers, an integer n and a double x, and the code decides which of
 * them count. The INT_PTR answer varies in the same way: a number, the address of the effect as a
 * yes, the address of a filled buffer or of a record, or 0. Most tests go through the fixture's
 * volume; probes with a chosen id or kind cover the commands that depend on those.
 */
#include "CloneTestEffects.h"

#include "source/audioeffects/effect/AudioEffectCommand.h"
#include "source/audioeffects/parameters/AudioParameter.h"
#include "source/audioeffects/effect/EffectIds.h"

#include "dspdll/services/DllInstance.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Commands : ::testing::Test {
    CSubstituteHost host;
    CFindableVolume* volume = nullptr;
    // Several commands say yes with the effect's own address instead of 1, so the expected value
    // is known only once the volume exists.
    INT_PTR yes = 0;
    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        volume = new CFindableVolume(&host);
        yes = reinterpret_cast<INT_PTR>(volume);
    }
    void TearDown() override { volume->Release(false); }
    // Takes n and x first because most calls need only these. Command itself expects the pointers
    // before them, which matters where a probe is called directly.
    INT_PTR Run(int code, long long n = 0, double x = 0.0, void* p1 = nullptr, void* p2 = nullptr) {
        return volume->Command(code, p1, p2, n, x);
    }
};

} // namespace

TEST(RoundToInt, HalvesAwayFromZeroAndSaturates) {
    // Ties move away from zero, so -0.5 gives -1 and 2.5 gives 3. 2147483646.6 still rounds to a
    // value that fits, while 3e9 and 1e300 are held at the int limits, where a plain cast would be
    // undefined.
    struct Case {
        double value;
        int expected;
    } cases[] = {{2.5, 3},
                 {-2.5, -3},
                 {2.49, 2},
                 {-2.49, -2},
                 {0.0, 0},
                 {3e9, 2147483647},
                 {-3e9, INT_MIN},
                 {2147483646.6, 2147483647},
                 {-2147483648.4, INT_MIN},
                 {1e300, 2147483647},
                 {-0.5, -1},
                 {0.5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, RoundToInt(c.value)) << c.value;
}

TEST_F(Commands, FixedAnswersAndCodesOutsideTheTable) {
    EXPECT_EQ(64, Run(16));
    EXPECT_EQ(12, Run(17));
    // An unhandled code answers 0, which is also a regular answer of other commands, such as 27
    // for an unmarked parameter. A caller cannot tell the two apart.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 13, 14, 47, 51, 100, -1})
        EXPECT_EQ(0, Run(code, 1, 1.0)) << code;
}

// Most commands here come in pairs, one taking a parameter id and one an index: 19 and 21 read the
// tag, 22 and 23 set the mark, 24 and 25 clear it, 26 and 27 read it, 30 and 31 answer it as an
// effect address. The steps build on each other, so their order matters.
TEST_F(Commands, ParameterTagsMarksAndFlags) {
    EXPECT_EQ(1, Run(18, VOLUME_ID_RIGHT_DB));
    EXPECT_EQ(-1, Run(18, 77));
    EXPECT_EQ(-1, Run(19, VOLUME_ID_LEFT_DB)) << "a new parameter's tag";
    EXPECT_EQ(0, Run(20, VOLUME_ID_LEFT_DB, 7.9));
    EXPECT_EQ(7, Run(19, VOLUME_ID_LEFT_DB)) << "x truncated";
    EXPECT_EQ(7, Run(21, 0));
    // An unknown id answers 0, not the -1 of a parameter whose tag was never set.
    EXPECT_EQ(0, Run(19, 77));
    for (long long outside : {-1LL, 2LL, 0x100000000LL + 5})
        EXPECT_EQ(0, Run(21, outside)) << outside;

    EXPECT_EQ(0, Run(22, VOLUME_ID_RIGHT_DB));
    EXPECT_EQ(1, Run(26, VOLUME_ID_RIGHT_DB));
    EXPECT_EQ(1, Run(27, 1));
    EXPECT_EQ(yes, Run(30, VOLUME_ID_RIGHT_DB));
    EXPECT_EQ(0, Run(24, VOLUME_ID_RIGHT_DB));
    EXPECT_EQ(0, Run(30, VOLUME_ID_RIGHT_DB));
    EXPECT_EQ(0, Run(23, 0));
    EXPECT_EQ(1, Run(27, 0));
    EXPECT_EQ(0, Run(23, 5)) << "outside the range: nothing";
    EXPECT_EQ(0, Run(27, 5));
    EXPECT_EQ(yes, Run(31, 0, 0.0));
    // The mark set through index 0 is still there; only x differs from the call before.
    EXPECT_EQ(0, Run(31, 0, 8.0)) << "bit 0x08 of x hides the parameters";
    EXPECT_EQ(0, Run(25, 0));
    EXPECT_EQ(0, Run(31, 0, 0.0));
    EXPECT_EQ(0, Run(28, VOLUME_ID_LEFT_DB));
    EXPECT_EQ(0, Run(29, 0));
}

TEST_F(Commands, MarkedStepsOnlyForEffect102) {
    // Allocated with new because the effect is reference counted and destroyed by its last
    // Release.
    CCommandProbe& probe = *new CCommandProbe(102);
    // Parameter 21 is added before 20, and the expectations for command 33 rely on that order: n =
    // 0 is answered with the probe, n = 1 with 0.
    ASSERT_EQ(AE_OK, probe.AddParameter(21, "step", 0.0f, 1.0f, 0.0f));
    ASSERT_EQ(AE_OK, probe.AddParameter(20, "other", 0.0f, 1.0f, 0.0f));
    const INT_PTR probeYes = reinterpret_cast<INT_PTR>(&probe);
    for (long long n : {11LL, 41LL})
        EXPECT_EQ(probeYes, probe.Command(32, nullptr, nullptr, n, 0.0)) << n;
    for (long long n : {1LL, 10LL, -9LL, 12LL})
        EXPECT_EQ(0, probe.Command(32, nullptr, nullptr, n, 0.0)) << n;
    EXPECT_EQ(probeYes, probe.Command(33, nullptr, nullptr, 0, 0.0));
    EXPECT_EQ(0, probe.Command(33, nullptr, nullptr, 0, 8.0));
    EXPECT_EQ(0, probe.Command(33, nullptr, nullptr, 1, 0.0));
    EXPECT_EQ(0, Run(32, 11)) << "Volume";
    probe.Release(false);
}

TEST_F(Commands, BlockHints) {
    EXPECT_EQ(yes, Run(34, 512));
    EXPECT_EQ(512, volume->m_nBlockSizeHint);
    volume->m_nLastBlockBytes = 4096;
    EXPECT_EQ(yes, Run(36));
    EXPECT_EQ(0, volume->m_nLastBlockBytes);
}

TEST_F(Commands, EditorCommandsNeedAVisibleEditor) {
    EXPECT_EQ(0, Run(37, 0));
    EXPECT_EQ(0, Run(46, 10, 0.0, volume));
}

TEST_F(Commands, ModulePathAndFamilyTag) {
    char buffer[300];
    // A missing buffer and a zero size are both answered with 0.
    EXPECT_EQ(0, Run(38, 260));
    EXPECT_EQ(0, Run(38, 0, 0.0, buffer));
    {
        // The test program stands in for the library module.
        const HINSTANCE previous = GetDllInstanceHandle();
        SetDllInstanceHandle(::GetModuleHandleA(nullptr));
        char expected[300] = {};
        ASSERT_NE(0u, ::GetModuleFileNameA(nullptr, expected, sizeof expected));
        EXPECT_EQ(reinterpret_cast<INT_PTR>(buffer), Run(38, sizeof buffer, 0.0, buffer));
        EXPECT_STREQ(expected, buffer);
        SetDllInstanceHandle(nullptr);
        // Filling the buffer first shows that the failing call really writes the terminator.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(0, Run(38, sizeof buffer, 0.0, buffer));
        EXPECT_STREQ("", buffer) << "no module handle: empty text, answer 0";
        SetDllInstanceHandle(previous);
    }

    std::memset(buffer, 'x', sizeof buffer);
    // n is the buffer size including the terminator: 3 leaves room for two characters, while 1
    // leaves room for none, so the text is empty and the answer 0.
    EXPECT_EQ(reinterpret_cast<INT_PTR>(buffer), Run(45, 3, 0.0, buffer));
    EXPECT_STREQ("VQ", buffer);
    EXPECT_EQ(0, Run(45, 1, 0.0, buffer));
    EXPECT_STREQ("", buffer);
    EXPECT_EQ(0, Run(45, 0, 0.0, buffer));
    EXPECT_EQ(0, Run(45, 5));
    CCommandProbe& probe = *new CCommandProbe(150);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(buffer), probe.Command(45, buffer, nullptr, 5, 0.0));
    EXPECT_STREQ("VQTS", buffer);
    probe.Release(false);
}

TEST_F(Commands, MenuRecordNeedsItsTag) {
    unsigned char record[52] = {'F', 'P', 'X', 0};
    HMENU menu = CreatePopupMenu();
    // The handle is placed at byte 24 of a record whose first four bytes do not hold the expected
    // tag. The menu is real, so an item count of 0 shows that nothing was added; an invalid handle
    // would give -1.
    std::memcpy(record + 24, &menu, sizeof menu);
    EXPECT_EQ(0, Run(39, 0, 0.0, record));
    EXPECT_EQ(0, GetMenuItemCount(menu));
    EXPECT_EQ(0, Run(39));
    DestroyMenu(menu);
}

TEST_F(Commands, ChainOwnerValue) {
    EXPECT_EQ(0, Run(50, 5)) << "not a chain";
    // Command 50 stores n and answers the value it replaces, so each expectation below names the n
    // of the call before: 0, 5, 7, 7, and then 0xFFFF read back as -1.
    CCommandProbe& chain = *new CCommandProbe(1, AE_KIND_CHAIN);
    EXPECT_EQ(0, chain.Command(50, nullptr, nullptr, 5, 0.0));
    EXPECT_EQ(5, chain.Command(50, nullptr, nullptr, 7, 0.0));
    EXPECT_EQ(7, chain.Command(50, nullptr, nullptr, 7, 0.0));
    EXPECT_EQ(1u, chain.m_Format.ownerWord & 0xFFFF) << "the low half stays the effect's";
    EXPECT_EQ(7, chain.Command(50, nullptr, nullptr, 0xFFFF, 0.0));
    EXPECT_EQ(-1, chain.Command(50, nullptr, nullptr, 0, 0.0)) << "sign-extended from 16 bits";
    chain.Release(false);
}

TEST_F(Commands, PresetSearchAndValues) {
    const int ids[] = {16649, VOLUME_ID_LEFT_DB};
    const float first[] = {2.0f, -3.0f};
    const float second[] = {4.0f, -6.0f};
    ASSERT_EQ(AE_OK, volume->AddPreset("first", first, ids, 2, 0, 0, nullptr));
    ASSERT_EQ(AE_OK, volume->AddPreset("second", second, ids, 2, 0, 0, nullptr));

    // Without pointers, n is a bit mask tested against each preset's value for id 16649: 2 & 4 is
    // 0, 4 & 4 is not, so the second preset, index 1, is found.
    EXPECT_EQ(1, Run(15, 4, 0.4)) << "first preset whose mask value shares bit 4";
    EXPECT_EQ(-1, Run(15, 0, 0.4)) << "n = 0 does not search";
    int listIndex = 0;
    int after = -1;
    EXPECT_EQ(-1, Run(15, 4, 0.4, &listIndex)) << "p1 without p2";
    // With both pointers, n is a parameter id and x the value to find. The search begins behind
    // the index in after: -1 covers every preset, 1 leaves none.
    EXPECT_EQ(1, Run(15, VOLUME_ID_LEFT_DB, -6.0, &listIndex, &after));
    after = 1;
    EXPECT_EQ(-1, Run(15, VOLUME_ID_LEFT_DB, -6.0, &listIndex, &after));

    int id = VOLUME_ID_LEFT_DB;
    float out = 99.0f;
    EXPECT_EQ(yes, Run(48, 1, 0.0, &id, &out));
    EXPECT_FLOAT_EQ(-6.0f, out);
    id = 42;
    out = 99.0f;
    // The preset has no value for id 42. This call and the two after it must leave out alone,
    // which the final check covers for all three.
    EXPECT_EQ(0, Run(48, 1, 0.0, &id, &out));
    EXPECT_EQ(0, Run(48, 9, 0.0, &id, &out)) << "no such preset";
    EXPECT_EQ(0, Run(48, -1, 0.0, &id, &out));
    EXPECT_FLOAT_EQ(99.0f, out);
}

TEST_F(Commands, PartnerRecordPointer) {
    EXPECT_EQ(0, Run(11));
    IAudioEffect* slot = volume;
    volume->Clone(0); // the slot's reference
    IAudioEffect* copy = volume->CreatePartnerRecord(&slot, 0);
    ASSERT_NE(nullptr, copy);
    // The address has to be fetched before command 12, which makes the copy forget the record and
    // leaves the caller owning it.
    INT_PTR record = copy->Command(11, nullptr, nullptr, 0, 0.0);
    ASSERT_NE(0, record);
    EXPECT_EQ(volume, reinterpret_cast<AudioEffectPartner*>(record)->partner);
    EXPECT_EQ(0, copy->Command(12, nullptr, nullptr, 0, 0.0));
    EXPECT_FALSE(copy->HasPartner()) << "forgotten, not freed";
    AudioEffectPartner* taken = reinterpret_cast<AudioEffectPartner*>(record);
    // The record held a reference to its partner. It is released first, because the pointer is
    // read from the record deleted next.
    taken->partner->Release(false);
    delete taken;
    EXPECT_EQ(copy, slot);
    // slot and copy are the same effect with one reference, so this release also settles the
    // slot's.
    copy->Release(false);
}
