/*
 * Keeps a one-colour overlay window matched to a dialog and fades it through a blend effect.
 * Creation makes the overlay first and the effect on top of it, and fading needs both. The
 * durations, delays and target alpha are only stored when set and reach the effect at each show or
 * hide. The enabled bit permits darkening, while the darkened bit records the last fade direction
 * asked for. Moves, resizes and region changes must be passed in by the owner.
 */
#include "gui/dialogs/VQ_DarkenWndProvider.h"

#include "gui/animation/AnimationHelper.h"
#include "gui/core/VQPlacement.h"
#include "gui/dialogs/VQ_BeautyDialog.h"
#include "gui/graphics/CopyWindowRegion.h"

namespace {

// Negative times count as 0; a plain conversion would turn -5 into 4294967291 milliseconds.
unsigned NonNegative(int ms) {
    return ms > 0 ? static_cast<unsigned>(ms) : 0u;
}

} // namespace

// The property holds the address of m_pSelf, which is declared before it and so is set first.
CVQ_DarkenWndProvider::CVQ_DarkenWndProvider()
    : m_pSelf(this), DarkenWindow(&m_pSelf, &CVQ_DarkenWndProvider::GetDarkenWindow) {}

CVQ_DarkenWndProvider::~CVQ_DarkenWndProvider() {
    // The effect was built on the overlay, so it goes before the overlay reference is released.
    m_pEffect.reset();
    m_overlay.Release();
}

void CVQ_DarkenWndProvider::CreateDarkenWindow(CVQ_BeautyDialog* owner) {
    CWnd* ownerWindow = owner;
    SmartPointer<CVQ_DecorationWindow> overlay(new CVQ_DecorationWindow(ownerWindow));
    m_pEffect.reset();
    m_overlay = overlay;
    // With no window the overlay object stays but no effect exists, so ShowDarkenWindow does
    // nothing.
    if (m_overlay->GetSafeHwnd() == NULL) return;
    m_overlay->ShowWindow(SW_HIDE);
    m_overlay->Opacity = short(0);
    m_pEffect.reset(new CVQDecorationWindowBlendEffect(m_overlay, false));
    // Without an owner window the overlay and effect are kept, hidden and not yet placed.
    if (ownerWindow == nullptr || ownerWindow->GetSafeHwnd() == NULL) return;
    RECT window = {};
    ownerWindow->GetWindowRect(&window);
    m_overlay->Size = CVQSize<int>(window.right - window.left, window.bottom - window.top);
    m_overlay->Position = CVQPoint<int>(window.left, window.top);
    SyncDarkenRegion(ownerWindow);
}

BOOL CVQ_DarkenWndProvider::DestroyDarkenWindow() {
    if (!m_overlay) return FALSE;
    // The effect and its fade go first: nothing may fade a window that is gone.
    if (m_pEffect) {
        SmartPointer<vqlibs::animation::AnimationHelper> driver =
            vqlibs::animation::AnimationHelper::FindInstance();
        // The running fade is looked up by the effect's name, so this must happen before the
        // effect is reset.
        if (driver && driver->GetManager()) driver->GetManager()->RemoveByName(m_pEffect->GetAnimationName());
    }
    m_pEffect.reset();
    BOOL result = m_overlay->GetSafeHwnd() != NULL ? m_overlay->DestroyWindow() : FALSE;
    m_overlay.Release();
    m_nDarkenState &= ~kStateDarkened;
    return result;
}

void CVQ_DarkenWndProvider::SetDarkenParameters(int blendInDuration, int blendInDelay, int blendOutDuration,
                                                int blendOutDelay, BYTE targetAlpha, const COLORREF* color) {
    m_nBlendInDuration = blendInDuration;
    m_nBlendInDelay = blendInDelay;
    m_nBlendOutDuration = blendOutDuration;
    m_nBlendOutDelay = blendOutDelay;
    m_nTargetAlpha = targetAlpha;
    if (m_overlay && color != nullptr)
        m_overlay->Color = RGBAColor<short>(GetRValue(*color), GetGValue(*color), GetBValue(*color), 255);
}

// Changes the permission only; an overlay already shown stays until the next ShowDarkenWindow
// call.
void CVQ_DarkenWndProvider::SetDarkenEnabled(bool enabled) {
    if (enabled)
        m_nDarkenState |= kStateEnabled;
    else
        m_nDarkenState &= ~kStateEnabled;
}

bool CVQ_DarkenWndProvider::IsDarkenEnabled() {
    return (m_nDarkenState & kStateEnabled) != 0;
}

bool CVQ_DarkenWndProvider::IsDarkenQuery() {
    return false;
}

void CVQ_DarkenWndProvider::ShowDarkenWindow(bool darken) {
    if (!m_overlay || !m_pEffect) return;
    // A request to darken while disabled takes the other branch and fades out.
    if (darken && IsDarkenEnabled()) {
        ++m_nDarkenCount;
        m_pEffect->SetShowOpacity(m_nTargetAlpha);
        m_pEffect->SetShowDuration(NonNegative(m_nBlendInDuration));
        m_pEffect->SetShowDelay(NonNegative(m_nBlendInDelay));
        m_nDarkenState |= kStateDarkened;
        m_pEffect->Show();
    } else {
        m_pEffect->SetHideDuration(NonNegative(m_nBlendOutDuration));
        m_pEffect->SetHideDelay(NonNegative(m_nBlendOutDelay));
        m_nDarkenState &= ~kStateDarkened;
        m_pEffect->Hide();
    }
}

// Hides at once, without a fade.
void CVQ_DarkenWndProvider::HideDarkenWindow() {
    if (!m_overlay) return;
    m_overlay->Opacity = short(0);
    ShowControlWindow(m_overlay.Get(), SW_HIDE);
}

void CVQ_DarkenWndProvider::MoveDarkenWindow(CVQPoint<int> position) {
    if (m_overlay && m_overlay->GetSafeHwnd() != NULL) m_overlay->Position = position;
}

void CVQ_DarkenWndProvider::ResizeDarkenWindow(CVQSize<int> size) {
    if (m_overlay && m_overlay->GetSafeHwnd() != NULL) m_overlay->Size = size;
}

void CVQ_DarkenWndProvider::SyncDarkenRegion(CWnd* owner) {
    if (!m_overlay || m_overlay->GetSafeHwnd() == NULL || owner == nullptr || owner->GetSafeHwnd() == NULL)
        return;
    // The region is in window coordinates, so it fits only while both windows have the same size.
    CopyWindowRegion(m_overlay.Get(), owner);
}
