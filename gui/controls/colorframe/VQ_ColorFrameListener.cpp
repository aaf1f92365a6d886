#include "gui/controls/colorframe/VQ_ColorFrameListener.h"

void CVQ_ColorFrameListenerAccu::FireColorFrameClicked(CVQ_Sender* sender) {
    Fire<CVQ_ColorFrameListener>(nullptr, CVQ_ColorFrameListener::kClicked,
                                 [&](CVQ_ColorFrameListener* l) { l->OnColorFrameClicked(sender); });
}
