/*
 * Measures and writes printf output in two steps, so callers can size the buffer between them.
 */
#include "platform/WinText.h"

#include <climits>
#include <cstdio>
#include <cstring>

int WinTextLength(const char* text) {
    if (!text) return 0;
    size_t n = strlen(text);
    return n > static_cast<size_t>(INT_MAX) / 2 ? -1 : static_cast<int>(n);
}

int WinFormatLength(const char* format, va_list args) {
    if (!format) return -1;
    va_list counting;
    // Counting uses up a va_list; the copy leaves args usable for WinFormatInto.
    va_copy(counting, args);
    int length = _vscprintf(format, counting);
    va_end(counting);
    return length;
}

int WinFormatInto(char* buffer, int length, const char* format, va_list args) {
    int written = _vsnprintf(buffer, static_cast<size_t>(length) + 1, format, args);
    // Cut or failed output counts as length characters.
    if (written < 0 || written > length) written = length;
    buffer[written] = '\0';
    return written;
}
