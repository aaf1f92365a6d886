/*
 * Turns the text values of a skin section into colours, flag words, integers, rectangles and
 * points. A key reader fetches the text through ReadValue into a stack buffer, falls back to the
 * caller's default when nothing came, and otherwise converts it. The number lists go through
 * ParseNumbers, the flag names through the table of GetStringAndIntTable, and the delimited fields
 * through FindField. Point lists take two steps: ParsePointList makes records that depend on no
 * size, and ResolveAnchoredPoints turns them into points for one rectangle.
 */
#include "gui/skins/VQSkinKeyReaders.h"

#include "gui/skins/VQGUIUtils.h"
#include "gui/skins/VQStringAndIntTable.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

const unsigned kValueSize = 512;

// The value of a key, false when it is absent or empty.
bool ReadValue(CVQIniFileReader* reader, const char* section, const char* key, char (&value)[kValueSize]) {
    // Keeps the buffer a valid empty string when the reader is null and GetString is not called.
    value[0] = 0;
    return reader && reader->GetString(section, key, "", value, kValueSize) != 0;
}

// Numbers separated by commas or blanks, read with strtol in turn; missing ones read as 0.
void ParseNumbers(const char* text, long* numbers, int count) {
    // The commas are overwritten, so this works on a copy; p points into it and it must not change
    // during the loop below.
    std::string work(text);
    for (char& c : work)
        if (c == ',') c = ' ';
    const char* p = work.c_str();
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        // Without digits strtol returns 0 and leaves end at its starting point, so everything
        // after a bad number is 0 too: "10,x,30" gives 10, 0, 0.
        numbers[i] = std::strtol(p, &end, 10);
        p = end;
    }
}

unsigned OrOfNames(const CVQStringAndIntTable& table, const char* text) {
    unsigned flags = 0;
    // The result of ParseFlags is ignored; flags starts at 0 so that it is defined in any case.
    table.ParseFlags(text, &flags);
    return flags;
}

// The characters of field n, or false.
bool FindField(const char* text, const char* separator, int n, const char** start, size_t* length) {
    // An empty separator would match at once and never advance. A text without the separator fails
    // even for field 1: "abc" split by "|" has no field, "abc|" has "abc" and an empty second one.
    if (!text || !separator || !*separator || n < 1 || !std::strstr(text, separator)) return false;
    size_t separatorLength = std::strlen(separator);
    const char* fieldStart = text;
    for (int k = 1; k < n; ++k) {
        const char* next = std::strstr(fieldStart, separator);
        if (!next) return false;
        fieldStart = next + separatorLength;
    }
    // The last field runs to the end of the text. An empty field counts as found: field 2 of
    // "a||c" has length 0.
    const char* fieldEnd = std::strstr(fieldStart, separator);
    *start = fieldStart;
    *length = fieldEnd ? static_cast<size_t>(fieldEnd - fieldStart) : std::strlen(fieldStart);
    return true;
}

} // namespace

COLORREF ReadColorKey(CVQIniFileReader* reader, const char* section, const char* key, COLORREF defaultColor) {
    char value[kValueSize];
    COLORREF color = defaultColor;
    // Text that is present but holds no number gives black, not the default.
    if (ReadValue(reader, section, key, value)) ParseColor(value, &color);
    return color;
}

unsigned ReadFlagsKey(CVQIniFileReader* reader, const char* section, const char* key, unsigned defaultFlags) {
    char value[kValueSize];
    if (!ReadValue(reader, section, key, value)) return defaultFlags;
    return ParseFlagNames(value, defaultFlags);
}

int ReadIntKey(CVQIniFileReader* reader, const char* section, const char* key, int defaultValue) {
    char value[kValueSize];
    if (!ReadValue(reader, section, key, value)) return defaultValue;
    return static_cast<int>(std::atol(value));
}

unsigned ReadOptionKeys(CVQIniFileReader* reader, const char* section, const char* optionsKey,
                        const char* addKey, const char* removeKey, unsigned defaultOptions) {
    const CVQStringAndIntTable* table = GetStringAndIntTable();
    if (!table) return defaultOptions;
    unsigned options = defaultOptions;
    char value[kValueSize];
    // The order matters: removal comes last, so a name in both lists ends up off. A default of
    // 0x30 with 0x40 added and 0x10 removed gives 0x60.
    if (ReadValue(reader, section, optionsKey, value)) options = OrOfNames(*table, value);
    if (ReadValue(reader, section, addKey, value)) options |= OrOfNames(*table, value);
    if (ReadValue(reader, section, removeKey, value)) options &= ~OrOfNames(*table, value);
    return options;
}

bool ReadRectKey(CVQIniFileReader* reader, const char* section, const char* key, RECT* rect,
                 const RECT* defaultRect) {
    char value[kValueSize];
    if (!ReadValue(reader, section, key, value)) {
        // With no default rectangle, rect keeps what the caller put there.
        if (rect && defaultRect) *rect = *defaultRect;
        return false;
    }
    return ParseRect(value, rect);
}

bool ReadPointKey(CVQIniFileReader* reader, const char* section, const char* key, POINT* point,
                  const POINT* defaultPoint) {
    char value[kValueSize];
    if (!point || !ReadValue(reader, section, key, value)) {
        if (point && defaultPoint) *point = *defaultPoint;
        return false;
    }
    RECT rect;
    // Borrows the rectangle parser and uses its first two numbers: "12,7" gives x 12 and y 7.
    ParseRect(value, &rect);
    point->x = rect.left;
    point->y = rect.top;
    return true;
}

bool ParseColor(const char* text, COLORREF* color) {
    if (!text || !color) return false;
    long rgb[3];
    // "255,128,0" becomes 0x0080FF. Components wrap instead of saturating, so 256 counts as 0.
    ParseNumbers(text, rgb, 3);
    *color = (rgb[0] & 0xFF) | (rgb[1] & 0xFF) << 8 | (rgb[2] & 0xFF) << 16;
    return true;
}

unsigned ParseFlagNames(const char* text, unsigned defaultFlags) {
    const CVQStringAndIntTable* table = GetStringAndIntTable();
    if (!table) return defaultFlags;
    return OrOfNames(*table, text);
}

bool ParseRect(const char* text, RECT* rect) {
    // Only null arguments fail; a text with too few numbers succeeds with zeros in the remaining
    // edges.
    if (!text || !rect) return false;
    long edges[4];
    ParseNumbers(text, edges, 4);
    rect->left = edges[0];
    rect->top = edges[1];
    rect->right = edges[2];
    rect->bottom = edges[3];
    return true;
}

int ParsePointList(const char* text, std::vector<RECT>* records) {
    if (!records) return 0;
    // Cleared before the text is checked, so a null text leaves no old records behind.
    records->clear();
    if (!text) return 0;
    std::string work(text);
    for (char& c : work)
        if (c == ',' || c == ';' || c == '(' || c == ')') c = ' ';
    LONG group[4];
    int filled = 0;
    size_t p = 0;
    while (p < work.size()) {
        p = work.find_first_not_of(" \t\r\n", p);
        if (p == std::string::npos) break;
        size_t end = work.find(' ', p);
        if (end == std::string::npos) end = work.size();
        group[filled++] = static_cast<LONG>(std::atol(work.substr(p, end - p).c_str()));
        // Only full groups are stored; "(1,2,3,4)(5,6)" gives one record and drops the 5 and 6.
        if (filled == 4) {
            records->push_back(RECT{group[0], group[1], group[2], group[3]});
            filled = 0;
        }
        p = end;
    }
    return static_cast<int>(records->size());
}

int ResolveAnchoredPoints(POINT** points, const std::vector<RECT>& records, const RECT* rect) {
    if (!points || !rect || records.empty()) return 0;
    POINT* resolved = new (std::nothrow) POINT[records.size()];
    if (!resolved) return 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const RECT& r = records[i];
        // Each axis picks its edge by itself. In a rectangle 0,0,200,100 the record (10,-1,0,10)
        // gives the point 10,90.
        resolved[i].x = r.left >= 0 ? rect->left + r.left : rect->right - r.right;
        resolved[i].y = r.top >= 0 ? rect->top + r.top : rect->bottom - r.bottom;
    }
    // Freed only after the new array is filled, so a failed allocation leaves the old one intact.
    // On entry *points must be null or come from new[].
    delete[] * points;
    *points = resolved;
    return static_cast<int>(records.size());
}

void GetLongestToken(CString* longest, const char* text, const char* delimiters) {
    if (!longest) return;
    longest->Empty();
    if (!text || !delimiters) return;
    // Delimiters is a set of single characters here, not one separator string as in
    // GetDelimitedField. At each pass p stands on a token, so the length is at least 1 and the
    // loop advances.
    for (const char* p = text + std::strspn(text, delimiters); *p; p += std::strspn(p, delimiters)) {
        size_t length = std::strcspn(p, delimiters);
        if (static_cast<int>(length) > longest->GetLength()) *longest = CString(p, static_cast<int>(length));
        p += length;
    }
}

bool GetDelimitedField(const char* text, char* buffer, size_t bufferSize, const char* separator, int n) {
    const char* start = nullptr;
    size_t length = 0;
    if (!buffer || bufferSize == 0) return false;
    buffer[0] = 0;
    // The zero needs a place as well: a buffer of 4 takes at most 3 characters. A longer field is
    // refused, not cut, and the buffer stays empty.
    if (!FindField(text, separator, n, &start, &length) || length >= bufferSize) return false;
    std::memcpy(buffer, start, length);
    buffer[length] = 0;
    return true;
}

bool GetDelimitedInt(const char* text, int* value, const char* separator, int n) {
    const char* start = nullptr;
    size_t length = 0;
    // On failure the value is left as it was. The conversion then works on a copy of the field
    // alone, so that strtol cannot run on into the next one: with a blank as separator, field 2 of
    // "1  3" is empty and gives 0, not 3.
    if (!value || !FindField(text, separator, n, &start, &length)) return false;
    *value = static_cast<int>(std::strtol(std::string(start, length).c_str(), nullptr, 10));
    return true;
}
