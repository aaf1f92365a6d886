// Editor-window hooks of the effect: attach, place, show, update and close the editor window.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/effect/AFXGUIAddon.h"
#include "source/audioeffects/effect/AudioEffectGUIRequest.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "platform/mfc/Mfc.h"

#include <cstring>

namespace {

// Ties an effect to its editor window and to the host window around it, and carries both through
// attach, placement, update and close. AttachGUIWindow stores the window, the holder's slot and
// the attach value; later methods mostly reach the window through GetGUIWindowHandle and do
// nothing when that gives null. UpdateGUI is the longest path: it records position, options and
// title, closes the editor with IDOK, and reopens one on the chain member with the same effect id.
// The stored position, m_nGUIX and m_nGUIY, links these steps, with AE_POSITION_UNSET meaning that
// none is known.
constexpr int kCapEditor = 0x4;
constexpr int kCapEditorVisible = 0x8000;
constexpr int kCapPassEditorOptions = 0x1000000;
constexpr int kSwitchEditorShown = 0x400;
constexpr int kAttachWantsNotices = 3;
constexpr UINT kMessageNotify1396 = 1396;
constexpr UINT kMessageNotify1397 = 1397;
constexpr WPARAM kCommandID210 = 210;
constexpr int kChainEffectID = 1;
constexpr int kWindowRequestHost = 0;
constexpr int kWindowRequestPlace = 1;
constexpr int kWindowRequestRenew = 2;
constexpr int kPlaceAtWindowPosition = 2; // the host decides where the rectangle goes
constexpr int kPlaceAtRectangle = 0;
constexpr int kHostTextSize = 256;

bool IsShown(HWND window) {
    return window && ::IsWindow(window) && ::IsWindowVisible(window);
}

// The length field has to be filled in before the call, or Windows rejects the structure. The
// result is the restored rectangle, even while the window is minimized or maximized; if the call
// fails it stays all zero.
RECT PlacementOf(HWND window) {
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    ::GetWindowPlacement(window, &placement);
    return placement.rcNormalPosition;
}

// Shifts rect right and down into bounds, then left and up where it sticks out, keeping its size.
void KeepInside(RECT& rect, const RECT& bounds) {
    if (rect.left < bounds.left) ::OffsetRect(&rect, bounds.left - rect.left, 0);
    if (rect.top < bounds.top) ::OffsetRect(&rect, 0, bounds.top - rect.top);
    // The right and bottom tests run last and so win when rect is larger than bounds. With bounds
    // 0 to 1000, a rect of 900 to 1200 moves to 700 to 1000, but one of 0 to 1200 ends at -200 to
    // 1000.
    if (rect.right > bounds.right) ::OffsetRect(&rect, bounds.right - rect.right, 0);
    if (rect.bottom > bounds.bottom) ::OffsetRect(&rect, 0, bounds.bottom - rect.bottom);
}

// The add-on of an editor dialog of this library, or null: a host's CWnd* is only a token, never cast.
CAFXGUIAddon* AddonOf(CWnd* window) {
    // The ownership test has to come first, because dynamic_cast reads the object itself. An own
    // window without the add-on class gives null too.
    return AfxIsOwnWindowObject(window) ? dynamic_cast<CAFXGUIAddon*>(window) : nullptr;
}

} // namespace

HWND CAudioEffect::GetGUIWindowHandle() const {
    return AfxGetOwnWindowHandle(m_pGUIWindow);
}

// Release: a visible editor gets IDOK, a hidden one is destroyed, one without a window is deleted.
void CAudioEffect::CloseAttachedGUIWindow() try {
    CWnd* window = AfxIsOwnWindowObject(m_pGUIWindow) ? m_pGUIWindow : nullptr; // else the host's own
    if (window) {
        AFX_MANAGE_ENTRY();
        // SendMessage returns after the dialog has handled IDOK, so the window may be hidden or
        // gone by then. That is why the handle is read again below.
        if (IsShown(window->GetSafeHwnd())) ::SendMessage(window->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
        HWND handle = window->GetSafeHwnd();
        // A dialog that is still visible after IDOK is neither destroyed nor deleted; the effect
        // just lets go of it. The object is used again after its window ends, so an editor class
        // must not delete itself along with its window.
        if (handle && !::IsWindowVisible(handle)) window->DestroyWindow();
        if (!window->GetSafeHwnd()) delete window;
    }
    m_pGUIWindow = nullptr;
    // The holder's variable is cleared before the link to it is dropped, so it keeps no pointer to
    // a deleted window. This also happens when the window belongs to the host.
    if (m_ppGUISlot) *m_ppGUISlot = nullptr;
    m_ppGUISlot = nullptr;
} catch (...) {
    AfxDeleteCurrentException();
}

int CAudioEffect::ShowGUI(AudioEffectGUIRequest* request) try { // 216
    AFX_MANAGE_ENTRY();
    // Tested first because SetCapabilities reports to the host's change service even when the bit
    // is already set.
    if (!(m_nCapabilities & kCapEditor)) SetCapabilities(kCapEditor);
    const bool localPlaying = (m_dwStateFlags & EFFECT_LOCAL_PLAYING) != 0;
    IAudioEffect* owner = request ? request->owner : nullptr;
    // The chain's format is taken over when this effect has none (mode -1) or is not playing
    // locally. A valid format in local play stays untouched, and a chain without a format has
    // nothing to pass on.
    if ((m_Format.mode == -1 || !localPlaying) && owner && owner->GetEffectKind() == AE_KIND_CHAIN) {
        const AudioEffectFormat* chainFormat = owner->GetFormat();
        if (chainFormat && chainFormat->mode != -1) ApplyBlockInfo(chainFormat, false, 0);
    }
    if (!localPlaying) OnCheckReady(0, 0, 0);
    const int answer = OnShowGUI(request);
    // Answers 1 and 2 mark the editor as shown, without a parameter-change call. Other answers,
    // such as the base class's -1, leave the switch as it was.
    if (answer == 1 || answer == 2) SetSwitchBits(kSwitchEditorShown, false);
    return answer;
} catch (...) {
    AfxDeleteCurrentException();
    return -1;
}

int CAudioEffect::OnShowGUI(AudioEffectGUIRequest* /*request*/) { // 279
    return -1;
}

// Returns the previously attached window without closing it, so the caller has to deal with it. A
// null slot keeps the slot of an earlier attach, which then receives the new window.
CWnd* CAudioEffect::AttachGUIWindow(CWnd* window, CWnd** slot, int attachValue, bool position) { // 229
    CWnd* previous = m_pGUIWindow;
    m_pGUIWindow = window;
    m_nGUIAttachValue = attachValue;
    if (slot) m_ppGUISlot = slot;
    if (m_ppGUISlot) *m_ppGUISlot = window;
    if (!m_pHost || m_pHost->TestGUIOption()) return previous; // the host places the window itself
    HWND handle = AfxGetOwnWindowHandle(window);
    if (!handle || !position) return previous;

    // Without a stored position the host gets the window's present rectangle and chooses the
    // place.
    if (!IsPositionSet(m_nGUIX, m_nGUIY)) {
        RECT rect = PlacementOf(handle);
        m_pHost->WindowRequest(kWindowRequestPlace, m_hHostWindow, &rect, kPlaceAtWindowPosition, true);
        return previous;
    }
    // Inside a host window the editor itself is not moved; the request below carries the position
    // instead.
    if (!m_hHostWindow)
        ::SetWindowPos(handle, nullptr, m_nGUIX, m_nGUIY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The rectangle keeps its size and is shifted to the stored position: one from 100 to 500 with
    // m_nGUIX at 300 becomes 300 to 700. If the host gives no bounds, it is passed on without
    // clamping.
    RECT rect = PlacementOf(handle);
    ::OffsetRect(&rect, m_nGUIX - rect.left, m_nGUIY - rect.top);
    RECT bounds = {};
    if (m_pHost->GetGUIRect(&bounds)) KeepInside(rect, bounds);
    m_pHost->WindowRequest(kWindowRequestPlace, m_hHostWindow, &rect, kPlaceAtRectangle, true);
    return previous;
}

// Returns 1 when a visible editor was closed, whether or not a new one could be opened, and 0
// otherwise. AttachPartnerRecord calls it after the copy has taken this effect's place in the
// chain, so the search by id finds a current member.
int CAudioEffect::UpdateGUI(IAudioEffect* chain) try { // 228
    AFX_MANAGE_ENTRY();
    bool closed = false;
    std::uint32_t editorOptions = 0; // options 0x10 and 0x20 of the editor's add-on
    char hostText[kHostTextSize] = "";
    HWND handle = GetGUIWindowHandle();
    if (handle) {
        // Position, add-on options and title are collected before IDOK is sent, since window and
        // dialog object may not survive it.
        SetGUIPosition(AE_POSITION_UNSET, AE_POSITION_UNSET);
        if (const CAFXGUIAddon* addon = AddonOf(m_pGUIWindow)) editorOptions = addon->GetOptions();
        if (::IsWindowVisible(handle)) {
            if (m_hHostWindow) ::GetWindowTextA(m_hHostWindow, hostText, kHostTextSize);
            ::SendMessage(handle, WM_COMMAND, IDOK, 0);
            if (m_nCapabilities & kCapEditorVisible) ClearCapabilities(kCapEditorVisible);
            // Judged by the handle alone, because the dialog object may be gone. An editor that
            // refuses IDOK stays visible, counts as not closed, and no second one is opened.
            closed = !::IsWindow(handle) || !::IsWindowVisible(handle);
        }
        // The holder's variable no longer names this window, so the link is dropped; otherwise a
        // later close would overwrite what the holder keeps there now.
        if (m_ppGUISlot && *m_ppGUISlot != m_pGUIWindow) m_ppGUISlot = nullptr;
    }
    HostWindowRequest2();
    if (!closed || !chain || chain->GetEffectID(false) != kChainEffectID) return closed ? 1 : 0;

    IAudioEffect* member = chain->FindFirstEffect(GetEffectID(false), 0);
    if (!member) return 1;
    member->SetGUIPos(m_nGUIX, m_nGUIY);
    AudioEffectGUIRequest request = {};
    request.attachValue = m_nGUIAttachValue;
    request.channel = -1;
    request.keepSwitch1 = 0;
    request.reserved12 = -1;
    request.optionWord = AE_GUIREQUEST_OPTION_WORD | 0x1;
    request.owner = chain;
    request.options = AE_GUIREQUEST_OPTIONS_BASE;
    // Without this capability the options stay at 0x1. With it, bits 0x10 and 0x20 are carried
    // over: editor options of 0x15 masked with 0x30 give 0x10, so the request holds 0x11.
    if (m_nCapabilities & kCapPassEditorOptions)
        request.options |= editorOptions & AE_GUIREQUEST_OPTIONS_ADDON;
    request.x = m_nGUIX;
    request.y = m_nGUIY;
    member->ShowGUI(&request);
    HWND memberWindow = AfxGetOwnWindowHandle(member->GetGUIWindow());
    if (IsShown(m_hHostWindow) && memberWindow) ::SetWindowTextA(memberWindow, hostText);
    return 1;
} catch (...) {
    AfxDeleteCurrentException();
    return 0;
}

bool CAudioEffect::IsGUIVisible(IAudioEffect* effect) try { // 230
    AFX_MANAGE_ENTRY();
    const bool visible = IsShown(GetGUIWindowHandle());
    // The given effect's capability bit is brought in line with what is on screen. Comparing first
    // avoids a host notification when nothing has changed.
    if (effect && effect->TestCapabilities(kCapEditorVisible) != visible) {
        if (visible)
            effect->SetCapabilities(kCapEditorVisible);
        else
            effect->ClearCapabilities(kCapEditorVisible);
    }
    return visible;
} catch (...) {
    AfxDeleteCurrentException();
    return false;
}

int CAudioEffect::RepaintGUI() { // 227
    if (!IsGUIVisible(nullptr)) return AE_ERR_ARGUMENT;
    // A WM_PAINT sent by hand paints an empty update region: invalidate and paint now instead.
    HWND handle = GetGUIWindowHandle();
    ::InvalidateRect(handle, nullptr, TRUE);
    ::UpdateWindow(handle);
    return AE_OK;
}

void CAudioEffect::NotifyGUI1396(int value) { // 231
    // Negative values are dropped. SendMessage waits until the editor has handled the notice, so
    // the caller is blocked for that time.
    if (m_nGUIAttachValue == kAttachWantsNotices && value >= 0 && IsGUIVisible(nullptr))
        ::SendMessage(GetGUIWindowHandle(), kMessageNotify1396, 0, value);
}

void CAudioEffect::NotifyGUI1397() { // 232
    if (m_nGUIAttachValue == kAttachWantsNotices && IsGUIVisible(nullptr))
        ::SendMessage(GetGUIWindowHandle(), kMessageNotify1397, 0, 0);
}

int CAudioEffect::TakeGUIWindow(IAudioEffect* other) { // 233
    // Only effects of this library carry the editor block.
    if (!other || other == this || !other->IsDspDllEffect()) return AE_ERR_ARGUMENT;
    CAudioEffect* from = static_cast<CAudioEffect*>(other);
    // The window changes hands without being closed or moved. A window this effect held before is
    // not closed either, and its stored position stays as it was.
    m_pGUIWindow = from->m_pGUIWindow;
    m_nGUIAttachValue = from->m_nGUIAttachValue;
    m_hHostWindow = from->m_hHostWindow;
    // The slot does not move with the window: the old holder's variable is set to null and this
    // effect starts without one.
    m_ppGUISlot = nullptr;
    if (from->m_ppGUISlot) *from->m_ppGUISlot = nullptr;
    from->m_pGUIWindow = nullptr;
    from->m_nGUIX = AE_POSITION_UNSET;
    from->m_nGUIY = AE_POSITION_UNSET;
    from->m_nGUIAttachValue = -1;
    from->m_hHostWindow = nullptr;
    return AE_OK;
}

int CAudioEffect::SetGUIPosition(int x, int y) { // 234
    // One unset coordinate is enough to have both read from the window, so a given x with an unset
    // y is ignored. The host window is measured when there is one, because the editor sits inside
    // it. Without an editor window the stored position is kept and an error returned.
    if (x == AE_POSITION_UNSET || y == AE_POSITION_UNSET) {
        HWND handle = GetGUIWindowHandle();
        if (!handle) return AE_ERR_ARGUMENT;
        const RECT placement = PlacementOf(m_hHostWindow ? m_hHostWindow : handle);
        m_nGUIX = placement.left;
        m_nGUIY = placement.top;
    } else {
        m_nGUIX = x;
        m_nGUIY = y;
    }
    return AE_OK;
}

CWnd* CAudioEffect::GetGUIWindow() { // 235
    return m_pGUIWindow;
}

// Gives the address of the member itself. Writing through it bypasses AttachGUIWindow, so slot and
// attach value do not follow, and the address is valid just as long as the effect.
CWnd** CAudioEffect::GetGUIWindowSlot() { // 236
    return &m_pGUIWindow;
}

// Forgets the window without closing it; the holder's slot is neither cleared nor dropped.
void CAudioEffect::DetachGUIWindow() { // 237
    m_pGUIWindow = nullptr;
    m_nGUIX = AE_POSITION_UNSET;
    m_nGUIY = AE_POSITION_UNSET;
    m_nGUIAttachValue = -1;
    m_hHostWindow = nullptr;
}

// Stores the values as given, AE_POSITION_UNSET included, where SetGUIPosition would measure the
// window instead.
void CAudioEffect::SetGUIPos(int x, int y) { // 238
    m_nGUIX = x;
    m_nGUIY = y;
}

void CAudioEffect::GetGUIPos(int* x, int* y) { // 239
    if (x) *x = m_nGUIX;
    if (y) *y = m_nGUIY;
}

CWnd* CAudioEffect::GetHostWindow(bool create, HWND* handle) { // 313
    // The host window is requested on first need and then kept. The CWnd returned below may be a
    // temporary MFC object, so callers should keep the handle rather than the pointer.
    if (!m_hHostWindow && create && m_pHost)
        m_hHostWindow =
            reinterpret_cast<HWND>(m_pHost->WindowRequest(kWindowRequestHost, nullptr, nullptr, 0, true));
    if (handle) *handle = m_hHostWindow;
    return m_hHostWindow ? CWnd::FromHandle(m_hHostWindow) : nullptr;
}

// The host's answer replaces the stored handle, so a null answer makes the effect forget its host
// window.
void CAudioEffect::HostWindowRequest2() { // 314
    if (m_hHostWindow && m_pHost)
        m_hHostWindow = reinterpret_cast<HWND>(
            m_pHost->WindowRequest(kWindowRequestRenew, m_hHostWindow, nullptr, 0, false));
}

void CAudioEffect::HostWindowRequest1() { // 315
    if (m_hHostWindow && m_pHost)
        m_hHostWindow = reinterpret_cast<HWND>(
            m_pHost->WindowRequest(kWindowRequestPlace, m_hHostWindow, nullptr, 0, false));
}

// Command 37: the first three sub-commands post to the editor; the rest go to the editor's add-on.
INT_PTR CAudioEffect::EditorDialogCommand(long long subCommand, void* p1, void* p2, int length) {
    HWND handle = GetGUIWindowHandle();
    if (!handle) return 0;
    // Posted commands are handled after this call has returned, so the editor still exists when
    // the caller gets its 0.
    switch (subCommand) {
    case 0:
        ::PostMessage(handle, WM_COMMAND, IDOK, 0);
        return 0;
    case 1:
        ::PostMessage(handle, WM_COMMAND, IDCANCEL, 0);
        return 0;
    case 2:
        ::PostMessage(handle, WM_COMMAND, kCommandID210, 0);
        return 0;
    default:
        break;
    }
    CAFXGUIAddon* addon = AddonOf(m_pGUIWindow);
    if (!addon) return 0;
    // The sub-command decides what p1 points to: a text list for 20 and 40, a string for the group
    // from 21 to 42. The casts are unchecked, so the caller must pass the matching type.
    switch (subCommand) {
    case 3:
    case 4:
        return addon->ButtonCommand(m_pGUIWindow, subCommand);
    case 20:
        return addon->ListPresetItems(m_pGUIWindow, static_cast<IAFXTextList*>(p1), static_cast<char*>(p2),
                                      length);
    case 40:
        return addon->ListSecondItems(m_pGUIWindow, static_cast<IAFXTextList*>(p1), static_cast<char*>(p2),
                                      length);
    case 21:
    case 22:
    case 23:
    case 24:
    case 30:
    case 31:
    case 35:
    case 36:
    case 41:
    case 42:
        return addon->ControlCommand(m_pGUIWindow, subCommand, static_cast<const char*>(p1),
                                     static_cast<char*>(p2), length);
    default:
        return 0;
    }
}

// Command 46: the add-on's settings record, n bytes when n is 1 to 71, else all of it.
INT_PTR CAudioEffect::EditorSettingsCommand(void* buffer, long long n) {
    if (!buffer) return 0;
    const CAFXGUIAddon* addon = AddonOf(m_pGUIWindow);
    if (!addon || !GetGUIWindowHandle()) return 0;
    // An n of 0, a negative n or one past the record copies the whole record, so the buffer must
    // have room for all of it in those cases.
    const size_t bytes =
        n >= 1 && n < AFX_ADDON_SETTINGS_BYTES ? static_cast<size_t>(n) : sizeof addon->settings;
    std::memcpy(buffer, addon->settings, bytes);
    return reinterpret_cast<INT_PTR>(this);
}
