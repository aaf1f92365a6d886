#include "gui/animation/AnimationBaseEventSender.h"

namespace vqlibs {
namespace animation {

void AnimationBaseEventSender::FireAnimationStep(AnimationEvent& event) {
    FireEach([&](IAnimationBaseEventListener* listener) { listener->OnAnimationStep(*this, event); });
}

void AnimationBaseEventSender::FireAnimationFinished(AnimationEvent& event) {
    FireEach([&](IAnimationBaseEventListener* listener) { listener->OnAnimationFinished(*this, event); });
}

} // namespace animation
} // namespace vqlibs
