/*
 * Delivers the point field's events and questions to its listeners. A Fire method wraps one
 * listener call in a lambda and passes it with that event's bit to Notify or Query, which hand
 * both to the inherited walk over the list. Notify's result tells the caller whether it still
 * exists afterwards, and the paint code stops at once when it does not. Notify and Query share
 * m_busy, so a handler that causes another event gets no nested delivery.
 */
#include "gui/controls/pointfield/VQ_PointFieldListener.h"

// Any event in delivery blocks all others; the walk sets and clears the event's own bit.
template <class Call> CStillAlive CVQ_PointFieldListenerAccu::Notify(UINT bit, Call call) {
    // A suppressed event reports true because no listener ran that could have destroyed anything.
    if (m_busy != 0) return true;
    return Fire<CVQ_PointFieldListener>(&m_busy, bit, call);
}

template <class Call> bool CVQ_PointFieldListenerAccu::Query(UINT bit, Call call) {
    // With kPointChanged in delivery m_busy is 0x8, so a FireQueryChange from inside a handler
    // answers false and its caller sees a veto.
    if (m_busy != 0) return false;
    return Fire<CVQ_PointFieldListener, CVQ_AllTrueRule>(&m_busy, bit, true, call);
}

CStillAlive CVQ_PointFieldListenerAccu::FireLButtonDown(CVQ_Sender* sender, UINT keys, POINT point,
                                                        int index) {
    // The lambda may capture the parameters by reference because the walk ends before this method
    // returns.
    return Notify(CVQ_PointFieldListener::kLButtonDown,
                  [&](CVQ_PointFieldListener* l) { l->OnPointFieldLButtonDown(sender, keys, point, index); });
}

CStillAlive CVQ_PointFieldListenerAccu::FireRButtonDown(CVQ_Sender* sender, UINT keys, POINT point,
                                                        int index) {
    return Notify(CVQ_PointFieldListener::kRButtonDown,
                  [&](CVQ_PointFieldListener* l) { l->OnPointFieldRButtonDown(sender, keys, point, index); });
}

CStillAlive CVQ_PointFieldListenerAccu::FireLButtonUp(CVQ_Sender* sender, UINT keys, POINT point) {
    return Notify(CVQ_PointFieldListener::kLButtonUp,
                  [&](CVQ_PointFieldListener* l) { l->OnPointFieldLButtonUp(sender, keys, point); });
}

CStillAlive CVQ_PointFieldListenerAccu::FirePointChanged(CVQ_Sender* sender, POINT point, int index) {
    return Notify(CVQ_PointFieldListener::kPointChanged,
                  [&](CVQ_PointFieldListener* l) { l->OnPointFieldPointChanged(sender, point, index); });
}

CStillAlive CVQ_PointFieldListenerAccu::FireDrawPoint(CVQ_Sender* sender, int userValue, POINT position,
                                                      CDC* dc) {
    return Notify(CVQ_PointFieldListener::kDrawPoint, [&](CVQ_PointFieldListener* l) {
        l->OnPointFieldDrawPoint(sender, userValue, position, dc);
    });
}

CStillAlive CVQ_PointFieldListenerAccu::FirePostPaint(CVQ_Sender* sender, CDC* dc) {
    return Notify(CVQ_PointFieldListener::kPostPaint,
                  [&](CVQ_PointFieldListener* l) { l->OnPointFieldPostPaint(sender, dc); });
}

CStillAlive CVQ_PointFieldListenerAccu::FirePaintBackground(CVQ_Sender* sender, CDC* dc) {
    return Notify(CVQ_PointFieldListener::kPaintBackground,
                  [&](CVQ_PointFieldListener* l) { l->OnPointFieldPaintBackground(sender, dc); });
}

CStillAlive CVQ_PointFieldListenerAccu::FirePrePaint(CVQ_Sender* sender, CDC* dc) {
    return Notify(CVQ_PointFieldListener::kPrePaint,
                  [&](CVQ_PointFieldListener* l) { l->OnPointFieldPrePaint(sender, dc); });
}

bool CVQ_PointFieldListenerAccu::FireQueryMovePoint(CVQ_Sender* sender, int index, PointValue* proposed) {
    // Every listener gets the same proposed pointer, so a value changed by one is what the next
    // one sees.
    return Query(CVQ_PointFieldListener::kQueryMovePoint, [&](CVQ_PointFieldListener* l) {
        return l->OnPointFieldQueryMovePoint(sender, index, proposed);
    });
}

bool CVQ_PointFieldListenerAccu::FireQueryChange(CVQ_Sender* sender, int index) {
    return Query(CVQ_PointFieldListener::kQueryChange,
                 [&](CVQ_PointFieldListener* l) { return l->OnPointFieldQueryChange(sender, index); });
}
