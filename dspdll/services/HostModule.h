// The module's host: the first host seen, its services 0 and 13, and the helpers around them.
#pragma once

class IAudioEffectHost;

bool RegisterHost(IAudioEffectHost* host);
bool FetchHostServices(IAudioEffectHost* host);
IAudioEffectHost* GetDspHost();
void* GetHostStartupService();
bool TestHostFlag(int group, int flag);
void SetHostFlag(int group, int flag, bool on);
int GetHostSampleRate(IAudioEffectHost* host);
void GetHostFolder(char* buffer, int kind, int reserved);

// For tests: forget the registered host and services.
void ResetHostModuleForTests();
