// What a skinned date/time picker asks its listeners while it makes its parts, and the list that asks
// them (one re-entry flag for both events).
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQ_UniButton;
class CVQ_SpinButtonCtrl;
struct UniButtonOptions;
struct SpinButtonCtrlOptions;

class CVQ_DateTimeCtrlListener : public CVQ_Listener {
public:
    static const UINT kCreateDropButton = 0x1;
    static const UINT kCreateSpinButton = 0x2;

    // True: the listener styled the button (its window exists); the template is then not applied.
    virtual bool OnDateTimeCtrlCreateDropButton(CVQ_Sender* /*sender*/, CVQ_UniButton* /*button*/,
                                                const UniButtonOptions* /*dropTemplate*/) {
        return false;
    }
    // True: the listener styled the spin button (already subclassed).
    virtual bool OnDateTimeCtrlCreateSpinButton(CVQ_Sender* /*sender*/, CVQ_SpinButtonCtrl* /*spin*/,
                                                const SpinButtonCtrlOptions* /*spinTemplate*/) {
        return false;
    }
};

// Both ask in list order and stop at the first true; false when the list is empty or already asking.
class CVQ_DateTimeCtrlListenerAccu : public CVQ_ListenerAccu {
public:
    virtual bool FireCreateDropButton(CVQ_Sender* sender, CVQ_UniButton* button,
                                      const UniButtonOptions* dropTemplate);
    virtual bool FireCreateSpinButton(CVQ_Sender* sender, CVQ_SpinButtonCtrl* spin,
                                      const SpinButtonCtrlOptions* spinTemplate);
};
