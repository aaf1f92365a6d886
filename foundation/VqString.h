// The program-wide narrow string: reference-counted, copied on write, pooled buffers.
#pragma once

#include "platform/WinCommon.h"

#include <cstdarg>

// Stands immediately in front of the characters of every block.
struct CVqStringHeader {
    volatile LONG refs; // 1 one holder, >1 shared, <0 never shared (the shared empty string)
    int length;         // characters, NUL not counted
    int allocated;      // capacity, NUL not counted

    char* data() { return reinterpret_cast<char*>(this + 1); }
};
static_assert(sizeof(CVqStringHeader) == 12, "string header layout");

class CVqString {
public:
    CVqString();
    CVqString(const CVqString& src);
    // A value below 0x10000 is a string-resource id.
    CVqString(const char* text);
    ~CVqString();

    CVqString& operator=(const CVqString& src);
    CVqString& operator=(const char* text);
    CVqString& operator=(const wchar_t* text);
    void Empty();

    int GetLength() const { return GetData()->length; }
    bool IsEmpty() const { return GetData()->length == 0; }
    operator const char*() const { return m_pchData; }

    int Find(const char* text) const;
    int Find(const char* text, int start) const;
    int ReverseFindOneOf(const char* set) const;

    bool operator!=(const CVqString& other) const;
    bool operator!=(const char* other) const;
    bool operator==(const CVqString& other) const { return !(*this != other); }
    bool operator==(const char* other) const { return !(*this != other); }
    bool operator<(const CVqString& other) const;
    bool operator<(const char* other) const;

    CVqString Mid(int first, int count) const;
    CVqString Mid(int first) const;
    CVqString Left(int n) const;
    CVqString Right(int n) const;
    friend CVqString operator+(const CVqString& a, const CVqString& b);
    friend CVqString operator+(const CVqString& a, const char* b);
    friend CVqString operator+(const char* a, const CVqString& b);

    CVqString& operator+=(const char* text);
    int Insert(int index, const char* text);
    // Returns the length before the call.
    int Delete(int index, int count = 1);
    int Replace(const char* oldText, const char* newText);
    void MakeLower();
    void TrimRight(const char* set);
    void TrimRight();
    void Format(const char* format, ...) __attribute__((format(ms_printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    BOOL LoadString(UINT id);

    char* GetBuffer(int n);
    void ReleaseBuffer(int n = -1);
    char* GetBufferSetLength(int n);

private:
    CVqStringHeader* GetData() const { return reinterpret_cast<CVqStringHeader*>(m_pchData) - 1; }
    bool IsSharedEmpty() const;
    void Init();
    void Release();
    static void Release(CVqStringHeader* data);
    static void FreeData(CVqStringHeader* data);
    void AllocBuffer(int n);
    void AssignCopy(int n, const char* text);
    void ConcatCopy(int n1, const char* s1, int n2, const char* s2);
    void CopyBeforeWrite();
    void MoveToBlock(int capacity);
    bool Overlaps(const char* p) const;

    char* m_pchData;
};
