// The library's start-up against a host, run by every DspDllMain that passed the handshake.
#pragma once

class IAudioEffectHost;

bool InitHostModule(IAudioEffectHost* host);
void StoreHostStrings(IAudioEffectHost* host, unsigned char charset);
void SetHostStrings(const char* identity, const char* second, const char* third, unsigned char charset);
bool CheckHostFont(IAudioEffectHost* host);

// The host strings 0, 2 and 4 kept at start-up, the charset, and the identity kept by CheckHostFont.
const char* GetModuleHostString(int selector);
void SetModuleCharset(unsigned char charset);
unsigned char GetModuleCharset();
const char* GetModuleFontIdentity();
