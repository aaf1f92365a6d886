// The skinned dialog's look: template application, region, backgrounds, caption font and painting.
#include "gui/dialogs/VQ_BeautyDialog.h"

#include "gui/core/VQRegionFromDIB.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQ_DIB.h"
#include "gui/markup/VQTexFontMapper.h"
#include "gui/skins/VQSkinKeyReaders.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Applies template options to the dialog and paints the result. The setters store their data and
// rebuild what is derived from it: the window region, the cached background and the back buffer.
// PaintBackground is the common source for direct drawing, the cache and the buffer. In windowless
// drawing the dirty bit in m_nState joins the two halves: setters and invalidations set it, and
// RefreshBackBuffer redraws the buffer and clears it before the buffer is copied out. Data set
// before the window exists is only stored until a later rebuild.
const COLORREF kRegionKey = 0xFF00FF;
const COLORREF kRegionTolerance = 0x141414;

// A CDC over a DC handle for the length of a drawing.
class CBorrowedDC : public CDC {
public:
    explicit CBorrowedDC(HDC dc) { Attach(dc); }
    // Detached first, because the CDC destructor would otherwise delete a handle that belongs to
    // someone else.
    ~CBorrowedDC() override { Detach(); }
};

// The font name Load takes: the path without its image extension.
std::string FontName(const char* path) {
    std::string name = path != nullptr ? path : "";
    const size_t dot = name.find_last_of('.');
    const size_t slash = name.find_last_of("\\/");
    // The dot must follow the last slash, so the folder in "v1.0\title" is not cut.
    // "fonts\Title.BMP" becomes "fonts\Title", while other extensions are kept.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        std::string extension = name.substr(dot);
        std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
        if (extension == ".bmp" || extension == ".png") name.erase(dot);
    }
    return name;
}

} // namespace

// Each block runs only when its option bit is set, so a template changes just the parts it names.
// False means null options or a dialog that ended on the way; a setter that fails is not reported.
bool CVQ_BeautyDialog::ApplyTemplateOptions(const BeautyDialogOptions* o) {
    if (o == nullptr) return false;
    const unsigned opt = o->options;
    // Sizes, texts and shapes reach the listeners, which may end the dialog.
    CVQ_ListenerAccu::CLifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
    // Stored ahead of the images and the region, because PaintBackground and RebuildRegion read it
    // when the setters below call them.
    if (opt & VQBDLG_OPT_PREINITGENERIC) m_backgroundGeneric = o->background;
    if (opt & VQBDLG_OPT_INIT) SetDialogFlags(o->flags, o->backgroundColor, nullptr, nullptr);
    if (life.Destroyed()) return false;
    if ((opt & VQBDLG_OPT_MOVEWINDOW) && GetSafeHwnd() != NULL) {
        RECT outer = {};
        GetOuterWindowRect(&outer);
        // Only the size is used: a rectangle of 100,50,500,350 makes the window 400 by 300 where
        // it stands.
        SetOuterWindowPos(nullptr, outer.left, outer.top, o->rect.right - o->rect.left,
                          o->rect.bottom - o->rect.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (life.Destroyed()) return false;
    }
    if (opt & VQBDLG_OPT_CAPTIONBARHEIGHT) SetCaptionBarHeight(o->captionBarHeight);
    if (opt & VQBDLG_OPT_CAPTIONFONT) SetCaptionFont(&o->caption);
    if (life.Destroyed()) return false;
    // The three images go to slots 0, 1 and 2; loading slot 0 also selects it.
    if (opt & VQBDLG_OPT_BACKGROUNDDIB)
        SetBackgroundDIB(o->backgroundImage.dib, &o->backgroundImage.placement, 0);
    if (opt & VQBDLG_OPT_SECONDBACKGROUNDDIB)
        SetBackgroundDIB(o->secondBackground.dib, &o->secondBackground.placement, 1);
    if (opt & VQBDLG_OPT_THIRDBACKGROUNDDIB)
        SetBackgroundDIB(o->thirdBackground.dib, &o->thirdBackground.placement, 2);
    if (opt & VQBDLG_OPT_REGIONDIB) SetRegionDIB(o->regionDib, &o->regionGeneric);
    if (life.Destroyed()) return false;
    if (opt & VQBDLG_OPT_REGIONCORNERS) SetRegionCorners(o->regionCorners.x, o->regionCorners.y);
    if (life.Destroyed()) return false;
    if (opt & VQBDLG_OPT_REGIONPOINTS) SetRegionPoints(o->regionPoints);
    if (life.Destroyed()) return false;
    if ((opt & VQBDLG_OPT_ENABLE_TOOLTIPS) && GetSafeHwnd() != NULL) EnableToolTips(TRUE);
    if (opt & VQBDLG_OPT_DARKEN_SURFACE) {
        const COLORREF color = o->blendColor;
        // The alpha is clamped before the cast, which would otherwise turn 300 into 44.
        SetDarkenParameters(o->blendInDuration, o->blendInDelay, o->blendOutDuration, o->blendOutDelay,
                            static_cast<BYTE>(std::min(255, std::max(0, o->targetAlpha))), &color);
    }
    if (opt & VQBDLG_OPT_DIALOGBORDER) SetDialogBorders(o->dialogBorders);
    return true;
}

// ---- Look setters ----------------------------------------------------------------------------------

COLORREF CVQ_BeautyDialog::SetBackgroundColor(COLORREF color) {
    // 0xFFFFFFFF stands for "no colour" and gets no brush. The dialog owns the brush, so the old
    // one is deleted before it is replaced.
    const COLORREF previous = m_backgroundColor;
    if (m_hBackgroundBrush != NULL) {
        ::DeleteObject(m_hBackgroundBrush);
        m_hBackgroundBrush = NULL;
    }
    m_backgroundColor = color;
    if (color != 0xFFFFFFFF) m_hBackgroundBrush = ::CreateSolidBrush(color);
    return previous;
}

RGBAColor<short> CVQ_BeautyDialog::GetBackgroundColor() const {
    const COLORREF c = m_backgroundColor;
    // Alpha is only on or off in the stored colour: a colour set with alpha 128 comes back with
    // 255, and alpha 0 comes back for "no colour".
    return RGBAColor<short>(GetRValue(c), GetGValue(c), GetBValue(c), c == 0xFFFFFFFF ? 0 : 255);
}

void CVQ_BeautyDialog::SetBackgroundColor(RGBAColor<short> color) {
    SetBackgroundColor(color.a == 0 ? 0xFFFFFFFF : RGB(color.r, color.g, color.b));
}

void CVQ_BeautyDialog::SetBackgroundDIB(CVQ_DIBBase* bitmap, const RECT* placement, int index) {
    // Bad input returns here, and the slot keeps the image it had.
    if (bitmap == nullptr || bitmap->m_pHeader == nullptr || index < 0 ||
        index >= static_cast<int>(kBackgrounds))
        return;
    RECT part = placement != nullptr ? *placement : RECT{0, 0, 0, 0};
    if (!ClipRectToDIBHeader(&part, &bitmap->m_pHeader->bmiHeader, &part)) return;
    std::unique_ptr<CVQ_DIB>& own = m_backgrounds[index];
    if (!own) own.reset(new CVQ_DIB);
    own->Free();
    // The dialog keeps its own copy of the chosen part, so painting does not depend on the
    // caller's bitmap. The old picture is already freed at this point, so a failed copy leaves the
    // slot empty.
    if (!own->CopyFrom(bitmap, &part)) {
        own.reset();
        return;
    }
    m_placements[index] = part;
    // Images for the other slots wait until SelectBackground chooses them.
    if (index == 0) m_nBackground = 0;
    m_nState |= kStateBackBufferDirty;
    if (GetSafeHwnd() != NULL) {
        RECT client = {};
        GetClientRect(&client);
        RebuildBackground(client.right, client.bottom);
        Invalidate(TRUE);
    }
}

int CVQ_BeautyDialog::SelectBackground(int index) {
    const int previous = m_nBackground;
    // An index that is out of range or already selected changes nothing, which also keeps
    // m_nBackground valid as an index for the painting code.
    if (index == m_nBackground || index < 0 || index >= static_cast<int>(kBackgrounds)) return previous;
    m_nBackground = index;
    // Without a window the size stays zero, and RebuildBackground then only marks the buffer
    // dirty.
    RECT client = {};
    if (GetSafeHwnd() != NULL) GetClientRect(&client);
    RebuildBackground(client.right, client.bottom);
    if (GetSafeHwnd() != NULL) Invalidate(TRUE);
    return previous;
}

bool CVQ_BeautyDialog::SetRegionDIB(CVQ_DIBBase* bitmap, const tagsVQGUIGenericOptions* options) {
    if (bitmap == nullptr || bitmap->IsEmpty()) return false;
    // The copy is made and checked first, so a failure leaves the earlier region image in use.
    std::unique_ptr<CVQ_DIB> copy(new CVQ_DIB(bitmap));
    if (copy->IsEmpty()) return false;
    m_pRegionDib = std::move(copy);
    if (options != nullptr) m_regionGeneric = *options;
    // The source is the whole image whatever the options say. A top-down DIB has a negative
    // height, hence the absolute value.
    m_regionGeneric.source = {0, 0, m_pRegionDib->GetWidth(), std::abs(m_pRegionDib->GetHeight())};
    if (m_regionGeneric.rop == 0) m_regionGeneric.rop = SRCCOPY;
    // The return value speaks for the stored image, not for the region: without a window the shape
    // waits for a later rebuild.
    RebuildRegion();
    return true;
}

bool CVQ_BeautyDialog::SetRegionCorners(int width, int height) {
    // Both values must differ from zero to count as a region source.
    m_nCornerWidth = width;
    m_nCornerHeight = height;
    RebuildRegion();
    return true;
}

bool CVQ_BeautyDialog::SetRegionPoints(const std::vector<RECT>& points) {
    m_regionPoints = points;
    RebuildRegion();
    return !points.empty();
}

bool CVQ_BeautyDialog::HasRegionSource() const {
    return m_pRegionDib || (m_nCornerWidth != 0 && m_nCornerHeight != 0) || !m_regionPoints.empty();
}

void CVQ_BeautyDialog::RebuildRegion() {
    // With no window or no source nothing happens, so the window keeps the region it has.
    if (GetSafeHwnd() == NULL || !HasRegionSource()) return;
    // A CRgn cannot take a new handle while it still holds one.
    m_region.DeleteObject();
    RECT window = {};
    GetWindowRect(&window);
    // A window region is measured from the window's own corner, not from the screen: a window at
    // 100,50,500,350 gives 0,0,400,300.
    const RECT rect = {0, 0, window.right - window.left, window.bottom - window.top};
    bool made = false;
    // One source is used, in this order: the image, then the round corners, then the points. A
    // later source is not tried when an earlier one fails.
    if (m_pRegionDib) {
        made = CreateRegionFromDIB(&m_region, &rect, &m_backgroundGeneric.borders, m_pRegionDib.get(),
                                   &m_regionGeneric, kRegionKey, kRegionTolerance);
    } else if (m_nCornerWidth != 0 && m_nCornerHeight != 0) {
        made = m_region.CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, m_nCornerWidth,
                                           m_nCornerHeight) != FALSE;
    } else {
        POINT* points = nullptr;
        const int count = ResolveAnchoredPoints(&points, m_regionPoints, &rect);
        if (count > 0) made = m_region.CreatePolygonRgn(points, count, WINDING) != FALSE;
        // ResolveAnchoredPoints hands over an array that is released here, whether or not a
        // polygon was made.
        delete[] points;
    }
    if (!made) return;
    // The window takes a copy; the dialog keeps its own.
    HRGN copy = ::CreateRectRgn(0, 0, 0, 0);
    // CombineRgn needs an existing region as its target. Once SetWindowRgn succeeds the system
    // owns the handle, so only the failure path below deletes it.
    if (copy != NULL && ::CombineRgn(copy, m_region, NULL, RGN_COPY) != ERROR && SetWindowRgn(copy, TRUE)) {
        // The overlay takes every new shape, not only those of size changes.
        SyncDarkenRegion(this);
        return;
    }
    if (copy != NULL) ::DeleteObject(copy);
}

bool CVQ_BeautyDialog::SetCaptionFont(const VQCaptionBarItem* caption) {
    // The old font goes first, so a null caption or a font that does not load leaves none, and
    // DrawCaptionText then draws nothing.
    m_pCaptionFont.reset();
    if (caption == nullptr) return false;
    std::unique_ptr<CVQTexFontMapper> font(new CVQTexFontMapper);
    if (!font->Load(FontName(caption->path).c_str())) return false;
    font->SetTextColor(caption->fontColor);
    font->SetBackgroundColor(caption->background);
    m_caption = *caption;
    m_pCaptionFont = std::move(font);
    // Without this flag the caption comes from a control, whose text also becomes the dialog's
    // own. If that control is missing the result is false, though the font is already in place.
    if ((m_caption.flags & VQBDLG_CFM_USEDIALOGTEXT) == 0) {
        CWnd* control = GetSafeHwnd() != NULL ? GetDlgItem(m_caption.id) : nullptr;
        if (control == nullptr) return false;
        char text[kCaptionTextChars + 1] = {};
        control->GetWindowText(text, kCaptionTextChars + 1);
        // Setting the text can reach listeners that end the dialog, so the guard is checked before
        // members are used again.
        CVQ_ListenerAccu::CLifeGuard life(static_cast<CVQ_BeautyDialogDesignerListenerAccu&>(*this));
        SetWindowText(text);
        if (life.Destroyed()) return false;
    }
    if ((m_caption.flags & VQBDLG_CFM_SETBACKGROUND) && m_caption.dib != nullptr && GetSafeHwnd() != NULL) {
        const RECT& area = m_caption.area;
        // Only the size of the area matters, since the picture is drawn into a layer of its own
        // that starts at 0,0.
        const RECT size = {0, 0, area.right - area.left, area.bottom - area.top};
        if (size.right > 0 && size.bottom > 0) {
            CClientDC client(this);
            CVQDCLayer layer(client.GetSafeHdc(), &size, false);
            if (layer.IsValid()) {
                CBorrowedDC dc(layer.GetHDC());
                tagsVQGUIGenericOptions generic = m_caption.generic;
                if (generic.rop == 0) generic.rop = SRCCOPY;
                // The picture is drawn first and then captured by the font, which blends its
                // glyphs over that capture.
                m_caption.dib->DrawSkin(&dc, &size, &generic);
                m_pCaptionFont->CaptureBackground(layer.GetHDC(), size);
                m_pCaptionFont->SetBackgroundMode(CVQTexFontMapper::eBlendOverCapture);
            }
        }
    }
    return true;
}

// ---- Backgrounds -----------------------------------------------------------------------------------

void CVQ_BeautyDialog::PaintBackground(CDC* dc, const RECT* rect) {
    if (dc == nullptr || rect == nullptr) return;
    // The solid fill needs both flags and a real colour. It comes before the image, which may
    // leave parts uncovered.
    if ((m_nFlags & VQBDLG_FLG_CUSTOMBKGND) && (m_nFlags & VQBDLG_FLG_SOLIDERASEBKGND) &&
        m_backgroundColor != 0xFFFFFFFF) {
        HBRUSH brush = ::CreateSolidBrush(m_backgroundColor);
        ::FillRect(dc->GetSafeHdc(), rect, brush);
        ::DeleteObject(brush);
    }
    CVQ_DIB* bitmap = m_backgrounds[m_nBackground].get();
    if (bitmap == nullptr || bitmap->IsEmpty()) return;
    ++m_nBackgroundDraws;
    if (m_nFlags & VQBDLG_FLG_GENERICDRAWING) {
        tagsVQGUIGenericOptions generic = m_backgroundGeneric;
        const RECT& placement = m_placements[m_nBackground];
        // The slot holds only the cut-out part, so the source starts at 0,0: a placement of
        // 20,10,120,60 gives 0,0,100,50.
        generic.source = {0, 0, placement.right - placement.left, placement.bottom - placement.top};
        generic.rop = SRCCOPY;
        bitmap->DrawSkin(dc, rect, &generic);
    } else {
        // Here the image is not stretched, and only its overlap with the rectangle is drawn. For
        // an image 256 wide, 0 to 400 draws 256 pixels, and a rectangle starting at 300 gives -44
        // and draws nothing.
        const int width = std::min<int>(rect->right, bitmap->GetWidth()) - rect->left;
        const int height = std::min<int>(rect->bottom, std::abs(bitmap->GetHeight())) - rect->top;
        if (width > 0 && height > 0 && rect->left >= 0 && rect->top >= 0)
            bitmap->DrawPart(dc, rect->left, rect->top, width, height, rect->left, rect->top, 255);
    }
    m_backBuffer.SetTransparent(bitmap->IsPremultiplied());
}

void CVQ_BeautyDialog::DrawBackground(CDC* dc, const RECT* rect, const RECT* source, const POINT* at,
                                      bool drawCaption) {
    if (dc == nullptr || rect == nullptr) return;
    // Starts as the target itself and changes only when a valid cache can supply the picture;
    // otherwise the background is painted straight into the target.
    HDC from = dc->GetSafeHdc();
    if ((m_nFlags & VQBDLG_FLG_CACHE_BACKGROUND) && m_pCache && m_pCache->IsValid())
        from = m_pCache->GetHDC();
    else
        PaintBackground(dc, rect);
    const RECT part = source != nullptr ? *source : *rect;
    const POINT to = at != nullptr ? *at : POINT{rect->left, rect->top};
    // A picture painted directly is already in place when the target point equals the corner of
    // the part, so the copy is skipped. From the cache it is always needed.
    if (from != dc->GetSafeHdc() || to.x != part.left || to.y != part.top)
        ::BitBlt(dc->GetSafeHdc(), to.x, to.y, part.right - part.left, part.bottom - part.top, from,
                 part.left, part.top, SRCCOPY);
    // Last, because the background would cover the text.
    if (drawCaption) DrawCaptionText(dc);
}

void CVQ_BeautyDialog::RebuildBackground(int cx, int cy) {
    const RECT all = {0, 0, cx, cy};
    bool cacheMade = false;
    if ((m_nFlags & VQBDLG_FLG_CACHE_BACKGROUND) && GetSafeHwnd() != NULL && cx > 0 && cy > 0) {
        CClientDC window(this);
        m_pCache.reset(new CVQDCLayer(window.GetSafeHdc(), &all, false));
        if (m_pCache->IsValid()) {
            CBorrowedDC dc(m_pCache->GetHDC());
            PaintBackground(&dc, &all);
            cacheMade = true;
        } else {
            // A layer that could not be made is dropped, and DrawBackground then paints directly.
            m_pCache.reset();
        }
    }
    if (IsWindowlessDrawing() && GetSafeHwnd() != NULL && cx > 0 && cy > 0) {
        CClientDC window(this);
        m_backBuffer.SetSize(CVQSize<int>(cx, cy));
        m_backBuffer.AttachDC(&window);
        if (CDC* buffer = m_backBuffer.GetDC()) {
            // Copying the fresh cache avoids drawing the same image a second time.
            if (cacheMade)
                m_pCache->BltTo(buffer->GetSafeHdc(), &all, 0, 0);
            else
                PaintBackground(buffer, &all);
        }
        m_backBuffer.DetachDC();
    }
    // Set even when the buffer was just filled, because it holds only the background so far;
    // RefreshBackBuffer still has to run Paint on it.
    m_nState |= kStateBackBufferDirty;
}

void CVQ_BeautyDialog::RefreshBackBuffer(CDC* dc, const RECT* rect) {
    // A clean buffer is reused as it is, so a change that does not set the dirty bit will not
    // appear.
    if ((m_nState & kStateBackBufferDirty) == 0 || rect == nullptr) return;
    RECT client = {};
    GetClientRect(&client);
    const CVQSize<int> size = m_backBuffer.GetSize();
    if (size.cx != client.right || size.cy != client.bottom)
        m_backBuffer.SetSize(CVQSize<int>(client.right, client.bottom));
    m_backBuffer.AttachDC(dc);
    if (CDC* buffer = m_backBuffer.GetDC()) {
        // Without a background of its own the buffer takes the standard dialog colour, not old pixels.
        const bool solid = (m_nFlags & VQBDLG_FLG_CUSTOMBKGND) && (m_nFlags & VQBDLG_FLG_SOLIDERASEBKGND) &&
                           m_backgroundColor != 0xFFFFFFFF;
        const bool cached = (m_nFlags & VQBDLG_FLG_CACHE_BACKGROUND) && m_pCache && m_pCache->IsValid();
        if (!m_backgrounds[m_nBackground] && !solid && !cached)
            ::FillRect(buffer->GetSafeHdc(), rect, ::GetSysColorBrush(COLOR_BTNFACE));
        // The background goes under what Paint adds. The caption is left out, since
        // DrawWindowlessBackground draws it on the target after the copy.
        DrawBackground(buffer, rect, nullptr, nullptr, false);
        Paint(&m_backBuffer, rect);
    }
    m_backBuffer.DetachDC();
    m_nState &= ~kStateBackBufferDirty;
}

// ---- Painting --------------------------------------------------------------------------------------

bool CVQ_BeautyDialog::IsWindowlessDrawing() {
    return QueryMemoryRCDrawing(nullptr);
}

BOOL CVQ_BeautyDialog::OnEraseBkgnd(CDC* dc) {
    if (dc == nullptr) return FALSE;
    RECT client = {};
    GetClientRect(&client);
    if (IsWindowlessDrawing()) {
        DrawWindowlessBackground(dc, &client);
        return TRUE;
    }
    // The default erase must run before the drawing below, which it would otherwise wipe out.
    BOOL result = (m_nFlags & VQBDLG_FLG_SOLIDERASEBKGND) ? TRUE : static_cast<BOOL>(Default());
    if (m_nFlags & VQBDLG_FLG_BACKBUFFERERASEBKGND) {
        // If the layer cannot be made, control falls through to drawing directly on the given DC.
        CVQDCLayer layer(dc->GetSafeHdc(), &client, true);
        if (layer.IsValid()) {
            {
                // The inner scope detaches this DC from the layer before the layer is copied.
                CBorrowedDC target(layer.GetHDC());
                DrawBackground(&target, &client, nullptr, nullptr, true);
            }
            layer.BltTo(dc->GetSafeHdc(), &client, 0, 0);
            return result;
        }
    }
    DrawBackground(dc, &client, nullptr, nullptr, true);
    return result;
}

void CVQ_BeautyDialog::DrawWindowlessBackground(CDC* dc, const RECT* rect) {
    if (dc == nullptr || rect == nullptr || !IsWindowlessDrawing()) return;
    RefreshBackBuffer(dc, rect);
    m_backBuffer.BlitMode(dc, rect, 0, 255);
    DrawCaptionText(dc);
    // With WS_CLIPCHILDREN the dialog's own drawing leaves the child areas out, so the children
    // that draw from memory are told to redraw at once.
    if ((GetStyle() & WS_CLIPCHILDREN) == 0) return;
    // A child may delete itself while it paints: the next one is taken before.
    HWND next = NULL;
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child != NULL; child = next) {
        next = ::GetWindow(child, GW_HWNDNEXT);
        // Only a lasting object can be tested for the drawer interface; a temporary wrapper is a
        // plain CWnd.
        CWnd* object = CWnd::FromHandlePermanent(child);
        if (object != nullptr && ::IsWindowVisible(child) &&
            dynamic_cast<IVQMemoryRCDrawer*>(object) != nullptr)
            ::RedrawWindow(child, NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

int CVQ_BeautyDialog::PaintWindowlessControls(CDC* dc, const RECT* clip, UINT blitMode, int alpha) {
    if (dc == nullptr || GetSafeHwnd() == NULL) return 0;
    RECT client = {};
    GetClientRect(&client);
    // The whole client area is refreshed even for a small clip, because one dirty bit covers the
    // entire buffer and is cleared afterwards.
    RefreshBackBuffer(dc, &client);
    // Without a clip the whole client area is copied. The result is 1 when the copy succeeds and 0
    // otherwise.
    const RECT target = clip != nullptr ? *clip : client;
    return m_backBuffer.BlitMode(dc, &target, static_cast<int>(blitMode),
                                 static_cast<BYTE>(std::min(255, std::max(0, alpha))))
               ? 1
               : 0;
}

void CVQ_BeautyDialog::DrawCaptionText(CDC* dc) {
    if (!m_pCaptionFont || GetSafeHwnd() == NULL) return;
    // Released on return, and made only when the caller passes no DC.
    std::unique_ptr<CClientDC> own;
    if (dc == nullptr) {
        own.reset(new CClientDC(this));
        dc = own.get();
    }
    char text[kCaptionTextChars + 1] = {};
    GetWindowText(text, kCaptionTextChars + 1);
    // The template's position is the fallback; a control with the caption's id replaces it with
    // its own corner, converted from screen to client coordinates.
    POINT at = m_caption.position;
    CWnd* control = GetDlgItem(m_caption.id);
    if (control != nullptr) {
        RECT rect = {};
        control->GetWindowRect(&rect);
        ScreenToClient(&rect);
        at = POINT{rect.left, rect.top};
        // Clears the control's area, so that older text does not show behind the new one.
        if (m_caption.flags & VQBDLG_CFM_ERASECTRLBKGND) {
            HBRUSH brush = ::CreateSolidBrush(m_caption.background);
            ::FillRect(dc->GetSafeHdc(), &rect, brush);
            ::DeleteObject(brush);
        }
        // The dialog's text was read first and is replaced here only when the flag for it is not
        // set and the control exists.
        if ((m_caption.flags & VQBDLG_CFM_USEDIALOGTEXT) == 0)
            control->GetWindowText(text, kCaptionTextChars + 1);
    }
    // A height of zero or less means the font's own glyph height.
    const int height = m_caption.height > 0 ? m_caption.height : m_pCaptionFont->GetGlyphHeight();
    m_pCaptionFont->DrawText(dc->GetSafeHdc(), at.x, at.y, reinterpret_cast<const unsigned char*>(text),
                             static_cast<int>(std::strlen(text)), height);
}

// ---- Windowless-drawing host -----------------------------------------------------------------------

bool CVQ_BeautyDialog::QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) {
    // Either blitting flag turns memory drawing on, but only the virtual one reports the controls
    // as windowless. The info pointer may be null, as IsWindowlessDrawing uses it.
    const bool on =
        (m_nFlags & (VQBDLG_FLG_USE_CONTROL_BLITTING | VQBDLG_FLG_USE_VIRTUAL_CONTROL_BLITTING)) != 0;
    if (info != nullptr) {
        info->windowless = (m_nFlags & VQBDLG_FLG_USE_VIRTUAL_CONTROL_BLITTING) ? 1 : 0;
        info->reserved = 0;
    }
    return on;
}

void CVQ_BeautyDialog::InvalidateHost() {
    // Marked even without a window, so that the first paint rebuilds the buffer.
    m_nState |= kStateBackBufferDirty;
    if (GetSafeHwnd() != NULL) Invalidate(TRUE);
}

void CVQ_BeautyDialog::InvalidateHostRect(const RECT* rect) {
    m_nState |= kStateBackBufferDirty;
    if (GetSafeHwnd() == NULL) return;
    // A null rectangle or a dialog with WS_CLIPCHILDREN repaints everything; otherwise only the
    // given part is invalidated. The buffer counts as dirty as a whole in both cases.
    if (rect == nullptr || (GetStyle() & WS_CLIPCHILDREN))
        Invalidate(TRUE);
    else
        InvalidateRect(rect, TRUE);
}

void CVQ_BeautyDialog::DrawHostBackground(CDC* dc, const RECT* rect) {
    if (dc == nullptr || rect == nullptr || GetSafeHwnd() == NULL || (GetStyle() & WS_CLIPCHILDREN) == 0)
        return;
    RECT client = {};
    GetClientRect(&client);
    CClientDC window(this);
    // Must be finished before the attach below, because it attaches and detaches the buffer
    // itself.
    RefreshBackBuffer(&window, &client);
    // The picture is in its DC only while attached.
    m_backBuffer.AttachDC(&window);
    // The rectangle is in the dialog's client coordinates, while the target starts at 0,0:
    // 40,30,140,60 copies 100 by 30 pixels from 40,30 to the target's corner.
    if (CDC* buffer = m_backBuffer.GetDC())
        ::BitBlt(dc->GetSafeHdc(), 0, 0, rect->right - rect->left, rect->bottom - rect->top,
                 buffer->GetSafeHdc(), rect->left, rect->top, SRCCOPY);
    m_backBuffer.DetachDC();
}
