/*
 * Keeps the library's font choices in one object that is created on first use, so callers need no
 * start-up order. Setters that return a value give back the old one, so a caller can restore it
 * later. ShouldOverrideDialogFont combines the mode, the language mask and the system language
 * into one answer.
 */
#include "gui/core/VQFontSettings.h"

#include "platform/fontlib/BQLFont.h"

#include <cstring>
#include <string>

namespace {

constexpr unsigned short kDialogFontPoints = 8;
constexpr int kDefaultLanguageMask = 2;
constexpr LONG kDefaultFontHeight = 10;

struct FontSettings {
    std::string dialogFace = "Tahoma";
    unsigned short dialogPoints = kDialogFontPoints;
    int languageMask = kDefaultLanguageMask;
    int mode = VQ_DIALOGFONT_BY_LANGUAGE;
    bool vistaDialogs = false;
    LOGFONTA defaultFont;

    FontSettings() {
        // Clears the fields not set below, so that width, angles, charset and style flags start at
        // zero.
        std::memset(&defaultFont, 0, sizeof defaultFont);
        defaultFont.lfHeight = kDefaultFontHeight;
        defaultFont.lfWeight = FW_NORMAL;
        defaultFont.lfQuality = ANTIALIASED_QUALITY;
        std::strcpy(defaultFont.lfFaceName, "Arial");
    }
};

FontSettings& Settings() {
    static FontSettings settings;
    return settings;
}

} // namespace

// The classes are separate bits, so a mask can name either one or both.
int LanguageClassOf(LANGID language) {
    switch (PRIMARYLANGID(language)) {
    case LANG_CHINESE:
    case LANG_JAPANESE:
    case LANG_KOREAN:
        return VQ_LANGUAGE_CLASS_CJK;
    default:
        return VQ_LANGUAGE_CLASS_OTHER;
    }
}

int GetSystemLanguageClass() {
    return LanguageClassOf(LANGIDFROMLCID(::GetSystemDefaultLCID()));
}

int SetDialogFontMode(int mode) {
    const int old = Settings().mode;
    Settings().mode = mode;
    return old;
}

int GetDialogFontMode() {
    return Settings().mode;
}

void SetDialogFont(const char* face, unsigned short points) {
    // A null face is stored as empty text. Assigning can move the text, so a pointer from an
    // earlier GetDialogFontFace is no longer usable afterwards.
    Settings().dialogFace = face ? face : "";
    Settings().dialogPoints = points;
}

const char* GetDialogFontFace() {
    return Settings().dialogFace.c_str();
}

unsigned short GetDialogFontSize() {
    return Settings().dialogPoints;
}

void SetDialogFontLanguageMask(int mask) {
    Settings().languageMask = mask;
}

int GetDialogFontLanguageMask() {
    return Settings().languageMask;
}

bool ShouldOverrideDialogFont() {
    const FontSettings& s = Settings();
    if (s.mode == VQ_DIALOGFONT_NEVER) return false;
    // With the default mask 2 a Japanese system gives 2 & 2 and overrides, a German one gives 2 &
    // 1 = 0 and does not; mask 3 covers both.
    if (s.mode == VQ_DIALOGFONT_BY_LANGUAGE) return (s.languageMask & GetSystemLanguageClass()) != 0;
    // Every other mode value counts as "always".
    return true;
}

bool SetVistaDialogMode(bool on) {
    const bool old = Settings().vistaDialogs;
    Settings().vistaDialogs = on;
    return old;
}

bool GetVistaDialogMode() {
    return Settings().vistaDialogs;
}

void GetDefaultFont(LOGFONTA* font) {
    if (font) *font = Settings().defaultFont;
}

void SetDefaultFont(const LOGFONTA* font) {
    if (!font) return;
    Settings().defaultFont = *font;
    // The caller's face may fill the array without a terminator; the last byte is forced to zero
    // so that it can be read as a string.
    Settings().defaultFont.lfFaceName[LF_FACESIZE - 1] = 0;
}

bool IsFontFaceUsable(const char* face) {
    // The library's availability is asked only for its own faces; other faces pass at once.
    return !CBQLFont::IsZevraFont(face) || CBQLFont::IsZevraFontAvailable();
}
