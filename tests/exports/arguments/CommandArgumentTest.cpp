// The command multiplexer with every command number, null pointers and hostile numbers, and the buffer
// commands with guarded buffers of sizes 0 to 5.
#include "ArgumentTestSupport.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>

namespace {

using Table = std::vector<ArgumentCall>;

// The sweeps below run from 0 to this number inclusive, so they cover 61 command codes; a command
// numbered higher would not be reached by them.
constexpr int kLastCommand = 60;
// The count argument is 64 bits wide. Cut to 32 bits, LLONG_MIN becomes 0 and LLONG_MAX becomes
// -1, so a command that narrows it before checking sees another number than one that checks first.
// 0xFFFF and 0x10000 lie on either side of the 16-bit limit.
constexpr long long kHostileCounts[] = {LLONG_MIN, INT_MIN, -1, 0, 1, 0xFFFF, 0x10000, INT_MAX, LLONG_MAX};
// NaN fails every ordered comparison, so it slips through a check written as "below minimum or
// above maximum"; 1e300 is finite here but far outside the range of float.
constexpr double kHostileReals[] = {
    0.0,    -1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -1e300, 1e300};

constexpr int kCommandPresetUI = 41;
constexpr int kCommandDeletePresetUI = 43;
constexpr int kCommandModulePath = 38;
constexpr int kCommandFamilyTag = 45;

// A command that hands out an object the caller must give back.
void GiveBack(CArgumentCase& c, int code, INT_PTR answer) {
    // Does nothing unless the code is 41 and the answer is not null, so loops can pass every
    // answer through it. Command 43 must answer the same value it was given.
    if (code == kCommandPresetUI && answer) {
        EXPECT_EQ(answer,
                  c.effect->Command(kCommandDeletePresetUI, reinterpret_cast<void*>(answer), nullptr, 0, 0));
    }
}

Table CommandCalls() {
    return {
        {"every command, null pointers, hostile numbers",
         [](CArgumentCase& c) {
             // 61 codes, 9 counts and 6 reals make 3294 calls on one effect, so whatever state one
             // command leaves behind is carried into the next.
             for (int code = 0; code <= kLastCommand; ++code)
                 for (long long n : kHostileCounts)
                     for (double x : kHostileReals) {
                         // The trace puts the command number into failures raised inside GiveBack,
                         // whose own message does not name it.
                         SCOPED_TRACE(code);
                         GiveBack(c, code, c.effect->Command(code, nullptr, nullptr, n, x));
                     }
             c.CheckStillWorks();
         }},
        {"hostile command numbers",
         [](CArgumentCase& c) {
             // None of these eight numbers lies in 0 to 60, so each must be answered with 0.
             for (int code : kHostileInts)
                 EXPECT_EQ(0, c.effect->Command(code, nullptr, nullptr, -1, -1.0)) << code;
         }},
        {"commands with one pointer to a zero int",
         [](CArgumentCase& c) {
             // Codes 38, 39, 41, 42, 43 and 45 are passed over and 40 stays in, which leaves 55 of
             // the 61. The pointer given here leads to a single int on the stack, so a command
             // that writes more than that through it must not join this sweep.
             for (int code = 0; code <= kLastCommand; ++code) {
                 // Buffers (38, 45), the menu request record (39) and preset editors (42, 43) have rows of
                 // their own.
                 if (code == kCommandModulePath || code == kCommandFamilyTag ||
                     (code >= 39 && code <= 43 && code != 40))
                     continue;
                 for (long long n : {-1LL, 0LL, 1LL, static_cast<long long>(INT_MAX)}) {
                     SCOPED_TRACE(code);
                     int value = 0;
                     GiveBack(c, code, c.effect->Command(code, &value, nullptr, n, 0.0));
                     // Reset because the first call may have written through the pointer; the
                     // second call passes it in the other pointer position.
                     value = 0;
                     GiveBack(c, code, c.effect->Command(code, nullptr, &value, n, 1.0));
                 }
             }
         }},
        {"module path and family tag into guarded buffers",
         [](CArgumentCase& c) {
             for (int code : {kCommandModulePath, kCommandFamilyTag}) {
                 for (int size : {0, 1, 2, 5}) {
                     // The block has exactly the announced size, so a terminator written at index
                     // size lands in the trailing guard.
                     CGuardedBuffer b(static_cast<size_t>(size));
                     const INT_PTR answer = c.effect->Command(code, b.Text(), nullptr, size, 0.0);
                     EXPECT_TRUE(b.Intact()) << code << " " << size;
                     // The block starts filled with 0xCD, so a zero byte can only come from the
                     // command. It is required even when the answer is 0.
                     EXPECT_TRUE(b.Terminated()) << code << " " << size;
                     if (size == 0) {
                         EXPECT_EQ(0, answer) << code;
                     }
                     if (answer) {
                         EXPECT_EQ(reinterpret_cast<INT_PTR>(b.Text()), answer) << code;
                     }
                 }
                 // With a block of size 0 the pointer already leads to the guard, so a single
                 // written byte shows.
                 for (long long n : {LLONG_MIN, static_cast<long long>(INT_MIN), -1LL, 0LL}) {
                     CGuardedBuffer b(0);
                     EXPECT_EQ(0, c.effect->Command(code, b.Text(), nullptr, n, 0.0)) << code << " " << n;
                     EXPECT_TRUE(b.Intact()) << code << " " << n;
                 }
                 // 260 is a plausible length, so the refusal has to come from the null pointer.
                 EXPECT_EQ(0, c.effect->Command(code, nullptr, nullptr, 260, 0.0)) << code;
             }
         }},
        {"preset search and value commands with hostile presets and lists",
         [](CArgumentCase& c) {
             for (int list : kHostileInts) {
                 int listIndex = list, after = list;
                 float value = 0.0f;
                 // The same number goes in through the pointers and as both numeric arguments. The
                 // locals are writable, and command 48 gets whatever command 15 left in listIndex.
                 c.effect->Command(15, &listIndex, &after, list, list);
                 c.effect->Command(15, nullptr, nullptr, list, list);
                 c.effect->Command(48, &listIndex, &value, list, list);
                 c.effect->Command(49, nullptr, nullptr, list, list);
                 c.effect->Command(40, nullptr, nullptr, list, 0.0);
                 EXPECT_EQ(0, c.effect->Command(44, nullptr, nullptr, list, 0.0));
                 EXPECT_TRUE(IsSaneText(
                     reinterpret_cast<const char*>(c.effect->Command(40, nullptr, nullptr, list, 0.0))));
                 c.effect->Command(44, const_cast<char*>(""), nullptr, list, 0.0);
             }
         }},
        {"menu request record that is not one",
         [](CArgumentCase& c) {
             unsigned char record[52];
             std::memset(record, 0xFF, sizeof record);
             EXPECT_EQ(0, c.effect->Command(39, record, nullptr, 0, 0.0));
             // Copies the three letters and their terminating zero; bytes 4 to 51 stay 0xFF. Only
             // the record without these letters has a fixed answer.
             std::memcpy(record, "FPM", 4);
             c.effect->Command(39, record, nullptr, INT_MIN, 0.0);
         }},
    };
}

class CommandArguments : public ::testing::TestWithParam<std::tuple<Subject, bool>> {};

} // namespace

TEST_P(CommandArguments, Multiplexer) {
    RunArgumentTable(std::get<0>(GetParam()), std::get<1>(GetParam()), CommandCalls());
}

INSTANTIATE_TEST_SUITE_P(AllEffects, CommandArguments,
                         ::testing::Combine(::testing::ValuesIn(AllSubjects()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Subject, bool>>& info) {
                             // Builds names such as "VolumePlaying". GoogleTest wants them unique
                             // and made of letters, digits and underscores, so SubjectName must
                             // keep to that.
                             return std::string(SubjectName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) ? "Playing" : "Idle");
                         });
