/*
 * Passes scrolling between skinned part windows, the hidden standard scroll bar and the owner
 * window. Button presses arrive in OnArrowClicked and fader changes in OnThumbMoved; both can
 * message the owner through SendScroll and then fire a listener event. The other way round,
 * SetBarScrollInfo stores the standard values first and derives the fader's range, position and
 * thumb size from them. OnMove and OnSize make the parts follow the hidden window. Owners and
 * listeners may destroy the bar while handling an event, so a life guard is checked before members
 * are used again.
 */
#include "gui/controls/scrollbar/VQ_ScrollBar.h"

IMPLEMENT_DYNAMIC(CVQ_ScrollBar, CScrollBar)

BEGIN_MESSAGE_MAP(CVQ_ScrollBar, CScrollBar)
ON_WM_MOVE()
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const UINT kMoveOnly = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOSIZE;

bool HasWindow(const CWnd* window) {
    return window != nullptr && window->GetSafeHwnd() != NULL;
}

// A vertical fader counts upward from its minimum, the scroll position downward: the one for the other.
int Flipped(const CVQ_Fader& fader, int value) {
    // Mirrors a value within the fader's range and is its own inverse: with 0 to 90, position 20
    // becomes 70 and 70 becomes 20.
    return fader.GetMinimum() + fader.GetMaximum() - value;
}

} // namespace

CVQ_ScrollBar::CVQ_ScrollBar() = default;

CVQ_ScrollBar::~CVQ_ScrollBar() {
    DestroyParts(0);
}

CVQ_Sender CVQ_ScrollBar::MakeSender() {
    return CVQ_Sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

// The window style decides, not the option flags, so without a window the bar counts as
// horizontal.
bool CVQ_ScrollBar::IsVertical() const {
    return GetSafeHwnd() != NULL && (GetStyle() & SBS_VERT) != 0;
}

// MFC's GetOwner falls back to the parent when no owner was set.
CWnd* CVQ_ScrollBar::NotifyTarget() const {
    return GetSafeHwnd() != NULL ? GetOwner() : nullptr;
}

RECT CVQ_ScrollBar::RectInParent(HWND window) const {
    RECT rect = {0, 0, 0, 0};
    if (window == NULL) return rect;
    ::GetWindowRect(window, &rect);
    // For a window that is not a child, GetParent may return its owner, so such a rectangle stays
    // in screen coordinates.
    const HWND parent = ::GetParent(window);
    if ((::GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0 && parent != NULL)
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

void CVQ_ScrollBar::SetScrollBarFlags(UINT flags) {
    SetOptions(flags);
    if (GetSafeHwnd() != NULL) {
        if (flags & VQSB_FLAG_HORIZONTAL) ModifyStyle(SBS_VERT, 0);
        if (flags & VQSB_FLAG_VERTICAL) ModifyStyle(0, SBS_VERT);
    }
    if ((flags & VQSB_FLAG_USEVQCONTROLS) == 0) return;
    m_nPartsVisible = IsBarVisible();
    // ShowBar stores SW_HIDE and returns the command before it. Assigning that back hides the bar
    // yet keeps the remembered show command.
    m_nShowCmd = ShowBar(SW_HIDE);
    DestroyParts(0);
    if (GetSafeHwnd() != NULL) {
        // The starting point for OnMove, which shifts the parts by the difference from these
        // values.
        const RECT r = RectInParent(m_hWnd);
        m_nLastX = r.left;
        m_nLastY = r.top;
    }
}

// Unlike GetPart, this gives null for a part object that exists but has no window yet, so callers
// can use the result for window calls directly.
CWnd* CVQ_ScrollBar::PartWindow(int kind) const {
    CWnd* part = nullptr;
    switch (kind) {
    case VQSB_PART_BUTTONLESS: part = m_pLess; break;
    case VQSB_PART_BUTTONMORE: part = m_pMore; break;
    case VQSB_PART_FADER: part = m_pFader; break;
    case VQSB_PART_STATICLESS: part = m_pLessStatic; break;
    case VQSB_PART_STATICMORE: part = m_pMoreStatic; break;
    default: break;
    }
    return HasWindow(part) ? part : nullptr;
}

CWnd* CVQ_ScrollBar::GetPart(int kind, bool create) {
    switch (kind) {
    case VQSB_PART_BUTTONLESS:
    case VQSB_PART_BUTTONMORE: {
        // A reference to the member pointer, so the new button is stored in the bar itself.
        // Buttons and fader get the bar as listener on creation; the statics report nothing.
        CVQ_UniButton*& slot = kind == VQSB_PART_BUTTONLESS ? m_pLess : m_pMore;
        if (slot == nullptr && create) {
            slot = new CVQ_UniButton;
            slot->CVQ_UniButtonListenerAccu::AddListener(static_cast<CVQ_UniButtonListener*>(this), 0);
        }
        return slot;
    }
    case VQSB_PART_FADER:
        if (m_pFader == nullptr && create) {
            m_pFader = new CVQ_Fader;
            m_pFader->AddListener(static_cast<CVQ_FaderListener*>(this), 0);
        }
        return m_pFader;
    case VQSB_PART_STATICLESS:
    case VQSB_PART_STATICMORE: {
        CVQ_Static*& slot = kind == VQSB_PART_STATICLESS ? m_pLessStatic : m_pMoreStatic;
        if (slot == nullptr && create) slot = new CVQ_Static;
        return slot;
    }
    default: return nullptr;
    }
}

void CVQ_ScrollBar::DestroyParts(int kind) {
    // The pointer is cleared before the part goes, so its last messages find no stale slot.
    auto drop = [](auto*& slot) {
        auto* part = slot;
        slot = nullptr;
        delete part;
    };
    if (kind == 0 || kind == VQSB_PART_BUTTONLESS) drop(m_pLess);
    if (kind == 0 || kind == VQSB_PART_BUTTONMORE) drop(m_pMore);
    if (kind == 0 || kind == VQSB_PART_FADER) drop(m_pFader);
    if (kind == 0 || kind == VQSB_PART_STATICLESS) drop(m_pLessStatic);
    if (kind == 0 || kind == VQSB_PART_STATICMORE) drop(m_pMoreStatic);
}

// The result depends on the mode: without parts it is ShowWindow's answer, nonzero if the window
// was visible before; with parts it is the command stored last.
int CVQ_ScrollBar::ShowBar(int nCmdShow) {
    if (!UsesParts()) return GetSafeHwnd() != NULL ? ShowWindow(nCmdShow) : 0;
    if (GetSafeHwnd() != NULL) ShowWindow(SW_HIDE);
    const int previous = m_nShowCmd;
    m_nShowCmd = nCmdShow;
    m_nPartsVisible = 0;
    for (int kind = VQSB_PART_BUTTONLESS; kind <= VQSB_PART_STATICMORE; ++kind) {
        CWnd* part = PartWindow(kind);
        if (part == nullptr) continue;
        part->ShowWindow(nCmdShow);
        // One visible part is enough. IsWindowVisible also looks at the ancestors, so showing
        // parts under a hidden parent records 0.
        if (part->IsWindowVisible()) m_nPartsVisible = 1;
    }
    return previous;
}

int CVQ_ScrollBar::IsBarVisible() const {
    // With parts this is the state recorded by ShowBar, not a fresh look at the windows.
    if (UsesParts()) return m_nPartsVisible;
    return GetSafeHwnd() != NULL && IsWindowVisible() ? 1 : 0;
}

BOOL CVQ_ScrollBar::GetBarScrollInfo(SCROLLINFO* info, UINT mask) {
    if (info == nullptr || GetSafeHwnd() == NULL) return FALSE;
    info->cbSize = sizeof(SCROLLINFO);
    const BOOL result = GetScrollInfo(info, mask);
    // The hidden window has no thumb being dragged, so the track position comes from the fader,
    // turned back into scroll direction for a vertical bar.
    if (UsesParts() && m_pFader != nullptr)
        info->nTrackPos = IsVertical() ? Flipped(*m_pFader, m_pFader->GetPos()) : m_pFader->GetPos();
    return result;
}

BOOL CVQ_ScrollBar::SetBarScrollInfo(SCROLLINFO* info, BOOL redraw) {
    if (info == nullptr || GetSafeHwnd() == NULL) return FALSE;
    info->cbSize = sizeof(SCROLLINFO);
    const BOOL result = SetScrollInfo(info, redraw);
    if (!UsesParts() || m_pFader == nullptr) return result;
    // Reads back what the bar now holds, since the caller's record may have set just some of the
    // values.
    SCROLLINFO si = {};
    GetBarScrollInfo(&si, 0x17);
    // The highest reachable position leaves one page in view: range 0 to 99 with page 10 gives 90.
    // A page larger than the range would fall below the minimum, so it is raised to nMin.
    int top = si.nMax - static_cast<int>(si.nPage) + 1;
    if (top < si.nMin) top = si.nMin;
    m_pFader->SetRange(si.nMin, top, si.nMin + (top - si.nMin) / 2);
    // SetRange has to come first because Flipped uses the fader's new limits: in a range of 0 to
    // 90, scroll position 20 puts a vertical fader at 70.
    m_pFader->SetPos(IsVertical() ? Flipped(*m_pFader, si.nPos) : si.nPos, false, false);
    const int span = si.nMax - si.nMin + 1;
    // A zero page leaves the thumb size alone, and a zero span would divide by zero. Page 10 over
    // 0 to 99 gives a thumb of 10 percent.
    if (si.nPage != 0 && span != 0) {
        SetThumbSizePercent(static_cast<float>(si.nPage) * 100.0f / static_cast<float>(span));
        if (m_pFader != nullptr) m_pFader->SetPageSize(static_cast<int>(si.nPage));
    }
    return result;
}

void CVQ_ScrollBar::SetThumbSizePercent(float percent) {
    if (!UsesParts() || m_pFader == nullptr) return;
    m_pFader->SetThumbSizePercent(percent);
    // At 100 percent the page covers the whole range, as with page 100 over 0 to 99, and there is
    // nothing left to scroll.
    if (GetOptions() & VQSB_FLAG_DYNAMICHIDE) {
        for (int kind = VQSB_PART_BUTTONLESS; kind <= VQSB_PART_STATICMORE; ++kind) {
            CWnd* part = PartWindow(kind);
            if (part == nullptr) continue;
            // The fader's visibility is read anew for every part.
            const bool faderVisible = HasWindow(m_pFader) && m_pFader->IsWindowVisible();
            if (percent >= 100.0f && faderVisible)
                part->ShowWindow(SW_HIDE);
            else if (percent < 100.0f && !faderVisible)
                part->ShowWindow(SW_SHOW);
        }
    }
    if (m_pFader != nullptr) m_pFader->Redraw(TRUE);
}

std::pair<int, int> CVQ_ScrollBar::SetLineSteps(std::pair<int, int> steps) {
    const std::pair<int, int> old(m_nLineStepH, m_nLineStepV);
    // OnArrowClicked uses these steps when the bar moves the fader itself; with
    // VQSB_FLAG_NOINTERNALUPDATE the owner chooses the distance.
    m_nLineStepH = steps.first;
    m_nLineStepV = steps.second;
    return old;
}

void CVQ_ScrollBar::GetBarRect(RECT* rect) const {
    if (rect == nullptr) return;
    *rect = RECT{0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return;
    ::GetWindowRect(m_hWnd, rect);
    if (!UsesParts()) return;
    const bool vertical = IsVertical();
    int thickness = 0;
    for (int kind = VQSB_PART_BUTTONLESS; kind <= VQSB_PART_STATICMORE; ++kind) {
        // Hidden parts count too, since only the existence of the window is tested.
        CWnd* part = PartWindow(kind);
        if (part == nullptr) continue;
        RECT r = {0, 0, 0, 0};
        part->GetWindowRect(&r);
        const int size = vertical ? r.right - r.left : r.bottom - r.top;
        if (size > thickness) thickness = size;
    }
    // Position and length still come from the hidden bar window. With no part windows the
    // thickness is 0, so a layout reserves no room.
    if (vertical)
        rect->right = rect->left + thickness;
    else
        rect->bottom = rect->top + thickness;
}

bool CVQ_ScrollBar::SendScroll(UINT message, UINT code, int position) {
    CWnd* owner = NotifyTarget();
    // No owner means nothing was sent, and true reports that the bar still exists.
    if (owner == nullptr || owner->GetSafeHwnd() == NULL) return true;
    CLife life(LifeList());
    // The position has just 16 bits here: 70000 arrives as 4464. An owner with longer ranges can
    // read the full value from nTrackPos of GetBarScrollInfo.
    const WPARAM wParam = (static_cast<WPARAM>(static_cast<UINT>(position) & 0xFFFF) << 16) | (code & 0xFFFF);
    ::SendMessageA(owner->GetSafeHwnd(), message, wParam, reinterpret_cast<LPARAM>(m_hWnd));
    return !life.Destroyed();
}

void CVQ_ScrollBar::OnArrowClicked(CVQ_Sender* sender) {
    if (sender == nullptr || GetSafeHwnd() == NULL) return;
    // The sender's object pointer tells the two arrows apart; any other sender is ignored.
    const bool less = m_pLess != nullptr && sender->m_pObject == static_cast<void*>(m_pLess);
    const bool more = m_pMore != nullptr && sender->m_pObject == static_cast<void*>(m_pMore);
    if (!less && !more) return;
    CLife life(LifeList());
    const bool vertical = IsVertical();
    const UINT flags = GetOptions();
    CVQ_Fader* fader = m_pFader;
    // Two ways to scroll: the bar moves the fader by its line step, or it leaves the fader alone
    // and asks the owner to scroll by a line.
    if ((flags & VQSB_FLAG_NOINTERNALUPDATE) == 0) {
        if (fader != nullptr) {
            // Example with step 1: down on a vertical bar takes the fader from 70 to 69, which is
            // scroll position 20 to 21 in a range of 0 to 90. Left on a horizontal bar also
            // subtracts, right adds.
            int delta = vertical ? m_nLineStepV : m_nLineStepH;
            // A vertical fader counts upward: less (up) raises its value.
            if (vertical == more) delta = -delta;
            fader->SetPos(fader->GetPos() + delta, true, false);
            if (life.Destroyed()) return;
        }
    } else if ((flags & VQSB_FLAG_NO_MESSAGES) == 0) {
        // A vertical fader at its maximum means the content is at its top, so atMax holds back
        // line up and atMin line down. Without a fader neither limit applies.
        const bool atMax = fader != nullptr && fader->GetPos() >= fader->GetMaximum();
        const bool atMin = fader != nullptr && fader->GetPos() <= fader->GetMinimum();
        UINT code = 0;
        bool send = true;
        if (vertical) {
            code = less ? SB_LINEUP : SB_LINEDOWN;
            send = less ? !atMax : !atMin;
        } else {
            code = less ? SB_LINELEFT : SB_LINERIGHT;
            send = less || !atMax;
        }
        if (send && !SendScroll(vertical ? WM_VSCROLL : WM_HSCROLL, code, 0)) return;
    }
    // The object can outlive its window, so the handle is tested apart from the life guard.
    if (GetSafeHwnd() == NULL) return;
    SCROLLINFO info = {};
    GetBarScrollInfo(&info, 0x17);
    CVQ_Sender own = MakeSender();
    // Fired last: a listener may destroy the bar, and no member is touched afterwards, so the
    // result can be dropped.
    static_cast<void>(FireArrowClicked(&own, &info, less));
}

void CVQ_ScrollBar::OnThumbMoved(int value) {
    if (GetSafeHwnd() == NULL) return;
    CLife life(LifeList());
    const bool vertical = IsVertical();
    // A vertical fader counts upward, the scroll position downward.
    const int position = vertical && m_pFader != nullptr ? Flipped(*m_pFader, value) : value;
    // The owner hears of the move before the position is stored. During the message GetScrollPos
    // still gives the old value and the new one is in wParam. With VQSB_FLAG_NO_MESSAGES the
    // position is stored and listeners are told all the same.
    if ((GetOptions() & VQSB_FLAG_NO_MESSAGES) == 0 &&
        !SendScroll(vertical ? WM_VSCROLL : WM_HSCROLL, SB_THUMBPOSITION, position))
        return;
    if (GetSafeHwnd() == NULL) return;
    SetScrollPos(position, TRUE);
    SCROLLINFO info = {};
    GetBarScrollInfo(&info, 0x17);
    CVQ_Sender own = MakeSender();
    static_cast<void>(FirePositionChanged(&own, &info));
}

bool CVQ_ScrollBar::OnTrackPageStep(int delta) {
    const UINT flags = GetOptions();
    // The page step is handed to the owner only if the owner does the updating and messages are
    // allowed; otherwise false lets the fader step by itself.
    if ((flags & VQSB_FLAG_NOINTERNALUPDATE) == 0 || (flags & VQSB_FLAG_NO_MESSAGES) != 0) return false;
    if (GetSafeHwnd() == NULL) return false;
    CVQ_Fader* fader = m_pFader;
    const bool atMax = fader != nullptr && fader->GetPos() >= fader->GetMaximum();
    const bool atMin = fader != nullptr && fader->GetPos() <= fader->GetMinimum();
    if (IsVertical()) {
        // A positive step moves a vertical fader toward the top, so at the maximum there is
        // nothing to page up to and no message goes out.
        if (delta > 0 ? atMax : atMin) return false;
        // The bar may be gone after this call. The result can be ignored because no member is used
        // from here on.
        SendScroll(WM_VSCROLL, delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0);
        return true;
    }
    if (delta >= 0 && atMax) return false;
    SendScroll(WM_HSCROLL, delta < 0 ? SB_PAGELEFT : SB_PAGERIGHT, 0);
    return true;
}

void CVQ_ScrollBar::OnUniButtonPressed(CVQ_Sender* sender, UINT, POINT*) {
    OnArrowClicked(sender);
}

void CVQ_ScrollBar::OnUniButtonDoubleClick(CVQ_Sender* sender, UINT, POINT*) {
    // Windows reports the second of two quick presses as a double click, so it has to count as
    // another step or fast clicking would lose every other one.
    OnArrowClicked(sender);
}

void CVQ_ScrollBar::OnFaderValueChanged(CVQ_Sender*, int pos, bool) {
    OnThumbMoved(pos);
}

bool CVQ_ScrollBar::OnFaderQueryPageStep(CVQ_Sender*, int step) {
    // The answer is inverted: true allows the fader's own step, while a page message sent to the
    // owner means the fader must keep its value.
    return !OnTrackPageStep(step);
}

CVQPoint<int> CVQ_ScrollBar::GetPosition() const {
    return CVQPoint<int>(m_ptPosition.x, m_ptPosition.y);
}

void CVQ_ScrollBar::SetPosition(CVQPoint<int> position) {
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, position.x, position.y, 0, 0, 0x11D);
}

CVQSize<int> CVQ_ScrollBar::GetSize() const {
    return CVQSize<int>(m_rcSize.right - m_rcSize.left, m_rcSize.bottom - m_rcSize.top);
}

void CVQ_ScrollBar::SetSize(CVQSize<int> size) {
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, 0, 0, size.cx, size.cy, 0x11E);
}

void CVQ_ScrollBar::OnMove(int, int) {
    Default();
    const RECT r = RectInParent(m_hWnd);
    if (UsesParts()) {
        // WM_MOVE gives the client origin; the parts follow the window's top-left.
        const int dx = r.left - m_nLastX, dy = r.top - m_nLastY;
        for (int kind = VQSB_PART_BUTTONLESS; kind <= VQSB_PART_STATICMORE; ++kind) {
            CWnd* part = PartWindow(kind);
            if (part == nullptr || (dx == 0 && dy == 0)) continue;
            const RECT p = RectInParent(part->GetSafeHwnd());
            part->SetWindowPos(NULL, p.left + dx, p.top + dy, 0, 0, kMoveOnly);
        }
        m_nLastX = r.left;
        m_nLastY = r.top;
    }
    m_ptPosition = POINT{r.left, r.top};
}

void CVQ_ScrollBar::OnSize(UINT, int, int) {
    const RECT bar = RectInParent(m_hWnd);
    // Fader and buttons are laid out together, so all three windows must exist; the statics are
    // not moved here.
    if (UsesParts() && HasWindow(m_pLess) && HasWindow(m_pMore) && HasWindow(m_pFader)) {
        RECT client = {0, 0, 0, 0};
        GetClientRect(&client);
        const RECT less = RectInParent(m_pLess->GetSafeHwnd());
        const RECT more = RectInParent(m_pMore->GetSafeHwnd());
        const RECT fader = RectInParent(m_pFader->GetSafeHwnd());
        const UINT flags = GetOptions();
        const UINT moveSize = SWP_NOACTIVATE | SWP_NOZORDER;
        // Read before the fader is resized and set again afterwards, so the thumb is worked out
        // for the new track length. A negative value is not written back.
        const float percent = m_pFader->GetThumbSizePercent();
        if (flags & VQSB_FLAG_HORIZONTAL) {
            const int lessW = less.right - less.left, moreW = more.right - more.left;
            // The less button stays put and the fader fills what the two buttons leave: a client
            // width of 200 with buttons of 17 gives a fader of 166, and the more button starts 183
            // from the bar's left edge.
            m_pFader->SetWindowPos(NULL, fader.left, fader.top, client.right - lessW - moreW,
                                   fader.bottom - fader.top, moveSize);
            m_pMore->SetWindowPos(NULL, bar.left + client.right - moreW, more.top, moreW, more.bottom - more.top,
                                  moveSize);
            if (percent >= 0.0f) m_pFader->SetThumbSizePercent(percent);
        } else if (flags & VQSB_FLAG_VERTICAL) {
            const int lessH = less.bottom - less.top, moreH = more.bottom - more.top;
            m_pFader->SetWindowPos(NULL, fader.left, fader.top, fader.right - fader.left,
                                   client.bottom - lessH - moreH, moveSize);
            m_pMore->SetWindowPos(NULL, more.left, bar.top + client.bottom - moreH, more.right - more.left, moreH,
                                  moveSize);
            if (percent >= 0.0f) m_pFader->SetThumbSizePercent(percent);
        }
    }
    // Records the size of the whole window, with or without parts, for GetSize.
    m_rcSize = RECT{0, 0, bar.right - bar.left, bar.bottom - bar.top};
    Default();
}
