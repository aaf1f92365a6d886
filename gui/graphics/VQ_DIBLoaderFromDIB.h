// Copies of another image: exact, scaled (stretch, repeat across, repeat down) or in nine cells.
#pragma once

#include "gui/graphics/VQ_DIBLoader.h"

class CVQ_DIBBase;

namespace vqlibs {
namespace graphics {

// Mode bits of scaled copies.
enum { eDIBCopyStretch = 0x1, eDIBCopyRepeatAcross = 0x2, eDIBCopyRepeatDown = 0x4 };

// One cell of a nine-cell copy: where it comes from, where it goes and which mode scales it.
struct NineCell {
    RECT source;
    RECT target;
    DWORD mode;
};
// The cells of source rect (sl, st, sr, sb) with margins (L, T, R, B) into a W x H target, in drawing
// order: centre, left, top, right, bottom edge, then the four corners (mode 0). Cells whose margin is 0
// are left out; returns the number written.
int GetNineCells(const RECT& source, const RECT& margins, int width, int height, WORD centreMode,
                 const DWORD edgeModes[4], NineCell cells[9]);

class CVQ_DIBLoaderFromDIB : public IVQ_DIBLoader {
public:
    // A null rect means the whole source; width or height 0 gives an exact copy.
    CVQ_DIBLoaderFromDIB(const CVQ_DIBBase* source, const RECT* rect, int width, int height, WORD centreMode,
                         const DWORD* edgeModes, const RECT* margins, int interpolation);
    CVQ_DIBLoaderFromDIB(const CVQ_DIBBase* source, const RECT* rect, int width, int height, WORD mode,
                         int interpolation);
    bool Load(DIBDescriptor& descriptor) override;

private:
    bool LoadNineCell(DIBDescriptor& descriptor, const RECT& rect) const;
    bool LoadScaled(DIBDescriptor& descriptor, const RECT& rect, WORD mode) const;
    bool LoadExact(DIBDescriptor& descriptor, const RECT& rect) const;
    // A zeroed width x height image of the source's format and colour table in the descriptor.
    bool CreateTarget(DIBDescriptor& descriptor, int width, int height) const;

    const CVQ_DIBBase* m_source;
    const RECT* m_rect;
    int m_width;
    int m_height;
    WORD m_centreMode;
    const DWORD* m_edgeModes;
    const RECT* m_margins;
    int m_interpolation;
};

} // namespace graphics
} // namespace vqlibs
