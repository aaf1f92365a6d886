// Shows and hides a decoration window by fading its opacity.
#pragma once

#include "foundation/Property.h"
#include "foundation/SmartPointer.h"
#include "gui/animation/AnimationBase.h"
#include "gui/graphics/VQ_DecorationWindow.h"

#include <string>

class IVQDecorationWindowEffect {
public:
    virtual ~IVQDecorationWindowEffect() {}
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class CVQDecorationWindowBlendEffect : public IVQDecorationWindowEffect,
                                       public vqlibs::animation::IAnimationBaseEventListener {
    template <class T, int A> using Prop = conceptual::Property<CVQDecorationWindowBlendEffect, T, A>;

public:
    typedef vqlibs::animation::AnimationBase<short, CVQ_LayeredWindow> Fade;

    // Shares the window; the opacity it has now is the one Hide returns to.
    CVQDecorationWindowBlendEffect(SmartPointer<CVQ_DecorationWindow> window, bool hideOnDestroy);
    // Stops listening to its fade; with hideOnDestroy a shown window is hidden at once. Ends its use
    // of the animation driver.
    ~CVQDecorationWindowBlendEffect() override;
    CVQDecorationWindowBlendEffect(const CVQDecorationWindowBlendEffect&) = delete;
    CVQDecorationWindowBlendEffect& operator=(const CVQDecorationWindowBlendEffect&) = delete;

    // Shows the window and fades it in from its current opacity to the show opacity.
    void Show() override;
    // Fades the window out from its current opacity to the hide opacity, then hides it.
    void Hide() override;

    virtual void SetShowOpacity(unsigned char opacity) { m_showOpacity = opacity; }
    virtual unsigned char GetShowOpacity() { return m_showOpacity; }
    virtual void SetShowDuration(unsigned int ms) { m_showDuration = ms; }
    virtual unsigned int GetShowDuration() { return m_showDuration; }
    virtual void SetShowDelay(unsigned int ms) { m_showDelay = ms; }
    virtual unsigned int GetShowDelay() { return m_showDelay; }
    virtual void SetHideDuration(unsigned int ms) { m_hideDuration = ms; }
    virtual unsigned int GetHideDuration() { return m_hideDuration; }
    virtual void SetHideDelay(unsigned int ms) { m_hideDelay = ms; }
    virtual unsigned int GetHideDelay() { return m_hideDelay; }
    virtual void SetAnimated(bool animated) { m_animated = animated; }
    virtual bool IsAnimated() { return m_animated; }
    virtual double GetExpectedStepCount() { return m_expectedStepCount; }
    virtual double GetStepCount() { return m_stepCount; }

    // The name of this window's fade: one per window, so fades of two windows never replace each other.
    std::string GetAnimationName() const;

    void OnAnimationStep(vqlibs::animation::AnimationBaseEventSender& sender,
                         vqlibs::animation::AnimationEvent& event) override;
    void OnAnimationFinished(vqlibs::animation::AnimationBaseEventSender& sender,
                             vqlibs::animation::AnimationEvent& event) override;

private:
    // Replaces this window's fade by one to `to`.
    void StartFade(unsigned char to, unsigned int duration, unsigned int delay);
    // Sets the opacity at once, ending a fade that would change it again.
    void SetOpacityAtOnce(unsigned char opacity);
    void StopListening();
    void ShowWindowCommand(int command);

    CVQDecorationWindowBlendEffect* m_self;
    SmartPointer<CVQ_DecorationWindow> m_window;
    SmartPointer<Fade> m_fade;
    unsigned char m_showOpacity;
    unsigned char m_hideOpacity;
    unsigned int m_showDuration;
    unsigned int m_showDelay;
    unsigned int m_hideDuration;
    unsigned int m_hideDelay;
    bool m_shown;
    bool m_animated;
    bool m_hideOnDestroy;
    int m_stepCount;
    int m_expectedStepCount;
    bool m_driverUser; // from the first fade to the destructor

public:
    Prop<unsigned char, 3> ShowOpacity;
    Prop<unsigned int, 3> ShowDuration;
    Prop<unsigned int, 3> ShowDelay;
    Prop<unsigned int, 3> HideDuration;
    Prop<unsigned int, 3> HideDelay;
    Prop<bool, 3> Animated;
    Prop<double, 1> ExpectedStepCount;
    Prop<double, 1> StepCount;
};
