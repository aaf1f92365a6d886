// What the animation manager drives.
#pragma once

#include "gui/graphics/WindowsTimer.h"

#include <string>

namespace vqlibs {
namespace animation {

// What an animation does at the end of a pass.
enum ECyclingBehavior { Stop = 1, Restart = 2, PingPong = 3 };

class IAnimation {
public:
    virtual ~IAnimation() {}
    virtual void Tick(timing::TimerEvent& event) = 0;
    virtual int Start() = 0;
    // Pauses: the animation stays where it is and is not finished.
    virtual void Stop() = 0;
    virtual bool IsFinished() = 0;
    virtual std::string GetName() = 0;
    virtual void SetCyclingBehavior(ECyclingBehavior mode) = 0;
};

} // namespace animation
} // namespace vqlibs
