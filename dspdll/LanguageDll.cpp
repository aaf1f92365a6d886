#include "LanguageDll.h"

#include "HostStartup.h"

namespace {
constexpr unsigned char kDefaultCharset = 1;
bool g_loaded = false;
} // namespace

bool LoadLanguageDll(IAudioEffectHost* host) {
    if (g_loaded)
        return true;
    g_loaded = true;
    StartGUILibraryForHost(host, kDefaultCharset);
    StoreHostStrings(host, kDefaultCharset);
    return true;
}
