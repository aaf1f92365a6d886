#include "gui/controls/datetime/VQ_DateTimeCtrlListener.h"

namespace {
typedef CVQ_DateTimeCtrlListener L;
}

bool CVQ_DateTimeCtrlListenerAccu::FireCreateDropButton(CVQ_Sender* sender, CVQ_UniButton* button,
                                                        const UniButtonOptions* dropTemplate) {
    return Fire<L, CVQ_FirstTrueRule>(nullptr, L::kCreateDropButton, false, [&](L* l) {
        return l->OnDateTimeCtrlCreateDropButton(sender, button, dropTemplate);
    });
}

bool CVQ_DateTimeCtrlListenerAccu::FireCreateSpinButton(CVQ_Sender* sender, CVQ_SpinButtonCtrl* spin,
                                                        const SpinButtonCtrlOptions* spinTemplate) {
    return Fire<L, CVQ_FirstTrueRule>(nullptr, L::kCreateSpinButton, false, [&](L* l) {
        return l->OnDateTimeCtrlCreateSpinButton(sender, spin, spinTemplate);
    });
}
