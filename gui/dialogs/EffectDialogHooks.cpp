#include "gui/dialogs/EffectDialogHooks.h"

namespace {

EffectDialogHooks& Hooks() {
    static EffectDialogHooks hooks;
    return hooks;
}

} // namespace

EffectDialogHooks SetEffectDialogHooks(const EffectDialogHooks& hooks) {
    EffectDialogHooks previous = Hooks();
    Hooks() = hooks;
    return previous;
}

const EffectDialogHooks& GetEffectDialogHooks() {
    return Hooks();
}
