// The drawing surface that markup entities measure and draw their text on.
#pragma once

#include "gui/markup/EntityFormat.h"
#include "foundation/SmartPointer.h"
#include "platform/WinCommon.h"

#include <string>

class IRenderTarget {
public:
    virtual ~IRenderTarget() = default;
    virtual void fillRect(int left, int top, int right, int bottom, EntityColor color) = 0;
    // Draws the text in the rectangle; with DT_CALCRECT it measures instead and adjusts the
    // rectangle. descent receives the font's descent. Returns the rectangle's size.
    virtual SIZE drawText(const std::string& text, const EntityFormat& format, RECT& rect, int& descent,
                          UINT flags) = 0;
    // Takes a shared object and lets it go.
    virtual void release(SmartPointer<IRenderTarget> other) = 0;
};
