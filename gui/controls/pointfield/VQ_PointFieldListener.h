// What a point field reports: presses and releases, every move attempt, the paint stages and the
// queries before and after a point changes.
#pragma once

#include "gui/controls/pointfield/VQPointFieldTypes.h"
#include "gui/core/VQ_Listener.h"
#include "platform/mfc/Mfc.h"

class CVQ_PointFieldListener : public CVQ_Listener {
public:
    static const UINT kLButtonDown = 0x1;
    static const UINT kRButtonDown = 0x2;
    static const UINT kLButtonUp = 0x4;
    static const UINT kPointChanged = 0x8;
    static const UINT kDrawPoint = 0x10;
    static const UINT kPostPaint = 0x20;
    static const UINT kPaintBackground = 0x40;
    static const UINT kPrePaint = 0x80;
    static const UINT kQueryMovePoint = 0x100;
    static const UINT kQueryChange = 0x200;

    virtual void OnPointFieldLButtonDown(CVQ_Sender* /*sender*/, UINT /*keys*/, POINT /*point*/,
                                         int /*index*/) {}
    virtual void OnPointFieldRButtonDown(CVQ_Sender* /*sender*/, UINT /*keys*/, POINT /*point*/,
                                         int /*index*/) {}
    virtual void OnPointFieldLButtonUp(CVQ_Sender* /*sender*/, UINT /*keys*/, POINT /*point*/) {}
    // Index -1 when no point is current.
    virtual void OnPointFieldPointChanged(CVQ_Sender* /*sender*/, POINT /*point*/, int /*index*/) {}
    virtual void OnPointFieldDrawPoint(CVQ_Sender* /*sender*/, int /*userValue*/, POINT /*position*/,
                                       CDC* /*dc*/) {}
    virtual void OnPointFieldPostPaint(CVQ_Sender* /*sender*/, CDC* /*dc*/) {}
    virtual void OnPointFieldPaintBackground(CVQ_Sender* /*sender*/, CDC* /*dc*/) {}
    virtual void OnPointFieldPrePaint(CVQ_Sender* /*sender*/, CDC* /*dc*/) {}
    // False vetoes; the proposed value may be changed.
    virtual bool OnPointFieldQueryMovePoint(CVQ_Sender* /*sender*/, int /*index*/, PointValue* /*proposed*/) {
        return true;
    }
    virtual bool OnPointFieldQueryChange(CVQ_Sender* /*sender*/, int /*index*/) { return true; }
};

// One busy flag for the whole list: a fire while another runs returns at once, a query then answers
// false. Queries ask every listener and answer the AND (true for an empty list).
class CVQ_PointFieldListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireLButtonDown(CVQ_Sender* sender, UINT keys, POINT point, int index);
    virtual CStillAlive FireRButtonDown(CVQ_Sender* sender, UINT keys, POINT point, int index);
    virtual CStillAlive FireLButtonUp(CVQ_Sender* sender, UINT keys, POINT point);
    virtual CStillAlive FirePointChanged(CVQ_Sender* sender, POINT point, int index);
    virtual CStillAlive FireDrawPoint(CVQ_Sender* sender, int userValue, POINT position, CDC* dc);
    virtual CStillAlive FirePostPaint(CVQ_Sender* sender, CDC* dc);
    virtual CStillAlive FirePaintBackground(CVQ_Sender* sender, CDC* dc);
    virtual CStillAlive FirePrePaint(CVQ_Sender* sender, CDC* dc);
    virtual bool FireQueryMovePoint(CVQ_Sender* sender, int index, PointValue* proposed);
    virtual bool FireQueryChange(CVQ_Sender* sender, int index);

private:
    template <class Call> CStillAlive Notify(UINT bit, Call call);
    template <class Call> bool Query(UINT bit, Call call);
    UINT m_busy = 0;
};
