/*
 * Lends out memory DCs with a 32-bit section selected, reusing one per slot. The constructor takes
 * the slot's section if it is idle, replacing it first when it is too small, and otherwise makes a
 * private one. The busy flag ties the two ends together: it is set while a borrower lives, and it
 * stops both a second borrower and the release function from touching the section.
 */
#include "gui/graphics/VQScratchSection.h"

#include <new>

namespace vqlibs {
namespace graphics {

struct VQKeptSection {
    HDC dc = NULL;
    HBITMAP section = NULL;
    HGDIOBJ previous = NULL;
    BYTE* bits = nullptr;
    int width = 0;
    int height = 0;
    bool busy = false;

    // Stops at the first failure; the destructor tests each handle, so a half-made object can
    // still be deleted.
    VQKeptSection(HDC reference, int w, int h) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // A negative height makes the section top-down, so row 0 lies at the start of the bits.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        section = ::CreateDIBSection(reference, &info, DIB_RGB_COLORS, &p, NULL, 0);
        if (section == NULL) return;
        dc = ::CreateCompatibleDC(reference);
        if (dc == NULL) return;
        previous = ::SelectObject(dc, section);
        bits = static_cast<BYTE*>(p);
        width = w;
        height = h;
    }
    ~VQKeptSection() {
        // The section must be deselected before it is deleted, because GDI does not delete a
        // bitmap still selected into a DC.
        if (dc != NULL) {
            ::SelectObject(dc, previous);
            ::DeleteDC(dc);
        }
        if (section != NULL) ::DeleteObject(section);
    }
    VQKeptSection(const VQKeptSection&) = delete;
    VQKeptSection& operator=(const VQKeptSection&) = delete;
    bool Ok() const { return bits != nullptr && dc != NULL; }
};

namespace {

VQKeptSection* MakeSection(HDC reference, int w, int h) {
    // A metafile or printer DC cannot have a memory DC of its own: the section is then the screen's.
    const HDC compatible = ::GetDeviceCaps(reference, TECHNOLOGY) == DT_RASDISPLAY ? reference : NULL;
    VQKeptSection* made = new (std::nothrow) VQKeptSection(compatible, w, h);
    if (made != nullptr && !made->Ok()) {
        delete made;
        made = nullptr;
    }
    return made;
}

} // namespace

CVQScratchSection::CVQScratchSection(VQKeptSectionSlot* slot, HDC reference, int width, int height) {
    if (slot == nullptr || reference == NULL || width <= 0 || height <= 0) return;
    VQKeptSection*& kept = *slot;
    if (kept == nullptr || !kept->busy) {
        if (kept == nullptr || kept->width < width || kept->height < height) {
            // Each side keeps the larger extent: 100 x 50 asked for 80 x 60 becomes 100 x 60, so
            // alternating shapes do not remake it every time.
            const int w = kept && kept->width > width ? kept->width : width;
            const int h = kept && kept->height > height ? kept->height : height;
            delete kept;
            kept = MakeSection(reference, w, h);
        }
        m_section = kept;
        m_kept = m_section != nullptr;
    }
    // Reached when the slot is busy or its section could not be made; this one has the exact size
    // and goes with the object.
    if (m_section == nullptr) m_section = MakeSection(reference, width, height);
    if (m_section != nullptr) m_section->busy = true;
}

CVQScratchSection::~CVQScratchSection() {
    if (m_section == nullptr) return;
    if (m_kept)
        m_section->busy = false;
    else
        delete m_section;
}

HDC CVQScratchSection::Dc() const {
    return m_section != nullptr ? m_section->dc : NULL;
}

BYTE* CVQScratchSection::Bits() const {
    return m_section != nullptr ? m_section->bits : nullptr;
}

int CVQScratchSection::Stride() const {
    // Four bytes for each pixel of the section's width, not of the requested width.
    return m_section != nullptr ? m_section->width * 4 : 0;
}

void ReleaseScratchSection(VQKeptSectionSlot* slot) {
    if (slot != nullptr && *slot != nullptr && !(*slot)->busy) {
        delete *slot;
        *slot = nullptr;
    }
}

} // namespace graphics
} // namespace vqlibs
