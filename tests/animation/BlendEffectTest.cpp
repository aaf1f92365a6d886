/*
 * Feeds timer ticks by hand to the process-wide AnimationHelper and reads each window's opacity
 * back from Windows, so fades can be checked without waiting. A test prepares a hidden overlay,
 * puts an effect on it, calls Show or Hide and then drives time forward. The fixture renews the
 * shared driver around every test. Some tests also destroy the effect or give up the window
 * midway, to see what keeps a fade running.
 */
#include "AnimationTestSupport.h"

#include "gui/animation/VQDecorationWindowBlendEffect.h"

#include <cstring>
#include <new>
#include <string>

using vqlibs::animation::AnimationHelper;

namespace {

// The process's driver with its timer stopped: only the ticks a test makes drive the fades.
class BlendEffect : public ::testing::Test {
protected:
    void SetUp() override {
        // An instance left from earlier code could bring its own fades along, so it goes before a
        // new one is fetched.
        AnimationHelper::ReleaseInstance();
        m_driver = AnimationHelper::GetInstance();
        m_driver->GetTimer()->Stop();
    }
    void TearDown() override {
        m_driver.Release();
        AnimationHelper::ReleaseInstance();
    }

    // ms of driven time in 30 ms ticks.
    void Drive(unsigned int ms) {
        // The number of ticks is rounded up: 60 gives two, while 100 would give four, that is 120
        // ms. m_now runs on between calls, so time does not jump back within a test.
        for (unsigned int t = 0; t < ms; t += 30) {
            vqlibs::timing::TimerEvent tick = MakeTick(30, m_now);
            m_now += 30;
            m_driver->OnTimer(tick);
        }
    }

    // A hidden, transparent overlay as the dialogs prepare it.
    static SmartPointer<CVQ_DecorationWindow> MakeOverlay() {
        SmartPointer<CVQ_DecorationWindow> window(new CVQ_DecorationWindow(nullptr));
        window->ShowWindow(SW_HIDE);
        window->Opacity = short(0);
        window->Size = CVQSize<int>(20, 20);
        return window;
    }

    // Asks Windows rather than the window's Opacity property. GetLayeredWindowAttributes succeeds
    // only for a layered window set up through SetLayeredWindowAttributes. The checks are EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    static int Alpha(CVQ_DecorationWindow& window) {
        BYTE alpha = 0;
        DWORD flags = 0;
        EXPECT_TRUE(::GetLayeredWindowAttributes(window.GetSafeHwnd(), NULL, &alpha, &flags));
        EXPECT_EQ(0u, flags & LWA_COLORKEY);
        return alpha;
    }

    SmartPointer<AnimationHelper> m_driver;
    UINT32 m_now = 5000;
};

TEST_F(BlendEffect, ShowFadesInToTheShowOpacityInAbout200ms) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    CVQDecorationWindowBlendEffect effect(window, false);
    EXPECT_EQ(100, effect.ShowOpacity.Get());
    EXPECT_EQ(200u, effect.ShowDuration.Get());
    EXPECT_EQ(200u, effect.HideDuration.Get());
    EXPECT_TRUE(effect.Animated.Get());

    effect.Show();
    EXPECT_TRUE(window->IsWindowVisible());
    int previous = Alpha(*window);
    // Six ticks make 180 ms, short of the 200 ms duration, so the opacity may rise but must not
    // arrive yet.
    for (int i = 0; i < 6; ++i) {
        Drive(30);
        const int alpha = Alpha(*window);
        EXPECT_GE(alpha, previous);
        EXPECT_LT(alpha, 100);
        previous = alpha;
    }
    EXPECT_GT(previous, 80);
    Drive(60);
    EXPECT_EQ(100, Alpha(*window));
    // Step events at 0 .. 180 ms; the pass of 200 ms takes 200 / 30 whole ticks.
    EXPECT_EQ(7.0, effect.StepCount.Get());
    // One less than StepCount, because the seven steps include the one at time 0.
    EXPECT_EQ(6.0, effect.ExpectedStepCount.Get());
    Drive(300);
    EXPECT_EQ(100, Alpha(*window));
    EXPECT_TRUE(window->IsWindowVisible());
}

// The fade-out takes its full 200 ms although it starts from a partly shown window: 180 ms after
// Hide the window is still visible, and by 240 ms it is transparent and hidden.
TEST_F(BlendEffect, HideDuringAFadeGoesOnFromTheCurrentValueAndHidesAtTheEnd) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    CVQDecorationWindowBlendEffect effect(window, false);
    effect.Show();
    Drive(90);
    const int reached = Alpha(*window);
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 100);

    effect.Hide();
    Drive(30);
    const int first = Alpha(*window);
    EXPECT_LE(first, reached);
    EXPECT_GT(first, 0);
    Drive(150);
    EXPECT_TRUE(window->IsWindowVisible());
    Drive(60);
    EXPECT_EQ(0, Alpha(*window));
    EXPECT_FALSE(window->IsWindowVisible());
}

// A finished fade-out hides the window. Show has to cancel that ending together with the fade, or
// the window would vanish during the last 300 ms.
TEST_F(BlendEffect, ShowDuringAFadeOutKeepsTheWindow) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    CVQDecorationWindowBlendEffect effect(window, false);
    effect.Show();
    Drive(300);
    effect.Hide();
    Drive(90);
    effect.Show();
    Drive(300);
    EXPECT_EQ(100, Alpha(*window));
    EXPECT_TRUE(window->IsWindowVisible());
}

TEST_F(BlendEffect, TwoWindowsFadeAtTheSameTime) {
    SmartPointer<CVQ_DecorationWindow> first = MakeOverlay();
    SmartPointer<CVQ_DecorationWindow> second = MakeOverlay();
    CVQDecorationWindowBlendEffect firstEffect(first, false);
    CVQDecorationWindowBlendEffect secondEffect(second, false);
    // The manager looks animations up by name, so effects that run side by side need different
    // ones.
    EXPECT_NE(firstEffect.GetAnimationName(), secondEffect.GetAnimationName());
    firstEffect.Show();
    Drive(60);
    secondEffect.ShowOpacity = static_cast<unsigned char>(180);
    secondEffect.Show();
    Drive(300);
    EXPECT_EQ(100, Alpha(*first));
    EXPECT_EQ(180, Alpha(*second));

    firstEffect.Hide();
    Drive(60);
    secondEffect.Hide();
    Drive(300);
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_FALSE(second->IsWindowVisible());
}

TEST_F(BlendEffect, WithoutAnimationTheOpacitySwitchesAtOnce) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    CVQDecorationWindowBlendEffect effect(window, false);
    effect.Show();
    Drive(60); // a fade in progress must not change the opacity afterwards
    effect.Animated = false;
    effect.Hide();
    EXPECT_EQ(0, Alpha(*window));
    effect.Show();
    EXPECT_EQ(100, Alpha(*window));
    effect.Hide();
    // Long enough for the fade begun before Animated was switched off; had it survived, the
    // opacity would climb again. The window stays visible, since Hide without animation changes
    // the opacity alone.
    Drive(300);
    EXPECT_EQ(0, Alpha(*window));
    EXPECT_TRUE(window->IsWindowVisible());
}

TEST_F(BlendEffect, AWindowThatOutlivesItsEffectFadesOnAlone) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    // The effect's memory is wiped after its destructor: a call into it would crash.
    alignas(CVQDecorationWindowBlendEffect) unsigned char storage[sizeof(CVQDecorationWindowBlendEffect)];
    // Placement new with an explicit destructor call separates the end of the object from the end
    // of its memory, which a plain local could not do.
    CVQDecorationWindowBlendEffect* effect = new (storage) CVQDecorationWindowBlendEffect(window, false);
    effect->Show();
    Drive(60);
    effect->~CVQDecorationWindowBlendEffect();
    std::memset(storage, 0, sizeof storage);
    Drive(300);
    EXPECT_EQ(100, Alpha(*window));
}

TEST_F(BlendEffect, HideOnDestroyHidesAShownWindow) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    {
        // With true the destructor hides the window at once: no tick is made between the end of
        // the scope and the first checks.
        CVQDecorationWindowBlendEffect effect(window, true);
        effect.Show();
        Drive(60);
    }
    EXPECT_FALSE(window->IsWindowVisible());
    EXPECT_EQ(0, Alpha(*window));
    Drive(300);
    EXPECT_EQ(0, Alpha(*window));
}

TEST_F(BlendEffect, TheLastShareOfTheWindowEndsItsFade) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    std::string name;
    {
        CVQDecorationWindowBlendEffect effect(window, false);
        name = effect.GetAnimationName();
        effect.Show();
        // The test gives up its own share, so the effect now keeps the window, and with it the
        // fade, alive. Once the effect is gone too, a single tick makes the manager drop the fade.
        window.Release();
        Drive(60);
        EXPECT_TRUE(m_driver->GetManager()->ContainsName(name));
    }
    Drive(30);
    EXPECT_FALSE(m_driver->GetManager()->ContainsName(name));
}

TEST_F(BlendEffect, WithoutAWindowNothingHappens) {
    // Passing true sends the destructor down its hiding path without a window as well.
    CVQDecorationWindowBlendEffect effect(SmartPointer<CVQ_DecorationWindow>(), true);
    effect.Show();
    effect.Hide();
    Drive(300);
    EXPECT_EQ(0.0, effect.StepCount.Get());
}

} // namespace

TEST_F(BlendEffect, TheEffectUsesTheDriverUntilItGoesAfterItsFade) {
    SmartPointer<CVQ_DecorationWindow> window = MakeOverlay();
    {
        CVQDecorationWindowBlendEffect effect(window, false);
        effect.Show();
        Drive(300);
        EXPECT_EQ(m_driver.Get(), AnimationHelper::FindInstance().Get());
    }
    // m_driver still holds its share here, so the fixture does not count as a user: FindInstance
    // comes back empty once the effect is gone.
    EXPECT_TRUE(AnimationHelper::FindInstance().IsNull()) << "released with its last user";
}
