#include "gui/animation/VQDecorationWindowBlendEffect.h"

#include "gui/animation/Animation.h"

#include <cstdint>

using vqlibs::animation::AnimationBaseEventSender;
using vqlibs::animation::AnimationEvent;
using vqlibs::animation::AnimationHelper;

typedef CVQDecorationWindowBlendEffect Effect;

Effect::CVQDecorationWindowBlendEffect(SmartPointer<CVQ_DecorationWindow> window, bool hideOnDestroy)
    : m_self(nullptr), m_window(window), m_showOpacity(100), m_hideOpacity(0), m_showDuration(200),
      m_showDelay(0), m_hideDuration(200), m_hideDelay(0), m_shown(false), m_animated(true),
      m_hideOnDestroy(hideOnDestroy), m_stepCount(0), m_expectedStepCount(0), m_driverUser(false),
      ShowOpacity(&m_self, &Effect::SetShowOpacity, &Effect::GetShowOpacity),
      ShowDuration(&m_self, &Effect::SetShowDuration, &Effect::GetShowDuration),
      ShowDelay(&m_self, &Effect::SetShowDelay, &Effect::GetShowDelay),
      HideDuration(&m_self, &Effect::SetHideDuration, &Effect::GetHideDuration),
      HideDelay(&m_self, &Effect::SetHideDelay, &Effect::GetHideDelay),
      Animated(&m_self, &Effect::SetAnimated, &Effect::IsAnimated),
      ExpectedStepCount(&m_self, &Effect::GetExpectedStepCount), StepCount(&m_self, &Effect::GetStepCount) {
    m_self = this;
    if (m_window) m_hideOpacity = static_cast<unsigned char>(m_window->GetOpacity() & 0xFF);
}

Effect::~CVQDecorationWindowBlendEffect() {
    StopListening();
    // Nobody would hide the window at the end of a fade-out now: hide it at once.
    if (m_shown && m_hideOnDestroy && m_window) {
        SetOpacityAtOnce(m_hideOpacity);
        ShowWindowCommand(SW_HIDE);
        m_shown = false;
    }
    if (m_driverUser) AnimationHelper::ReleaseUser();
}

std::string Effect::GetAnimationName() const {
    return "opacityanimation:" + std::to_string(reinterpret_cast<std::uintptr_t>(m_window.Get()));
}

void Effect::Show() {
    if (!m_window) return;
    ShowWindowCommand(SW_SHOW);
    if (m_animated) {
        m_stepCount = 0;
        m_expectedStepCount = 0;
        StartFade(m_showOpacity, m_showDuration, m_showDelay);
    } else {
        SetOpacityAtOnce(m_showOpacity);
    }
    m_shown = true;
}

void Effect::Hide() {
    if (!m_window) return;
    if (m_animated)
        StartFade(m_hideOpacity, m_hideDuration, m_hideDelay);
    else
        SetOpacityAtOnce(m_hideOpacity);
    m_shown = false;
}

void Effect::StartFade(unsigned char to, unsigned int duration, unsigned int delay) {
    StopListening();
    vqlibs::animation::Animation<short, CVQ_LayeredWindow> fade(&m_window->Opacity);
    fade.Name = GetAnimationName();
    fade.Duration = duration;
    fade.To = static_cast<short>(to);
    fade.Delay = delay;
    SmartPointer<AnimationHelper> driver =
        m_driverUser ? AnimationHelper::GetInstance() : AnimationHelper::AddUser();
    m_driverUser = true;
    fade.Start(driver, true);
    m_fade = fade.GetAnimation();
    m_fade->Add(this);
}

void Effect::SetOpacityAtOnce(unsigned char opacity) {
    StopListening();
    SmartPointer<AnimationHelper> driver = AnimationHelper::FindInstance();
    if (driver) driver->GetManager()->RemoveByName(GetAnimationName());
    m_window->Opacity = static_cast<short>(opacity);
}

void Effect::StopListening() {
    if (m_fade) m_fade->Remove(this);
    m_fade.Release();
}

void Effect::ShowWindowCommand(int command) {
    HWND hWnd = m_window->GetSafeHwnd();
    if (hWnd != NULL && ::IsWindow(hWnd)) m_window->ShowWindow(command);
}

void Effect::OnAnimationStep(AnimationBaseEventSender&, AnimationEvent&) {
    ++m_stepCount;
}

void Effect::OnAnimationFinished(AnimationBaseEventSender& sender, AnimationEvent& event) {
    if (&sender != static_cast<AnimationBaseEventSender*>(m_fade.Get())) return;
    if (m_shown) {
        SmartPointer<AnimationHelper> driver = AnimationHelper::FindInstance();
        SmartPointer<vqlibs::timing::WindowsTimer> timer;
        if (driver) timer = driver->GetTimer();
        if (timer && timer->GetInterval() != 0)
            m_expectedStepCount = static_cast<int>(event.duration / timer->GetInterval());
    } else if (m_window) {
        ShowWindowCommand(SW_HIDE);
    }
}
