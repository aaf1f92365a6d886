// Partner records: a working copy takes an effect's place and holds the replaced effect as its partner.
#include "source/audioeffects/effect/AudioEffect.h"

#include "source/audioeffects/effect/AudioEffectCommand.h"

#include <new>

namespace {

constexpr int kCloneWorkingCopy = 0x14; // a real copy, allowed while processing
constexpr int kFindNoCreate = 0x40;
constexpr int kCommandPartnerRecord = 11;
constexpr int kCommandForgetPartner = 12;

// True when chain holds effect among the members of effect's id.
bool ChainHolds(IAudioEffect* chain, IAudioEffect* effect) {
    const int id = effect->GetEffectID(false);
    bool found = false;
    chain->Lock(AE_LOCK_PARTNER, true);
    for (IAudioEffect* member = chain->FindFirstEffect(id, kFindNoCreate); member;
         member = chain->FindNextEffect(id, kFindNoCreate)) {
        if (member == effect) {
            found = true;
            break;
        }
    }
    chain->Unlock(AE_LOCK_PARTNER);
    return found;
}

} // namespace

bool CAudioEffect::HasPartner() { // 148
    return m_pPartner != nullptr;
}

IAudioEffect* CAudioEffect::ClonePartner(int flags) { // 149
    IAudioEffect* partner = m_pPartner ? m_pPartner->partner : nullptr;
    return partner ? partner->Clone(flags) : nullptr;
}

IAudioEffect* CAudioEffect::ClonePartnerLocked() { // 154
    Lock(AE_LOCK_PARTNER, true);
    IAudioEffect* copy = m_pPartner ? ClonePartner(0) : nullptr;
    Unlock(AE_LOCK_PARTNER);
    return copy;
}

IAudioEffect* CAudioEffect::LinkPartner(IAudioEffect* chain, int flag) { // 150
    if (!chain || chain->GetEffectKind() != AE_KIND_CHAIN || !ChainHolds(chain, this)) return nullptr;
    AudioEffectPartner* record = new (std::nothrow) AudioEffectPartner();
    if (!record) return nullptr;
    record->chain = chain->Clone(0);
    record->releasable = flag ? 1 : 0;
    return AttachPartnerRecord(record);
}

IAudioEffect* CAudioEffect::CreatePartnerRecord(IAudioEffect** hostSlot, int flag) { // 151
    AudioEffectPartner* record = new (std::nothrow) AudioEffectPartner();
    if (!record) return nullptr;
    record->hostSlot = hostSlot;
    record->releasable = flag ? 1 : 0;
    return AttachPartnerRecord(record);
}

// Makes the working copy, puts it in this effect's place and gives it the record. Null on failure,
// with the record freed and its references dropped.
IAudioEffect* CAudioEffect::AttachPartnerRecord(AudioEffectPartner* record) {
    IAudioEffect* copy = Clone(kCloneWorkingCopy);
    if (!copy || !copy->IsDspDllEffect()) {
        if (copy) copy->Release(false);
        ReleasePartnerRecord(record);
        return nullptr;
    }
    record->partner = CloneIf(true);

    bool placed = true;
    if (record->chain) {
        placed = record->chain->ReplaceEffect(this, copy, true, false) != nullptr;
        if (placed) {
            record->chain->TestChangedFlag(true, false);
            UpdateGUI(record->chain);
        }
    } else if (record->hostSlot) {
        placed = ExchangeSlotEffect(record->hostSlot, copy, true);
    }
    if (!placed) {
        copy->Release(false);
        ReleasePartnerRecord(record);
        return nullptr;
    }
    // Every effect of this library is a CAudioEffect; the copy came from our factory.
    CAudioEffect* working = static_cast<CAudioEffect*>(copy);
    working->Lock(AE_LOCK_PARTNER_STORE, true);
    AudioEffectPartner* previous = working->m_pPartner;
    working->m_pPartner = record;
    working->Unlock(AE_LOCK_PARTNER_STORE);
    if (previous) working->ReleasePartnerRecord(previous);
    return copy;
}

// Releases record (null: takes this effect's record out). A partner that has a partner of its own
// hands that record over to this effect.
int CAudioEffect::ReleasePartnerRecord(AudioEffectPartner* record) {
    if (!record) {
        Lock(AE_LOCK_PARTNER_TAKE, true);
        record = m_pPartner;
        m_pPartner = nullptr;
        Unlock(AE_LOCK_PARTNER_TAKE);
        if (!record) return AE_OK;
    }
    AudioEffectPartner* kept = nullptr;
    IAudioEffect* partner = record->partner;
    if (partner && partner->HasPartner()) {
        partner->Lock(AE_LOCK_PARTNER_COMMAND, true);
        kept = reinterpret_cast<AudioEffectPartner*>(
            partner->Command(kCommandPartnerRecord, nullptr, nullptr, 0, 0.0));
        partner->Command(kCommandForgetPartner, nullptr, nullptr, 0, 0.0);
        partner->Unlock(AE_LOCK_PARTNER_COMMAND);
    }
    if (partner) partner->Release(false);
    if (record->chain) record->chain->Release(false);
    delete record;

    Lock(AE_LOCK_PARTNER_STORE, true);
    AudioEffectPartner* surplus = nullptr;
    if (!m_pPartner)
        m_pPartner = kept;
    else
        surplus = kept; // a record arrived meanwhile: the handed-over one is not kept twice
    Unlock(AE_LOCK_PARTNER_STORE);
    if (surplus) ReleasePartnerRecord(surplus);
    return AE_OK;
}

int CAudioEffect::UnlinkPartner(int /*flag*/) { // 152
    if (!m_pPartner) return AE_ERR_ARGUMENT;
    return ReleasePartnerRecord(nullptr);
}

IAudioEffect* CAudioEffect::DetachPartner(IAudioEffect** hostSlot) { // 153
    Lock(AE_LOCK_DETACH_PARTNER, true);
    AudioEffectPartner* record = m_pPartner;
    m_pPartner = nullptr;
    Unlock(AE_LOCK_DETACH_PARTNER);
    if (!record) return nullptr;
    IAudioEffect* partner = record->partner;
    IAudioEffect* answer = nullptr;
    if (partner && hostSlot) {
        IAudioEffect* reference = partner->Clone(0);
        if (reference && ExchangeSlotEffect(hostSlot, reference, false)) {
            answer = partner;
            if (m_dwStateFlags & EFFECT_LOCAL_PLAYING) LocalPlayStop();
            if (m_dwStateFlags & EFFECT_GLOBAL_PLAYING) GlobalPlayStop();
        } else if (reference) {
            reference->Release(false);
        }
    } else if (partner && record->chain) {
        // The chain gets its own reference: the record's one goes with the record below.
        IAudioEffect* reference = partner->Clone(0);
        answer = reference ? record->chain->ReplaceEffect(this, reference, false, false) : nullptr;
        if (answer)
            record->chain->TestChangedFlag(true, false);
        else if (reference)
            reference->Release(false);
    } else if (partner) {
        answer = partner->Clone(0);
    }
    ReleasePartnerRecord(record);
    if (answer) Release(false); // may delete this effect: nothing below touches it
    return answer;
}

void CAudioEffect::FreePartner() {
    ReleasePartnerRecord(nullptr);
}
