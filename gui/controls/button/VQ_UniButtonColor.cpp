#include "gui/controls/button/VQ_UniButton.h"

#include "gui/animation/GUIColourAnimations.h"
#include "gui/animation/GUIImageAnimations.h"
#include "gui/animation/SparkleAnimation.h"
#include "gui/animation/StarAnimation.h"
#include "gui/graphics/CountedMemory.h"

#include <cstdlib>

int CVQ_UniButton::ChooseColor(CWnd* parent) {
    CWnd* owner = parent != nullptr ? parent : (GetSafeHwnd() != NULL ? GetParent() : nullptr);
    CColorDialog dialog(0, CC_FULLOPEN | CC_ANYCOLOR, owner);
    CVQ_ListenerAccu::CLifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    const INT_PTR answer = dialog.DoModal();
    if (life.Destroyed() || answer != IDOK) return -1;
    const COLORREF color = dialog.GetColor();
    SetColor(color, VQB_COLOR_MARKER, false);
    if (GetSafeHwnd() != NULL) Redraw(FALSE);
    return static_cast<int>(color);
}

void CVQ_UniButton::SetAnimation(int kind, int duration, int parameter1, int parameter2, bool pauseOnHover) {
    m_nEffectKind = kind;
    m_nEffectDuration = duration < 10 ? kDefaultEffectDuration : duration;
    SetOptions(kind != 0 ? (GetOptions() | VQB_ANIMATION_CTRL) : (GetOptions() & ~VQB_ANIMATION_CTRL));
    m_nEffectParameter1 = parameter1;
    m_nEffectParameter2 = parameter2;
    if (m_bEffectCreated == 0) CreateAnimation();
    m_bPauseOnHover = pauseOnHover;
}

bool CVQ_UniButton::SetAnimationDIBIndexes(short index, short highlightIndex) {
    if ((index != -1 && !GetStateDIBByIndex(index)) ||
        (highlightIndex != -1 && !GetStateDIBByIndex(highlightIndex)))
        return false;
    m_nEffectIndex = index;
    m_nEffectHighlightIndex = highlightIndex;
    return true;
}

CGUIAnimation* CVQ_UniButton::MakeEffect(int kind) {
    switch (kind) {
    case 1:
        return new CFCAnimation;
    case 3:
        return new CSparkleAnimation(1);
    case 4:
        return new CSparkleAnimation(2);
    case 5:
        return new CSparkleAnimation(3);
    case 6:
        return new CContourAnimation;
    case 7:
        return new CHueSatAnimation;
    case 8:
        return new CStarAnimation;
    case 9:
        return new CLightSatAnimation;
    case 10:
        return new CLightHueAnimation;
    case 11:
        return new CBlitAnimation;
    default:
        return new CFisheyeAnimation;
    }
}

// The effect object and its work buffers on the standard picture; the effect never plays in this
// library (its switch stays off).
void CVQ_UniButton::CreateAnimation() {
    m_pEffect.reset();
    if (!m_pLook || (GetOptions() & VQB_ANIMATION_CTRL) == 0) return;
    const SmartPointer<CVQ_DIB> standard = m_pLook->GetStateDIB(VQB_DIB_STANDARD);
    if (!standard || standard->IsEmpty()) return;
    const size_t bytes = static_cast<size_t>(standard->GetStride()) * std::abs(standard->GetHeight());
    for (auto& buffer : m_effectBuffers)
        buffer.reset(AllocCountedMemory(bytes));
    m_pEffect.reset(MakeEffect(m_nEffectKind));
    m_bEffectCreated = 1;
}
