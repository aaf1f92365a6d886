// The animated icon: a frame strip shared through the bitmap cache, the frame arithmetic, the sequence
// and the drawing; its owner starts the timer and repaints.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/icon/IVQAnimatedIconControl.h"
#include "gui/graphics/VQ_DIB.h"

class CVQAnimatedIcon : public IVQAnimatedIcon {
public:
    // Every icon's sequence timer.
    static const UINT kTimerId = 6238;

    explicit CVQAnimatedIcon(IVQAnimatedIconControl* owner);
    ~CVQAnimatedIcon() override;
    CVQAnimatedIcon(const CVQAnimatedIcon&) = delete;
    CVQAnimatedIcon& operator=(const CVQAnimatedIcon&) = delete;

    bool SetStrip(const CVQ_DIBBase* source, const RECT* sourceRect, UINT frameCount,
                  UINT drawFlags) override;
    CVQ_DIB* GetStripDIB() override { return m_strip.Get(); }
    UINT GetFrameCount() const override { return m_frameCount; }
    RECT SetOffset(RECT offset) override;
    RECT GetOffset() const override { return m_offset; }
    UINT SetFrame(UINT frame) override;
    UINT GetFrame() const override { return m_frame; }
    void SetDrawFlags(UINT flags) override { m_drawFlags = flags; }
    UINT GetDrawFlags() const override { return m_drawFlags; }
    void DrawToMemoryRC(IVQMemoryRC* rc) override;
    void DrawToDC(CDC* dc) override;
    UINT GetTimerId() const override { return m_timerId; }
    bool SetAnimation(const IconAnimationParams* params) override;
    void Start() override;
    void Stop(bool rewind) override;
    void Tick() override;
    short GetAlpha() const override { return m_alpha; }
    void SetAlpha(short alpha) override { m_alpha = alpha; }

    // Frame geometry: every frame is strip width / count wide and starts at width / count x frame.
    UINT GetFrameWidth() const;
    int GetFrameSourceX(UINT frame) const;

private:
    // Where the current frame goes and its source size; false when nothing is to be drawn.
    bool PrepareDraw(POINT* at, int* width, int* height);

    IVQAnimatedIconControl* m_owner;
    SmartPointer<CVQ_DIB> m_strip;
    RECT m_offset = {0, 0, 0, 0};
    UINT m_frameCount = 0;
    UINT m_frame = 0;
    UINT m_cycleCounter = 0;
    IconAnimationParams m_sequence;
    UINT m_timerId = 0;
    UINT m_drawFlags = VQICON_FLG_DRAW_TRANSPARENT;
    short m_alpha = 255;
};
