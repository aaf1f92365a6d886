// Seeded mutations of stored files, RIFF walks and loads, and effect state comparisons for the
// robustness tests.
#pragma once

#include "source/audioeffects/effect/AudioEffect.h"
#include "tests/support/RecordFiles.h"
#include "platform/mfc/Mfc.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;
using Lines = std::vector<std::string>;

// The lines of a text file (CR LF or LF), and back with CR LF.
Lines SplitLines(const Bytes& bytes);
Bytes JoinLines(const Lines& lines);

// splitmix64: the same cases on every run.
class CMutationRandom {
public:
    explicit CMutationRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t Next();
    // 0 .. n - 1 (n > 0).
    size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }

private:
    std::uint64_t m_state;
};

// A file name in the temporary folder, unique to this process.
std::string TempPath(const std::string& name);
void PutU32(Bytes& bytes, size_t at, std::uint32_t value);
std::uint32_t GetU32(const Bytes& bytes, size_t at);

// One chunk of a well-formed RIFF tree: where its header starts, whether it is a LIST, its size field.
struct RiffChunk {
    size_t offset;
    std::uint32_t id;
    bool list;
    std::uint32_t size;
};
// Every chunk of the tree, in file order (outer lists before their children).
std::vector<RiffChunk> ListChunks(const Bytes& bytes);

// Saves the effect's record through a memory stream; empty when SaveRIFF does not answer 1.
Bytes SaveRecord(IAudioEffect* effect, int version = 9900);
// LoadRecordStream on a memory stream over a copy of the bytes.
int LoadRecordMemory(IAudioEffect* effect, const Bytes& bytes);

// A write stream through a custom I/O procedure that holds at most room bytes, as a full disk or a
// host's fixed block would: writes past that fail. One open at a time.
class CLimitedStream {
public:
    explicit CLimitedStream(size_t room);
    ~CLimitedStream();
    CLimitedStream(const CLimitedStream&) = delete;
    CLimitedStream& operator=(const CLimitedStream&) = delete;
    HMMIO Handle() const { return m_handle; }

private:
    static LRESULT CALLBACK Procedure(LPSTR info, UINT message, LPARAM first, LPARAM second);
    static CLimitedStream* s_open;
    Bytes m_bytes;
    size_t m_room;
    HMMIO m_handle = nullptr;
};

// Everything a load may change: capabilities, parameters (value bits, tag, marks), buffer bytes, and
// the same for each member of a chain.
struct EffectState {
    int capabilities = 0;
    std::vector<std::uint32_t> words; // id, value bits, tag, marks for each parameter
    std::vector<Bytes> buffers;
    std::vector<int> bufferIds;
    std::vector<int> channelMap; // a grouper's count, flags and groups
    std::vector<EffectState> members;
    bool operator==(const EffectState& other) const;
    bool operator!=(const EffectState& other) const { return !(*this == other); }
};
EffectState CaptureState(IAudioEffect* effect);

// Empty when every parameter of the effect and its members is finite and inside its range; else what is
// not.
std::string CheckParameters(IAudioEffect* effect);

// Records message boxes instead of showing them, for as long as it lives.
class CQuietBoxes {
public:
    CQuietBoxes();
    ~CQuietBoxes();
    CQuietBoxes(const CQuietBoxes&) = delete;
    CQuietBoxes& operator=(const CQuietBoxes&) = delete;
    static int Count();

private:
    AFX_MESSAGEBOX_HOOK m_previous;
};
