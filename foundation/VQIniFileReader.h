// INI profile model: sections and keys with raw lines, $include files, ANSI or UTF-16 text.
#pragma once

#include "platform/WinCommon.h"
#include "foundation/VqString.h"

#include <cstddef>
#include <memory>
#include <string>

struct CVQIniFileReaderData;

class CVQIniFileReader {
public:
    enum EEncoding { eEncodingNone = 0, eEncodingAnsi = 1, eEncodingUtf16LE = 2, eEncodingUtf16BE = 3 };

    // Growable narrow text; the characters are shared with anyone still reading them.
    class CBuffer {
    public:
        CBuffer() = default;
        CBuffer(const char* text, size_t length) { Assign(text, length); }
        void Assign(const char* text, size_t length);
        void Append(const char* text, size_t length);
        const char* GetText() const { return m_text ? m_text.get() : ""; }
        size_t GetLength() const { return m_length; }
        size_t GetCapacity() const { return m_capacity; }
        std::shared_ptr<const char[]> Share() const { return m_text; }

        // Encoding of the file the text was read from, and whether its conversion to narrow text lost
        // nothing.
        int fileEncoding = eEncodingNone;
        bool lossless = true;

    private:
        std::shared_ptr<char[]> m_text;
        size_t m_length = 0;
        size_t m_capacity = 0;
    };

    explicit CVQIniFileReader(const SECURITY_ATTRIBUTES* security = nullptr);
    CVQIniFileReader(const CVQIniFileReader&) = delete;
    CVQIniFileReader& operator=(const CVQIniFileReader&) = delete;

    // Saves a dirty model to its own path.
    virtual ~CVQIniFileReader();
    virtual bool LoadFromWide(const wchar_t* text, int count = -1);
    virtual bool LoadFromAnsi(const char* text, int count = -1);
    virtual bool Open(const char* path);
    virtual bool IsLoaded() const;
    virtual bool IsOpen() const;
    virtual const char* GetPath() const;
    virtual const char* GetBaseFolder() const;
    virtual bool Merge(const CVQIniFileReader& other);
    virtual bool Save(const SECURITY_ATTRIBUTES* security, int encoding, const char* fileTitleSuffix,
                      bool force);
    virtual int GetEncoding() const;
    // Through a 260-byte buffer; returns the count. The last two parameters are not used.
    virtual unsigned GetString(const char* section, const char* key, const char* defaultText,
                               CVqString& result, unsigned unused1, unsigned unused2);
    // Without a length limit; always true.
    virtual bool GetString(const char* section, const char* key, const char* defaultText, CVqString& result);
    // Private-profile rules; returns the count copied.
    virtual unsigned GetString(const char* section, const char* key, const char* defaultText, char* buffer,
                               unsigned size);
    virtual int GetInt(const char* section, const char* key, int defaultValue);
    virtual int WriteString(const char* section, const char* key, const char* value);
    virtual unsigned GetSectionNames(char* buffer, unsigned size);
    virtual unsigned GetSection(const char* section, char* buffer, unsigned size);
    virtual int WriteSection(const char* section, const char* list);

    // Walk of the key entries of a section (raw lines skipped).
    bool GetFirstEntry(const char* section, char* key, char* value, unsigned size);
    bool GetNextEntry(const char* section, char* key, char* value, unsigned size);
    bool HasSection(const char* name) const;
    void Reset();
    size_t GetMemorySize(bool withTextCache) const;
    size_t GetModelSize() const;

    bool IsDirty() const;
    // Whether the text read (a UTF-16 file made narrow) lost no character.
    bool IsSourceLossless() const;

private:
    bool LoadText(const char* text, size_t length, int encoding);
    bool WriteTarget(const char* target, const SECURITY_ATTRIBUTES* security, const std::string& bytes);

    std::unique_ptr<CVQIniFileReaderData> m_data;
};
