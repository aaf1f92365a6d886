// The exception of the GUI library: a formatted text.
#pragma once

#include <string>

class CVQTextException {
public:
    static const size_t kMaxText = 511;

    // printf-style; the text is cut to kMaxText characters.
    explicit CVQTextException(const char* format, ...)
#ifdef __GNUC__
        __attribute__((format(printf, 2, 3)))
#endif
        ;
    CVQTextException(const CVQTextException&) = default;
    CVQTextException& operator=(const CVQTextException&) = default;
    virtual ~CVQTextException() = default;

    const std::string& GetText() const {
        return m_text;
    }

private:
    std::string m_text;
};
