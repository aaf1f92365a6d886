/*
 * Makes a new image from a part of another one: copied as is, tiled or stretched to a size, or
 * assembled from nine cells. Load picks the route and the other methods fill the descriptor.
 * CreateTarget allocates the pixels and takes over the source's format and colours; the routes
 * then draw through a temporary image attached to that memory. Load frees the descriptor when a
 * route fails, so the routes can simply return false.
 */
#include "gui/graphics/VQ_DIBLoaderFromDIB.h"

#include "gui/graphics/VQ_DIB.h"

#include <cstring>

namespace vqlibs {
namespace graphics {

namespace {

int RectWidth(const RECT& r) {
    return r.right - r.left;
}
int RectHeight(const RECT& r) {
    return r.bottom - r.top;
}

// Right and bottom are exclusive, so a rectangle ending exactly at the image size fits; empty and
// reversed ones do not.
bool LiesInside(const RECT& r, const CVQ_DIBBase& image) {
    return r.left >= 0 && r.top >= 0 && r.right <= image.GetWidth() && r.bottom <= abs(image.GetHeight()) &&
           r.left < r.right && r.top < r.bottom;
}

// 0 marks the depths LoadExact does not copy. With 1 or 4 bits a pixel need not start on a byte
// boundary.
int BytesPerPixelOf(int bitCount) {
    return bitCount == 8 ? 1 : bitCount == 24 ? 3 : bitCount == 32 ? 4 : 0;
}

// Entries behind the header that describe its pixels: the colour table, or three bit-field masks.
int ColourEntries(const BITMAPINFO* header) {
    // -1 means that the entries cannot be used. Masks count as entries: a 16-bit image with masks
    // and no colour table gives 3.
    int entries = GetDIBColorTableSize(header);
    if (entries < 0) return -1;
    const BITMAPINFOHEADER& info = header->bmiHeader;
    if (info.biCompression == BI_BITFIELDS && (info.biBitCount == 16 || info.biBitCount == 32)) entries += 3;
    return entries > 256 ? -1 : entries;
}

} // namespace

// Fills cells in the order centre, edges (left, top, right, bottom), corners, and returns how many
// are present. With a source of 0,0,30,30, margins of 10 and a 100x50 target, the centre goes from
// 10,10,20,20 to 10,10,90,40. Corners keep their size, so their mode is 0.
int GetNineCells(const RECT& s, const RECT& m, int W, int H, WORD centreMode, const DWORD edgeModes[4],
                 NineCell cells[9]) {
    const LONG L = m.left, T = m.top, R = m.right, B = m.bottom;
    const NineCell all[9] = {
        {{s.left + L, s.top + T, s.right - R, s.bottom - B}, {L, T, W - R, H - B}, centreMode},
        {{s.left, s.top + T, s.left + L, s.bottom - B}, {0, T, L, H - B}, edgeModes[0]},
        {{s.left + L, s.top, s.right - R, s.top + T}, {L, 0, W - R, T}, edgeModes[1]},
        {{s.right - R, s.top + T, s.right, s.bottom - B}, {W - R, T, W, H - B}, edgeModes[2]},
        {{s.left + L, s.bottom - B, s.right - R, s.bottom}, {L, H - B, W - R, H}, edgeModes[3]},
        {{s.left, s.top, s.left + L, s.top + T}, {0, 0, L, T}, 0},
        {{s.right - R, s.top, s.right, s.top + T}, {W - R, 0, W, T}, 0},
        {{s.right - R, s.bottom - B, s.right, s.bottom}, {W - R, H - B, W, H}, 0},
        {{s.left, s.bottom - B, s.left + L, s.bottom}, {0, H - B, L, H}, 0},
    };
    // Which margins each cell needs (bits: 1 left, 2 top, 4 right, 8 bottom).
    const int needs[9] = {0, 1, 2, 4, 8, 1 | 2, 4 | 2, 4 | 8, 1 | 8};
    const int present = (L ? 1 : 0) | (T ? 2 : 0) | (R ? 4 : 0) | (B ? 8 : 0);
    int count = 0;
    // Packs the remaining cells at the front. With only a left margin, present is 1: the centre
    // (0) and the left edge (1) stay, while the top-left corner needs 3 and is dropped, giving a
    // count of 2.
    for (int i = 0; i < 9; ++i)
        if ((needs[i] & present) == needs[i]) cells[count++] = all[i];
    return count;
}

// The source, rectangle, edge modes and margins are read in Load through the pointers given here,
// so they must stay valid until it returns.
CVQ_DIBLoaderFromDIB::CVQ_DIBLoaderFromDIB(const CVQ_DIBBase* source, const RECT* rect, int width, int height,
                                           WORD centreMode, const DWORD* edgeModes, const RECT* margins,
                                           int interpolation)
    : m_source(source), m_rect(rect), m_width(width), m_height(height), m_centreMode(centreMode),
      m_edgeModes(edgeModes), m_margins(margins), m_interpolation(interpolation) {}

// Null margins send Load down the scaled route, with mode applied to the whole part.
CVQ_DIBLoaderFromDIB::CVQ_DIBLoaderFromDIB(const CVQ_DIBBase* source, const RECT* rect, int width, int height,
                                           WORD mode, int interpolation)
    : CVQ_DIBLoaderFromDIB(source, rect, width, height, mode, nullptr, nullptr, interpolation) {}

bool CVQ_DIBLoaderFromDIB::Load(DIBDescriptor& descriptor) {
    if (!m_source || m_source->IsEmpty()) return false;
    // Without a rectangle the whole image is taken; abs covers top-down images with a negative
    // height.
    const RECT rect = m_rect ? *m_rect : RECT{0, 0, m_source->GetWidth(), abs(m_source->GetHeight())};
    if (m_source->IsPremultiplied()) descriptor.flags |= DIBDescriptor::ePremultiplied;
    bool loaded = m_margins ? LoadNineCell(descriptor, rect) : LoadScaled(descriptor, rect, m_centreMode);
    if (!loaded) descriptor.Free();
    return loaded;
}

bool CVQ_DIBLoaderFromDIB::CreateTarget(DIBDescriptor& descriptor, int width, int height) const {
    // Checked first, as the count decides how much is copied from behind the source's header; at
    // most 256 entries fit the block.
    const int entries = ColourEntries(m_source->m_pHeader);
    if (entries < 0) return false;
    const DWORD premultiplied = descriptor.flags & DIBDescriptor::ePremultiplied;
    CVQ_DIBLoaderFromParams create(width, height, m_source->GetBitCount(), 0);
    if (!create.Load(descriptor)) return false;
    descriptor.flags |= premultiplied;
    // The source's header and colour table, with the new size.
    BITMAPINFOHEADER& info = descriptor.header->bmiHeader;
    // This overwrites the whole new header, including size, height and image bytes, so those
    // fields are set again below. The positive height makes the target bottom-up even when the
    // source is not.
    std::memcpy(descriptor.header, m_source->m_pHeader,
                sizeof(BITMAPINFOHEADER) + static_cast<size_t>(entries) * sizeof(RGBQUAD));
    info.biSize = sizeof(BITMAPINFOHEADER);
    info.biWidth = width;
    info.biHeight = height;
    size_t bytes = 0;
    // The result needs no test, since create.Load has already accepted this size.
    GetDIBImageBytes(width, height, info.biBitCount, &bytes);
    info.biSizeImage = static_cast<DWORD>(bytes);
    return true;
}

bool CVQ_DIBLoaderFromDIB::LoadExact(DIBDescriptor& descriptor, const RECT& rect) const {
    const int bytesPerPixel = BytesPerPixelOf(m_source->GetBitCount());
    // Fails before allocating. The row copy below does no clipping, so the rectangle must lie
    // wholly inside the source.
    if (!LiesInside(rect, *m_source) || bytesPerPixel == 0) return false;
    const int width = RectWidth(rect);
    const int height = RectHeight(rect);
    if (!CreateTarget(descriptor, width, height)) return false;
    CVQ_DIB target;
    // The descriptor stays the owner of the memory; target only gives access to it and must not
    // free it.
    target.AttachUnowned(descriptor.header, descriptor.bits);
    // Copies row by row because the rows of source and target differ in length. At 24 bits a left
    // edge of 10 starts 30 bytes into the source row.
    for (int row = 0; row < height; ++row)
        std::memcpy(target.GetScanLine(row),
                    m_source->GetScanLine(rect.top + row) + rect.left * bytesPerPixel,
                    static_cast<size_t>(width) * bytesPerPixel);
    return true;
}

// Runs up to three steps, each on the result of the one before: repeat across, repeat down, then
// stretch or paste into the target. A 10x10 part for a 35x20 target with both repeats becomes a
// 35x10 strip from pastes at x 0, 10, 20 and 30, then a 35x20 column from pastes at y 0 and 10.
bool CVQ_DIBLoaderFromDIB::LoadScaled(DIBDescriptor& descriptor, const RECT& rect, WORD mode) const {
    const int partWidth = RectWidth(rect);
    const int partHeight = RectHeight(rect);
    // A width or height of 0 or less means "keep the part's size", and an equal size needs no
    // tiling or scaling either.
    if (m_width <= 0 || m_height <= 0 || (m_width == partWidth && m_height == partHeight))
        return LoadExact(descriptor, rect);
    if (!CreateTarget(descriptor, m_width, m_height)) return false;
    CVQ_DIB target;
    target.AttachUnowned(descriptor.header, descriptor.bits);
    CVQ_DIB part;
    // The part is cut out first so that it can be tiled as an image of its own, without touching
    // its neighbours in the source.
    if (!part.CopyFrom(m_source, &rect)) return false;
    const int bitCount = part.GetBitCount();
    const CVQ_DIBBase* current = &part;
    int workingWidth = partWidth;
    // Declared outside the block, like column below, because current may point to it until the
    // final step.
    CVQ_DIB strip;
    if (mode & eDIBCopyRepeatAcross) {
        if (!strip.Create(m_width, partHeight, bitCount, 0)) return false;
        for (int x = 0; x < m_width; x += partWidth)
            part.PasteInto(&strip, x, 0);
        current = &strip;
        workingWidth = m_width;
    }
    CVQ_DIB column;
    if (mode & eDIBCopyRepeatDown) {
        // Only as wide as the strip, or as the part when nothing was repeated across; a stretch
        // then widens the column to the target.
        if (!column.Create(workingWidth, m_height, bitCount, 0)) return false;
        for (int y = 0; y < m_height; y += partHeight)
            current->PasteInto(&column, 0, y);
        current = &column;
    }
    // Without the stretch flag the result lands at the top left in its own size, and target pixels
    // it does not reach stay zero from CreateTarget.
    if (mode & eDIBCopyStretch)
        current->ResizeTo(&target, m_interpolation);
    else
        current->PasteInto(&target, 0, 0);
    return true;
}

bool CVQ_DIBLoaderFromDIB::LoadNineCell(DIBDescriptor& descriptor, const RECT& rect) const {
    const RECT& margins = *m_margins;
    const bool noMargins = !margins.left && !margins.top && !margins.right && !margins.bottom;
    // Without margins there is only a centre, which is the plain scaled case; a target size of 0
    // or less ends there in an exact copy.
    if (m_width <= 0 || m_height <= 0 || noMargins) return LoadScaled(descriptor, rect, m_centreMode);
    if (!CreateTarget(descriptor, m_width, m_height)) return false;
    CVQ_DIB target;
    target.AttachUnowned(descriptor.header, descriptor.bits);
    // The edges follow the centre's mode unless the caller gave four modes of its own, in the
    // order left, top, right, bottom.
    DWORD edges[4] = {m_centreMode, m_centreMode, m_centreMode, m_centreMode};
    if (m_edgeModes) std::memcpy(edges, m_edgeModes, sizeof(edges));
    NineCell cells[9];
    const int count = GetNineCells(rect, margins, m_width, m_height, m_centreMode, edges, cells);
    for (int i = 0; i < count; ++i) {
        const NineCell& cell = cells[i];
        // A target smaller than its margins gives reversed cells, which are skipped: width 15 with
        // margins of 10 puts the centre from 10 to 5. The corners still get drawn and overlap, the
        // later cell on top.
        if (RectWidth(cell.source) > 0 && RectHeight(cell.source) > 0 && RectWidth(cell.target) > 0 &&
            RectHeight(cell.target) > 0)
            CVQ_DIBBase::PasteScaledPart(&target, m_source, &cell.source, &cell.target, cell.mode & 0xFFFF,
                                         m_interpolation);
    }
    return true;
}

} // namespace graphics
} // namespace vqlibs
