// The layout strategy of a markup container.
#pragma once

#include "foundation/SmartPointer.h"
#include "platform/WinCommon.h"

class IRenderTarget;
class IGraphicalEntity;
class FormattingEntity;

class IFormatter {
public:
    virtual ~IFormatter() = default;
    // Fills the target container with the source's children laid out inside the bounds.
    virtual void format(SmartPointer<IRenderTarget> target, RECT bounds,
                        SmartPointer<IGraphicalEntity> source) = 0;
    virtual void setTarget(FormattingEntity* target) = 0;
    virtual void setHorizontalAlignment(int alignment) = 0;
    virtual void setVerticalAlignment(int alignment) = 0;
    virtual int getHorizontalAlignment() const = 0;
    virtual int getVerticalAlignment() const = 0;
};
