#include "source/audioeffects/lists/CopyString.h"

#include <cstring>

char* CopyStringTruncated(char* destination, const char* source, int length) {
    if (!destination || length <= 0) return destination;
    if (source)
        std::strncpy(destination, source, static_cast<size_t>(length));
    else
        destination[0] = 0;
    destination[length - 1] = 0;
    return destination;
}
