/*
 * Converts INI file bytes to text in the ANSI code page and back. ReadFile loads the whole file
 * and passes it to Decode, which chooses the encoding by the first two bytes and stores it with
 * the text, so the same one can be given to Encode later. UTF-16 text goes through WideToNarrow,
 * which also records whether the conversion lost characters.
 */
#include "foundation/IniTextCodec.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace IniTextCodec {

namespace {

// Closes the file on every return path of ReadFile. Copying is deleted because two owners would
// close the handle twice.
class CHandle {
public:
    explicit CHandle(HANDLE h) : m_h(h) {}
    ~CHandle() {
        if (m_h != INVALID_HANDLE_VALUE) CloseHandle(m_h);
    }
    CHandle(const CHandle&) = delete;
    CHandle& operator=(const CHandle&) = delete;
    HANDLE get() const { return m_h; }

private:
    HANDLE m_h;
};

// The open fails while another process has the file open for writing. Only sharing and lock
// violations are retried, about every millisecond until the deadline; a missing file fails at
// once.
HANDLE OpenForRead(const char* path) {
    ULONGLONG deadline = GetTickCount64() + kSharingRetryMilliseconds;
    for (;;) {
        HANDLE h = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) return h;
        DWORD error = GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) ||
            GetTickCount64() >= deadline)
            return INVALID_HANDLE_VALUE;
        Sleep(1);
    }
}

bool WideToNarrow(const wchar_t* wide, int units, CVQIniFileReader::CBuffer& text) {
    // This call only measures. It fails for zero units, so Decode handles empty text before coming
    // here.
    int length = WideCharToMultiByte(CP_ACP, 0, wide, units, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return false;
    std::vector<char> narrow(static_cast<size_t>(length));
    if (WideCharToMultiByte(CP_ACP, 0, wide, units, narrow.data(), length, nullptr, nullptr) != length)
        return false;
    // Lossless when the narrow text converts back to the same wide text.
    int back = MultiByteToWideChar(CP_ACP, 0, narrow.data(), length, nullptr, 0);
    // Equal counts are not enough: a character the code page lacks typically becomes "?", one unit
    // for one unit, so the contents are compared as well.
    bool lossless = back == units;
    if (lossless) {
        std::vector<wchar_t> again(static_cast<size_t>(back));
        MultiByteToWideChar(CP_ACP, 0, narrow.data(), length, again.data(), back);
        lossless = memcmp(again.data(), wide, sizeof(wchar_t) * units) == 0;
    }
    text.Assign(narrow.data(), narrow.size());
    text.lossless = lossless;
    return true;
}

} // namespace

bool Decode(const unsigned char* bytes, size_t size, CVQIniFileReader::CBuffer& text) {
    text.Assign("", 0);
    text.lossless = true;
    const bool little = size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE;
    const bool big = size >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF;
    if (!little && !big) {
        text.fileEncoding = CVQIniFileReader::eEncodingAnsi;
        size_t length = strnlen(reinterpret_cast<const char*>(bytes), size);
        text.Assign(reinterpret_cast<const char*>(bytes), length);
        // An empty file is a valid empty text, but a file that starts with a zero byte has none
        // and is refused.
        return length > 0 || size == 0;
    }
    text.fileEncoding = little ? CVQIniFileReader::eEncodingUtf16LE : CVQIniFileReader::eEncodingUtf16BE;
    // Whole 16-bit units after the mark only: an odd trailing byte is dropped. A zero unit ends the text.
    size_t units = (size - 2) / 2;
    // The count is passed on as an int.
    if (units > 0x7FFFFFFF) return false;
    std::vector<wchar_t> wide(units);
    size_t count = 0;
    for (; count < units; ++count) {
        unsigned char b0 = bytes[2 + 2 * count], b1 = bytes[3 + 2 * count];
        // The bytes 41 00 in little-endian order and 00 41 in big-endian order both give 0x0041.
        wchar_t unit = little ? static_cast<wchar_t>(b0 | (b1 << 8)) : static_cast<wchar_t>((b0 << 8) | b1);
        if (unit == 0) break;
        wide[count] = unit;
    }
    if (count == 0) return true;
    return WideToNarrow(wide.data(), static_cast<int>(count), text);
}

bool ReadFile(const char* path, CVQIniFileReader::CBuffer& text) {
    if (!path || !*path) return false;
    CHandle file(OpenForRead(path));
    if (file.get() == INVALID_HANDLE_VALUE) return false;
    // Pipes and devices can be opened by name too, but have no file size to read up to.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) return false;
    LARGE_INTEGER size;
    // Checked before the allocation below, which takes the whole size at once.
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) > kMaxFileSize)
        return false;
    std::vector<unsigned char> bytes(static_cast<size_t>(size.QuadPart));
    size_t total = 0;
    while (total < bytes.size()) {
        // Reads at most 16 MiB at a time, which fits a DWORD: a 40 MiB file takes at least three
        // reads, of 16, 16 and 8 MiB.
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - total, 1u << 24));
        DWORD read = 0;
        // The leading :: selects the Windows function; without it the name would mean this
        // namespace's ReadFile.
        if (!::ReadFile(file.get(), bytes.data() + total, chunk, &read, nullptr)) return false;
        if (read == 0) break; // the file shrank while being read
        total += read;
    }
    // Passes the bytes really read, since the rest of the vector is still zero if the file shrank.
    return Decode(bytes.data(), total, text);
}

// Use bytes only when the answer is true: a failed conversion leaves the byte-order mark in it.
bool Encode(const char* text, size_t length, int encoding, std::string& bytes) {
    bytes.clear();
    if (encoding == CVQIniFileReader::eEncodingAnsi) {
        bytes.assign(text, length);
        return true;
    }
    if (encoding != CVQIniFileReader::eEncodingUtf16LE && encoding != CVQIniFileReader::eEncodingUtf16BE)
        return false;
    if (length > 0x7FFFFFFF) return false;
    const bool little = encoding == CVQIniFileReader::eEncodingUtf16LE;
    bytes.push_back(little ? '\xFF' : '\xFE');
    bytes.push_back(little ? '\xFE' : '\xFF');
    // MultiByteToWideChar fails for length 0, so an empty text ends here as the mark alone.
    if (length == 0) return true;
    int units = MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), nullptr, 0);
    if (units <= 0) return false;
    std::vector<wchar_t> wide(static_cast<size_t>(units));
    if (MultiByteToWideChar(CP_ACP, 0, text, static_cast<int>(length), wide.data(), units) != units)
        return false;
    bytes.reserve(2 + 2 * static_cast<size_t>(units));
    for (wchar_t unit : wide) {
        // The unit 0x20AC splits into lo AC and hi 20, written as AC 20 in little-endian order and
        // 20 AC in big-endian order.
        char lo = static_cast<char>(unit & 0xFF), hi = static_cast<char>((unit >> 8) & 0xFF);
        bytes.push_back(little ? lo : hi);
        bytes.push_back(little ? hi : lo);
    }
    return true;
}

} // namespace IniTextCodec
