#include "foundation/VqConvertedString.h"

#include "platform/WinCommon.h"

#include <cstring>
#include <cwchar>
#include <new>

namespace VqOSAL {

VqAString::VqAString(const wchar_t* text, int codePage) : m_codePage(codePage) {
    if (!text || !*text) return;
    int size = ::WideCharToMultiByte(static_cast<UINT>(codePage), 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size]);
    if (!buffer) return;
    if (::WideCharToMultiByte(static_cast<UINT>(codePage), 0, text, -1, buffer.get(), size, nullptr,
                              nullptr) <= 0)
        return;
    buffer[size - 1] = '\0';
    m_text = std::move(buffer);
}

int VqAString::GetLength() const {
    return m_text ? static_cast<int>(std::strlen(m_text.get())) : 0;
}

VqWString::VqWString(const char* text, int codePage) : m_codePage(codePage) {
    if (!text || !*text) return;
    if (codePage == kAsciiOnlyCodePage) {
        size_t size = std::strlen(text) + 1;
        std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[size]);
        if (!buffer) return;
        for (size_t i = 0; i < size; ++i) {
            unsigned char c = static_cast<unsigned char>(text[i]);
            buffer[i] = c < 0x80 ? static_cast<wchar_t>(c) : L'?';
        }
        m_text = std::move(buffer);
        return;
    }
    int size = ::MultiByteToWideChar(static_cast<UINT>(codePage), 0, text, -1, nullptr, 0);
    if (size <= 0) return;
    std::unique_ptr<wchar_t[]> buffer(new (std::nothrow) wchar_t[size]);
    if (!buffer) return;
    if (::MultiByteToWideChar(static_cast<UINT>(codePage), 0, text, -1, buffer.get(), size) <= 0) return;
    buffer[size - 1] = L'\0';
    m_text = std::move(buffer);
}

int VqWString::GetLength() const {
    return m_text ? static_cast<int>(std::wcslen(m_text.get())) : 0;
}

} // namespace VqOSAL
