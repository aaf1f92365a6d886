#include "dspdll/services/LanguageDll.h"

#include "dspdll/services/DllInstance.h"
#include "dspdll/services/DllPath.h"
#include "dspdll/services/HostModule.h"
#include "dspdll/services/HostStartup.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/LanguageTable.h"
#include "foundation/VqResourceHandle.h"
#include "platform/mfc/MfcApp.h"

#include <cstring>

namespace {

constexpr int kPathSize = 260;
constexpr int kPresetRecordCharset = 1;

struct LanguageState {
    bool loaded = false;     // LoadLanguageDll has run
    bool dllInUse = false;   // the language DLL is the resource handle
    HINSTANCE dll = nullptr; // owned while dllInUse
    CVqString code;
    unsigned char charset = 0;
    int lcid = 0;
    CVqString iniPath;     // translation INI with its folder
    CVqString iniFileName; // the same without folder
};

LanguageState& State() {
    static LanguageState state;
    return state;
}

// Step 1: the host's own language record, when it answers.
void AskHostLanguage(IAudioEffectHost* host, LanguageState& state, int& charset) {
    AudioEffectLanguageRecord record;
    std::memset(&record, 0, sizeof record);
    record.charset = kPresetRecordCharset;
    if (!host->Request(AE_HOST_REQUEST_LANGUAGE, &record, 0, 0, false)) return;
    record.code[sizeof record.code - 1] = 0;
    charset = IsAcceptedCharset(record.charset) ? record.charset : kPresetRecordCharset;
    // The code becomes part of file names: anything else falls back to the language table.
    if (IsValidLanguageCode(record.code)) state.code = record.code;
    if (!(record.flags & 1)) state.lcid = record.lcid;
}

// Step 3: "translation-<code>.ini" in the folder of the host's folder 0.
void SetTranslationIni(LanguageState& state) {
    char folder[kPathSize] = {};
    GetHostFolder(folder, 0, 0);
    folder[kPathSize - 1] = 0;
    if (!folder[0]) return;
    DllPathParts parts;
    SplitPathParts(folder, parts);
    CVqString name;
    name.Format("translation-%s.ini", static_cast<const char*>(state.code));
    state.iniFileName = name;
    state.iniPath = parts.drive + parts.directory + name;
}

// Steps 5 and 6: the language DLL as a data file, installed only when it loaded.
void InstallLanguageDll(LanguageState& state) {
    char modulePath[kPathSize] = {};
    CVqString dllPath;
    if (!GetModulePath(modulePath, kPathSize, true) || !BuildLanguageDllPath(modulePath, state.code, dllPath))
        return;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HINSTANCE dll = LoadLibraryExA(dllPath, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!dll) return;
    state.dll = dll;
    state.dllInUse = true;
    AfxSetResourceHandle(dll);
    VqSetResourceHandle(dll);
}

} // namespace

bool BuildLanguageDllPath(const char* modulePath, const char* code, CVqString& out) {
    out.Empty();
    if (!modulePath || !*modulePath) return false;
    DllPathParts parts;
    SplitPathParts(modulePath, parts);
    CVqString title = parts.title;
    title.Replace("_x64", "");
    CVqString folder = parts.drive + parts.directory + "Language\\";
    out.Format("%s%s-%s.dll", static_cast<const char*>(folder), static_cast<const char*>(title),
               code ? code : "");
    return true;
}

bool LoadLanguageDll(IAudioEffectHost* host) {
    LanguageState& state = State();
    if (state.loaded) return true;
    state.loaded = true;
    int charset = 0;
    if (host) AskHostLanguage(host, state, charset);
    if (state.code.IsEmpty()) {
        int tableCharset = -1;
        state.code = GetLanguageTableCode(host ? host->GetLanguageIndex() : 0, &tableCharset);
        if (tableCharset >= 0) charset = tableCharset;
    }
    state.charset = static_cast<unsigned char>(charset);
    if (host) SetTranslationIni(state);
    SetModuleCharset(state.charset);
    StoreHostStrings(host, state.charset);
    InstallLanguageDll(state);
    return true;
}

void FreeLanguageDll() {
    LanguageState& state = State();
    if (!state.dllInUse) return;
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    HINSTANCE instance = GetDllInstanceHandle();
    if (!instance) instance = AfxGetInstanceHandle();
    // The handles go back only where they are still ours; the DLL is freed in any case.
    if (AfxGetResourceHandle() == state.dll) AfxSetResourceHandle(instance);
    if (VqGetResourceHandle() == state.dll) VqSetResourceHandle(nullptr);
    FreeLibrary(state.dll);
    state.dll = nullptr;
    state.dllInUse = false;
}

const char* GetLanguageCode() {
    return State().code;
}
unsigned char GetLanguageCharset() {
    return State().charset;
}
int GetLanguageLcid() {
    return State().lcid;
}
bool IsLanguageLoaded() {
    return State().loaded;
}
bool IsLanguageDllInUse() {
    return State().dllInUse;
}
const char* GetTranslationIniPath() {
    return State().iniPath;
}
const char* GetTranslationFileName() {
    return State().iniFileName;
}

void ResetLanguageForTests() {
    FreeLanguageDll();
    State() = LanguageState();
}
