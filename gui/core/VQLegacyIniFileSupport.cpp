#include "gui/core/VQLegacyIniFileSupport.h"

#include "gui/core/VQCoreSettings.h"
#include "gui/core/VQGUILibraryStartup.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Copies text into a field of size characters, cut to fit; null gives an empty field.
void CopyCut(char* dest, size_t size, const char* text) {
    if (dest == nullptr || size == 0) return;
    std::snprintf(dest, size, "%s", text != nullptr ? text : "");
}

bool IsEmpty(const char* text) {
    return text == nullptr || *text == '\0';
}

void CommasToBlanks(char* text) {
    for (; *text != '\0'; ++text)
        if (*text == ',') *text = ' ';
}

// The height of a font record from its parsed value: truncated toward zero, kept in range.
LONG FontHeight(float height) {
    if (!std::isfinite(height)) return 0;
    if (height >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (height <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<LONG>(height);
}

} // namespace

CVQLegacyIniFileSupport::CVQLegacyIniFileSupport() {
    m_szIniFile[0] = m_szSection[0] = m_szKeyPrefix[0] = '\0';
}

void CVQLegacyIniFileSupport::SetKeyPrefix(const char* prefix) {
    CopyCut(m_szKeyPrefix, kFieldSize, prefix);
}

void CVQLegacyIniFileSupport::GetKeyPrefix(char* dest, size_t size) const {
    CopyCut(dest, size, m_szKeyPrefix);
}

void CVQLegacyIniFileSupport::SetIniFile(const char* file, const char* section) {
    CopyCut(m_szIniFile, kFieldSize, file);
    CopyCut(m_szSection, kFieldSize, section);
}

BOOL CVQLegacyIniFileSupport::ReadValue(char* value, const char* defaultText, const char* key,
                                        const char* file, const char* section, const char* fallback) const {
    CopyCut(value, kFieldSize, defaultText);
    if (value == nullptr || defaultText == nullptr || IsEmpty(key)) return FALSE;
    const char* path = IsEmpty(file) ? m_szIniFile : file;
    const char* first = IsEmpty(section) ? m_szSection : section;
    if (IsEmpty(path)) return FALSE;
    for (const char* from : {first, fallback}) {
        if (IsEmpty(from)) continue;
        char found[kFieldSize];
        ::GetPrivateProfileStringA(from, key, "", found, static_cast<DWORD>(kFieldSize), path);
        if (found[0] != '\0') {
            CopyCut(value, kFieldSize, found);
            return TRUE;
        }
    }
    CopyCut(value, kFieldSize, defaultText);
    return FALSE;
}

BOOL CVQLegacyIniFileSupport::ReadString(char* dest, size_t destSize, const char* leading,
                                         const char* defaultText, const char* key, const char* file,
                                         const char* section, const char* fallback) {
    if (dest == nullptr || destSize == 0) return FALSE;
    char value[kFieldSize];
    const BOOL read =
        ReadValue(value, defaultText != nullptr ? defaultText : "", key, file, section, fallback);
    std::snprintf(dest, destSize, "%s%s", leading != nullptr ? leading : "", value);
    return read && leading != nullptr && defaultText != nullptr;
}

BOOL CVQLegacyIniFileSupport::ReadRect(RECT* rect, const char* defaultText, const char* key, const char* file,
                                       const char* section, const char* fallback) {
    if (rect == nullptr) return FALSE;
    char value[kFieldSize];
    const BOOL read =
        ReadValue(value, defaultText != nullptr ? defaultText : "", key, file, section, fallback);
    CommasToBlanks(value);
    int l = 0, t = 0, r = 0, b = 0;
    const int parsed = std::sscanf(value, "%d %d %d %d", &l, &t, &r, &b);
    *rect = RECT{l, t, r, b};
    return read && defaultText != nullptr && parsed == 4;
}

BOOL CVQLegacyIniFileSupport::ReadColor(COLORREF* color, const char* defaultText, const char* key,
                                        const char* file, const char* section, const char* fallback) {
    if (color == nullptr) return FALSE;
    char value[kFieldSize];
    const BOOL read =
        ReadValue(value, defaultText != nullptr ? defaultText : "", key, file, section, fallback);
    CommasToBlanks(value);
    int red = 0, green = 0, blue = 0;
    const int parsed = std::sscanf(value, "%d %d %d", &red, &green, &blue);
    *color = RGB(red & 0xFF, green & 0xFF, blue & 0xFF);
    return read && defaultText != nullptr && parsed == 3;
}

BOOL CVQLegacyIniFileSupport::ReadInt(int* value, int defaultValue, const char* key, const char* file,
                                      const char* section, const char* fallback) {
    if (value == nullptr) return FALSE;
    char defaultText[16];
    std::snprintf(defaultText, sizeof defaultText, "%d", defaultValue);
    char text[kFieldSize];
    const BOOL read = ReadValue(text, defaultText, key, file, section, fallback);
    *value = static_cast<int>(std::atol(text));
    return read;
}

BOOL CVQLegacyIniFileSupport::ReadFontOnce(LOGFONTA* font, const char* faceDefault, const char* paramsDefault,
                                           const char* faceKey, const char* paramsKey, const char* file,
                                           const char* section, const char* fallback) {
    char face[kFieldSize];
    const BOOL faceRead =
        ReadValue(face, faceDefault != nullptr ? faceDefault : "", faceKey, file, section, fallback);
    const char* start = face + std::strspn(face, " \t");
    std::memset(font, 0, sizeof *font);
    CopyCut(font->lfFaceName, LF_FACESIZE, start);

    char params[kFieldSize];
    const BOOL paramsRead =
        ReadValue(params, paramsDefault != nullptr ? paramsDefault : "", paramsKey, file, section, fallback);
    CommasToBlanks(params);
    float height = 0.0f;
    int weight = 0, italic = 0, underline = 0, noAntialiasing = 1, charset = 0, quality = -1;
    std::sscanf(params, "%f %d %d %d %d %d %d", &height, &weight, &italic, &underline, &noAntialiasing,
                &charset, &quality);
    font->lfHeight = FontHeight(height);
    font->lfWeight = weight;
    font->lfItalic = italic != 0 ? 1 : 0;
    font->lfUnderline = underline != 0 ? 1 : 0;
    if (noAntialiasing != 0) font->lfQuality = NONANTIALIASED_QUALITY;
    if (quality >= 0) font->lfQuality = static_cast<BYTE>(quality);
    font->lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font->lfCharSet = charset != 0 ? static_cast<BYTE>(charset) : GetLibraryCharset();
    return faceRead && paramsRead && faceDefault != nullptr && paramsDefault != nullptr;
}

BOOL CVQLegacyIniFileSupport::ReadFont(LOGFONTA* font, const char* faceDefault, const char* paramsDefault,
                                       const char* faceKey, const char* paramsKey, const char* file,
                                       const char* section, const char* fallback) {
    if (font == nullptr) return FALSE;
    LOGFONTA first = *font;
    const BOOL read =
        ReadFontOnce(&first, faceDefault, paramsDefault, faceKey, paramsKey, file, section, fallback);
    if (read && !VQIsFontFaceUsable(first.lfFaceName)) {
        const std::string alternative = ".alternative";
        const std::string faceAlternative = std::string(faceKey) + alternative;
        const std::string paramsAlternative = std::string(paramsKey) + alternative;
        LOGFONTA second = *font;
        if (ReadFontOnce(&second, faceDefault, paramsDefault, faceAlternative.c_str(),
                         paramsAlternative.c_str(), file, section, fallback)) {
            *font = second;
            return TRUE;
        }
        *font = first;
        return FALSE;
    }
    *font = first;
    return read;
}
