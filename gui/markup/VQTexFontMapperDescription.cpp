// Reading of the bitmap font's description file.
#include "gui/markup/VQTexFontMapper.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace {

bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// One integer as the "%i\n" scan reads it (decimal, 0x hexadecimal or 0 octal, white space around).
bool ScanInteger(const std::string& text, size_t& at, long& value) {
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    const char* start = text.c_str() + at;
    char* end = nullptr;
    value = std::strtol(start, &end, 0);
    if (end == start) return false;
    at += static_cast<size_t>(end - start);
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return true;
}

// The decimal number that begins two characters after the mark; 0 when the line ends before it.
long NumberAfter(const std::string& line, size_t mark) {
    if (mark + 2 >= line.size()) return 0;
    return std::strtol(line.c_str() + mark + 2, nullptr, 10);
}

} // namespace

bool CVQTexFontMapper::ReadDescription(FILE* file) {
    if (!file) return false;
    std::string text;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof(buffer), file)) > 0;) {
        text.append(buffer, got);
        if (text.size() > static_cast<size_t>(kMaxDescriptionSize)) return false;
    }
    return ReadDescription(text);
}

bool CVQTexFontMapper::ReadDescription(const std::string& text) {
    // A text with a NUL inside is no description.
    if (text.find('\0') != std::string::npos || text.size() > static_cast<size_t>(kMaxDescriptionSize))
        return false;
    size_t headerEnd = text.find('\n');
    if (headerEnd == std::string::npos) headerEnd = text.size();
    if (headerEnd + 1 > kMaxHeaderLine) return false;
    size_t at = headerEnd < text.size() ? headerEnd + 1 : headerEnd;

    long numbers[4];
    for (long& n : numbers)
        if (!ScanInteger(text, at, n)) return false;
    m_glyphHeight = static_cast<int>(numbers[3]);

    while (at < text.size()) {
        size_t end = text.find('\n', at);
        const bool lastLine = end == std::string::npos;
        if (lastLine) end = text.size();
        // Line end included, a line longer than the reader's limit is refused, not split.
        if (end - at + (lastLine ? 0 : 1) > kMaxGlyphLine) return false;
        if (!ReadGlyphLine(text.substr(at, end - at))) return false;
        at = lastLine ? end : end + 1;
    }
    return true;
}

bool CVQTexFontMapper::ReadGlyphLine(const std::string& line) {
    const size_t dot = line.find('.');
    if (dot == std::string::npos) return false;
    const long code = NumberAfter(line, dot);
    if (code == 0) return false;
    const size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    if (code < 0 || code >= kCodes) return true;
    const long width = NumberAfter(line, colon);
    if (width < 0 || width > INT_MAX) return false;
    m_widths[code] = static_cast<int>(width);
    if (code < m_lowest) m_lowest = static_cast<int>(code);
    if (code > m_highest) m_highest = static_cast<int>(code);
    return true;
}
