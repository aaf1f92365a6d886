// Dialog hooks that answer every file choice and question "cancelled": for tests whose calls must not
// open a dialog. A test overrides the members it answers itself.
#pragma once

#include "gui/dialogs/EffectDialogHooks.h"
#include "platform/WinCommon.h"

inline EffectDialogHooks CancellingDialogHooks() {
    EffectDialogHooks hooks;
    hooks.chooseFile = [](const EffectFileDialogRequest&, std::string&) { return false; };
    hooks.askThree = [](const char*, const char*, const char*, const char*, int) { return IDCANCEL; };
    hooks.askTwo = [](const char*, const char*, const char*, int*, int) { return false; };
    return hooks;
}
