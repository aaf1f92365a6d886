// Group presets of the channel grouper: the steps that need no grouper, for the grouper and its tests.
#pragma once

#include "dspdll/services/IAudioEffectHost.h"

#include <string>

// Masks of the speaker service's class test (position 4) and coordinates (position 3).
constexpr unsigned int AE_SPEAKER_CLASS_OTHER = 0x1000000;
constexpr unsigned int AE_SPEAKER_COORD_X = 255;
constexpr unsigned int AE_SPEAKER_COORD_Y = 65280;

// For each host channel f below hostChannels (at most 32), match[f] receives the file channel whose
// speaker word fits best, or -1. match has room for 32 entries; every entry is written.
void MatchGroupPresetSpeakers(IAudioHostSpeakerService* service, INT_PTR layout, int hostChannels,
                              const unsigned int* fileSpeakers, int fileChannels, int* match);

// Channel i (below count, at most 32) takes the file group of file channel match[i]; groups are then
// numbered by their first channel and the group of channel 0 is selected. A channel without match gets a
// group of its own. groups and flags have 32 entries.
void RenumberGroupPresetGroups(const int* fileGroups, int fileChannels, const int* match, int count,
                               int* groups, int* flags);

// The text before the first "??".
std::string CutAtPlaceholder(const char* text);
// path with its extension replaced by the default extension cut at "??" and the member count as "%02d".
std::string MakeGroupPresetFileName(const std::string& path, const char* defaultExtension, int memberCount);
