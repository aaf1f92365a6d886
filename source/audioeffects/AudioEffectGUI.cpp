// Editor-window hooks of the effect: attach, place, show, update and close the editor window.
#include "AudioEffect.h"

void CAudioEffect::CloseAttachedGUIWindow() {}

HWND CAudioEffect::GetGUIWindowHandle() const { return nullptr; }

INT_PTR CAudioEffect::EditorDialogCommand(long long /*subCommand*/, void* /*p1*/, void* /*p2*/, double /*x*/) {
    return 0;
}

int CAudioEffect::ShowGUI(AudioEffectGUIRequest* /*request*/) { // 216
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::RepaintGUI() { // 227
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::UpdateGUI(IAudioEffect* /*chain*/) { // 228
    return AE_ERR_NOTAVAILABLE;
}

CWnd* CAudioEffect::AttachGUIWindow(CWnd* /*window*/, CWnd** /*slot*/, int /*attachValue*/,
                                    bool /*position*/) { // 229
    return nullptr;
}

bool CAudioEffect::IsGUIVisible(IAudioEffect* /*effect*/) { // 230
    return false;
}

void CAudioEffect::NotifyGUI1396(int /*value*/) { // 231
}

void CAudioEffect::NotifyGUI1397() { // 232
}

int CAudioEffect::TakeGUIWindow(IAudioEffect* /*other*/) { // 233
    return AE_ERR_NOTAVAILABLE;
}

int CAudioEffect::SetGUIPosition(int /*x*/, int /*y*/) { // 234
    return AE_ERR_NOTAVAILABLE;
}

CWnd* CAudioEffect::GetGUIWindow() { // 235
    return m_pGUIWindow;
}

// Hands out the address of the member itself, so a write through it changes what GetGUIWindow
// returns. The address is valid only while the effect exists.
CWnd** CAudioEffect::GetGUIWindowSlot() { // 236
    return &m_pGUIWindow;
}

// Only forgets the window and its placement; it destroys nothing, so the window's lifetime stays
// with others. Afterwards GetGUIPos reports AE_POSITION_UNSET until SetGUIPos is called.
void CAudioEffect::DetachGUIWindow() { // 237
    m_pGUIWindow = nullptr;
    m_nGUIX = AE_POSITION_UNSET;
    m_nGUIY = AE_POSITION_UNSET;
    m_nGUIAttachValue = -1;
    m_hHostWindow = nullptr;
}

// Only records the coordinates and moves no window.
void CAudioEffect::SetGUIPos(int x, int y) { // 238
    m_nGUIX = x;
    m_nGUIY = y;
}

// Either pointer may be null to skip that coordinate: after SetGUIPos(10, 20), GetGUIPos(&x,
// nullptr) gives x = 10.
void CAudioEffect::GetGUIPos(int* x, int* y) { // 239
    if (x)
        *x = m_nGUIX;
    if (y)
        *y = m_nGUIY;
}

int CAudioEffect::OnShowGUI(AudioEffectGUIRequest* /*request*/) { // 279
    return -1;
}

// Leaves handle unwritten, so a caller must initialise it before reading it back.
CWnd* CAudioEffect::GetHostWindow(bool /*create*/, HWND* /*handle*/) { // 313
    return nullptr;
}

void CAudioEffect::HostWindowRequest2() { // 314
}

void CAudioEffect::HostWindowRequest1() { // 315
}
