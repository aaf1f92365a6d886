/*
 * Delivers the icon's two events, each under its own mask bit: the rectangle query joins the
 * listeners' answers by an any-true rule, while the invalidation has no answers to join and
 * returns a CStillAlive instead.
 */
#include "gui/controls/icon/VQAnimatedIconControlListener.h"

bool CVQAnimatedIconControlListenerAccu::FireQueryRect(CVQ_Sender* sender, RECT* rect) {
    return Fire<CVQAnimatedIconControlListener, CVQ_AnyTrueRule>(
        nullptr, kQueryRectBit, false, [&](CVQAnimatedIconControlListener* listener) {
            return listener->OnAnimatedIconQueryRect(sender, rect);
        });
}

CStillAlive CVQAnimatedIconControlListenerAccu::FireInvalidate(CVQ_Sender* sender, RECT* rect,
                                                               UINT reserved) {
    return Fire<CVQAnimatedIconControlListener>(
        nullptr, kInvalidateBit, [&](CVQAnimatedIconControlListener* listener) {
            listener->OnAnimatedIconInvalidate(sender, rect, reserved);
        });
}
