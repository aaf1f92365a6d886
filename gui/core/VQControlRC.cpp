/*
 * Keeps a control's drawing surface and copies it to a target. GetDC hands out the DC to draw in
 * and, unless an outside DC is chosen, makes the memory DC and picture on demand, so a new size
 * costs nothing until somebody draws. AttachDC and DetachDC bracket a drawing pass; the end of a
 * transparent pass derives the visibility mask that IsPointVisible asks. All methods work on one
 * shared surface record, whose state bit says whether the picture still fits the size and whose
 * saved GDI object says whether the picture is selected.
 */
#include "gui/core/VQControlRC.h"

namespace {
const UINT kPictureMatchesSize = 0x1;
const UINT kOutsideAttached = 0x2;
// Floor of the picture's ceiling, for when the system does not tell the screen's size.
const int kMinPictureSide = 1024;

// A picture side: the control's, but never more than the virtual screen can show on that axis;
// drawing beyond it is clipped away.
int PictureSide(int controlSide, int metric) {
    int ceiling = ::GetSystemMetrics(metric);
    if (ceiling < kMinPictureSide) ceiling = kMinPictureSide;
    return controlSide < ceiling ? controlSide : ceiling;
}

// The part of a destination side that a picture cut from side to picture pixels stands for.
int ShownPart(int destination, int side, int picture) {
    // An uncut picture stands for the whole destination; the test on side also keeps the division
    // below from dividing by zero.
    if (picture >= side || side <= 0) return destination;
    // A picture of 1920 pixels cut from a side of 3840, shown in a destination of 1000, fills 1000
    // * 1920 / 3840 = 500. The product is taken in 64 bits because two large sides can overflow an
    // int.
    return static_cast<int>(static_cast<long long>(destination) * picture / side);
}
} // namespace

struct CVQControlRCSurface {
    SmartPointer<CDC> ownDC;
    // Borrowed from the caller of AttachDC; it is not deleted here and has to stay valid until
    // DetachDC.
    CDC* outsideDC = nullptr;
    SmartPointer<CBitmap> picture;
    HGDIOBJ previous = NULL; // what the own DC held before the picture; null while it is not selected
    UINT flags = 0;
    int width = 0;
    int height = 0;
    // The picture's own size: the control's, cut to what the screen can show.
    int pictureWidth = 0;
    int pictureHeight = 0;
    UINT state = 0;
    SmartPointer<CVisibilityMask> mask;

    CVQControlRCSurface() = default;
    CVQControlRCSurface(const CVQControlRCSurface&) = delete;
    CVQControlRCSurface& operator=(const CVQControlRCSurface&) = delete;
    // The picture is deselected before the members (mask, picture, DC) go.
    ~CVQControlRCSurface() {
        // A bitmap cannot be deleted while a DC holds it, so the DC gets its former object back
        // first.
        if (previous != NULL && ownDC) ownDC->SelectObject(previous);
    }
};

// The properties are given the address of m_self, which is declared before them and so already
// holds this object when they are built.
CVQControlRC::CVQControlRC()
    : m_self(this), m_surface(new CVQControlRCSurface),
      Flags(&m_self, &CVQControlRC::SetFlags, &CVQControlRC::GetFlags),
      Size(&m_self, &CVQControlRC::SetSize, &CVQControlRC::GetSize),
      VisibilityMask(&m_self, &CVQControlRC::SetVisibilityMask, &CVQControlRC::GetVisibilityMask) {}

// Defined here, where CVQControlRCSurface is a complete type; the header only declares it.
CVQControlRC::~CVQControlRC() = default;

// The saved object doubles as the "is selected" mark. A second call returns false and leaves it
// alone; saving again would store the picture itself as the former object, and DeselectPicture
// could then no longer free it from the DC.
bool CVQControlRC::SelectPicture() {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s || !s->ownDC || !s->picture || s->picture->GetSafeHandle() == NULL || s->previous != NULL)
        return false;
    s->previous = s->ownDC->SelectObject(s->picture->GetSafeHandle());
    return true;
}

// Puts the former object back and clears the mark, so that a repeated call does nothing and
// SelectPicture works again.
void CVQControlRC::DeselectPicture() {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s || !s->ownDC || s->previous == NULL) return;
    s->ownDC->SelectObject(s->previous);
    s->previous = NULL;
}

// Remembers the DC even when the outside flag is off: MakePicture then uses it as the reference
// for the DC and bitmap it creates.
void CVQControlRC::AttachDC(CDC* dc) {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s) return;
    s->outsideDC = dc;
    s->state |= kOutsideAttached;
    SelectPicture();
}

// The picture stays selected in the own DC between passes (selecting a DIB section is costly).
void CVQControlRC::DetachDC() {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s) return;
    s->outsideDC = nullptr;
    s->state &= ~kOutsideAttached;
    // The mask is taken at the end of the pass, when the drawing is complete. An existing mask
    // with rows is kept, so later passes at the same size do not change it.
    if (s->flags & VQCRC_FLG_TRANSPARENT) BuildVisibilityMask();
}

// Relies on its caller for a non-null surface. Without a picture it leaves an empty mask object,
// which a later pass can still fill.
void CVQControlRC::BuildVisibilityMask() {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s->mask) s->mask = SmartPointer<CVisibilityMask>(new CVisibilityMask);
    if (s->mask->GetRowLength() != 0 && s->mask->GetRowCount() != 0) return; // once per size
    if (!s->picture) return;
    // The bits are read from a bitmap that no DC holds.
    const bool selected = s->previous != NULL;
    DeselectPicture();
    s->mask->CreateFromBitmap(s->picture.Get());
    // Restores the selection only if there was one, so the DC is left as it was found.
    if (selected) SelectPicture();
}

// Leaves the match bit clear on each failure, so the next GetDC tries again. A size of zero or
// less makes nothing and leaves what is there untouched.
void CVQControlRC::MakePicture() {
    CVQControlRCSurface* s = m_surface.Get();
    if ((s->state & kPictureMatchesSize) || s->width <= 0 || s->height <= 0) return;
    // A client DC of no window covers the whole screen; it serves as the reference when no outside
    // DC is attached.
    CClientDC screen(NULL);
    CDC* reference = s->outsideDC != nullptr ? s->outsideDC : &screen;
    if (!s->ownDC) {
        SmartPointer<CDC> dc(new CDC);
        if (!dc->CreateCompatibleDC(reference)) return;
        // Stored only after the creation succeeded, so a non-null own DC is one that can be drawn
        // in.
        s->ownDC = dc;
    }
    if (!s->picture) s->picture = SmartPointer<CBitmap>(new CBitmap);
    // The order matters: GDI refuses to delete a bitmap that is selected, so the old picture
    // leaves the DC before its handle is deleted.
    DeselectPicture();
    s->picture->DeleteObject();
    // Zeroed before the new section is tried, so that a failure does not leave the size of a
    // deleted picture behind.
    s->pictureWidth = 0;
    s->pictureHeight = 0;

    const int width = PictureSide(s->width, SM_CXVIRTUALSCREEN);
    const int height = PictureSide(s->height, SM_CYVIRTUALSCREEN);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the section top-down: row 0 is the top row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = ::CreateDIBSection(reference->GetSafeHdc(), &info, DIB_RGB_COLORS, &bits, NULL, 0);
    if (section == NULL) return;
    // The CBitmap now owns the section and deletes it, either in the next rebuild or with the
    // surface.
    s->picture->Attach(section);
    s->pictureWidth = width;
    s->pictureHeight = height;
    SelectPicture();
    s->state |= kPictureMatchesSize;
}

// The result can be null: in outside mode when nothing is attached, otherwise when the memory DC
// could not be made. No other method creates the picture, so Blit fails until this has been called
// once with a positive size.
CDC* CVQControlRC::GetDC() {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s) return nullptr;
    if (s->flags & VQCRC_FLG_OUTSIDE_DC) return s->outsideDC;
    MakePicture();
    return s->ownDC.Get();
}

bool CVQControlRC::HasOwnDC() {
    return m_surface && (m_surface->flags & VQCRC_FLG_OUTSIDE_DC) == 0;
}

void CVQControlRC::SetTransparent(bool transparent) {
    if (!m_surface) return;
    if (transparent)
        m_surface->flags |= VQCRC_FLG_TRANSPARENT;
    else
        m_surface->flags &= ~VQCRC_FLG_TRANSPARENT;
}

bool CVQControlRC::IsTransparent() {
    // Without a surface there is nothing opaque to show, so the answer is true.
    return !m_surface || (m_surface->flags & VQCRC_FLG_TRANSPARENT) != 0;
}

// Has no effect before the first GetDC has made the own DC. The transparent flag it sets makes the
// following DetachDC build a mask if none is there.
void CVQControlRC::Clear() {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s || !s->ownDC) return;
    SelectPicture();
    s->ownDC->FillSolidRect(0, 0, s->pictureWidth, s->pictureHeight, RGB(0, 0, 0)); // alpha 0 too
    SetTransparent(true);
}

// True only when a GDI copy ran and succeeded; mode VQMEMRC_BLIT_NONE therefore gives false, as
// does a null target.
bool CVQControlRC::Blit(CDC* target, const RECT* dstRect, const tagsVQMemoryRCBlitParams* params) {
    CVQControlRCSurface* s = m_surface.Get();
    if (!s || (s->flags & VQCRC_FLG_OUTSIDE_DC) || dstRect == NULL || params == NULL) return false;
    if (!s->picture || s->picture->GetSafeHandle() == NULL) return false;
    SelectPicture();
    bool result = false;
    if (target != nullptr && s->ownDC) {
        const RECT& d = *dstRect;
        const int pw = s->pictureWidth;
        const int ph = s->pictureHeight;
        // A cut picture fills only the part of the destination that it stands for.
        const int w = ShownPart(d.right - d.left, s->width, pw);
        const int h = ShownPart(d.bottom - d.top, s->height, ph);
        // The unscaled copy is limited by the pixels that exist instead: in the same case it
        // copies 1920 of the 3000, since the source has no more columns.
        const int copyWidth = pw < s->width && d.right - d.left > pw ? pw : d.right - d.left;
        const int copyHeight = ph < s->height && d.bottom - d.top > ph ? ph : d.bottom - d.top;
        switch (params->mode) {
        case VQMEMRC_BLIT_STRETCH:
            result = target->StretchBlt(d.left, d.top, w, h, s->ownDC.Get(), 0, 0, pw, ph, SRCCOPY) == 1;
            break;
        case VQMEMRC_BLIT_ALPHABLEND: {
            // AC_SRC_ALPHA uses the alpha of each pixel and expects colours already multiplied by
            // it; params->alpha then fades the whole picture on top.
            const BLENDFUNCTION blend = {AC_SRC_OVER, 0, params->alpha, AC_SRC_ALPHA};
            result = target->AlphaBlend(d.left, d.top, w, h, s->ownDC.Get(), 0, 0, pw, ph, blend) == 1;
            break;
        }
        case VQMEMRC_BLIT_NONE:
            break;
        // Any mode value not named above is treated as a plain copy.
        default:
            result = target->BitBlt(d.left, d.top, copyWidth, copyHeight, s->ownDC.Get(), 0, 0, SRCCOPY) == 1;
            break;
        }
    }
    return result;
}

bool CVQControlRC::BlitMode(CDC* target, const RECT* dstRect, int mode, BYTE alpha) {
    const tagsVQMemoryRCBlitParams params = {mode, alpha};
    return Blit(target, dstRect, &params);
}

// Replaces the whole flag word, so the transparent bit is lost unless the caller passes it along;
// SetTransparent changes that bit alone.
void CVQControlRC::SetFlags(UINT flags) {
    if (m_surface) m_surface->flags = flags;
}

UINT CVQControlRC::GetFlags() {
    return m_surface ? m_surface->flags : 0;
}

void CVQControlRC::SetSize(CVQSize<int> size) {
    CVQControlRCSurface* s = m_surface.Get();
    // Setting the same size again keeps picture and mask, so repeated layout calls do not force a
    // rebuild.
    if (!s || (s->width == size.cx && s->height == size.cy)) return;
    s->width = size.cx;
    s->height = size.cy;
    // Only the match bit falls here; the old bitmap stays selected until MakePicture replaces it.
    s->state &= ~kPictureMatchesSize;
    // BuildVisibilityMask skips a mask that has rows, so the bits of the old size have to go now.
    if (s->mask) s->mask->Free();
}

CVQSize<int> CVQControlRC::GetSize() {
    return m_surface ? CVQSize<int>(m_surface->width, m_surface->height) : CVQSize<int>();
}

SmartPointer<CVisibilityMask> CVQControlRC::GetVisibilityMask() {
    return m_surface ? m_surface->mask : SmartPointer<CVisibilityMask>();
}

// A mask with rows set here is not overwritten by DetachDC; it stays until SetSize frees its bits.
// A null mask makes all points visible until the next one is built.
void CVQControlRC::SetVisibilityMask(SmartPointer<CVisibilityMask> mask) {
    if (m_surface) m_surface->mask = mask;
}

bool CVQControlRC::IsPointVisible(int x, int y) {
    if (!m_surface || !m_surface->mask) return true;
    return m_surface->mask->IsSet(static_cast<unsigned>(x), static_cast<unsigned>(y));
}
