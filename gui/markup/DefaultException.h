// The one exception type of the markup engine: a message built line by line with operator<<.
#pragma once

#include <string>

class DefaultException {
public:
    DefaultException() = default;
    explicit DefaultException(const char* message) { *this << message; }

    // Each appends its text (a null C string appends nothing) and returns the exception.
    DefaultException& operator<<(const char* text) {
        if (text) m_message += text;
        return *this;
    }
    DefaultException& operator<<(const std::string& text) {
        m_message += text;
        return *this;
    }

    const std::string& GetMessageText() const { return m_message; }

private:
    std::string m_message;
};
