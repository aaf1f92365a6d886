/*
 * Delivers the release of a part through the base list's Fire as a kReleased event.
 */
#include "gui/controls/spin/VQ_SpinButtonListener.h"

CStillAlive CVQ_SpinButtonListenerAccu::FireReleased(CVQ_Sender* sender, int part) {
    return Fire<CVQ_SpinButtonListener>(
        nullptr, CVQ_SpinButtonListener::kReleased,
        [&](CVQ_SpinButtonListener* l) { l->OnSpinButtonReleased(sender, part); });
}
