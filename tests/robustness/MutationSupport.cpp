/*
 * Turns saved effects into bytes that tests can damage, feeds them back, and observes what the
 * load did. SaveRecord writes a record to memory, SplitLines or ListChunks take stored data apart,
 * PutU32 and a repeatable random sequence change it, and LoadRecordMemory loads it. CaptureState
 * and CheckParameters then read the effect and descend into the members of chains and groupers
 * while holding the effect lock. Two things are shared by the whole process: the pointer through
 * which the limited stream's I/O procedure finds its object, and the message box counter, which is
 * not reset, so just a difference between two readings tells something.
 */
#include "MutationSupport.h"

#include "platform/mfc/MfcApp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>

// The state moves by an odd constant and wraps at 64 bits, so it takes every value once before it
// repeats; the shifts and multiplications only scramble the copy that is returned.
std::uint64_t CMutationRandom::Next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string TempPath(const std::string& name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "robust_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

Lines SplitLines(const Bytes& bytes) {
    Lines lines;
    std::string line;
    for (unsigned char c : bytes) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(static_cast<char>(c));
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

Bytes JoinLines(const Lines& lines) {
    Bytes bytes;
    for (const std::string& line : lines) {
        bytes.insert(bytes.end(), line.begin(), line.end());
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

void PutU32(Bytes& bytes, size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t GetU32(const Bytes& bytes, size_t at) {
    // The top byte is widened before its shift, since 0x80 << 24 does not fit in an int; the lower
    // three do fit.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

namespace {

void Walk(const Bytes& bytes, size_t begin, size_t end, std::vector<RiffChunk>& out) {
    const std::uint32_t kList = mmioFOURCC('L', 'I', 'S', 'T');
    const std::uint32_t kRiff = mmioFOURCC('R', 'I', 'F', 'F');
    for (size_t at = begin; at + 8 <= end;) {
        const RiffChunk chunk = {at, GetU32(bytes, at), false, GetU32(bytes, at + 4)};
        const size_t dataEnd = at + 8 + chunk.size;
        // Ends this level at the first chunk that claims more than its list holds; chunks before
        // it stay listed.
        if (dataEnd > end) return;
        RiffChunk entry = chunk;
        entry.list = (chunk.id == kList || chunk.id == kRiff) && chunk.size >= 4;
        out.push_back(entry);
        if (entry.list) Walk(bytes, at + 12, dataEnd, out);
        // Chunks are aligned to two bytes, so an odd size is followed by a pad byte the size does
        // not count: size 5 at 0 leads to 14.
        at = dataEnd + (chunk.size & 1);
    }
}

// Reads from the caller's vector without a copy, so the vector must outlive the stream and keep
// its size. An empty vector opens nothing and leaves h null.
struct CMemoryStream {
    explicit CMemoryStream(Bytes& bytes) {
        MMIOINFO info = {};
        info.fccIOProc = FOURCC_MEM;
        info.pchBuffer = reinterpret_cast<char*>(bytes.data());
        info.cchBuffer = static_cast<LONG>(bytes.size());
        h = bytes.empty() ? nullptr : mmioOpenA(nullptr, &info, MMIO_READ);
    }
    ~CMemoryStream() {
        if (h) mmioClose(h, 0);
    }
    HMMIO h;
};

// Raw bits let two NaNs of the same pattern compare equal and keep -0 apart from 0.
std::uint32_t Bits(float f) {
    std::uint32_t v;
    std::memcpy(&v, &f, sizeof v);
    return v;
}

int s_boxes = 0;

int WINAPI CountBox(HWND, LPCSTR, LPCSTR, UINT type) {
    ++s_boxes;
    // The mask strips icon and default button flags, so that a question with an icon still
    // matches. Yes/No questions are answered with No, other boxes with OK.
    const UINT buttons = type & MB_TYPEMASK;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDNO : IDOK;
}

} // namespace

std::vector<RiffChunk> ListChunks(const Bytes& bytes) {
    std::vector<RiffChunk> chunks;
    Walk(bytes, 0, bytes.size(), chunks);
    return chunks;
}

Bytes SaveRecord(IAudioEffect* effect, int version) {
    // This block of 65536 bytes cannot grow, as the expansion amount in info stays zero, so the
    // whole record has to fit.
    std::vector<char> memory(1 << 16, 0);
    MMIOINFO info = {};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = memory.data();
    info.cchBuffer = static_cast<LONG>(memory.size());
    HMMIO h = mmioOpenA(nullptr, &info, MMIO_CREATE | MMIO_READWRITE);
    if (!h) return Bytes();
    const int saved = effect->SaveRIFF(h, false, version);
    // The position SaveRIFF leaves is taken as the record's length, and must be read before the
    // close.
    const LONG end = mmioSeek(h, 0, SEEK_CUR);
    mmioClose(h, 0);
    if (saved != 1 || end <= 0) return Bytes();
    return Bytes(memory.begin(), memory.begin() + end);
}

int LoadRecordMemory(IAudioEffect* effect, const Bytes& bytes) {
    // The stream wants writable memory, hence the copy. It is declared first and so outlives the
    // stream over it.
    Bytes copy = bytes;
    CMemoryStream stream(copy);
    return LoadRecordStream(effect, stream.h);
}

CLimitedStream* CLimitedStream::s_open = nullptr;

CLimitedStream::CLimitedStream(size_t room) : m_room(room) {
    // Set before mmioOpenA, which already calls Procedure, and Procedure reaches the object
    // through s_open alone.
    s_open = this;
    MMIOINFO info = {};
    info.pIOProc = &Procedure;
    m_handle = mmioOpenA(nullptr, &info, MMIO_CREATE | MMIO_READWRITE);
}

CLimitedStream::~CLimitedStream() {
    // Closing calls Procedure once more, so s_open may be cleared only afterwards.
    if (m_handle) mmioClose(m_handle, 0);
    s_open = nullptr;
}

LRESULT CALLBACK CLimitedStream::Procedure(LPSTR text, UINT message, LPARAM first, LPARAM second) {
    auto* info = reinterpret_cast<MMIOINFO*>(text);
    Bytes& bytes = s_open->m_bytes;
    switch (message) {
    case MMIOM_OPEN:
        info->lDiskOffset = 0;
        return MMSYSERR_NOERROR;
    case MMIOM_CLOSE:
        return 0;
    case MMIOM_READ: {
        const size_t at = static_cast<size_t>(info->lDiskOffset);
        const size_t n = at < bytes.size() ? std::min(static_cast<size_t>(second), bytes.size() - at) : 0;
        if (n) std::memcpy(reinterpret_cast<char*>(first), bytes.data() + at, n);
        info->lDiskOffset += static_cast<LONG>(n);
        return static_cast<LRESULT>(n);
    }
    case MMIOM_WRITE:
    case MMIOM_WRITEFLUSH: {
        const size_t at = static_cast<size_t>(info->lDiskOffset);
        const size_t n = static_cast<size_t>(second);
        // Refuses the whole write: with room 10, 4 bytes at position 8 store nothing and leave the
        // position at 8.
        if (at + n > s_open->m_room) return -1;
        if (bytes.size() < at + n) bytes.resize(at + n);
        if (n) std::memcpy(bytes.data() + at, reinterpret_cast<const char*>(first), n);
        info->lDiskOffset += static_cast<LONG>(n);
        return static_cast<LRESULT>(n);
    }
    case MMIOM_SEEK: {
        const LONG base = second == SEEK_SET   ? 0
                          : second == SEEK_CUR ? info->lDiskOffset
                                               : static_cast<LONG>(bytes.size());
        info->lDiskOffset = base + static_cast<LONG>(first);
        return info->lDiskOffset;
    }
    default:
        return -1;
    }
}

bool EffectState::operator==(const EffectState& other) const {
    return capabilities == other.capabilities && words == other.words && buffers == other.buffers &&
           bufferIds == other.bufferIds && channelMap == other.channelMap && members == other.members;
}

EffectState CaptureState(IAudioEffect* effect) {
    EffectState state;
    state.capabilities = effect->GetCapabilities();
    CAudioEffect* plain = dynamic_cast<CAudioEffect*>(effect);
    const int count = effect->GetParameterCount(0, 0);
    for (int index = 0; index < count; ++index) {
        const int id = effect->GetParameterID(index);
        state.words.push_back(static_cast<std::uint32_t>(id));
        state.words.push_back(Bits(effect->GetParameterValueByID(id, nullptr, 0, 0)));
        // Effects that are not a CAudioEffect get zeros here, so each parameter still takes four
        // words.
        state.words.push_back(plain ? static_cast<std::uint32_t>(plain->GetParameterTagByID(id)) : 0);
        state.words.push_back(plain ? static_cast<std::uint32_t>(plain->GetParameterMarksByID(id)) : 0);
    }
    effect->LockParameterBuffers();
    int found = -1, size = -1;
    // The buffers stay locked for the walk, which ends when found is -1, and each one is released
    // before the next is fetched.
    for (void* data = effect->GetParameterBufferData(-10, &size, 0, &found, nullptr, 0); found != -1;
         data = effect->GetParameterBufferData(-9, &size, 0, &found, nullptr, 0)) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        state.bufferIds.push_back(found);
        // A buffer without data still adds an empty entry, so buffers and bufferIds stay in step.
        state.buffers.push_back(bytes && size > 0 ? Bytes(bytes, bytes + size) : Bytes());
        effect->ReleaseParameterBuffer(-8);
    }
    effect->UnlockParameterBuffers();
    if (effect->GetEffectKind() == AE_KIND_GROUPER)
        if (const AudioEffectChannelMap* map = effect->GetChannelMap()) {
            state.channelMap.push_back(map->count);
            // All channel slots are recorded, also those past count, so a change there is seen
            // too.
            for (int i = 0; i < AE_MAX_CHANNELS; ++i) {
                state.channelMap.push_back(map->channels[i].flags);
                state.channelMap.push_back(map->channels[i].group);
            }
        }
    const int kind = effect->GetEffectKind();
    if (kind == AE_KIND_CHAIN || kind == AE_KIND_SUBCHAIN || kind == AE_KIND_GROUPER) {
        effect->LockEffects();
        for (int n = 0, members = effect->GetEffectCountEx(); n < members; ++n)
            if (IAudioEffect* member = effect->GetEffectAt(n)) state.members.push_back(CaptureState(member));
        effect->UnlockEffects();
    }
    return state;
}

std::string CheckParameters(IAudioEffect* effect) {
    std::ostringstream out;
    std::vector<int> ids;
    for (int index = 0, count = effect->GetParameterCount(0, 0); index < count; ++index)
        ids.push_back(effect->GetParameterID(index));
    // A Volume's gains, balance and volume follow its dB values.
    if (effect->GetEffectID(false) == 192 && effect->GetEffectKind() == AE_KIND_PLAIN)
        for (int id = 2; id <= 5; ++id)
            ids.push_back(id);
    for (int id : ids) {
        const float value = effect->GetParameterValueByID(id, nullptr, 0, 0);
        float min = 0, max = 0, def = 0;
        if (!effect->GetParameterRangeByID(id, &min, &max, &def, 0, 0)) continue;
        // NaN is false in both comparisons, so the bounds alone would let it through.
        if (!std::isfinite(value) || value < min || value > max)
            out << "parameter " << id << " of effect " << effect->GetEffectID(false) << " is " << value
                << "; ";
    }
    const int kind = effect->GetEffectKind();
    if (kind == AE_KIND_CHAIN || kind == AE_KIND_SUBCHAIN || kind == AE_KIND_GROUPER) {
        effect->LockEffects();
        for (int n = 0, members = effect->GetEffectCountEx(); n < members; ++n)
            if (IAudioEffect* member = effect->GetEffectAt(n)) out << CheckParameters(member);
        effect->UnlockEffects();
    }
    return out.str();
}

CQuietBoxes::CQuietBoxes() : m_previous(AfxSetMessageBoxHook(&CountBox)) {}

// Puts back the hook found at construction, so nested objects must end in reverse order.
CQuietBoxes::~CQuietBoxes() {
    AfxSetMessageBoxHook(m_previous);
}

int CQuietBoxes::Count() {
    return s_boxes;
}
