// Saving and loading an effect's settings as a RIFF effect record or an INI setup file.
// A chain saves and loads its members: RIFF through the chain's own record, INI one section per member.
#pragma once

#include "source/audioeffects/effect/IAudioEffect.h"

#include <string>

// Each answers an empty text on success, else the error for the user.
std::string SaveSettingsRIFF(IAudioEffect* effect, const std::string& path);
std::string LoadSettingsRIFF(IAudioEffect* effect, const std::string& path);
std::string SaveSettingsINI(IAudioEffect* effect, const std::string& path);
std::string LoadSettingsINI(IAudioEffect* effect, const std::string& path);
