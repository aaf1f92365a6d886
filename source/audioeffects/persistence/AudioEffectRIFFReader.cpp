// Chunk bounds and settings snapshots for the RIFF readers.
#include "source/audioeffects/persistence/AudioEffectRIFFReader.h"

#include <cstdint>

namespace {

const FOURCC kAFXD = mmioFOURCC('A', 'F', 'X', 'D');
constexpr int kCapKeptOnLoad = 0x1 | 0x2 | 0x4000 | 0x400000 | 0x1000000 | 0x4000000;

std::int64_t DataEnd(const MMCKINFO& chunk) {
    // Summed in 32 bits, offset 100 and cksize 0xFFFFFFF0 would wrap to 84 and seem to fit. In 64
    // bits such a chunk ends far past its parent.
    return static_cast<std::int64_t>(chunk.dwDataOffset) + chunk.cksize;
}

} // namespace

int ApplyLoadedCapabilities(IAudioEffect& effect, std::uint32_t stored) {
    if (stored == 0) return 1;
    const std::uint32_t own = static_cast<std::uint32_t>(effect.GetCapabilities());
    // With own bits 0x4023 and stored 0x11, the kept bits are 0x4003 less the stored 0x1, so
    // 0x4002. The effect ends with 0x4013 and its 0x20 is gone.
    const std::uint32_t kept = own & kCapKeptOnLoad & ~stored;
    effect.ClearCapabilities(-1);
    effect.SetCapabilities(static_cast<int>(kept | stored));
    return static_cast<std::uint32_t>(effect.GetCapabilities()) == (kept | stored) ? 1 : 0;
}

LONG RIFFStreamEnd(HMMIO hmmio) {
    const LONG here = mmioSeek(hmmio, 0, SEEK_CUR);
    if (here < 0) return -1;
    const LONG end = mmioSeek(hmmio, 0, SEEK_END);
    // If the old position cannot be reached again the end is not reported either, and
    // RIFFChunkFits then checks against the parent alone.
    if (mmioSeek(hmmio, here, SEEK_SET) != here) return -1;
    return end;
}

bool RIFFChunkFits(const MMCKINFO& chunk, const MMCKINFO& parent, LONG streamEnd) {
    if (DataEnd(chunk) > DataEnd(parent)) return false;
    return streamEnd < 0 || DataEnd(chunk) <= streamEnd;
}

namespace {
bool ChildrenFit(HMMIO hmmio, const MMCKINFO& list, LONG streamEnd, int depth) {
    MMCKINFO child = {};
    while (mmioDescend(hmmio, &child, &list, 0) == MMSYSERR_NOERROR) {
        if (!RIFFChunkFits(child, list, streamEnd)) return false;
        // The depth falls by one per nested list, which bounds the recursion. With maxDepth 1 the
        // list may hold lists, but a list inside those is refused.
        if (child.ckid == FOURCC_LIST && (depth <= 0 || !ChildrenFit(hmmio, child, streamEnd, depth - 1)))
            return false;
        if (mmioAscend(hmmio, &child, 0) != MMSYSERR_NOERROR) return false;
    }
    return true;
}
} // namespace

bool RIFFTreeFits(HMMIO hmmio, const MMCKINFO& list, LONG streamEnd, int maxDepth) {
    const bool fits = ChildrenFit(hmmio, list, streamEnd, maxDepth);
    // The children start after the 4-byte list type at dwDataOffset. The seek is made after a
    // failed check too, since ChildrenFit stops wherever it found the fault.
    mmioSeek(hmmio, static_cast<LONG>(list.dwDataOffset + sizeof(FOURCC)), SEEK_SET);
    return fits;
}

RIFFDataList DescendRIFFDataList(HMMIO hmmio, const MMCKINFO& record, LONG streamEnd, MMCKINFO* data) {
    // A record that claims more than the stream holds was cut or damaged, whatever its data list says.
    if (streamEnd >= 0 && DataEnd(record) > streamEnd) return RIFF_DATA_DAMAGED;
    MMCKINFO parent = record;
    while (mmioDescend(hmmio, data, &parent, 0) == MMSYSERR_NOERROR) {
        // The bounds are tested before the type, so a damaged chunk ahead of the data list counts
        // as damage and is not skipped.
        if (!RIFFChunkFits(*data, record, streamEnd)) return RIFF_DATA_DAMAGED;
        if (data->ckid == FOURCC_LIST && data->fccType == kAFXD) return RIFF_DATA_FOUND;
        if (mmioAscend(hmmio, data, 0) != MMSYSERR_NOERROR) return RIFF_DATA_DAMAGED;
    }
    return RIFF_DATA_ABSENT;
}

bool CSettingsSnapshot::Take(CAudioEffect& effect) {
    try {
        const int count = effect.GetParameterCount(0, 0);
        for (int index = 0; index < count; ++index) {
            const int id = effect.GetParameterID(index);
            // Entries are added without clearing old ones, so a snapshot object serves for one
            // Take.
            m_parameters.push_back({id, effect.GetParameterValue(index, nullptr, 0, 0),
                                    effect.GetParameterTagByID(id), effect.GetParameterMarksByID(id)});
        }
    } catch (...) {
        return false;
    }
    bool ok = true;
    effect.LockParameterBuffers();
    int found = -1, size = -1;
    // The walk opens with -10, goes on with -9 and ends when found comes back as -1.
    for (void* data = effect.GetParameterBufferData(-10, &size, 0, &found, nullptr, 0); found != -1;
         data = effect.GetParameterBufferData(-9, &size, 0, &found, nullptr, 0)) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        try {
            m_buffers.push_back({found, bytes && size > 0 ? std::vector<unsigned char>(bytes, bytes + size)
                                                          : std::vector<unsigned char>()});
        } catch (...) {
            ok = false;
        }
        // Released before a failed copy ends the loop, so the fetched buffer is given back before
        // the lock is.
        effect.ReleaseParameterBuffer(-8);
        if (!ok) break;
    }
    effect.UnlockParameterBuffers();
    return ok;
}

void CSettingsSnapshot::Restore(CAudioEffect& effect) {
    for (const Parameter& p : m_parameters) {
        if (effect.GetParameterValueByID(p.id, nullptr, 0, 0) != p.value)
            effect.SetParameterValueByID(p.id, p.value, true, false, 0, 0);
        effect.SetParameterTagByID(p.id, p.tag);
        effect.SetParameterMarksByID(p.id, p.marks);
    }
    for (const Buffer& b : m_buffers) {
        if (!b.bytes.empty())
            effect.SetParameterBufferData(b.id, b.bytes.data(), static_cast<int>(b.bytes.size()), true);
    }
}
