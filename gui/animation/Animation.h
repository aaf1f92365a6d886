// The handle through which callers set up and start a property animation.
#pragma once

#include "gui/animation/AnimationBase.h"
#include "gui/animation/AnimationHelper.h"

namespace vqlibs {
namespace animation {

// Its properties forward to the animation it made. Once started, the animation belongs to the driver's
// manager and runs to its end whether or not the handle still exists.
template <class T, class Owner> class Animation {
    template <class X> using Prop = conceptual::Property<Animation, X, 3>;

public:
    typedef AnimationBase<T, Owner> Base;
    typedef typename Base::InterpolationPtr InterpolationPtr;

    explicit Animation(typename Base::Target* target)
        : m_self(nullptr), m_base(new Base(target)), From(&m_self, &Animation::SetFrom, &Animation::GetFrom),
          To(&m_self, &Animation::SetTo, &Animation::GetTo),
          Duration(&m_self, &Animation::SetDuration, &Animation::GetDuration),
          Delay(&m_self, &Animation::SetDelay, &Animation::GetDelay),
          CyclingBehavior(&m_self, &Animation::SetCyclingBehavior, &Animation::GetCyclingBehavior),
          Repetitions(&m_self, &Animation::SetRepetitions, &Animation::GetRepetitions),
          Name(&m_self, &Animation::SetName, &Animation::GetName),
          Interpolation(&m_self, &Animation::SetInterpolation, &Animation::GetInterpolation) {
        m_self = this;
    }
    virtual ~Animation() {}
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    virtual void Start(SmartPointer<AnimationHelper> driver, bool replace) {
        if (!driver) return;
        SmartPointer<AnimationManager> manager = driver->GetManager();
        if (manager) manager->Add(SmartPointer<IAnimation>(m_base), replace);
    }
    // On the process's driver, made on first use.
    virtual void Start(bool replace) { Start(AnimationHelper::GetInstance(), replace); }
    virtual void Stop() { m_base->Stop(); }

    virtual T GetFrom() { return m_base->From; }
    virtual void SetFrom(T value) { m_base->From = value; }
    virtual T GetTo() { return m_base->To; }
    virtual void SetTo(T value) { m_base->To = value; }
    virtual unsigned int GetDuration() { return m_base->Duration; }
    virtual void SetDuration(unsigned int value) { m_base->Duration = value; }
    virtual unsigned int GetDelay() { return m_base->Delay; }
    virtual void SetDelay(unsigned int value) { m_base->Delay = value; }
    virtual unsigned int GetRepetitions() { return m_base->Repetitions; }
    virtual void SetRepetitions(unsigned int value) { m_base->Repetitions = value; }
    virtual ECyclingBehavior GetCyclingBehavior() { return m_base->CyclingBehavior; }
    virtual void SetCyclingBehavior(ECyclingBehavior value) { m_base->CyclingBehavior = value; }
    virtual std::string GetName() { return m_base->Name; }
    virtual void SetName(std::string value) { m_base->Name = value; }
    virtual InterpolationPtr GetInterpolation() { return m_base->Interpolation; }
    virtual void SetInterpolation(InterpolationPtr value) { m_base->Interpolation = value; }

    // The animation itself, for listening to its events.
    SmartPointer<Base> GetAnimation() const { return m_base; }

private:
    Animation* m_self;
    SmartPointer<Base> m_base;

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
