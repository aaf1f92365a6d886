#include "gui/graphics/VQNineGrid.h"

#include "gui/graphics/VQBlitOperations.h"
#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQScratchSection.h"

#include <cstring>

using namespace vqlibs::graphics;

namespace {

int W(const RECT& r) {
    return r.right - r.left;
}
int H(const RECT& r) {
    return r.bottom - r.top;
}
int Max(int a, int b) {
    return a > b ? a : b;
}

bool IsAllZero(const RECT& r) {
    return r.left == 0 && r.top == 0 && r.right == 0 && r.bottom == 0;
}

// Margins shortened so that they end one pixel before the fixed centre piece.
RECT MarginsAroundInner(const RECT& s, const RECT& c, RECT m) {
    if (s.left + m.left >= c.left) m.left = c.left - s.left - 1;
    if (s.top + m.top >= c.top) m.top = c.top - s.top - 1;
    if (s.right - m.right <= c.right) m.right = s.right - c.right - 1;
    if (s.bottom - m.bottom <= c.bottom) m.bottom = s.bottom - c.bottom - 1;
    return m;
}

void FillSolid(HDC dc, const RECT& r, COLORREF colour) {
    const COLORREF previous = ::SetBkColor(dc, colour);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, NULL, 0, NULL);
    ::SetBkColor(dc, previous);
}

// True when a blit of the current operation puts the source's pixels unchanged onto the zero-filled
// part of a layer: a plain copy, or a full-strength alpha blend.
bool CopiesExactly(const tagsVQGUIGenericOptions* options) {
    const VQBltOperationPtr& current = GetCurrentBltOperation();
    if (!current || options == NULL) return false;
    if (current.Get() == GetBitBltOperation().Get()) return options->rop == SRCCOPY;
    return current.Get() == GetAlphaBlendOperation().Get() && options->alpha == 255;
}

// Repeats the first `step` pixels of the layer across (or down) until `length` is covered, each copy
// from the first block. A plain copy doubles the covered span instead, which gives the same pixels in
// fewer blits; any other operation (a constant alpha, a raster op) would compound on its own output.
void Repeat(HDC layer, int step, int length, int across, int other, const tagsVQGUIGenericOptions* options) {
    const bool doubling = CopiesExactly(options);
    for (int covered = step; covered < length;) {
        const int most = doubling ? covered : step;
        const int span = most < length - covered ? most : length - covered;
        if (across)
            BltWithFallback(layer, covered, 0, span, other, layer, 0, 0, options);
        else
            BltWithFallback(layer, 0, covered, other, span, layer, 0, 0, options);
        covered += span;
    }
}

// One axis of ShownCellPart: the span from..to of a cell that covers shownFrom..shownTo, in whole
// steps of the source from the cell's start (skipping whole tiles only where the axis tiles).
void ShownSpan(LONG& from, LONG& to, LONG shownFrom, LONG shownTo, int step, bool tiled) {
    const long long skip =
        tiled && shownFrom > from ? (static_cast<long long>(shownFrom) - from) / step * step : 0;
    const long long begin = from + skip;
    const long long end =
        shownTo > begin ? begin + (static_cast<long long>(shownTo) - begin + step - 1) / step * step : begin;
    from = static_cast<LONG>(begin < to ? begin : to);
    to = static_cast<LONG>(end < to ? end : to);
}

// The part of a destination cell that can show inside the clip box, with the tiles where they were;
// a stretched axis that does not tile keeps the whole cell (the stretch clips by itself).
RECT ShownCellPart(const RECT& d, const RECT& s, const RECT& shown, UINT mode) {
    RECT part = d;
    RECT common = {};
    if (!::IntersectRect(&common, &d, &shown)) return RECT{d.left, d.top, d.left, d.top};
    const bool stretch = (mode & VQDIB_IMG_STRETCH) != 0;
    const bool tileX = (mode & VQDIB_IMG_TILEX) != 0;
    const bool tileY = (mode & VQDIB_IMG_TILEY) != 0;
    if (tileX || !stretch) ShownSpan(part.left, part.right, shown.left, shown.right, W(s), tileX);
    if (tileY || !stretch) ShownSpan(part.top, part.bottom, shown.top, shown.bottom, H(s), tileY);
    return part;
}

// The work surfaces of the cells: one section kept between cells and draws, as making a section per
// cell costs more than drawing a narrow skin.
VQKeptSectionSlot g_cellSection = nullptr;

// The zero-filled 32-bit work surface of one cell, as large as asked.
class CellSurface {
public:
    CellSurface(HDC reference, int width, int height) : m_section(&g_cellSection, reference, width, height) {
        if (!m_section.IsReady()) return;
        ::SetStretchBltMode(m_section.Dc(), HALFTONE);
        ::SetBrushOrgEx(m_section.Dc(), 0, 0, NULL);
        // Queued blits into the section end before its pixels are cleared.
        ::GdiFlush();
        for (int y = 0; y < height; ++y)
            std::memset(m_section.Bits() + static_cast<size_t>(y) * m_section.Stride(), 0,
                        static_cast<size_t>(width) * 4);
    }
    HDC Dc() const { return m_section.Dc(); }

private:
    CVQScratchSection m_section;
};

} // namespace

bool DrawSkinBitmap(HDC dst, const RECT* dstRect, HDC src, const tagsVQGUIGenericOptions* options,
                    bool hasAlpha) {
    if (dstRect == NULL || options == NULL || ::IsRectEmpty(&options->source)) return false;
    if (hasAlpha) {
        SetCurrentBltOperation(GetAlphaBlendOperation());
        return DrawNineGrid(dst, dstRect, src, options);
    }
    SetCurrentBltOperation(GetBitBltOperation());
    if ((options->flags & VQDIB_IMG_FLAG_TRANSPARENT) == 0) return DrawNineGrid(dst, dstRect, src, options);

    // The layer holds only the part of the destination that the DC can show.
    RECT shown = *dstRect;
    RECT clip = {};
    if (::GetClipBox(dst, &clip) != ERROR && !::IntersectRect(&shown, dstRect, &clip)) return true;
    const RECT area = {0, 0, W(shown), H(shown)};
    const RECT placed = {dstRect->left - shown.left, dstRect->top - shown.top, dstRect->right - shown.left,
                         dstRect->bottom - shown.top};
    CVQDCLayer layer(dst, &area, false);
    if (layer.GetHDC() == NULL) return false;
    const bool drawn = DrawNineGrid(layer.GetHDC(), &placed, src, options);
    const bool copied = TransparentDraw(dst, &shown, layer.GetHDC(), &area, options->transparency);
    return drawn && copied;
}

bool DrawNineGrid(HDC dst, const RECT* dstRect, HDC src, const tagsVQGUIGenericOptions* options) {
    if (!GetCurrentBltOperation() || dstRect == NULL || options == NULL) return false;
    const RECT& d = *dstRect;
    const RECT& s = options->source;
    const RECT& c = options->inner;
    const bool hasInner = !IsAllZero(c);
    const RECT m = hasInner ? MarginsAroundInner(s, c, options->borders) : options->borders;
    const UINT centreMode = options->center;
    const bool innerPiece = !::IsRectEmpty(&c);

    struct Edge {
        LONG margin;
        DWORD mode;
        RECT dst;
        RECT src;
        RECT fixed;
    };
    const Edge edges[] = {
        {m.bottom,
         options->bottom,
         {d.left + m.left, d.bottom - m.bottom, d.right - m.right, d.bottom},
         {s.left + m.left, s.bottom - m.bottom, s.right - m.right, s.bottom},
         {c.left, s.bottom - m.bottom, c.right, s.bottom}},
        {m.right,
         options->right,
         {d.right - m.right, d.top + m.top, d.right, d.bottom - m.bottom},
         {s.right - m.right, s.top + m.top, s.right, s.bottom - m.bottom},
         {s.right - m.right, c.top, s.right, c.bottom}},
        {m.top,
         options->top,
         {d.left + m.left, d.top, d.right - m.right, d.top + m.top},
         {s.left + m.left, s.top, s.right - m.right, s.top + m.top},
         {c.left, s.top, c.right, s.top + m.top}},
        {m.left,
         options->left,
         {d.left, d.top + m.top, d.left + m.left, d.bottom - m.bottom},
         {s.left, s.top + m.top, s.left + m.left, s.bottom - m.bottom},
         {s.left, c.top, s.left + m.left, c.bottom}},
    };
    for (const Edge& edge : edges) {
        if (edge.margin == 0 || edge.mode == VQDIB_IMG_SPARE) continue;
        const UINT mode = edge.mode == 0 ? centreMode : edge.mode;
        DrawSkinCell(dst, &edge.dst, src, &edge.src, innerPiece ? &edge.fixed : &c, mode, options);
    }

    struct Corner {
        bool present;
        int srcX, srcY, dstX, dstY, w, h;
    };
    const Corner corners[] = {
        {m.right != 0 && m.bottom != 0, s.right - m.right, s.bottom - m.bottom, d.right - m.right,
         d.bottom - m.bottom, m.right, m.bottom},
        {m.left != 0 && m.bottom != 0, s.left, s.bottom - m.bottom, d.left, d.bottom - m.bottom, m.left,
         m.bottom},
        {m.right != 0 && m.top != 0, s.right - m.right, s.top, d.right - m.right, d.top, m.right, m.top},
        {m.left != 0 && m.top != 0, s.left, s.top, d.left, d.top, m.left, m.top},
    };
    for (const Corner& k : corners)
        if (k.present) BltWithFallback(dst, k.dstX, k.dstY, k.w, k.h, src, k.srcX, k.srcY, options);

    if (centreMode != VQDIB_IMG_SPARE) {
        const RECT centreDst = {d.left + m.left, d.top + m.top, d.right - m.right, d.bottom - m.bottom};
        const RECT centreSrc = {s.left + m.left, s.top + m.top, s.right - m.right, s.bottom - m.bottom};
        if (options->centerColor == 0xFFFFFFFF)
            DrawSkinCell(dst, &centreDst, src, &centreSrc, &c, centreMode, options);
        else
            FillSolid(dst, centreDst, options->centerColor);
    }
    return true;
}

bool DrawSkinCell(HDC dst, const RECT* dstCell, HDC src, const RECT* srcCell, const RECT* fixed, UINT mode,
                  const tagsVQGUIGenericOptions* options) {
    if (dstCell == NULL || srcCell == NULL || fixed == NULL) return false;
    const RECT& d = *dstCell;
    const RECT& s = *srcCell;
    const RECT& c = *fixed;
    const int cw = W(c);
    const int ch = H(c);
    if (cw == 0 && ch == 0) {
        DrawScaledCell(dst, dstCell, src, srcCell, mode, options);
        return true;
    }
    if (W(s) <= 0 || H(s) <= 0) return false;
    const int e = W(s) == cw ? 0 : W(d) * (c.left + cw / 2 - s.left) / W(s) - cw / 2;
    const int f = H(s) == ch ? 0 : (c.top + ch / 2 - s.top) * H(d) / H(s) - ch / 2;
    const int px = d.left + e; // where the piece goes
    const int py = d.top + f;

    struct Part {
        bool present;
        RECT src;
        RECT dst;
    };
    const Part parts[] = {
        {true, {c.right, c.bottom, s.right, s.bottom}, {px + cw, py + ch, d.right, d.bottom}},
        {true, {s.left, c.bottom, c.left, s.bottom}, {d.left, py + ch, px, d.bottom}},
        {true, {c.right, s.top, s.right, c.top}, {px + cw, d.top, d.right, py}},
        {true, {s.left, s.top, c.left, c.top}, {d.left, d.top, px, py}},
        {cw != 0, {c.left, s.top, c.right, c.top}, {px, d.top, px + cw, py}},
        {cw != 0, {c.left, c.bottom, c.right, s.bottom}, {px, py + ch, px + cw, d.bottom}},
        {ch != 0, {s.left, c.top, c.left, c.bottom}, {d.left, py, px, py + ch}},
        {ch != 0, {c.right, c.top, s.right, c.bottom}, {px + cw, py, d.right, py + ch}},
    };
    for (const Part& part : parts)
        if (part.present) DrawScaledCell(dst, &part.dst, src, &part.src, mode, options);
    if (cw != 0 && ch != 0) BltWithFallback(dst, px, py, cw, ch, src, c.left, c.top, options);
    return true;
}

bool DrawScaledCell(HDC dst, const RECT* dstCell, HDC src, const RECT* srcCell, UINT mode,
                    const tagsVQGUIGenericOptions* options) {
    if (!GetCurrentBltOperation() || dstCell == NULL || srcCell == NULL) return false;
    const RECT& s = *srcCell;
    if (W(s) <= 0 || H(s) <= 0 || W(*dstCell) <= 0 || H(*dstCell) <= 0) return false;
    RECT shown = {};
    const RECT d = ::GetClipBox(dst, &shown) == ERROR ? *dstCell : ShownCellPart(*dstCell, s, shown, mode);
    const int sw = W(s), sh = H(s), dw = W(d), dh = H(d);
    if (dw <= 0 || dh <= 0) return true;

    // A stretched axis that is not tiled needs only the source on the work surface.
    const bool stretch = (mode & VQDIB_IMG_STRETCH) != 0;
    CellSurface layer(dst, stretch && (mode & VQDIB_IMG_TILEX) == 0 ? sw : Max(sw, dw),
                      stretch && (mode & VQDIB_IMG_TILEY) == 0 ? sh : Max(sh, dh));
    HDC cell = layer.Dc();
    if (cell == NULL) return false;

    BltWithFallback(cell, 0, 0, sw, sh, src, s.left, s.top, options);
    int workW = sw;
    int workH = sh;
    if (mode & VQDIB_IMG_TILEX) {
        Repeat(cell, sw, dw, true, sh, options);
        workW = Max(sw, dw);
    }
    if (mode & VQDIB_IMG_TILEY) {
        Repeat(cell, sh, dh, false, workW, options);
        workH = Max(sh, dh);
    }
    if (mode & VQDIB_IMG_STRETCH)
        StretchBltWithFallback(dst, d.left, d.top, dw, dh, cell, 0, 0, workW, workH, options);
    else
        BltWithFallback(dst, d.left, d.top, dw, dh, cell, 0, 0, options);
    return true;
}
