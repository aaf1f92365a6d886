// The list of running animations, ticked by the animation driver.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/animation/IAnimation.h"

#include <string>
#include <vector>

namespace vqlibs {
namespace animation {

class AnimationManager {
public:
    typedef SmartPointer<IAnimation> AnimationPtr;

    AnimationManager() = default;
    AnimationManager(const AnimationManager&) = delete;
    AnimationManager& operator=(const AnimationManager&) = delete;
    virtual ~AnimationManager() {}

    // Drops the finished animations, takes in the ones added since the last tick, and ticks each.
    virtual void Tick(timing::TimerEvent& event);
    // Starts the animation; it is ticked from the next tick on. With replace, an animation of the same
    // name is dropped first, without a finished event.
    virtual void Add(AnimationPtr animation, bool replace);
    virtual bool RemoveByName(const std::string& name);
    // Only the active list is searched.
    virtual bool Remove(AnimationPtr animation);
    // Lets the animation of that name end with its current pass.
    virtual bool FinishByName(const std::string& name);
    virtual bool Contains(AnimationPtr animation);
    virtual bool ContainsName(const std::string& name);
    virtual void Clear();
    // No animation running or waiting for its first tick.
    bool IsEmpty() const { return m_active.empty() && m_added.empty(); }

private:
    typedef std::vector<AnimationPtr> List;
    static List::iterator FindName(List& list, const std::string& name);
    static List::iterator FindObject(List& list, IAnimation* animation);
    // The first animation of that name, active first, with its list; false when there is none.
    bool FindByName(const std::string& name, List*& list, List::iterator& found);

    List m_active;
    List m_added;
};

} // namespace animation
} // namespace vqlibs
