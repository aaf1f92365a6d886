// Effect setup INI files: one section per effect, "P%04d" parameter keys and "B%04d" buffer keys.
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/persistence/AudioEffectRIFFReader.h"

#include "source/audioeffects/parameters/AudioParameter.h"
#include "source/audioeffects/parameters/AudioParameterBuffer.h"
#include "source/audioeffects/lists/MRList.h"

#include <zlib.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// These numbers are written into the descriptors and line keys, so changing one makes existing
// setups unreadable.
enum StorageMode { kModeRawHex = 0, kModeText = 1, kModeCompressedHex = 2 };

constexpr int kSectionLength = 256;
constexpr int kParameterValueLength = 200; // up to 199 characters
constexpr int kDescriptorLength = 255;     // up to 254 characters
constexpr int kLineLength = 260;           // up to 259 characters
// Each full line holds 64 hex digits, well inside the line length used for reading.
constexpr int kBytesPerLine = 32;
constexpr int kParameterNameChars = 19;
constexpr double kMaxInflateRatio = 1100.0; // above what zlib can reach: a larger size is corrupt
// The scan width in LoadINIBuffer repeats this number and must change with it, because the name
// array there is sized from it.
constexpr int kBufferNameChars = 99;
// A value no profile line can hold: tells a missing key from an empty one.
const char kMissing[] = "\n";

std::string BufferKey(int id) {
    char key[32];
    std::snprintf(key, sizeof key, "B%04d", id);
    return key;
}

// Buffer 7 has first lines B0007_1 in raw hex, B0007_1_1 as text and B0007_2_1 compressed. Raw hex
// alone leaves the mode out of the key.
std::string LineKey(const std::string& bufferKey, int mode, int line) {
    char key[64];
    if (mode == kModeRawHex)
        std::snprintf(key, sizeof key, "%s_%d", bufferKey.c_str(), line);
    else
        std::snprintf(key, sizeof key, "%s_%d_%d", bufferKey.c_str(), mode, line);
    return key;
}

// The key's value into text; false when the key is missing.
bool ReadKey(const char* file, const char* section, const char* key, std::vector<char>& text) {
    // The vector's size is the read capacity, so the caller sizes it beforehand and a longer value
    // is cut. It must hold at least the missing-key marker and its zero.
    text.assign(text.size(), 0);
    GetPrivateProfileStringA(section, key, kMissing, text.data(), static_cast<DWORD>(text.size()), file);
    return std::strcmp(text.data(), kMissing) != 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Appends floor(length / 2) bytes of a hex line; false for a character that is no hex digit.
bool DecodeHexLine(const char* line, std::vector<unsigned char>& out) {
    const size_t pairs = std::strlen(line) / 2;
    for (size_t i = 0; i < pairs; ++i) {
        const int high = HexValue(line[2 * i]);
        const int low = HexValue(line[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<unsigned char>(high << 4 | low));
    }
    return true;
}

// Removes the lines a longer earlier save left behind the last one written.
void DeleteStaleLines(const char* file, const char* section, const std::string& bufferKey, int mode,
                      int line) {
    // Starts at the first number not written and stops at the first gap. Lines of another mode
    // stay in the file, but the reader does not look at them because the descriptor names the
    // mode.
    std::vector<char> text(kLineLength);
    for (;; ++line) {
        const std::string key = LineKey(bufferKey, mode, line);
        if (!ReadKey(file, section, key.c_str(), text)) break;
        // A null value makes the profile function delete the key.
        WritePrivateProfileStringA(section, key.c_str(), nullptr, file);
    }
}

// The file's size in bytes, or -1 when it cannot be told.
long long FileBytes(const char* file) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(file, GetFileExInfoStandard, &data)) return -1;
    return static_cast<long long>(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
}

bool HasText(const char* text) {
    return text && *text;
}

// Whether the file has a section of that name (case as the profile functions compare it).
bool HasSection(const char* file, const char* section) {
    std::vector<char> names(4096);
    for (;;) {
        const DWORD n = GetPrivateProfileSectionNamesA(names.data(), static_cast<DWORD>(names.size()), file);
        // The function returns the buffer size minus 2 when the names did not fit, 4094 for 4096,
        // so only a smaller result is complete. Otherwise the buffer doubles until the 16 MB
        // limit, where the section counts as not found.
        if (n + 2 < names.size()) break;
        if (names.size() >= (1u << 24)) return false;
        names.assign(names.size() * 2, 0);
    }
    // The names follow one another, each with its own zero, and an empty name ends the list.
    for (const char* p = names.data(); *p; p += std::strlen(p) + 1)
        if (lstrcmpiA(p, section) == 0) return true;
    return false;
}

} // namespace

// --- effect interface ---

int CAudioEffect::LoadINI(const char* file, int group, INT_PTR /*layoutHandle*/) { // 114
    // Answers 0 without touching the effect when the file name is empty or no section name can be
    // made.
    char section[kSectionLength] = {};
    if (!HasText(file) || !GetNameEx(section, kSectionLength, group)) return 0;
    // Without the file or the section nothing changes; missing keys inside a section mean defaults. An
    // effect that stores nothing in a section has none to find.
    bool stores = false;
    const int count = GetParameterCount(0, 0);
    for (int index = 0; index < count && !stores; ++index)
        stores = !TestParameterFlags(index, AE_PARAM_NOT_STORED) &&
                 !TestParameterFlags(index, AE_PARAM_NOT_IN_INI);
    if (!stores && m_pParameterBuffers) {
        // GetNext takes no position, so the list itself keeps track of the walk; the lock has to
        // cover the whole loop.
        LockParameterBuffers();
        for (CAudioParameterBuffer* b = m_pParameterBuffers->GetFirst(); b && !stores;
             b = m_pParameterBuffers->GetNext())
            stores = !(b->GetBufferFlags() & AE_BUFFER_NOT_STORED);
        UnlockParameterBuffers();
    }
    if (stores && (GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES || !HasSection(file, section)))
        return 0;
    // The flag is remembered so that an effect already acquired by its caller stays acquired after
    // the load.
    const bool wasAcquired = (GetStateFlags() & EFFECT_ACQUIRED) != 0;
    SetStateFlags(EFFECT_ACQUIRED);
    // A section that fails to load, a damaged buffer line say, leaves the effect as it was.
    CSettingsSnapshot snapshot;
    int result = 0;
    // Without a snapshot there would be no way back from a half-loaded section, so the load is not
    // even tried and the result is 0.
    if (snapshot.Take(*this)) {
        result = LoadINISection(file, section);
        // This also covers a section that was read in full but whose final UpdateParameterData did
        // not answer 1.
        if (result != 1) snapshot.Restore(*this);
    }
    if (!wasAcquired) ClearStateFlags(EFFECT_ACQUIRED);
    return result;
}

int CAudioEffect::SaveINI(const char* file, int group, INT_PTR /*layoutHandle*/) { // 115
    char section[kSectionLength] = {};
    if (!HasText(file) || !GetNameEx(section, kSectionLength, group)) return 0;
    return SaveINISection(file, section);
}

int CAudioEffect::GetINIVersion() { // 248
    return AE_INI_VERSION;
}

// --- writer ---

int CAudioEffect::SaveINISection(const char* file, const char* section) { // 310
    // Runs before any value is read for writing; if it does not answer 1, no parameter is written.
    int result = UpdateParameterData(true) == 1 ? 1 : 0;
    const int count = GetParameterCount(0, 0);
    for (int index = 0; index < count && result == 1; ++index) {
        if (TestParameterFlags(index, AE_PARAM_NOT_STORED) || TestParameterFlags(index, AE_PARAM_NOT_IN_INI))
            continue;
        // The first parameter that fails ends the loop, and the result remains 0 through the
        // buffer loop because it is only ever combined with &=.
        result &= SaveINIParameter(file, section, index) == 1 ? 1 : 0;
    }
    if (m_pParameterBuffers) {
        LockParameterBuffers();
        for (CAudioParameterBuffer* b = m_pParameterBuffers->GetFirst(); b;
             b = m_pParameterBuffers->GetNext())
            result &= SaveINIBuffer(file, section, b) == 1 ? 1 : 0;
        UnlockParameterBuffers();
    }
    return result;
}

int CAudioEffect::SaveINIParameter(const char* file, const char* section, int index) { // 311
    if (TestParameterFlags(index, AE_PARAM_NOT_STORED)) return 1;
    if (!HasText(file) || !HasText(section)) return 0;
    const int id = GetParameterID(index);
    float minValue = 0.0f, maxValue = 0.0f, defaultValue = 0.0f;
    // The range serves here only as a test that the id is known; the three values are not written.
    if (!GetParameterRangeByID(id, &minValue, &maxValue, &defaultValue, 0, 0)) return 0;
    // The qualified call uses this class's own version even where a derived class overrides it.
    const double value = CAudioEffect::GetParameterValueByID(id, nullptr, 0, 0);
    char key[32], text[128];
    std::snprintf(key, sizeof key, "P%04d", id);
    // Writes, for example, "0.500000,3,Gain". The name is cut to 19 characters and is not read
    // back by LoadINIParameter, which scans only the value and the tag.
    std::snprintf(text, sizeof text, "%lf,%d,%.*s", value, GetParameterTagByID(id), kParameterNameChars,
                  GetParameterNameByID(id, 0, 0));
    return WritePrivateProfileStringA(section, key, text, file) ? 1 : 0;
}

// Answers 1 for a buffer that is not meant to be stored, so that skipping it does not fail the
// save, but 0 for one without data.
int CAudioEffect::SaveINIBuffer(const char* file, const char* section, CAudioParameterBuffer* buffer) { // 312
    if (!HasText(file) || !HasText(section) || !buffer) return 0;
    if (buffer->GetBufferFlags() & AE_BUFFER_NOT_STORED) return 1;
    const unsigned char* data = buffer->GetDataBlock();
    const int size = buffer->GetByteSize();
    if (!data || size <= 0) return 0;
    const std::string bufferKey = BufferKey(buffer->GetBufferID());

    try {
        int mode = kModeRawHex;
        std::string text;
        std::vector<unsigned char> packed;
        if (buffer->GetBufferFlags() & AE_BUFFER_INI_TEXT) {
            // The text ends at its zero or at the block's end; a line break cannot be stored.
            mode = kModeText;
            // The search for the zero is bounded by the block size because the block need not end
            // in one.
            text.assign(reinterpret_cast<const char*>(data),
                        strnlen(reinterpret_cast<const char*>(data), size));
            if (text.find_first_of("\r\n") != std::string::npos) return 0;
        } else {
            // Compressed data can be slightly larger than its source, so 1000 bytes get room for
            // 1112. If compression fails all the same, the mode stays raw hex and the original
            // bytes are written.
            const uLong capacity = static_cast<uLong>(size * 1.1 + 12);
            packed.resize(capacity);
            uLongf packedSize = capacity;
            if (compress2(packed.data(), &packedSize, data, static_cast<uLong>(size),
                          Z_DEFAULT_COMPRESSION) == Z_OK &&
                packedSize > 0 && packedSize <= capacity) {
                mode = kModeCompressedHex;
                // The vector is cut to the real length because its size is the byte count for the
                // line loop below.
                packed.resize(packedSize);
            }
        }

        char descriptor[160];
        // The size is that of the uncompressed block; the loader needs it to allocate room before
        // inflating. A typical value is "1024, 2, Curve".
        std::snprintf(descriptor, sizeof descriptor, "%ld, %ld, %.*s", static_cast<long>(size),
                      static_cast<long>(mode), kBufferNameChars, buffer->GetBufferName());
        const bool described = WritePrivateProfileStringA(section, bufferKey.c_str(), descriptor, file) != 0;
        if (mode == kModeText) {
            return WritePrivateProfileStringA(section, LineKey(bufferKey, kModeText, 1).c_str(), text.c_str(),
                                              file)
                       ? 1
                       : 0;
        }
        if (!described) return 0;

        const unsigned char* bytes = mode == kModeCompressedHex ? packed.data() : data;
        const int count = mode == kModeCompressedHex ? static_cast<int>(packed.size()) : size;
        int line = 1;
        for (int offset = 0; offset < count; offset += kBytesPerLine, ++line) {
            char hex[2 * kBytesPerLine + 1] = {};
            const int n = count - offset < kBytesPerLine ? count - offset : kBytesPerLine;
            for (int i = 0; i < n; ++i)
                std::snprintf(hex + 2 * i, 3, "%02x", bytes[offset + i]);
            if (!WritePrivateProfileStringA(section, LineKey(bufferKey, mode, line).c_str(), hex, file))
                return 0;
        }
        // The reader goes on until a line key is missing, so leftover lines of a longer save would
        // be appended to the new data.
        DeleteStaleLines(file, section, bufferKey, mode, line);
        return 1;
    } catch (...) {
        // No exception leaves this method, so the caller's loop always gets to
        // UnlockParameterBuffers.
        return 0;
    }
}

// --- reader ---

int CAudioEffect::LoadINISection(const char* file, const char* section) { // 307
    GetPrivateProfileIntA(section, "version", 0, file); // not used by the effects of this library
    int result = 1;
    const int count = GetParameterCount(0, 0);
    for (int index = 0; index < count && result == 1; ++index) {
        if (TestParameterFlags(index, AE_PARAM_NOT_STORED) || TestParameterFlags(index, AE_PARAM_NOT_IN_INI))
            continue;
        // Values go straight into the effect, so a failure here leaves earlier parameters changed;
        // LoadINI undoes that with its snapshot.
        result &= LoadINIParameter(file, section, index) == 1 ? 1 : 0;
    }
    if (m_pParameterBuffers) {
        LockParameterBuffers();
        for (CAudioParameterBuffer* b = m_pParameterBuffers->GetFirst(); b;
             b = m_pParameterBuffers->GetNext())
            result &= LoadINIBuffer(file, section, b) == 1 ? 1 : 0;
        UnlockParameterBuffers();
    }
    // The update runs only when everything was read, and its own answer becomes the result.
    return result == 1 ? UpdateParameterData(false) : 0;
}

int CAudioEffect::LoadINIParameter(const char* file, const char* section, int index) { // 308
    if (TestParameterFlags(index, AE_PARAM_NOT_STORED)) return 1;
    if (!HasText(file) || !HasText(section)) return 0;
    const int id = GetParameterID(index);
    float minValue = 0.0f, maxValue = 0.0f, defaultValue = 0.0f;
    if (!GetParameterRangeByID(id, &minValue, &maxValue, &defaultValue, 0, 0)) return 0;
    char key[32], text[kParameterValueLength] = {};
    std::snprintf(key, sizeof key, "P%04d", id);
    // A missing key and an empty value look the same here, and both lead to the default value with
    // tag 0.
    GetPrivateProfileStringA(section, key, "", text, kParameterValueLength, file);
    float value = defaultValue;
    int tag = 0;
    if (*text) {
        // A value that does not parse, or is not a finite number, is the default; a tag that does not
        // parse is 0.
        float parsed = 0.0f;
        // "0.75,3,Gain" gives value 0.75 and tag 3; "0.75" alone also counts and keeps tag 0. Text
        // such as "nan" parses but is turned down by the finite test.
        if (std::sscanf(text, "%f,%d", &parsed, &tag) >= 1 && std::isfinite(parsed)) value = parsed;
    }
    SetParameterValueByID(id, value, true, false, 0, 0);
    SetParameterTagByID(id, tag);
    return 1;
}

int CAudioEffect::LoadINIBuffer(const char* file, const char* section, CAudioParameterBuffer* buffer) { // 309
    if (!HasText(file) || !HasText(section) || !buffer) return 0;
    if (buffer->GetBufferFlags() & AE_BUFFER_NOT_STORED) return 1;
    const std::string bufferKey = BufferKey(buffer->GetBufferID());
    try {
        std::vector<char> text(kDescriptorLength);
        // A setup without this buffer is valid: the buffer goes back to its default and the load
        // continues.
        if (!ReadKey(file, section, bufferKey.c_str(), text) || !text[0]) {
            buffer->ResetToDefault();
            return 1;
        }
        long size = 0, mode = -1;
        char name[kBufferNameChars + 1] = {};
        // Size and mode are enough; the name may be absent and is not used further. With fewer
        // than two fields the mode becomes -1, which is refused below.
        if (std::sscanf(text.data(), "%ld, %ld, %99[0-9, ,a-z,A-Z]", &size, &mode, name) < 2) mode = -1;

        if (mode == kModeText) {
            // The text line is read whole, as long as the descriptor says it was written; it cannot be
            // longer than the file, whatever size a damaged descriptor gives.
            long long capacity = size > kLineLength - 1 && size < INT_MAX ? size + 1 : kLineLength;
            const long long fileBytes = FileBytes(file);
            // With a descriptor size of 1000 the capacity is 1001; a 500-byte file lowers it to
            // 501, and a 100-byte file to the minimum of 260.
            if (fileBytes >= 0 && capacity > fileBytes + 1)
                capacity = fileBytes + 1 > kLineLength ? fileBytes + 1 : kLineLength;
            std::vector<char> line(static_cast<size_t>(capacity));
            // If the descriptor exists but the text line does not, the buffer keeps its present
            // content and the load still succeeds.
            if (!ReadKey(file, section, LineKey(bufferKey, kModeText, 1).c_str(), line)) return 1;
            const int length = static_cast<int>(std::strlen(line.data()));
            // The terminating zero is written too. Without resize the block grows if the text
            // needs it but does not shrink, so bytes after the zero keep their old values.
            buffer->SetData(line.data(), length + 1, 0, 1, false, false);
            return 1;
        }
        if (mode != kModeRawHex && mode != kModeCompressedHex) return 0;
        if (!buffer->GetDataBlock() || buffer->GetByteSize() <= 0) return 0;

        std::vector<unsigned char> decoded;
        std::vector<char> line(kLineLength);
        // Lines count from 1 and the first missing number ends the data, so a gap hides the lines
        // after it. All lines are collected before the buffer is touched.
        for (int n = 1; ReadKey(file, section, LineKey(bufferKey, static_cast<int>(mode), n).c_str(), line);
             ++n) {
            if (!DecodeHexLine(line.data(), decoded)) return 0;
        }
        if (mode == kModeCompressedHex) {
            // Inflated into the size the descriptor gives; a failure keeps the old data.
            if (size <= 0 || decoded.empty() || static_cast<double>(size) > kMaxInflateRatio * decoded.size())
                return 0;
            std::vector<unsigned char> plain(static_cast<size_t>(size));
            uLongf plainSize = static_cast<uLongf>(size);
            // On return plainSize holds the bytes actually produced, which may be fewer than the
            // descriptor's size; more than that size makes the call fail.
            if (uncompress(plain.data(), &plainSize, decoded.data(), static_cast<uLong>(decoded.size())) !=
                    Z_OK ||
                plainSize == 0)
                return 0;
            const int bytes = static_cast<int>(plainSize);
            // The block is resized to exactly the inflated length. A shorter copy means the new
            // block could not be allocated, and that counts as a failed load.
            return buffer->SetData(plain.data(), bytes, 0, 1, true, false) == bytes ? 1 : 0;
        }
        // Raw hex does not use the descriptor's size. A block larger than the decoded data keeps
        // its size and its remaining bytes, and with no lines at all it stays unchanged.
        if (!decoded.empty() && decoded.size() <= static_cast<size_t>(INT_MAX))
            buffer->SetData(decoded.data(), static_cast<int>(decoded.size()), 0, 1, false, false);
        return 1;
    } catch (...) {
        // Running out of memory becomes an ordinary failure, so the caller can still unlock the
        // buffer list and restore the snapshot.
        return 0;
    }
}
