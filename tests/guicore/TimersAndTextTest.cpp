/*
 * Checks four small library services: the elapsed-time timer, the single timer object, the text
 * exception and the font substitution hook. The cases are independent, except that the timer
 * object and the substitution switch are state shared by the whole process.
 */
#include "GuiCoreTestSupport.h"
#include "gui/core/VQFontSubstitution.h"
#include "gui/core/VQHighPerformanceTimer.h"
#include "gui/core/VQTextException.h"
#include "gui/core/VQTimerObject.h"
#include "gui/skins/VQGUIUtils.h"

#include <chrono>
#include <cstring>
#include <string>

namespace {

TEST(HighPerformanceTimer, EachCallMeasuresSinceThePreviousOne) {
    // Bounded by a clock of its own, not by how fast the machine is: a busy one may pause us anywhere.
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    // Allows for the two clocks not agreeing exactly.
    const double slack = 0.002;
    CVQHighPerformanceTimer timer;
    const Clock::time_point t0 = Clock::now();
    // Sets the starting point; its result is of no use. The first interval lies between t0 and t2,
    // the second between t1 and t3, so those spans are upper bounds.
    timer.GetElapsed();
    ::Sleep(40);
    const Clock::time_point t1 = Clock::now();
    const double first = timer.GetElapsed();
    const Clock::time_point t2 = Clock::now();
    const double second = timer.GetElapsed();
    const Clock::time_point t3 = Clock::now();
    // Below the 40 ms slept, since Sleep may end slightly early.
    EXPECT_GE(first, 0.035);
    EXPECT_LE(first, seconds(t2 - t0) + slack);
    // Counted from the first call on, the second would hold the 40 ms before t1 too.
    EXPECT_LE(second, seconds(t3 - t1) + slack);
}

TEST(TimerObject, TheLibraryHoldsTheOnlyInstance) {
    // The GUI utilities made it at load.
    ASSERT_NE(nullptr, GetTimerObject());
    EXPECT_EQ(1u, CVQTimerObject::GetInstanceCount());
    EXPECT_TRUE(CVQTimerObject::HasTimerMap());
    try {
        CVQTimerObject second;
        ADD_FAILURE() << "a second instance was made";
    } catch (const CVQTextException& e) {
        EXPECT_EQ("CVQTimerObject::CVQTimerObject (): More than one instance requested. \n", e.GetText());
    }
    EXPECT_EQ(1u, CVQTimerObject::GetInstanceCount());
    EXPECT_NE(nullptr, GetDIBList());
}

TEST(TextException, FormatsAndCutsItsText) {
    CVQTextException e("%s %d", "value", 12);
    EXPECT_EQ("value 12", e.GetText());
    // Longer than kMaxText, so the cut also loses the exclamation mark.
    const std::string longText(700, 'x');
    CVQTextException cut("%s!", longText.c_str());
    EXPECT_EQ(std::string(CVQTextException::kMaxText, 'x'), cut.GetText());
    CVQTextException copy(cut);
    EXPECT_EQ(cut.GetText(), copy.GetText());
}

TEST(FontSubstitution, TheHookLeavesEveryFontAsItIs) {
    for (short onOff : {short(0), short(1)}) {
        g_nVQFontSubstitution = onOff;
        for (const char* face : {"", "Arial"}) {
            LOGFONTA font;
            // Fills the bytes behind the face's terminator too, so a write anywhere in the
            // structure shows in the comparison.
            std::memset(&font, 0x3C, sizeof font);
            std::strcpy(font.lfFaceName, face);
            LOGFONTA before = font;
            EXPECT_FALSE(SubstituteFontFace(NULL, &font, true, 0, 0));
            EXPECT_EQ(0, std::memcmp(&before, &font, sizeof font)) << "face '" << face << "'";
        }
    }
    g_nVQFontSubstitution = 0;
    // A missing font is answered with false as well.
    EXPECT_FALSE(SubstituteFontFace(NULL, nullptr, true, 0, 0));
}

} // namespace
