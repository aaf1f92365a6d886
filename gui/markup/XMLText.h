// Narrow text to and from the XML parser's wide strings, through the thread's ANSI code page.
#pragma once

#include "platform/WinCommon.h"

#include <string>

namespace common {
namespace general {
namespace io {

// Owns a BSTR made from narrow text; null when it could not be made.
class XMLBstr {
public:
    explicit XMLBstr(const std::string& text);
    ~XMLBstr();
    XMLBstr(const XMLBstr&) = delete;
    XMLBstr& operator=(const XMLBstr&) = delete;

    BSTR Get() const { return m_bstr; }

private:
    BSTR m_bstr;
};

std::string NarrowFromWide(const wchar_t* text);

// The variant's text when it holds a BSTR, else ""; the variant is cleared.
std::string TakeVariantText(VARIANT& value);

} // namespace io
} // namespace general
} // namespace common
