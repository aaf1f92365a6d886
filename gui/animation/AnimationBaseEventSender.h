// Step and end events of an animation, and the list that sends them.
#pragma once

#include "gui/graphics/FiringListenerAccu.h"
#include "gui/graphics/WindowsTimer.h"

#include <string>

namespace vqlibs {
namespace animation {

struct AnimationEvent {
    std::string name;
    std::string detail;   // always "<empty>"
    unsigned int elapsed; // ms since Start, before this tick
    unsigned int duration;
    unsigned int delay;
    timing::TimerEvent* tick;
};

class AnimationBaseEventSender;

class IAnimationBaseEventListener {
public:
    virtual ~IAnimationBaseEventListener() {}
    virtual void OnAnimationStep(AnimationBaseEventSender& sender, AnimationEvent& event) = 0;
    virtual void OnAnimationFinished(AnimationBaseEventSender& sender, AnimationEvent& event) = 0;
};

class AnimationBaseEventSender : public CFiringListenerAccu<IAnimationBaseEventListener> {
public:
    void FireAnimationStep(AnimationEvent& event);
    void FireAnimationFinished(AnimationEvent& event);
};

} // namespace animation
} // namespace vqlibs
