#include "gui/core/VQRegionFromDIB.h"

#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

#include <cstring>
#include <new>
#include <vector>

using vqlibs::graphics::VQPixels32;

namespace {

int Clamp(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}

int ChannelDistance(DWORD pixel, int shift, BYTE keyChannel) {
    const int d = static_cast<int>((pixel >> shift) & 0xFF) - keyChannel;
    return d < 0 ? -d : d;
}

// The picture's geometry: its size and the border widths clamped to it; bordered when any border is set.
struct Shape {
    Shape(const VQPixels32& pixels, const RECT& b, COLORREF key, COLORREF tolerance)
        : pixels(pixels), key(key), tolerance(tolerance) {
        bordered = b.left != 0 || b.top != 0 || b.right != 0 || b.bottom != 0;
        left = Clamp(b.left, 0, pixels.width);
        right = Clamp(b.right, 0, pixels.width);
        top = Clamp(b.top, 0, pixels.height);
        bottom = Clamp(b.bottom, 0, pixels.height);
    }

    // B, G, R of a pixel each within the tolerance's channel of the key's.
    bool Matches(DWORD pixel) const {
        return ChannelDistance(pixel, 16, GetRValue(key)) <= GetRValue(tolerance) &&
               ChannelDistance(pixel, 8, GetGValue(key)) <= GetGValue(tolerance) &&
               ChannelDistance(pixel, 0, GetBValue(key)) <= GetBValue(tolerance);
    }
    // The inner rectangle, in picture coordinates; empty when the borders meet.
    RECT Inner() const { return {left, top, pixels.width - right, pixels.height - bottom}; }
    // Every pixel of the row is scanned (a top or bottom strip, or no borders at all).
    bool ScansWholeRow(int y) const { return !bordered || y < top || y >= pixels.height - bottom; }

    const VQPixels32& pixels;
    COLORREF key;
    COLORREF tolerance;
    bool bordered;
    int left, top, right, bottom;
};

// Appends the runs of one row: pixels that do not match, and the inner span of a middle row.
void AppendRowRuns(const Shape& shape, int y, POINT origin, std::vector<RECT>& runs) {
    const DWORD* row = shape.pixels.Row(y);
    const int width = shape.pixels.width;
    const bool whole = shape.ScansWholeRow(y);
    const int innerLeft = whole ? width : shape.left;
    const int innerRight = whole ? width : width - shape.right;
    int x = 0;
    while (x < width) {
        while (x < width && !(x >= innerLeft && x < innerRight) && shape.Matches(row[x]))
            ++x;
        if (x == width) break;
        const int start = x;
        while (x < width && ((x >= innerLeft && x < innerRight) || !shape.Matches(row[x])))
            ++x;
        runs.push_back({origin.x + start, origin.y + y, origin.x + x, origin.y + y + 1});
    }
}

HRGN RegionOfRects(const std::vector<RECT>& rects) {
    const size_t bytes = sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT);
    std::vector<BYTE> buffer;
    try {
        buffer.resize(bytes);
    } catch (const std::bad_alloc&) {
        return NULL;
    }
    RGNDATA* data = reinterpret_cast<RGNDATA*>(buffer.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(rects.size());
    data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    RECT bound = {0, 0, 0, 0};
    for (const RECT& r : rects)
        ::UnionRect(&bound, &bound, &r);
    data->rdh.rcBound = bound;
    if (!rects.empty()) std::memcpy(data->Buffer, rects.data(), rects.size() * sizeof(RECT));
    return ::ExtCreateRegion(NULL, static_cast<DWORD>(bytes), data);
}

// Adds r to the region (one CombineRgn).
void AddRect(HRGN region, int left, int top, int right, int bottom) {
    HRGN piece = ::CreateRectRgn(left, top, right, bottom);
    ::CombineRgn(region, region, piece, RGN_OR);
    ::DeleteObject(piece);
}

// Scans r by rows (or by columns) and adds each run of non-matching pixels on its own.
void AddRunsOneByOne(const Shape& shape, const RECT& r, bool byColumns, HRGN region) {
    const int outer = byColumns ? r.right - r.left : r.bottom - r.top;
    const int inner = byColumns ? r.bottom - r.top : r.right - r.left;
    for (int i = 0; i < outer; ++i) {
        auto at = [&](int j) {
            return byColumns ? shape.pixels.Row(r.top + j)[r.left + i]
                             : shape.pixels.Row(r.top + i)[r.left + j];
        };
        int j = 0;
        while (j < inner) {
            while (j < inner && shape.Matches(at(j)))
                ++j;
            const int start = j;
            while (j < inner && !shape.Matches(at(j)))
                ++j;
            if (j == start) continue;
            if (byColumns)
                AddRect(region, r.left + i, r.top + start, r.left + i + 1, r.top + j);
            else
                AddRect(region, r.left + start, r.top + i, r.left + j, r.top + i + 1);
        }
    }
}

} // namespace

HRGN CreateRegionFromPixels(const VQPixels32& pixels, POINT origin, const RECT& borders, COLORREF key,
                            COLORREF tolerance) {
    const Shape shape(pixels, borders, key, tolerance);
    std::vector<RECT> runs;
    try {
        for (int y = 0; y < pixels.height; ++y)
            AppendRowRuns(shape, y, origin, runs);
    } catch (const std::bad_alloc&) {
        return NULL;
    }
    return RegionOfRects(runs);
}

HRGN CreateRegionFromPixelsRunByRun(const VQPixels32& pixels, POINT origin, const RECT& borders, COLORREF key,
                                    COLORREF tolerance) {
    const Shape shape(pixels, borders, key, tolerance);
    const int w = pixels.width;
    const int h = pixels.height;
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    if (region == NULL) return NULL;
    if (!shape.bordered) {
        AddRunsOneByOne(shape, {0, 0, w, h}, false, region);
    } else {
        const RECT inner = shape.Inner();
        if (!::IsRectEmpty(&inner)) AddRect(region, inner.left, inner.top, inner.right, inner.bottom);
        AddRunsOneByOne(shape, {0, 0, shape.left, h}, true, region);
        AddRunsOneByOne(shape, {0, 0, w, shape.top}, false, region);
        AddRunsOneByOne(shape, {w - shape.right, 0, w, h}, true, region);
        AddRunsOneByOne(shape, {0, h - shape.bottom, w, h}, false, region);
    }
    ::OffsetRgn(region, origin.x, origin.y);
    return region;
}

bool CreateRegionFromDIB(CRgn* region, const RECT* dstRect, const RECT* borders, CVQ_DIBBase* dib,
                         const tagsVQGUIGenericOptions* options, COLORREF key, COLORREF tolerance) {
    if (region == NULL || dib == NULL) return false;
    region->DeleteObject();
    if (dstRect == NULL) return false;
    const int width = dstRect->right - dstRect->left;
    const int height = dstRect->bottom - dstRect->top;
    const RECT noBorders = {0, 0, 0, 0};
    const RECT& b = borders != NULL ? *borders : noBorders;
    const POINT origin = {dstRect->left, dstRect->top};
    if (width <= 0 || height <= 0) return region->CreateRectRgn(0, 0, 0, 0) != FALSE;

    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = -height;
    header.biPlanes = 1;
    header.biBitCount = 32;
    header.biCompression = BI_RGB;
    CClientDC screen(NULL);
    CVQDCLayer layer(screen.GetSafeHdc(), &header);
    DIBSECTION section = {};
    HDC layerDC = layer.GetHDC();
    if (layerDC == NULL ||
        ::GetObjectA(::GetCurrentObject(layerDC, OBJ_BITMAP), sizeof(section), &section) != sizeof(section) ||
        section.dsBm.bmBits == nullptr)
        return false;

    const VQPixels32 pixels = {static_cast<BYTE*>(section.dsBm.bmBits), width, height,
                               section.dsBm.bmWidthBytes};
    const Shape shape(pixels, b, key, tolerance);
    if (shape.bordered) {
        // The inner rectangle is part of the region whatever it shows.
        const RECT inner = shape.Inner();
        if (!::IsRectEmpty(&inner))
            ::ExcludeClipRect(layerDC, inner.left, inner.top, inner.right, inner.bottom);
    }
    const tagsVQGUIGenericOptions defaults;
    const RECT area = {0, 0, width, height};
    CDC dc;
    dc.Attach(layerDC);
    dib->DrawSkin(&dc, &area, options != NULL ? options : &defaults);
    dc.Detach();
    ::GdiFlush();

    HRGN shaped = CreateRegionFromPixels(pixels, origin, b, key, tolerance);
    return shaped != NULL && region->Attach(shaped);
}
