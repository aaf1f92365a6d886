// An animation of one observable property from a start to an end value.
#pragma once

#include "foundation/Property.h"
#include "foundation/SmartPointer.h"
#include "gui/animation/AnimationBaseEventSender.h"
#include "gui/animation/IAnimation.h"
#include "gui/animation/SmoothInterpolation.h"

namespace vqlibs {
namespace animation {

template <class T, class Owner>
class AnimationBase : public IAnimation, public AnimationBaseEventSender, public IPropertyListener {
    template <class X> using Prop = conceptual::Property<AnimationBase, X, 3>;

public:
    typedef conceptual::Property<Owner, T, 3> Target;
    typedef SmartPointer<IInterpolation<T>> InterpolationPtr;

    // Watches the target, so that its destruction ends the animation.
    explicit AnimationBase(Target* target)
        : m_self(nullptr), m_target(target), m_from(0), m_to(0), m_duration(0), m_delay(0), m_elapsed(0),
          m_repetitions(1), m_cycling(ECyclingBehavior::Stop), m_running(false), m_alive(true),
          m_fromGiven(false), m_outward(true), m_targetGone(target == nullptr), m_repetitionsGiven(false),
          m_interpolation(new SmoothInterpolation<T>()),
          From(&m_self, &AnimationBase::SetFrom, &AnimationBase::GetFrom),
          To(&m_self, &AnimationBase::SetTo, &AnimationBase::GetTo),
          Duration(&m_self, &AnimationBase::SetDuration, &AnimationBase::GetDuration),
          Delay(&m_self, &AnimationBase::SetDelay, &AnimationBase::GetDelay),
          CyclingBehavior(&m_self, &AnimationBase::SetCyclingBehavior, &AnimationBase::GetCyclingBehavior),
          Repetitions(&m_self, &AnimationBase::SetRepetitions, &AnimationBase::GetRepetitions),
          Name(&m_self, &AnimationBase::SetName, &AnimationBase::GetName),
          Interpolation(&m_self, &AnimationBase::SetInterpolation, &AnimationBase::GetInterpolation) {
        m_self = this;
        if (m_target) m_target->Add(this);
        if (target == nullptr) m_alive = false;
    }

    ~AnimationBase() override {
        if (!m_targetGone) m_target->Remove(this);
    }

    AnimationBase(const AnimationBase&) = delete;
    AnimationBase& operator=(const AnimationBase&) = delete;

    // IAnimation
    void Tick(timing::TimerEvent& event) override {
        unsigned int dt = event.elapsed;
        if (m_running && m_elapsed >= m_delay) {
            if (m_elapsed < m_delay + m_duration)
                StepPass(event, dt);
            else
                EndPass(event, dt);
        }
        m_elapsed += dt;
    }

    int Start() override {
        if (m_targetGone) return 0;
        m_elapsed = 0;
        if (m_fromGiven)
            m_target->Set(m_from);
        else
            m_from = m_target->Get();
        int result = m_interpolation ? m_interpolation->Init(m_from, m_to, m_duration) : 0;
        m_running = true;
        return result;
    }

    void Stop() override { m_running = false; }
    bool IsFinished() override { return !m_alive; }
    std::string GetName() override { return m_name; }

    // Leaving (or re-setting) ping-pong on the way out turns the animation back towards its start.
    void SetCyclingBehavior(ECyclingBehavior mode) override {
        if (m_outward && m_cycling == ECyclingBehavior::PingPong && !m_targetGone) {
            m_outward = false;
            m_to = m_from;
            m_from = m_target->Get();
            InitInterpolation();
        }
        m_cycling = mode;
    }

    // IPropertyListener: the target is gone; the animation ends without an event.
    void OnPropertyDestroyed() override {
        m_running = false;
        m_alive = false;
        m_targetGone = true;
    }

    T GetFrom() { return m_from; }
    void SetFrom(T value) {
        m_from = value;
        m_fromGiven = true;
    }
    T GetTo() { return m_to; }
    void SetTo(T value) { m_to = value; }
    unsigned int GetDuration() { return m_duration; }
    void SetDuration(unsigned int value) { m_duration = value; }
    unsigned int GetDelay() { return m_delay; }
    void SetDelay(unsigned int value) { m_delay = value; }
    ECyclingBehavior GetCyclingBehavior() { return m_cycling; }
    // The passes still to run; n repetitions are 2n passes (n out-and-back cycles of a ping-pong).
    unsigned int GetRepetitions() { return m_repetitions; }
    void SetRepetitions(unsigned int value) {
        m_repetitions = 2 * value;
        m_repetitionsGiven = true;
    }
    void SetName(std::string value) { m_name = value; }
    InterpolationPtr GetInterpolation() { return m_interpolation; }
    void SetInterpolation(InterpolationPtr value) { m_interpolation = value; }

private:
    void InitInterpolation() {
        if (m_interpolation) m_interpolation->Init(m_from, m_to, m_duration);
    }

    AnimationEvent MakeEvent(timing::TimerEvent& tick) {
        return AnimationEvent{m_name, "<empty>", m_elapsed, m_duration, m_delay, &tick};
    }

    // Adds the curve's change to the target's current value.
    void StepPass(timing::TimerEvent& event, unsigned int dt) {
        const T delta = m_interpolation ? m_interpolation->Step(event.previousTime, dt) : T(0);
        m_target->Set(static_cast<T>(m_target->Get() + delta));
        AnimationEvent step = MakeEvent(event);
        FireAnimationStep(step);
    }

    // Sets the exact end value, then starts the next pass or finishes.
    void EndPass(timing::TimerEvent& event, unsigned int& dt) {
        m_target->Set(m_to);
        if (m_repetitionsGiven) --m_repetitions;
        if (m_cycling == ECyclingBehavior::Restart) {
            m_target->Set(m_from);
            InitInterpolation();
            dt = m_delay - m_elapsed; // the next pass starts at once, without a second delay
        } else if (m_cycling == ECyclingBehavior::PingPong) {
            m_outward = !m_outward;
            m_to = m_from;
            m_from = m_target->Get();
            InitInterpolation();
            dt = m_delay - m_elapsed;
        } else {
            m_repetitions = 0;
        }
        if (m_repetitions == 0) {
            m_running = false;
            m_alive = false;
            AnimationEvent finished = MakeEvent(event);
            FireAnimationFinished(finished);
        }
    }

    AnimationBase* m_self;
    Target* m_target;
    T m_from;
    T m_to;
    unsigned int m_duration;
    unsigned int m_delay;
    unsigned int m_elapsed;
    unsigned int m_repetitions;
    ECyclingBehavior m_cycling;
    bool m_running;
    bool m_alive;
    bool m_fromGiven;
    bool m_outward;
    bool m_targetGone;
    bool m_repetitionsGiven;
    std::string m_name;
    InterpolationPtr m_interpolation;

public:
    Prop<T> From;
    Prop<T> To;
    Prop<unsigned int> Duration;
    Prop<unsigned int> Delay;
    Prop<ECyclingBehavior> CyclingBehavior;
    Prop<unsigned int> Repetitions;
    Prop<std::string> Name;
    Prop<InterpolationPtr> Interpolation;
};

} // namespace animation
} // namespace vqlibs
