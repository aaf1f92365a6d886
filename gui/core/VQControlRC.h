// A control's memory rendering context: a lazily made 32-bit top-down DIB section in an own memory DC,
// or an outside DC, blitted into a target in one of four modes, with a visibility mask from its alpha.
#pragma once

#include "foundation/Property.h"
#include "foundation/SmartPointer.h"
#include "foundation/VqGeometry.h"
#include "gui/core/VisibilityMask.h"
#include "gui/graphics/IVQMemoryRC.h"

// Flag bits.
#define VQCRC_FLG_OUTSIDE_DC 0x1u  // draw into the attached DC; Blit refuses
#define VQCRC_FLG_TRANSPARENT 0x2u // the picture carries per-pixel alpha

struct CVQControlRCSurface;

class CVQControlRC : public IVQMemoryRC {
public:
    CVQControlRC();
    ~CVQControlRC() override;
    CVQControlRC(const CVQControlRC&) = delete;
    CVQControlRC& operator=(const CVQControlRC&) = delete;

    void AttachDC(CDC* dc) override;
    void DetachDC() override;
    bool Blit(CDC* target, const RECT* dstRect, const tagsVQMemoryRCBlitParams* params) override;
    bool BlitMode(CDC* target, const RECT* dstRect, int mode, BYTE alpha) override;
    CDC* GetDC() override;
    bool HasOwnDC() override;
    void SetTransparent(bool transparent) override;
    bool IsTransparent() override;
    void Clear() override;

    virtual void SetFlags(UINT flags);
    virtual UINT GetFlags();
    // A new size drops the picture (made again by the next GetDC) and the mask's bits.
    virtual void SetSize(CVQSize<int> size);
    virtual CVQSize<int> GetSize();
    virtual SmartPointer<CVisibilityMask> GetVisibilityMask();
    virtual void SetVisibilityMask(SmartPointer<CVisibilityMask> mask);

    // x, y relative to the picture; true without a mask.
    bool IsPointVisible(int x, int y);

private:
    void MakePicture();
    // Selects the picture into the own DC; true when this call selected it.
    bool SelectPicture();
    void DeselectPicture();
    void BuildVisibilityMask();

    CVQControlRC* m_self;
    SmartPointer<CVQControlRCSurface> m_surface;

public:
    // Declared last so that they go before the surface.
    conceptual::Property<CVQControlRC, UINT> Flags;
    conceptual::Property<CVQControlRC, CVQSize<int>> Size;
    conceptual::Property<CVQControlRC, SmartPointer<CVisibilityMask>> VisibilityMask;
};
