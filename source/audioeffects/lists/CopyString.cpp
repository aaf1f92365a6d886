/*
 * Copies C strings into a caller's buffer of fixed size or into new heap memory.
 */
#include "source/audioeffects/lists/CopyString.h"

#include <cstring>
#include <new>

char* CopyStringTruncated(char* destination, const char* source, int length) {
    if (!destination || length <= 0) return destination;
    if (source)
        std::strncpy(destination, source, static_cast<size_t>(length));
    else
        destination[0] = 0;
    // strncpy writes no terminator when the source fills the buffer: "abcdef" with length 4 copies
    // "abcd", which this line turns into "abc".
    destination[length - 1] = 0;
    return destination;
}

char* DuplicateText(const char* text) {
    if (!text) return nullptr;
    const size_t length = std::strlen(text);
    char* copy = new (std::nothrow) char[length + 1];
    if (copy) std::memcpy(copy, text, length + 1);
    return copy;
}
