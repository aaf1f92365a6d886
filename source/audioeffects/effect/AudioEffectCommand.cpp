// The numbered command multiplexer of the effect, the rounding helper and the host-slot exchange.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/effect/AudioEffectCommand.h"
#include "source/audioeffects/parameters/AudioEffectPreset.h"
#include "source/audioeffects/parameters/AudioParameter.h"
#include "source/audioeffects/parameters/PresetMenu.h"
#include "dspdll/services/DllPath.h"
#include "platform/mfc/MfcEntry.h"

#include <climits>
#include <cmath>
#include <cstring>

namespace {

constexpr int kCapEditorVisible = 0x8000;
constexpr int kMarkSelected = 0x1;    // the one mark bit the host uses
constexpr int kHiddenQueryBit = 0x08; // commands 31 and 33: the caller hides the parameters
constexpr int kPresetMaskParameterID = 16649;
constexpr long long kPresetMaskMax = 65536;
constexpr int kFamilyTagFirstID = 148;
constexpr int kFamilyTagLastID = 152;
constexpr int kFamilyTagExtraID = 156;
constexpr int kMarkedStepsEffectID = 102;
constexpr int kMenuRecordBytes = 52;
constexpr std::uint32_t kOwnerValueShift = 16;

// Commands with a fixed answer.
constexpr INT_PTR kAnswerCommand16 = 64;
constexpr INT_PTR kAnswerCommand17 = 12;

// Menu request record of command 39 (52 bytes, only the fields read here).
#pragma pack(push, 4)
struct MenuRequestRecord {
    char tag[4]; // "FPM" and a zero byte
    std::uint8_t reserved4[4];
    IAudioEffect* effect;
    IAudioEffect* otherEffect;
    HMENU menu;
    std::int32_t firstId;
    std::int32_t lastId;
    std::int32_t listIndex;
    std::uint8_t reserved44[4];
    std::uint32_t options;
};
#pragma pack(pop)
static_assert(sizeof(MenuRequestRecord) == kMenuRecordBytes, "menu request record");
static_assert(offsetof(MenuRequestRecord, effect) == 8, "effect");
static_assert(offsetof(MenuRequestRecord, menu) == 24, "menu");
static_assert(offsetof(MenuRequestRecord, firstId) == 32, "firstId");
static_assert(offsetof(MenuRequestRecord, listIndex) == 40, "listIndex");
static_assert(offsetof(MenuRequestRecord, options) == 48, "options");

// x truncated toward zero, saturated at the int limits.
int TruncateToInt(double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

INT_PTR Int32Answer(int value) {
    return static_cast<INT_PTR>(value);
}
INT_PTR Int16Answer(int value) {
    return static_cast<INT_PTR>(static_cast<short>(value));
}

// Command 32: ids 11, 21, 31, ... carry marked steps in effect 102.
bool IsMarkedStepID(int id) {
    return id >= 11 && id % 10 == 1;
}

// The size argument of the buffer commands, limited to what an int holds.
int SizeArgument(long long n) {
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

} // namespace

int RoundToInt(double value) {
    return TruncateToInt(value >= 0.0 ? value + 0.5 : value - 0.5); // NaN stays NaN and answers 0
}

bool ExchangeSlotEffect(IAudioEffect** slot, IAudioEffect* newEffect, bool releaseOld) {
    if (!slot || !*slot || !newEffect) return false;
    IAudioEffect* old = *slot;

    AudioEffectFormat format = {};
    if (const AudioEffectFormat* oldFormat = old->GetFormat()) format = *oldFormat;
    int inputLayout = 0;
    int outputLayout = 0;
    if (old->GetProperty(4, &inputLayout) < 0) inputLayout = 0;
    if (old->GetProperty(5, &outputLayout) < 0) outputLayout = 0;
    const int flags = old->GetStateFlags();
    const bool globalPlaying = (flags & EFFECT_GLOBAL_PLAYING) != 0;
    const bool localPlaying = (flags & EFFECT_LOCAL_PLAYING) != 0;
    const bool asynchFill = (flags & EFFECT_HAS_ASYNCH_FILL_FUNC) != 0;

    if (inputLayout != 0) newEffect->SetProperty(4, inputLayout);
    if (outputLayout != 0) newEffect->SetProperty(5, outputLayout);
    if (globalPlaying) newEffect->GlobalPlayStart(&format);
    if (localPlaying && !asynchFill) newEffect->LocalPlayStart(0);
    old->UpdateGUI(newEffect);
    *slot = newEffect;
    if (localPlaying) {
        old->WaitWhileHostBusy();
        old->LocalPlayStop();
    }
    if (globalPlaying) old->GlobalPlayStop();
    if (releaseOld) old->Release(false);
    return true;
}

INT_PTR CAudioEffect::Command(int code, void* p1, void* p2, long long n, double x) { // 250
    const int n32 = static_cast<int>(static_cast<std::uint32_t>(n));
    const INT_PTR yes = reinterpret_cast<INT_PTR>(this);
    switch (code) {
    case 8:
        return Int32Answer(OnCheckReady(8, reinterpret_cast<INT_PTR>(p1), reinterpret_cast<INT_PTR>(p2)));
    case 9:
        return Int32Answer(FreeResources());
    case 10:
        return Int32Answer(OnHook265(10, reinterpret_cast<INT_PTR>(p1), reinterpret_cast<INT_PTR>(p2)));
    case 11:
        return reinterpret_cast<INT_PTR>(m_pPartner);
    case 12:
        m_pPartner = nullptr; // handed over through command 11; the taker owns it
        return 0;
    case 15:
        return PresetSearchCommand(p1, p2, n, x);
    case 16:
        return kAnswerCommand16;
    case 17:
        return kAnswerCommand17;
    case 18:
        return Int32Answer(FindParameterIndex(n32));
    case 19:
        return Int32Answer(GetParameterTagByID(n32));
    case 20:
        SetParameterTagByID(n32, TruncateToInt(x));
        return 0;
    case 21: {
        const CAudioFloatParameter* parameter = ParameterAt(n32);
        return parameter ? Int32Answer(parameter->tag) : 0;
    }
    case 22:
        AddParameterMarksByID(n32, kMarkSelected);
        return 0;
    case 23:
        if (CAudioFloatParameter* parameter = ParameterAt(n32)) parameter->marks |= kMarkSelected;
        return 0;
    case 24:
        ClearParameterMarksByID(n32, kMarkSelected);
        return 0;
    case 25:
        if (CAudioFloatParameter* parameter = ParameterAt(n32)) parameter->marks &= ~kMarkSelected;
        return 0;
    case 26:
        return Int32Answer(GetParameterMarksByID(n32));
    case 27: {
        const CAudioFloatParameter* parameter = ParameterAt(n32);
        return parameter ? Int32Answer(parameter->marks) : 0;
    }
    case 28:
        return Int32Answer(GetParameterFlagsByID(n32));
    case 29: {
        const CAudioFloatParameter* parameter = ParameterAt(n32);
        return parameter ? Int32Answer(parameter->flags) : 0;
    }
    case 30:
        return TestParameterMarksByID(n32, kMarkSelected) ? yes : 0;
    case 31: {
        const int b = RoundToInt(x);
        return TestParameterMarks(n32, kMarkSelected, b != 0 ? -1 : 0, b) ? yes : 0;
    }
    case 32:
        return GetEffectID(false) == kMarkedStepsEffectID && IsMarkedStepID(n32) ? yes : 0;
    case 33:
        if (RoundToInt(x) & kHiddenQueryBit) return 0;
        return GetEffectID(false) == kMarkedStepsEffectID && IsMarkedStepID(GetParameterID(n32)) ? yes : 0;
    case 34:
        m_nBlockSizeHint = n32;
        return yes;
    case 35:
        return Int32Answer(GetBlockSizeHint(n32 != 0));
    case 36:
        m_nLastBlockBytes = 0;
        return yes;
    case 37:
        if (!(m_nCapabilities & kCapEditorVisible) || !GetGUIWindow()) return 0;
        return AfxGuardedEntry<INT_PTR>(0, [&] { return EditorDialogCommand(n, p1, p2, TruncateToInt(x)); });
    case 38:
        return ModulePathCommand(static_cast<char*>(p1), n);
    case 39:
        return AfxGuardedEntry<INT_PTR>(0, [&] { return PresetMenuCommand(p1); });
    case 40:
        return reinterpret_cast<INT_PTR>(GetCurrentPresetSubMenu(n32));
    case 41:
        return reinterpret_cast<INT_PTR>(CreatePresetUI(0));
    case 42:
        return p1 && RestorePresetBackup(static_cast<CAFXPresetUI*>(p1)) ? reinterpret_cast<INT_PTR>(p1) : 0;
    case 43:
        if (!p1) return 0;
        DeletePresetUI(static_cast<CAFXPresetUI*>(p1));
        return reinterpret_cast<INT_PTR>(p1);
    case 44:
        return p1 ? Int32Answer(FindPresetByName(static_cast<const char*>(p1), n32)) : 0;
    case 45:
        return FamilyTagCommand(static_cast<char*>(p1), n32);
    case 46:
        return EditorSettingsCommand(p1, n);
    case 48:
        return PresetValueCommand(p1, p2, n, x);
    case 49:
        return Int32Answer(MarkPresetByMask(n32 & 0xFFFF, RoundToInt(x)));
    case 50:
        return ChainOwnerValueCommand(n32);
    default:
        return 0; // 0 to 7, 13, 14, 47 and everything above 50
    }
}

INT_PTR CAudioEffect::ModulePathCommand(char* buffer, long long size) {
    if (!buffer || size < 1) return 0;
    const int length = SizeArgument(size);
    if (IsDspDllEffect()) {
        // A failed look-up leaves an empty text and answers 0 instead of handing back an unset buffer.
        if (!GetModulePath(buffer, length, false)) {
            buffer[0] = '\0';
            return 0;
        }
        return reinterpret_cast<INT_PTR>(buffer);
    }
    DWORD written = GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(length));
    return written ? reinterpret_cast<INT_PTR>(buffer) : 0;
}

INT_PTR CAudioEffect::FamilyTagCommand(char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    const int id = GetEffectID(false);
    const bool family = (id >= kFamilyTagFirstID && id <= kFamilyTagLastID) || id == kFamilyTagExtraID;
    CopyTextLimited(buffer, family ? "VQTS" : "VQXX", static_cast<size_t>(size));
    return buffer[0] ? reinterpret_cast<INT_PTR>(buffer) : 0;
}

INT_PTR CAudioEffect::PresetMenuCommand(void* record) {
    if (!record) return 0;
    MenuRequestRecord request;
    std::memcpy(&request, record, sizeof request);
    if (std::memcmp(request.tag, "FPM", 4) != 0) return 0;
    return BuildPresetMenu(request.effect, request.otherEffect, request.menu, request.firstId, request.lastId,
                           request.listIndex, request.listIndex, request.options)
               ? reinterpret_cast<INT_PTR>(record)
               : 0;
}

INT_PTR CAudioEffect::ChainOwnerValueCommand(int n) {
    if (GetEffectKind() != AE_KIND_CHAIN) return 0;
    const short previous = static_cast<short>(m_Format.ownerWord >> kOwnerValueShift);
    const short requested = static_cast<short>(n & 0xFFFF);
    if (requested != previous)
        m_Format.ownerWord =
            (m_Format.ownerWord & 0xFFFFu) |
            (static_cast<std::uint32_t>(static_cast<std::uint16_t>(requested)) << kOwnerValueShift);
    return Int16Answer(previous);
}

INT_PTR CAudioEffect::PresetSearchCommand(void* p1, void* p2, long long n, double x) {
    int position = -1;
    if (p1 && p2) {
        const int listIndex = *static_cast<const int*>(p1);
        const int after = *static_cast<const int*>(p2);
        position = FindPresetWithValue(listIndex, static_cast<int>(static_cast<std::uint32_t>(n)), 0, after,
                                       static_cast<float>(x));
    } else if (!p1 && !p2 && n >= 1 && n <= kPresetMaskMax && x > -0.1) {
        position = FindPresetWithValue(RoundToInt(x), kPresetMaskParameterID, static_cast<int>(n & 0xFFFF),
                                       -1, 1.0f);
    }
    return Int16Answer(position);
}

INT_PTR CAudioEffect::PresetValueCommand(void* p1, void* p2, long long n, double x) {
    if (!p1 || !p2 || n < 0) return 0;
    const AudioEffectPreset* preset = GetPreset(static_cast<short>(n & 0xFFFF), RoundToInt(x));
    if (!preset || !preset->values || !preset->ids) return 0;
    const int id = *static_cast<const int*>(p1);
    for (int k = 0; k < preset->count; ++k) {
        if (preset->ids[k] == id && preset->values[k]) {
            *static_cast<float*>(p2) = *preset->values[k];
            return reinterpret_cast<INT_PTR>(this);
        }
    }
    return 0;
}
