#include "dspdll/services/HostStartup.h"

#include "dspdll/services/HostModule.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/LanguageDll.h"
#include "platform/fontlib/BQLFont.h"

#include <cstring>
#include <string>

namespace {
constexpr int kHostStringSize = 260;
const char kFontIdentity[] = "Zevra Corpid";

std::string g_hostStrings[3]; // selectors 0, 2, 4
unsigned char g_charset = 0;
char g_fontIdentity[kHostStringSize] = {};

void KeepIfEmpty(std::string& kept, const char* text) {
    if (text && *text && kept.empty()) kept = text;
}

std::string AskHostString(IAudioEffectHost* host, int selector) {
    char buffer[kHostStringSize] = {};
    host->GetString(buffer, kHostStringSize, selector);
    buffer[kHostStringSize - 1] = 0;
    return buffer;
}
} // namespace

bool InitHostModule(IAudioEffectHost* host) {
    RegisterHost(host);
    FetchHostServices(host);
    LoadLanguageDll(host);
    CheckHostFont(host);
    return true;
}

void StoreHostStrings(IAudioEffectHost* host, unsigned char charset) {
    if (!host) return;
    std::string s0 = AskHostString(host, 0), s2 = AskHostString(host, 2), s4 = AskHostString(host, 4);
    SetHostStrings(s0.c_str(), s2.c_str(), s4.c_str(), charset);
}

void SetHostStrings(const char* identity, const char* second, const char* third, unsigned char charset) {
    KeepIfEmpty(g_hostStrings[0], identity);
    KeepIfEmpty(g_hostStrings[1], second);
    KeepIfEmpty(g_hostStrings[2], third);
    g_charset = charset;
}

bool CheckHostFont(IAudioEffectHost* host) {
    if (!host) return false;
    std::string identity = AskHostString(host, 0);
    if (_stricmp(identity.c_str(), kFontIdentity) != 0) return false;
    if (!CBQLFont::Init() || !CBQLFont::IsZevraFontAvailable()) return false;
    std::strncpy(g_fontIdentity, identity.c_str(), kHostStringSize - 1);
    return true;
}

const char* GetModuleHostString(int selector) {
    switch (selector) {
    case 0:
        return g_hostStrings[0].c_str();
    case 2:
        return g_hostStrings[1].c_str();
    case 4:
        return g_hostStrings[2].c_str();
    default:
        return "";
    }
}

void SetModuleCharset(unsigned char charset) {
    g_charset = charset;
}

unsigned char GetModuleCharset() {
    return g_charset;
}

const char* GetModuleFontIdentity() {
    return g_fontIdentity;
}
