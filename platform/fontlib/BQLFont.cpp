/*
 * Looks for one font family among the installed fonts; Init must run first, or the answer is
 * false.
 */
#include "platform/fontlib/BQLFont.h"

#include "platform/WinCommon.h"

#include <cstring>

namespace {
const char kFamily[] = "Zevra";
bool g_initialised = false;

int CALLBACK FoundFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    // Zero ends the enumeration at the first match.
    return 0;
}
} // namespace

bool CBQLFont::Init() {
    g_initialised = true;
    return true;
}

bool CBQLFont::IsZevraFontAvailable() {
    if (!g_initialised) return false;
    HDC dc = GetDC(nullptr);
    if (!dc) return false;
    LOGFONTA query = {};
    query.lfCharSet = DEFAULT_CHARSET;
    // The zeroed query supplies the closing NUL.
    std::strncpy(query.lfFaceName, kFamily, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExA(dc, &query, FoundFamily, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

bool CBQLFont::IsZevraFont(const char* faceName) {
    // Compares the first 5 characters without regard to case, so longer names with that beginning
    // match too.
    return faceName && _strnicmp(faceName, kFamily, sizeof kFamily - 1) == 0;
}
