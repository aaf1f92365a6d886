// The private record of CVQIniFileReader, shared by its reading, parsing and writing code.
#pragma once

#include "foundation/VQIniFileReader.h"
#include "foundation/VqStringMap.h"
#include "foundation/VqStringObjMap.h"

struct CVQIniFileReaderData {
    CVQIniFileReaderData();

    CVqString path;
    CVqString baseFolder;
    int encoding;
    bool loaded;
    bool dirty;
    bool hasSecurity;
    SECURITY_ATTRIBUTES security;
    bool wideSource;
    // Encoding and conversion of the text actually read (also for a text taken from the cache).
    int sourceEncoding;
    bool sourceLossless;

    CVqStringMap preSection;
    CVqStringObjMap<CVqStringMap> sections;
    CVqStringMap origins;

    // Walk of GetFirstEntry/GetNextEntry: the section's map and the next entry's position.
    CVqStringMap* cursorSection;
    int64_t cursorPosition;

    char scratch[260];

    void ResetModel();
    void EndWalk() {
        cursorSection = nullptr;
        cursorPosition = -1;
    }
    CVqStringMap* FindSection(const char* name) const;
    CVqStringMap* AddSection(const char* name);
};

// Origin records: keys and values.
namespace IniOrigin {

const char* const kPreSectionName = "[??]";
const char* const kSuppressedLabel = "??";

CVqString EntryKey(const char* section, const char* key);
CVqString Value(int depth, const char* label);
// Splits "#depth#label"; false for any other text.
bool Parse(const char* value, int& depth, CVqString& label);

} // namespace IniOrigin

// Entry keys of raw lines are "#" and a running number.
inline bool IsRawKey(const char* key) {
    return key && key[0] == '#';
}

// Reads text into the record's maps, following $include lines. False when memory runs out, and when the
// included texts together (each repetition counted) exceed 4 MiB (last error ERROR_FILE_TOO_LARGE).
bool ParseIniText(CVQIniFileReaderData& data, const char* text, size_t length, const char* rootPath);
