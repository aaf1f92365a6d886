#include "foundation/VqString.h"

#include "foundation/VqResourceHandle.h"
#include "foundation/VqStringPool.h"
#include "platform/WinText.h"

#include <cstdint>
#include <cstring>
#include <mbstring.h>
#include <new>
#include <string>
#include <utility>

namespace {

// The shared empty string: constant-initialised, so it exists before any dynamic initialiser runs.
struct CEmptyBlock {
    CVqStringHeader header;
    char nul[8];
};
CEmptyBlock g_emptyBlock = {{-1, 0, 0}, {0}};

char* EmptyChars() {
    return g_emptyBlock.header.data();
}

const unsigned char* U(const char* p) {
    return reinterpret_cast<const unsigned char*>(p);
}
unsigned char* U(char* p) {
    return reinterpret_cast<unsigned char*>(p);
}

int SafeLength(const char* text) {
    int length = WinTextLength(text);
    if (length < 0) throw std::bad_alloc();
    return length;
}

} // namespace

// ---- Blocks ----

bool CVqString::IsSharedEmpty() const {
    return m_pchData == EmptyChars();
}

void CVqString::Init() {
    m_pchData = EmptyChars();
}

void CVqString::AllocBuffer(int n) {
    if (n <= 0) {
        Init();
        return;
    }
    CVqStringHeader* data;
    int capacity = CVqStringPool::ClassCapacity(n);
    if (capacity) {
        data = static_cast<CVqStringHeader*>(CVqStringPool::ForCapacity(capacity)->Alloc());
    } else {
        capacity = n;
        data = reinterpret_cast<CVqStringHeader*>(new char[sizeof(CVqStringHeader) + n + 1]);
    }
    data->refs = 1;
    data->length = n;
    data->allocated = capacity;
    data->data()[n] = '\0';
    m_pchData = data->data();
}

void CVqString::FreeData(CVqStringHeader* data) {
    if (CVqStringPool* pool = CVqStringPool::ForCapacity(data->allocated))
        pool->Free(data);
    else
        delete[] reinterpret_cast<char*>(data);
}

void CVqString::Release(CVqStringHeader* data) {
    if (data->data() == EmptyChars()) return;
    if (InterlockedDecrement(&data->refs) <= 0) FreeData(data);
}

void CVqString::Release() {
    Release(GetData());
    Init();
}

void CVqString::AssignCopy(int n, const char* text) {
    CVqStringHeader* data = GetData();
    if (data->refs > 1 || data->allocated < n) {
        // New block first: the text may live in the old one.
        CVqString fresh;
        fresh.AllocBuffer(n);
        if (n > 0) memcpy(fresh.m_pchData, text, n);
        std::swap(m_pchData, fresh.m_pchData);
        return;
    }
    if (IsSharedEmpty()) return; // n is 0 here
    memmove(m_pchData, text, n);
    data->length = n;
    m_pchData[n] = '\0';
}

void CVqString::ConcatCopy(int n1, const char* s1, int n2, const char* s2) {
    int total = n1 + n2;
    if (total == 0) return; // stays the shared empty string
    AllocBuffer(total);
    if (n1) memcpy(m_pchData, s1, n1);
    if (n2) memcpy(m_pchData + n1, s2, n2);
}

void CVqString::MoveToBlock(int capacity) {
    CVqStringHeader* old = GetData();
    int length = old->length;
    CVqString fresh;
    fresh.AllocBuffer(capacity < length ? length : capacity);
    if (fresh.IsSharedEmpty()) {
        std::swap(m_pchData, fresh.m_pchData);
        return;
    }
    memcpy(fresh.m_pchData, m_pchData, length + 1);
    fresh.GetData()->length = length;
    std::swap(m_pchData, fresh.m_pchData);
}

void CVqString::CopyBeforeWrite() {
    if (GetData()->refs > 1) MoveToBlock(GetData()->length);
}

bool CVqString::Overlaps(const char* p) const {
    if (!p || IsSharedEmpty()) return false;
    return p >= m_pchData && p <= m_pchData + GetData()->allocated;
}

// ---- Construction ----

CVqString::CVqString() {
    Init();
}

CVqString::CVqString(const CVqString& src) {
    CVqStringHeader* data = src.GetData();
    if (data->refs >= 0) {
        InterlockedIncrement(&data->refs);
        m_pchData = src.m_pchData;
    } else {
        Init();
        AssignCopy(SafeLength(src.m_pchData), src.m_pchData);
    }
}

CVqString::CVqString(const char* text) {
    Init();
    if (!text) return;
    if ((reinterpret_cast<uintptr_t>(text) >> 16) == 0) {
        LoadString(static_cast<UINT>(reinterpret_cast<uintptr_t>(text) & 0xFFFF));
        return;
    }
    AssignCopy(SafeLength(text), text);
}

CVqString::~CVqString() {
    Release(GetData());
}

CVqString& CVqString::operator=(const CVqString& src) {
    if (m_pchData == src.m_pchData) return *this;
    CVqStringHeader* mine = GetData();
    CVqStringHeader* theirs = src.GetData();
    if ((mine->refs < 0 && !IsSharedEmpty()) || theirs->refs < 0) {
        AssignCopy(theirs->length, src.m_pchData);
    } else {
        InterlockedIncrement(&theirs->refs);
        Release(mine);
        m_pchData = src.m_pchData;
    }
    return *this;
}

CVqString& CVqString::operator=(const char* text) {
    AssignCopy(SafeLength(text), text);
    return *this;
}

CVqString& CVqString::operator=(const wchar_t* text) {
    int needed = text && *text ? WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr) : 0;
    if (needed <= 1) {
        Empty();
        return *this;
    }
    CVqStringHeader* data = GetData();
    if (data->refs > 1 || data->allocated < 2 * needed) {
        Release();
        AllocBuffer(2 * needed);
    }
    data = GetData();
    int written = WideCharToMultiByte(CP_ACP, 0, text, -1, m_pchData, data->allocated + 1, nullptr, nullptr);
    if (written <= 1) {
        Empty();
        return *this;
    }
    data->length = static_cast<int>(strlen(m_pchData));
    return *this;
}

void CVqString::Empty() {
    CVqStringHeader* data = GetData();
    if (data->length == 0) return;
    if (data->refs < 0) {
        data->length = 0;
        m_pchData[0] = '\0';
        return;
    }
    Release();
}

// ---- Reading ----

int CVqString::Find(const char* text) const {
    return Find(text, 0);
}

int CVqString::Find(const char* text, int start) const {
    if (!text) return -1;
    if (start < 0) start = 0;
    if (start > GetLength()) return -1;
    const unsigned char* hit = _mbsstr(U(m_pchData + start), U(text));
    return hit ? static_cast<int>(reinterpret_cast<const char*>(hit) - m_pchData) : -1;
}

int CVqString::ReverseFindOneOf(const char* set) const {
    if (!set || !*set || IsEmpty()) return -1;
    std::string reversed(m_pchData, GetLength());
    _mbsrev(U(&reversed[0]));
    const unsigned char* hit = _mbspbrk(U(reversed.c_str()), U(set));
    if (!hit) return -1;
    int k = static_cast<int>(reinterpret_cast<const char*>(hit) - reversed.c_str());
    return GetLength() - k - 1;
}

bool CVqString::operator!=(const CVqString& other) const {
    return _mbscmp(U(m_pchData), U(other.m_pchData)) != 0;
}

bool CVqString::operator!=(const char* other) const {
    return _mbscmp(U(m_pchData), U(other ? other : "")) != 0;
}

bool CVqString::operator<(const CVqString& other) const {
    return _mbscmp(U(m_pchData), U(other.m_pchData)) < 0;
}

bool CVqString::operator<(const char* other) const {
    return _mbscmp(U(m_pchData), U(other ? other : "")) < 0;
}

// ---- Parts ----

CVqString CVqString::Mid(int first, int count) const {
    int length = GetLength();
    if (first < 0) first = 0;
    if (count < 0) count = 0;
    if (static_cast<int64_t>(first) + count > length) count = length - first;
    if (first > length) count = 0;
    if (first == 0 && count == length) return *this;
    CVqString result;
    if (count > 0) result.AssignCopy(count, m_pchData + first);
    return result;
}

CVqString CVqString::Mid(int first) const {
    if (first < 0) first = 0;
    return Mid(first, GetLength() - first);
}

CVqString CVqString::Left(int n) const {
    if (n < 0) n = 0;
    if (n >= GetLength()) return *this;
    CVqString result;
    result.AssignCopy(n, m_pchData);
    return result;
}

CVqString CVqString::Right(int n) const {
    if (n < 0) n = 0;
    if (n >= GetLength()) return *this;
    CVqString result;
    result.AssignCopy(n, m_pchData + GetLength() - n);
    return result;
}

CVqString operator+(const CVqString& a, const CVqString& b) {
    CVqString result;
    result.ConcatCopy(a.GetLength(), a.m_pchData, b.GetLength(), b.m_pchData);
    return result;
}

CVqString operator+(const CVqString& a, const char* b) {
    CVqString result;
    result.ConcatCopy(a.GetLength(), a.m_pchData, SafeLength(b), b);
    return result;
}

CVqString operator+(const char* a, const CVqString& b) {
    CVqString result;
    result.ConcatCopy(SafeLength(a), a, b.GetLength(), b.m_pchData);
    return result;
}

// ---- Changes ----

CVqString& CVqString::operator+=(const char* text) {
    int add = SafeLength(text);
    if (add == 0) return *this;
    CVqStringHeader* data = GetData();
    int length = data->length;
    if (data->refs <= 1 && data->allocated >= length + add) {
        memmove(m_pchData + length, text, add);
        data->length = length + add;
        m_pchData[length + add] = '\0';
        return *this;
    }
    CVqString fresh;
    fresh.ConcatCopy(length, m_pchData, add, text);
    std::swap(m_pchData, fresh.m_pchData);
    return *this;
}

int CVqString::Insert(int index, const char* text) {
    int add = SafeLength(text);
    int length = GetLength();
    if (add == 0) return length;
    std::string own;
    if (Overlaps(text)) {
        own.assign(text, add);
        text = own.c_str();
    }
    if (index < 0) index = 0;
    if (index > length) index = length;
    int newLength = length + add;
    CopyBeforeWrite();
    if (GetData()->allocated < newLength) MoveToBlock(newLength);
    memmove(m_pchData + index + add, m_pchData + index, length - index + 1);
    memcpy(m_pchData + index, text, add);
    GetData()->length = newLength;
    return newLength;
}

int CVqString::Delete(int index, int count) {
    int length = GetLength();
    if (count <= 0) return length;
    if (index < 0) index = 0;
    if (index >= length) return length;
    if (count > length - index) count = length - index;
    CopyBeforeWrite();
    memmove(m_pchData + index, m_pchData + index + count, length - index - count + 1);
    GetData()->length = length - count;
    return length;
}

int CVqString::Replace(const char* oldText, const char* newText) {
    int oldLength = SafeLength(oldText);
    if (oldLength == 0) return 0;
    int newLength = SafeLength(newText);
    std::string oldOwn, newOwn;
    if (Overlaps(oldText)) {
        oldOwn.assign(oldText, oldLength);
        oldText = oldOwn.c_str();
    }
    if (Overlaps(newText)) {
        newOwn.assign(newText, newLength);
        newText = newOwn.c_str();
    }

    // Count non-overlapping occurrences; embedded NULs are stepped over.
    int count = 0;
    int length = GetLength();
    {
        const char* start = m_pchData;
        const char* end = m_pchData + length;
        while (start < end) {
            const unsigned char* hit;
            while ((hit = _mbsstr(U(start), U(oldText))) != nullptr) {
                ++count;
                start = reinterpret_cast<const char*>(hit) + oldLength;
            }
            start += strlen(start) + 1;
        }
    }
    if (count == 0) return 0;

    int64_t grown = static_cast<int64_t>(length) + static_cast<int64_t>(newLength - oldLength) * count;
    if (grown > INT32_MAX - 1024) throw std::bad_alloc();
    int resultLength = static_cast<int>(grown);
    CopyBeforeWrite();
    if (GetData()->allocated < resultLength) MoveToBlock(resultLength);

    char* start = m_pchData;
    char* end = m_pchData + length;
    while (start < end) {
        unsigned char* hit;
        while ((hit = _mbsstr(U(start), U(oldText))) != nullptr) {
            char* at = reinterpret_cast<char*>(hit);
            int tail = length - static_cast<int>(at - m_pchData) - oldLength;
            memmove(at + newLength, at + oldLength, tail);
            memcpy(at, newText, newLength);
            start = at + newLength;
            length += newLength - oldLength;
            m_pchData[length] = '\0';
        }
        start += strlen(start) + 1;
        end = m_pchData + length;
    }
    GetData()->length = resultLength;
    return count;
}

void CVqString::MakeLower() {
    CopyBeforeWrite();
    if (IsEmpty()) return;
    _mbslwr(U(m_pchData));
}

void CVqString::TrimRight(const char* set) {
    if (!set || !*set || IsEmpty()) return;
    CopyBeforeWrite();
    char* runStart = nullptr;
    for (char* p = m_pchData; *p; p = reinterpret_cast<char*>(_mbsinc(U(p)))) {
        if (_mbschr(U(set), _mbsnextc(U(p)))) {
            if (!runStart) runStart = p;
        } else {
            runStart = nullptr;
        }
    }
    if (runStart) {
        *runStart = '\0';
        GetData()->length = static_cast<int>(runStart - m_pchData);
    }
}

void CVqString::TrimRight() {
    if (IsEmpty()) return;
    CopyBeforeWrite();
    char* runStart = nullptr;
    for (char* p = m_pchData; *p; p = reinterpret_cast<char*>(_mbsinc(U(p)))) {
        if (_ismbcspace(_mbsnextc(U(p)))) {
            if (!runStart) runStart = p;
        } else {
            runStart = nullptr;
        }
    }
    if (runStart) {
        *runStart = '\0';
        GetData()->length = static_cast<int>(runStart - m_pchData);
    }
}

void CVqString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// The exact length first, then a fresh block, so arguments may point into this string.
void CVqString::FormatV(const char* format, va_list args) {
    int length = WinFormatLength(format, args);
    if (length <= 0) {
        Empty();
        return;
    }
    CVqString result;
    result.AllocBuffer(length);
    result.GetData()->length = WinFormatInto(result.m_pchData, length, format, args);
    std::swap(m_pchData, result.m_pchData);
}

BOOL CVqString::LoadString(UINT id) {
    HINSTANCE module = VqGetResourceHandle();
    char local[256];
    int loaded = ::LoadStringA(module, id, local, 256);
    if (loaded < 0) loaded = 0;
    if (256 - loaded > 2) {
        AssignCopy(loaded, local);
        return loaded > 0;
    }
    int size = 256;
    do {
        size += 256;
        char* buffer = GetBuffer(size - 1);
        loaded = ::LoadStringA(module, id, buffer, size);
        if (loaded < 0) loaded = 0;
        if (loaded > size - 1) loaded = size - 1;
        buffer[loaded] = '\0';
    } while (size - loaded <= 2);
    ReleaseBuffer(-1);
    return loaded > 0;
}

// ---- Buffers ----

char* CVqString::GetBuffer(int n) {
    if (n < 0) n = 0;
    CVqStringHeader* data = GetData();
    if (data->refs > 1 || data->allocated < n) MoveToBlock(n);
    return m_pchData;
}

void CVqString::ReleaseBuffer(int n) {
    CopyBeforeWrite();
    if (IsSharedEmpty()) return;
    if (n < 0) n = static_cast<int>(strnlen(m_pchData, GetData()->allocated));
    if (n > GetData()->allocated) n = GetData()->allocated;
    GetData()->length = n;
    m_pchData[n] = '\0';
}

char* CVqString::GetBufferSetLength(int n) {
    GetBuffer(n);
    ReleaseBuffer(n);
    return m_pchData;
}
