#include "gui/controls/button/VQ_UniButton.h"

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
    if ((index != -1 && !GetStateDIBByIndex(index)) || (highlightIndex != -1 && !GetStateDIBByIndex(highlightIndex)))
        return false;
    m_nEffectIndex = index;
    m_nEffectHighlightIndex = highlightIndex;
    return true;
}

// The work buffers of an effect on the standard picture; the effect objects themselves are not part of
// this library yet, so nothing plays.
void CVQ_UniButton::CreateAnimation() {
    for (auto& buffer : m_effectBuffers) buffer.reset();
    if (!m_pLook || (GetOptions() & VQB_ANIMATION_CTRL) == 0) return;
    const SmartPointer<CVQ_DIB> standard = m_pLook->GetStateDIB(VQB_DIB_STANDARD);
    if (!standard || standard->IsEmpty()) return;
    const size_t bytes = static_cast<size_t>(standard->GetStride()) * std::abs(standard->GetHeight());
    for (auto& buffer : m_effectBuffers) buffer.reset(AllocCountedMemory(bytes));
    m_bEffectCreated = 1;
}
