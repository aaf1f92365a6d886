#include "gui/controls/button/VQ_UniButton.h"

#include "gui/animation/GUIAnimation.h"
#include "gui/controls/VQAttachToDrawingHandler.h"

#include <cmath>
#include <cstring>

namespace {

typedef CVQ_ListenerAccu::CLifeGuard LifeGuard;

RGBAColor<short> OpaqueColor(COLORREF c) {
    return RGBAColor<short>(GetRValue(c), GetGValue(c), GetBValue(c), 255);
}

} // namespace

IMPLEMENT_DYNAMIC(CVQ_UniButton, CVQ_SimpleControl)

CVQ_UniButton::CVQ_UniButton()
    : CVQAnimatedIconControl(static_cast<CWnd*>(this)),
      genericOptions(&m_pSelf, &CVQ_UniButton::GetGenericOptions) {
    m_pSelf = this;
    SetOpenerWindow(this);
    CreateLook();
}

CVQ_UniButton::~CVQ_UniButton() {
    // No icon step may reach a button that is going.
    if (GetAnimatedIcon() != nullptr) StopIconAnimation(false);
    // The window goes first, while the look is still there for its last messages.
    if (GetSafeHwnd() != NULL) CWnd::DestroyWindow();
    DestroyLook();
}

void CVQ_UniButton::CreateLook() {
    DestroyLook();
    m_pLook.reset(new CVQ_UniButtonGUIBase);
    CVQPropertyChangedListenerAccu::AddListener(static_cast<CVQPropertyChangedListener*>(m_pLook.get()), 0);
    m_pLook->CVQ_UniButtonGUIBaseListenerAccu::AddListener(static_cast<CVQ_UniButtonGUIBaseListener*>(this),
                                                           0);
}

void CVQ_UniButton::DestroyLook() {
    if (!m_pLook) return;
    CVQPropertyChangedListenerAccu::RemoveListener(static_cast<CVQPropertyChangedListener*>(m_pLook.get()));
    m_pLook->CVQ_UniButtonGUIBaseListenerAccu::RemoveListener(
        static_cast<CVQ_UniButtonGUIBaseListener*>(this));
    m_pLook.reset();
}

SmartPointer<tagsVQGUIGenericOptions> CVQ_UniButton::GetGenericOptions() const {
    return m_pLook ? m_pLook->GetGenericOptions() : SmartPointer<tagsVQGUIGenericOptions>();
}

void CVQ_UniButton::InitControl(UINT id, const char* text, UINT flags, UINT extendedFlags) {
    if (!m_pLook) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    SetControlID(id);
    SetOptions(flags);
    SetExtendedFlags(extendedFlags);
    if (GetSafeHwnd() != NULL) {
        UINT state = GetState();
        state = IsWindowEnabled() ? (state | VQB_STATE_ENABLED) : (state & ~VQB_STATE_ENABLED);
        if (GetNotifyWindow() != nullptr && ::GetFocus() == m_hWnd) state |= VQB_STATE_FOCUSED;
        SetState(state);
        if (life.Destroyed()) return;
    }
    if (text != nullptr && text[0] != '\0') {
        SetText(text);
    } else if ((flags & VQB_GETTEXT) == 0) {
        SetState(GetState() & ~VQB_STATE_CAPTION);
    } else if (GetSafeHwnd() != NULL) {
        char window[256] = {};
        ::GetWindowTextA(m_hWnd, window, sizeof(window));
        SetText(window);
    }
    if (life.Destroyed()) return;
    m_pLook->SetTextPlacement(flags & VQB_TEXT_PLACEMENT);
    if (!m_bTextFormatSet) {
        UINT format = m_pLook->GetTextFormat();
        if (flags & VQB_MULTIPLE_FONTS) format = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER;
        if (flags & VQB_MULTILINE) format = DT_WORDBREAK;
        if (flags & (VQB_MULTIPLE_FONTS | VQB_MULTILINE)) {
            format |= (flags & VQB_TEXT_RIGHT) ? DT_RIGHT : (flags & VQB_TEXT_LEFT) ? DT_LEFT : DT_CENTER;
        }
        SetButtonTextFormat(format);
    }
    if ((extendedFlags & VQB_XFLG_MINEXTENDSIZE) && !SizeToText()) return;
    if ((extendedFlags & VQB_XFLG_OWNERDRAWSTYLE) && GetSafeHwnd() != NULL) ModifyStyle(0, BS_OWNERDRAW);
    if (extendedFlags & VQB_XFLG_CLOSEBUTTON) {
        CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
        if (auto* listener = dynamic_cast<CVQ_UniButtonListener*>(parent))
            CVQ_UniButtonListenerAccu::AddListener(listener, 0);
    }
}

void CVQ_UniButton::Init(UINT id, CVQ_DIBBase* standard, CVQ_DIBBase* pressed, const char* text, UINT flags,
                         CVQ_DIBBase* second, CVQ_DIBBase* third, CVQ_DIBBase* disabled, const RECT* source,
                         CVQ_DIBBase*, const POINT*, UINT extendedFlags, bool created) {
    InitControl(id, text, flags, extendedFlags);
    if (m_pLook) {
        const std::pair<int, CVQ_DIBBase*> pictures[] = {{VQB_DIB_STANDARD, standard},
                                                         {VQB_DIB_SECOND, second},
                                                         {VQB_DIB_THIRD, third},
                                                         {VQB_DIB_PRESSED, pressed},
                                                         {VQB_DIB_DISABLED, disabled}};
        for (const auto& picture : pictures)
            if (picture.second != nullptr) SetStateDIB(picture.first, picture.second, source);
    }
    if (created) OnCreated();
}

void CVQ_UniButton::SetCheck(int check, bool redraw) {
    if (GetSafeHwnd() == NULL) return;
    const bool checked = (GetState() & VQB_STATE_CHECKED) != 0;
    if (checked == (check != 0)) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    SetState(check != 0 ? (GetState() | VQB_STATE_CHECKED) : (GetState() & ~VQB_STATE_CHECKED));
    if (life.Destroyed()) return;
    UncheckRadioGroup();
    if (life.Destroyed()) return;
    if (redraw) Redraw(FALSE);
}

void CVQ_UniButton::SetText(const char* text) {
    if (text == nullptr) return;
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    SetCaption(text);
    if (life.Destroyed()) return;
    if (GetSafeHwnd() == NULL) ControlText = CString(text);
    if (!life.Destroyed()) Redraw(FALSE);
}

bool CVQ_UniButton::SetColor(COLORREF color, UINT selector, bool redraw) {
    if (!m_pLook) return false;
    int slot = -1;
    switch (selector) {
    case VQB_COLOR_TEXT:
        slot = VQB_CLR_TEXT;
        break;
    case VQB_COLOR_HILITE:
        slot = VQB_CLR_HILITE;
        break;
    case VQB_COLOR_DISABLED:
        slot = VQB_CLR_DISABLED;
        break;
    case VQB_COLOR_PRESSED:
        slot = VQB_CLR_PRESSED;
        break;
    case VQB_COLOR_MOUSEOVER:
        slot = VQB_CLR_MOUSEOVER;
        break;
    case VQB_COLOR_BACKGROUND:
        slot = VQB_CLR_BACKGROUND;
        break;
    case VQB_COLOR_FRAME:
        slot = VQB_CLR_FRAME;
        break;
    case VQB_COLOR_MARKER:
        slot = VQB_CLR_MARKER;
        break;
    default:
        break;
    }
    if (slot >= 0) m_pLook->SetColor(slot, OpaqueColor(color));
    if (redraw) Redraw(FALSE);
    return true;
}

void CVQ_UniButton::SetColors(COLORREF text, COLORREF pressed, COLORREF mouseOver, COLORREF hilite,
                              COLORREF disabled) {
    if (hilite != 0xFFFFFFFF) SetColor(hilite, VQB_COLOR_HILITE, false);
    if (disabled != 0xFFFFFFFF) SetColor(disabled, VQB_COLOR_DISABLED, false);
    SetStateColors(text, pressed, mouseOver);
}

void CVQ_UniButton::SetStateColors(COLORREF text, COLORREF pressed, COLORREF mouseOver) {
    SetColor(text, VQB_COLOR_TEXT, false);
    SetColor(pressed, VQB_COLOR_PRESSED, false);
    SetColor(mouseOver, VQB_COLOR_MOUSEOVER, false);
    if (GetState() & VQB_STATE_CAPTION) Redraw(FALSE);
}

UINT CVQ_UniButton::SetButtonTextFormat(UINT format) {
    m_bTextFormatSet = true;
    if (!m_pLook) return 0;
    const UINT previous = m_pLook->GetTextFormat();
    m_pLook->SetTextFormat(format);
    return previous;
}

void CVQ_UniButton::SetTextOffsetAndFormat(const RECT* offset, int format) {
    if (!m_pLook || offset == nullptr) return;
    m_pLook->SetTextMargins(CVQRect<int>(offset->left, offset->top, offset->right, offset->bottom));
    if (format >= 0) SetButtonTextFormat(static_cast<UINT>(format));
    if (GetState() & VQB_STATE_CAPTION) Redraw(FALSE);
}

void CVQ_UniButton::SetTextOffset(int left, int top, int right, int bottom) {
    const RECT offset = {left, top, right, bottom};
    SetTextOffsetAndFormat(&offset, -1);
}

bool CVQ_UniButton::SetStateFont(const LOGFONTA* font, WORD state, bool redraw) {
    if (font == nullptr || !m_pLook) return false;
    SmartPointer<LOGFONTA> shared(new LOGFONTA(*font));
    switch (state) {
    case 1:
        m_pLook->SetStateFont(VQB_FONT_NORMAL, shared);
        break;
    case 2:
        m_pLook->SetStateFont(VQB_FONT_PRESSED, shared);
        break;
    case 4:
        m_pLook->SetStateFont(VQB_FONT_DISABLED, shared);
        break;
    case 8:
        m_pLook->SetStateFont(VQB_FONT_HIGHLIGHT, shared);
        break;
    default:
        for (int slot = VQB_FONT_NORMAL; slot <= VQB_FONT_HIGHLIGHT; ++slot)
            m_pLook->SetStateFont(slot, shared);
        break;
    }
    if (redraw) Redraw(FALSE);
    return true;
}

int CVQ_UniButton::SetStateDIB(int kind, CVQ_DIBBase* skin, const RECT* source) {
    if (!m_pLook) return 0;
    const int result = m_pLook->CutStateDIB(kind, skin, source, this);
    if (result != 0 && kind == VQB_DIB_STANDARD && (GetOptions() & VQB_BITMAP_SIZE)) {
        const SmartPointer<CVQ_DIB> standard = m_pLook->GetStateDIB(VQB_DIB_STANDARD);
        Size = CVQSize<int>(standard->GetWidth(), std::abs(standard->GetHeight()));
    }
    return result;
}

int CVQ_UniButton::SetMouseOverDIB(CVQ_DIBBase* skin, const RECT* source) {
    return SetStateDIB(VQB_DIB_MOUSEOVER, skin, source);
}

SIZE CVQ_UniButton::SetMinTextExtent(SIZE extent) {
    if (!m_pLook) return SIZE{0, 0};
    const CVQSize<int> previous = m_pLook->GetMinTextExtent();
    m_pLook->SetMinTextExtent(CVQSize<int>(extent.cx, extent.cy));
    return SIZE{previous.cx, previous.cy};
}

SIZE CVQ_UniButton::SetMaxTextExtent(SIZE extent) {
    if (!m_pLook) return SIZE{0, 0};
    const CVQSize<int> previous = m_pLook->GetMaxTextExtent();
    m_pLook->SetMaxTextExtent(CVQSize<int>(extent.cx, extent.cy));
    return SIZE{previous.cx, previous.cy};
}

void CVQ_UniButton::SetBorderStyle(WORD style, const RECT* insets, WORD thickness, int segmentX, int segmentY,
                                   int penStyle, COLORREF color) {
    if (!m_pLook) return;
    tagsVQBBorderStyle border = m_pLook->GetBorderStyle();
    border.style = style;
    border.insets = insets != nullptr ? *insets : RECT{0, 0, 0, 0};
    border.thickness = thickness;
    border.segmentX = segmentX;
    border.segmentY = segmentY;
    border.penStyle = penStyle;
    border.color = color;
    SetBorderStyleStruct(&border);
}

void CVQ_UniButton::SetBorderStyleStruct(const tagsVQBBorderStyle* border) {
    if (m_pLook && border != nullptr) m_pLook->SetBorderStyle(*border);
}

void CVQ_UniButton::SetMarker(COLORREF color, const RECT* rect, UINT style) {
    if (!m_pLook) return;
    if (style != 0) m_pLook->SetMarkerStyle(style);
    const bool newRect = rect != nullptr && (rect->left | rect->top | rect->right | rect->bottom) != 0;
    if (newRect) {
        const RECT& client = GetStoredClientRect();
        const UINT markerStyle = m_pLook->GetMarkerStyle();
        CVQRect<int> marker(rect->left, rect->top, rect->right, rect->bottom);
        if (markerStyle & VQB_MST_CENTERED) {
            int w = rect->right - rect->left, h = rect->bottom - rect->top;
            if (const SmartPointer<CVQ_DIB> picture = m_pLook->GetStateDIB(VQB_DIB_MARKER)) {
                w = picture->GetWidth();
                h = std::abs(picture->GetHeight());
            }
            const int left = client.left + (client.right - client.left - w) / 2;
            const int top = client.top + (client.bottom - client.top - h) / 2;
            marker = CVQRect<int>(left, top, left + w, top + h);
        } else if (markerStyle & VQB_MST_MARGINS) {
            marker = CVQRect<int>(client.left + rect->left, client.top + rect->top,
                                  client.right - rect->right, client.bottom - rect->bottom);
        }
        m_pLook->SetMarkerRect(marker);
    }
    m_pLook->SetColor(VQB_CLR_MARKER, OpaqueColor(color));
    if (newRect) {
        RedrawRect(nullptr, FALSE);
    } else {
        const CVQRect<int> m = m_pLook->GetMarkerRect();
        const RECT current = {m.left, m.top, m.right, m.bottom};
        RedrawRect(&current, FALSE);
    }
}

bool CVQ_UniButton::SetHoverDIBIndexes(short normal, short checked) {
    if (!m_pLook) return false;
    if ((normal != -1 && !GetStateDIBByIndex(normal)) || (checked != -1 && !GetStateDIBByIndex(checked)))
        return false;
    m_pLook->SetHoverDIBIndex(normal);
    m_pLook->SetHoverCheckedDIBIndex(checked);
    return true;
}

bool CVQ_UniButton::SetDisabledDIBIndexes(short normal, short checked) {
    if (!m_pLook) return false;
    if ((normal != -1 && !GetStateDIBByIndex(normal)) || (checked != -1 && !GetStateDIBByIndex(checked)))
        return false;
    m_pLook->SetDisabledDIBIndex(normal);
    m_pLook->SetDisabledCheckedDIBIndex(checked);
    return true;
}

void CVQ_UniButton::SetGenericDrawing(const RECT* offset, UINT type) {
    if (!m_pLook) return;
    const SmartPointer<tagsVQGUIGenericOptions> current = m_pLook->GetGenericOptions();
    if (!current) return;
    tagsVQGUIGenericOptions changed = *current;
    if (type != 0) changed.type = static_cast<WORD>(type);
    if (offset != nullptr) changed.borders = *offset;
    SetGenericOptions(&changed);
}

void CVQ_UniButton::SetGenericOptions(const tagsVQGUIGenericOptions* options) {
    if (options == nullptr || !m_pLook) return;
    m_pLook->SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions>(new tagsVQGUIGenericOptions(*options)));
}

void CVQ_UniButton::SetHandledKeys(UINT keys) {
    m_nHandledKeys = keys;
}

void CVQ_UniButton::SetForcePressed(int selector) {
    if (!m_pLook) return;
    m_pLook->SetNormalDIBSelector(selector);
    Redraw(TRUE);
}

int CVQ_UniButton::Redraw(BOOL erase) {
    if (IsCreated() == 0) return 0;
    if (GetSafeHwnd() != NULL && (GetState() & VQB_STATE_BLOCKED) == 0) InvalidateRect(NULL, erase);
    if (m_pLook) m_pLook->SetDirty();
    if (IsWindowless())
        Invalidate(true);
    else if ((GetExtendedFlags() & VQB_XFLG_UPDATEWINDOW) && GetSafeHwnd() != NULL)
        UpdateWindow();
    return 1;
}

int CVQ_UniButton::RedrawRect(const RECT* rect, BOOL erase) {
    if (GetSafeHwnd() != NULL) InvalidateRect(rect, erase);
    if (m_pLook) m_pLook->SetDirty();
    if (IsWindowless())
        Invalidate(true);
    else if ((GetExtendedFlags() & VQB_XFLG_UPDATEWINDOW) && GetSafeHwnd() != NULL)
        UpdateWindow();
    return 1;
}

UINT CVQ_UniButton::GetFlags(BOOL extended) const {
    return extended ? GetExtendedFlags() : GetOptions();
}

SIZE CVQ_UniButton::GetTextExtent() {
    if (!m_pLook) return SIZE{0, 0};
    const CVQSize<int> extent = m_pLook->GetTextExtent(this);
    return SIZE{extent.cx, extent.cy};
}

bool CVQ_UniButton::SizeToText() {
    if (!m_pLook) return true;
    const SIZE extent = GetTextExtent();
    const UINT x = GetExtendedFlags();
    const bool keepHeight = (x & VQB_XFLG_DYNAMICHRESIZE) && !(x & VQB_XFLG_DYNAMICVRESIZE);
    int height = extent.cy;
    if (keepHeight) {
        if (GetSafeHwnd() != NULL) {
            RECT window;
            GetWindowRect(&window);
            height = window.bottom - window.top;
        } else {
            height = GetSize().cy;
        }
    }
    return Size.Assign(CVQSize<int>(extent.cx, height));
}

CVQ_DIB* CVQ_UniButton::GetStateDIBByIndex(short index) const {
    return m_pLook ? m_pLook->GetStateDIBByIndex(index) : nullptr;
}

CStillAlive CVQ_UniButton::FirePropertyChanged(CVQ_Sender* sender, UINT propertyId) {
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if (!CVQPropertyChangedListenerAccu::FirePropertyChanged(sender, propertyId)) return false;
    if (propertyId != VQPROP_CONTROL_TEXT) return true;
    SetState(GetState() | VQB_STATE_CAPTION);
    if (life.Destroyed()) return false;
    if ((GetExtendedFlags() & (VQB_XFLG_DYNAMICHRESIZE | VQB_XFLG_DYNAMICVRESIZE)) && !SizeToText())
        return false;
    if (m_pLook) m_pLook->SetDirty();
    return true;
}

void CVQ_UniButton::OnCreated() {
    CVQ_ControlBase::OnCreated();
    CWnd* parent = GetSafeHwnd() != NULL ? GetParent() : nullptr;
    AttachToDrawingHandler(this, dynamic_cast<IVQMemoryRCDrawingHandler*>(parent));
    GetControlRC().SetSize(GetSize());
    if ((GetControlRC().GetFlags() & VQCRC_FLG_OUTSIDE_DC) == 0 && GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        const RECT client = GetStoredClientRect();
        RenderState(&dc, &client, nullptr);
    }
}

bool CVQ_UniButton::IsDrawingValid() const {
    return m_pLook ? m_pLook->IsUpToDate() : false;
}

BYTE CVQ_UniButton::GetAlpha() const {
    return m_pLook ? m_pLook->GetAlpha() : 255;
}

void CVQ_UniButton::SetAlpha(BYTE alpha) {
    if (!m_pLook) return;
    m_pLook->SetAlpha(alpha);
    Redraw(TRUE);
}

CVQRect<int> CVQ_UniButton::GetTextMargins() const {
    return m_pLook ? m_pLook->GetTextMargins() : CVQRect<int>();
}

void CVQ_UniButton::SetTextMargins(CVQRect<int> margins) {
    if (!m_pLook) return;
    m_pLook->SetTextMargins(margins);
    Redraw(FALSE);
}

UINT CVQ_UniButton::GetTextFormat() const {
    return m_pLook ? m_pLook->GetTextFormat() : 0;
}

void CVQ_UniButton::SetTextFormat(UINT format) {
    if (m_pLook) m_pLook->SetTextFormat(format);
}

int CVQ_UniButton::GetAdvancedTextMode() const {
    return m_pLook ? m_pLook->GetAdvancedTextMode() : 0;
}

void CVQ_UniButton::SetAdvancedTextMode(int mode) {
    if (!m_pLook) return;
    m_pLook->SetAdvancedTextMode(mode);
    Redraw(FALSE);
}

void CVQ_UniButton::RenderState(CDC* dc, const RECT* client, IVQMemoryRC* rc) {
    if (client == nullptr || !m_pLook || IsCreated() == 0) return;
    if (client->right - client->left < 2 && client->bottom - client->top < 2) return;
    IVQMemoryRC* target = rc != nullptr ? rc : &GetControlRC();
    target->AttachDC(dc);
    const UINT state = GetState();
    const int selector = m_pLook->GetNormalDIBSelector();
    const SmartPointer<CVQ_DIB> hover = m_pLook->GetStateDIB(VQB_DIB_MOUSEOVER);
    const SmartPointer<CVQ_DIB> standard = m_pLook->GetStateDIB(VQB_DIB_STANDARD);
    const bool hoverPicture = hover && !hover->IsEmpty();
    // The look's events reach listeners that may destroy the button.
    LifeGuard life(static_cast<CVQ_UniButtonListenerAccu&>(*this));
    if ((state & VQB_STATE_ENABLED) == 0) {
        m_pLook->DrawDisabled(target, this);
    } else if (state & (VQB_STATE_DOWN | VQB_STATE_CHECKED)) {
        m_pLook->DrawPressed(target, this);
    } else if ((GetExtendedFlags() & VQB_XFLG_DRAWMOUSEOVERONFOCUS) && GetSafeHwnd() != NULL &&
               ::GetFocus() == m_hWnd) {
        m_pLook->DrawHighlighted(target, this);
    } else if ((state & VQB_STATE_HOVER) && hoverPicture) {
        if ((GetExtendedFlags() & VQB_XFLG_USESTATEDIBS) && selector != 0 && standard && !standard->IsEmpty())
            m_pLook->DrawNormal(target, this);
        else if (selector <= 0)
            m_pLook->DrawHighlighted(target, this);
        else
            m_pLook->DrawNormal(target, this);
    } else {
        m_pLook->DrawNormal(target, this);
    }
    if (!life.Destroyed() || target == rc) target->DetachDC();
}

void CVQ_UniButton::Render() {
    if (GetSafeHwnd() == NULL) return;
    CClientDC dc(this);
    const RECT client = GetStoredClientRect();
    RenderState(&dc, &client, nullptr);
}

bool CVQ_UniButton::HitTest(CVQPoint<int> point) {
    if ((GetExtendedFlags() & VQB_XFLG_ALPHA_HITTEST_FEATURE_LOWTIDE) == 0)
        return CVQMemoryRCDrawer<CVQ_SimpleControl>::HitTest(point);
    const RECT rect = GetDrawerRect();
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void CVQ_UniButton::OnUniButtonGUIBaseBackgroundDrawn(CVQ_Sender*, CDC* dc) {
    CVQ_Sender sender = WindowSender();
    RECT client = GetStoredClientRect();
    static_cast<void>(FireBackgroundDrawn(&sender, dc, &client));
}

void CVQ_UniButton::OnUniButtonGUIBaseDrawIcon(CVQ_Sender*, IVQMemoryRC* rc, HICON, RECT*) {
    if (rc == nullptr || GetAnimatedIcon() == nullptr) return;
    SetIconAlpha((GetState() & VQB_STATE_ENABLED) ? 255 : m_nIconAlphaDisabled);
    DrawIcon(rc);
}

bool CVQ_UniButton::GetIconRect(RECT* out, const SIZE* imageSize) {
    if (out == nullptr || GetSafeHwnd() == NULL) return false;
    const CVQSize<int> size = GetSize();
    *out = InsetClientRect(SIZE{size.cx, size.cy}, GetScaleWithDpi() != 0, imageSize);
    return true;
}

bool CVQ_UniButton::InvalidateIcon() {
    InvalidateIconThenRedraw(static_cast<CVQ_UniButtonListenerAccu&>(*this), [this] { Redraw(TRUE); });
    return true;
}

bool CVQ_UniButton::IsWindowless() const {
    return GetDrawingMode() == kModeManaged;
}

CVQ_Sender CVQ_UniButton::WindowSender() {
    return CVQ_Sender(this, GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
}

CVQ_Sender CVQ_UniButton::BaseSender() {
    return CVQ_Sender(this, GetControlID());
}
