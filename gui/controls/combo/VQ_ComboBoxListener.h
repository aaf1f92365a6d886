// What a skinned combo box tells its listeners, and the list that tells them (one re-entry bit per
// event).
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQ_UniButton;
struct UniButtonOptions;

class CVQ_ComboBoxListener : public CVQ_Listener {
public:
    static const UINT kSelChange = 0x1;
    static const UINT kMenuCommand = 0x2;
    static const UINT kCreateDropButton = 0x8;
    static const UINT kDropDown = 0x10;
    static const UINT kQueryItemText = 0x20;

    virtual void OnComboBoxSelChange(CVQ_Sender* /*sender*/) {}
    virtual void OnComboBoxMenuCommand(CVQ_Sender* /*sender*/, UINT /*command*/) {}
    // True: the listener set the custom drop button up itself; the template is then not applied.
    virtual bool OnComboBoxCreateDropButton(CVQ_Sender* /*sender*/, CVQ_UniButton* /*button*/,
                                            const UniButtonOptions* /*record*/) {
        return false;
    }
    virtual void OnComboBoxDropDown(CVQ_Sender* /*sender*/) {}
    // May replace the text shown for the item (index -1: the window text); true when it did.
    virtual bool OnComboBoxQueryItemText(CVQ_Sender* /*sender*/, int /*index*/, CString& /*text*/) {
        return false;
    }
};

// A fire does nothing while its own event is being delivered or when the list is empty.
class CVQ_ComboBoxListenerAccu : public CVQ_ListenerAccu {
public:
    virtual CStillAlive FireSelChange(CVQ_Sender* sender);
    virtual CStillAlive FireMenuCommand(CVQ_Sender* sender, UINT command);
    // Stops at the first true.
    virtual bool FireCreateDropButton(CVQ_Sender* sender, CVQ_UniButton* button, const UniButtonOptions* record);
    virtual CStillAlive FireDropDown(CVQ_Sender* sender);
    // Asks every listener; true when any replaced the text.
    virtual bool FireQueryItemText(CVQ_Sender* sender, int index, CString& text);

private:
    UINT m_nReentry = 0;
};
