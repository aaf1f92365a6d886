#include "AnimationTestSupport.h"

#include "gui/animation/Animation.h"

#include <algorithm>
#include <memory>

using vqlibs::animation::AnimationManager;
using vqlibs::animation::ECyclingBehavior;
using vqlibs::animation::SmoothInterpolation;

namespace {

SmartPointer<KnobAnimation> MakeAnimation(Knob& knob, short to, unsigned int duration,
                                          const char* name = "knob") {
    SmartPointer<KnobAnimation> animation(new KnobAnimation(&knob.Value));
    animation->To = to;
    animation->Duration = duration;
    animation->Name = std::string(name);
    return animation;
}

// Every pass lasts 60 ms and is ticked every 30 ms, so each step lands on an exact point of the curve.
struct AnimationCase {
    const char* what;
    short start;
    std::function<void(KnobAnimation&)> setup;
    int ticks;
    short end;
    bool finished;
    int finishedEvents;
    int steps; // -1: not checked
    short first;
    int firstSetTick; // 0: set by Start
    short peak;
};

TEST(Animation, TableOfDrivenAnimations) {
    const AnimationCase cases[] = {
        {"duration 0 ends at To on its first tick", 10, [](KnobAnimation& a) { a.Duration = 0u; }, 1, 50,
         true, 1, 0, 50, 1, 50},
        {"without From it starts from the current value", 30, [](KnobAnimation& a) { a.To = short(90); }, 3,
         90, true, 1, 2, 60, 1, 90},
        {"with From the target jumps to it at Start", 30,
         [](KnobAnimation& a) {
             a.From = short(0);
             a.To = short(90);
         },
         3, 90, true, 1, 2, 0, 0, 90},
        {"going down", 100, [](KnobAnimation& a) { a.To = short(20); }, 3, 20, true, 1, 2, 60, 1, 60},
        {"cycling Stop runs one pass whatever the repetitions", 0,
         [](KnobAnimation& a) { a.Repetitions = 3u; }, 3, 50, true, 1, 2, 25, 1, 50},
        {"ping-pong with one repetition goes out and back", 0,
         [](KnobAnimation& a) {
             a.CyclingBehavior = ECyclingBehavior::PingPong;
             a.Repetitions = 1u;
         },
         6, 0, true, 1, 4, 25, 1, 50},
        {"ping-pong with 0 repetitions never finishes", 0,
         [](KnobAnimation& a) {
             a.CyclingBehavior = ECyclingBehavior::PingPong;
             a.Repetitions = 0u;
         },
         36, 0, false, 0, -1, 25, 1, 50},
        {"restart without repetitions never finishes", 0,
         [](KnobAnimation& a) { a.CyclingBehavior = ECyclingBehavior::Restart; }, 36, 0, false, 0, -1, 25, 1,
         50},
        {"restart with one repetition runs two passes", 0,
         [](KnobAnimation& a) {
             a.CyclingBehavior = ECyclingBehavior::Restart;
             a.Repetitions = 1u;
         },
         6, 0, true, 1, 4, 25, 1, 50},
        {"a delay holds the value", 5,
         [](KnobAnimation& a) {
             a.To = short(65);
             a.Delay = 60u;
         },
         5, 65, true, 1, 2, 35, 3, 65},
    };
    for (const AnimationCase& c : cases) {
        SCOPED_TRACE(c.what);
        Knob knob;
        knob.m_value = c.start;
        AnimationManager manager;
        SmartPointer<KnobAnimation> animation = MakeAnimation(knob, 50, 60);
        c.setup(*animation);
        EventLog log;
        animation->Add(&log);
        manager.Add(SmartPointer<vqlibs::animation::IAnimation>(animation), false);

        int firstSetTick = knob.history.empty() ? -1 : 0;
        for (int tick = 1; tick <= c.ticks; ++tick) {
            DriveTicks(manager, 1);
            if (firstSetTick < 0 && !knob.history.empty()) firstSetTick = tick;
        }
        EXPECT_EQ(c.end, knob.m_value);
        EXPECT_EQ(c.finished, animation->IsFinished());
        EXPECT_EQ(c.finishedEvents, log.finished);
        if (c.steps >= 0) {
            EXPECT_EQ(c.steps, static_cast<int>(log.stepElapsed.size()));
        }
        ASSERT_FALSE(knob.history.empty());
        EXPECT_EQ(c.first, knob.history.front());
        EXPECT_EQ(c.firstSetTick, firstSetTick);
        EXPECT_EQ(c.peak, *std::max_element(knob.history.begin(), knob.history.end()));
        if (c.finished) {
            // Dropped at the tick after the one that finished it, and never touched again.
            DriveTicks(manager, 1);
            EXPECT_FALSE(manager.ContainsName("knob"));
            const size_t seen = knob.history.size();
            DriveTicks(manager, 3);
            EXPECT_EQ(seen, knob.history.size());
        }
    }
}

TEST(Animation, EventsReportTheTimeBeforeTheirTick) {
    Knob knob;
    AnimationManager manager;
    SmartPointer<KnobAnimation> animation = MakeAnimation(knob, 60, 60);
    animation->Delay = 30u;
    EventLog log;
    animation->Add(&log);
    manager.Add(SmartPointer<vqlibs::animation::IAnimation>(animation), false);
    DriveTicks(manager, 4);
    // Steps at 30 and 60 ms; the tick at 90 ms ends the pass with a finished event and no step.
    EXPECT_EQ((std::vector<unsigned int>{30, 60}), log.stepElapsed);
    EXPECT_EQ(1, log.finished);
    EXPECT_EQ("knob", log.lastName);
    EXPECT_EQ("<empty>", log.lastDetail);
}

TEST(Animation, StopPausesWithoutFinishing) {
    Knob knob;
    AnimationManager manager;
    SmartPointer<KnobAnimation> animation = MakeAnimation(knob, 100, 120);
    SmartPointer<vqlibs::animation::IAnimation> shared(animation);
    manager.Add(shared, false);
    DriveTicks(manager, 2);
    const short paused = knob.m_value;
    EXPECT_GT(paused, 0);
    animation->Stop();
    DriveTicks(manager, 10);
    EXPECT_EQ(paused, knob.m_value);
    EXPECT_FALSE(animation->IsFinished());
    EXPECT_TRUE(manager.Contains(shared));

    // Started again it runs a whole new pass from where it stood.
    animation->Start();
    DriveTicks(manager, 5);
    EXPECT_EQ(100, knob.m_value);
    EXPECT_TRUE(animation->IsFinished());
}

TEST(Animation, DestroyedTargetEndsTheAnimationSilently) {
    std::unique_ptr<Knob> knob(new Knob());
    AnimationManager manager;
    SmartPointer<KnobAnimation> animation = MakeAnimation(*knob, 100, 300);
    SmartPointer<vqlibs::animation::IAnimation> shared(animation);
    EventLog log;
    animation->Add(&log);
    manager.Add(shared, false);
    DriveTicks(manager, 2);
    const size_t steps = log.stepElapsed.size();
    knob.reset();

    EXPECT_TRUE(animation->IsFinished());
    DriveTicks(manager, 1);
    EXPECT_EQ(steps, log.stepElapsed.size());
    EXPECT_EQ(0, log.finished);
    EXPECT_FALSE(manager.Contains(shared));
    // Neither a new start nor turning the cycle touches the gone target.
    animation->SetCyclingBehavior(ECyclingBehavior::PingPong);
    animation->SetCyclingBehavior(ECyclingBehavior::Stop);
    animation->Start();
    vqlibs::timing::TimerEvent tick = MakeTick(30);
    animation->Tick(tick);
    EXPECT_TRUE(animation->IsFinished());
}

TEST(Animation, ReplaceDropsTheOldAnimationWithoutAFinishedEvent) {
    Knob knob;
    AnimationManager manager;
    SmartPointer<KnobAnimation> first = MakeAnimation(knob, 100, 120);
    EventLog firstLog;
    first->Add(&firstLog);
    manager.Add(SmartPointer<vqlibs::animation::IAnimation>(first), false);
    DriveTicks(manager, 2);
    const short reached = knob.m_value;

    SmartPointer<KnobAnimation> second = MakeAnimation(knob, -40, 60);
    manager.Add(SmartPointer<vqlibs::animation::IAnimation>(second), true);
    EXPECT_EQ(reached, second->From.Get()); // from the value reached so far
    DriveTicks(manager, 5);
    EXPECT_EQ(0, firstLog.finished);
    EXPECT_FALSE(manager.Contains(SmartPointer<vqlibs::animation::IAnimation>(first)));
    EXPECT_EQ(-40, knob.m_value);
    EXPECT_TRUE(second->IsFinished());
}

TEST(Animation, ListenersMayChangeTheManagerDuringATick) {
    struct Change {
        const char* what;
        std::function<void(AnimationManager&, Knob&)> change;
        bool otherTicked; // in the same tick, after the one whose listener changed the manager
    };
    const Change changes[] = {
        {"clear", [](AnimationManager& m, Knob&) { m.Clear(); }, false},
        {"remove the other", [](AnimationManager& m, Knob&) { m.RemoveByName("other"); }, false},
        {"remove itself", [](AnimationManager& m, Knob&) { m.RemoveByName("first"); }, true},
        {"add with replace",
         [](AnimationManager& m, Knob& k) {
             m.Add(SmartPointer<vqlibs::animation::IAnimation>(MakeAnimation(k, 7, 60, "other")), true);
         },
         false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        AnimationManager manager;
        Knob first;
        Knob other;
        SmartPointer<KnobAnimation> a = MakeAnimation(first, 100, 120, "first");
        SmartPointer<KnobAnimation> b = MakeAnimation(other, 100, 120, "other");
        EventLog log;
        bool changed = false;
        log.onStep = [&] {
            if (changed) return;
            changed = true;
            c.change(manager, other);
        };
        a->Add(&log);
        manager.Add(SmartPointer<vqlibs::animation::IAnimation>(a), false);
        manager.Add(SmartPointer<vqlibs::animation::IAnimation>(b), false);
        DriveTicks(manager, 1);
        // An animation dropped before its turn is not ticked; one still there is.
        EXPECT_EQ(c.otherTicked, !other.history.empty());
        DriveTicks(manager, 6);
    }
}

TEST(Animation, FinishByNameTurnsAPingPongBack) {
    Knob knob;
    AnimationManager manager;
    SmartPointer<KnobAnimation> animation = MakeAnimation(knob, 100, 120);
    animation->CyclingBehavior = ECyclingBehavior::PingPong;
    EventLog log;
    animation->Add(&log);
    manager.Add(SmartPointer<vqlibs::animation::IAnimation>(animation), false);
    DriveTicks(manager, 2);
    const short turned = knob.m_value;
    ASSERT_GT(turned, 0);
    ASSERT_LT(turned, 100);

    EXPECT_TRUE(manager.FinishByName("knob"));
    EXPECT_FALSE(manager.FinishByName("none"));
    DriveTicks(manager, 6);
    EXPECT_EQ(0, knob.m_value);
    EXPECT_EQ(turned, *std::max_element(knob.history.begin(), knob.history.end()));
    EXPECT_EQ(1, log.finished);
}

TEST(Animation, HandleStartsOnTheDriverAndMayGoAway) {
    vqlibs::animation::AnimationHelper::ReleaseInstance();
    SmartPointer<vqlibs::animation::AnimationHelper> driver =
        vqlibs::animation::AnimationHelper::GetInstance();
    driver->GetTimer()->Stop();
    Knob knob;
    {
        vqlibs::animation::Animation<short, Knob> handle(&knob.Value);
        handle.Name = std::string("handle");
        handle.To = short(80);
        handle.Duration = 60u;
        handle.Start(true);
        EXPECT_TRUE(driver->GetManager()->ContainsName("handle"));
    }
    for (int i = 0; i < 4; ++i) {
        vqlibs::timing::TimerEvent tick = MakeTick(30);
        driver->OnTimer(tick);
    }
    EXPECT_EQ(80, knob.m_value);
    driver.Release();
    vqlibs::animation::AnimationHelper::ReleaseInstance();
}

TEST(SmoothInterpolation, EasesAlongAHalfSineAndStaysAtTheEnd) {
    struct Case {
        short from;
        short to;
        std::vector<int> offsets; // from `from`, after each 50 ms of a 200 ms curve, then past its end
    };
    const Case cases[] = {
        {0, 100, {14, 50, 85, 100, 100}},
        {100, 0, {-14, -50, -85, -100, -100}},
        {-32000, 32000, {9372, 32000, 54627, 64000, 64000}},
    };
    for (const Case& c : cases) {
        SmoothInterpolation<short> curve;
        EXPECT_EQ(0, curve.Init(c.from, c.to, 200));
        int sum = 0;
        for (int expected : c.offsets) {
            sum += curve.Step(0, 50);
            EXPECT_EQ(expected, sum);
        }
    }
    SmoothInterpolation<short> instant;
    instant.Init(3, 9, 0);
    EXPECT_EQ(6, instant.Step(0, 0));
}

} // namespace
