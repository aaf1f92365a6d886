// Process-wide cache of INI file texts by path text, shared by every reader.
#pragma once

#include "foundation/VQIniFileReader.h"
#include "foundation/VqStringObjMap.h"
#include "platform/mfc/MfcSync.h"

#include <memory>

class IniFileTextCache {
public:
    // A text handed out by the cache; it stays readable after the cache drops or replaces it.
    struct CText {
        std::shared_ptr<const char[]> text;
        size_t length = 0;
        int fileEncoding = CVQIniFileReader::eEncodingNone;
        bool lossless = true;
        const char* GetText() const { return text ? text.get() : ""; }
    };

    // The cache, created on first use; null once the exit routine has destroyed it.
    static IniFileTextCache* Get();

    IniFileTextCache();
    ~IniFileTextCache();
    IniFileTextCache(const IniFileTextCache&) = delete;
    IniFileTextCache& operator=(const IniFileTextCache&) = delete;

    // The text of a path, read from disk and cached when absent. readEncoding gets the encoding of a
    // disk read (1, 2 or 3), 0 when the text came from the cache. False when the file cannot be read.
    bool Fetch(const char* path, CText& text, int& readEncoding);
    bool Contains(const char* path);
    // Adds or replaces the text of a path.
    void Store(const char* path, const char* text, size_t length, int fileEncoding, bool lossless);
    bool Remove(const char* path);
    void RemoveAll();
    // Bytes of every cached text.
    size_t GetByteTotal();

    void AddUse();
    void ReleaseUse();
    long GetUseCount();

private:
    static void Share(const CVQIniFileReader::CBuffer& buffer, CText& text);

    CCriticalSection m_lock;
    CVqStringObjMap<CVQIniFileReader::CBuffer> m_texts;
    long m_uses;
};

// Raises the cache's use counter for a scope.
class IniFileTextCacheUse {
public:
    IniFileTextCacheUse();
    ~IniFileTextCacheUse();
    IniFileTextCacheUse(const IniFileTextCacheUse&) = delete;
    IniFileTextCacheUse& operator=(const IniFileTextCacheUse&) = delete;
};
