/*
 * Clicks go out through the accumulator's shared Fire, which picks listeners by the kClicked bit.
 */
#include "gui/controls/colorframe/VQ_ColorFrameListener.h"

CStillAlive CVQ_ColorFrameListenerAccu::FireColorFrameClicked(CVQ_Sender* sender) {
    return Fire<CVQ_ColorFrameListener>(nullptr, CVQ_ColorFrameListener::kClicked,
                                        [&](CVQ_ColorFrameListener* l) { l->OnColorFrameClicked(sender); });
}
