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
    delete released;
}

AnimationHelper::AnimationHelper() : m_manager(new AnimationManager()), m_timer(new timing::WindowsTimer()) {
    m_timer->Add(this);
    m_timer->SetInterval(kInterval);
    m_timer->Start(kTimerId);
}

AnimationHelper::~AnimationHelper() {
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
