/*
 * Maps a host language index to a code and charset, and tests codes and charsets against fixed
 * rules. The functions only read constant tables and share no changing state.
 */
#include "dspdll/services/LanguageTable.h"

#include <cstring>

namespace {

struct LanguageEntry {
    const char* code;
    int charset; // -1: none
};

// By host language index 0 to 33.
const LanguageEntry kLanguages[] = {
    {"en", -1},  {"de", -1},  {"fr", -1},  {"it", -1},  {"es", -1},  {"ja", 128}, {"nl", -1},
    {"sc", -1},  {"en", -1},  {"ee", 238}, {"cn", 136}, {"ru", 204}, {"sv", -1},  {"pl", 238},
    {"pt", -1},  {"cs", 238}, {"el", 161}, {"da", -1},  {"fi", -1},  {"hu", 238}, {"no", -1},
    {"ro", 238}, {"hr", 238}, {"sk", 238}, {"si", 238}, {"es", -1},  {"es", -1},  {"ar", 178},
    {"iw", 177}, {"tr", 162}, {"kr", 129}, {"th", 222}, {"vi", 163}, {"tw", 136},
};
constexpr int kLanguageCount = sizeof kLanguages / sizeof kLanguages[0];
static_assert(kLanguageCount == 34, "language table");

// Contains every charset that the table above gives, but not its -1, so a missing charset is not
// accepted.
const int kAcceptedCharsets[] = {0,   2,   77,  128, 129, 130, 134, 136, 161,
                                 162, 163, 177, 178, 186, 204, 222, 238, 255};

constexpr size_t kMinCodeLength = 2;
constexpr size_t kMaxCodeLength = 8;

bool IsCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

} // namespace

const char* GetLanguageTableCode(int index, int* charset) {
    // An index outside the table, such as -1 or 34, takes entry 0, so the caller gets a usable
    // code without checking.
    const LanguageEntry& entry = index >= 0 && index < kLanguageCount ? kLanguages[index] : kLanguages[0];
    if (charset) *charset = entry.charset;
    return entry.code;
}

bool IsAcceptedCharset(int charset) {
    for (int accepted : kAcceptedCharsets)
        if (accepted == charset) return true;
    return false;
}

bool IsValidLanguageCode(const char* code) {
    if (!code) return false;
    size_t n = 0;
    // The length test comes first: a ninth character ends the scan at n = 8. Dots and backslashes
    // are refused too.
    for (; code[n]; ++n)
        if (n >= kMaxCodeLength || !IsCodeCharacter(code[n])) return false;
    return n >= kMinCodeLength;
}
