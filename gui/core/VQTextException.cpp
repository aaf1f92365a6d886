#include "gui/core/VQTextException.h"

#include <cstdarg>
#include <cstdio>

CVQTextException::CVQTextException(const char* format, ...) {
    if (format == nullptr) return;
    char buffer[kMaxText + 1];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (written >= 0) m_text = buffer;
}
