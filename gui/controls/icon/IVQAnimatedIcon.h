// A strip of equally wide frames shown one at a time, optionally stepped through a range by a timer.
#pragma once

#include "platform/mfc/Mfc.h"

class CVQ_DIB;
class CVQ_DIBBase;
class IVQMemoryRC;

// Draw flags.
#define VQICON_FLG_DRAW_TRANSPARENT 0x1u   // into the host's DC: 32-bit strips blend, others skip 0xFF00FF
#define VQICON_FLG_DRAW_PERPIXELALPHA 0x2u // into the host's memory RC with per-pixel alpha

// A frame sequence: first to last, cycles passes (0: endless), hold non-zero repaints without stepping,
// period in milliseconds.
struct IconAnimationParams {
    UINT first = 0;
    UINT last = 0;
    UINT cycles = 0;
    UINT hold = 0;
    UINT period = 30;
};

class IVQAnimatedIcon {
public:
    virtual ~IVQAnimatedIcon() = default;
    // False without source, rectangle or count, or when no strip could be cut (the old strip is gone).
    virtual bool SetStrip(const CVQ_DIBBase* source, const RECT* sourceRect, UINT frameCount,
                          UINT drawFlags) = 0;
    virtual CVQ_DIB* GetStripDIB() = 0;
    virtual UINT GetFrameCount() const = 0;
    // Left and top are added to the host's rectangle, right and bottom subtracted.
    virtual RECT SetOffset(RECT offset) = 0;
    virtual RECT GetOffset() const = 0;
    // No range check; answers the previous frame.
    virtual UINT SetFrame(UINT frame) = 0;
    virtual UINT GetFrame() const = 0;
    virtual void SetDrawFlags(UINT flags) = 0;
    virtual UINT GetDrawFlags() const = 0;
    virtual void DrawToMemoryRC(IVQMemoryRC* rc) = 0;
    virtual void DrawToDC(CDC* dc) = 0;
    // 0 while no sequence runs.
    virtual UINT GetTimerId() const = 0;
    // Accepted only for first <= last < frame count.
    virtual bool SetAnimation(const IconAnimationParams* params) = 0;
    virtual void Start() = 0;
    virtual void Stop(bool rewind) = 0;
    virtual void Tick() = 0;
    virtual short GetAlpha() const = 0;
    virtual void SetAlpha(short alpha) = 0;
};
