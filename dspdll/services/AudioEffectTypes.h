// Records, constants and forward declarations shared by the effect interface and its host.
#pragma once

#include "platform/WinCommon.h"

#include <climits>
#include <cstddef>
#include <cstdint>

class IAudioEffect;
class IAudioEffectHost;
class CWnd;
class CAEChannelBuffer;
class CAEDataBuffer;
class CAudioParameter;
class CAudioFloatParameter;
class CAudioParameterBuffer;
class CAFXPresetUI;
struct AudioEffectPreset;
struct AudioEffectGUIRequest; // 72-byte editor request record of ShowGUI
struct AudioEffectMenuTable;  // parameter-menu table owned by the caller

// Results of the effect operations; 0 or positive is success.
enum AudioEffectResult : int {
    AE_OK = 0,
    AE_ERR_FAILED = -1,
    AE_ERR_ARGUMENT = -2,
    AE_ERR_NULL = -3,
    AE_ERR_NOTREADY = -4,
    AE_ERR_EXISTS = -5,
    AE_ERR_STATE = -6,
    AE_ERR_NOMEMBER = -7,
    AE_ERR_LAYOUT = -8,
    AE_ERR_NAME = -11,
    AE_ERR_ARRAY = -12,
    AE_ERR_TRANSPORT = -14,
    AE_ERR_SHORTINPUT = -15,
    AE_ERR_VALUE = -16,
    AE_ERR_RESERVEDID = -17,
    AE_ERR_NOTAVAILABLE = -21,
    AE_ERR_TRANSPORTKIND = -22,
    AE_ERR_TIMEOUT = -23,
    AE_OK_REREAD = 5,   // data buffers to be re-read
    AE_OK_READY = 9,    // resources ready
    AE_OK_HOOK = 10,    // hook done
    AE_OK_MARKED = 11,  // change marked
    AE_OK_ACQUIRED = 12 // already acquired
};

// Delay members without a value.
constexpr int AE_DELAY_UNKNOWN = -4;
// Editor position coordinate without a value.
constexpr int AE_POSITION_UNSET = INT_MIN;
inline bool IsPositionSet(int x, int y) {
    return x != AE_POSITION_UNSET && y != AE_POSITION_UNSET;
}
// Version answered by GetINIVersion.
constexpr int AE_INI_VERSION = 9900;

// States (the low byte of the state word).
enum AudioEffectState : int {
    EFFECT_STATE_UNKNOWN = 0,
    EFFECT_CLOSED = 1,
    EFFECT_OPENED = 2,
    EFFECT_CALC = 6,
    EFFECT_CALC_ASYNCH = 7
};
constexpr int EFFECT_STATE_MASK = 0xFF;
constexpr int EFFECT_STATE_MAX = 10; // SetState stores 0 for anything above

// State flags; the low byte is never a flag.
constexpr int EFFECT_GLOBAL_PLAYING = 0x100;
constexpr int EFFECT_LOCAL_PLAYING = 0x200;
constexpr int EFFECT_PROCESSING_OPEN = 0x400;
constexpr int EFFECT_PROCESSING_STARTED = 0x800;
constexpr int EFFECT_WAS_RESETED = 0x1000;
constexpr int EFFECT_DEFAULT = 0x2000;
constexpr int EFFECT_HAS_ASYNCH_FILL_FUNC = 0x4000;
constexpr int EFFECT_CHANGED = 0x8000;
constexpr int EFFECT_RESERVED_10000 = 0x10000; // cleared by LocalPlayStart, set by nobody here
constexpr int EFFECT_MEMBER_RESTART = 0x20000;
constexpr int EFFECT_RESOURCES_READY = 0x40000;
constexpr int EFFECT_BUSY = 0x80000;
constexpr int EFFECT_RESYNC = 0x200000;
constexpr int EFFECT_IDLE_WHILE_BYPASSED = 0x400000;
constexpr int EFFECT_RIFF_LOADING = 0x800000;
constexpr int EFFECT_RELEASING = 0x1000000;
constexpr int EFFECT_RELEASE_DEFERRED = 0x2000000;
constexpr int EFFECT_RESYNC_REQUEST = 0x4000000;
constexpr int EFFECT_RESERVED_8000000 = 0x8000000; // cleared by LocalPlayStart, set by nobody here
constexpr int EFFECT_FILLING_DELAY = 0x10000000;
constexpr int EFFECT_ACQUIRED = 0x20000000;
constexpr int EFFECT_STARTING = 0x40000000;
constexpr int EFFECT_SUSPENDED = INT_MIN; // 0x80000000

// Transport kinds: bits 4 to 7 of AudioEffectFormat::flags.
constexpr std::uint32_t AE_TRANSPORT_FLOAT = 0x10;          // float samples passed directly
constexpr std::uint32_t AE_TRANSPORT_INPLACE = 0x20;        // processed in the caller's buffer
constexpr std::uint32_t AE_TRANSPORT_BUFFERED = 0x40;       // collected in input data buffers
constexpr std::uint32_t AE_TRANSPORT_BUFFERED_DELAY = 0x80; // the same with delay compensation
constexpr std::uint32_t AE_TRANSPORT_MASK = 0xF0;
// Further bits of AudioEffectFormat::flags.
constexpr std::uint32_t AE_FORMAT_APPLY = 0x400;        // apply the format when the effect is created
constexpr std::uint32_t AE_FORMAT_MULTICHANNEL = 0x800; // multichannel processing

// Layout codes (one byte, 4 to 7).
constexpr int AE_LAYOUT_FLOAT = 0x1;  // else 16-bit samples
constexpr int AE_LAYOUT_STEREO = 0x2; // else mono
constexpr int AE_LAYOUT_BASE = 0x4;   // always set
constexpr int AE_LAYOUT_SHORT_MONO = 4;
constexpr int AE_LAYOUT_FLOAT_MONO = 5;
constexpr int AE_LAYOUT_SHORT_STEREO = 6;
constexpr int AE_LAYOUT_FLOAT_STEREO = 7;

// Effect kinds answered by GetEffectKind.
constexpr int AE_KIND_PLAIN = 0;
constexpr int AE_KIND_WRAPPER = 1;
constexpr int AE_KIND_CHAIN = 2;
constexpr int AE_KIND_SUBCHAIN = 3;
constexpr int AE_KIND_GROUPER = 4;

// Operation codes of Lock and Unlock; they name the caller only.
// Switch word bits.
constexpr int AE_SWITCH_1 = 0x1;      // switch 1: the effect is set aside
constexpr int AE_SWITCH_BYPASS = 0x2; // bypassed (not active)

constexpr int AE_LOCK_PARTNER = 0; // also LinkPartner, ApplyDataBuffers, the source of CopySettings
constexpr int AE_LOCK_RELEASE = 2;
constexpr int AE_LOCK_CLONE = 3;
constexpr int AE_LOCK_GLOBAL_PLAY_START = 4;
constexpr int AE_LOCK_GLOBAL_PLAY_STOP = 5;
constexpr int AE_LOCK_LOCAL_PLAY_START = 6;
constexpr int AE_LOCK_LOCAL_PLAY_STOP = 7;
constexpr int AE_LOCK_PARTNER_TAKE = 13;
constexpr int AE_LOCK_PARTNER_COMMAND = 14;
constexpr int AE_LOCK_PARTNER_STORE = 15;
constexpr int AE_LOCK_DETACH_PARTNER = 16;
constexpr int AE_LOCK_SET_SWITCHES = 25;
constexpr int AE_LOCK_SET_ACTIVE = 26;
constexpr int AE_LOCK_SET_SWITCH1 = 27;
constexpr int AE_LOCK_COPY_SETTINGS = 28;
constexpr int AE_LOCK_CHAIN_RELEASE = 101;
constexpr int AE_LOCK_CHAIN_CLONE = 102;
constexpr int AE_LOCK_CHAIN_GLOBAL_PLAY_START = 103;
constexpr int AE_LOCK_CHAIN_LAYOUTS = 105; // SetupLayouts and LocalPlayStart
constexpr int AE_LOCK_CHAIN_PROCESS = 107;
constexpr int AE_LOCK_CHAIN_INSERT = 110;
constexpr int AE_LOCK_CHAIN_REMOVE = 111;
constexpr int AE_LOCK_CHAIN_FIND_FIRST = 112;
constexpr int AE_LOCK_CHAIN_FIND_NEXT = 113;
constexpr int AE_LOCK_CHAIN_REMOVE_ALL = 114;
constexpr int AE_LOCK_CHAIN_SET_SWITCHES = 118;
constexpr int AE_LOCK_CHAIN_SET_ACTIVE = 119; // SetActive and CallOnHook252
constexpr int AE_LOCK_CHAIN_SET_SWITCH1 = 120;
constexpr int AE_LOCK_CHAIN_CHANGED_FLAG = 123;
constexpr int AE_LOCK_CHAIN_RESTORE_ACTIVE = 126;
constexpr int AE_LOCK_CHAIN_RESTORE_SWITCH1 = 127;
constexpr int AE_LOCK_CHAIN_REPLACE = 129;
constexpr int AE_LOCK_CHAIN_MOVE = 130;

// Format and creation record (56 bytes, crosses the host boundary).
struct AudioEffectFormat {
    std::uint32_t flags;        // transport kind in bits 4 to 7, AE_FORMAT_APPLY, AE_FORMAT_MULTICHANNEL
    std::int32_t blockBytes;    // -1 when unset
    std::int32_t maxBlockBytes; // -1 when unset
    std::int32_t sampleRate;    // 0 or less when unset
    std::int32_t channels;
    std::uint8_t blockKind;
    std::uint8_t reserved21;
    std::uint8_t prepareOnPlay;
    std::uint8_t layout;
    std::int32_t threadIndex; // host thread of the last processing call
    std::int32_t mode;        // -1 when unset
    std::uint8_t monoSource;
    std::uint8_t reserved33[7];
    IAudioEffectHost* host;
    std::uint32_t ownerWord; // kept by the effect in SetFormat
    std::uint32_t reserved52;
};
static_assert(sizeof(AudioEffectFormat) == 56, "AudioEffectFormat size");
static_assert(offsetof(AudioEffectFormat, flags) == 0, "flags");
static_assert(offsetof(AudioEffectFormat, blockBytes) == 4, "blockBytes");
static_assert(offsetof(AudioEffectFormat, maxBlockBytes) == 8, "maxBlockBytes");
static_assert(offsetof(AudioEffectFormat, sampleRate) == 12, "sampleRate");
static_assert(offsetof(AudioEffectFormat, channels) == 16, "channels");
static_assert(offsetof(AudioEffectFormat, blockKind) == 20, "blockKind");
static_assert(offsetof(AudioEffectFormat, reserved21) == 21, "reserved21");
static_assert(offsetof(AudioEffectFormat, prepareOnPlay) == 22, "prepareOnPlay");
static_assert(offsetof(AudioEffectFormat, layout) == 23, "layout");
static_assert(offsetof(AudioEffectFormat, threadIndex) == 24, "threadIndex");
static_assert(offsetof(AudioEffectFormat, mode) == 28, "mode");
static_assert(offsetof(AudioEffectFormat, monoSource) == 32, "monoSource");
static_assert(offsetof(AudioEffectFormat, reserved33) == 33, "reserved33");
static_assert(offsetof(AudioEffectFormat, host) == 40, "host");
static_assert(offsetof(AudioEffectFormat, ownerWord) == 48, "ownerWord");
static_assert(offsetof(AudioEffectFormat, reserved52) == 52, "reserved52");

// Frees the data block of a fill-source record.
typedef void (*AudioEffectFreeFunc)(void* data);

// Fill-source type whose data is {source effect, requesting effect}.
constexpr int AE_FILLSOURCE_EFFECT = 5;

// Fill-source record of the pull mode (32 bytes).
struct AudioEffectFillSource {
    std::int32_t type;
    void* data;
    std::int32_t dataSize; // 16 for AE_FILLSOURCE_EFFECT
    AudioEffectFreeFunc freeData;
};
static_assert(sizeof(AudioEffectFillSource) == 32, "AudioEffectFillSource size");
static_assert(offsetof(AudioEffectFillSource, type) == 0, "type");
static_assert(offsetof(AudioEffectFillSource, data) == 8, "data");
static_assert(offsetof(AudioEffectFillSource, dataSize) == 16, "dataSize");
static_assert(offsetof(AudioEffectFillSource, freeData) == 24, "freeData");

struct AudioEffectFillState;
// The pull-mode fill function.
typedef int (*AudioEffectFillFunc)(AudioEffectFillState* state);

constexpr int AE_FILLSTATE_VERSION = 1001;
constexpr int AE_FILLSTATE_SIZE = 520;

// Fill-state record of the pull mode (520 bytes; host service 7 may provide it).
struct AudioEffectFillState {
    std::int32_t version; // AE_FILLSTATE_VERSION
    std::int32_t size;    // AE_FILLSTATE_SIZE
    AudioEffectFillSource* source;
    IAudioEffectHost* host;
    std::int32_t inputLayout;
    std::uint8_t reserved28[4];
    AudioEffectFillFunc fillFunction;
    std::uint8_t reserved40[12];
    std::int32_t bufferMode; // 1 with an intermediate buffer
    std::uint8_t reserved56[48];
    void* listHead[3];
    std::uint8_t reserved128[4];
    std::int32_t listCount;
    std::uint8_t reserved136[216];
    void* destination;      // buffer of the current pull
    std::int32_t byteCount; // bytes to deliver, in the input layout
    std::uint8_t reserved364[52];
    void* bufferSizeCallback; // optional: intermediate buffer size in samples
    std::uint8_t reserved424[12];
    std::int32_t is16Bit;
    std::int32_t isFloat;
    std::uint8_t reserved444[36];
    std::int64_t startPosition;
    std::uint8_t reserved488[16];
    std::int32_t flags; // bit 0 cleared when a seek stops a local play
    std::int32_t userWord;
    std::uint8_t reserved512[8];
};
static_assert(sizeof(AudioEffectFillState) == 520, "AudioEffectFillState size");
static_assert(offsetof(AudioEffectFillState, version) == 0, "version");
static_assert(offsetof(AudioEffectFillState, size) == 4, "size");
static_assert(offsetof(AudioEffectFillState, source) == 8, "source");
static_assert(offsetof(AudioEffectFillState, host) == 16, "host");
static_assert(offsetof(AudioEffectFillState, inputLayout) == 24, "inputLayout");
static_assert(offsetof(AudioEffectFillState, fillFunction) == 32, "fillFunction");
static_assert(offsetof(AudioEffectFillState, bufferMode) == 52, "bufferMode");
static_assert(offsetof(AudioEffectFillState, listHead) == 104, "listHead");
static_assert(offsetof(AudioEffectFillState, listCount) == 132, "listCount");
static_assert(offsetof(AudioEffectFillState, destination) == 352, "destination");
static_assert(offsetof(AudioEffectFillState, byteCount) == 360, "byteCount");
static_assert(offsetof(AudioEffectFillState, bufferSizeCallback) == 416, "bufferSizeCallback");
static_assert(offsetof(AudioEffectFillState, is16Bit) == 436, "is16Bit");
static_assert(offsetof(AudioEffectFillState, isFloat) == 440, "isFloat");
static_assert(offsetof(AudioEffectFillState, startPosition) == 480, "startPosition");
static_assert(offsetof(AudioEffectFillState, flags) == 504, "flags");
static_assert(offsetof(AudioEffectFillState, userWord) == 508, "userWord");

// Effect-information record filled by GetEffectInfo (host memory).
struct AudioEffectInfo {
    const char* name;
    std::int32_t effectId;
    std::uint8_t floatBlocks; // capability 0x1
    std::uint8_t signalHook;  // capability 0x2
    std::uint8_t editor;      // capability 0x4
    std::uint8_t reserved15;
    std::uint32_t switches;
    std::int32_t state;
    std::int32_t sampleRate;
    std::int32_t channels; // property 2
    std::int32_t reserved32;
    std::uint8_t dataBuffers; // low byte of property 12
    std::uint8_t reserved37[3];
};
static_assert(sizeof(AudioEffectInfo) == 40, "AudioEffectInfo size");
static_assert(offsetof(AudioEffectInfo, name) == 0, "name");
static_assert(offsetof(AudioEffectInfo, effectId) == 8, "effectId");
static_assert(offsetof(AudioEffectInfo, floatBlocks) == 12, "floatBlocks");
static_assert(offsetof(AudioEffectInfo, signalHook) == 13, "signalHook");
static_assert(offsetof(AudioEffectInfo, editor) == 14, "editor");
static_assert(offsetof(AudioEffectInfo, switches) == 16, "switches");
static_assert(offsetof(AudioEffectInfo, state) == 20, "state");
static_assert(offsetof(AudioEffectInfo, sampleRate) == 24, "sampleRate");
static_assert(offsetof(AudioEffectInfo, channels) == 28, "channels");
static_assert(offsetof(AudioEffectInfo, reserved32) == 32, "reserved32");
static_assert(offsetof(AudioEffectInfo, dataBuffers) == 36, "dataBuffers");

// Delay record of QueryDelay and QueryDelayHook.
struct AudioEffectDelayRecord {
    std::int32_t delay;       // AE_DELAY_UNKNOWN when none
    std::int32_t secondDelay; // AE_DELAY_UNKNOWN when none
    std::uint8_t status;
    std::uint8_t reserved9[3];
};
static_assert(sizeof(AudioEffectDelayRecord) == 12, "AudioEffectDelayRecord size");
static_assert(offsetof(AudioEffectDelayRecord, delay) == 0, "delay");
static_assert(offsetof(AudioEffectDelayRecord, secondDelay) == 4, "secondDelay");
static_assert(offsetof(AudioEffectDelayRecord, status) == 8, "status");

// Rate record handed to CalcFloatBlock and used when data buffers consume a block.
struct AudioEffectRateRecord {
    float ratio;  // 1.0 consumes what was processed
    float offset; // 0.0
    std::uint8_t consumeAll;
    std::uint8_t reserved9[3];
};
static_assert(sizeof(AudioEffectRateRecord) == 12, "AudioEffectRateRecord size");
static_assert(offsetof(AudioEffectRateRecord, ratio) == 0, "ratio");
static_assert(offsetof(AudioEffectRateRecord, offset) == 4, "offset");
static_assert(offsetof(AudioEffectRateRecord, consumeAll) == 8, "consumeAll");

// Partner record (32 bytes); command 11 hands it to another effect.
struct AudioEffectPartner {
    IAudioEffect* partner;   // the replaced effect, referenced
    IAudioEffect* chain;     // chain of the exchange, referenced, or null
    IAudioEffect** hostSlot; // the host's effect pointer, or null
    std::uint8_t releasable; // Clone with flag 0x20 may release it
    std::uint8_t reserved25[7];
};
static_assert(sizeof(AudioEffectPartner) == 32, "AudioEffectPartner size");
static_assert(offsetof(AudioEffectPartner, partner) == 0, "partner");
static_assert(offsetof(AudioEffectPartner, chain) == 8, "chain");
static_assert(offsetof(AudioEffectPartner, hostSlot) == 16, "hostSlot");
static_assert(offsetof(AudioEffectPartner, releasable) == 24, "releasable");

// "FXHD" header of a RIFF effect record (36 bytes; LoadRIFF reads the first 32).
struct AudioEffectRIFFHeader {
    std::int32_t version;
    std::int32_t reserved4;
    std::int32_t count;    // parameters, or saved members of a chain
    std::int32_t effectId; // bit 0x10000000: created for multichannel processing
    std::uint32_t switches;
    std::uint32_t capabilities;
    std::int32_t guiX; // AE_POSITION_UNSET when not recorded
    std::int32_t guiY;
    std::uint32_t interfaceVersion;
};
static_assert(sizeof(AudioEffectRIFFHeader) == 36, "AudioEffectRIFFHeader size");
static_assert(offsetof(AudioEffectRIFFHeader, version) == 0, "version");
static_assert(offsetof(AudioEffectRIFFHeader, reserved4) == 4, "reserved4");
static_assert(offsetof(AudioEffectRIFFHeader, count) == 8, "count");
static_assert(offsetof(AudioEffectRIFFHeader, effectId) == 12, "effectId");
static_assert(offsetof(AudioEffectRIFFHeader, switches) == 16, "switches");
static_assert(offsetof(AudioEffectRIFFHeader, capabilities) == 20, "capabilities");
static_assert(offsetof(AudioEffectRIFFHeader, guiX) == 24, "guiX");
static_assert(offsetof(AudioEffectRIFFHeader, guiY) == 28, "guiY");
static_assert(offsetof(AudioEffectRIFFHeader, interfaceVersion) == 32, "interfaceVersion");

constexpr int AE_MAX_CHANNELS = 32;

// One channel of the channel map.
struct AudioEffectChannelEntry {
    std::int32_t tag;   // 1000
    std::int32_t flags; // 0x1 selected, 0x2 solo, 0x4 switch 1
    std::int32_t group; // index of the group's first channel
    float level;        // peak of the last processed block
};
static_assert(sizeof(AudioEffectChannelEntry) == 16, "AudioEffectChannelEntry size");
static_assert(offsetof(AudioEffectChannelEntry, tag) == 0, "tag");
static_assert(offsetof(AudioEffectChannelEntry, flags) == 4, "flags");
static_assert(offsetof(AudioEffectChannelEntry, group) == 8, "group");
static_assert(offsetof(AudioEffectChannelEntry, level) == 12, "level");

// Channel map of the channel grouper (528 bytes, exchanged with the host).
struct AudioEffectChannelMap {
    std::int32_t tag;      // 1000
    std::int32_t capacity; // 32
    std::int32_t count;    // 0 to 32
    std::int32_t reserved; // copied along with the count
    AudioEffectChannelEntry channels[AE_MAX_CHANNELS];
};
static_assert(sizeof(AudioEffectChannelMap) == 528, "AudioEffectChannelMap size");
static_assert(offsetof(AudioEffectChannelMap, tag) == 0, "tag");
static_assert(offsetof(AudioEffectChannelMap, capacity) == 4, "capacity");
static_assert(offsetof(AudioEffectChannelMap, count) == 8, "count");
static_assert(offsetof(AudioEffectChannelMap, reserved) == 12, "reserved");
static_assert(offsetof(AudioEffectChannelMap, channels) == 16, "channels");

// Group-info record of the channel grouper (the info record of a channel buffer).
struct AudioEffectGroupInfo {
    std::int32_t tag;      // 1000
    std::int32_t capacity; // 32
    std::int32_t count;
    std::int32_t reserved;
    std::uint8_t area1[1024];
    std::uint8_t area2[128];
    float values[AE_MAX_CHANNELS];
};
static_assert(sizeof(AudioEffectGroupInfo) == 1296, "AudioEffectGroupInfo size");
static_assert(offsetof(AudioEffectGroupInfo, tag) == 0, "tag");
static_assert(offsetof(AudioEffectGroupInfo, capacity) == 4, "capacity");
static_assert(offsetof(AudioEffectGroupInfo, count) == 8, "count");
static_assert(offsetof(AudioEffectGroupInfo, reserved) == 12, "reserved");
static_assert(offsetof(AudioEffectGroupInfo, area1) == 16, "area1");
static_assert(offsetof(AudioEffectGroupInfo, area2) == 1040, "area2");
static_assert(offsetof(AudioEffectGroupInfo, values) == 1168, "values");

// Preset-menu record that the host hands to DoGroupPresetMenu; the menu text runs on to its zero.
struct AudioEffectGroupPresetMenu {
    std::uint8_t reserved0[8];
    INT_PTR layoutHandle;
    char drive[3];
    char directory[256];
    char extension[256]; // without the point, may hold the "??" placeholder
    char menuText[1];    // zero-terminated, of any length
};
static_assert(offsetof(AudioEffectGroupPresetMenu, layoutHandle) == 8, "layoutHandle");
static_assert(offsetof(AudioEffectGroupPresetMenu, drive) == 16, "drive");
static_assert(offsetof(AudioEffectGroupPresetMenu, directory) == 19, "directory");
static_assert(offsetof(AudioEffectGroupPresetMenu, extension) == 275, "extension");
static_assert(offsetof(AudioEffectGroupPresetMenu, menuText) == 531, "menuText");
