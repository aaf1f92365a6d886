/*
 * Checks how a Volume effect is duplicated: as a snapshot list of ints, as a Clone, or through
 * CopySettings and CopyParameters. Tests set the two dB parameters, carry them over one of these
 * routes, and read back both the dB values and the gains derived from them, which shows whether
 * the receiving effect recalculated. The effects are reference counted, so a test releases every
 * effect it creates itself, while the fixture releases the shared volume and expects that to be
 * the last reference. Malformed snapshots are read from memory that ends at an inaccessible page,
 * so an overrun crashes instead of passing unnoticed.
 */
#include "CloneTestEffects.h"

#include "source/audioeffects/parameters/AudioParameter.h"
#include "source/audioeffects/effect/EffectIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The single definition behind the extern in CloneTestEffects.h. The destructors of both test
// effect classes increment it, so a second definition in the same program would fail to link.
std::atomic<int> g_testEffectsDestroyed{0};

namespace {

// A snapshot stores a value as its position in the parameter's range times 2^31, so 0 is the
// minimum and 0x80000000 the maximum. That is one more than a signed int can hold, hence the
// unsigned type and the casts around it.
constexpr unsigned int kFixedMax = 0x80000000u;

float Value(IAudioEffect* effect, int id) {
    return effect->GetParameterValueByID(id, nullptr, 0, 0);
}

void SetDB(IAudioEffect* effect, float left, float right) {
    effect->SetParameterValueByID(VOLUME_ID_LEFT_DB, left, true, true, 0, 0);
    effect->SetParameterValueByID(VOLUME_ID_RIGHT_DB, right, true, true, 0, 0);
}

// The host is a member and so outlives the volume, which keeps a pointer to it and is released in
// TearDown, before the members are destroyed.
struct Cloning : ::testing::Test {
    CSubstituteHost host;
    CFindableVolume* volume = nullptr;
    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        g_testEffectsDestroyed = 0;
        volume = new CFindableVolume(&host);
    }
    void TearDown() override {
        if (volume) {
            // A test may end with the volume still in EFFECT_CALC, so the state is put back before
            // the last release. Release answers the remaining count; anything but 0 means the test
            // leaked a reference.
            volume->SetState(EFFECT_OPENED);
            EXPECT_EQ(0, volume->Release(false));
        }
    }
};

// A snapshot copied into memory that ends exactly at an inaccessible page: reading one word past it faults.
class GuardedList {
public:
    // The words must fit into one page, because only the first of the two pages is accessible.
    explicit GuardedList(const std::vector<int>& words) {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        m_page = info.dwPageSize;
        m_base =
            static_cast<char*>(VirtualAlloc(nullptr, 2 * m_page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        VirtualProtect(m_base + m_page, m_page, PAGE_NOACCESS, &old);
        // Counts back from the page boundary so that the last word touches it. With 4096-byte
        // pages, 9 words take 36 bytes and start at offset 4060; list[9] would then be the first
        // word of the inaccessible page.
        m_list = reinterpret_cast<int*>(m_base + m_page) - words.size();
        for (size_t i = 0; i < words.size(); ++i)
            m_list[i] = words[i];
    }
    // MEM_RELEASE requires a size of 0 and gives back both pages at once.
    ~GuardedList() { VirtualFree(m_base, 0, MEM_RELEASE); }
    // A copy would share m_base and free it a second time.
    GuardedList(const GuardedList&) = delete;
    GuardedList& operator=(const GuardedList&) = delete;
    const int* get() const { return m_list; }

private:
    size_t m_page = 0;
    char* m_base = nullptr;
    int* m_list = nullptr;
};

} // namespace

// Pins the layout: total word count, effect id, switches, parameter count, number of pair words,
// then an index and a value for each parameter. Two parameters give 5 + 2 * 2 = 9 words.
TEST_F(Cloning, SnapshotOfVolumeHoldsFixedPointWords) {
    SetDB(volume, 12.0f, -50.0f); // left at its maximum, right at its minimum
    int count = 0;
    const int* list = volume->GetIDList(&count);
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(9, count);
    EXPECT_EQ(9, list[0]);
    EXPECT_EQ(AE_ID_VOLUME, list[1]);
    EXPECT_EQ(volume->GetSwitches(), list[2]);
    EXPECT_EQ(2, list[3]);
    EXPECT_EQ(4, list[4]);
    EXPECT_EQ(0, list[5]);
    EXPECT_EQ(kFixedMax, static_cast<unsigned int>(list[6])) << "the maximum is 2^31 as an unsigned pattern";
    EXPECT_EQ(1, list[7]);
    EXPECT_EQ(0u, static_cast<unsigned int>(list[8]));

    SetDB(volume, -6.0f, 0.0f);
    list = volume->GetIDList(&count); // replaces the previous array
    // The range runs from -50 to 12 dB, 62 wide, so -6 dB lies at 44/62 = 0.7097, about
    // 1524020653. Floats of that size are 128 apart, so the tolerance of 256 allows two steps.
    const double expected = (-6.0 + 50.0) / 62.0 * 2147483648.0;
    EXPECT_NEAR(expected, static_cast<unsigned int>(list[6]), 256.0);
    EXPECT_EQ(nullptr, volume->GetIDList(nullptr));
    volume->FreeIDList();
}

TEST_F(Cloning, SnapshotRoundTripRestoresValuesAndSwitches) {
    SetDB(volume, 12.0f, -50.0f);
    int count = 0;
    std::vector<int> words;
    const int* list = volume->GetIDList(&count);
    // The array belongs to the effect and is replaced by its next GetIDList call, so the words are
    // copied out first.
    words.assign(list, list + count);

    CFindableVolume* other = new CFindableVolume(&host);
    // The maximum comes back as the maximum, not as the minimum.
    EXPECT_EQ(AE_OK, other->SetIDList(words.data()));
    EXPECT_FLOAT_EQ(12.0f, Value(other, VOLUME_ID_LEFT_DB));
    EXPECT_FLOAT_EQ(-50.0f, Value(other, VOLUME_ID_RIGHT_DB));
    // The gain is derived from the dB value, 10^(12/20) = 3.98. It is not in the snapshot, so a
    // correct gain shows that SetIDList triggered the recalculation.
    EXPECT_NEAR(std::pow(10.0, 12.0 / 20.0), Value(other, VOLUME_ID_LEFT_GAIN), 1e-4)
        << "applied with notify";

    SetDB(volume, -6.0f, 3.0f);
    list = volume->GetIDList(&count);
    words.assign(list, list + count);
    EXPECT_EQ(AE_OK, other->SetIDList(words.data()));
    EXPECT_NEAR(-6.0f, Value(other, VOLUME_ID_LEFT_DB), 1e-4);
    EXPECT_NEAR(3.0f, Value(other, VOLUME_ID_RIGHT_DB), 1e-4);

    // Words above 2^31 count as 2^31.
    words[6] = static_cast<int>(0xFFFFFFFFu);
    EXPECT_EQ(AE_OK, other->SetIDList(words.data()));
    EXPECT_FLOAT_EQ(12.0f, Value(other, VOLUME_ID_LEFT_DB));
    other->Release(false);
}

TEST_F(Cloning, SetIDListRefusesMalformedSnapshots) {
    // Half of 2^31 would read back as -19 dB. Since the volume starts at 0 dB, a wrongly applied
    // pair shows up in the check after each case.
    const int fixedHalf = 0x40000000;
    // The first word bounds everything else. After the pairs may come a byte count and its data,
    // rounded up to whole words: 5 bytes need 9 + 1 + 2 = 12 words, so a total of 11 is refused.
    // The last two cases succeed without applying anything: when the id or the parameter count
    // differs the pairs are skipped, and so the 6 pair words announced by a 5-word list do no
    // harm.
    struct Case {
        std::vector<int> words;
        int expected;
        const char* what;
    } cases[] = {
        {{4, 192, 0, 2}, AE_ERR_ARGUMENT, "shorter than its header"},
        {{9, 192, 0, 2, 4, 1, fixedHalf, 0, fixedHalf}, AE_ERR_ARGUMENT, "pairs out of order"},
        {{7, 192, 0, 2, 2, 0, fixedHalf}, AE_ERR_ARGUMENT, "fewer pairs than parameters"},
        {{10, 192, 0, 2, 4, 0, fixedHalf, 1, fixedHalf, 5},
         AE_ERR_ARGUMENT,
         "extra data larger than the array"},
        {{11, 192, 0, 2, 4, 0, fixedHalf, 1, fixedHalf, 5, 0},
         AE_ERR_ARGUMENT,
         "5 extra bytes need two words"},
        {{9, 193, 0, 2, 4, 0, fixedHalf, 1, fixedHalf}, AE_OK, "another effect id: parameters skipped"},
        {{5, 192, 0, 3, 6}, AE_OK, "another parameter count, nothing after the header"},
    };
    for (const Case& c : cases) {
        GuardedList list(c.words); // any read past the snapshot faults
        EXPECT_EQ(c.expected, volume->SetIDList(list.get())) << c.what;
        EXPECT_FLOAT_EQ(0.0f, Value(volume, VOLUME_ID_LEFT_DB)) << c.what << ": nothing applied";
    }
    EXPECT_EQ(AE_ERR_NULL, volume->SetIDList(nullptr));
}

TEST_F(Cloning, SetIDListWithoutExtraDataStopsAtTheArrayEnd) {
    // A total of 9 ends right after the pairs, so the optional byte count must not be looked for:
    // it would lie in the inaccessible page.
    GuardedList list({9, 192, 0, 2, 4, 0, static_cast<int>(kFixedMax), 1, 0});
    EXPECT_EQ(AE_OK, volume->SetIDList(list.get()));
    EXPECT_FLOAT_EQ(12.0f, Value(volume, VOLUME_ID_LEFT_DB));
    EXPECT_FLOAT_EQ(-50.0f, Value(volume, VOLUME_ID_RIGHT_DB));
}

// Without bit 0x4, Clone answers the same object and the count goes 1, 2, then back to 1.
// CloneIf(true) also adds a reference that has to be released, CloneIf(false) does not.
TEST_F(Cloning, CloneWithoutCopyFlagAddsAReference) {
    EXPECT_EQ(volume, volume->Clone(0));
    EXPECT_EQ(2, volume->GetRefCount());
    EXPECT_EQ(1, volume->Release(false));
    EXPECT_EQ(volume, volume->CloneIf(false));
    EXPECT_EQ(1, volume->GetRefCount()) << "CloneIf(false) adds no reference";
    EXPECT_EQ(volume, volume->CloneIf(true));
    EXPECT_EQ(1, volume->Release(false));
}

TEST_F(Cloning, CopyIsRefusedWhileProcessingUnlessAllowed) {
    volume->SetState(EFFECT_CALC);
    EXPECT_EQ(nullptr, volume->Clone(0x4));
    // 0x14 is the copy bit 0x4 plus 0x10, which permits copying in EFFECT_CALC. The source stays
    // in that state.
    IAudioEffect* copy = volume->Clone(0x14);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(EFFECT_CALC, volume->GetState());
    copy->Release(false);
}

TEST_F(Cloning, CopyCarriesSettings) {
    SetDB(volume, -6.0f, 2.0f);
    volume->Command(23, nullptr, nullptr, 1, 0.0); // mark parameter 1
    volume->SetGUIPos(10, 20);
    volume->SetSwitchBits(0x40, false);
    volume->SetStoredVersion(7);
    IAudioEffect* copy = volume->Clone(0x84);
    ASSERT_NE(nullptr, copy);
    ASSERT_NE(volume, copy);
    EXPECT_EQ(1, copy->GetRefCount());
    EXPECT_EQ(1, volume->GetRefCount());
    EXPECT_EQ(AE_ID_VOLUME, copy->GetEffectID(false));
    EXPECT_FLOAT_EQ(-6.0f, Value(copy, VOLUME_ID_LEFT_DB));
    EXPECT_FLOAT_EQ(2.0f, Value(copy, VOLUME_ID_RIGHT_DB));
    EXPECT_NEAR(std::pow(10.0, -6.0 / 20.0), Value(copy, VOLUME_ID_LEFT_GAIN), 1e-4)
        << "OnSettingsCopied ran";
    // Command 27 reads the mark that command 23 set, by parameter index. Index 0 was never marked,
    // so the copy has taken over the individual marks.
    EXPECT_EQ(0, copy->Command(27, nullptr, nullptr, 0, 0.0));
    EXPECT_EQ(1, copy->Command(27, nullptr, nullptr, 1, 0.0));
    int x = 0, y = 0;
    copy->GetGUIPos(&x, &y);
    EXPECT_EQ(10, x);
    EXPECT_EQ(20, y);
    EXPECT_EQ(7, copy->GetStoredVersion());
    EXPECT_EQ(volume->GetCapabilities(), copy->GetCapabilities());
    EXPECT_FALSE(copy->TestSwitchBits(0x40)) << "bit 0x40 is not copied";
    EXPECT_TRUE(volume->TestSwitchBits(0x40)) << "and restored on the source";
    EXPECT_EQ(volume->GetStateFlags() & EFFECT_DEFAULT, copy->GetStateFlags() & EFFECT_DEFAULT);
    EXPECT_EQ(copy->GetStateFlags() & EFFECT_CHANGED, volume->GetStateFlags() & EFFECT_CHANGED);
    EXPECT_EQ(0, copy->Release(false));
}

TEST_F(Cloning, CopySettingsReachesTheDerivedValues) {
    CFindableVolume* source = new CFindableVolume(&host);
    SetDB(source, -6.0f, -6.0f);
    // The argument is the source and the called effect is the target, the reverse of
    // CopyParameters.
    EXPECT_EQ(AE_OK, volume->CopySettings(source, 0x4000));
    EXPECT_FLOAT_EQ(-6.0f, Value(volume, VOLUME_ID_LEFT_DB));
    EXPECT_FLOAT_EQ(-6.0f, Value(volume, VOLUME_ID_RIGHT_DB));
    EXPECT_NEAR(std::pow(10.0, -6.0 / 20.0), Value(volume, VOLUME_ID_LEFT_GAIN), 1e-4);
    EXPECT_NEAR(std::pow(10.0, -6.0 / 20.0), Value(volume, VOLUME_ID_RIGHT_GAIN), 1e-4);
    // -6 dB is a gain of 0.5012, and 0.5012 * 65535 is about 32845.
    EXPECT_NEAR(std::pow(10.0, -6.0 / 20.0) * 65535.0, Value(volume, VOLUME_ID_VOLUME), 1.0);
    source->Release(false);
}

TEST_F(Cloning, CopySettingsResults) {
    CFindableVolume* source = new CFindableVolume(&host);
    CCommandProbe* stranger = new CCommandProbe(3);
    EXPECT_EQ(AE_ERR_NULL, volume->CopySettings(nullptr, 0));
    EXPECT_EQ(AE_OK, volume->CopySettings(volume, 0));
    EXPECT_EQ(AE_ERR_NOMEMBER, volume->CopySettings(stranger, 0)) << "another id";
    // With 0x1000 nothing is copied, and this error code is the positive answer: the copy would be
    // possible.
    EXPECT_EQ(AE_ERR_NOTAVAILABLE, volume->CopySettings(source, 0x1000)) << "test only: possible";

    SetDB(source, -20.0f, 1.0f);
    volume->SetState(EFFECT_CALC);
    EXPECT_EQ(AE_ERR_ARGUMENT, volume->CopySettings(source, 0));
    EXPECT_FLOAT_EQ(0.0f, Value(volume, VOLUME_ID_LEFT_DB));
    EXPECT_EQ(AE_OK, volume->CopySettings(source, 0x100));
    EXPECT_FLOAT_EQ(-20.0f, Value(volume, VOLUME_ID_LEFT_DB));
    // The calls below do not pass 0x100, so they would be refused with AE_ERR_ARGUMENT if the
    // volume stayed in EFFECT_CALC.
    volume->SetState(EFFECT_OPENED);

    // 0x800 keeps the target's low mark bits and switch bit 0x8000.
    volume->Command(23, nullptr, nullptr, 0, 0.0);
    volume->SetSwitchBits(0x8000, false);
    EXPECT_EQ(AE_OK, volume->CopySettings(source, 0x800));
    EXPECT_EQ(1, volume->Command(27, nullptr, nullptr, 0, 0.0));
    EXPECT_TRUE(volume->TestSwitchBits(0x8000));
    // Without 0x800 the marks and switch bit 0x8000 come from the source, which has neither, so
    // both are cleared on the target.
    EXPECT_EQ(AE_OK, volume->CopySettings(source, 0));
    EXPECT_EQ(0, volume->Command(27, nullptr, nullptr, 0, 0.0));
    EXPECT_FALSE(volume->TestSwitchBits(0x8000));
    stranger->Release(false);
    source->Release(false);
}

TEST_F(Cloning, CopyParametersNeedsTheSameId) {
    CFindableVolume* target = new CFindableVolume(&host);
    CCommandProbe* stranger = new CCommandProbe(3);
    SetDB(volume, -3.0f, -4.0f);
    volume->Command(23, nullptr, nullptr, 0, 0.0);
    EXPECT_EQ(AE_ERR_ARGUMENT, volume->CopyParameters(nullptr, 0));
    EXPECT_EQ(AE_ERR_ARGUMENT, volume->CopyParameters(stranger, 0));
    // Here the argument is the target: values and marks go from volume into it. A null argument
    // gives AE_ERR_ARGUMENT, while CopySettings answers AE_ERR_NULL.
    EXPECT_EQ(AE_OK, volume->CopyParameters(target, 0));
    EXPECT_FLOAT_EQ(-3.0f, Value(target, VOLUME_ID_LEFT_DB));
    EXPECT_FLOAT_EQ(-4.0f, Value(target, VOLUME_ID_RIGHT_DB));
    EXPECT_EQ(1, target->Command(27, nullptr, nullptr, 0, 0.0));
    stranger->Release(false);
    target->Release(false);
}
