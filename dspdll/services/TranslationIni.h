// Translated texts from the translation INI files: key "name" of a section per string or per name.
#pragma once

#include "foundation/VqString.h"

// The module translation INI's text for a string id (section: the id's name); false when there is none.
bool TranslateStringId(unsigned int id, CVqString& text);

// The translated display name for a preset or effect file path, else fallback. The section is the path's
// title (less a trailing "__") or, without sectionFromTitle, the fallback text.
CVqString LookupTranslatedName(const char* path, const char* fallback, bool sectionFromTitle);
