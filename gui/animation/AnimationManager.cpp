/*
 * Runs named animations from two lists: Add puts an entry in the added list, and Tick moves it to
 * the active list before ticking it. Code reached from an animation may call the manager again, so
 * Tick walks a copy, and single removals hold a share until the list is consistent.
 */
#include "gui/animation/AnimationManager.h"

#include <algorithm>

namespace vqlibs {
namespace animation {

AnimationManager::List::iterator AnimationManager::FindName(List& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(),
                        [&name](const AnimationPtr& entry) { return entry->GetName() == name; });
}

AnimationManager::List::iterator AnimationManager::FindObject(List& list, IAnimation* animation) {
    return std::find_if(list.begin(), list.end(),
                        [animation](const AnimationPtr& entry) { return entry.Get() == animation; });
}

// With the same name in both lists the active entry wins. The iterator is valid only for the list
// returned with it, so a caller must erase from that list.
bool AnimationManager::FindByName(const std::string& name, List*& list, List::iterator& found) {
    for (List* candidate : {&m_active, &m_added}) {
        found = FindName(*candidate, name);
        if (found != candidate->end()) {
            list = candidate;
            return true;
        }
    }
    return false;
}

void AnimationManager::Tick(timing::TimerEvent& event) {
    m_active.erase(std::remove_if(m_active.begin(), m_active.end(),
                                  [](const AnimationPtr& entry) { return entry->IsFinished(); }),
                   m_active.end());
    m_active.insert(m_active.end(), m_added.begin(), m_added.end());
    m_added.clear();
    // Listeners run inside the ticks and may add, remove or clear: walk a copy (its shares keep every
    // animation alive through its tick) and skip the ones removed meanwhile.
    const List walk = m_active;
    for (const AnimationPtr& animation : walk) {
        // Compares addresses in the live list, not the copy. An animation added by a listener
        // during this loop goes to the added list and waits for the next tick.
        if (FindObject(m_active, animation.Get()) == m_active.end()) continue;
        animation->Tick(event);
    }
}

bool AnimationManager::IsIdle() const {
    // Finished animations stay in the active list until the next tick drops them, so they count as
    // idle here although IsEmpty still reports false.
    return m_added.empty() && std::all_of(m_active.begin(), m_active.end(),
                                          [](const AnimationPtr& entry) { return entry->IsFinished(); });
}

void AnimationManager::Add(AnimationPtr animation, bool replace) {
    if (!animation) return;
    // Must come before the push, or the search by name could find the new entry itself. One
    // matching entry is removed, not every entry of that name.
    if (replace) RemoveByName(animation->GetName());
    // Listed before Start runs, so code reached from Start already finds it by name.
    m_added.push_back(animation);
    animation->Start();
}

bool AnimationManager::RemoveByName(const std::string& name) {
    List* list = nullptr;
    List::iterator found;
    if (!FindByName(name, list, found)) return false;
    // Released outside the list: its destruction may reach back into the manager.
    AnimationPtr removed = *found;
    list->erase(found);
    return true;
}

bool AnimationManager::Remove(AnimationPtr animation) {
    List::iterator found = FindObject(m_active, animation.Get());
    if (!animation || found == m_active.end()) return false;
    // The by-value parameter still holds a share, so this erase does not destroy the animation
    // while the vector is being changed.
    m_active.erase(found);
    return true;
}

bool AnimationManager::FinishByName(const std::string& name) {
    List* list = nullptr;
    List::iterator found;
    if (!FindByName(name, list, found)) return false;
    AnimationPtr animation = *found;
    // The entry stays listed; Tick drops it once it reports that it is finished.
    animation->SetCyclingBehavior(ECyclingBehavior::Stop);
    return true;
}

bool AnimationManager::Contains(AnimationPtr animation) {
    // Between Add and the next tick this is false, while ContainsName, which searches both lists,
    // is already true.
    return animation && FindObject(m_active, animation.Get()) != m_active.end();
}

bool AnimationManager::ContainsName(const std::string& name) {
    return FindName(m_added, name) != m_added.end() || FindName(m_active, name) != m_active.end();
}

void AnimationManager::Clear() {
    // The members are empty before the local lists release their entries, so a destructor that
    // reaches back into the manager sees no half-cleared list.
    List active;
    List added;
    active.swap(m_active);
    added.swap(m_added);
}

} // namespace animation
} // namespace vqlibs
