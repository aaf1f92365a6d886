#include "gui/controls/edit/VQ_Edit.h"

#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQFontSubstitution.h"
#include "gui/core/VQGUILibraryStartup.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CVQ_Edit, CEdit)

BEGIN_MESSAGE_MAP(CVQ_Edit, CEdit)
ON_WM_DESTROY()
ON_WM_CHAR()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_ENABLE()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_TIMER()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(CVQ_Edit::kStepMessage, OnStepMessage)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_NCPAINT()
ON_WM_NCCALCSIZE()
ON_WM_CAPTURECHANGED()
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_WM_SIZE()
ON_WM_MOVE()
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnReflectChange)
ON_CONTROL_REFLECT(EN_UPDATE, OnReflectUpdate)
ON_CONTROL_REFLECT(EN_HSCROLL, OnReflectHScroll)
ON_CONTROL_REFLECT(EN_VSCROLL, OnReflectVScroll)
END_MESSAGE_MAP()

namespace {

const COLORREF kNone = static_cast<COLORREF>(-1);
const UINT kFrameChanged = SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;

} // namespace

CVQ_Edit::CVQ_Edit(UINT flags, UINT extendedFlags)
    : m_nFlags(flags),
      m_nXFlags(extendedFlags),
      m_crStaticText(::GetSysColor(COLOR_BTNTEXT)),
      m_crStaticBackground(::GetSysColor(COLOR_BTNFACE)),
      m_crLevel(::GetSysColor(COLOR_BTNFACE)) {}

CVQ_Edit::~CVQ_Edit() {
    // The window goes first, while brushes, pictures and bars are still there for its last messages.
    if (GetSafeHwnd() != NULL && ::IsWindow(m_hWnd)) CWnd::DestroyWindow();
    DeleteGdi();
    DeleteOwnScrollBars();
}

CVQ_Sender CVQ_Edit::MakeSender() {
    return CVQ_Sender(static_cast<CWnd*>(this), GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

CString CVQ_Edit::WindowText() const {
    CString text;
    if (GetSafeHwnd() != NULL) GetWindowText(text);
    return text;
}

RECT CVQ_Edit::WindowInParent() const {
    RECT rect = {0, 0, 0, 0};
    if (GetSafeHwnd() == NULL) return rect;
    ::GetWindowRect(m_hWnd, &rect);
    const HWND parent = ::GetParent(m_hWnd);
    if ((GetStyle() & WS_CHILD) != 0 && parent != NULL)
        ::MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

void CVQ_Edit::RecalcFrame() {
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, 0, 0, 0, 0, kFrameChanged);
}

void CVQ_Edit::DeleteGdi() {
    for (HBRUSH* brush : {&m_hBackgroundBrush, &m_hStaticBrush, &m_hPictureBrush}) {
        if (*brush != NULL) ::DeleteObject(*brush);
        *brush = NULL;
    }
    m_clientPicture.DeleteObject();
    m_font.DeleteObject();
}

void CVQ_Edit::DeleteOwnScrollBars() {
    // The pointers are cleared first: the destructor, UpdateScrollBars and WM_NCCALCSIZE read them.
    CVQ_ScrollBar* h = m_pBarH;
    CVQ_ScrollBar* v = m_pBarV;
    m_pBarH = m_pBarV = nullptr;
    delete h;
    delete v;
}

void CVQ_Edit::KillNotifyTimer() {
    if (m_nNotifyTimer != 0 && GetSafeHwnd() != NULL) KillTimer(m_nNotifyTimer);
    m_nNotifyTimer = 0;
}

// Settings.

void CVQ_Edit::Init(float step, float maximum, float minimum, UINT flags, CFont* font, UINT extendedFlags) {
    SetEditFlags(flags, extendedFlags);
    m_fStep = step;
    m_fMaximum = maximum;
    m_fMinimum = minimum;
    if (font != nullptr && GetSafeHwnd() != NULL)
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font->GetSafeHandle()), TRUE);
}

void CVQ_Edit::SetEditFlags(UINT flags, UINT extendedFlags) {
    m_nXFlags = extendedFlags;
    m_bDrag = false;
    ApplyFlags((extendedFlags & VQE_XFLG_COMBINEFLAGS) ? m_nFlags | flags : flags);
    DeleteOwnScrollBars();
}

void CVQ_Edit::SetFlags(UINT flags, UINT mode) {
    ApplyFlags((mode & 1) ? m_nFlags | flags : flags);
}

void CVQ_Edit::ApplyFlags(UINT f) {
    if (GetLibraryFlags() & kLibraryFlagEditNotifyEnter) f |= VQE_NOTIFY_ENTER;
    const bool hadBorder = (m_nFlags & VQE_BORDER_OWNERDRAWN) != 0;
    m_nFlags = f;
    if (f & VQE_LIKE_STATIC) m_bLikeStatic = true;
    if (f & VQE_DONT_HANDLE_UP_DOWN) m_nKeyMask &= ~(VQE_KEY_UP | VQE_KEY_DOWN);
    if ((f & VQE_BORDER_OWNERDRAWN) && GetSafeHwnd() != NULL) {
        if ((m_nXFlags & VQE_XFLG_NOBORDERRESIZE) || m_bBorderGrown) {
            RecalcFrame();
        } else {
            // The window grows by the border once, when the border comes; the client keeps its place.
            const RECT w = WindowInParent();
            const RECT& b = m_rcBorder;
            m_bBorderGrown = true;
            SetWindowPos(NULL, w.left - b.left, w.top - b.top, w.right - w.left + b.left + b.right,
                         w.bottom - w.top + b.top + b.bottom, SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    } else if (hadBorder && (f & VQE_BORDER_OWNERDRAWN) == 0) {
        m_bBorderGrown = false;
        RecalcFrame();
    }
    UpdateHoverFrame();
}

void CVQ_Edit::SetColors(COLORREF background, COLORREF text, COLORREF staticBackground, COLORREF staticText) {
    m_crBackground = background;
    m_bBackgroundSet = true;
    m_crText = text;
    m_bTextSet = true;
    if (staticBackground != kNone) m_crStaticBackground = staticBackground;
    if (staticText != kNone) m_crStaticText = staticText;
    if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

void CVQ_Edit::SetBorderIndent(RECT indent) {
    const RECT old = m_rcBorder;
    m_rcBorder = indent;
    if ((m_nFlags & VQE_BORDER_OWNERDRAWN) == 0 || GetSafeHwnd() == NULL) return;
    if (m_nXFlags & VQE_XFLG_NOBORDERRESIZE) {
        RecalcFrame();
        return;
    }
    // The client area keeps its place.
    const RECT w = WindowInParent();
    const RECT n = {w.left + old.left - indent.left, w.top + old.top - indent.top,
                    w.right + indent.right - old.right, w.bottom + indent.bottom - old.bottom};
    SetWindowPos(NULL, n.left, n.top, n.right - n.left, n.bottom - n.top,
                 SWP_FRAMECHANGED | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CVQ_Edit::SetNonClientEdge(RECT edge) {
    const bool changed = !::EqualRect(&edge, &m_rcEdge);
    m_rcEdge = edge;
    if (GetSafeHwnd() == NULL) return;
    if (GetExStyle() & 0x800200)
        ModifyStyleEx(0x800200, 0, SWP_FRAMECHANGED);
    else if (changed)
        RecalcFrame();
}

void CVQ_Edit::SetLevelDisplay(COLORREF level, COLORREF background, WORD offset, WORD height) {
    m_crLevel = level;
    m_crLevelBackground = background;
    m_nLevelOffset = offset;
    m_nLevelHeight = height;
    RecalcFrame();
}

void CVQ_Edit::SetFontIndirect(const LOGFONTA* font) {
    if (font == nullptr) return;
    LOGFONTA copy = *font;
    SubstituteFontFace(NULL, &copy, true, 0, 0);
    if (GetScaleWithDpi() != 0) copy.lfHeight = ::MulDiv(copy.lfHeight, VQCoreSettings().dpiY, 96);
    // The old font goes once the window holds the new one.
    HGDIOBJ old = m_font.Detach();
    const bool made = m_font.CreateFontIndirect(&copy) != FALSE;
    if (GetSafeHwnd() != NULL)
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(made ? m_font.GetSafeHandle() : NULL), TRUE);
    if (old != NULL) ::DeleteObject(old);
}

bool CVQ_Edit::SetFrameDib(int kind, CVQ_DIBBase* picture, const RECT* placement,
                           const tagsVQGUIGenericOptions* options) {
    if (kind != 1 || picture == nullptr || picture->IsEmpty()) return false;
    const int w = picture->GetWidth(), h = std::abs(picture->GetHeight());
    RECT part = placement != nullptr ? *placement : RECT{0, 0, 0, 0};
    if (::IsRectEmpty(&part)) part = RECT{0, 0, w, h};
    if (part.left < 0 || part.top < 0 || part.right > w || part.bottom > h) return false;
    if (options != nullptr) m_frameOptions = *options;
    // The copy is the whole source of the drawing.
    m_frameOptions.source = RECT{0, 0, 0, 0};
    m_frame.Free();
    if (!m_frame.CopyFrom(picture, &part)) return false;
    m_clientPicture.DeleteObject();
    if (GetSafeHwnd() == NULL) return true;
    if (m_nFlags & VQE_BITMAPSIZE)
        SetWindowPos(NULL, 0, 0, part.right - part.left, part.bottom - part.top,
                     SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE);
    RecalcFrame();
    Invalidate(TRUE);
    return true;
}

void CVQ_Edit::GetPositionRect(RECT* rect) {
    if (rect == nullptr) return;
    *rect = WindowInParent();
    if ((m_nFlags & VQE_BORDER_OWNERDRAWN) && (m_nXFlags & VQE_XFLG_NOBORDERRESIZE) == 0) {
        rect->left += m_rcBorder.left;
        rect->top += m_rcBorder.top;
        rect->right -= m_rcBorder.right;
        rect->bottom -= m_rcBorder.bottom;
    }
}

void CVQ_Edit::UpdateHoverFrame() {
    if (!m_bLikeStatic) return;
    const bool on = (m_nRuntime & VQE_RUNTIME_MOUSE_ON_EDIT) != 0 || m_bFocused;
    const UINT runtime = on ? (m_nRuntime | VQE_RUNTIME_HAS_EDITFRAME) : (m_nRuntime & ~VQE_RUNTIME_HAS_EDITFRAME);
    if (runtime == m_nRuntime) return;
    m_nRuntime = runtime;
    RecalcFrame();
}

// Change notification.

void CVQ_Edit::RequestNotify() {
    if (GetSafeHwnd() != NULL && (m_nFlags & VQE_USE_TIMER_FOR_UPDATES)) {
        KillNotifyTimer();
        m_nNotifyTimer = SetTimer(kNotifyTimer, kNotifyDelay);
        return;
    }
    NotifyChange();
}

void CVQ_Edit::NotifyChange() {
    CLife life(LifeList());
    CVQ_Sender sender = MakeSender();
    if (!FireChanged(&sender) || GetSafeHwnd() == NULL || (m_nFlags & VQE_DISABLE_MESSAGES)) return;
    const HWND parent = ::GetParent(m_hWnd);
    if (parent == NULL) return;
    const WPARAM id = static_cast<WPARAM>(GetDlgCtrlID()) & 0xFFFF;
    const LPARAM self = reinterpret_cast<LPARAM>(m_hWnd);
    // The parent reflects the notification back here; it is this edit's own and is not heard again.
    m_bSending = true;
    ::SendMessageA(parent, WM_COMMAND, (static_cast<WPARAM>(EN_CHANGE) << 16) | id, self);
    if (life.Destroyed()) return;
    m_bSending = false;
    if ((m_nFlags & VQE_SEND_KILLFOCUS_ON_CHANGE) && GetSafeHwnd() != NULL) {
        ::SendMessageA(parent, WM_COMMAND, (static_cast<WPARAM>(EN_KILLFOCUS) << 16) | id, self);
    }
}

BOOL CVQ_Edit::OnReflectChange() {
    if (m_bSending) return FALSE;
    const BOOL spare = (m_nFlags & VQE_DISABLE_MESSAGES) != 0;
    CVQ_Sender sender = MakeSender();
    // A listener that deleted the edit leaves the notification to nobody.
    return FireChanged(&sender) ? spare : TRUE;
}

void CVQ_Edit::OnReflectUpdate() {
    UpdateScrollBars(3);
}

void CVQ_Edit::OnReflectHScroll() {
    UpdateScrollBars(0);
}

void CVQ_Edit::OnReflectVScroll() {
    UpdateScrollBars(1);
}

void CVQ_Edit::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kNotifyTimer) {
        KillNotifyTimer();
        NotifyChange();
        return;
    }
    Default();
}

// Focus, keys and life.

void CVQ_Edit::OnSetFocus(CWnd*) {
    CLife life(LifeList());
    Default();
    if (life.Destroyed()) return;
    CVQ_Sender sender = MakeSender();
    if (!FireSetFocus(&sender) || GetSafeHwnd() == NULL) return;
    m_bFocused = true;
    m_nRuntime |= VQE_RUNTIME_MOUSE_ON_EDIT;
    UpdateHoverFrame();
    if (IsNumeric()) {
        Commit();
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
        SetSel(0, -1);
        SendMessage(EM_SCROLLCARET);
        if (!FireTextUpdated(&sender) || GetSafeHwnd() == NULL) return;
        RequestNotify();
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    }
    if (m_nXFlags & VQE_XFLG_SELECTALLONFOCUS) {
        SetSel(0, -1);
        SendMessage(EM_SCROLLCARET);
    }
}

void CVQ_Edit::OnKillFocus(CWnd*) {
    CLife life(LifeList());
    m_bFocused = false;
    m_nRuntime &= ~VQE_RUNTIME_MOUSE_ON_EDIT;
    UpdateHoverFrame();
    CVQ_Sender sender = MakeSender();
    if (IsNumeric()) {
        Commit();
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
        SetSel(0, 0);
        SendMessage(EM_SCROLLCARET);
    }
    if (m_nFlags & VQE_FLG_TEMPEDIT) {
        Default();
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
        // Nothing of the edit is touched afterwards: its owner may delete it with the window.
        DestroyWindow();
        return;
    }
    if (IsNumeric()) {
        if (!FireTextUpdated(&sender) || GetSafeHwnd() == NULL) return;
        RequestNotify();
        if (life.Destroyed() || GetSafeHwnd() == NULL) return;
    }
    if (!FireKillFocus(&sender) || GetSafeHwnd() == NULL) return;
    Default();
}

void CVQ_Edit::OnChar(UINT nChar, UINT, UINT) {
    const bool enter = nChar == 10 || nChar == 13;
    if (enter && (m_nFlags & VQE_FLG_TEMPEDIT)) {
        DestroyWindow();
        return;
    }
    if (!enter && (m_nXFlags & VQE_XFLG_FIXSMEAREDCHARS)) Invalidate(TRUE);
    Default();
}

void CVQ_Edit::OnEnable(BOOL bEnable) {
    CLife life(LifeList());
    Default();
    if (life.Destroyed()) return;
    CVQ_Sender sender = MakeSender();
    static_cast<void>(FireEnable(&sender, bEnable));
}

void CVQ_Edit::OnDestroy() {
    KillNotifyTimer();
    CLife life(LifeList());
    Default();
    if (life.Destroyed()) return;
    CVQ_Sender sender = MakeSender();
    if (!FireDestroy(&sender)) return;
    DeleteGdi();
}

LRESULT CVQ_Edit::OnSetText(WPARAM, LPARAM) {
    CLife life(LifeList());
    const LRESULT result = Default();
    if (life.Destroyed()) return result;
    if (IsNumeric()) {
        CVQ_Sender sender = MakeSender();
        if (!FireTextUpdated(&sender) || GetSafeHwnd() == NULL) return result;
    }
    UpdateScrollBars(3);
    return result;
}

// Placement and control base.

void CVQ_Edit::PreSubclassWindow() {
    CEdit::PreSubclassWindow();
    const RECT w = WindowInParent();
    m_rcSize = RECT{0, 0, w.right - w.left, w.bottom - w.top};
    m_ptPosition = POINT{w.left, w.top};
}

void CVQ_Edit::OnSize(UINT, int, int) {
    Default();
    if (m_clientPicture.GetSafeHandle() != NULL) {
        m_clientPicture.DeleteObject();
        RecalcFrame();
        Invalidate(TRUE);
    }
    const RECT w = WindowInParent();
    m_rcSize = RECT{0, 0, w.right - w.left, w.bottom - w.top};
}

void CVQ_Edit::OnMove(int, int) {
    Default();
    if (m_clientPicture.GetSafeHandle() != NULL) {
        RecalcFrame();
        Invalidate(FALSE);
    }
    const RECT w = WindowInParent();
    m_ptPosition = POINT{w.left, w.top};
}

CVQPoint<int> CVQ_Edit::GetPosition() const {
    return CVQPoint<int>(m_ptPosition.x, m_ptPosition.y);
}

void CVQ_Edit::SetPosition(CVQPoint<int> position) {
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, position.x, position.y, 0, 0, 0x11D);
    m_ptPosition = POINT{position.x, position.y};
}

CVQSize<int> CVQ_Edit::GetSize() const {
    return CVQSize<int>(m_rcSize.right - m_rcSize.left, m_rcSize.bottom - m_rcSize.top);
}

void CVQ_Edit::SetSize(CVQSize<int> size) {
    if (GetSafeHwnd() != NULL) SetWindowPos(NULL, 0, 0, size.cx, size.cy, 0x11E);
    m_rcSize = RECT{0, 0, size.cx, size.cy};
}

RGBAColor<short> CVQ_Edit::GetBackgroundColor() const {
    const COLORREF c = m_crBackground;
    return RGBAColor<short>(GetRValue(c), GetGValue(c), GetBValue(c), 255);
}

void CVQ_Edit::SetBackgroundColor(RGBAColor<short> color) {
    m_crBackground = RGB(color.r & 0xFF, color.g & 0xFF, color.b & 0xFF);
    m_bBackgroundSet = true;
    if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

RGBAColor<short> CVQ_Edit::GetTextColor() const {
    const COLORREF c = m_crText;
    return RGBAColor<short>(GetRValue(c), GetGValue(c), GetBValue(c), 255);
}

void CVQ_Edit::SetTextColor(RGBAColor<short> color) {
    m_crText = RGB(color.r & 0xFF, color.g & 0xFF, color.b & 0xFF);
    m_bTextSet = true;
    if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}
