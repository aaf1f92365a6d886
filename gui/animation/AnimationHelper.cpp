/*
 * Shares one timer-driven animation driver across the process and counts the objects that use it.
 * The slot holding the driver and the user count are function statics guarded by one lock. AddUser
 * makes the driver if needed and raises the count; ReleaseUser lowers it and may empty the slot.
 * Callers get smart pointers, so emptying the slot ends the driver only when no other share is
 * left.
 */
#include "gui/animation/AnimationHelper.h"

namespace vqlibs {
namespace animation {

namespace {

// Made on first use; the driver itself is never destroyed by a static destructor.
CCriticalSection& InstanceLock() {
    static CCriticalSection lock;
    return lock;
}

SmartPointer<AnimationHelper>*& InstanceSlot() {
    static SmartPointer<AnimationHelper>* slot = nullptr;
    return slot;
}

int& UserCount() {
    static int users = 0;
    return users;
}

} // namespace

SmartPointer<AnimationHelper> AnimationHelper::GetInstance() {
    CSingleLock lock(&InstanceLock(), TRUE);
    SmartPointer<AnimationHelper>*& slot = InstanceSlot();
    if (slot == nullptr) slot = new SmartPointer<AnimationHelper>(new AnimationHelper());
    return *slot;
}

SmartPointer<AnimationHelper> AnimationHelper::FindInstance() {
    CSingleLock lock(&InstanceLock(), TRUE);
    SmartPointer<AnimationHelper>* slot = InstanceSlot();
    return slot ? *slot : SmartPointer<AnimationHelper>();
}

void AnimationHelper::ReleaseInstance() {
    SmartPointer<AnimationHelper>* released = nullptr;
    {
        CSingleLock lock(&InstanceLock(), TRUE);
        released = InstanceSlot();
        InstanceSlot() = nullptr;
    }
    // Deleted after the lock is released, since dropping the last share destroys the timer window
    // and that should not happen while other threads wait on the slot.
    delete released;
}

SmartPointer<AnimationHelper> AnimationHelper::AddUser() {
    SmartPointer<AnimationHelper> driver = GetInstance();
    CSingleLock lock(&InstanceLock(), TRUE);
    ++UserCount();
    return driver;
}

void AnimationHelper::ReleaseUser() {
    // Declared outside the locked block, so that asking the manager and dropping this share both
    // happen without the lock.
    SmartPointer<AnimationHelper> driver;
    {
        CSingleLock lock(&InstanceLock(), TRUE);
        int& users = UserCount();
        // A release at count 0 leaves it at 0. With two users, the first release takes the count
        // to 1 and returns here.
        if (users == 0 || --users > 0) return;
        if (InstanceSlot() != nullptr) driver = *InstanceSlot();
    }
    if (driver && driver->m_manager->IsIdle()) ReleaseInstance();
}

AnimationHelper::AnimationHelper() : m_manager(new AnimationManager()), m_timer(new timing::WindowsTimer()) {
    m_timer->Add(this);
    m_timer->SetInterval(kInterval);
    m_timer->Start(kTimerId);
    // Whatever keeps the driver, its window goes with the library's exit, on its own thread.
    if (m_timer->GetSafeHwnd() != NULL) AfxAddModuleWindow(m_timer.Get());
}

AnimationHelper::~AnimationHelper() {
    AfxRemoveModuleWindow(m_timer.Get());
    if (m_timer->GetSafeHwnd() != NULL) {
        m_timer->Stop();
        m_timer->DestroyWindow();
    }
    m_timer->Remove(this);
}

void AnimationHelper::OnTimer(timing::TimerEvent& event) {
    // A share for the tick: a listener may release the driver meanwhile.
    SmartPointer<AnimationManager> manager = m_manager;
    manager->Tick(event);
}

} // namespace animation
} // namespace vqlibs
