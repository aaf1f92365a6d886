// Effects, buffers, files and RIFF byte builders shared by the settings tests.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/parameters/AudioEffectPreset.h"
#include "source/audioeffects/parameters/AudioParameter.h"
#include "source/audioeffects/parameters/AudioParameterBuffer.h"
#include "tests/support/RecordFiles.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A text buffer (element type 8, one byte per element).
class CTestTextBuffer : public CAudioParameterBuffer {
public:
    CTestTextBuffer(int id, const char* name, int count, int flags = 0)
        : CAudioParameterBuffer(0, id, name, count, 1, nullptr, 0, flags) {}
    int GetElementType() override { return AE_BUFFER_TYPE_TEXT; }
};

// A plain effect whose protected registration and preset members the tests reach.
class CSettingsEffect : public CAudioEffect {
public:
    CSettingsEffect() : CAudioEffect(0, 3, nullptr) {}
    const char* GetName() override { return "Test Effect"; }
    int GetEffectID(bool /*deep*/) override { return 77; }
    // Logs each code in call order, repeats included, and answers 1.
    int OnParameterChanged(int code) override {
        changes.push_back(code);
        return 1;
    }

    using CAudioEffect::AddFloatParameterBuffer;
    using CAudioEffect::AddParameterBuffer;
    using CAudioEffect::AddPreset;
    using CAudioEffect::AddPresetEx;
    using CAudioEffect::AddPresetFloat;
    using CAudioEffect::ClearPresets;
    using CAudioEffect::FindPresetByName;
    using CAudioEffect::GetMarkedPreset;
    using CAudioEffect::GetPreset;
    using CAudioEffect::LoadParameterMenu;
    using CAudioEffect::m_nBuffer48Count;
    using CAudioEffect::MarkPresetByMask;

    std::vector<int> changes;
};

// The process id in the name keeps test programs that run side by side apart. A file left under
// the same name is deleted, so the caller starts without one; the same name gives the same path
// again within a process.
inline std::string TempPath(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    std::string path =
        std::string(folder) + "fxsettings_" + std::to_string(GetCurrentProcessId()) + "_" + name;
    DeleteFileA(path.c_str());
    return path;
}

// Little-endian RIFF pieces.
struct RiffBytes {
    // The bytes built so far. The methods append here and return the object itself, so calls can
    // be chained in file order.
    std::vector<unsigned char> b;

    RiffBytes& U32(std::uint32_t v) {
        // Lowest byte first: 0x01020304 is appended as 04 03 02 01.
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<unsigned char>(v >> (8 * i)));
        return *this;
    }
    RiffBytes& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    RiffBytes& F32(float f) {
        std::uint32_t v;
        // Copies the bit pattern instead of converting the value: 1.0f becomes 0x3F800000 and is
        // stored as 00 00 80 3F.
        std::memcpy(&v, &f, 4);
        return U32(v);
    }
    // Takes exactly four characters without a terminator, so c must point to at least four.
    RiffBytes& Code(const char* c) {
        b.insert(b.end(), c, c + 4);
        return *this;
    }
    RiffBytes& Raw(const void* p, size_t n) {
        const unsigned char* q = static_cast<const unsigned char*>(p);
        b.insert(b.end(), q, q + n);
        return *this;
    }
    // A field of fixed width: "Gain" with width 20 is followed by 16 zeros. A text as long as the
    // field or longer is cut to it and has no terminator.
    RiffBytes& Text(const char* s, size_t width) {
        std::vector<unsigned char> field(width, 0);
        std::memcpy(field.data(), s, std::min(width, std::strlen(s)));
        return Raw(field.data(), width);
    }
    // A chunk with an id and payload (padded to even length).
    RiffBytes& Chunk(const char* id, const std::vector<unsigned char>& payload) {
        // The size field leaves out the pad byte: a payload of 5 bytes gives size 5 but takes 14
        // bytes in all.
        Code(id).U32(static_cast<std::uint32_t>(payload.size())).Raw(payload.data(), payload.size());
        if (payload.size() & 1) b.push_back(0);
        return *this;
    }
    RiffBytes& List(const char* type, const std::vector<unsigned char>& content) {
        // The type code counts in the size: content of 10 bytes gives size 14 and 22 bytes in all.
        // No pad byte is added here, since content made with Chunk and List is already even.
        Code("LIST").U32(static_cast<std::uint32_t>(content.size() + 4)).Code(type);
        return Raw(content.data(), content.size());
    }
};

// The fields take 4 + 20 + 4 * 4 + 2 * 4 = 48 bytes, the default size. A smaller size cuts fields
// off the end and a larger one adds zeros; the chunk's size field follows in both cases.
inline std::vector<unsigned char> ParameterChunk(int id, const char* name, float min, float max, float def,
                                                 float value, int tag, int marks, size_t size = 48) {
    RiffBytes p;
    p.I32(id).Text(name, 20).F32(min).F32(max).F32(def).F32(value).I32(tag).I32(marks);
    p.b.resize(size);
    return RiffBytes().Chunk("AFXP", p.b).b;
}

// Nine fields of four bytes, so 36 bytes without a chunk id or size; Record wraps them.
inline std::vector<unsigned char> HeaderPayload(int version, int count, int effectId, std::uint32_t caps) {
    RiffBytes h;
    h.I32(version).I32(0).I32(count).I32(effectId).U32(0).U32(caps).U32(0x80000000u).U32(0x80000000u).U32(0);
    return h.b;
}

// The size written into the head is the argument, not the length of data, so the two can be made
// to disagree.
inline std::vector<unsigned char> UserList(int id, int size, int type,
                                           const std::vector<unsigned char>& data) {
    RiffBytes head;
    head.I32(id).I32(size).I32(type);
    RiffBytes content;
    content.Chunk("FXUH", head.b).Chunk("FXUD", data);
    return RiffBytes().List("FXUL", content.b).b;
}

// A whole record: LIST "AFXE" of "FXHD" and LIST "AFXD" holding the given children.
inline std::vector<unsigned char> Record(const std::vector<unsigned char>& header,
                                         const std::vector<unsigned char>& children) {
    RiffBytes content;
    // The header has to come first, because LoadRecordStream accepts only "FXHD" as the first
    // child.
    content.Chunk("FXHD", header);
    content.List("AFXD", children);
    return RiffBytes().List("AFXE", content.b).b;
}

// Goes through a real file, so the bytes take the same way as a saved record. The answer is that
// of LoadRecordFile: -100, -101 or whatever LoadRIFF returns.
inline int LoadRecordBytes(IAudioEffect* effect, const std::vector<unsigned char>& bytes, const char* name) {
    const std::string path = TempPath(name);
    WriteFileBytes(path, bytes);
    const int result = LoadRecordFile(effect, path);
    DeleteFileA(path.c_str());
    return result;
}

// A save that could not create its file shows as an empty vector, since TempPath has cleared the
// name beforehand.
inline std::vector<unsigned char> SaveRecordBytes(IAudioEffect* effect, const char* name, int version = 9900,
                                                  bool alternate = false) {
    const std::string path = TempPath(name);
    SaveRecordFile(effect, path, version, alternate);
    std::vector<unsigned char> bytes = ReadFileBytes(path);
    DeleteFileA(path.c_str());
    return bytes;
}
