/*
 * Pins down how an effect stores its parameters and whom it tells when a value changes. Parameters
 * are reached by index, which shifts on removal, or by id, and the two routes differ in their
 * return values and notices. A test writes through the effect, then reads back the value, the
 * state flags, the hook records in the effect's before and changed lists, and the notices kept by
 * the substitute host. Hooks, change notices and the project service are separate channels with
 * their own conditions, so the tests check them apart. The thread index must be 0 for calls that
 * are to count as coming from the main thread.
 */
#include "source/audioeffects/parameters/AudioParameter.h"
#include "tests/support/ProbeEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The host is declared before the effect that points to it, so it also outlives it. Googletest
// builds a new fixture for each test, so no parameter or notice carries over.
struct Parameters : ::testing::Test {
    CSubstituteHost host;
    CProbeEffect effect{&host};
    void SetUp() override { CSubstituteHost::SetCurrentThreadIndex(0); }
    // Three parameters: id 7 (0..10, default 5), id 8 (hooks while bypassed), id 9 (removable).
    void AddThree() {
        ASSERT_EQ(AE_OK, effect.AddParameter(7, "seven", 0.0f, 10.0f, 5.0f, 0, "Seven", "extra"));
        ASSERT_EQ(AE_OK, effect.AddParameter(8, "eight", -1.0f, 1.0f, 0.0f, AE_PARAM_HOOKS_WHILE_BYPASSED));
        // The null name is accepted and later reads back as an empty string. The default equals
        // the maximum, so the range check includes its ends.
        ASSERT_EQ(AE_OK, effect.AddParameter(9, nullptr, 0.0f, 1.0f, 1.0f, AE_PARAM_REMOVABLE));
    }
};

} // namespace

// The rows share one effect, so their order matters: the second id 50 is refused because the first
// was added. Ids 50 and 51 must be unique, while id 7 may be added twice. The rows with bad values
// use id 1, which is never added, so their error cannot come from a duplicate.
TEST_F(Parameters, AddParameterResultCodes) {
    struct Case {
        int id;
        float min, max, def;
        int expected;
        const char* what;
    } cases[] = {
        {16385, 0, 1, 0, AE_ERR_RESERVEDID, "first reserved id"},
        {16651, 0, 1, 0, AE_ERR_RESERVEDID, "last reserved id"},
        {16384, 0, 1, 0, AE_OK, "below the reserved range"},
        {16652, 0, 1, 0, AE_OK, "above the reserved range"},
        {1, 2, 1, 1.5f, AE_ERR_VALUE, "min above max"},
        {1, 0, 1, -0.5f, AE_ERR_VALUE, "default below min"},
        {1, 0, 1, 1.5f, AE_ERR_VALUE, "default above max"},
        {1, kNaN, 1, 0, AE_ERR_VALUE, "NaN min"},
        {1, 0, kInf, 0, AE_ERR_VALUE, "infinite max"},
        {1, 0, 1, kNaN, AE_ERR_VALUE, "NaN default"},
        {5, 5, 5, 5, AE_OK, "min equal to max"},
        {50, 0, 1, 0, AE_OK, "first id 50"},
        {50, 0, 1, 0, AE_ERR_RESERVEDID, "second id 50"},
        {51, 0, 1, 0, AE_OK, "first id 51"},
        {51, 0, 1, 0, AE_ERR_RESERVEDID, "second id 51"},
        {7, 0, 1, 0, AE_OK, "first id 7"},
        {7, 0, 2, 2, AE_OK, "second id 7"},
    };
    // Counts the accepted rows, so each refusal is also shown to leave the parameter list as it
    // was.
    int added = 0;
    for (const Case& c : cases) {
        int result = effect.AddParameter(c.id, "p", c.min, c.max, c.def);
        EXPECT_EQ(c.expected, result) << c.what;
        if (result == AE_OK) ++added;
        EXPECT_EQ(added, effect.GetParameterCount(0, 0)) << c.what;
    }
    // by-id calls reach the first id 7
    float max = 0;
    // The two parameters with id 7 have maxima 1 and 2; reading 1 shows that the search stops at
    // the first. Null is passed for the outputs that are not wanted.
    EXPECT_EQ(1, effect.GetParameterRangeByID(7, nullptr, &max, nullptr, 0, 0));
    EXPECT_FLOAT_EQ(1.0f, max);
}

TEST_F(Parameters, QueriesByIndexAndID) {
    // A missing name is null just here, while the effect has no parameters at all. Once some
    // exist, a bad index or id gives an empty string instead.
    EXPECT_EQ(nullptr, effect.GetParameterName(0, 0, 0)) << "no parameters: null";
    AddThree();
    EXPECT_EQ(3, effect.GetParameterCount(0, 0));
    // Flag 0x08 turns the answer into 0 together with kind -1; with kind 0 it is ignored and the
    // count stays 3.
    EXPECT_EQ(0, effect.GetParameterCount(-1, 0x08));
    EXPECT_EQ(3, effect.GetParameterCount(0, 0x08));

    // The name flags work with kind -1: 0x100 gives "Seven" and 0x200 "extra", but kind 0 with
    // 0x200 still gives "seven". Index 1 was added without the two extra texts, so 0x100 falls
    // back to "eight" and 0x200 gives an empty string. Indexes 3 and -1 lie outside the list.
    struct NameCase {
        int index, kind, flags;
        const char* expected;
    } names[] = {
        {0, 0, 0, "seven"}, {0, -1, 0x100, "Seven"}, {0, -1, 0x200, "extra"}, {0, 0, 0x200, "seven"},
        {1, -1, 0x200, ""}, {1, -1, 0x100, "eight"}, {2, 0, 0, ""},           {3, 0, 0, ""},
        {-1, 0, 0, ""},     {0, -1, 0x08, ""},
    };
    for (const NameCase& n : names)
        EXPECT_STREQ(n.expected, effect.GetParameterName(n.index, n.kind, n.flags))
            << n.index << " " << n.kind << " " << n.flags;
    EXPECT_STREQ("eight", effect.GetParameterNameByID(8, 0, 0));
    EXPECT_STREQ("", effect.GetParameterNameByID(99, 0, 0));
    EXPECT_STREQ("", effect.GetParameterNameByID(8, -1, 0x08));

    EXPECT_EQ(8, effect.GetParameterID(1));
    EXPECT_EQ(-1, effect.GetParameterID(3));
    EXPECT_EQ(-1, effect.GetParameterID(-1));
    float min = 0, max = 0, def = 0;
    EXPECT_EQ(1, effect.GetParameterRange(1, &min, &max, &def, 0, 0));
    EXPECT_FLOAT_EQ(-1.0f, min);
    EXPECT_FLOAT_EQ(1.0f, max);
    // The result tells whether the parameter exists, so a caller may pass three nulls just to ask
    // that.
    EXPECT_EQ(1, effect.GetParameterRange(1, nullptr, nullptr, nullptr, 0, 0));
    EXPECT_EQ(0, effect.GetParameterRange(3, &min, &max, &def, 0, 0));
    EXPECT_EQ(0, effect.GetParameterRangeByID(99, &min, &max, &def, 0, 0));
    EXPECT_FLOAT_EQ(5.0f, effect.GetParameterValueByID(7, nullptr, 0, 0));
    EXPECT_FLOAT_EQ(5.0f, effect.GetParameterValue(0, nullptr, 0, 0));
    // A missing parameter reads as 0, which a caller cannot tell from a stored 0; the range calls
    // above do report the difference.
    EXPECT_FLOAT_EQ(0.0f, effect.GetParameterValueByID(99, nullptr, 0, 0));
    EXPECT_FLOAT_EQ(0.0f, effect.GetParameterValue(5, nullptr, 0, 0));

    // This id lies in the reserved range and was not added by the test. Its value depends on a
    // capability bit: -1 without it, 0 with it.
    EXPECT_FLOAT_EQ(-1.0f, effect.GetParameterValueByID(16389, nullptr, 0, 0));
    effect.SetCapabilities(0x4000000);
    EXPECT_FLOAT_EQ(0.0f, effect.GetParameterValueByID(16389, nullptr, 0, 0));

    EXPECT_TRUE(effect.TestParameterFlagsByID(8, AE_PARAM_HOOKS_WHILE_BYPASSED));
    // All bits of the mask must be set. Id 8 has one of these two, so the combined test fails.
    EXPECT_FALSE(effect.TestParameterFlagsByID(8, AE_PARAM_HOOKS_WHILE_BYPASSED | AE_PARAM_REMOVABLE));
    EXPECT_TRUE(effect.TestParameterFlags(2, AE_PARAM_REMOVABLE));
    // Index 3 does not exist, which gives false even though the mask asks for no bit.
    EXPECT_FALSE(effect.TestParameterFlags(3, 0));
}

TEST_F(Parameters, RemoveParameterNeedsTheFlag) {
    AddThree();
    // A reserved id has its own error code; a parameter without the removable flag and an id that
    // does not exist share the other one.
    EXPECT_EQ(AE_ERR_RESERVEDID, effect.RemoveParameter(16400));
    EXPECT_EQ(AE_ERR_ARGUMENT, effect.RemoveParameter(7));
    EXPECT_EQ(AE_ERR_ARGUMENT, effect.RemoveParameter(99));
    EXPECT_EQ(3, effect.GetParameterCount(0, 0));
    // Id 10 is added behind id 9 so that the removal has something to move: it goes from index 3
    // to index 2. An index kept across a removal may therefore name another parameter.
    ASSERT_EQ(AE_OK, effect.AddParameter(10, "ten", 0, 1, 0, AE_PARAM_REMOVABLE));
    EXPECT_EQ(AE_OK, effect.RemoveParameter(9));
    EXPECT_EQ(3, effect.GetParameterCount(0, 0));
    EXPECT_EQ(7, effect.GetParameterID(0));
    EXPECT_EQ(8, effect.GetParameterID(1));
    EXPECT_EQ(10, effect.GetParameterID(2));
}

TEST_F(Parameters, RangesAndReset) {
    ASSERT_EQ(AE_OK, effect.AddParameter(5, "five", 5, 5, 5));
    // The by-id form returns 1 for a range that the by-index form refuses with 0 on the next line,
    // so its result says that the id was found, not that the range was taken.
    EXPECT_EQ(1, effect.SetParameterRangeByID(5, 5, 5, 5)) << "the id exists";
    EXPECT_EQ(0, effect.SetParameterRange(0, 5, 5, 5)) << "min equal to max is refused";
    EXPECT_EQ(0, effect.SetParameterRange(0, 0, kNaN, 0));
    EXPECT_EQ(0, effect.SetParameterRangeByID(99, 0, 1, 0));
    EXPECT_EQ(1, effect.SetParameterRange(0, 0, 10, 2));
    float min = -1, max = -1, def = -1;
    effect.GetParameterRangeByID(5, &min, &max, &def, 0, 0);
    EXPECT_FLOAT_EQ(0, min);
    EXPECT_FLOAT_EQ(10, max);
    EXPECT_FLOAT_EQ(2, def);
    // The new default is 2, yet the value stays 5: setting a range does not reset the parameter.
    EXPECT_FLOAT_EQ(5, effect.GetParameterValueByID(5, nullptr, 0, 0)) << "the value is not re-clamped";

    ASSERT_EQ(AE_OK, effect.AddParameter(16384, "kept?", 0, 10, 1));
    // Both writes pass false for notify, so a hook recorded by the end of the test could come only
    // from the reset. Id 16384 sits just below the reserved range and is reset like id 5.
    effect.SetParameterValueByID(16384, 9, false, false, 0, 0);
    effect.SetParameterValueByID(5, 9, false, false, 0, 0);
    effect.ResetParameters();
    EXPECT_FLOAT_EQ(2, effect.GetParameterValueByID(5, nullptr, 0, 0));
    EXPECT_FLOAT_EQ(1, effect.GetParameterValueByID(16384, nullptr, 0, 0));
    EXPECT_TRUE(effect.changed.empty()) << "no hooks on reset";
}

TEST_F(Parameters, MarksAndTags) {
    AddThree();
    EXPECT_EQ(-1, effect.GetParameterTagByID(7));
    effect.SetParameterTagByID(7, 42);
    EXPECT_EQ(42, effect.GetParameterTagByID(7));
    // The marks go from 0x6 to 0x7 by the addition and to 0x3 by the clearing, so bits outside the
    // given mask are kept.
    effect.SetParameterMarksByID(8, 0x6);
    effect.AddParameterMarksByID(8, 0x1);
    effect.ClearParameterMarksByID(8, 0x4);
    EXPECT_EQ(0x3, effect.GetParameterMarksByID(8));
    EXPECT_TRUE(effect.TestParameterMarksByID(8, 0x1));
    EXPECT_FALSE(effect.TestParameterMarksByID(8, 0x4));
    EXPECT_TRUE(effect.TestParameterMarks(1, 0x2, 0, 0));
    EXPECT_FALSE(effect.TestParameterMarks(1, 0x2, -1, 0x08));
    EXPECT_FALSE(effect.TestParameterMarks(5, 0x2, 0, 0));
    EXPECT_EQ(0, effect.GetParameterMarksByID(99));
    // A missing id gives tag 0, whereas an existing parameter with no tag set gives -1.
    EXPECT_EQ(0, effect.GetParameterTagByID(99));
    EXPECT_EQ(AE_PARAM_REMOVABLE, effect.GetParameterFlagsByID(9));
}

// --- the value path ---

TEST_F(Parameters, EqualValueCallsNoHookButByIDStillNotifies) {
    AddThree();
    // 5 is already the default of index 0, so the call ends without hooks and the effect still
    // counts as being in its default state.
    effect.SetParameterValue(0, 5.0f, true, true, 0, 0);
    EXPECT_TRUE(effect.before.empty());
    EXPECT_TRUE(effect.changed.empty());
    EXPECT_TRUE(effect.TestStateFlags(EFFECT_DEFAULT, 0, false, nullptr));

    effect.SetParameterValueByID(7, 5.0f, true, true, 0, 0);
    EXPECT_TRUE(effect.changed.empty());
    // Exactly one notice also proves that the by-index call above sent none. The by-id form
    // reports even an unchanged value, so old and new are both 5.
    ASSERT_EQ(1u, host.changeService.parameterNotices.size());
    const auto& notice = host.changeService.parameterNotices[0];
    EXPECT_EQ(&effect, notice.effect);
    EXPECT_EQ(7, notice.id);
    EXPECT_FLOAT_EQ(5.0f, notice.oldValue);
    EXPECT_FLOAT_EQ(5.0f, notice.newValue);
    EXPECT_EQ(16, notice.code);
    effect.SetParameterValueByID(99, 1.0f, true, true, 0, 0);
    EXPECT_EQ(1u, host.changeService.parameterNotices.size()) << "absent id: nothing";
}

TEST_F(Parameters, ValueChangeRunsHooksAndFlags) {
    AddThree();
    // The step from 5 to 7 runs the before hook and the changed hook once each, clears the default
    // flag and sets the changed flag.
    effect.SetParameterValue(0, 7.0f, true, false, 0, 0);
    ASSERT_EQ(1u, effect.before.size());
    EXPECT_EQ(7, effect.before[0].first);
    EXPECT_EQ(std::vector<int>{7}, effect.changed);
    EXPECT_FLOAT_EQ(7.0f, effect.GetParameterValue(0, nullptr, 0, 0));
    EXPECT_FALSE(effect.TestStateFlags(EFFECT_DEFAULT, 0, false, nullptr));
    EXPECT_TRUE(effect.TestChangedFlag(false, false));

    effect.SetParameterValue(0, 8.0f, false, false, 0, 0);
    EXPECT_EQ(1u, effect.changed.size()) << "notify false";
    EXPECT_TRUE(host.changeService.parameterNotices.empty()) << "the by-index form tells service 11 nothing";
}

TEST_F(Parameters, ClampOnlyWhenAsked) {
    AddThree();
    effect.SetParameterValue(0, 12.0f, false, false, 0, 0);
    EXPECT_FLOAT_EQ(12.0f, effect.GetParameterValue(0, nullptr, 0, 0)) << "clamp false stores as given";
    // The stored 12 is already above the maximum 10, and this write brings it back: 12.5 is
    // clamped to 10.
    effect.SetParameterValue(0, 12.5f, false, true, 0, 0);
    EXPECT_FLOAT_EQ(10.0f, effect.GetParameterValue(0, nullptr, 0, 0));
    effect.SetParameterValueByID(7, -3.0f, false, true, 0, 0);
    EXPECT_FLOAT_EQ(0.0f, effect.GetParameterValueByID(7, nullptr, 0, 0));
    // Calling back() on an empty vector is undefined, hence the fatal check first. The by-index
    // writes sent nothing, so the last notice belongs to id 7: it carries the requested -3,
    // although 0 was stored.
    ASSERT_FALSE(host.changeService.parameterNotices.empty());
    EXPECT_FLOAT_EQ(-3.0f, host.changeService.parameterNotices.back().newValue) << "the requested value";
    EXPECT_FLOAT_EQ(10.0f, host.changeService.parameterNotices.back().oldValue);
}

TEST_F(Parameters, NonFiniteValuesAreRefused) {
    AddThree();
    // Clamping is on, yet infinity does not become the maximum 10: the value is refused before
    // clamping, hooks and even the by-id notice, which an equal value would still send.
    for (float bad : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(AE_ERR_VALUE, effect.SetParameterValue(0, bad, true, true, 0, 0));
        EXPECT_EQ(AE_ERR_VALUE, effect.SetParameterValueByID(7, bad, true, true, 0, 0));
        EXPECT_FLOAT_EQ(5.0f, effect.GetParameterValue(0, nullptr, 0, 0));
    }
    EXPECT_TRUE(effect.changed.empty());
    EXPECT_TRUE(effect.before.empty());
    EXPECT_TRUE(host.changeService.parameterNotices.empty());
    EXPECT_TRUE(effect.TestStateFlags(EFFECT_DEFAULT, 0, false, nullptr));
}

TEST_F(Parameters, BypassedEffectSkipsTheHookUnlessFlagged) {
    AddThree();
    effect.SetActive(false, false, false);
    // Clears what SetActive may have recorded, so the checks below rest on the parameter writes
    // alone.
    effect.changed.clear();
    effect.ClearStateFlags(EFFECT_CHANGED);
    effect.SetParameterValue(0, 3.0f, true, false, 0, 0);
    EXPECT_TRUE(effect.changed.empty());
    EXPECT_FLOAT_EQ(3.0f, effect.GetParameterValue(0, nullptr, 0, 0));
    EXPECT_TRUE(effect.TestChangedFlag(false, false)) << "state flags still change";
    // Index 1 is id 8, added with the flag that keeps its hook running while bypassed.
    effect.SetParameterValue(1, 0.5f, true, false, 0, 0);
    EXPECT_EQ(std::vector<int>{8}, effect.changed) << "flag 0x04";
}

TEST_F(Parameters, HostProjectServiceHearsTheFirstChangeOnly) {
    AddThree();
    ASSERT_EQ(AE_OK, effect.AddParameter(20, "quiet", 0, 10, 0, AE_PARAM_NO_HOST_NOTICE));
    const int kind = -1, flags = 0x02;
    // Index 3 is the parameter just added, after the three of AddThree. The refused writes in this
    // test all bring a new value, so an equal value is never the reason for the silence.
    effect.SetParameterValue(3, 1.0f, false, false, kind, flags);
    EXPECT_EQ(0, host.projectService.queryCount) << "parameter flag 0x10";
    effect.SetParameterValue(0, 1.0f, false, false, 0, flags);
    effect.SetParameterValue(0, 2.0f, false, false, kind, 0);
    EXPECT_EQ(0, host.projectService.queryCount) << "needs kind -1 and flag 0x02";

    // The new thread gives itself index 3 while the test's thread keeps 0, as the later
    // main-thread write shows. Joining before the count is read keeps the two threads from
    // touching it at once.
    std::thread audio([&] {
        CSubstituteHost::SetCurrentThreadIndex(3);
        effect.SetParameterValue(0, 3.0f, false, false, kind, flags);
    });
    audio.join();
    EXPECT_EQ(0, host.projectService.queryCount) << "not on the main thread";

    // None of the refused writes used up the first notice: this one raises the count to 1, and the
    // next change leaves it there.
    effect.SetParameterValue(0, 4.0f, false, false, kind, flags);
    effect.SetParameterValue(0, 5.0f, false, false, kind, flags);
    EXPECT_EQ(1, host.projectService.queryCount);
    effect.SetParameterValue(0, 5.0f, false, false, kind, flags);
    EXPECT_EQ(1, host.projectService.queryCount);
}

TEST_F(Parameters, ControlScale) {
    float min = -1, max = -1, value = -1;
    // With no parameters added, the scale is 0 to 240 and the value sits in the middle at 120.
    EXPECT_EQ(1, effect.GetControlScale(0, &min, &max, &value));
    EXPECT_FLOAT_EQ(0.0f, min);
    EXPECT_FLOAT_EQ(240.0f, max);
    EXPECT_FLOAT_EQ(120.0f, value);
    EXPECT_EQ(0, effect.GetControlScale(2, &min, &max, &value));
    EXPECT_EQ(1, effect.GetControlScale(1, nullptr, nullptr, nullptr));
    min = max = value = -1;
    EXPECT_EQ(1, effect.GetControlScale(-1, &min, &max, &value)) << "only n above 1 is refused";
    EXPECT_FLOAT_EQ(240.0f, max);
    EXPECT_FLOAT_EQ(120.0f, value);

    ASSERT_EQ(AE_OK, effect.AddParameter(7, "seven", 0.0f, 7.0f, 3.0f));
    // controlId ties the control to a parameter id: the value 3 in the range 0 to 7 gives 3 / 7 *
    // 240 = 102.86, cut to 102. An id without a parameter makes the call return 0.
    effect.controlId = 7;
    EXPECT_EQ(1, effect.GetControlScale(0, nullptr, nullptr, &value));
    EXPECT_FLOAT_EQ(102.0f, value) << "3 / 7 of 240, truncated";
    effect.controlId = 99;
    EXPECT_EQ(0, effect.GetControlScale(0, nullptr, nullptr, &value));

    EXPECT_FLOAT_EQ(0.0f, effect.GetControlValue(1));
    EXPECT_FLOAT_EQ(-1.0f, effect.GetControlValue(2));
    // The two codes land in the same list as ordinary ids, as -2 and -3, so the list is emptied
    // first.
    effect.changed.clear();
    EXPECT_EQ(1, effect.ParameterChangedCodeM2());
    EXPECT_EQ(1, effect.ParameterChangedCodeM3());
    EXPECT_EQ((std::vector<int>{-2, -3}), effect.changed);
}
