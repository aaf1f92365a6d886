// RIFF effect records: LIST "AFXE" with "FXHD", LIST "AFXD" of "AFXP" chunks and LIST "FXUL" blocks.
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/persistence/AudioEffectRIFFReader.h"
#include "source/audioeffects/persistence/AudioEffectRIFFVersion.h"
#include "platform/WinModule.h"

#include "source/audioeffects/parameters/AudioParameter.h"
#include "source/audioeffects/parameters/AudioParameterBuffer.h"
#include "source/audioeffects/effect/AudioEffectVersion.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "source/audioeffects/lists/MRList.h"
#include "resources/resource.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

const FOURCC kAFXE = mmioFOURCC('A', 'F', 'X', 'E');
const FOURCC kFXHD = mmioFOURCC('F', 'X', 'H', 'D');
const FOURCC kAFXD = mmioFOURCC('A', 'F', 'X', 'D');
const FOURCC kAFXP = mmioFOURCC('A', 'F', 'X', 'P');
const FOURCC kFXUL = mmioFOURCC('F', 'X', 'U', 'L');
const FOURCC kFXUH = mmioFOURCC('F', 'X', 'U', 'H');
const FOURCC kFXUD = mmioFOURCC('F', 'X', 'U', 'D');

constexpr int kCapNotSaved = 0x2000;
constexpr int kCapEditorVisible = 0x8000;
constexpr int kCapMultichannelGrouper = 0x40000;
constexpr std::uint32_t kSwitchGUIVisible = 0x800;
constexpr std::int32_t kMultichannelIdBit = 0x10000000;

// strncpy adds no zero when a name fills the limit, so the last two bytes of the zeroed field end
// it: a name of 25 characters is stored as 18 characters and two zeros.
constexpr int kNameBytes = 18; // of the 20-byte name field

// "AFXP" (48 bytes).
struct AudioEffectRIFFParameter {
    std::int32_t id;
    char name[20];
    float min;
    float max;
    float defaultValue;
    float value;
    std::int32_t tag;
    std::int32_t marks;
};
// The struct goes to the stream as raw bytes, so its layout is the format: 4 + 20 + 4 * 4 + 4 + 4
// = 48. The value ends at 36 + 4 = 40, the length kShortestRIFFParameter asks for.
static_assert(sizeof(AudioEffectRIFFParameter) == 48, "AFXP size");
static_assert(offsetof(AudioEffectRIFFParameter, name) == 4, "name");
static_assert(offsetof(AudioEffectRIFFParameter, min) == 24, "min");
static_assert(offsetof(AudioEffectRIFFParameter, value) == 36, "value");
static_assert(offsetof(AudioEffectRIFFParameter, tag) == 40, "tag");
static_assert(offsetof(AudioEffectRIFFParameter, marks) == 44, "marks");

// "FXUH" (12 bytes).
struct AudioEffectRIFFBlockHeader {
    // The index given to GetExtraData for a user block, the buffer's own id for a parameter
    // buffer; type tells which.
    std::int32_t id;
    // Payload bytes without the pad byte that RIFF adds to odd lengths; must not exceed the cksize
    // of "FXUD".
    std::int32_t size;
    std::int32_t type;
};
static_assert(sizeof(AudioEffectRIFFBlockHeader) == 12, "FXUH size");

// Lies outside the buffer types: 2, 5 and 8 go to SetData, 3, 6 and 9 to SetDefaultData. A number
// in none of these groups is passed over on load without failing it.
constexpr int kBlockUser = 0;

bool IsBufferDataType(int type) {
    return type == 2 || type == 5 || type == 8;
}
bool IsBufferDefaultType(int type) {
    return type == 3 || type == 6 || type == 9;
}

bool WriteAll(HMMIO hmmio, const void* data, int size) {
    return mmioWrite(hmmio, static_cast<const char*>(data), size) == size;
}

} // namespace

void AskRIFFService(IAudioEffectHost* host) {
    if (host) host->GetService(AE_HOST_SERVICE_RIFF);
}

bool BeginRIFFRecord(HMMIO hmmio, const AudioEffectRIFFHeader& header, MMCKINFO* record, MMCKINFO* data) {
    *record = MMCKINFO();
    record->fccType = kAFXE;
    // The list starts with size 0 and mmioAscend fills in the real size, so EndRIFFRecord has to
    // follow a successful call of this function.
    if (mmioCreateChunk(hmmio, record, MMIO_CREATELIST) != MMSYSERR_NOERROR) return false;
    MMCKINFO chunk = {};
    chunk.ckid = kFXHD;
    *data = MMCKINFO();
    data->fccType = kAFXD;
    if (mmioCreateChunk(hmmio, &chunk, 0) != MMSYSERR_NOERROR || !WriteAll(hmmio, &header, sizeof header) ||
        mmioAscend(hmmio, &chunk, 0) != MMSYSERR_NOERROR ||
        mmioCreateChunk(hmmio, data, MMIO_CREATELIST) != MMSYSERR_NOERROR) {
        mmioAscend(hmmio, record, 0);
        return false;
    }
    return true;
}

bool EndRIFFRecord(HMMIO hmmio, MMCKINFO* record, MMCKINFO* data) {
    const bool ascended = mmioAscend(hmmio, data, 0) == MMSYSERR_NOERROR;
    // The record's own size is written on the way out: without it the record is not whole.
    const bool closed = mmioAscend(hmmio, record, 0) == MMSYSERR_NOERROR;
    return ascended && closed;
}

// The module that holds this code: the library itself, or a test program linked with it.
// Minor and major interface version, then the two numbers of string 400 (second, first).
std::uint32_t InterfaceVersionWord() {
    // From the lowest byte up: minor, major, second, first. Interface major 1, minor 2 and the
    // text "3,4" give 0x03040102.
    std::uint32_t word = static_cast<std::uint32_t>(DSPDLL_INTERFACE_MINOR & 0xFF) |
                         static_cast<std::uint32_t>(DSPDLL_INTERFACE_MAJOR & 0xFF) << 8;
    char text[64] = {};
    // LoadStringA returns 0 for a missing string. Then, or when two numbers cannot be read, the
    // upper 16 bits stay 0. Numbers above 255 keep their low byte: 300 becomes 44.
    if (LoadStringA(WinOwnModule(), IDS_MODULE_VERSION, text, sizeof text) > 0 && std::strchr(text, ',')) {
        unsigned int first = 0, second = 0;
        if (std::sscanf(text, "%u,%u", &first, &second) == 2)
            word |= (second & 0xFF) << 16 | (first & 0xFF) << 24;
    }
    return word;
}

// --- versions and hooks ---

int CAudioEffect::UpdateParameterData(bool /*save*/) { // 48
    return 1;
}

int CAudioEffect::GetStoredVersion() { // 109
    return m_nStoredVersion;
}

void CAudioEffect::SetStoredVersion(int version) { // 110
    m_nStoredVersion = version;
}

bool CAudioEffect::OnBeforeRIFFLoad() { // 113
    return false;
}

void* CAudioEffect::GetExtraData(int* size, int /*index*/) { // 299
    // The null ends the loop in SaveRIFFBody at index 0, so an effect without an override writes
    // no user blocks.
    if (size) *size = 0;
    return nullptr;
}

int CAudioEffect::OnLoadUserBlock(const void* data, int /*size*/, int /*id*/) { // 300
    // 0 means accepted; LoadRIFFUserList turns another result into a failed load. An effect
    // without an override therefore still loads records that hold user blocks.
    return data ? 0 : AE_ERR_NULL;
}

// --- writer ---

int CAudioEffect::SaveRIFF(HMMIO hmmio, bool saveAlternate, int version) { // 112
    // Tested before the stream, so an effect that is not to be saved reports success even with a
    // null hmmio.
    if (TestCapabilities(kCapNotSaved)) return 1;
    if (!hmmio) return 0;
    AskRIFFService(m_pHost);

    AudioEffectRIFFHeader header = {};
    header.version = version;
    // Parameters flagged AE_PARAM_NOT_STORED are counted here but get no chunk, so the count can
    // exceed the number of "AFXP" chunks. LoadRIFF goes by the chunks it meets, not by this
    // number.
    header.count = GetParameterCount(0, 0);
    header.effectId = GetEffectID(false);
    // The visible bit is dropped here and set again below if the GUI is visible now, so a stale
    // switch value does not reach the record.
    header.switches = static_cast<std::uint32_t>(GetSwitches()) & ~kSwitchGUIVisible;
    header.capabilities = static_cast<std::uint32_t>(GetCapabilities());
    header.guiX = AE_POSITION_UNSET;
    header.guiY = AE_POSITION_UNSET;
    if (HasBehaviour(0)) {
        SetGUIPosition(AE_POSITION_UNSET, AE_POSITION_UNSET);
        int x = AE_POSITION_UNSET, y = AE_POSITION_UNSET;
        GetGUIPos(&x, &y);
        header.guiX = x;
        header.guiY = y;
        if (IsGUIVisible(this)) header.switches |= kSwitchGUIVisible;
        // The capabilities are read again after the GUI calls, and the new reading counts only if
        // kCapEditorVisible is the one bit that changed. From 0x8001 to 0x1 the difference is
        // 0x8000 and 0x1 is saved; from 0x8001 to 0x3 it is 0x8002 and 0x8001 stays.
        const std::uint32_t now = static_cast<std::uint32_t>(GetCapabilities());
        if ((now ^ header.capabilities) == kCapEditorVisible) header.capabilities = now;
    }
    if (header.capabilities & kCapMultichannelGrouper) header.effectId |= kMultichannelIdBit;
    if (IsDspDllEffect()) header.interfaceVersion = InterfaceVersionWord();

    MMCKINFO record, data;
    if (!BeginRIFFRecord(hmmio, header, &record, &data)) return 0;
    const int body = SaveRIFFBody(hmmio, saveAlternate);
    // Runs even when the body failed, so that the stream leaves both lists and their sizes are
    // filled in.
    const bool closed = EndRIFFRecord(hmmio, &record, &data);
    if (body != 1) return 0;
    m_bModified = false;
    return closed ? 1 : 0;
}

int CAudioEffect::SaveRIFFBody(HMMIO hmmio, bool saveAlternate) { // 303
    int result = 1;
    const int count = GetParameterCount(0, 0);
    // Parameters stop at the first failure. The buffer loop below goes on after one and keeps the
    // 0 through &=, and the user blocks are then left out.
    for (int index = 0; index < count && result == 1; ++index)
        result = SaveRIFFParameter(hmmio, index) == 1 ? 1 : 0;

    if (m_pParameterBuffers) {
        LockParameterBuffers();
        for (CAudioParameterBuffer* b = m_pParameterBuffers->GetFirst(); b;
             b = m_pParameterBuffers->GetNext())
            result &= SaveRIFFBuffer(hmmio, b, saveAlternate) == 1 ? 1 : 0;
        UnlockParameterBuffers();
    }

    // Indices run upward until GetExtraData gives null or no size, so a gap hides the blocks
    // behind it.
    for (int index = 0; result == 1; ++index) {
        int size = 0;
        void* block = GetExtraData(&size, index);
        if (!block || size <= 0) break;
        result = SaveRIFFUserBlock(hmmio, block, size, index, kBlockUser) == 1 ? 1 : 0;
    }
    return result;
}

int CAudioEffect::SaveRIFFParameter(HMMIO hmmio, int index) { // 304
    if (TestParameterFlags(index, AE_PARAM_NOT_STORED)) return 1;
    AskRIFFService(m_pHost);
    const CAudioFloatParameter* parameter = ParameterAt(index);
    if (!parameter || !hmmio) return 0;
    AudioEffectRIFFParameter record = {};
    record.id = parameter->id;
    if (parameter->name) std::strncpy(record.name, parameter->name, kNameBytes);
    record.min = parameter->min;
    record.max = parameter->max;
    record.defaultValue = parameter->defaultValue;
    record.value = parameter->value;
    record.tag = parameter->tag;
    record.marks = parameter->marks;

    MMCKINFO chunk = {};
    chunk.ckid = kAFXP;
    if (mmioCreateChunk(hmmio, &chunk, 0) != MMSYSERR_NOERROR) return 0;
    const bool written = WriteAll(hmmio, &record, sizeof record);
    const bool ascended = mmioAscend(hmmio, &chunk, 0) == MMSYSERR_NOERROR;
    return written && ascended ? 1 : 0;
}

int CAudioEffect::SaveRIFFBuffer(HMMIO hmmio, CAudioParameterBuffer* buffer, bool saveAlternate) { // 305
    if (!buffer) return 0;
    if (buffer->GetBufferFlags() & AE_BUFFER_NOT_STORED) return 1;
    const bool alternate = saveAlternate && buffer->GetAlternateData() && buffer->GetAlternateSize() > 0;
    const void* block = alternate ? buffer->GetAlternateData() : buffer->GetDataBlock();
    const int size = alternate ? buffer->GetAlternateSize() : buffer->GetByteSize();
    // A buffer that is to be stored but has nothing to write returns 0, which fails the whole
    // save.
    if (!block || size <= 0) return 0;
    const int elementType = buffer->GetElementType();
    // Type 5 and text keep their number and other element types are written as float. On load this
    // number is compared with the buffer's own element type before the data is taken.
    const int type = elementType == AE_BUFFER_TYPE_5 || elementType == AE_BUFFER_TYPE_TEXT
                         ? elementType
                         : AE_BUFFER_TYPE_FLOAT;
    const int result = SaveRIFFUserBlock(hmmio, block, size, buffer->GetBufferID(), type);
    buffer->FreeAlternate();
    return result;
}

int CAudioEffect::SaveRIFFUserBlock(HMMIO hmmio, const void* data, int size, int id, int type) { // 306
    if (!data || size <= 0) return 0;
    AskRIFFService(m_pHost);
    if (!hmmio) return 0;
    // For a payload of 7 bytes, "FXUH" takes 8 + 12 = 20 and "FXUD" 8 + 7 + 1 = 16; with 4 for the
    // list type the list's cksize is 40. The pad byte comes from mmioAscend.
    MMCKINFO list = {};
    list.fccType = kFXUL;
    if (mmioCreateChunk(hmmio, &list, MMIO_CREATELIST) != MMSYSERR_NOERROR) return 0;
    bool ok = false;
    MMCKINFO head = {};
    head.ckid = kFXUH;
    if (mmioCreateChunk(hmmio, &head, 0) == MMSYSERR_NOERROR) {
        const AudioEffectRIFFBlockHeader header = {id, size, type};
        const bool written = WriteAll(hmmio, &header, sizeof header);
        ok = mmioAscend(hmmio, &head, 0) == MMSYSERR_NOERROR && written;
    }
    if (ok) {
        MMCKINFO payload = {};
        payload.ckid = kFXUD;
        ok = mmioCreateChunk(hmmio, &payload, 0) == MMSYSERR_NOERROR;
        if (ok) {
            const bool written = WriteAll(hmmio, data, size);
            ok = mmioAscend(hmmio, &payload, 0) == MMSYSERR_NOERROR && written;
        }
    }
    // The list is closed after a failed header or payload too, so that later chunks do not end up
    // inside it.
    const bool ascended = mmioAscend(hmmio, &list, 0) == MMSYSERR_NOERROR;
    return ok && ascended ? 1 : 0;
}

// --- reader ---

int CAudioEffect::LoadRIFF(HMMIO hmmio, MMCKINFO* parent, const AudioEffectRIFFHeader* header) { // 111
    if (!parent || !hmmio) return 0;
    AskRIFFService(m_pHost);

    // A record that runs past its list or the stream changes nothing; one without data (as other versions
    // may write) only brings its capabilities.
    const LONG streamEnd = RIFFStreamEnd(hmmio);
    MMCKINFO data = {};
    // The search starts at the stream's present position: the caller must have descended into the
    // parent and not yet passed its "AFXD" list.
    const RIFFDataList found = DescendRIFFDataList(hmmio, *parent, streamEnd, &data);
    if (found == RIFF_DATA_DAMAGED) return 0;
    if (found == RIFF_DATA_ABSENT) return ApplyLoadedCapabilities(*this, header ? header->capabilities : 0);
    CSettingsSnapshot snapshot;
    // Taken before the first child is read, so that a failure at a late chunk can undo what
    // earlier chunks set. Without a copy nothing is loaded.
    if (!snapshot.Take(*this)) return 0;
    bool ok = true;
    MMCKINFO child = {};
    while (ok && mmioDescend(hmmio, &child, &data, 0) == MMSYSERR_NOERROR) {
        if (!RIFFChunkFits(child, data, streamEnd)) {
            ok = false;
            break;
        }
        if (child.ckid == kAFXP) {
            int id = -1;
            // The length test has to come first: LoadRIFFParameter takes a size of 0 as a full
            // 48-byte record and would read past an empty chunk.
            ok = child.cksize >= kShortestRIFFParameter && LoadRIFFParameter(hmmio, child.cksize, &id) == 1;
        } else if (child.ckid == FOURCC_LIST && child.fccType == kFXUL) {
            ok = LoadRIFFUserList(hmmio, &child) == 1;
        }
        if (mmioAscend(hmmio, &child, 0) != MMSYSERR_NOERROR) ok = false;
    }
    if (mmioAscend(hmmio, &data, 0) != MMSYSERR_NOERROR) ok = false;
    if (!ok) {
        snapshot.Restore(*this);
        return 0;
    }

    // Capabilities are not part of the snapshot, so they change after the last step that can lead
    // to Restore.
    return ApplyLoadedCapabilities(*this, header ? header->capabilities : 0);
}

int CAudioEffect::LoadRIFFParameter(HMMIO hmmio, DWORD chunkSize, int* id) { // 301
    AskRIFFService(m_pHost);
    if (id) *id = -1;
    if (!hmmio) return 0;
    // Shorter than the value: not a parameter record.
    if (chunkSize != 0 && chunkSize < kShortestRIFFParameter) return 0;
    AudioEffectRIFFParameter record = {};
    // A chunk of 40 bytes leaves tag and marks at 0 and one of 44 leaves marks at 0. Of a chunk of
    // 60, 48 are read and LoadRIFF's ascend passes over the rest.
    const LONG wanted = chunkSize != 0 && chunkSize < sizeof record ? static_cast<LONG>(chunkSize)
                                                                    : static_cast<LONG>(sizeof record);
    if (mmioRead(hmmio, reinterpret_cast<HPSTR>(&record), wanted) != wanted) return 0;
    if (id) *id = record.id;
    // Negative ids, ids for which the effect has no range and parameters that are not stored
    // return 1: the record is ignored and the load goes on.
    if (record.id < 0) return 1;
    float minValue = 0.0f, maxValue = 0.0f, defaultValue = 0.0f;
    if (!GetParameterRangeByID(record.id, &minValue, &maxValue, &defaultValue, 0, 0)) return 1;
    if (TestParameterFlagsByID(record.id, AE_PARAM_NOT_STORED)) return 1;
    // A value that is not a number never reaches the audio.
    const float value = std::isfinite(record.value) ? record.value : defaultValue;
    // The range in the record is not used, and the value is not clamped here. An equal value is
    // not set again, but tag and marks are written either way.
    if (GetParameterValueByID(record.id, nullptr, 0, 0) != value)
        SetParameterValueByID(record.id, value, true, true, 0, 0);
    SetParameterTagByID(record.id, record.tag);
    SetParameterMarksByID(record.id, record.marks);
    return 1;
}

int CAudioEffect::LoadRIFFUserList(HMMIO hmmio, MMCKINFO* listChunk) { // 302
    if (!listChunk || !hmmio) return 0;
    AskRIFFService(m_pHost);
    AudioEffectRIFFBlockHeader header = {};
    const LONG streamEnd = RIFFStreamEnd(hmmio);

    // Both chunks lie inside the list and the stream; the header holds its 12 bytes.
    MMCKINFO chunk = {};
    // Without a first chunk the header stays zero, and the size test further down accepts the list
    // as empty. A header longer than 12 bytes is allowed; the ascend passes over the extra ones.
    if (mmioDescend(hmmio, &chunk, listChunk, 0) == MMSYSERR_NOERROR) {
        if (chunk.ckid != kFXUH || chunk.cksize < sizeof header ||
            !RIFFChunkFits(chunk, *listChunk, streamEnd))
            return 0;
        if (mmioRead(hmmio, reinterpret_cast<HPSTR>(&header), sizeof header) != sizeof header) return 0;
        if (mmioAscend(hmmio, &chunk, 0) != MMSYSERR_NOERROR) return 0;
    }

    // A header that announces a payload needs it.
    MMCKINFO payload = {};
    if (mmioDescend(hmmio, &payload, listChunk, 0) != MMSYSERR_NOERROR) return header.size == 0 ? 1 : 0;
    if (payload.ckid != kFXUD || !RIFFChunkFits(payload, *listChunk, streamEnd)) return 0;
    // The stated size must fit the payload chunk; otherwise the block is skipped.
    if (header.size < 0 || static_cast<DWORD>(header.size) > payload.cksize) {
        mmioAscend(hmmio, &payload, 0);
        return 0;
    }
    std::vector<char> data;
    // The size is no larger than the payload chunk, which was found to fit its list. If memory
    // still runs out, the exception is turned into a 0 so that LoadRIFF can put the old settings
    // back.
    try {
        data.resize(static_cast<size_t>(header.size));
    } catch (...) {
        mmioAscend(hmmio, &payload, 0);
        return 0;
    }
    if (header.size > 0 && mmioRead(hmmio, data.data(), header.size) != header.size) return 0;
    const bool ascended = mmioAscend(hmmio, &payload, 0) == MMSYSERR_NOERROR;
    // An empty payload is still a block: its handler gets a valid pointer and size 0.
    static const char kEmptyPayload = 0;
    const char* bytes = data.empty() ? &kEmptyPayload : data.data();

    bool ok = true;
    if (header.type == kBlockUser) {
        ok = OnLoadUserBlock(bytes, header.size, header.id) == 0;
    } else if (IsBufferDataType(header.type) || IsBufferDefaultType(header.type)) {
        CAudioParameterBuffer* buffer = FindParameterBuffer(header.id);
        // An unknown buffer, one that is not stored, a different element type or an empty payload
        // changes nothing and does not fail the load.
        if (buffer && !(buffer->GetBufferFlags() & AE_BUFFER_NOT_STORED) &&
            buffer->GetElementType() == header.type && header.size > 0) {
            if (IsBufferDataType(header.type))
                buffer->SetData(bytes, header.size, 0, 1, header.size != buffer->GetByteSize(), false);
            else
                buffer->SetDefaultData(bytes, header.size);
        }
        GiveBackParameterBuffer(buffer);
    }
    return ok && ascended ? 1 : 0;
}
