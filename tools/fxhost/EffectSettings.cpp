#include "tools/fxhost/EffectSettings.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kChainId = 1;
constexpr int kRecordIdMask = 0x0FFFFFFF;
constexpr int kRecordVersion = 9900;
constexpr int kAllGroups = -1;
constexpr LONG kHeaderIdEnd = 16; // a header shorter than this holds no effect id
constexpr int kSectionLength = 256;

bool IsChain(IAudioEffect* effect) {
    return effect->GetEffectID(false) == kChainId;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Closes the multimedia file on every way out.
class CMmioFile {
public:
    CMmioFile(const std::string& path, DWORD flags)
        : m_h(mmioOpenA(const_cast<char*>(path.c_str()), nullptr, flags)) {}
    ~CMmioFile() {
        if (m_h) mmioClose(m_h, 0);
    }
    CMmioFile(const CMmioFile&) = delete;
    CMmioFile& operator=(const CMmioFile&) = delete;
    HMMIO Handle() const { return m_h; }
    // Closes now; false when the close fails (the last writes did not reach the file).
    bool Close() {
        const MMRESULT result = m_h ? mmioClose(m_h, 0) : MMSYSERR_INVALHANDLE;
        m_h = nullptr;
        return result == MMSYSERR_NOERROR;
    }

private:
    HMMIO m_h;
};

std::string FullPath(const std::string& path) {
    char full[MAX_PATH] = {};
    const DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return n > 0 && n < MAX_PATH ? std::string(full, n) : std::string();
}

// The effects an INI file holds sections for, with their groups: the members of a chain, else the effect.
std::vector<std::pair<IAudioEffect*, int>> INIEffects(IAudioEffect* effect) {
    std::vector<std::pair<IAudioEffect*, int>> list;
    if (!IsChain(effect)) {
        list.emplace_back(effect, kAllGroups);
        return list;
    }
    const int count = effect->GetEffectCountEx();
    for (int n = 0; n < count; ++n)
        if (IAudioEffect* member = effect->GetEffectAt(n)) list.emplace_back(member, n);
    return list;
}

std::string SectionName(IAudioEffect* effect, int group) {
    char section[kSectionLength] = {};
    return effect->GetNameEx(section, kSectionLength, group) ? section : "";
}

// Finds the chunk (a LIST of that type when list is set) among the chunks from the stream's position to
// the end of parent (or of the stream, end), stepping forward only: a size that wraps around cannot lead
// the search back to where it was.
bool FindChunk(HMMIO h, const MMCKINFO* parent, FOURCC id, bool list, LONG end, MMCKINFO* chunk) {
    std::int64_t limit = end;
    if (parent) limit = std::min<std::int64_t>(limit, std::int64_t{parent->dwDataOffset} + parent->cksize);
    for (;;) {
        MMCKINFO found = {};
        if (mmioDescend(h, &found, parent, 0) != MMSYSERR_NOERROR) return false;
        if (list ? found.ckid == FOURCC_LIST && found.fccType == id : found.ckid == id) {
            *chunk = found;
            return true;
        }
        const std::int64_t next = std::int64_t{found.dwDataOffset} + found.cksize + (found.cksize & 1);
        if (next >= limit || mmioSeek(h, static_cast<LONG>(next), SEEK_SET) != next) return false;
    }
}

bool HasSection(const std::string& file, const std::string& section) {
    std::vector<char> keys(32767);
    return GetPrivateProfileSectionA(section.c_str(), keys.data(), static_cast<DWORD>(keys.size()),
                                     file.c_str()) > 0;
}

} // namespace

std::string SaveSettingsRIFF(IAudioEffect* effect, const std::string& path) {
    CMmioFile file(path, MMIO_CREATE | MMIO_READWRITE);
    if (!file.Handle()) return "cannot create the settings file " + Quoted(path);
    const int saved = effect->SaveRIFF(file.Handle(), false, kRecordVersion);
    if (!file.Close() || saved != 1) return "cannot save the settings to " + Quoted(path);
    return "";
}

std::string LoadSettingsRIFF(IAudioEffect* effect, const std::string& path) {
    CMmioFile file(path, MMIO_READ);
    if (!file.Handle()) return "cannot open the settings file " + Quoted(path);
    HMMIO h = file.Handle();
    const std::string where = " in " + Quoted(path);
    const LONG end = mmioSeek(h, 0, SEEK_END);
    MMCKINFO record = {};
    if (end < 0 || mmioSeek(h, 0, SEEK_SET) != 0 ||
        !FindChunk(h, nullptr, mmioFOURCC('A', 'F', 'X', 'E'), true, end, &record))
        return "no effect record (LIST \"AFXE\")" + where;
    // The reader takes a record without its data for one without parameters: a cut file must not pass.
    if (static_cast<std::int64_t>(end) < std::int64_t{record.dwDataOffset} + record.cksize ||
        mmioSeek(h, static_cast<LONG>(record.dwDataOffset + sizeof(FOURCC)), SEEK_SET) < 0)
        return "the effect record is cut short" + where;
    MMCKINFO chunk = {};
    if (!FindChunk(h, &record, mmioFOURCC('F', 'X', 'H', 'D'), false, end, &chunk))
        return "the effect record has no header (\"FXHD\")" + where;
    AudioEffectRIFFHeader header = {};
    header.guiX = header.guiY = AE_POSITION_UNSET;
    const LONG size = static_cast<LONG>(std::min<DWORD>(chunk.cksize, sizeof header));
    if (size < kHeaderIdEnd || mmioRead(h, reinterpret_cast<char*>(&header), size) != size ||
        mmioAscend(h, &chunk, 0) != MMSYSERR_NOERROR)
        return "the effect record's header is cut short" + where;
    const int stored = header.effectId & kRecordIdMask;
    const int id = effect->GetEffectID(false);
    if (stored != id)
        return "the file holds the settings of effect " + std::to_string(stored) + ", not of effect " +
               std::to_string(id) + where;
    // A chain's record brings its members: they replace the ones it has.
    if (IsChain(effect)) effect->RemoveAllEffects(false);
    effect->SetStoredVersion(header.version);
    if (effect->LoadRIFF(h, &record, &header) != 1) return "the effect cannot load the settings" + where;
    if (IsChain(effect) && effect->GetEffectCountEx() != header.count)
        return "the chain's record holds " + std::to_string(header.count) + " members, " +
               std::to_string(effect->GetEffectCountEx()) + " of them loaded" + where;
    return "";
}

std::string SaveSettingsINI(IAudioEffect* effect, const std::string& path) {
    const std::string full = FullPath(path);
    if (full.empty()) return "bad settings file name " + Quoted(path);
    for (const auto& e : INIEffects(effect))
        if (e.first->SaveINI(full.c_str(), e.second, 0) != 1)
            return "cannot save the settings of " + Quoted(e.first->GetName()) + " to " + Quoted(path);
    return "";
}

std::string LoadSettingsINI(IAudioEffect* effect, const std::string& path) {
    const std::string full = FullPath(path);
    if (full.empty() || GetFileAttributesA(full.c_str()) == INVALID_FILE_ATTRIBUTES)
        return "cannot open the settings file " + Quoted(path);
    const auto effects = INIEffects(effect);
    // Every section must be there before anything loads: a missing key would restore a default.
    for (const auto& e : effects) {
        const std::string section = SectionName(e.first, e.second);
        if (section.empty() || !HasSection(full, section))
            return "no section [" + section + "] in " + Quoted(path);
    }
    for (const auto& e : effects)
        if (e.first->LoadINI(full.c_str(), e.second, 0) != 1)
            return "cannot load the settings of " + Quoted(e.first->GetName()) + " from " + Quoted(path);
    return "";
}
