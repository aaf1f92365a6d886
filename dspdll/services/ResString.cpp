/*
 * Finds a user text by id in the translation INI or in module resources, and compares translated
 * texts with the library's own before handing them out. LoadResString tries the sources in turn
 * and fills one static buffer, so each call overwrites the answer of the one before.
 */
#include "dspdll/services/ResString.h"

#include "dspdll/services/DllInstance.h"
#include "dspdll/services/FormatConversions.h"
#include "dspdll/services/HostModule.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "dspdll/services/LanguageDll.h"
#include "dspdll/services/TranslationIni.h"
#include "platform/mfc/MfcApp.h"

namespace {

constexpr LCID kFirstSpecificLcid = 256;

CVqString& TextBuffer() {
    static CVqString text;
    return text;
}

// Switches the thread locale to the language's for one resource load, on the host's main thread only.
class CThreadLocaleScope {
public:
    // m_previous stays 0 on every early return and when the switch fails, so the destructor
    // restores only a locale that was really changed.
    CThreadLocaleScope() {
        LCID lcid = static_cast<LCID>(GetLanguageLcid());
        if (lcid < kFirstSpecificLcid) return;
        LCID current = GetThreadLocale();
        IAudioEffectHost* host = GetDspHost();
        if (lcid == current || !host || !host->IsMainThread(-1)) return;
        if (SetThreadLocale(lcid)) m_previous = current;
    }
    ~CThreadLocaleScope() {
        if (m_previous) SetThreadLocale(m_previous);
    }
    CThreadLocaleScope(const CThreadLocaleScope&) = delete;
    CThreadLocaleScope& operator=(const CThreadLocaleScope&) = delete;

private:
    LCID m_previous = 0;
};

// The library's own text, the reference for a translated one.
CVqString BuiltInText(unsigned int id, const char* fallback) {
    HINSTANCE own = GetDllInstanceHandle();
    CVqString text;
    if (!LoadStringFromModule(own ? own : AfxGetInstanceHandle(), id, text) && fallback) text = fallback;
    return text;
}

// A translated text whose conversions differ from the built-in text would misuse the caller's
// arguments: the built-in text is used instead.
const char* Checked(CVqString& text, unsigned int id, const char* fallback) {
    CVqString builtIn = BuiltInText(id, fallback);
    // For example, "%s" in place of "%d" would make printf read an integer as a pointer.
    if (!HaveSameConversions(text, builtIn)) text = builtIn;
    return text;
}

} // namespace

bool LoadStringFromModule(HINSTANCE module, unsigned int id, CVqString& text) {
    text.Empty();
    // String ids are 16 bits wide, so a larger one cannot name a string.
    if (!module || id > 0xFFFF) return false;
    const wchar_t* resource = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the resource itself. That text need
    // not end with a zero, so its length goes along with each conversion.
    int length = LoadStringW(module, id, reinterpret_cast<LPWSTR>(&resource), 0);
    if (length <= 0 || !resource) return false;
    int size = WideCharToMultiByte(CP_ACP, 0, resource, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return false;
    char* buffer = text.GetBuffer(size);
    WideCharToMultiByte(CP_ACP, 0, resource, length, buffer, size, nullptr, nullptr);
    text.ReleaseBuffer(size);
    return true;
}

const char* LoadResString(unsigned int id, const char* fallback) {
    // Makes AfxGetResourceHandle answer for this DLL instead of the calling module.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CVqString& text = TextBuffer();
    text.Empty();
    if (!IsLanguageDllInUse() && TranslateStringId(id, text)) return Checked(text, id, fallback);
    // The block puts the thread locale back before Checked loads the built-in text, so the switch
    // covers this one load.
    bool loaded;
    {
        CThreadLocaleScope locale;
        loaded = LoadStringFromModule(AfxGetResourceHandle(), id, text);
    }
    if (!loaded) {
        if (fallback) text = fallback;
        return text;
    }
    if (IsLanguageDllInUse()) return Checked(text, id, fallback);
    return text;
}
