// What a control that carries an animated icon offers the icon and its own users.
#pragma once

#include "gui/controls/icon/IVQAnimatedIcon.h"

class IVQAnimatedIconControl {
public:
    virtual ~IVQAnimatedIconControl() = default;
    virtual bool SetIconDIB(const CVQ_DIBBase* source, const RECT* sourceRect, UINT count, UINT flags) = 0;
    virtual CVQ_DIB* GetIconDIB() = 0;
    virtual UINT GetIconCount() = 0;
    virtual RECT SetIconOffset(RECT offset) = 0;
    virtual RECT GetIconOffset() = 0;
    virtual UINT SetIconIndex(UINT index) = 0;
    virtual UINT GetIconIndex() = 0;
    // Where the icon goes, in client coordinates of the host; imageSize is the whole strip's size.
    virtual bool GetIconRect(RECT* out, const SIZE* imageSize) = 0;
    // Has the icon's rectangle repainted.
    virtual bool InvalidateIcon() = 0;
    virtual UINT StartIconTimer(UINT id, UINT interval) = 0;
    virtual bool StopIconTimer(UINT id) = 0;
    virtual bool SetIconAnimation(const IconAnimationParams* params) = 0;
    virtual void StartIconAnimation() = 0;
    virtual void StopIconAnimation(bool rewind) = 0;
    virtual bool IsIconTimerRunning() = 0;
};
