// The editor request record that ShowGUI passes to the editor classes (72 bytes).
#pragma once

#include "dspdll/services/AudioEffectTypes.h"

constexpr std::uint32_t AE_GUIREQUEST_OPTION_WORD = 0x100; // set by the editor update, low byte 1
constexpr std::uint32_t AE_GUIREQUEST_OPTIONS_BASE = 0x1;
constexpr std::uint32_t AE_GUIREQUEST_OPTIONS_ADDON = 0x30; // options 0x10 and 0x20 of the previous editor

struct AudioEffectGUIRequest {
    std::int32_t attachValue; // AttachGUIWindow value the editor should use
    std::int32_t channel;     // a channel of a grouper, -1 for none
    std::int32_t keepSwitch1; // non-zero: the grouper leaves switch 1 of the member alone
    std::int32_t reserved12;  // -1
    std::uint32_t optionWord;
    std::uint32_t reserved20;
    IAudioEffect* owner;   // the chain or grouper that asks, or null
    std::uint32_t options; // AE_GUIREQUEST_OPTIONS_BASE plus add-on options
    std::int32_t x;        // editor position, AE_POSITION_UNSET when none
    std::int32_t y;
    std::uint8_t reserved44[28];
};
static_assert(sizeof(AudioEffectGUIRequest) == 72, "AudioEffectGUIRequest size");
static_assert(offsetof(AudioEffectGUIRequest, optionWord) == 16, "optionWord");
static_assert(offsetof(AudioEffectGUIRequest, owner) == 24, "owner");
static_assert(offsetof(AudioEffectGUIRequest, options) == 32, "options");
static_assert(offsetof(AudioEffectGUIRequest, x) == 36, "x");
