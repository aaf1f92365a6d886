// The surface a control's look draws on: an own off-screen picture or an outside device context.
#pragma once

#include "platform/mfc/Mfc.h"

// Blit modes.
#define VQMEMRC_BLIT_STRETCH 1
#define VQMEMRC_BLIT_ALPHABLEND 3
#define VQMEMRC_BLIT_NONE 4
// Any other mode is a plain copy.

struct tagsVQMemoryRCBlitParams {
    int mode;
    BYTE alpha; // constant alpha of the blend mode
};

class IVQMemoryRC {
public:
    virtual ~IVQMemoryRC() = default;
    // Begins a drawing pass; dc is the outside device context.
    virtual void AttachDC(CDC* dc) = 0;
    // Ends a drawing pass.
    virtual void DetachDC() = 0;
    virtual bool Blit(CDC* target, const RECT* dstRect, const tagsVQMemoryRCBlitParams* params) = 0;
    virtual bool BlitMode(CDC* target, const RECT* dstRect, int mode, BYTE alpha) = 0;
    // The DC to draw into; null when none can be made.
    virtual CDC* GetDC() = 0;
    virtual bool HasOwnDC() = 0;
    // A transparent picture carries per-pixel alpha (text then needs it too).
    virtual void SetTransparent(bool transparent) = 0;
    virtual bool IsTransparent() = 0;
    // Clears the own picture to transparent black.
    virtual void Clear() = 0;
};
