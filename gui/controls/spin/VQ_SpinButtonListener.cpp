#include "gui/controls/spin/VQ_SpinButtonListener.h"

void CVQ_SpinButtonListenerAccu::FireReleased(CVQ_Sender* sender, int part) {
    Fire<CVQ_SpinButtonListener>(nullptr, CVQ_SpinButtonListener::kReleased,
                                 [&](CVQ_SpinButtonListener* l) { l->OnSpinButtonReleased(sender, part); });
}
