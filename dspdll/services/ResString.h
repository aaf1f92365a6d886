// User texts by string id in the host's language.
#pragma once

#include "foundation/VqString.h"

// The text for a string id: the translation INI (only without a language DLL), else the module's
// resources (the language DLL when one is in use), else fallback, else "". A translated text is used
// only when its printf conversions match the library's own text. The answer is the module's text
// buffer: copy it before the next call.
const char* LoadResString(unsigned int id, const char* fallback = nullptr);

// The string resource id of module into text; false (text emptied) when it has none.
bool LoadStringFromModule(HINSTANCE module, unsigned int id, CVqString& text);
