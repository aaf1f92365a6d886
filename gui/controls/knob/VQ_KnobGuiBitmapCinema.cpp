/*
 * Shows a knob as one frame cut from a strip image, picked by the knob's value. The four state
 * methods choose the normal or the disabled strip and hand it to DrawStrip, which asks FrameOf for
 * column and row, FrameSource for the pixels, and then copies or stretches them onto the knob.
 * SetDib supplies strip and frame size, SetColumns and SetRows the grid; until both counts are set
 * no frame is drawn. One up-to-date flag serves both strips, so a switch between them needs
 * SetDirty first when the target has its own DC.
 */
#include "gui/controls/knob/VQ_KnobGuiBitmapCinema.h"

#include "gui/controls/knob/VQ_Knob.h"
#include "gui/skins/VQGUIUtils.h"

#include <algorithm>
#include <cstdlib>

CVQ_KnobGuiBitmapCinema::CVQ_KnobGuiBitmapCinema()
    : columns(&m_selfCinema, &CVQ_KnobGuiBitmapCinema::SetColumns, &CVQ_KnobGuiBitmapCinema::GetColumns),
      rows(&m_selfCinema, &CVQ_KnobGuiBitmapCinema::SetRows, &CVQ_KnobGuiBitmapCinema::GetRows),
      m_selfCinema(this) {}

CVQ_KnobGuiBitmapCinema::~CVQ_KnobGuiBitmapCinema() {
    m_selfCinema = nullptr;
}

// Without a control the whole look is dirty: the kept strip copies are made again.
void CVQ_KnobGuiBitmapCinema::SetDirty(CVQ_ControlBase* control) {
    if (control == nullptr) {
        m_convertedNormal.Forget();
        m_convertedDisabled.Forget();
    }
    // DrawStrip reads this class's own flag, so the base's SetDirty is not called.
    m_flags &= ~KnobDrawing::kUpToDate;
}

bool CVQ_KnobGuiBitmapCinema::IsUpToDate() const {
    return (m_flags & KnobDrawing::kUpToDate) != 0;
}

void CVQ_KnobGuiBitmapCinema::DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    DrawStrip(rc, control, m_normal.Get());
}

void CVQ_KnobGuiBitmapCinema::DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    DrawStrip(rc, control, m_disabled.Get());
}

void CVQ_KnobGuiBitmapCinema::DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    DrawStrip(rc, control, m_normal.Get());
}

void CVQ_KnobGuiBitmapCinema::DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) {
    DrawStrip(rc, control, m_normal.Get());
}

BOOL CVQ_KnobGuiBitmapCinema::SetDib(int kind, CVQ_DIBBase* image, const CVQRect<int>& placement,
                                     CVQ_ControlBase* control) {
    if (image == nullptr || image->IsEmpty() || control == nullptr) return FALSE;
    const RECT source = {placement.left, placement.top, placement.right, placement.bottom};
    if (IsRectEmpty(&source)) return FALSE;
    // The placement must fit the image in size and also overlap it; the clipped result serves only
    // as that test, and the placement is stored unclipped.
    if (image->GetWidth() < source.right - source.left || std::abs(image->GetHeight()) < source.bottom - source.top)
        return FALSE;
    RECT clipped = {0, 0, 0, 0};
    if (!ClipRectToDIBHeader(&clipped, &image->m_pHeader->bmiHeader, &source)) return FALSE;
    // Both strips share this frame size, so the last successful call sets it for both. Kinds other
    // than the two below change nothing but the frame.
    m_frame = placement;
    if (kind == VQK_DIB_BACKGROUND || kind == VQK_DIB_DISABLED) {
        SmartPointer<CVQ_DIB> copy(new CVQ_DIB(image));
        (kind == VQK_DIB_BACKGROUND ? m_normal : m_disabled) = copy;
        (kind == VQK_DIB_BACKGROUND ? m_convertedNormal : m_convertedDisabled).Forget();
    }
    m_flags &= ~KnobDrawing::kUpToDate;
    return TRUE;
}

SmartPointer<CVQ_DIB> CVQ_KnobGuiBitmapCinema::GetDib(int kind) const {
    if (kind == VQK_DIB_BACKGROUND) return m_normal;
    if (kind == VQK_DIB_DISABLED) return m_disabled;
    return SmartPointer<CVQ_DIB>();
}

unsigned long CVQ_KnobGuiBitmapCinema::GetColumns() const {
    return m_columns;
}

void CVQ_KnobGuiBitmapCinema::SetColumns(unsigned long count) {
    m_columns = count;
    m_flags &= ~KnobDrawing::kUpToDate;
}

unsigned long CVQ_KnobGuiBitmapCinema::GetRows() const {
    return m_rows;
}

void CVQ_KnobGuiBitmapCinema::SetRows(unsigned long count) {
    m_rows = count;
    m_flags &= ~KnobDrawing::kUpToDate;
}

// Spreads the value over the frames, counted row by row, and cuts fractions off, so the last frame
// appears only at the maximum. With 10 columns, 5 rows and value 50 of 100, 49 * 0.5 = 24.5 gives
// frame 24: column 4, row 2. On false, column and row are left as they were.
bool CVQ_KnobGuiBitmapCinema::FrameOf(const CVQ_Knob& knob, int* column, int* row) const {
    // Counts from a negative int wrap to huge ones: both must be usable frame counts.
    const unsigned long kMaxCount = 1u << 15;
    if (m_columns < 1 || m_rows < 1 || m_columns > kMaxCount || m_rows > kMaxCount) return false;
    const long top = knob.GetMaxValue();
    // A maximum of 0 would divide by zero, so it selects the first frame.
    float f = top > 0 ? static_cast<float>(knob.GetValue()) / static_cast<float>(top) : 0.0f;
    f = std::min(1.0f, std::max(0.0f, f));
    const long cols = static_cast<long>(m_columns);
    const long rws = static_cast<long>(m_rows);
    if (cols == 1 || rws == 1) {
        *column = static_cast<int>((cols - 1) * f);
        *row = static_cast<int>((rws - 1) * f);
    } else {
        const long n = static_cast<long>((cols * rws - 1) * f);
        *column = static_cast<int>(n % cols);
        *row = static_cast<int>(n / cols);
    }
    return true;
}

// Only the size of m_frame counts here, not its position: frame (0, 0) starts at the strip's top
// left corner. With frames 100 wide in a strip 250 wide, column 2 is cut to 200..250, and column 3
// collapses to 250..250 and gives false.
bool CVQ_KnobGuiBitmapCinema::FrameSource(const CVQ_DIB& strip, int column, int row, RECT* source) const {
    const long long fw = m_frame.right - m_frame.left;
    const long long fh = m_frame.bottom - m_frame.top;
    // The products are formed in 64 bits, since a large column times a wide frame could overflow
    // an int; after the limit to the strip they fit a LONG again.
    const long long left = column * fw;
    const long long top = row * fh;
    const long long width = strip.GetWidth();
    const long long height = std::abs(strip.GetHeight());
    source->left = static_cast<LONG>(std::min(left, width));
    source->top = static_cast<LONG>(std::min(top, height));
    source->right = static_cast<LONG>(std::min(left + fw, width));
    source->bottom = static_cast<LONG>(std::min(top + fh, height));
    return source->right > source->left && source->bottom > source->top;
}

void CVQ_KnobGuiBitmapCinema::DrawStrip(IVQMemoryRC* rc, CVQ_ControlBase* control, CVQ_DIB* strip) {
    CVQ_Knob* knob = KnobOf(control);
    if (strip == nullptr || strip->IsEmpty() || rc == nullptr || knob == nullptr || rc->GetDC() == nullptr) return;
    if (IsUpToDate() && rc->HasOwnDC()) return;
    int column = 0;
    int row = 0;
    RECT source = {0, 0, 0, 0};
    const CVQSize<int> size = knob->GetSize();
    // The default generic options stretch the frame over the knob: one stretched (mostly 1:1) draw.
    if (FrameOf(*knob, &column, &row) && FrameSource(*strip, column, row, &source)) {
        const int w = source.right - source.left;
        const int h = source.bottom - source.top;
        // The kept copy is found by comparing pointers, so strip must be m_normal or m_disabled.
        CVQConvertedImage& kept = strip == m_normal.Get() ? m_convertedNormal : m_convertedDisabled;
        // The kept copy serves only frames of exactly the knob's size. Another size, such as a
        // frame cut short at the strip's edge, or a refused copy goes to the stretched draw, which
        // fills the whole knob.
        if (w != size.cx || h != size.cy ||
            !kept.DrawPartToMemoryRC(rc, strip, 0, 0, w, h, source.left, source.top))
            strip->DrawStretchedToMemoryRC(rc, 0, 0, size.cx, size.cy, source.left, source.top, w, h, SRCCOPY, 255);
    }
    // Set even if no frame was found; SetColumns, SetRows and a successful SetDib clear it, so the
    // next draw tries again.
    m_flags |= KnobDrawing::kUpToDate;
}
