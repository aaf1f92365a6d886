// An object of the owner that the point field asks and tells beside its listeners.
#pragma once

#include "gui/controls/pointfield/VQPointFieldTypes.h"
#include "platform/mfc/Mfc.h"

class IVQPointFieldClient {
public:
    virtual ~IVQPointFieldClient() = default;
    virtual void OnPostPaint(CDC* /*dc*/) {}
    virtual void OnPaintAfter(CWnd* /*notify*/, CDC* /*dc*/) {}
    virtual void OnPaintBefore(CWnd* /*notify*/, CDC* /*dc*/) {}
    virtual void OnDrawPoint(int /*userValue*/, POINT /*position*/, CDC* /*dc*/) {}
    // False vetoes the move.
    virtual bool QueryMovePoint(int /*index*/, PointValue* /*proposed*/) { return true; }
    virtual void OnPointMoved(int /*index*/, PointValue* /*value*/) {}
    virtual void OnLButtonDown(UINT /*keys*/, POINT /*point*/, int /*index*/) {}
    virtual void OnRButtonDown(UINT /*keys*/, POINT /*point*/, int /*index*/) {}
    virtual void OnLButtonUp(UINT /*keys*/, POINT /*point*/) {}
    // Never called by the field.
    virtual void OnReserved() {}
    virtual void OnPointChanged(POINT /*point*/, int /*index*/) {}
};
