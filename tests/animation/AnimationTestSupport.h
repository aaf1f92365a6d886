// Helpers of the animation tests: a property owner, hand-made ticks and a recording listener.
#pragma once

#include "gui/animation/AnimationBase.h"
#include "gui/animation/AnimationHelper.h"
#include "gui/animation/AnimationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Owns one animatable value and records every value set.
class Knob {
public:
    Knob() : Value(&m_self, &Knob::SetValue, &Knob::GetValue) { m_self = this; }
    virtual ~Knob() {}
    virtual void SetValue(short value) {
        m_value = value;
        history.push_back(value);
    }
    virtual short GetValue() { return m_value; }

    short m_value = 0;
    std::vector<short> history;

private:
    Knob* m_self = nullptr;

public:
    conceptual::Property<Knob, short, 3> Value;
};

typedef vqlibs::animation::AnimationBase<short, Knob> KnobAnimation;

// Counts the events of the animations it listens to; onStep runs inside each step event.
class EventLog : public vqlibs::animation::IAnimationBaseEventListener {
public:
    void OnAnimationStep(vqlibs::animation::AnimationBaseEventSender&,
                         vqlibs::animation::AnimationEvent& event) override {
        stepElapsed.push_back(event.elapsed);
        if (onStep) onStep();
    }
    void OnAnimationFinished(vqlibs::animation::AnimationBaseEventSender&,
                             vqlibs::animation::AnimationEvent& event) override {
        ++finished;
        lastName = event.name;
        lastDetail = event.detail;
    }

    std::vector<unsigned int> stepElapsed;
    int finished = 0;
    std::string lastName;
    std::string lastDetail;
    std::function<void()> onStep;
};

// A tick of dt milliseconds, as the driver's timer would deliver it.
inline vqlibs::timing::TimerEvent MakeTick(UINT32 dt, UINT32 previousTime = 1000) {
    return vqlibs::timing::TimerEvent{dt, previousTime, 30};
}

// Ticks the driver's manager by hand, count times dt milliseconds.
inline void DriveTicks(vqlibs::animation::AnimationManager& manager, int count, UINT32 dt = 30) {
    for (int i = 0; i < count; ++i) {
        vqlibs::timing::TimerEvent tick = MakeTick(dt, 1000 + i * dt);
        manager.Tick(tick);
    }
}

// Dispatches what is queued for this thread's windows now.
void PumpPending();
// Dispatches messages until done() or the deadline; returns done().
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);
