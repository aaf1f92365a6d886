/*
 * Delivers the wheel's three events: each method hands the base list's Fire its own event bit, the
 * shared busy mask and the listener call to make.
 */
#include "gui/controls/colorwheel/VQ_ColorWheelListener.h"

CStillAlive CVQ_ColorWheelListenerAccu::FireColorChanged(CVQ_Sender* sender) {
    // The result tells CVQ_ColorWheel::Notify whether it may still touch its members.
    return Fire<CVQ_ColorWheelListener>(
        &m_reentrancy, CVQ_ColorWheelListener::kColorChanged,
        [&](CVQ_ColorWheelListener* l) { l->OnColorWheelColorChanged(sender); });
}

CStillAlive CVQ_ColorWheelListenerAccu::FireColorCommitted(CVQ_Sender* sender) {
    return Fire<CVQ_ColorWheelListener>(
        &m_reentrancy, CVQ_ColorWheelListener::kColorCommitted,
        [&](CVQ_ColorWheelListener* l) { l->OnColorWheelColorCommitted(sender); });
}

CStillAlive CVQ_ColorWheelListenerAccu::FireWheelStep(CVQ_Sender* sender) {
    return Fire<CVQ_ColorWheelListener>(&m_reentrancy, CVQ_ColorWheelListener::kWheelStep,
                                        [&](CVQ_ColorWheelListener* l) { l->OnColorWheelWheelStep(sender); });
}
