// Copies between images: loaders from another image, pasting rows, pasting scaled parts.
#include "gui/graphics/VQ_DIB.h"

#include "gui/graphics/VQ_DIBLoaderFromDIB.h"

#include <algorithm>
#include <cstring>
#include <memory>

using namespace vqlibs::graphics;

namespace {

// The source's pixels in the bit count of a target: a DIB section converted by GDI.
class ConvertedCopy {
public:
    // Any failure here leaves m_image empty, which Get() reports as null; callers must test for
    // that rather than expect an exception.
    ConvertedCopy(const CVQ_DIBBase& source, const CVQ_DIBBase& target) {
        const int entries = GetDIBColorTableSize(target.m_pHeader);
        if (entries < 0 || GetDIBColorTableSize(source.m_pHeader) < 0) return;
        // Starting from the target's header and colour table makes GDI convert into the target's
        // format and, at 8 bits or fewer, map colours onto the target's own palette. The table
        // size is at most 256 entries, which the block below has room for.
        std::memcpy(&m_header, target.m_pHeader,
                    sizeof(BITMAPINFOHEADER) + static_cast<size_t>(entries) * sizeof(RGBQUAD));
        m_header.info.bmiHeader.biWidth = source.GetWidth();
        // The height keeps its sign, so the section has the same row order as the source.
        m_header.info.bmiHeader.biHeight = source.GetHeight();
        m_header.info.bmiHeader.biCompression = BI_RGB;
        m_header.info.bmiHeader.biSizeImage = 0;
        HDC ic = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
        if (!ic) return;
        void* bits = nullptr;
        m_section = CreateDIBSection(ic, &m_header.info, DIB_RGB_COLORS, &bits, nullptr, 0);
        // SetDIBits reads the source through its own header and returns the number of rows set, so
        // 0 means failure. The section must not be selected into a DC during this call.
        if (m_section && bits &&
            SetDIBits(ic, m_section, 0, static_cast<UINT>(abs(source.GetHeight())), source.m_pBits,
                      source.m_pHeader, DIB_RGB_COLORS) > 0)
            m_image.AttachUnowned(&m_header.info, static_cast<BYTE*>(bits));
        DeleteDC(ic);
    }
    ~ConvertedCopy() {
        // The image only borrows the section's pixels and must let go of them before DeleteObject
        // releases that memory.
        m_image.Free();
        if (m_section) DeleteObject(m_section);
    }
    ConvertedCopy(const ConvertedCopy&) = delete;
    ConvertedCopy& operator=(const ConvertedCopy&) = delete;

    const CVQ_DIBBase* Get() const { return m_image.IsEmpty() ? nullptr : &m_image; }

private:
    // BITMAPINFO declares a single colour entry; the byte block reserves space for a full table of
    // 256.
    union {
        BITMAPINFO info;
        BYTE block[sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD)];
    } m_header = {};
    HBITMAP m_section = nullptr;
    CVQ_DIB m_image;
};

int PixelBytes(int bitCount) {
    // Bit counts of 1 and 4 give 0 because several pixels share a byte there; PasteInto stops on
    // that value.
    return bitCount == 8 ? 1 : bitCount == 16 ? 2 : bitCount == 24 ? 3 : bitCount == 32 ? 4 : 0;
}

// x modulo n in [0, n); 0 when n is 0.
int Wrap(int x, int n) {
    // The remainder keeps the sign of x in C++, hence the second step: x = -3, n = 10 gives -3,
    // then 7.
    return n > 0 ? ((x % n) + n) % n : 0;
}

} // namespace

bool CVQ_DIBBase::CopyWithLoader(IVQ_DIBLoader& loader, const CVQ_DIBBase* source, const RECT* rect) {
    // Path and rectangle are recorded only after a successful load. With a null rect, m_rect is
    // not set here.
    if (!LoadFrom(loader)) return false;
    if (source) m_strPath = source->m_strPath;
    if (rect) m_rect = *rect;
    return true;
}

bool CVQ_DIBBase::CopyFrom(const CVQ_DIBBase* source, const RECT* rect) {
    if (!source || source->IsEmpty()) return false;
    // A null rect is replaced by explicit bounds, so m_rect ends up holding the full area. The
    // height is made positive because top-down images store it negative.
    const RECT whole = {0, 0, source->GetWidth(), abs(source->GetHeight())};
    return CopyRectFrom(source, rect ? rect : &whole, 0, 0, 0, 1);
}

bool CVQ_DIBBase::CopyRectFrom(const CVQ_DIBBase* source, const RECT* rect, int width, int height, int mode,
                               int interpolation) {
    CVQ_DIBLoaderFromDIB loader(source, rect, width, height, static_cast<WORD>(mode), interpolation);
    return CopyWithLoader(loader, source, rect);
}

bool CVQ_DIBBase::CopyFromEx(const CVQ_DIBBase* source, const RECT* rect, const RECT* margins, int width,
                             int height, WORD centreMode, const DWORD* edgeModes, int interpolation) {
    const RECT noMargins = {0, 0, 0, 0};
    CVQ_DIBLoaderFromDIB loader(source, rect, width, height, centreMode, edgeModes,
                                margins ? margins : &noMargins, interpolation);
    return CopyWithLoader(loader, source, rect);
}

void CVQ_DIBBase::PasteInto(CVQ_DIBBase* target, int x, int y) const {
    if (IsEmpty() || !target || target->IsEmpty()) return;
    const int bytesPerPixel = PixelBytes(target->GetBitCount());
    if (bytesPerPixel == 0) return;
    const CVQ_DIBBase* from = this;
    std::unique_ptr<ConvertedCopy> converted;
    // With equal bit counts the rows are copied byte for byte; only differing ones need the
    // temporary, which has to outlive the copy loop because from points into it.
    if (GetBitCount() != target->GetBitCount()) {
        converted.reset(new ConvertedCopy(*this, *target));
        from = converted->Get();
        if (!from) return;
    }
    const int targetWidth = target->GetWidth();
    const int targetRows = abs(target->GetHeight());
    // A position outside the target wraps round, but the pasted part does not continue on the
    // other side. In a target 100 wide, a 30-wide image at x = -10 starts at 90 and only its first
    // 10 columns are copied.
    x = Wrap(x, targetWidth);
    y = Wrap(y, targetRows);
    const int rows = std::min(abs(from->GetHeight()), targetRows - y);
    const size_t rowBytes = static_cast<size_t>(std::min(from->GetWidth(), targetWidth - x)) * bytesPerPixel;
    // GetScanLine counts from the top in both images, so they may differ in row order.
    for (int i = 0; i < rows; ++i)
        std::memcpy(target->GetScanLine(y + i) + x * bytesPerPixel, from->GetScanLine(i), rowBytes);
    // The mark is only ever added: pasting an image without it leaves the target's own mark as it
    // was.
    if (target->GetBitCount() == 32) target->m_dwFlags |= m_dwFlags & ePremultiplied;
    // Without this, DrawAlpha would go on showing a kept DIB section with the old pixels.
    target->m_dwFlags |= eCachedBitmapStale;
}

void CVQ_DIBBase::PasteScaledPart(CVQ_DIBBase* target, const CVQ_DIBBase* source, const RECT* sourceRect,
                                  const RECT* destinationRect, int mode, int interpolation) {
    if (!target || !destinationRect) return;
    CVQ_DIB part;
    // Scaling goes into a temporary image, so the target is untouched if it fails. A destination
    // from 10 to 60 asks for a width of 50.
    if (!part.CopyRectFrom(source, sourceRect, destinationRect->right - destinationRect->left,
                           destinationRect->bottom - destinationRect->top, mode, interpolation))
        return;
    part.PasteInto(target, destinationRect->left, destinationRect->top);
}
