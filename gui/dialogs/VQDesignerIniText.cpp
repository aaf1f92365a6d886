/*
 * Turns what an INI reader hands out into vectors of section names and key/value pairs, and parses
 * the small values found in them. SectionNames and SectionEntries each ask the reader for the
 * needed length first, then let WholeList fetch the list and walk it string by string. The
 * remaining functions work on plain text and keep no state. IsControlSection rests on
 * AlignmentSetNumber, so both agree on what an alignment section is.
 */
#include "gui/dialogs/VQDesignerIniText.h"

#include "foundation/VQIniFileReader.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace designerini {

namespace {

// The double-NUL list the reader fills, read once into a buffer of the length the reader asked for
// (needed) and a little more, so that a whole list never comes back cut.
template <class Fill> std::vector<char> WholeList(Fill fill, size_t needed) {
    const size_t kSlack = 4;
    const size_t limit = 0xFFFFFFFFu;
    // A needed length of 10 gives a 14 byte buffer; near the 32-bit limit the size is capped so
    // the cast below cannot wrap.
    std::vector<char> buffer(needed < limit - kSlack ? needed + kSlack : limit);
    const unsigned size = static_cast<unsigned>(buffer.size());
    unsigned count = fill(buffer.data(), size);
    // Keeps room for both terminators: with size 14 a count of 13 becomes 12, and the NULs land on
    // 12 and 13.
    if (count + 2 > size) count = size - 2;
    buffer.resize(static_cast<size_t>(count) + 2);
    buffer[count] = '\0';
    buffer[count + 1] = '\0';
    return buffer;
}

} // namespace

std::vector<std::string> SectionNames(CVQIniFileReader* reader) {
    std::vector<std::string> names;
    if (!reader) return names;
    const std::vector<char> list =
        WholeList([reader](char* buffer, unsigned size) { return reader->GetSectionNames(buffer, size); },
                  reader->GetSectionNames(nullptr, 0));
    for (const char* p = list.data(); *p; p += strlen(p) + 1) names.emplace_back(p);
    return names;
}

std::vector<DesignerIniEntry> SectionEntries(CVQIniFileReader* reader, const char* section) {
    std::vector<DesignerIniEntry> entries;
    if (!reader || !section) return entries;
    const std::vector<char> list = WholeList(
        [reader, section](char* buffer, unsigned size) { return reader->GetSection(section, buffer, size); },
        reader->GetSection(section, nullptr, 0));
    for (const char* p = list.data(); *p; p += strlen(p) + 1) {
        const char* equals = strchr(p, '=');
        // Lines starting with '#', without '=' or with an empty key are dropped. Only the first
        // '=' splits, so "a=b=c" gives "a" and "b=c".
        if (p[0] == '#' || !equals || equals == p) continue;
        entries.emplace_back(std::string(p, equals), std::string(equals + 1));
    }
    return entries;
}

std::string WithoutQuotes(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

const std::string* FindValue(const std::vector<DesignerIniEntry>& entries, const char* key) {
    // With duplicate keys the first in file order wins.
    for (const DesignerIniEntry& entry : entries)
        if (_stricmp(entry.first.c_str(), key) == 0) return &entry.second;
    return nullptr;
}

bool ParseRect(const char* text, RECT* rect) {
    if (!text || !rect) return false;
    long values[4] = {};
    const char* p = text;
    for (long& value : values) {
        while (*p == ' ' || *p == '\t' || *p == ',') ++p;
        char* end = nullptr;
        value = strtol(p, &end, 10);
        if (end == p) return false;
        p = end;
    }
    *rect = RECT{values[0], values[1], values[2], values[3]};
    return true;
}

int AlignmentSetNumber(const char* section) {
    static const char kPrefix[] = "ALIGNMENT";
    const size_t length = sizeof kPrefix - 1;
    if (!section || _strnicmp(section, kPrefix, length) != 0) return 0;
    const char* digits = section + length;
    // atoi would also take blanks or a sign, so a digit must follow directly; "ALIGNMENT12" gives
    // 12.
    if (!isdigit(static_cast<unsigned char>(*digits))) return 0;
    return atoi(digits);
}

bool IsControlSection(const char* section) {
    return section && _stricmp(section, "dialog") != 0 && AlignmentSetNumber(section) == 0;
}

} // namespace designerini
