// The language resources chosen from the host's language, loaded once.
#pragma once

class IAudioEffectHost;

// Acts on its first call only: chooses the language and charset, then starts the GUI library and
// keeps the host's strings.
bool LoadLanguageDll(IAudioEffectHost* host);
