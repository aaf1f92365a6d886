/*
 * Delivers the combo box events to the listeners through the base list's Fire template. Every call
 * hands over its event bit and the shared m_nReentry word, so one event can still be fired from
 * inside another.
 */
#include "gui/controls/combo/VQ_ComboBoxListener.h"

namespace {
typedef CVQ_ComboBoxListener L;
}

CStillAlive CVQ_ComboBoxListenerAccu::FireSelChange(CVQ_Sender* sender) {
    return Fire<L>(&m_nReentry, L::kSelChange, [&](L* l) { l->OnComboBoxSelChange(sender); });
}

CStillAlive CVQ_ComboBoxListenerAccu::FireMenuCommand(CVQ_Sender* sender, UINT command) {
    return Fire<L>(&m_nReentry, L::kMenuCommand, [&](L* l) { l->OnComboBoxMenuCommand(sender, command); });
}

bool CVQ_ComboBoxListenerAccu::FireCreateDropButton(CVQ_Sender* sender, CVQ_UniButton* button,
                                                    const UniButtonOptions* record) {
    // False is also the answer when no listener was asked, and CreateDropButton then goes on to
    // the record.
    return Fire<L, CVQ_FirstTrueRule>(&m_nReentry, L::kCreateDropButton, false, [&](L* l) {
        return l->OnComboBoxCreateDropButton(sender, button, record);
    });
}

CStillAlive CVQ_ComboBoxListenerAccu::FireDropDown(CVQ_Sender* sender) {
    return Fire<L>(&m_nReentry, L::kDropDown, [&](L* l) { l->OnComboBoxDropDown(sender); });
}

// The listeners share one text, so a later one sees an earlier one's change.
bool CVQ_ComboBoxListenerAccu::FireQueryItemText(CVQ_Sender* sender, int index, CString& text) {
    return Fire<L, CVQ_AnyTrueRule>(&m_nReentry, L::kQueryItemText, false,
                                    [&](L* l) { return l->OnComboBoxQueryItemText(sender, index, text); });
}
