/*
 * Implements a reference-counted, copy-on-write string whose m_pchData points at characters stored
 * behind a CStringData header. In that header nRefs is 1 for a sole owner, higher for a shared
 * block and -1 for a locked one, which gets copied instead of shared. Strings without text
 * normally point at one static block that must not be written or freed. Changing methods therefore
 * first obtain a block of their own, through CopyBeforeWrite, GetBuffer or a freshly built string,
 * and then keep nDataLength and the terminator in step. Sizes that cannot be met end in
 * AfxThrowMemoryException.
 */
#include "platform/mfc/MfcString.h"

#include "platform/mfc/MfcApp.h"
#include "platform/WinText.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// The shared empty block: locked, so it is never freed or written.
struct NilBlock {
    // The character directly behind the header mirrors the layout NewData allocates, so the same
    // data() works for both.
    CStringData header;
    char nul;
};
NilBlock s_nil = {{-1, 0, 0}, '\0'};

CStringData* NilData() {
    return &s_nil.header;
}

// Returns a block with one reference, already marked as nLen long and terminated there. The
// characters are still unset, and a caller that wants spare room must correct nDataLength
// afterwards.
CStringData* NewData(int nLen) {
    // Checked before the addition, so that header, text and terminator together stay within an
    // int.
    if (nLen < 0 || nLen > INT_MAX - static_cast<int>(sizeof(CStringData)) - 1) AfxThrowMemoryException();
    void* p = malloc(sizeof(CStringData) + static_cast<size_t>(nLen) + 1);
    if (p == NULL) AfxThrowMemoryException();
    CStringData* data = static_cast<CStringData*>(p);
    data->nRefs = 1;
    data->nDataLength = nLen;
    data->nAllocLength = nLen;
    data->data()[nLen] = '\0';
    return data;
}

bool IsWhite(char ch) {
    // isspace is undefined for negative values, which characters above 127 would give where char
    // is signed.
    return isspace(static_cast<unsigned char>(ch)) != 0;
}

} // namespace

// Turns a negative length into a memory exception, so callers go on with 0 or more.
int CString::SafeStrlen(LPCSTR lpsz) {
    int n = WinTextLength(lpsz);
    if (n < 0) AfxThrowMemoryException();
    return n;
}

void CString::Init() {
    m_pchData = NilData()->data();
}

// Overwrites m_pchData without releasing the old block, so the string must hold nothing that needs
// freeing. Length 0 yields the shared empty block, which callers must not write to.
void CString::AllocBuffer(int nLen) {
    if (nLen == 0) {
        Init();
        return;
    }
    m_pchData = NewData(nLen)->data();
}

void CString::Release(CStringData* pData) {
    // The empty block is recognised by address, not by count. A locked block has a single owner,
    // and its count drops from -1 to -2, so it is freed here as well.
    if (pData != NilData() && ::InterlockedDecrement(&pData->nRefs) <= 0) free(pData);
}

void CString::Release() {
    Release(GetData());
    Init();
}

CString::CString() {
    Init();
}

CString::CString(const CString& stringSrc) {
    CStringData* src = stringSrc.GetData();
    // Sharing costs one increment. A negative count means a locked source or the empty block: the
    // first is copied in full, the second leaves this string empty.
    if (src->nRefs >= 0) {
        ::InterlockedIncrement(&src->nRefs);
        m_pchData = stringSrc.m_pchData;
    } else {
        Init();
        AssignCopy(src->nDataLength, stringSrc.m_pchData);
    }
}

CString::CString(LPCSTR lpsz) {
    Init();
    // A pointer value below 65536 is taken as a string resource ID, as MAKEINTRESOURCE makes it.
    // Null would pass that test too, so it is ruled out first.
    if (lpsz != NULL && IS_INTRESOURCE(lpsz)) {
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(lpsz)));
        return;
    }
    AssignCopy(SafeStrlen(lpsz), lpsz);
}

CString::CString(LPCSTR lpch, int nLength) {
    Init();
    if (lpch != NULL && nLength > 0) AssignCopy(nLength, lpch);
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCSTR>(psz)) {}

CString::CString(char ch, int nRepeat) {
    Init();
    if (nRepeat > 0) {
        AllocBuffer(nRepeat);
        // NewData has already set the length and the terminator, so only the characters remain to
        // be filled.
        memset(m_pchData, ch, static_cast<size_t>(nRepeat));
    }
}

CString::~CString() {
    Release(GetData());
}

void CString::Empty() {
    CStringData* data = GetData();
    if (data == NilData()) return;
    if (data->nRefs >= 0) {
        Release();
    } else {
        // A locked string keeps its block, so a pointer from LockBuffer stays valid; only the text
        // is cut to nothing.
        data->nDataLength = 0;
        m_pchData[0] = '\0';
    }
}

char CString::GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= GetLength()) return '\0';
    return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, char ch) {
    // This test also protects the empty block: its length is 0, so no index gets past it.
    if (nIndex < 0 || nIndex >= GetLength()) return;
    CopyBeforeWrite();
    m_pchData[nIndex] = ch;
}

// Leaves a sole or locked block in place and replaces a shared one by a private copy. The copy is
// made before the old block is released, so a failed allocation leaves the string as it was. The
// empty block is not replaced, so callers must not write through it.
void CString::CopyBeforeWrite() {
    CStringData* data = GetData();
    if (data->nRefs > 1) {
        CStringData* copy = NewData(data->nDataLength);
        memcpy(copy->data(), data->data(), static_cast<size_t>(data->nDataLength) + 1);
        m_pchData = copy->data();
        Release(data);
    }
}

// Makes room for nLen characters but does not preserve the text: when a new block is needed, the
// old one is released first.
void CString::AllocBeforeWrite(int nLen) {
    CStringData* data = GetData();
    if (data->nRefs > 1 || nLen > data->nAllocLength || data == NilData()) {
        Release();
        AllocBuffer(nLen);
    }
}

// Copes with a source inside this string's own buffer.
void CString::AssignCopy(int nSrcLen, LPCSTR lpszSrcData) {
    if (nSrcLen <= 0) {
        Empty();
        return;
    }
    CStringData* data = GetData();
    if (data != NilData() && data->nRefs <= 1 && nSrcLen <= data->nAllocLength) {
        // memmove, since the source may overlap the target when part of the string is assigned to
        // itself.
        memmove(m_pchData, lpszSrcData, static_cast<size_t>(nSrcLen));
    } else {
        CStringData* fresh = NewData(nSrcLen);
        memcpy(fresh->data(), lpszSrcData, static_cast<size_t>(nSrcLen));
        m_pchData = fresh->data();
        // Released only after the copy, because lpszSrcData may point into this very block.
        Release(data);
    }
    GetData()->nDataLength = nSrcLen;
    m_pchData[nSrcLen] = '\0';
}

void CString::ConcatInPlace(int nSrcLen, LPCSTR lpszSrcData) {
    if (nSrcLen <= 0) return;
    CStringData* data = GetData();
    int oldLen = data->nDataLength;
    // Keeps newLen within INT_MAX / 2, so the growth sum below cannot overflow. An oldLen already
    // above that makes the right side negative and throws too.
    if (nSrcLen > INT_MAX / 2 - oldLen) AfxThrowMemoryException();
    int newLen = oldLen + nSrcLen;
    if (data != NilData() && data->nRefs <= 1 && newLen <= data->nAllocLength) {
        memmove(m_pchData + oldLen, lpszSrcData, static_cast<size_t>(nSrcLen));
    } else {
        // Grow geometrically so repeated appends stay linear.
        int capacity = newLen;
        // Appending 10 to a full block of 100 gives newLen 110 but capacity 150, so the next 40
        // characters need no allocation. Appending 80 instead takes exactly 180.
        if (oldLen > 0 && capacity < oldLen + oldLen / 2) capacity = oldLen + oldLen / 2;
        CStringData* fresh = NewData(capacity);
        memcpy(fresh->data(), m_pchData, static_cast<size_t>(oldLen));
        memcpy(fresh->data() + oldLen, lpszSrcData, static_cast<size_t>(nSrcLen));
        m_pchData = fresh->data();
        Release(data);
    }
    // NewData recorded the whole capacity as the length; this puts the real one back.
    GetData()->nDataLength = newLen;
    m_pchData[newLen] = '\0';
}

CString& CString::operator=(const CString& stringSrc) {
    // Covers self-assignment, two strings that already share a block, and two that are both empty.
    if (m_pchData == stringSrc.m_pchData) return *this;
    CStringData* mine = GetData();
    CStringData* src = stringSrc.GetData();
    // A locked target receives the characters in its own block when they fit, so its buffer
    // address holds. A locked or empty source cannot be shared and is copied as well.
    if ((mine->nRefs < 0 && mine != NilData()) || src->nRefs < 0) {
        AssignCopy(src->nDataLength, stringSrc.m_pchData);
    } else {
        ::InterlockedIncrement(&src->nRefs);
        Release(mine);
        m_pchData = stringSrc.m_pchData;
    }
    return *this;
}

CString& CString::operator=(LPCSTR lpsz) {
    if (lpsz != NULL && IS_INTRESOURCE(lpsz)) {
        LoadString(LOWORD(reinterpret_cast<ULONG_PTR>(lpsz)));
        return *this;
    }
    AssignCopy(SafeStrlen(lpsz), lpsz);
    return *this;
}

CString& CString::operator=(const unsigned char* psz) {
    return *this = reinterpret_cast<LPCSTR>(psz);
}

CString& CString::operator=(char ch) {
    AssignCopy(1, &ch);
    return *this;
}

CString& CString::operator+=(const CString& string) {
    ConcatInPlace(string.GetLength(), string.m_pchData);
    return *this;
}

CString& CString::operator+=(LPCSTR lpsz) {
    ConcatInPlace(SafeStrlen(lpsz), lpsz);
    return *this;
}

CString& CString::operator+=(char ch) {
    ConcatInPlace(1, &ch);
    return *this;
}

void CString::Append(LPCSTR lpsz, int nLength) {
    if (lpsz != NULL && nLength > 0) ConcatInPlace(nLength, lpsz);
}

CString operator+(const CString& string1, const CString& string2) {
    CString s(string1);
    // At first s merely shares string1's block; the append sees the second reference and builds a
    // new one, so string1 stays unchanged.
    s += string2;
    return s;
}

CString operator+(const CString& string, LPCSTR lpsz) {
    CString s(string);
    s += lpsz;
    return s;
}

CString operator+(LPCSTR lpsz, const CString& string) {
    CString s(lpsz);
    s += string;
    return s;
}

CString operator+(const CString& string, char ch) {
    CString s(string);
    s += ch;
    return s;
}

CString operator+(char ch, const CString& string) {
    CString s(ch);
    s += string;
    return s;
}

// Lets callers pass null where the C library functions require a valid string.
static LPCSTR Safe(LPCSTR lpsz) {
    return lpsz != NULL ? lpsz : "";
}

int CString::Compare(LPCSTR lpsz) const {
    // strcmp stops at the first terminator, so characters behind an embedded one do not count.
    return strcmp(m_pchData, Safe(lpsz));
}
int CString::CompareNoCase(LPCSTR lpsz) const {
    return _stricmp(m_pchData, Safe(lpsz));
}
int CString::Collate(LPCSTR lpsz) const {
    // The order follows the C runtime's current locale, unlike Compare, which goes by character
    // codes.
    return strcoll(m_pchData, Safe(lpsz));
}
int CString::CollateNoCase(LPCSTR lpsz) const {
    return _stricoll(m_pchData, Safe(lpsz));
}

bool operator==(const CString& s1, const CString& s2) {
    return s1.Compare(s2) == 0;
}
bool operator==(const CString& s1, LPCSTR s2) {
    return s1.Compare(s2) == 0;
}
bool operator==(LPCSTR s1, const CString& s2) {
    return s2.Compare(s1) == 0;
}
bool operator!=(const CString& s1, const CString& s2) {
    return s1.Compare(s2) != 0;
}
bool operator!=(const CString& s1, LPCSTR s2) {
    return s1.Compare(s2) != 0;
}
bool operator!=(LPCSTR s1, const CString& s2) {
    return s2.Compare(s1) != 0;
}
bool operator<(const CString& s1, const CString& s2) {
    return s1.Compare(s2) < 0;
}
bool operator<(const CString& s1, LPCSTR s2) {
    return s1.Compare(s2) < 0;
}
bool operator<(LPCSTR s1, const CString& s2) {
    // The operands are swapped, so the test is mirrored: s1 < s2 holds when s2 compares greater
    // than s1. The other operators with the pointer on the left do likewise.
    return s2.Compare(s1) > 0;
}
bool operator>(const CString& s1, const CString& s2) {
    return s1.Compare(s2) > 0;
}
bool operator>(const CString& s1, LPCSTR s2) {
    return s1.Compare(s2) > 0;
}
bool operator>(LPCSTR s1, const CString& s2) {
    return s2.Compare(s1) < 0;
}
bool operator<=(const CString& s1, const CString& s2) {
    return s1.Compare(s2) <= 0;
}
bool operator<=(const CString& s1, LPCSTR s2) {
    return s1.Compare(s2) <= 0;
}
bool operator<=(LPCSTR s1, const CString& s2) {
    return s2.Compare(s1) >= 0;
}
bool operator>=(const CString& s1, const CString& s2) {
    return s1.Compare(s2) >= 0;
}
bool operator>=(const CString& s1, LPCSTR s2) {
    return s1.Compare(s2) >= 0;
}
bool operator>=(LPCSTR s1, const CString& s2) {
    return s2.Compare(s1) <= 0;
}

// Extraction

CString CString::Mid(int nFirst) const {
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const {
    int len = GetLength();
    if (nFirst < 0) nFirst = 0;
    if (nCount < 0) nCount = 0;
    if (nFirst > len) nFirst = len;
    // Subtracting avoids the overflow that nFirst + nCount could cause. With length 5, nFirst 3
    // and nCount 10, the count becomes 2.
    if (nCount > len - nFirst) nCount = len - nFirst;
    // Asking for the whole string returns a plain copy, which can share the block.
    if (nFirst == 0 && nCount == len) return *this;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Left(int nCount) const {
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const {
    int len = GetLength();
    if (nCount < 0) nCount = 0;
    if (nCount > len) nCount = len;
    // For length 5 and nCount 2 this is Mid(3, 2).
    return Mid(len - nCount, nCount);
}

CString CString::SpanIncluding(LPCSTR lpszCharSet) const {
    return Left(static_cast<int>(strspn(m_pchData, Safe(lpszCharSet))));
}

CString CString::SpanExcluding(LPCSTR lpszCharSet) const {
    return Left(static_cast<int>(strcspn(m_pchData, Safe(lpszCharSet))));
}

// Skips leading delimiters, returns the token behind them and moves iStart past the delimiter that
// ended it. For "a,,b" and ",", iStart goes 0, 2, 5 while "a" and "b" come out; the next call sets
// it to -1. Runs of delimiters thus yield no empty tokens, and callers should loop until iStart is
// negative.
CString CString::Tokenize(LPCSTR pszTokens, int& iStart) const {
    int len = GetLength();
    if (iStart >= 0 && iStart < len) {
        if (pszTokens == NULL || *pszTokens == '\0') {
            // No delimiters: the rest is the last token.
            CString rest(m_pchData + iStart, len - iStart);
            // One past the length, so the next call fails the range test and reports the end.
            iStart = len + 1;
            return rest;
        }
        LPCSTR place = m_pchData + iStart;
        int including = static_cast<int>(strspn(place, pszTokens));
        if (iStart + including < len) {
            int from = iStart + including;
            int count = static_cast<int>(strcspn(m_pchData + from, pszTokens));
            iStart = from + count + 1;
            return Mid(from, count);
        }
    }
    iStart = -1;
    return CString();
}

// Changes in place

CString& CString::MakeUpper() {
    CopyBeforeWrite();
    // The length test keeps the call away from the shared empty block.
    if (GetLength() > 0) ::CharUpperBuffA(m_pchData, static_cast<DWORD>(GetLength()));
    return *this;
}

CString& CString::MakeLower() {
    CopyBeforeWrite();
    if (GetLength() > 0) ::CharLowerBuffA(m_pchData, static_cast<DWORD>(GetLength()));
    return *this;
}

CString& CString::MakeReverse() {
    CopyBeforeWrite();
    for (int i = 0, j = GetLength() - 1; i < j; ++i, --j) {
        char t = m_pchData[i];
        m_pchData[i] = m_pchData[j];
        m_pchData[j] = t;
    }
    return *this;
}

int CString::Replace(char chOld, char chNew) {
    if (chOld == chNew || chOld == '\0') return 0;
    int count = 0;
    // Counting first means a string without a match is neither copied nor separated from its
    // sharers.
    for (int i = 0; i < GetLength(); ++i)
        if (m_pchData[i] == chOld) ++count;
    if (count == 0) return 0;
    CopyBeforeWrite();
    for (int i = 0; i < GetLength(); ++i)
        if (m_pchData[i] == chOld) m_pchData[i] = chNew;
    return count;
}

int CString::Replace(LPCSTR lpszOld, LPCSTR lpszNew) {
    int oldLen = SafeStrlen(lpszOld);
    if (oldLen == 0) return 0;
    int newLen = SafeStrlen(lpszNew);
    int count = 0;
    // Resumes behind each match, so matches do not overlap: "aa" is found once in "aaa".
    for (LPCSTR p = strstr(m_pchData, lpszOld); p != NULL; p = strstr(p + oldLen, lpszOld))
        ++count;
    if (count == 0) return 0;
    // Worked out in 64 bits, as many matches could overflow an int. Replacing "X" by "YZ" in
    // "aXbX" gives 4 + 2 * (2 - 1) = 6.
    long long total = GetLength() + static_cast<long long>(count) * (newLen - oldLen);
    if (total > INT_MAX / 2) AfxThrowMemoryException();
    CString result;
    result.AllocBuffer(static_cast<int>(total));
    char* out = result.m_pchData;
    LPCSTR src = m_pchData;
    for (LPCSTR p = strstr(src, lpszOld); p != NULL; p = strstr(src, lpszOld)) {
        memcpy(out, src, static_cast<size_t>(p - src));
        out += p - src;
        memcpy(out, Safe(lpszNew), static_cast<size_t>(newLen));
        out += newLen;
        // The search goes on in the old text, so inserted text is not searched again and replacing
        // "a" by "aa" comes to an end.
        src = p + oldLen;
    }
    memcpy(out, src, strlen(src));
    // With total 0 the result still points at the shared empty block, which must stay unwritten.
    if (total > 0) result.m_pchData[total] = '\0';
    *this = result;
    return count;
}

int CString::Remove(char chRemove) {
    int count = 0;
    for (int i = 0; i < GetLength(); ++i)
        if (m_pchData[i] == chRemove) ++count;
    if (count == 0) return 0;
    CopyBeforeWrite();
    int len = GetLength();
    char* out = m_pchData;
    for (int i = 0; i < len; ++i)
        if (m_pchData[i] != chRemove) *out++ = m_pchData[i];
    *out = '\0';
    GetData()->nDataLength = len - count;
    return count;
}

int CString::Insert(int nIndex, char ch) {
    return Insert(nIndex, CString(ch));
}

int CString::Insert(int nIndex, LPCSTR pstr) {
    int len = GetLength();
    if (nIndex < 0) nIndex = 0;
    if (nIndex > len) nIndex = len;
    int insLen = SafeStrlen(pstr);
    if (insLen == 0) return len;
    // The new text is built apart, so pstr may point into this string; its old block stays until
    // the assignment.
    CString result(m_pchData, nIndex);
    result.Append(pstr, insLen);
    result.Append(m_pchData + nIndex, len - nIndex);
    *this = result;
    return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
    int len = GetLength();
    if (nIndex < 0) nIndex = 0;
    if (nCount <= 0 || nIndex >= len) return len;
    if (nCount > len - nIndex) nCount = len - nIndex;
    CopyBeforeWrite();
    // The extra 1 carries the terminator along. Delete(1, 2) on "abcdef" moves the 4 bytes of
    // "def" and its terminator, leaving "adef".
    memmove(m_pchData + nIndex, m_pchData + nIndex + nCount, static_cast<size_t>(len - nIndex - nCount) + 1);
    GetData()->nDataLength = len - nCount;
    return len - nCount;
}

// Trimming: pred tells which characters go.

template <class Pred> static void TrimEnds(CString& s, bool left, bool right, Pred pred) {
    // Narrows the range from first up to, but not including, last, and keeps what lies between.
    // For "  ab " with both ends trimmed, first is 2 and last is 4, so Mid(2, 2) remains. When
    // every character goes, the two meet and the string becomes empty.
    LPCSTR p = s;
    int len = s.GetLength();
    int first = 0;
    int last = len;
    if (left)
        while (first < last && pred(p[first]))
            ++first;
    if (right)
        while (last > first && pred(p[last - 1]))
            --last;
    // Nothing to trim, so the block stays as it is, shared or not.
    if (first == 0 && last == len) return;
    s = s.Mid(first, last - first);
}

CString& CString::Trim() {
    TrimEnds(*this, true, true, IsWhite);
    return *this;
}
CString& CString::Trim(char chTarget) {
    TrimEnds(*this, true, true, [=](char c) { return c == chTarget; });
    return *this;
}
CString& CString::Trim(LPCSTR lpszTargets) {
    // strchr also finds the terminator of the set, so an embedded '\0' has to be excluded
    // explicitly.
    TrimEnds(*this, true, true, [=](char c) { return c != '\0' && strchr(Safe(lpszTargets), c) != NULL; });
    return *this;
}
CString& CString::TrimLeft() {
    TrimEnds(*this, true, false, IsWhite);
    return *this;
}
CString& CString::TrimLeft(char chTarget) {
    TrimEnds(*this, true, false, [=](char c) { return c == chTarget; });
    return *this;
}
CString& CString::TrimLeft(LPCSTR lpszTargets) {
    TrimEnds(*this, true, false, [=](char c) { return c != '\0' && strchr(Safe(lpszTargets), c) != NULL; });
    return *this;
}
CString& CString::TrimRight() {
    TrimEnds(*this, false, true, IsWhite);
    return *this;
}
CString& CString::TrimRight(char chTarget) {
    TrimEnds(*this, false, true, [=](char c) { return c == chTarget; });
    return *this;
}
CString& CString::TrimRight(LPCSTR lpszTargets) {
    TrimEnds(*this, false, true, [=](char c) { return c != '\0' && strchr(Safe(lpszTargets), c) != NULL; });
    return *this;
}

// Searching

int CString::Find(char ch, int nStart) const {
    // Searching for '\0' would find the terminator, which is not part of the text.
    if (ch == '\0' || nStart < 0 || nStart >= GetLength()) return -1;
    LPCSTR p = strchr(m_pchData + nStart, ch);
    return p != NULL ? static_cast<int>(p - m_pchData) : -1;
}

int CString::Find(LPCSTR lpszSub, int nStart) const {
    // Unlike the character search, nStart may equal the length, since an empty lpszSub matches
    // there. The result counts from the start of the string, not from nStart.
    if (lpszSub == NULL || nStart < 0 || nStart > GetLength()) return -1;
    LPCSTR p = strstr(m_pchData + nStart, lpszSub);
    return p != NULL ? static_cast<int>(p - m_pchData) : -1;
}

int CString::ReverseFind(char ch) const {
    if (ch == '\0') return -1;
    LPCSTR p = strrchr(m_pchData, ch);
    return p != NULL ? static_cast<int>(p - m_pchData) : -1;
}

int CString::FindOneOf(LPCSTR lpszCharSet) const {
    LPCSTR p = strpbrk(m_pchData, Safe(lpszCharSet));
    return p != NULL ? static_cast<int>(p - m_pchData) : -1;
}

// Formatting: the exact length first, then a fresh block, so arguments may point into this string.

void CString::FormatV(LPCSTR lpszFormat, va_list argList) {
    int len = WinFormatLength(lpszFormat, argList);
    // A failed measurement and an empty result both leave the string empty.
    if (len <= 0) {
        Empty();
        return;
    }
    CString result;
    result.AllocBuffer(len);
    // The count actually written becomes the length, replacing the measured one that AllocBuffer
    // recorded.
    result.GetData()->nDataLength = WinFormatInto(result.m_pchData, len, lpszFormat, argList);
    *this = result;
}

void CString::Format(LPCSTR lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    FormatV(lpszFormat, args);
    va_end(args);
}

void CString::Format(UINT nFormatID, ...) {
    CString format;
    format.LoadString(nFormatID);
    va_list args;
    va_start(args, nFormatID);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(LPCSTR lpszFormat, va_list argList) {
    CString tail;
    // Formatted into a separate string first, so the arguments may refer to the text being
    // extended.
    tail.FormatV(lpszFormat, argList);
    *this += tail;
}

void CString::AppendFormat(LPCSTR lpszFormat, ...) {
    va_list args;
    va_start(args, lpszFormat);
    AppendFormatV(lpszFormat, args);
    va_end(args);
}

// Resources

// Strings live in blocks of 16; the resource module holding the block, else the instance.
static HINSTANCE StringResourceHandle(UINT nID) {
    // Blocks are numbered from 1: ID 100 gives (100 >> 4) + 1 = 7, the block that holds IDs 96 to
    // 111.
    return AfxFindResourceHandle(MAKEINTRESOURCEA((nID >> 4) + 1), RT_STRING);
}

BOOL CString::LoadString(UINT nID) {
    HINSTANCE hInst = StringResourceHandle(nID);
    for (int size = 256; size <= 65536 * 2; size *= 2) {
        CString buffer;
        LPSTR p = buffer.GetBuffer(size - 1);
        int n = ::LoadStringA(hInst, nID, p, size);
        // LoadStringA cuts a long text to size - 1 characters without saying so. A result that
        // fills the buffer may be cut, so the size is doubled and the load repeated: a text of 255
        // characters fills the first buffer and is accepted at 512.
        if (n < size - 1) {
            buffer.ReleaseBuffer(n > 0 ? n : 0);
            *this = buffer;
            return n > 0;
        }
    }
    Empty();
    return FALSE;
}

int AfxLoadString(UINT nIDS, LPSTR lpszBuf, UINT nMaxBuf) {
    if (lpszBuf == NULL || nMaxBuf == 0) return 0;
    // A text longer than nMaxBuf - 1 characters is cut to fit, and the return value is the cut
    // length.
    int n = ::LoadStringA(StringResourceHandle(nIDS), nIDS, lpszBuf, static_cast<int>(nMaxBuf));
    if (n <= 0) {
        lpszBuf[0] = '\0';
        return 0;
    }
    return n;
}

// Buffers

LPSTR CString::GetBuffer() {
    return GetBuffer(0);
}

// Returns a writable buffer with the old text kept, held by this string alone and with room for at
// least nMinBufLength characters plus terminator. Even a request for 0 on an empty string
// allocates, since the shared empty block must not be written. After writing, the caller sets the
// new length with ReleaseBuffer.
LPSTR CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength < 0) nMinBufLength = 0;
    CStringData* data = GetData();
    if (data->nRefs > 1 || nMinBufLength > data->nAllocLength || data == NilData()) {
        int oldLen = data->nDataLength;
        int capacity = nMinBufLength > oldLen ? nMinBufLength : oldLen;
        CStringData* fresh = NewData(capacity);
        memcpy(fresh->data(), data->data(), static_cast<size_t>(oldLen) + 1);
        // NewData set the length to the full capacity; the text itself is still only oldLen long.
        fresh->nDataLength = oldLen;
        m_pchData = fresh->data();
        Release(data);
    }
    return m_pchData;
}

LPSTR CString::GetBufferSetLength(int nNewLength) {
    if (nNewLength < 0) nNewLength = 0;
    GetBuffer(nNewLength);
    // The length counts at once, so the caller has to fill any characters beyond the old text.
    GetData()->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength) {
    if (GetData() == NilData()) return;
    CopyBeforeWrite();
    int capacity = GetData()->nAllocLength;
    // A negative length means the text ends at its terminator; the search is bounded by the
    // capacity in case none was written.
    if (nNewLength < 0) nNewLength = static_cast<int>(strnlen(m_pchData, static_cast<size_t>(capacity)));
    if (nNewLength > capacity) nNewLength = capacity;
    GetData()->nDataLength = nNewLength;
    m_pchData[nNewLength] = '\0';
}

void CString::FreeExtra() {
    CStringData* data = GetData();
    if (data == NilData() || data->nDataLength == data->nAllocLength) return;
    // The copy gets a block of exact size, which the assignment then shares. A locked string
    // instead has its text written back in place and keeps its block.
    CString copy(m_pchData, data->nDataLength);
    *this = copy;
}

LPSTR CString::LockBuffer() {
    LPSTR p = GetBuffer(0);
    // GetBuffer has made this string the sole owner, so overwriting the count loses no other
    // reference. From here on, copies of the string get their own block.
    if (GetData() != NilData()) GetData()->nRefs = -1;
    return p;
}

void CString::UnlockBuffer() {
    // A locked block has one owner, so 1 is the right count and later copies can share it again.
    if (GetData() != NilData()) GetData()->nRefs = 1;
}
