// Every operation of the effect interface with hostile arguments, on each effect the factory builds, two
// chains and two groupers, with pulled and pushed input, idle and while playing. A row runs on a fresh
// effect, which must then still answer, process a guarded block while playing, and take its last release.
#include "ArgumentTestSupport.h"

#include "source/audioeffects/effect/AudioEffectGUIRequest.h"
#include "tests/support/CancellingDialogs.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

namespace {

// NaN is unequal even to itself, so the rows test results with Finite instead of comparing them
// with this value.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The largest finite values pass a test for NaN and infinity, yet become infinite as soon as they
// are scaled up, so they reach arithmetic that the first three may never reach.
constexpr float kHostileFloats[] = {kNaN, kInf, -kInf, std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::max()};
// Room for nothing, for the terminator alone, for one character and for four characters, so that
// longer texts have to be cut.
constexpr int kSizes[] = {0, 1, 2, 5};
// Lengths that leave no room for a single character.
constexpr int kBadLengths[] = {INT_MIN, -1, 0};

using Table = std::vector<ArgumentCall>;

// False for NaN and for both infinities; the largest finite float still passes.
bool Finite(float value) {
    return std::isfinite(value);
}

// Identity, names, format, properties, state, switches and capabilities.
Table IdentityAndStateCalls() {
    // Each row gets an effect of its own, so a row restores a saved value only where its own later
    // steps or the closing checks should see the original one.
    return {
        {"GetPosition(hostile selectors)",
         [](CArgumentCase& c) {
             // -1 is the answer for a selector the effect does not know. 8 is tried separately
             // below as a small number that is no selector either.
             for (int s : kHostileInts)
                 EXPECT_EQ(-1, c.effect->GetPosition(s)) << s;
             EXPECT_EQ(-1, c.effect->GetPosition(8));
         }},
        {"SetHost(null)",
         [](CArgumentCase& c) {
             // The host is read before the call, so the comparison shows that null is ignored and
             // does not detach the effect from the host it works with.
             IAudioEffectHost* before = c.effect->GetHost();
             c.effect->SetHost(nullptr);
             EXPECT_EQ(before, c.effect->GetHost());
         }},
        {"GetNameEx(null buffer)",
         [](CArgumentCase& c) {
             // Lengths 1, 64 and INT_MAX would be acceptable with a real buffer, so here the null
             // pointer alone has to cause the refusal.
             for (int length : {INT_MIN, -1, 0, 1, 64, INT_MAX})
                 EXPECT_FALSE(c.effect->GetNameEx(nullptr, length, 1)) << length;
         }},
        {"GetNameEx(small guarded buffers, hostile groups)",
         [](CArgumentCase& c) {
             for (int size : {0, 1, 2, 5, 8, 12}) {
                 for (int group : {INT_MIN, -1, 0, 99, 100, INT_MAX}) {
                     CGuardedBuffer b(static_cast<size_t>(size));
                     const bool answer = c.effect->GetNameEx(b.Text(), size, group);
                     // The block is exactly as long as the length passed on, so one character or
                     // terminator too many hits the trailing guard.
                     EXPECT_TRUE(b.Intact()) << size << " " << group;
                     // Required whatever the answer is: even a refused name must leave a
                     // terminated text in a block that has room for the zero.
                     EXPECT_TRUE(b.Terminated()) << size << " " << group;
                     // A length of 1 has room for the terminator only. The call then has to report
                     // failure and still write that zero.
                     if (size <= 1) {
                         EXPECT_FALSE(answer) << size;
                     }
                 }
             }
         }},
        {"GetNameEx(negative lengths)",
         [](CArgumentCase& c) {
             for (int length : kBadLengths) {
                 CGuardedBuffer b(0);
                 // Taken as an unsigned size, -1 would become an enormous length. The pointer
                 // leads straight to the guard, so any write is seen.
                 EXPECT_FALSE(c.effect->GetNameEx(b.Text(), length, 3)) << length;
                 EXPECT_TRUE(b.Intact()) << length;
             }
         }},
        {"SetEffectID(hostile ids)",
         [](CArgumentCase& c) {
             // The real id is put back at the end, so that the last release runs on an effect that
             // carries its own id again.
             const int saved = c.effect->GetEffectID(false);
             for (int id : kHostileInts) {
                 c.effect->SetEffectID(id, false);
                 // Name and language path are asked for while the hostile id is in place. Null is
                 // accepted, a pointer to unreadable text is not.
                 EXPECT_TRUE(IsSaneText(c.effect->GetName())) << id;
                 EXPECT_TRUE(IsSaneText(c.effect->GetLanguageDllPath())) << id;
                 c.effect->GetEffectFamily();
                 // Checked for every id and not once after the loop, so that a failure belongs to
                 // the id just set.
                 c.CheckStillWorks();
             }
             c.effect->SetEffectID(saved, false);
         }},
        {"IsSampleTypeSupported(hostile types)",
         [](CArgumentCase& c) {
             // Only INT_MIN has a fixed answer, tested after the loop; for the other types it is
             // enough that the call returns.
             for (int type : kHostileInts) {
                 c.effect->IsSampleTypeSupported(type, true);
                 c.effect->IsSampleTypeSupported(type, false);
             }
             EXPECT_FALSE(c.effect->IsSampleTypeSupported(INT_MIN, true));
         }},
        {"SetFormat(null), SetFormatLayout(null)",
         [](CArgumentCase& c) {
             // Copied by value because GetFormat answers a pointer. Keeping the pointer would
             // compare the record with itself and prove nothing.
             const AudioEffectFormat before = *c.effect->GetFormat();
             c.effect->SetFormat(nullptr);
             c.effect->SetFormatLayout(nullptr);
             // Both null calls together must leave every byte of the record as it was.
             EXPECT_EQ(0, std::memcmp(&before, c.effect->GetFormat(), sizeof before));
         }},
        {"SetChannelCount(hostile counts)",
         [](CArgumentCase& c) {
             const int saved = c.effect->GetChannelCount();
             for (int channels : kHostileInts) {
                 // The answer is left open. What counts is that a playing effect still processes a
                 // block while it holds whatever it made of the hostile count.
                 c.effect->SetChannelCount(channels);
                 c.CheckStillWorks();
             }
             c.effect->SetChannelCount(saved);
         }},
        {"SetProperty(hostile numbers)",
         [](CArgumentCase& c) {
             for (int number : kHostileInts)
                 EXPECT_EQ(AE_ERR_FAILED, c.effect->SetProperty(number, 1)) << number;
             // These small numbers are refused as well. 4, 5 and 11 and then 1, 12, 16 and 19 are
             // absent because the next two rows set them. A property that becomes settable has to
             // leave this list.
             for (int number : {0, 2, 3, 6, 10, 13, 14, 15, 17, 18, 20})
                 EXPECT_EQ(AE_ERR_FAILED, c.effect->SetProperty(number, 1)) << number;
         }},
        {"SetProperty(layouts, hostile values)",
         [](CArgumentCase& c) {
             for (int number : {4, 5, 11}) {
                 for (int value : kHostileInts) {
                     // The answer must be the layout error and not the general failure, which
                     // shows that the number was recognised and the value refused.
                     EXPECT_EQ(AE_ERR_LAYOUT, c.effect->SetProperty(number, value)) << number << " " << value;
                     // A layout stored in spite of the refusal would show up in the next processed
                     // block.
                     c.CheckStillWorks();
                 }
                 // Small values that are no layout either. The low byte of 0x104 is 4, so a check
                 // of the low byte alone would take it for 4.
                 for (int value : {0, 3, 8, 0xFF, 0x104})
                     EXPECT_EQ(AE_ERR_LAYOUT, c.effect->SetProperty(number, value)) << number << " " << value;
             }
         }},
        {"SetProperty(rate, buffers, block size, hostile values)",
         [](CArgumentCase& c) {
             for (int number : {1, 12, 16, 19}) {
                 for (int value : kHostileInts) {
                     // These properties have no fixed answer for a bad value. Whether it is
                     // refused or adjusted, the effect must go on working with the result.
                     c.effect->SetProperty(number, value);
                     c.CheckStillWorks();
                 }
             }
         }},
        {"GetProperty(null value)",
         [](CArgumentCase& c) {
             // The range reaches beyond the known numbers on both sides. Unknown numbers must give
             // the null error too, so the pointer has to be checked before the number.
             for (int number = -2; number <= 25; ++number)
                 EXPECT_EQ(AE_ERR_NULL, c.effect->GetProperty(number, nullptr)) << number;
             for (int number : kHostileInts)
                 EXPECT_EQ(AE_ERR_NULL, c.effect->GetProperty(number, nullptr)) << number;
         }},
        {"GetProperty(hostile numbers)",
         [](CArgumentCase& c) {
             for (int number : kHostileInts) {
                 int value = 12345;
                 // The same numbers that gave the null error in the row above give the general
                 // failure once the pointer is good.
                 EXPECT_EQ(AE_ERR_FAILED, c.effect->GetProperty(number, &value)) << number;
             }
         }},
        {"SetState(hostile states)",
         [](CArgumentCase& c) {
             const int saved = c.effect->GetState();
             for (int state : kHostileInts) {
                 // SetState answers the state it really stored, which has to lie between 0 and
                 // EFFECT_STATE_MAX whatever was asked for.
                 const int stored = c.effect->SetState(state);
                 EXPECT_GE(stored, 0) << state;
                 EXPECT_LE(stored, EFFECT_STATE_MAX) << state;
                 c.CheckStillWorks();
             }
             c.effect->SetState(saved);
         }},
        {"CheckState, TestStateFlags(hostile values, null context)",
         [](CArgumentCase& c) {
             for (int value : kHostileInts)
                 for (int level : {INT_MIN, -1, 0, 1, 4, INT_MAX})
                     for (bool invert : {false, true}) {
                         // 8 values, 6 levels and both inversions make 96 rounds, all with a null
                         // context. No answer is fixed; the calls only have to return.
                         c.effect->CheckState(value, level, invert, nullptr);
                         c.effect->TestStateFlags(value, level, invert, nullptr);
                     }
         }},
        {"SetStateFlags, ClearStateFlags(hostile bits)",
         [](CArgumentCase& c) {
             // State and flags share one word, with the state in its low byte. Both are read first
             // because the loop must bring back the flags and never move the state.
             const int state = c.effect->GetState();
             const int saved = c.effect->GetStateFlags();
             for (int bits : kHostileInts) {
                 c.effect->SetStateFlags(bits);
                 // -1 and INT_MAX have all bits of the low byte set, so without a mask they would
                 // overwrite the state with 0xFF.
                 EXPECT_EQ(state, c.effect->GetState()) << "the low byte is no flag";
                 // Takes away only the bits that were not there before. With saved 0x300 and bits
                 // 0x500 the flags go to 0x700 on setting and back to 0x300 here.
                 c.effect->ClearStateFlags(bits & ~saved);
                 c.effect->ClearStateFlags(bits);
                 EXPECT_EQ(state, c.effect->GetState());
                 // Gives back the original flags that the full clear removed. In the same example
                 // the clear of 0x500 leaves 0x200, and setting 0x100 restores 0x300.
                 c.effect->SetStateFlags(bits & saved);
                 EXPECT_EQ(saved, c.effect->GetStateFlags()) << bits;
             }
         }},
        {"SetSwitches, SetSwitchBits, ClearSwitchBits(hostile words)",
         [](CArgumentCase& c) {
             const int saved = c.effect->GetSwitches();
             for (int word : kHostileInts) {
                 // Each word is tried without and with notification, as the notified path may run
                 // further code of the effect on the changed switches.
                 for (bool notify : {false, true}) {
                     c.effect->SetSwitches(word, notify);
                     c.CheckStillWorks();
                     // Clearing follows setting and setting bits follows clearing, with a check
                     // after each, so blocks are processed with the word present and with its bits
                     // taken out.
                     c.effect->ClearSwitchBits(word, notify);
                     c.CheckStillWorks();
                     c.effect->SetSwitchBits(word, notify);
                     c.effect->TestSwitchBits(word);
                     c.CheckStillWorks();
                 }
             }
             // Restored without notification, so the last step starts no further reaction.
             c.effect->SetSwitches(saved, false);
         }},
        {"SetCapabilities, ClearCapabilities(hostile bits)",
         [](CArgumentCase& c) {
             const int saved = c.effect->GetCapabilities();
             for (int bits : kHostileInts) {
                 c.effect->SetCapabilities(bits);
                 // The check runs with the extra capabilities claimed, and again after they were
                 // cleared, because either state may lead processing along another path.
                 c.CheckStillWorks();
                 c.effect->ClearCapabilities(bits);
                 c.effect->TestCapabilities(bits);
                 c.CheckStillWorks();
                 // Restored within the loop: clearing -1 takes every bit, and the next value
                 // should start from the real capabilities and not from an emptied word.
                 c.effect->SetCapabilities(saved);
             }
         }},
        {"GetEffectInfo(null)",
         [](CArgumentCase& c) { EXPECT_EQ(AE_ERR_NULL, c.effect->GetEffectInfo(nullptr)); }},
        {"SetStoredVersion(hostile versions)",
         [](CArgumentCase& c) {
             for (int version : kHostileInts)
                 c.effect->SetStoredVersion(version);
         }},
        {"HasBehaviour, GetLayoutInfo(hostile numbers)",
         [](CArgumentCase& c) {
             for (int number : kHostileInts) {
                 c.effect->HasBehaviour(number);
                 // Unknown numbers answer 0 here, while the answer of HasBehaviour is left open.
                 EXPECT_EQ(0, c.effect->GetLayoutInfo(number)) << number;
             }
         }},
        {"SetChainChannels(hostile counts)",
         [](CArgumentCase& c) {
             const int saved = c.effect->GetChainChannels();
             for (int channels : kHostileInts) {
                 // A plain effect is called with these counts as well as the chains; each has to
                 // survive them whether or not the count means anything to it.
                 c.effect->SetChainChannels(channels);
                 c.CheckStillWorks();
             }
             c.effect->SetChainChannels(saved);
         }},
        {"SetMemberEffectID, SetSubEffectID(hostile ids)",
         [](CArgumentCase& c) {
             for (int id : kHostileInts) {
                 // Nothing is restored, so the effect goes into its closing checks and its last
                 // release with the hostile ids still offered to it.
                 c.effect->SetMemberEffectID(id);
                 c.effect->SetSubEffectID(id);
                 c.CheckStillWorks();
             }
         }},
        {"PrepareBlock(hostile channels, lengths, layouts)",
         [](CArgumentCase& c) {
             // INT_MAX - 3 is 2147483644, a multiple of four, so it passes an alignment check that
             // INT_MAX fails and then overflows when anything is added or multiplied.
             for (int channels : {INT_MIN, -1, 0, 33, INT_MAX})
                 for (int length : {INT_MIN, -1, INT_MAX - 3, INT_MAX})
                     for (int layout : {INT_MIN, -1, 0, 0xFF, INT_MAX}) {
                         // The answer may be an error or a channel count but never more than
                         // AE_MAX_CHANNELS, since a caller could use it as the bound of a channel
                         // loop.
                         EXPECT_LE(c.effect->PrepareBlock(channels, length, layout, false), AE_MAX_CHANNELS);
                         EXPECT_LE(c.effect->PrepareBlock(channels, length, layout, true), AE_MAX_CHANNELS);
                     }
         }},
        {"GetFirstChar(null), FreeMemory(null)",
         [](CArgumentCase& c) {
             EXPECT_EQ(0, c.effect->GetFirstChar(nullptr));
             c.effect->FreeMemory(nullptr);
         }},
        {"Lock, Unlock(hostile operation codes)",
         [](CArgumentCase& c) {
             for (int code : kHostileInts) {
                 for (bool wait : {false, true}) {
                     // Unlocks only what Lock granted. An unlock without its lock would upset the
                     // balance and make later calls fail for the wrong reason.
                     if (c.effect->Lock(code, wait)) c.effect->Unlock(code);
                 }
             }
         }},
    };
}

// Parameters, parameter buffers, controls and presets.
Table ParameterCalls() {
    return {
        {"GetParameterCount(hostile kinds and flags)",
         [](CArgumentCase& c) {
             // All 64 pairs are tried. A negative count would be an error code in a place where
             // callers expect a loop bound.
             for (int kind : kHostileInts)
                 for (int flags : kHostileInts)
                     EXPECT_GE(c.effect->GetParameterCount(kind, flags), 0);
         }},
        {"GetParameterNameByID, GetParameterName(hostile ids and indexes)",
         [](CArgumentCase& c) {
             // The same numbers are used once as ids and once as indexes, because the two lookups
             // take different ways to a parameter.
             for (int n : kHostileInts)
                 for (int kind : {INT_MIN, -1, 0, INT_MAX})
                     for (int flags : {INT_MIN, -1, 0, 0x100, 0x200, INT_MAX}) {
                         EXPECT_TRUE(IsSaneText(c.effect->GetParameterNameByID(n, kind, flags)));
                         EXPECT_TRUE(IsSaneText(c.effect->GetParameterName(n, kind, flags)));
                     }
         }},
        {"GetParameterRangeByID, GetParameterRange(null outputs)",
         [](CArgumentCase& c) {
             // 0 to 5 are included so that parameters that do exist are queried too; with unknown
             // ids alone the null outputs might never be reached.
             for (int n : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, INT_MAX})
                 for (int member : {INT_MIN, -1, 0, INT_MAX}) {
                     c.effect->GetParameterRangeByID(n, nullptr, nullptr, nullptr, 0, member);
                     c.effect->GetParameterRange(n, nullptr, nullptr, nullptr, 0, member);
                     float min = 0, max = 0, def = 0;
                     // Each output is also left out on its own, first the last two and then the
                     // first, so one null check cannot stand for all three.
                     c.effect->GetParameterRangeByID(n, &min, nullptr, nullptr, INT_MIN, member);
                     c.effect->GetParameterRange(n, nullptr, &max, &def, INT_MAX, member);
                 }
         }},
        {"GetParameterValueByID, GetParameterValue(hostile ids and indexes)",
         [](CArgumentCase& c) {
             for (int n : kHostileInts)
                 for (int member : {INT_MIN, -1, 0, INT_MAX}) {
                     // An unknown parameter must still give a usable number: NaN or infinity would
                     // spread through whatever is calculated from it.
                     EXPECT_TRUE(Finite(c.effect->GetParameterValueByID(n, nullptr, INT_MIN, member))) << n;
                     EXPECT_TRUE(Finite(c.effect->GetParameterValue(n, nullptr, INT_MAX, member))) << n;
                 }
         }},
        {"GetParameterID, TestParameterFlags(ByID)(hostile ids and indexes)",
         [](CArgumentCase& c) {
             for (int n : kHostileInts) {
                 EXPECT_EQ(-1, c.effect->GetParameterID(n)) << n;
                 // -1 asks for all flag bits at once, so a lookup that fell back to some other
                 // parameter would probably find a match. The answer must be false.
                 EXPECT_FALSE(c.effect->TestParameterFlagsByID(n, -1)) << n;
                 EXPECT_FALSE(c.effect->TestParameterFlags(n, -1)) << n;
             }
         }},
        {"RemoveParameter(hostile ids)",
         [](CArgumentCase& c) {
             // The count is taken before and after: a refusal that still dropped a parameter would
             // pass the test of the answer alone.
             const int count = c.effect->GetParameterCount(0, 0);
             for (int id : kHostileInts)
                 EXPECT_LT(c.effect->RemoveParameter(id), 0) << id;
             EXPECT_EQ(count, c.effect->GetParameterCount(0, 0));
         }},
        {"SetParameterValueByID, SetParameterValue(hostile ids, indexes and values)",
         [](CArgumentCase& c) {
             // 10 numbers, 5 floats and both notify values make 100 rounds with two calls each.
             // The numbers 0 to 6 reach existing parameters, which then receive NaN and
             // infinities.
             for (int n : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, INT_MAX})
                 for (float value : kHostileFloats)
                     for (bool notify : {false, true}) {
                         c.effect->SetParameterValueByID(n, value, notify, true, -1, -1);
                         c.effect->SetParameterValue(n, value, notify, false, INT_MIN, INT_MIN);
                     }
             // Read back only after the whole sweep, from one below the first number to the last
             // one used, to show that no NaN or infinity was left in a parameter.
             for (int n = -1; n <= 6; ++n) {
                 EXPECT_TRUE(Finite(c.effect->GetParameterValueByID(n, nullptr, 0, 0))) << n;
                 EXPECT_TRUE(Finite(c.effect->GetParameterValue(n, nullptr, 0, 0))) << n;
             }
         }},
        {"OnParameterChanged, ApplyChangeRequest, PostChangeRequest(hostile codes)",
         [](CArgumentCase& c) {
             // One number serves as code and as value. No answer is tested, and a request that was
             // posted stays with the effect when the row ends.
             for (int code : kHostileInts) {
                 c.effect->OnParameterChanged(code);
                 c.effect->ApplyChangeRequest(code, code);
                 c.effect->PostChangeRequest(code);
                 c.effect->OnApplyChanges(code, code);
                 // The cast widens with the sign, so INT_MIN stays a negative number in a 64-bit
                 // INT_PTR.
                 c.effect->CallOnCheckReady(code, static_cast<INT_PTR>(code), -1);
                 c.effect->CallOnHook252(code);
             }
         }},
        {"GetControlValue, GetControlScale(hostile controls, null outputs)",
         [](CArgumentCase& c) {
             for (int n : kHostileInts) {
                 EXPECT_EQ(-1.0f, c.effect->GetControlValue(n)) << n;
                 // The two directions differ: a negative control number answers 1, a number that
                 // is too large answers 0. INT_MIN therefore gives 1 and 1000000 gives 0.
                 EXPECT_EQ(n < 0 ? 1 : 0, c.effect->GetControlScale(n, nullptr, nullptr, nullptr)) << n;
             }
             // Controls 0 and 1 may exist, in which case the null outputs are really reached; the
             // answer depends on the effect and is not tested.
             for (int n : {0, 1})
                 c.effect->GetControlScale(n, nullptr, nullptr, nullptr);
         }},
        {"parameter buffer queries (hostile ids, deltas)",
         [](CArgumentCase& c) {
             for (int id : kHostileInts) {
                 EXPECT_EQ(-1, c.effect->GetParameterBufferSize(id)) << id;
                 EXPECT_EQ(-1, c.effect->GetParameterBufferCount(id)) << id;
                 // A plausible growth of 16 is asked for, so the refusal has to come from the id.
                 EXPECT_EQ(-1, c.effect->ResizeParameterBuffer(id, 16)) << id;
                 EXPECT_LT(c.effect->ReleaseParameterBuffer(id), 0) << id;
                 // No flag at all is asked for, a question that a plain mask test would answer
                 // with true. An unknown buffer must still give false.
                 EXPECT_FALSE(c.effect->TestParameterBufferFlags(id, 0)) << id;
             }
             // Buffers that exist (the grouper's) keep their size under hostile deltas.
             for (int id : {-10, -9, -8, 31, 32, 33, 34}) {
                 // With a size of 48 the deltas -48 and -49 end exactly at zero and one below. A
                 // buffer that does not exist has size -1, which turns the two into the harmless 1
                 // and 0.
                 const int size = c.effect->GetParameterBufferSize(id);
                 for (int delta : {INT_MIN, -size, -1 - size, INT_MAX})
                     c.effect->ResizeParameterBuffer(id, delta);
                 // Only ids from 0 up are held to an unchanged size; the negative ones are called
                 // for their survival alone.
                 if (id >= 0) {
                     EXPECT_EQ(size, c.effect->GetParameterBufferSize(id)) << id;
                 }
             }
         }},
        {"SetParameterBufferText(null text), GetParameterBufferText(null, guarded, hostile lengths)",
         [](CArgumentCase& c) {
             for (int id : {INT_MIN, -10, -9, -8, -1, 31, 33, INT_MAX}) {
                 // A null text is no error for any of these ids, unlike most null arguments in
                 // this table: the answer must not be negative.
                 for (bool alternate : {false, true})
                     EXPECT_GE(c.effect->SetParameterBufferText(nullptr, id, alternate), 0) << id;
                 // Null must answer 0 at every length, also at 100, where a real buffer would have
                 // been written.
                 for (int length : {INT_MIN, -1, 0, 1, 100, INT_MAX})
                     EXPECT_EQ(0, c.effect->GetParameterBufferText(nullptr, id, length)) << id;
                 for (int size : kSizes) {
                     CGuardedBuffer b(static_cast<size_t>(size));
                     c.effect->GetParameterBufferText(b.Text(), id, size);
                     // Only the guards are tested. Nothing is asked about a terminator here, in
                     // contrast to the names in the next row.
                     EXPECT_TRUE(b.Intact()) << id << " " << size;
                 }
                 for (int length : kBadLengths) {
                     CGuardedBuffer b(0);
                     // Lengths without room must copy nothing and say so with 0.
                     EXPECT_EQ(0, c.effect->GetParameterBufferText(b.Text(), id, length));
                     EXPECT_TRUE(b.Intact()) << id << " " << length;
                 }
             }
         }},
        {"GetParameterBufferData(null outputs, hostile minimum sizes, guarded names)",
         [](CArgumentCase& c) {
             for (int id : {INT_MIN, -10, -9, -8, -1, 31, 34, INT_MAX}) {
                 for (int minBytes : {INT_MIN, -1, 0, 1}) {
                     // A non-null answer means the buffer is held for the caller and has to be
                     // released with the same id; after null there is nothing to release.
                     if (c.effect->GetParameterBufferData(id, nullptr, minBytes, nullptr, nullptr, 64))
                         c.effect->ReleaseParameterBuffer(id);
                 }
                 for (int size : kSizes) {
                     // The name is written into a block of exactly the announced size, while the
                     // other outputs are ordinary ints.
                     CGuardedBuffer name(static_cast<size_t>(size));
                     int bytes = 7, found = 7;
                     if (c.effect->GetParameterBufferData(id, &bytes, 0, &found, name.Text(), size))
                         c.effect->ReleaseParameterBuffer(id);
                     EXPECT_TRUE(name.Intact()) << id << " " << size;
                     // Holds for unknown ids too: the name must be terminated even when no buffer
                     // was found.
                     EXPECT_TRUE(name.Terminated()) << id << " " << size;
                 }
                 for (int length : kBadLengths) {
                     CGuardedBuffer name(0);
                     // The buffer may be handed out although its name has no room, so the release
                     // is needed in this loop as well.
                     if (c.effect->GetParameterBufferData(id, nullptr, 0, nullptr, name.Text(), length))
                         c.effect->ReleaseParameterBuffer(id);
                     EXPECT_TRUE(name.Intact()) << id << " " << length;
                 }
             }
         }},
        {"SetParameterBufferData(Ex)(null source, hostile lengths, positions, strides)",
         [](CArgumentCase& c) {
             // Four floats are 16 bytes, which is the length passed further down; a larger
             // positive length with this source would read past the array.
             float data[4] = {1, 2, 3, 4};
             for (int id : {INT_MIN, -10, -8, -1, 31, 32, INT_MAX}) {
                 // Length 0 is not in the list because only a null source with a nonzero length
                 // has to be refused.
                 for (int length : {INT_MIN, -1, 1, 16, INT_MAX})
                     for (bool resize : {false, true})
                         EXPECT_LT(c.effect->SetParameterBufferData(id, nullptr, length, resize), 0) << id;
                 // Here the source is good and the length negative, so each of the two checks is
                 // proved separately.
                 for (int length : {INT_MIN, -1})
                     EXPECT_LT(c.effect->SetParameterBufferData(id, data, length, false), 0) << id;
                 // Position times stride leaves the 32-bit range, for example with 1000000 and
                 // INT_MAX, so an offset calculated in int could come out small and pass a bounds
                 // check.
                 for (int pos : kHostileInts)
                     for (int stride : {INT_MIN, -1, 0, 1, 4, INT_MAX})
                         for (bool alternate : {false, true}) {
                             c.effect->SetParameterBufferDataEx(id, data, 16, pos, stride, false, alternate);
                             c.effect->SetParameterBufferDataEx(id, nullptr, 16, pos, stride, true,
                                                                alternate);
                             // The length is the negative of the true one, which a size check
                             // without a sign test could let through.
                             c.effect->SetParameterBufferDataEx(id, data, -16, pos, stride, true, alternate);
                         }
             }
         }},
        {"ReleaseParameterBuffer48(null)",
         [](CArgumentCase& c) {
             c.effect->ReleaseParameterBuffer48(nullptr);
             // The record goes straight back without a look at it, so acquire and release stay
             // paired; null is released before and after the pair to show that it does not disturb
             // it.
             void* record = c.effect->AcquireParameterBuffer48(true);
             c.effect->ReleaseParameterBuffer48(record);
             c.effect->ReleaseParameterBuffer48(nullptr);
         }},
        {"ImportParameterBuffers, ExportParameterBuffers(null, self)",
         [](CArgumentCase& c) {
             for (int which : {INT_MIN, -1, 0, 31, INT_MAX}) {
                 EXPECT_LT(c.effect->ImportParameterBuffers(nullptr, which), 0);
                 // Importing from itself makes source and destination the same buffers, so the
                 // effect must neither free what it is about to read nor wait for its own lock.
                 c.effect->ImportParameterBuffers(c.effect, which);
                 c.effect->ImportParameterBuffers(c.stranger, which);
             }
             EXPECT_LT(c.effect->ExportParameterBuffers(nullptr), 0);
             c.effect->ExportParameterBuffers(c.effect);
             c.effect->ExportParameterBuffers(c.stranger);
         }},
        {"SetPresetTolerance(hostile tolerances)",
         [](CArgumentCase& c) {
             // The answer to this first call is the reference. Every hostile tolerance has to give
             // the same answer, which shows that none of them was taken over.
             const float saved = c.effect->SetPresetTolerance(0.0f);
             for (float tolerance : kHostileFloats)
                 EXPECT_EQ(saved, c.effect->SetPresetTolerance(tolerance));
             EXPECT_EQ(saved, c.effect->SetPresetTolerance(-1.0f));
         }},
        {"preset queries (hostile lists and numbers, null outputs)",
         [](CArgumentCase& c) {
             for (int list : {INT_MIN, -1, 0, 1, 2, INT_MAX}) {
                 c.effect->GetPresetCount(list);
                 c.effect->GetPresetNumber(list);
                 c.effect->HasPresetList(list);
                 // A missing list or preset may answer null; any other pointer must lead to a
                 // terminated text that can be read.
                 EXPECT_TRUE(IsSaneText(c.effect->GetFirstPresetName(nullptr, list)));
                 EXPECT_TRUE(IsSaneText(c.effect->GetNextPresetName(nullptr, nullptr, list)));
                 EXPECT_TRUE(IsSaneText(c.effect->GetMatchingPresetName(nullptr, list)));
                 EXPECT_TRUE(IsSaneText(c.effect->GetFirstPresetDisplayName(nullptr, list)));
                 EXPECT_TRUE(IsSaneText(c.effect->GetNextPresetDisplayName(nullptr, nullptr, list)));
                 EXPECT_TRUE(IsSaneText(c.effect->GetMatchingPresetDisplayName(nullptr, list)));
                 for (int number : kHostileInts) {
                     EXPECT_TRUE(IsSaneText(c.effect->GetPresetName(number, list)));
                     EXPECT_TRUE(IsSaneText(c.effect->GetPresetDisplayName(number, list)));
                     c.effect->HasPreset(number, list);
                     // The search takes its number through a pointer and may write to it, so it
                     // gets a local that is set again before the second search.
                     int n = number;
                     EXPECT_TRUE(IsSaneText(c.effect->GetMatchingPresetName(&n, list)));
                     n = number;
                     EXPECT_TRUE(IsSaneText(c.effect->GetMatchingPresetDisplayName(&n, list)));
                 }
             }
         }},
        {"FindPresetIgnoringIDs, FindPresetForIDs(null ids, hostile counts)",
         [](CArgumentCase& c) {
             const int ids[2] = {0, 1};
             for (int list : {INT_MIN, -1, 0, 1, 2, INT_MAX}) {
                 // A null array is combined with large counts as well: the pointer has to be
                 // checked before the first id is read.
                 for (int count : kHostileInts) {
                     c.effect->FindPresetIgnoringIDs(nullptr, count, list);
                     c.effect->FindPresetForIDs(nullptr, count, list);
                 }
                 // The real array holds two ids, so it is offered only with counts that allow no
                 // reading; a larger one would make the test itself read out of bounds.
                 for (int count : {INT_MIN, -1, 0}) {
                     c.effect->FindPresetIgnoringIDs(ids, count, list);
                     c.effect->FindPresetForIDs(ids, count, list);
                 }
             }
         }},
        {"SelectPreset(hostile numbers and lists)",
         [](CArgumentCase& c) {
             for (int number : kHostileInts)
                 for (int list : {INT_MIN, -1, 0, 1, 2, INT_MAX}) {
                     c.effect->SelectPreset(number, number, list);
                     // A preset that was half applied would show in the next block, so the check
                     // follows every pair of number and list.
                     c.CheckStillWorks();
                 }
         }},
        {"SetIDList(a snapshot of chains nested a hundred thousand deep)",
         [](CArgumentCase& c) {
             // Each level: a header (words, id, switches, one member, payload) and the member's entry
             // (its length, then a chain snapshot one level down); every length fits what the list holds.
             constexpr int kDepth = 100000;
             // Five header words and one word for the length of the member's entry; the next level
             // begins right behind them.
             constexpr int kLevelWords = 6;
             // 100000 levels of 6 words and a last header of 5 make 600005 words. The zeros
             // already stand for everything that is not set below.
             std::vector<int> list(static_cast<size_t>(kDepth) * kLevelWords + 5, 0);
             for (int level = 0; level < kDepth; ++level) {
                 int* at = &list[static_cast<size_t>(level) * kLevelWords];
                 // The words from this level to the end: 600005 for level 0 and 599999 for level
                 // 1. The entry length of level 0 is 600005 - 6, which is exactly the size of
                 // level 1.
                 const int words = static_cast<int>(list.size()) - level * kLevelWords;
                 at[0] = words;
                 // The outermost level carries the effect's own id, so the list cannot be turned
                 // away at once for belonging to another effect.
                 at[1] = level == 0 ? c.effect->GetEffectID(false) : AE_ID_CHAIN;
                 at[2] = 0;
                 at[3] = 1;
                 at[4] = words - kLevelWords;
                 at[5] = words - kLevelWords;
             }
             // The innermost chain is a bare header of five words without members, so the nesting
             // ends properly and depth is the only thing wrong with the list.
             int* last = &list[static_cast<size_t>(kDepth) * kLevelWords];
             last[0] = 5;
             last[1] = AE_ID_CHAIN;
             const int count = c.effect->GetEffectCountEx();
             // A reader that calls itself for every level would need 100000 stack frames, so the
             // depth must be limited or handled without recursion.
             const int answer = c.effect->SetIDList(list.data());
             // Only chains and groupers read members from the list, so only they have to refuse it
             // and keep their member count; the others just have to survive.
             if (c.effect->GetEffectKind() >= AE_KIND_CHAIN) {
                 EXPECT_LT(answer, 0) << "refused, not applied";
                 EXPECT_EQ(count, c.effect->GetEffectCountEx());
             }
             c.CheckStillWorks();
         }},
        {"GetIDList(null count), SetIDList(null)",
         [](CArgumentCase& c) {
             EXPECT_EQ(nullptr, c.effect->GetIDList(nullptr));
             // There is no list to free at this point, since the call above answered null.
             // FreeIDList must accept that.
             c.effect->FreeIDList();
             EXPECT_LT(c.effect->SetIDList(nullptr), 0);
         }},
        {"SetIDList(short and inconsistent snapshots)",
         [](CArgumentCase& c) {
             int count = 0;
             const int* own = c.effect->GetIDList(&count);
             // ASSERT leaves only this lambda. It is needed because the next line reads through
             // the pointer.
             ASSERT_NE(nullptr, own);
             // The list belongs to the effect and is gone after FreeIDList, so it has to be copied
             // before that call.
             std::vector<int> snapshot(own, own + count);
             c.effect->FreeIDList();
             // Each snapshot claims no more words than it holds.
             const int id = snapshot[1];
             const int n = snapshot[3];
             // The first word is the claimed length. {4, ...} is one word short of the header; {5,
             // ..., INT_MAX} announces a payload that cannot follow; {7, ..., 100, 0} has an entry
             // of 100 words with a single word left.
             const std::vector<std::vector<int>> lists = {
                 {INT_MIN, 0, 0, 0, 0},           {-1, 0, 0, 0, 0},          {4, id, 0, n, 0},
                 {5, id, -1, n, INT_MAX},         {5, id, -1, n, INT_MIN},   {5, id, 0, n, 2 * n},
                 {6, id, 0, INT_MIN, 0, INT_MAX}, {6, id, 0, n, 0, INT_MIN}, {7, id, 0, n, 0, 100, 0},
             };
             for (const std::vector<int>& list : lists) {
                 // The rows are const, so each call gets a writable copy of its own.
                 std::vector<int> copy = list;
                 c.effect->SetIDList(copy.data());
                 c.CheckStillWorks();
             }
             for (int pairWords : {INT_MIN, -2, INT_MAX}) {
                 // The effect's real snapshot with this one word falsified: everything else in it
                 // is right, so the reader gets as far as using the word.
                 snapshot[4] = pairWords;
                 c.effect->SetIDList(snapshot.data());
                 c.CheckStillWorks();
             }
         }},
    };
}

// Members of chains and groupers, the id array, channel maps and group presets.
Table MemberCalls() {
    return {
        {"AppendEffect, InsertEffect(null member)",
         [](CArgumentCase& c) {
             // The count is compared at the end, because a refused insert must not leave an empty
             // place among the members.
             const int count = c.effect->GetEffectCountEx();
             EXPECT_LT(c.effect->AppendEffect(nullptr), 0);
             int position = 5;
             for (bool after : {false, true}) {
                 EXPECT_LT(c.effect->InsertEffect(nullptr, nullptr, after, nullptr, true), 0);
                 // For effects without members c.member is null, and this repeats the null anchor;
                 // for the others it is a valid anchor next to which null must still be refused.
                 EXPECT_LT(c.effect->InsertEffect(nullptr, c.member, after, &position, true), 0);
                 EXPECT_LT(c.effect->InsertEffect(nullptr, c.stranger, after, &position, false), 0);
             }
             EXPECT_EQ(count, c.effect->GetEffectCountEx());
         }},
        {"InsertEffect(the effect itself)",
         [](CArgumentCase& c) {
             // A chain takes over the reference it is given, also when it refuses the member.
             const bool consumes = c.effect->GetEffectKind() >= AE_KIND_CHAIN;
             const int count = c.effect->GetEffectCountEx();
             // Clone(0) takes one more reference on the same object, for the call to consume. The
             // count goes from 1 to 2 and back to 1, either through the chain's refusal or through
             // Release(false) here.
             c.effect->Clone(0);
             EXPECT_LT(c.effect->AppendEffect(c.effect), 0);
             if (!consumes) c.effect->Release(false);
             c.effect->Clone(0);
             EXPECT_LT(c.effect->InsertEffect(c.effect, c.member, false, nullptr, true), 0);
             if (!consumes) c.effect->Release(false);
             // Proves the balance of both attempts: 2 would be a leaked reference, and anything
             // lower would have ended the effect under test.
             EXPECT_EQ(1, c.effect->GetRefCount());
             EXPECT_EQ(count, c.effect->GetEffectCountEx());
         }},
        {"InsertEffect(a chain that holds the effect)",
         [](CArgumentCase& c) {
             // Builds a cycle of two: the outer chain holds the effect, then the effect is asked
             // to hold the outer chain. Neither could ever reach its last release if that were
             // accepted.
             IAudioEffect* outer = CreateAudioEffect(AE_ID_CHAIN, &c.record, 0, &c.host);
             ASSERT_NE(nullptr, outer);
             c.effect->Clone(0);
             // The cycle can only be tried when the outer chain took the effect and the effect can
             // have members itself. The reference from Clone(0) is gone either way.
             if (outer->AppendEffect(c.effect) >= 0 && c.effect->GetEffectKind() >= AE_KIND_CHAIN) {
                 const int count = c.effect->GetEffectCountEx();
                 // This reference is for AppendEffect, which takes it over even when it refuses,
                 // so nothing is released afterwards.
                 outer->Clone(0);
                 EXPECT_LT(c.effect->AppendEffect(outer), 0);
                 EXPECT_EQ(count, c.effect->GetEffectCountEx());
                 // This one is for ReplaceEffect, which leaves it with the caller when it answers
                 // null. It is taken even without a member, and the Release(false) below gives it
                 // back in both cases.
                 outer->Clone(0);
                 if (c.member) {
                     EXPECT_EQ(nullptr, c.effect->ReplaceEffect(c.member, outer, true, false));
                 }
                 outer->Release(false);
                 EXPECT_EQ(1, outer->GetRefCount());
             }
             // The last reference to the outer chain. It lets go of the effect at the same time,
             // which brings the effect's own count back to 1.
             EXPECT_EQ(0, outer->Release(true));
             EXPECT_EQ(1, c.effect->GetRefCount());
         }},
        {"InsertEffect(a newcomer next to an anchor that is no member)",
         [](CArgumentCase& c) {
             const bool consumes = c.effect->GetEffectKind() >= AE_KIND_CHAIN;
             for (bool after : {false, true}) {
                 IAudioEffect* newcomer = CreateAudioEffect(AE_ID_NULL, &c.record, 0, &c.host);
                 ASSERT_NE(nullptr, newcomer);
                 int position = INT_MIN;
                 // The newcomer is released here only when it was refused by an effect that is no
                 // chain. An accepted one belongs to the effect, and a chain has already consumed
                 // a refused one.
                 if (c.effect->InsertEffect(newcomer, c.stranger, after, &position, true) < 0 && !consumes)
                     newcomer->Release(true);
             }
         }},
        {"CreateAndInsertEffect(hostile ids, null anchor and position)",
         [](CArgumentCase& c) {
             const int count = c.effect->GetEffectCountEx();
             // None of these ids may produce a new member, neither at the null anchor nor next to
             // a stranger, and the member count must agree with that.
             for (int id : {INT_MIN, -1, 0, 2, 5, 101, 200, 203, 240, 1023, INT_MAX}) {
                 for (bool after : {false, true}) {
                     EXPECT_LT(c.effect->CreateAndInsertEffect(id, nullptr, after, nullptr, true), 0) << id;
                     EXPECT_LT(c.effect->CreateAndInsertEffect(id, c.stranger, after, nullptr, false), 0)
                         << id;
                 }
             }
             EXPECT_EQ(count, c.effect->GetEffectCountEx());
         }},
        {"RemoveEffect(null, stranger, itself)",
         [](CArgumentCase& c) {
             const int count = c.effect->GetEffectCountEx();
             for (bool release : {false, true}) {
                 EXPECT_LT(c.effect->RemoveEffect(nullptr, release), 0);
                 // A refusal with release set must not release the stranger, which belongs to the
                 // test case and is still needed.
                 EXPECT_LT(c.effect->RemoveEffect(c.stranger, release), 0);
                 // An effect is never its own member. Releasing it here would drop the reference
                 // that the test case holds.
                 EXPECT_LT(c.effect->RemoveEffect(c.effect, release), 0);
             }
             EXPECT_EQ(count, c.effect->GetEffectCountEx());
         }},
        {"SetEffectIDs, RebuildFromIDs(null ids, hostile counts)",
         [](CArgumentCase& c) {
             const int count = c.effect->GetEffectCountEx();
             const int ids[2] = {INT_MIN, INT_MAX};
             for (int n : kHostileInts) {
                 // Zero or an error is accepted; a positive answer would claim that members were
                 // built from a null array.
                 EXPECT_LE(c.effect->SetEffectIDs(nullptr, n, true), 0);
                 c.effect->RebuildFromIDs(nullptr, n);
             }
             for (int n : {INT_MIN, -1, 0}) {
                 EXPECT_LE(c.effect->SetEffectIDs(ids, n, true), 0);
                 c.effect->RebuildFromIDs(ids, n);
             }
             // Now the count fits the array and only the ids are wrong. The answer is open, but
             // the members must be as many as before.
             c.effect->SetEffectIDs(ids, 2, true);
             EXPECT_EQ(count, c.effect->GetEffectCountEx());
         }},
        {"SetIDArray(null, hostile counts), CopyIDArray(null, guarded, hostile capacities)",
         [](CArgumentCase& c) {
             // One usable id among two that are not, so the array cannot be judged by its first
             // entry.
             const int ids[3] = {AE_ID_VOLUME, INT_MIN, INT_MAX};
             for (int n : kHostileInts)
                 EXPECT_LT(c.effect->SetIDArray(nullptr, n), 0);
             for (int n : {INT_MIN, -1, 0})
                 EXPECT_LT(c.effect->SetIDArray(ids, n), 0);
             c.effect->SetIDArray(ids, 3);
             for (int capacity : kHostileInts)
                 c.effect->CopyIDArray(nullptr, capacity);
             for (int capacity : {0, 1, 2}) {
                 // The capacity counts ints and the block counts bytes: 0, 4 and 8 bytes, each
                 // less than the three ids offered above would need.
                 CGuardedBuffer b(sizeof(int) * static_cast<size_t>(capacity));
                 c.effect->CopyIDArray(b.Ints(), capacity);
                 EXPECT_TRUE(b.Intact()) << capacity;
             }
             for (int capacity : {INT_MIN, -1}) {
                 // A negative capacity must copy nothing; multiplied by the size of an int and
                 // taken as unsigned it would become huge.
                 CGuardedBuffer b(0);
                 c.effect->CopyIDArray(b.Ints(), capacity);
                 EXPECT_TRUE(b.Intact()) << capacity;
             }
             // Called after SetIDArray, so chain building and rebuilding run while the array with
             // the two odd ids has been offered.
             c.effect->InsertChain(false, nullptr, INT_MIN);
             c.effect->RebuildFromIDs(nullptr, 0);
             c.CheckStillWorks();
         }},
        {"Reformat(hostile flags)",
         [](CArgumentCase& c) {
             for (int flags : kHostileInts)
                 EXPECT_GE(c.effect->Reformat(flags), 0);
         }},
        {"GetEffectAt, GetMemberForChannel(hostile positions)",
         [](CArgumentCase& c) {
             for (int n : kHostileInts) {
                 EXPECT_EQ(nullptr, c.effect->GetEffectAt(n)) << n;
                 c.effect->GetMemberForChannel(n);
             }
             // Covers both sides of 0 and of 32. These positions may have a member, so the answer
             // is not tested.
             for (int n : {-2, -1, 0, 1, 2, 31, 32, 33})
                 c.effect->GetMemberForChannel(n);
         }},
        {"FindFirstEffect, FindNextEffect(hostile selectors and flags)",
         [](CArgumentCase& c) {
             for (int selector : kHostileInts)
                 for (int flags : {INT_MIN, -1, 0, 0x40, 0x100, INT_MAX}) {
                     // FindNextEffect gets no cursor, so the place in the walk is kept by the
                     // effect. The lock has to span the walk from the first find to the last, and
                     // is released once for every round.
                     c.effect->LockEffects();
                     for (IAudioEffect* m = c.effect->FindFirstEffect(selector, flags); m;
                          m = c.effect->FindNextEffect(selector, flags))
                         EXPECT_TRUE(IsSaneText(m->GetName()));
                     c.effect->UnlockEffects();
                 }
         }},
        {"ReplaceEffect(null, stranger, itself)",
         [](CArgumentCase& c) {
             // Both switches are varied because a refusal must be complete in all four
             // combinations: nothing released and nothing set aside.
             for (bool release : {false, true})
                 for (bool park : {false, true}) {
                     EXPECT_EQ(nullptr, c.effect->ReplaceEffect(nullptr, nullptr, release, park));
                     EXPECT_EQ(nullptr, c.effect->ReplaceEffect(nullptr, c.stranger, release, park));
                     EXPECT_EQ(nullptr, c.effect->ReplaceEffect(c.stranger, c.stranger, release, park));
                     EXPECT_EQ(nullptr, c.effect->ReplaceEffect(c.effect, c.stranger, release, park));
                     if (c.member) {
                         // Null is no replacement: the call must fail and not turn into a removal
                         // of the member.
                         EXPECT_EQ(nullptr, c.effect->ReplaceEffect(c.member, nullptr, release, park));
                     }
                     // Replacing a member by the effect itself would make it its own member.
                     c.effect->Clone(0);
                     // Null means the reference from Clone(0) was not taken over, so it is given
                     // back here, and the count returns from 2 to 1 in each of the four rounds.
                     if (!c.effect->ReplaceEffect(c.member ? c.member : c.stranger, c.effect, release, park))
                         c.effect->Release(false);
                     EXPECT_EQ(1, c.effect->GetRefCount());
                 }
         }},
        {"ReplaceEffectByID, ReplaceEffectAt(hostile ids and positions)",
         [](CArgumentCase& c) {
             // No effect can be built from these ids. The member is offered for replacement too,
             // and must stay where it is when its successor cannot be created.
             for (int id : {INT_MIN, -1, 0, 5, 240, INT_MAX}) {
                 EXPECT_EQ(nullptr, c.effect->ReplaceEffectByID(nullptr, id, true, false));
                 EXPECT_EQ(nullptr, c.effect->ReplaceEffectByID(c.stranger, id, true, true));
                 EXPECT_EQ(nullptr, c.effect->ReplaceEffectByID(c.member, id, false, true));
                 for (int n : kHostileInts)
                     EXPECT_EQ(nullptr, c.effect->ReplaceEffectAt(n, id, true, false));
                 EXPECT_EQ(nullptr, c.effect->ReplaceEffectAt(0, id, true, false));
             }
             // Here the id is good and only the target is wrong, which proves the check of the
             // target apart from the check of the id.
             EXPECT_EQ(nullptr, c.effect->ReplaceEffectByID(nullptr, AE_ID_VOLUME, true, false));
             for (int n : kHostileInts)
                 EXPECT_EQ(nullptr, c.effect->ReplaceEffectAt(n, AE_ID_VOLUME, true, false));
         }},
        {"MoveEffect(null, stranger, itself)",
         [](CArgumentCase& c) {
             EXPECT_LT(c.effect->MoveEffect(nullptr, nullptr), 0);
             EXPECT_LT(c.effect->MoveEffect(nullptr, c.member), 0);
             EXPECT_LT(c.effect->MoveEffect(c.member, nullptr), 0);
             EXPECT_LT(c.effect->MoveEffect(c.stranger, c.stranger), 0);
             EXPECT_LT(c.effect->MoveEffect(c.effect, c.effect), 0);
             // The member is real and only its neighbour is foreign. The answer is left open, so
             // the row merely has to end with an intact chain.
             if (c.member) c.effect->MoveEffect(c.member, c.stranger);
         }},
        {"InsertChain(null and itself)",
         [](CArgumentCase& c) {
             const int ids[2] = {AE_ID_NULL, AE_ID_VOLUME};
             for (bool move : {false, true}) {
                 // Tried first before the row has set any id array, then again after a good one of
                 // two ids is in place.
                 c.effect->InsertChain(move, nullptr, INT_MIN);
                 c.effect->SetIDArray(ids, 2);
                 c.effect->InsertChain(move, nullptr, INT_MAX);
                 // The effect as its own anchor, with a position that is none; the check behind it
                 // runs for both values of move.
                 c.effect->InsertChain(move, c.effect, -1);
                 c.CheckStillWorks();
             }
         }},
        {"SetGroupChannels(hostile counts and presets)",
         [](CArgumentCase& c) {
             // 12 pairs of counts and presets, each followed by a check, since a count that was
             // taken over would change how the next block is split.
             for (int channels : {INT_MIN, -1, 33, INT_MAX})
                 for (int preset : {INT_MIN, -1, INT_MAX}) {
                     c.effect->SetGroupChannels(channels, preset);
                     c.CheckStillWorks();
                 }
         }},
        {"GetChannelFlags, SetChannelFlags(null map)",
         [](CArgumentCase& c) {
             // Both directions must answer false for a null map, with and without applying it.
             EXPECT_FALSE(c.effect->GetChannelFlags(nullptr));
             EXPECT_FALSE(c.effect->SetChannelFlags(nullptr, false));
             EXPECT_FALSE(c.effect->SetChannelFlags(nullptr, true));
         }},
        {"SetChannelFlags(odd maps)",
         [](CArgumentCase& c) {
             for (int count : kHostileInts) {
                 AudioEffectChannelMap map;
                 std::memset(&map, 0xFF, sizeof map);
                 // The map has room for AE_MAX_CHANNELS entries whatever its count says, so code
                 // that trusts the count would read or write behind it.
                 map.count = count;
                 for (int i = 0; i < AE_MAX_CHANNELS; ++i)
                     map.channels[i].group = (i % 3 == 0) ? INT_MIN : (i % 3 == 1 ? INT_MAX : -i);
                 for (bool apply : {false, true}) {
                     c.effect->SetChannelFlags(&map, apply);
                     c.CheckStillWorks();
                 }
             }
         }},
        {"DoGroupPresetMenu(null objects, hostile channels and commands)",
         [](CArgumentCase& c) {
             // Without a map there is nothing to change, so all 60 combinations have to answer
             // false.
             for (int command : {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, INT_MAX})
                 for (int channel : {INT_MIN, -1, 0, 31, 32, INT_MAX})
                     EXPECT_FALSE(
                         c.effect->DoGroupPresetMenu(nullptr, nullptr, nullptr, nullptr, channel, command));
         }},
        {"DoGroupPresetMenu(odd map, hostile channels and commands)",
         [](CArgumentCase& c) {
             // Command 3 is left out: it is the file menu, which the next row runs with the
             // dialogs replaced, so that no window can hold up the test.
             for (int command : {INT_MIN, -1, 0, 1, 2, 4, 5, 6, INT_MAX})
                 for (int channel : {INT_MIN, -1, 0, 1, 31, 32, INT_MAX}) {
                     AudioEffectChannelMap map;
                     // Every int in the map becomes 0x7F7F7F7F, a large positive number, where the
                     // 0xFF of the earlier row gave -1. It passes a test for negative values only.
                     std::memset(&map, 0x7F, sizeof map);
                     map.count = channel;
                     c.effect->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, channel, command);
                     c.CheckStillWorks();
                 }
         }},
        {"DoGroupPresetMenu(file menu with odd records)",
         [](CArgumentCase& c) {
             // "Load..." and "Save..." would open the file dialog: answered "cancelled" here.
             const EffectDialogHooks previous = SetEffectDialogHooks(CancellingDialogHooks());
             // The menu record ends in a text of any length; the fixed fields need not be terminated.
             for (const char* text : {"", "Load...", "Save...", "x", "..\\..\\odd.grp"}) {
                 // The structure already counts at least one character of menuText, so adding the
                 // length of the text leaves room for its terminator too.
                 std::vector<unsigned char> record(sizeof(AudioEffectGroupPresetMenu) + std::strlen(text),
                                                   0xFF);
                 auto* menu = reinterpret_cast<AudioEffectGroupPresetMenu*>(record.data());
                 // Set explicitly so that the handle is -1 and not just whatever the fill makes of
                 // its bytes.
                 menu->layoutHandle = -1;
                 std::memcpy(menu->menuText, text, std::strlen(text) + 1);
                 AudioEffectChannelMap map;
                 std::memset(&map, 0x7F, sizeof map);
                 for (int channel : {INT_MIN, -1, 0, INT_MAX}) {
                     c.effect->DoGroupPresetMenu(nullptr, nullptr, &map, menu, channel, 3);
                     // The same command without a menu record, so the handler cannot rely on there
                     // being a text to look at.
                     c.effect->DoGroupPresetMenu(nullptr, nullptr, &map, nullptr, channel, 3);
                 }
                 c.CheckStillWorks();
             }
             // The hooks are set by a free function and not on the effect, so they outlive this
             // row; without the restore, later rows would keep the cancelling dialogs.
             SetEffectDialogHooks(previous);
         }},
        {"ApplySpeakerLayout(hostile layouts)",
         [](CArgumentCase& c) {
             for (int layout : kHostileInts) {
                 // The speaker service of the test case may be asked about such a layout, and the
                 // effect has to cope with whatever comes back.
                 c.effect->ApplySpeakerLayout(layout);
                 c.CheckStillWorks();
             }
         }},
        {"CopySettings(null, itself, stranger; hostile flags)",
         [](CArgumentCase& c) {
             for (int flags : kHostileInts) {
                 EXPECT_LT(c.effect->CopySettings(nullptr, flags), 0);
                 // Source and destination are the same object here, so the copy must not clear its
                 // target before reading from it. The stranger in the next call may be of another
                 // kind than the effect.
                 c.effect->CopySettings(c.effect, flags);
                 c.effect->CopySettings(c.stranger, flags);
                 c.CheckStillWorks();
             }
         }},
        {"Clone(hostile flags)",
         [](CArgumentCase& c) {
             for (int flags : kHostileInts) {
                 IAudioEffect* copy = c.effect->Clone(flags);
                 // Some flags answer the effect itself with one more reference, others a separate
                 // object. The first is dropped with Release(false), the second is released for
                 // good with true.
                 if (copy) copy->Release(copy != c.effect);
                 c.CheckStillWorks();
             }
         }},
        {"CreateIntermediateBuffer(hostile channels and sizes)",
         [](CArgumentCase& c) {
             for (int channels : {INT_MIN, -1, 0, 33, INT_MAX})
                 for (int bytes : {INT_MIN, -1, 0, 64}) {
                     // 20 pairs, among them 0 channels with 64 bytes and 33 channels with none. A
                     // buffer that was replaced by a useless one would show in the check.
                     c.effect->CreateIntermediateBuffer(channels, bytes);
                     c.CheckStillWorks();
                 }
         }},
    };
}

// Play phases, processing calls, fill sources and delays.
Table ProcessingCalls() {
    return {
        {"GlobalPlayStart(null record)",
         [](CArgumentCase& c) {
             // A playing effect answers 0 before it needs the record; an idle one has to refuse,
             // as it has nothing to take its format from.
             const int answer = c.effect->GlobalPlayStart(nullptr);
             if (c.playing)
                 EXPECT_EQ(0, answer) << "already playing";
             else
                 EXPECT_LT(answer, 0);
         }},
        {"ApplyBlockInfo(null record)",
         [](CArgumentCase& c) {
             for (int b : kHostileInts)
                 EXPECT_LT(c.effect->ApplyBlockInfo(nullptr, true, b), 0);
         }},
        {"LocalPlayStart(hostile flags)",
         [](CArgumentCase& c) {
             for (int flags : kHostileInts) {
                 // Starting again while already playing, and starting while idle, must both leave
                 // an effect that can be checked and finished as usual.
                 c.effect->LocalPlayStart(flags);
                 c.CheckStillWorks();
             }
         }},
        {"SetupLayouts(hostile layouts)",
         [](CArgumentCase& c) {
             for (int in : {INT_MIN, -1, 0, 3, 8, 0xFF, INT_MAX})
                 for (int out : {INT_MIN, -1, 0, 8, INT_MAX})
                     for (bool pull : {false, true}) {
                         // 70 combinations without a restore in between, so each one meets the
                         // layouts that the previous one left.
                         c.effect->SetupLayouts(pull, in, out);
                         c.CheckStillWorks();
                     }
         }},
        {"SetAsynchFillFunc(null source, negative start, null function)",
         [](CArgumentCase& c) {
             // The first four calls break one rule each or two at once, a null source or a
             // negative start, and all must be refused, whatever the function is.
             EXPECT_LT(c.effect->SetAsynchFillFunc(nullptr, 0, &CArgumentCase::Fill), 0);
             EXPECT_LT(c.effect->SetAsynchFillFunc(nullptr, 0, nullptr), 0);
             EXPECT_LT(c.effect->SetAsynchFillFunc(&c.source, -1, &CArgumentCase::Fill), 0);
             EXPECT_LT(c.effect->SetAsynchFillFunc(&c.source, LLONG_MIN, nullptr), 0);
             c.CheckStillWorks();
             // LLONG_MAX is not negative, so it may be accepted. The check then processes a block
             // from there, where adding the block's length to the start would overflow.
             c.effect->SetAsynchFillFunc(&c.source, LLONG_MAX, nullptr);
             c.CheckStillWorks();
         }},
        {"SetAsynchFillFunc(odd fill sources)",
         [](CArgumentCase& c) {
             // A single byte to point at. No entry below claims more than this one byte together
             // with a pointer to it, so an effect that believes a positive size stays within it.
             unsigned char small[1] = {0};
             AudioEffectFillSource sources[] = {
                 {INT_MIN, nullptr, 0, nullptr},
                 {-1, nullptr, 0, nullptr},
                 {INT_MAX, small, 1, nullptr},
                 {AE_FILLSOURCE_EFFECT, nullptr, 16, nullptr},
                 {AE_FILLSOURCE_EFFECT, small, -1, nullptr},
                 {AE_FILLSOURCE_EFFECT, small, 1, nullptr},
                 {AE_FILLSOURCE_EFFECT, small, INT_MIN, nullptr},
                 {AE_FILLSOURCE_EFFECT, nullptr, INT_MAX, nullptr},
             };
             for (AudioEffectFillSource& source : sources) {
                 // The odd sources follow one another without a good one in between, and the block
                 // processed in the check is where the effect has to deal with each.
                 c.effect->SetAsynchFillFunc(&source, 0, &CArgumentCase::Fill);
                 c.CheckStillWorks();
             }
         }},
        {"SetFillSource(null, itself)",
         [](CArgumentCase& c) {
             EXPECT_LT(c.effect->SetFillSource(nullptr), 0);
             c.CheckStillWorks();
             // An effect that pulls from itself would call itself for input without end, so this
             // has to be refused when it is set and not found out while playing.
             EXPECT_LT(c.effect->SetFillSource(c.effect), 0);
             c.CheckStillWorks();
         }},
        {"SetFillSource(a chain that pulls from the effect)",
         [](CArgumentCase& c) {
             // The outer chain gets its own copy of the record, so starting it cannot alter the
             // one that belongs to the test case.
             AudioEffectFormat record = c.record;
             IAudioEffect* outer = CreateAudioEffect(AE_ID_CHAIN, &record, 0, &c.host);
             ASSERT_NE(nullptr, outer);
             // Input and output layout are set before global play, then comes the fill source and
             // only then local play, so the outer chain is complete when it first asks for input.
             outer->SetProperty(4, AE_LAYOUT_FLOAT_MONO);
             outer->SetProperty(5, AE_LAYOUT_FLOAT_MONO);
             outer->GlobalPlayStart(&record);
             outer->SetFillSource(c.effect);
             outer->LocalPlayStart(0);
             // Closes the ring: the outer chain pulls from the effect and the effect from the
             // outer chain. The answer is open, but a block asked of either must come to an end.
             c.effect->SetFillSource(outer);
             c.CheckStillWorks();
             // Filled with zeros, so the 64 floats in these 256 bytes are silence and not the huge
             // values the default fill would give.
             CGuardedBuffer block(256, 0);
             outer->CalcFloat(block.Floats(), 256, nullptr, nullptr);
             EXPECT_TRUE(block.Intact());
             outer->LocalPlayStop();
             outer->GlobalPlayStop();
             // Must be the last reference: had the effect kept one on the outer chain, the answer
             // would not be 0.
             EXPECT_EQ(0, outer->Release(true));
             // The outer chain is gone now, so the effect gets the test case's source back before
             // the closing checks ask it for input.
             c.effect->SetAsynchFillFunc(&c.source, 0, &CArgumentCase::Fill);
         }},
        {"Fill(null records, hostile requests)",
         [](CArgumentCase& c) {
             AudioEffectFillState state;
             // All zero, so neither version nor size is valid and the state must be refused before
             // its other fields are used.
             std::memset(&state, 0, sizeof state);
             for (INT_PTR request : {static_cast<INT_PTR>(INT_MIN), static_cast<INT_PTR>(-1),
                                     static_cast<INT_PTR>(0), static_cast<INT_PTR>(INT_MAX)}) {
                 // An answer above 0 would claim that data was delivered, which is impossible with
                 // a missing or an invalid record.
                 EXPECT_LE(c.effect->Fill(nullptr, nullptr, request), 0);
                 EXPECT_LE(c.effect->Fill(&state, nullptr, request), 0);
                 EXPECT_LE(c.effect->Fill(nullptr, &c.source, request), 0);
             }
         }},
        {"Fill(a request that names a destination of hostile sizes)",
         [](CArgumentCase& c) {
             for (int bytes : {INT_MIN, -4, -1, 0, 1, 3}) {
                 // The sizes 1 and 3 hold no complete float. For the rest the block is empty and
                 // its pointer leads to the guard.
                 CGuardedBuffer block(bytes > 0 ? static_cast<size_t>(bytes) : 0);
                 AudioEffectFillState state;
                 std::memset(&state, 0, sizeof state);
                 // Version and size are correct this time, so the request is not dismissed for its
                 // header and the byte count itself has to be handled.
                 state.version = AE_FILLSTATE_VERSION;
                 state.size = AE_FILLSTATE_SIZE;
                 state.destination = block.Data();
                 state.byteCount = bytes;
                 c.effect->Fill(&state, nullptr, 0);
                 EXPECT_TRUE(block.Intact()) << bytes;
                 // The same count without a destination but with a good source, so that only the
                 // missing pointer can hold back the copy.
                 state.destination = nullptr;
                 c.effect->Fill(&state, &c.source, 0);
             }
         }},
        {"Calc(null data, hostile lengths and counts)",
         [](CArgumentCase& c) {
             // 0 is accepted next to errors, because a length or count of 0 may simply mean
             // nothing to do.
             for (int length : {INT_MIN, -4, 0, 4, 256, INT_MAX})
                 for (int count : {INT_MIN, -1, 0, 256, INT_MAX})
                     EXPECT_LE(c.effect->Calc(nullptr, length, count, nullptr, nullptr, nullptr), 0);
         }},
        {"Calc(guarded block, hostile lengths and counts)",
         [](CArgumentCase& c) {
             // Length and count are varied independently over 100 pairs, so they often contradict
             // each other: 6 bytes with a count of 256, or 256 bytes with a count of 257.
             for (int length : {INT_MIN, -256, -4, -1, 0, 1, 2, 3, 6, 256})
                 for (int count : {INT_MIN, -4, -1, 0, 1, 2, 3, 256, 257, INT_MAX}) {
                     const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
                     // As long as the length says and no longer, so a loop that follows the count
                     // instead of the length runs into the guard.
                     CGuardedBuffer block(size, 0);
                     c.effect->Calc(block.Bytes(), length, count, nullptr, nullptr, nullptr);
                     EXPECT_TRUE(block.Intact()) << length << " " << count;
                 }
             c.CheckStillWorks();
         }},
        {"Calc(empty and short channel buffers, odd source)",
         [](CArgumentCase& c) {
             AudioEffectFillSource odd = {INT_MIN, nullptr, INT_MAX, nullptr};
             // One channel has 8 bytes and the other 4, while 256 are asked for. Each buffer is
             // announced with its true size, so the effect is able to know how little there is.
             CGuardedBuffer block(256, 0), channel(8, 0), dry(4, 0);
             CAEChannelBuffer empty, shortChannels, dryChannels;
             shortChannels.SetChannel(0, channel.Data(), 8);
             dryChannels.SetChannel(0, dry.Data(), 4);
             for (int count : {INT_MIN, -1, 0, 256, INT_MAX}) {
                 // The same empty object is passed in both places, so writing to one of them
                 // changes the other as well.
                 c.effect->Calc(block.Bytes(), 256, count, &odd, &empty, &empty);
                 c.effect->Calc(block.Bytes(), 256, count, &odd, &shortChannels, &dryChannels);
                 // Without a data block the channel buffers are the only place for input and
                 // output, and they are too short for the length.
                 c.effect->Calc(nullptr, 256, count, nullptr, &shortChannels, nullptr);
                 c.effect->Calc(nullptr, INT_MAX, count, nullptr, &empty, nullptr);
             }
             // Checked once for all rounds; a damaged guard is not repaired, so nothing is missed
             // by waiting.
             EXPECT_TRUE(block.Intact() && channel.Intact() && dry.Intact());
             c.CheckStillWorks();
         }},
        {"CalcFloat(null data, hostile lengths)",
         [](CArgumentCase& c) {
             for (int length : {INT_MIN, -4, 4, 256, INT_MAX})
                 EXPECT_LT(c.effect->CalcFloat(nullptr, length, nullptr, nullptr), 0) << length;
         }},
        {"CalcFloat(guarded block, hostile lengths, odd source and channels)",
         [](CArgumentCase& c) {
             AudioEffectFillSource odd = {-1, nullptr, -1, nullptr};
             // The length is in bytes: 12 holds three floats, while 1, 2, 3 and 6 end in the
             // middle of one.
             for (int length : {INT_MIN, -256, -4, -1, 0, 1, 2, 3, 6, 12, 256}) {
                 const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
                 CGuardedBuffer block(size, 0);
                 c.effect->CalcFloat(block.Floats(), length, nullptr, nullptr);
                 // The same block again with a source whose kind and size are both -1, which must
                 // be judged before it is used for input.
                 c.effect->CalcFloat(block.Floats(), length, &odd, nullptr);
                 EXPECT_TRUE(block.Intact()) << length;
             }
             CAEChannelBuffer empty;
             CGuardedBuffer channel(12, 0);
             CAEChannelBuffer shortChannels;
             // 12 bytes in the only channel against the 256 requested below, and against INT_MAX
             // without any data block.
             shortChannels.SetChannel(0, channel.Data(), 12);
             CGuardedBuffer block(256, 0);
             c.effect->CalcFloat(block.Floats(), 256, nullptr, &empty);
             c.effect->CalcFloat(nullptr, INT_MAX, &odd, &shortChannels);
             EXPECT_TRUE(block.Intact() && channel.Intact());
             c.CheckStillWorks();
         }},
        {"ReadFromSource(null buffer, hostile lengths, layouts, positions)",
         [](CArgumentCase& c) {
             // A null buffer is an error at every length, 0 included, although source, layouts and
             // function are all good.
             for (int length : {INT_MIN, -4, 0, 256, INT_MAX})
                 EXPECT_LT(c.effect->ReadFromSource(nullptr, length, &c.source, 0, AE_LAYOUT_FLOAT_MONO,
                                                    AE_LAYOUT_FLOAT_MONO, &CArgumentCase::Fill),
                           0);
             // 9 lengths, 7 layouts and 4 positions give 252 blocks. At LLONG_MAX, adding anything
             // to the position overflows; at LLONG_MIN, any subtraction does.
             for (int length : {INT_MIN, -4, -1, 0, 1, 2, 3, 6, 256})
                 for (int layout : {INT_MIN, -1, 0, 3, 8, 0xFF, INT_MAX})
                     for (long long position : {LLONG_MIN, -1LL, 0LL, LLONG_MAX}) {
                         const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
                         CGuardedBuffer block(size, 0);
                         // Neither a source nor a function is given, so the effect must manage
                         // without one or refuse; in both cases it stays within the block.
                         c.effect->ReadFromSource(block.Floats(), length, nullptr, position, layout, layout,
                                                  nullptr);
                         EXPECT_TRUE(block.Intact()) << length << " " << layout;
                     }
             c.CheckStillWorks();
         }},
        {"CallFillService9(null), QueryDelay(null), GetFillStateData(hostile types)",
         [](CArgumentCase& c) {
             // 0 stands for nothing delivered; QueryDelay has no fixed answer for null and only
             // has to return.
             EXPECT_EQ(0, c.effect->CallFillService9(nullptr));
             c.effect->QueryDelay(nullptr);
             for (int type : kHostileInts) {
                 c.effect->GetFillStateData(type, static_cast<INT_PTR>(type));
                 c.effect->GetFillStateData(type, 0);
             }
             // Runs from one below the first type to a little beyond the small ones, so types that
             // exist are asked with the argument -1 as well.
             for (int type = -1; type <= 6; ++type)
                 c.effect->GetFillStateData(type, -1);
         }},
        {"ApplyDataBuffers(hostile indexes)",
         [](CArgumentCase& c) {
             for (int index : kHostileInts) {
                 // An index that is out of range must not be taken as the current buffer, which
                 // the next processed block would then use.
                 c.effect->ApplyDataBuffers(index);
                 c.CheckStillWorks();
             }
         }},
    };
}

// Partner records, editor window hooks and settings files.
Table PartnerEditorAndFileCalls() {
    return {
        {"LinkPartner(null, stranger), CreatePartnerRecord(null slot), DetachPartner(null)",
         [](CArgumentCase& c) {
             for (int flag : {INT_MIN, -1, 0, INT_MAX}) {
                 // Null, a stranger and the effect itself are all refused, so no partner exists
                 // afterwards; that is why the unlink below must fail and the clone must answer
                 // null.
                 EXPECT_EQ(nullptr, c.effect->LinkPartner(nullptr, flag));
                 EXPECT_EQ(nullptr, c.effect->LinkPartner(c.stranger, flag));
                 EXPECT_EQ(nullptr, c.effect->LinkPartner(c.effect, flag));
                 EXPECT_LT(c.effect->UnlinkPartner(flag), 0);
                 EXPECT_EQ(nullptr, c.effect->ClonePartner(flag));
             }
             EXPECT_EQ(nullptr, c.effect->DetachPartner(nullptr));
             // Without a slot or chain the working copy only holds the effect as its partner.
             if (IAudioEffect* copy = c.effect->CreatePartnerRecord(nullptr, INT_MIN)) copy->Release(true);
         }},
        {"ShowGUI(null and odd requests)",
         [](CArgumentCase& c) {
             c.effect->ShowGUI(nullptr);
             for (int channel : kHostileInts) {
                 AudioEffectGUIRequest request;
                 // Zeroed first so that members not set below are null or 0 and only the numbers
                 // are hostile.
                 std::memset(&request, 0, sizeof request);
                 request.channel = channel;
                 request.attachValue = channel;
                 request.x = channel;
                 request.y = INT_MIN;
                 c.effect->ShowGUI(&request);
             }
             c.CheckStillWorks();
         }},
        {"UpdateGUI, IsGUIVisible, TakeGUIWindow(null, itself)",
         [](CArgumentCase& c) {
             c.effect->UpdateGUI(nullptr);
             c.effect->IsGUIVisible(nullptr);
             EXPECT_LT(c.effect->TakeGUIWindow(nullptr), 0);
             // Taking over its own window would make the effect giver and receiver at once, so it
             // is refused like null.
             EXPECT_LT(c.effect->TakeGUIWindow(c.effect), 0);
             c.effect->UpdateGUI(c.effect);
         }},
        {"AttachGUIWindow(null window and slot, hostile values)",
         [](CArgumentCase& c) {
             for (int value : kHostileInts)
                 for (bool position : {false, true})
                     c.effect->AttachGUIWindow(nullptr, nullptr, value, position);
             // No usable window was ever attached, so detaching has to cope with having nothing to
             // detach.
             c.effect->DetachGUIWindow();
         }},
        {"SetGUIPosition, SetGUIPos, GetGUIPos(hostile positions, null outputs)",
         [](CArgumentCase& c) {
             EXPECT_LT(c.effect->SetGUIPosition(INT_MIN, INT_MIN), 0) << "no window to read a position from";
             // INT_MIN in the second coordinate alone is already refused, so the first one need
             // not be INT_MIN too.
             EXPECT_LT(c.effect->SetGUIPosition(0, INT_MIN), 0);
             for (int v : kHostileInts) {
                 c.effect->SetGUIPos(v, v);
                 c.effect->GetGUIPos(nullptr, nullptr);
                 int x = 0;
                 // Each output is optional: both are left out, then only the second.
                 c.effect->GetGUIPos(&x, nullptr);
                 // The position is stored as it is, without limiting it to a screen, so even
                 // INT_MIN must come back unchanged.
                 EXPECT_EQ(v, x);
             }
             // Large positive coordinates, in contrast to INT_MIN above, have no fixed answer.
             c.effect->SetGUIPosition(INT_MAX, INT_MAX);
             for (int v : kHostileInts) {
                 c.effect->NotifyGUI1396(v);
             }
         }},
        {"LoadRIFF, SaveRIFF(null file, chunk and header)",
         [](CArgumentCase& c) {
             EXPECT_EQ(0, c.effect->LoadRIFF(nullptr, nullptr, nullptr));
             MMCKINFO chunk = {};
             AudioEffectRIFFHeader header;
             // Nothing in this header is valid, but with a null file it must not matter: all three
             // calls answer 0.
             std::memset(&header, 0xFF, sizeof header);
             EXPECT_EQ(0, c.effect->LoadRIFF(nullptr, &chunk, &header));
             EXPECT_EQ(0, c.effect->LoadRIFF(nullptr, nullptr, &header));
             // An effect that is never saved (capability 0x2000) writes nothing and reports success.
             const int expected = c.effect->TestCapabilities(0x2000) ? 1 : 0;
             // The version must not influence the answer. Without a file it depends on the
             // capability alone.
             for (int version : {INT_MIN, -1, 0, INT_MAX})
                 EXPECT_EQ(expected, c.effect->SaveRIFF(nullptr, true, version));
         }},
        {"LoadINI, SaveINI(null and unusable files, hostile groups)",
         [](CArgumentCase& c) {
             // The folder does not exist, so loading finds nothing and saving cannot create the
             // file; the test leaves nothing behind on the disk.
             const char* missing = "C:\\no such folder 7f3a\\settings.ini";
             for (int group : {INT_MIN, -1, 0, INT_MAX})
                 for (INT_PTR layout : {static_cast<INT_PTR>(-1), static_cast<INT_PTR>(0)}) {
                     // A null file name must never be reported as success, whichever group and
                     // layout are asked for.
                     EXPECT_LE(c.effect->LoadINI(nullptr, group, layout), 0);
                     EXPECT_LE(c.effect->SaveINI(nullptr, group, layout), 0);
                     c.effect->LoadINI("", group, layout);
                     c.effect->LoadINI(missing, group, layout);
                     c.effect->SaveINI(missing, group, layout);
                 }
             c.CheckStillWorks();
         }},
    };
}

class EffectInterfaceArguments : public ::testing::TestWithParam<std::tuple<Subject, bool>> {
protected:
    // GetParam is valid only inside a running parameterised test, so subject and play state are
    // read here and not when the tables are built.
    void Run(const Table& table) {
        RunArgumentTable(std::get<0>(GetParam()), std::get<1>(GetParam()), table);
    }
};

} // namespace

// The harness itself: every effect under test plays and processes a block before any hostile call.
TEST(EffectInterfaceArgumentHarness, EveryEffectProcessesAGuardedBlock) {
    // If an effect failed already here, failures in the tables would say nothing about hostile
    // arguments, so a red result in this test should be looked at first.
    for (Subject subject : AllSubjects()) {
        CArgumentCase c(subject, true);
        // ASSERT ends the whole loop, so the subjects after one that is not ready are not tried in
        // that run.
        ASSERT_TRUE(c.Ready()) << SubjectName(subject);
        // The factory's Volume takes no multichannel blocks: its grouper's members refuse them.
        for (int block = 0; block < 3; ++block) {
            // Three blocks, because the first may be special: later ones run on the state and
            // buffers the earlier ones left. The factory's grouper must give exactly AE_ERR_FAILED
            // each time, not just any error.
            const int answer = c.ProcessGuardedBlock();
            if (subject == Subject::Grouper)
                EXPECT_EQ(AE_ERR_FAILED, answer) << "block " << block;
            else
                EXPECT_GE(answer, 0) << SubjectName(subject) << " block " << block;
        }
        // Also required of the grouper that refused its blocks: a failed call must not keep it
        // from stopping or hold a reference.
        EXPECT_TRUE(c.Finish()) << SubjectName(subject);
    }
}

TEST_P(EffectInterfaceArguments, IdentityAndState) {
    // The table is built anew for every subject and play state. Its rows capture nothing, so they
    // hand on no state through the table.
    Run(IdentityAndStateCalls());
}

TEST_P(EffectInterfaceArguments, Parameters) {
    Run(ParameterCalls());
}

TEST_P(EffectInterfaceArguments, Members) {
    Run(MemberCalls());
}

TEST_P(EffectInterfaceArguments, Processing) {
    Run(ProcessingCalls());
}

TEST_P(EffectInterfaceArguments, PartnerEditorAndFiles) {
    Run(PartnerEditorAndFileCalls());
}

// Every test above is run for each pair of subject and play state, so a new entry in AllSubjects
// joins all five tables without a change here.
INSTANTIATE_TEST_SUITE_P(AllEffects, EffectInterfaceArguments,
                         ::testing::Combine(::testing::ValuesIn(AllSubjects()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Subject, bool>>& info) {
                             // Gives names such as "GrouperIdle"; two subjects with the same
                             // SubjectName would collide, and GoogleTest rejects duplicate names.
                             return std::string(SubjectName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "Playing" : "Idle");
                         });
