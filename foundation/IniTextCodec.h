// INI file bytes to narrow text and back: ANSI, or UTF-16 of either byte order by byte-order mark.
#pragma once

#include "foundation/VQIniFileReader.h"

#include <string>

namespace IniTextCodec {

// Files above this size are refused.
constexpr unsigned long long kMaxFileSize = 128ull * 1024 * 1024;
// How long a file held open by another process is retried.
constexpr unsigned long kSharingRetryMilliseconds = 2000;

// Reads a disk file into narrow text; the encoding read is stored in the buffer. False when unreadable.
bool ReadFile(const char* path, CVQIniFileReader::CBuffer& text);
// The narrow text of file bytes; false when there is none (an empty UTF-16 text excepted).
bool Decode(const unsigned char* bytes, size_t size, CVQIniFileReader::CBuffer& text);
// File bytes of narrow text in encoding 1, 2 or 3 (with the byte-order mark for 2 and 3).
bool Encode(const char* text, size_t length, int encoding, std::string& bytes);

} // namespace IniTextCodec
