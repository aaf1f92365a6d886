#include "dspdll/services/FormatConversions.h"

#include <cstring>

namespace {

enum class ArgSize { Default, Short, Long, Wide64, LongDouble, WideText };

// Reads the length modifier at p (msvcrt's forms included) and advances p past it.
ArgSize ReadLength(const char*& p) {
    switch (*p) {
    case 'h':
        p += p[1] == 'h' ? 2 : 1;
        return ArgSize::Short;
    case 'l':
        if (p[1] == 'l') {
            p += 2;
            return ArgSize::Wide64;
        }
        ++p;
        return ArgSize::Long;
    case 'w':
        ++p;
        return ArgSize::WideText;
    case 'L':
        ++p;
        return ArgSize::LongDouble;
    case 'j':
    case 'z':
    case 't':
        ++p;
        return ArgSize::Wide64;
    case 'I':
        if (p[1] == '6' && p[2] == '4') {
            p += 3;
            return ArgSize::Wide64;
        }
        if (p[1] == '3' && p[2] == '2') {
            p += 3;
            return ArgSize::Default;
        }
        ++p;
        return ArgSize::Wide64; // pointer-sized on x64
    default:
        return ArgSize::Default;
    }
}

// The code of one conversion, or 0 when it is not accepted.
char ConversionCode(char type, ArgSize size) {
    switch (type) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
        return size == ArgSize::Wide64 ? 'q' : 'i';
    case 'c':
    case 'C':
        return 'i'; // promoted to int
    case 's':
        return size == ArgSize::Long || size == ArgSize::WideText ? 'w' : 's';
    case 'S':
        return size == ArgSize::Short ? 's' : 'w';
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
        return size == ArgSize::LongDouble ? 'L' : 'f';
    case 'p':
        return 'p';
    default:
        return 0; // %n and anything unknown
    }
}

void SkipDigits(const char*& p) {
    while (*p >= '0' && *p <= '9')
        ++p;
}

} // namespace

bool GetFormatSignature(const char* format, std::string& signature) {
    signature.clear();
    if (!format) return true;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        if (*p == '*') {
            signature += 'i';
            ++p;
        } else {
            const char* digits = p;
            SkipDigits(p);
            if (p != digits && *p == '$') return false; // positional argument
        }
        if (*p == '.') {
            ++p;
            if (*p == '*') {
                signature += 'i';
                ++p;
            } else {
                SkipDigits(p);
            }
        }
        ArgSize size = ReadLength(p);
        char code = *p ? ConversionCode(*p, size) : 0;
        if (!code) return false;
        signature += code;
    }
    return true;
}

bool HaveSameConversions(const char* text, const char* reference) {
    std::string a, b;
    return GetFormatSignature(text, a) && GetFormatSignature(reference, b) && a == b;
}
