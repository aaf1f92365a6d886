#include "gui/controls/colorframe/VQ_ColorFrame.h"

#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQPlacement.h"

namespace {

RGBAColor<short> Opaque(COLORREF c) {
    return RGBAColor<short>(GetRValue(c), GetGValue(c), GetBValue(c), 255);
}

RECT Rounded(const CVQRect<int>& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

} // namespace

IMPLEMENT_DYNAMIC(CVQ_ColorFrame, CVQ_SimpleControl)

BEGIN_MESSAGE_MAP(CVQ_ColorFrame, CVQ_SimpleControl)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_SIZE()
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_NCCALCSIZE, OnNcCalcSize)
END_MESSAGE_MAP()

CVQ_ColorFrame::CVQ_ColorFrame() = default;

CVQ_ColorFrame::~CVQ_ColorFrame() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
    DropLook();
}

void CVQ_ColorFrame::DropLook() {
    if (!m_look) return;
    CVQPropertyChangedListenerAccu::RemoveListener(m_look.get());
    m_look.reset();
}

void CVQ_ColorFrame::CreateLook(UINT options) {
    DropLook();
    if (options & VQCOLF_FLG_GRAPHIC)
        m_look.reset(new CVQ_ColorFrameExtended);
    else
        m_look.reset(new CVQ_ColorFrameGUIBase);
    CVQPropertyChangedListenerAccu::AddListener(m_look.get(), 0);
}

void CVQ_ColorFrame::Init(UINT, UINT flags, CVQ_DIBBase* dib, const RECT* placement) {
    CLife life(LifeList());
    SetOptions(flags);
    if (life.Destroyed()) return;
    CreateLook(GetOptions());
    if ((GetOptions() & VQCOLF_FLG_GRAPHIC) && placement != nullptr && !IsRectEmpty(placement) &&
        dib != nullptr)
        m_look->SetFrameDIB(0, dib, *placement, this);
}

void CVQ_ColorFrame::SetColor(UINT slot, COLORREF color, bool redraw) {
    if (!m_look || slot >= VQCOLF_SLOT_COUNT) return;
    m_look->SetColorSlot(slot, Opaque(color));
    if (redraw && GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CVQ_ColorFrame::SetGenericDrawing(RECT offset, RECT placement) {
    if (!m_look) return;
    SmartPointer<tagsVQGUIGenericOptions> options = m_look->GetGenericOptions();
    if (!options.Get()) return;
    options->borders = offset;
    options->source = RECT{0, 0, placement.right - placement.left, placement.bottom - placement.top};
    options->rop = SRCCOPY;
    options->center = 1;
    options->left = options->top = options->right = options->bottom = 1;
    m_look->SetDirty(this);
}

void CVQ_ColorFrame::SetGenericOptions(const tagsVQGUIGenericOptions* options) {
    if (!m_look || options == nullptr) return;
    SmartPointer<tagsVQGUIGenericOptions> current = m_look->GetGenericOptions();
    if (!current.Get()) return;
    *current = *options;
    m_look->genericOptions = current;
}

RECT CVQ_ColorFrame::SetTextOffset(RECT offset) {
    if (!m_look) return RECT{0, 0, 0, 0};
    m_look->SetTextMargins(CVQRect<int>(offset.left, offset.top, offset.right, offset.bottom));
    return Rounded(m_look->GetTextMargins());
}

void CVQ_ColorFrame::SetCaptionFont(const LOGFONTA* font, COLORREF captionColor) {
    if (!m_look || font == nullptr) return;
    SmartPointer<LOGFONTA> copy(new LOGFONTA(*font));
    if (GetScaleWithDpi()) copy->lfHeight = ::MulDiv(copy->lfHeight, VQCoreSettings().dpiY, 96);
    m_look->captionFont = copy;
    if (captionColor != static_cast<COLORREF>(-1)) m_look->SetTextColor(Opaque(captionColor));
}

void CVQ_ColorFrame::SetCaptionHeight(int height) {
    if (m_look) m_look->captionHeight = height;
}

UINT CVQ_ColorFrame::SetDrawTextFormat(UINT format) {
    if (!m_look) return 0;
    m_look->SetTextFormat(format);
    return m_look->GetTextFormat();
}

RECT CVQ_ColorFrame::SetFrameMargins(RECT margins) {
    if (!m_look) return RECT{0, 0, 0, 0};
    m_look->frameMargins = CVQRect<int>(margins.left, margins.top, margins.right, margins.bottom);
    return Rounded(m_look->GetFrameMargins());
}

void CVQ_ColorFrame::SetTransparencyColor(COLORREF color) {
    if (m_look) m_look->transparencyColor = Opaque(color);
}

void CVQ_ColorFrame::OnCreated() {
    CLife life(LifeList());
    CVQ_ControlBase::OnCreated();
    if (!life.Destroyed()) m_rc.SetSize(GetSize());
}

LRESULT CVQ_ColorFrame::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_UPDATEUISTATE) return 1;
    return CVQ_SimpleControl::DefWindowProc(message, wParam, lParam);
}

void CVQ_ColorFrame::DrawControl(CDC* dc) {
    if (!m_look || IsCreated() == 0) return;
    m_rc.AttachDC(dc);
    if (GetState() & 0x1)
        m_look->DrawNormal(&m_rc, this);
    else
        m_look->DrawDisabled(&m_rc, this);
    m_rc.DetachDC();
}

void CVQ_ColorFrame::PaintFrame(CDC* dc) {
    if (!m_look || dc == nullptr || dc->GetSafeHdc() == NULL) return;
    const int saved = dc->SaveDC();
    const UINT flags = GetOptions();
    if ((flags & VQCOLF_FLG_CLIPPING) && GetSafeHwnd() != NULL) ExcludeSiblingWindowsFromClip(dc, this);
    const CVQSize<int> size = GetSize();
    if ((flags & VQCOLF_FLG_SOLID) == 0) {
        const CVQRect<int> m = m_look->GetFrameMargins();
        if (m.left != 0 || m.top != 0 || m.right != 0 || m.bottom != 0)
            dc->ExcludeClipRect(m.left, m.top, size.cx - m.right, size.cy - m.bottom);
    }
    DrawControl(dc);
    const RECT client = {0, 0, size.cx, size.cy};
    m_rc.BlitMode(dc, &client, 0, 255);
    dc->RestoreDC(saved);
}

void CVQ_ColorFrame::OnPaint() {
    CPaintDC dc(this);
    if (dc.GetSafeHdc() == NULL) return;
    PaintFrame(&dc);
}

void CVQ_ColorFrame::OnLButtonDown(UINT nFlags, CPoint point) {
    CLife life(LifeList());
    if ((GetOptions() & VQCOLF_FLG_NOTIFY_CAPTIONCLICKED) && m_look && point.y < m_look->GetCaptionHeight()) {
        CVQ_Sender sender(static_cast<CWnd*>(this), GetDlgCtrlID());
        if (!FireColorFrameClicked(&sender)) return;
    }
    CVQ_SimpleControl::OnLButtonDown(nFlags, point);
}

void CVQ_ColorFrame::OnSize(UINT nType, int cx, int cy) {
    CLife life(LifeList());
    CVQ_SimpleControl::OnSize(nType, cx, cy);
    if (life.Destroyed()) return;
    if (m_look) {
        m_rc.SetSize(GetSize());
        m_look->SetDirty(this);
    }
    InvalidateRect(NULL, TRUE);
}

LRESULT CVQ_ColorFrame::OnSetText(WPARAM wParam, LPARAM lParam) {
    CLife life(LifeList());
    const LRESULT result = CVQ_SimpleControl::OnSetText(wParam, lParam);
    if (life.Destroyed()) return result;
    InvalidateRect(NULL, TRUE);
    UpdateWindow();
    return result;
}

LRESULT CVQ_ColorFrame::OnNcCalcSize(WPARAM wParam, LPARAM lParam) {
    RECT* client = reinterpret_cast<RECT*>(lParam);
    const RECT window = client != nullptr ? *client : RECT{0, 0, 0, 0};
    const LRESULT result = Default();
    (void)wParam;
    if (client != nullptr) *client = window;
    return result;
}
