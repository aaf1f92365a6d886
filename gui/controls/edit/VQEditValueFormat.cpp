#include "gui/controls/edit/VQEditValueFormat.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char kDefaultFormat[] = "%.2f";

// Skips at most two digits; false for more.
bool SkipNumber(const char*& p) {
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        ++p;
        if (++digits > 2) return false;
    }
    return true;
}

std::string Print(const char* format, double value) {
    std::vector<char> buffer(64);
    for (;;) {
        const int n = std::snprintf(buffer.data(), buffer.size(), format, value);
        if (n >= 0 && static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), n);
        // Some runtimes answer -1 for a short buffer instead of the length needed.
        buffer.resize(n >= 0 ? static_cast<size_t>(n) + 1 : buffer.size() * 2);
    }
}

} // namespace

bool IsValueFormat(const char* format) {
    if (format == nullptr) return false;
    int conversions = 0;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr)
            ++p;
        if (!SkipNumber(p)) return false;
        if (*p == '.') {
            ++p;
            if (!SkipNumber(p)) return false;
        }
        if (*p == 'l') ++p;
        if (*p == '\0' || std::strchr("eEfFgGaA", *p) == nullptr) return false;
        ++conversions;
    }
    return conversions == 1;
}

std::string FormatEditValue(const char* format, double value) {
    return Print(IsValueFormat(format) ? format : kDefaultFormat, value);
}

bool ReadEditValue(const char* text, double* value) {
    if (text == nullptr || value == nullptr) return false;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text || std::isnan(v)) return false;
    *value = v;
    return true;
}
