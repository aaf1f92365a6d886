// The preset-list UI object of an effect dialog: a copy of the effect taken when the dialog opens, so
// that its settings can be brought back (commands 41 to 43).
#pragma once

#include "platform/WinCommon.h"

class IAudioEffect;
class IAudioEffectHost;

class CAFXPresetUI {
public:
    CAFXPresetUI(IAudioEffect* effect, IAudioEffectHost* host, INT_PTR value, IAudioEffect* backup)
        : effect(effect), backup(backup), host(host), value(value) {}
    CAFXPresetUI(const CAFXPresetUI&) = delete;
    CAFXPresetUI& operator=(const CAFXPresetUI&) = delete;

    IAudioEffect* effect; // not referenced
    IAudioEffect* backup; // owns one reference, or null when the copy failed
    IAudioEffectHost* host;
    INT_PTR value;
};
