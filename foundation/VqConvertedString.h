// Narrow and wide texts converted through a code page.
#pragma once

#include <memory>

namespace VqOSAL {

class VqBaseString {
public:
    virtual ~VqBaseString() = default;
    virtual int GetLength() const = 0;
};

// Narrow text made from wide text; null when the source is empty or does not convert.
class VqAString : public VqBaseString {
public:
    explicit VqAString(const wchar_t* text, int codePage = 0);
    VqAString(VqAString&&) noexcept = default;
    VqAString& operator=(VqAString&&) noexcept = default;

    int GetLength() const override;
    // The text, or an empty text when it is null.
    const char* GetString() const { return m_text ? m_text.get() : ""; }
    bool IsNull() const { return !m_text; }
    int GetCodePage() const { return m_codePage; }

private:
    std::unique_ptr<char[]> m_text;
    int m_codePage;
};

// Wide text made from narrow text; code page 65002 maps bytes of 0x80 and above to "?" without Windows.
class VqWString : public VqBaseString {
public:
    static const int kAsciiOnlyCodePage = 65002;

    explicit VqWString(const char* text, int codePage = 0);
    VqWString(VqWString&&) noexcept = default;
    VqWString& operator=(VqWString&&) noexcept = default;

    int GetLength() const override;
    // The text, or an empty wide text when it is null.
    const wchar_t* GetString() const { return m_text ? m_text.get() : L""; }
    bool IsNull() const { return !m_text; }
    int GetCodePage() const { return m_codePage; }

private:
    std::unique_ptr<wchar_t[]> m_text;
    int m_codePage;
};

} // namespace VqOSAL
