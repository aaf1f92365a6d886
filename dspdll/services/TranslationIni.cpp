#include "dspdll/services/TranslationIni.h"

#include "dspdll/services/DllPath.h"
#include "dspdll/services/DspDll_RcIdsWrapper.h"
#include "dspdll/services/LanguageDll.h"

#include <cstring>

namespace {

constexpr int kValueSize = 260; // up to 259 characters

// Key "name" of section in file; false when the file, the section or a non-empty value is missing.
bool ReadNameKey(const char* file, const char* section, CVqString& value) {
    if (!file || !*file || !section || !*section) return false;
    char buffer[kValueSize] = {};
    GetPrivateProfileStringA(section, "name", "", buffer, kValueSize, file);
    buffer[kValueSize - 1] = 0;
    if (!buffer[0]) return false;
    value = buffer;
    return true;
}

CVqString SectionFromTitle(const CVqString& title) {
    int mark = title.Find("__");
    if (mark >= 0 && mark == title.GetLength() - 2) return title.Left(mark);
    return title;
}

} // namespace

bool TranslateStringId(unsigned int id, CVqString& text) {
    const char* name = nullptr;
    if (!GetIdsName(id, &name)) return false;
    CVqString value;
    if (!ReadNameKey(GetTranslationIniPath(), name, value)) return false;
    value.Replace("\\n", "\n");
    text = value;
    return true;
}

CVqString LookupTranslatedName(const char* path, const char* fallback, bool sectionFromTitle) {
    if (!fallback) fallback = "";
    DllPathParts parts;
    SplitPathParts(path, parts);
    CVqString section = sectionFromTitle ? SectionFromTitle(parts.title) : CVqString(fallback);
    CVqString folder = parts.drive + parts.directory;
    CVqString value;
    const char* fileName = GetTranslationFileName();
    // A path without a folder is not looked up beside the process: only the module's INI is read.
    if (!folder.IsEmpty()) {
        if (*fileName && ReadNameKey(folder + fileName, section, value)) return value;
        if (ReadNameKey(folder + "translation.ini", section, value)) return value;
    }
    if (ReadNameKey(GetTranslationIniPath(), section, value)) return value;
    return CVqString(fallback);
}
