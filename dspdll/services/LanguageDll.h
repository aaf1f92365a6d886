// The language resources chosen from the host's language, loaded once.
#pragma once

#include "foundation/VqString.h"

class IAudioEffectHost;

// Acts on its first call only: chooses the language and charset, then starts the GUI library and
// keeps the host's strings, sets the translation INI path and loads the language DLL.
bool LoadLanguageDll(IAudioEffectHost* host);
// Gives the library's own resources back and frees the language DLL.
void FreeLanguageDll();

// "<folder>Language\<title without _x64>-<code>.dll" beside the module path; false for an empty path.
bool BuildLanguageDllPath(const char* modulePath, const char* code, CVqString& out);

const char* GetLanguageCode();
unsigned char GetLanguageCharset();
int GetLanguageLcid();
bool IsLanguageLoaded();
// True while the language DLL is the module's resource handle.
bool IsLanguageDllInUse();
// Empty when the host gives no folder 0.
const char* GetTranslationIniPath();
const char* GetTranslationFileName();

// For tests: frees the language DLL and forgets the language, so that the next call loads again.
void ResetLanguageForTests();
