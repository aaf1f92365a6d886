#include "dspdll/services/HostModule.h"

#include "dspdll/services/IAudioEffectHost.h"

namespace {
constexpr int kDefaultSampleRate = 44100;

IAudioEffectHost* g_host = nullptr;
void* g_startupService = nullptr;
IAudioHostFlagService* g_flagService = nullptr;
} // namespace

bool RegisterHost(IAudioEffectHost* host) {
    if (!host) return false;
    if (!g_host) {
        g_host = host;
        return true;
    }
    return g_host == host;
}

bool FetchHostServices(IAudioEffectHost* host) {
    g_startupService = host ? host->GetService(AE_HOST_SERVICE_STARTUP) : nullptr;
    g_flagService =
        host ? static_cast<IAudioHostFlagService*>(host->GetService(AE_HOST_SERVICE_FLAGS)) : nullptr;
    return g_flagService != nullptr;
}

IAudioEffectHost* GetDspHost() {
    return g_host;
}

void* GetHostStartupService() {
    return g_startupService;
}

bool TestHostFlag(int group, int flag) {
    return g_flagService && g_flagService->TestFlag(group, flag);
}

void SetHostFlag(int group, int flag, bool on) {
    if (g_flagService) g_flagService->SetFlag(group, flag, on);
}

int GetHostSampleRate(IAudioEffectHost* host) {
    if (!host) return kDefaultSampleRate;
    auto* project = static_cast<IAudioHostProjectService*>(host->GetService(AE_HOST_SERVICE_PROJECT));
    if (!project) return kDefaultSampleRate;
    AudioHostProjectRecord record = {};
    project->GetProjectState(&record);
    return record.project && record.sampleRate > 0 ? record.sampleRate : kDefaultSampleRate;
}

void GetHostFolder(char* buffer, int kind, int reserved) {
    if (!buffer) return;
    buffer[0] = 0;
    if (g_host) g_host->GetFolder(buffer, kind, reserved);
}

void ResetHostModuleForTests() {
    g_host = nullptr;
    g_startupService = nullptr;
    g_flagService = nullptr;
}
