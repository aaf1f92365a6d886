// A 32-bit top-down DIB section in a memory DC, kept between uses by work that would otherwise make one
// per call (pixel composition, the cells of skin drawing).
#pragma once

#include "platform/WinCommon.h"

namespace vqlibs {
namespace graphics {

struct VQKeptSection;

// Where one kind of work keeps its section: made on first use, grown when too small; never a static
// object, so nothing GDI-bound goes at DLL detach. GUI thread only.
using VQKeptSectionSlot = VQKeptSection*;

class CVQScratchSection {
public:
    // At least width x height: the slot's section, or one of its own while the slot's is in use.
    CVQScratchSection(VQKeptSectionSlot* slot, HDC reference, int width, int height);
    ~CVQScratchSection();
    CVQScratchSection(const CVQScratchSection&) = delete;
    CVQScratchSection& operator=(const CVQScratchSection&) = delete;

    // False for an empty size, no reference DC, or a section that could not be made.
    bool IsReady() const { return m_section != nullptr; }
    HDC Dc() const;
    // Row 0 is the top row; rows are Stride() bytes apart.
    BYTE* Bits() const;
    int Stride() const;

private:
    VQKeptSection* m_section = nullptr;
    bool m_kept = false;
};

// Frees the slot's section unless it is in use (for the library's shutdown; not from DLL detach).
void ReleaseScratchSection(VQKeptSectionSlot* slot);

} // namespace graphics
} // namespace vqlibs
