// The preset-list UI object of the effect dialogs: a backup copy made when the dialog opens.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/parameters/AFXPresetUI.h"

#include <new>

namespace {

constexpr int kBackupCloneFlags = 0x54;       // a real copy, allowed while processing, no switch notices
constexpr int kRestoreFlags = 0x4A00;         // notify parameter changes, keep id 16389 and two mark bits
constexpr int kRestoreSubChainFlags = 0x4E02; // the same for a sub-chain and its members

} // namespace

CAFXPresetUI* CAudioEffect::CreatePresetUI(INT_PTR value) { // 271
    IAudioEffect* self = CloneIf(false);
    CAFXPresetUI* ui = new (std::nothrow) CAFXPresetUI(self, GetHost(), value, nullptr);
    if (!ui) return nullptr;
    if (self) ui->backup = self->Clone(kBackupCloneFlags);
    return ui;
}

bool CAudioEffect::RestorePresetBackup(CAFXPresetUI* ui) { // 272
    if (!ui || !ui->backup) return false;
    if (ui->effect)
        ui->effect->CopySettings(ui->backup, ui->effect->GetEffectKind() == AE_KIND_SUBCHAIN
                                                 ? kRestoreSubChainFlags
                                                 : kRestoreFlags);
    return true;
}

bool CAudioEffect::DeletePresetUI(CAFXPresetUI* ui) { // 273
    if (!ui) return false;
    if (ui->backup) ui->backup->Release(false);
    delete ui;
    return true;
}
