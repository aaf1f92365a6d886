/*
 * Creates an effect from a numeric id and prepares it from an optional creation record.
 * CreateAudioEffect settles the host, builds the object, applies the record, selects a starting
 * preset and finally may wrap the result in a channel grouper. Wrapping comes last because the
 * grouper takes its id and host from the prepared effect, and the caller may then receive the
 * grouper instead. Null is a regular answer for several ids, so callers must check for it.
 */
#include "source/audioeffects/effect/EffectFactory.h"

#include "source/audioeffects/effects/AFXConverters.h"
#include "source/audioeffects/effect/EffectIds.h"
#include "source/audioeffects/effect/EffectReports.h"
#include "source/audioeffects/lists/FftCache.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "source/audioeffects/effects/NULLEffect.h"
#include "source/audioeffects/effects/Volume.h"

#include <new>

namespace {

constexpr int kChainKind = 2;
constexpr int kGrouperKind = 4;
constexpr int kGrouperMemberSwitch = 0x200;
constexpr int kMonoMemberOption = 9;
constexpr int kAnnounceOption = 32;
constexpr int kMemberPresetNumber = 1;
constexpr int kSampleRateProperty = 1;

bool RecordApplies(const AudioEffectFormat* record) {
    return record && (record->flags & AE_FORMAT_APPLY);
}

IAudioEffect* BuildById(int id, AudioEffectFormat* record, int flags, IAudioEffectHost* host,
                        int* unhandled) {
    // The nothrow allocations turn a lack of memory into null, which CreateAudioEffect handles
    // like an id that builds nothing.
    switch (id) {
    case AE_ID_CHAIN:
        return CreateEffectChain(record);
    case AE_ID_NULL:
        return new (std::nothrow) CNULLEffect();
    case AE_ID_SHORT_FLOAT_CONVERTER:
        return new (std::nothrow) CAFXShortFloatConverter(record);
    case AE_ID_MONO_STEREO_CONVERTER:
        return new (std::nothrow) CAFXMonoStereoConverter(record);
    case AE_ID_VOLUME:
        return new (std::nothrow) CVolume(1.0f, 1.0f, record);
    default:
        break;
    }
    // 240 is announced only with an applied record; without one it yields nothing, unreported.
    if (IsAnnouncedEffectID(id, RecordApplies(record))) {
        if (host) host->TestOption(kAnnounceOption);
        return nullptr;
    }
    if (id == 240 || IsKnownUnbuiltEffectID(id)) return nullptr;
    // With flags 0, id 200 is a variant and passes silently, while 999 is reported;
    // AE_CREATE_REPORT_VARIANTS makes 200 reported as well.
    if (!IsVariantID(id) || (flags & AE_CREATE_REPORT_VARIANTS)) {
        if (unhandled)
            *unhandled = AE_FACTORY_UNHANDLED;
        else
            ReportIgnoredEffect(nullptr, id);
    }
    return nullptr;
}

void ApplyRecord(IAudioEffect* effect, AudioEffectFormat* record, int kind) {
    if (record->sampleRate > 0) effect->SetProperty(kSampleRateProperty, record->sampleRate);
    if (record->flags & AE_FORMAT_APPLY) {
        // Starts from the effect's own format, not the record's, so only the apply bit is added.
        AudioEffectFormat format = *effect->GetFormat();
        format.flags |= AE_FORMAT_APPLY;
        effect->SetFormat(&format);
    }
    if ((record->mode == 0 || record->mode == 3) && kind != kChainKind && !effect->IsActive(false))
        effect->SetStateFlags(EFFECT_IDLE_WHILE_BYPASSED);
}

} // namespace

// Takes over the effect: it comes back itself, inside a grouper, or is released with null
// returned. Callers must go on with the returned pointer only. Both effect and record must be
// non-null.
IAudioEffect* WrapMultichannelEffect(IAudioEffect* effect, int id, AudioEffectFormat* record, int flags,
                                     IAudioEffectHost* host) {
    if (id == AE_ID_CHAIN) {
        effect->SetCapabilities(AE_CAP_MULTICHANNEL);
        return effect;
    }
    if (!effect->TestCapabilities(AE_CAP_MULTICHANNEL)) {
        if (effect->GetEffectKind() == kGrouperKind) return effect;
        effect->Release(false);
        return nullptr;
    }
    if (flags & AE_CREATE_NO_GROUPER) return effect;
    IAudioEffect* grouper = CreateChannelGrouperChain(effect->GetEffectID(false), record);
    if (!grouper) return effect;
    grouper->SetHost(effect->GetHost());
    // Saved before the member may be switched to one channel, so that discard can restore it.
    const AudioEffectFormat original = *effect->GetFormat();
    const bool member = !(flags & AE_CREATE_GROUPER_ONLY);
    // A discarded grouper hands the effect back as it came.
    auto discard = [&]() {
        grouper->DeleteThis(1);
        if (member) {
            effect->ClearSwitchBits(kGrouperMemberSwitch, true);
            effect->SetFormat(&original);
        }
        return effect;
    };
    bool appended = false;
    if (member) {
        effect->SetSwitchBits(kGrouperMemberSwitch, true);
        // Without a host the member keeps its channel count; it is reduced to mono only when a
        // host answers no to this option.
        if (host && !host->TestOption(kMonoMemberOption)) {
            AudioEffectFormat mono = original;
            mono.channels = 1;
            effect->SetFormat(&mono);
        }
        if (grouper->AppendEffect(effect) < 0) return discard();
        appended = true;
    }
    if (grouper->GetEffectID(false) != effect->GetEffectID(false)) return discard();
    // With AE_CREATE_GROUPER_ONLY the effect served just for its id and host, so it is released
    // here; an appended member must stay alive.
    if (grouper->GetEffectCountEx() == 0 && !appended) effect->Release(false);
    // A record with 6 channels gives 6; with 0 the count is 1 for an appended member and 0
    // otherwise.
    int channels = record->channels > 0 ? record->channels : (appended ? 1 : 0);
    grouper->SetGroupChannels(channels, kMemberPresetNumber);
    // ApplyRecord set the rate on the effect before the grouper existed, so the grouper needs it
    // separately.
    if (record->sampleRate > 0) grouper->SetProperty(kSampleRateProperty, record->sampleRate);
    return grouper;
}

IAudioEffect* CreateAudioEffect(int id, AudioEffectFormat* record, int flags, IAudioEffectHost* host,
                                int* unhandled) {
    if (unhandled) *unhandled = 0;
    if (!host && record) host = record->host;
    AcquireFftCache();
    // An explicit host wins over the record's and is written back before BuildById, so
    // constructors given the record find the host in use.
    if (record && host) record->host = host;
    // Saved here and put back at the end, so the caller's record leaves with the owner word it
    // came with.
    const std::uint32_t ownerWordAtEntry = record ? record->ownerWord : 0;

    IAudioEffect* effect = BuildById(id, record, flags, host, unhandled);
    if (effect) {
        int kind = effect->GetEffectKind();
        if (!effect->GetHost() && host) effect->SetHost(host);
        if (record) ApplyRecord(effect, record, kind);
        // Wrapper ids such as 203 get no preset, and 0x10 or 0x20 alone is enough to suppress it.
        if (!IsWrapperID(effect->GetEffectID(false)) && !(flags & AE_CREATE_NO_PRESET))
            effect->SelectPreset(-2, 0, 0);
        if (record) {
            if (record->channels > 0 && id == AE_ID_CHAIN) effect->SetChainChannels(record->channels);
            // From here on effect may be null or a different object, so nothing below may
            // dereference it unchecked.
            if (record->flags & AE_FORMAT_MULTICHANNEL)
                effect = WrapMultichannelEffect(effect, id, record, flags, host);
        }
    }
    if (record && record->ownerWord != ownerWordAtEntry) record->ownerWord = ownerWordAtEntry;
    return effect;
}

IAudioEffect* NewAudioEffect(int id, AudioEffectFormat* record, int flags, IAudioEffectHost* host,
                             int* unhandled) {
    return CreateAudioEffect(id, record, flags, host, unhandled);
}
