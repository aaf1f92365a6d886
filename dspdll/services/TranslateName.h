// Display names of presets and effects in the host's language.
#pragma once

#include "foundation/VqString.h"

// The translated name of the file at path; a path without a title gives "User" (or "None" with useNone).
// A path without drive or directory, or any path with forceFolder, is looked up in the host folder
// of folderSelector.
CVqString TranslateName(const char* path, int folderSelector, bool useNone, bool forceFolder);
