/*
 * Follows a working copy that takes an effect's place in a host variable, the slot, while a
 * partner record keeps the original alive. CreatePartnerRecord moves the slot's reference into the
 * record and puts the copy into the slot; DetachPartner, UnlinkPartner and Clone with 0x20 undo
 * this in different ways. Reference counts are the main evidence, and TearDown checks that the
 * fixture's own reference is the only one left on the volume.
 */
#include "CloneTestEffects.h"

#include "source/audioeffects/effect/AudioEffectCommand.h"

#include <gtest/gtest.h>

namespace {

struct Partners : ::testing::Test {
    CSubstituteHost host;
    CFindableVolume* volume = nullptr;
    IAudioEffect* slot = nullptr; // the host's variable; holds one reference
    void SetUp() override {
        CSubstituteHost::SetCurrentThreadIndex(0);
        volume = new CFindableVolume(&host);
        slot = volume->Clone(0);
    }
    void TearDown() override {
        if (slot) slot->Release(false);
        EXPECT_EQ(1, volume->GetRefCount()) << "only the fixture's reference is left";
        volume->Release(false);
    }
};

} // namespace

// None of these calls may change the volume's count, or the check in TearDown fails.
TEST_F(Partners, WithoutRecord) {
    EXPECT_FALSE(volume->HasPartner());
    EXPECT_EQ(AE_ERR_ARGUMENT, volume->UnlinkPartner(0));
    EXPECT_EQ(nullptr, volume->DetachPartner(&slot));
    EXPECT_EQ(nullptr, volume->ClonePartner(0));
    EXPECT_EQ(nullptr, volume->ClonePartnerLocked());
    EXPECT_EQ(nullptr, volume->LinkPartner(nullptr, 0));
    EXPECT_EQ(nullptr, volume->LinkPartner(volume, 0)) << "not a chain";
}

TEST_F(Partners, WorkingCopyTakesTheSlotAndGivesItBack) {
    volume->SetParameterValueByID(0, -9.0f, true, true, 0, 0);
    IAudioEffect* copy = volume->CreatePartnerRecord(&slot, 0);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, slot);
    EXPECT_EQ(1, copy->GetRefCount());
    EXPECT_EQ(2, volume->GetRefCount()) << "the fixture's and the record's";
    EXPECT_TRUE(copy->HasPartner());
    EXPECT_FLOAT_EQ(-9.0f, copy->GetParameterValueByID(0, nullptr, 0, 0));

    IAudioEffect* again = copy->ClonePartner(0);
    EXPECT_EQ(volume, again);
    // ClonePartner and ClonePartnerLocked each hand out a new reference; keeping one would spoil
    // the count of 2 expected at the end.
    again->Release(false);
    again = copy->ClonePartnerLocked();
    EXPECT_EQ(volume, again);
    again->Release(false);

    // The slot held the copy's only reference, so copy must not be used after this call.
    EXPECT_EQ(volume, copy->DetachPartner(&slot)) << "the copy dropped the slot's reference and is gone";
    EXPECT_EQ(volume, slot);
    EXPECT_EQ(2, volume->GetRefCount()) << "the fixture's and the slot's";
}

TEST_F(Partners, DetachWithoutSlotAnswersANewReference) {
    IAudioEffect* copy = volume->CreatePartnerRecord(&slot, 0);
    ASSERT_NE(nullptr, copy);
    copy->Clone(0); // our own reference, which DetachPartner drops
    // The record's reference to the volume passes to the caller. The copy drops from 2 references
    // to 1 and lives on in the slot, so it can still be queried.
    IAudioEffect* partner = copy->DetachPartner(nullptr);
    EXPECT_EQ(volume, partner);
    EXPECT_FALSE(copy->HasPartner());
    partner->Release(false);
    EXPECT_EQ(1, volume->GetRefCount());
    EXPECT_EQ(copy, slot) << "the slot keeps the copy";
}

TEST_F(Partners, CloneWithFlag20ReleasesOnlyReleasableRecords) {
    IAudioEffect* copy = volume->CreatePartnerRecord(&slot, 0);
    ASSERT_NE(nullptr, copy);
    IAudioEffect* second = copy->Clone(0x20);
    EXPECT_NE(copy, second) << "a kept record forces a real copy";
    EXPECT_TRUE(copy->HasPartner());
    EXPECT_FALSE(second->HasPartner());
    second->Release(false);
    EXPECT_EQ(AE_OK, copy->UnlinkPartner(0));
    EXPECT_FALSE(copy->HasPartner());
    EXPECT_EQ(1, volume->GetRefCount());

    // The slot still holds the first copy. It is released and the slot filled with the volume
    // again, so that the second half starts like SetUp.
    slot->Release(false);
    slot = volume->Clone(0);
    // The last argument makes the record releasable; the 0 used above makes it a kept one.
    copy = volume->CreatePartnerRecord(&slot, 1);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(copy, copy->Clone(0x20)) << "a releasable record is released: one more reference";
    EXPECT_FALSE(copy->HasPartner());
    EXPECT_EQ(1, volume->GetRefCount());
    copy->Release(false);
}

TEST_F(Partners, UnlinkHandsTheOlderRecordOver) {
    IAudioEffect* first = volume->CreatePartnerRecord(&slot, 0);
    ASSERT_NE(nullptr, first);
    // Now second's record holds first, and first's record holds the volume. Unlinking second drops
    // first, so that pointer is not used again, and the volume becomes second's partner.
    IAudioEffect* second = first->CreatePartnerRecord(&slot, 0);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(second, slot);
    EXPECT_EQ(AE_OK, second->UnlinkPartner(0)); // releases first, keeps first's record
    ASSERT_TRUE(second->HasPartner());
    IAudioEffect* partner = second->ClonePartner(0);
    EXPECT_EQ(volume, partner);
    partner->Release(false);
    EXPECT_EQ(AE_OK, second->UnlinkPartner(0));
    EXPECT_FALSE(second->HasPartner());
}

TEST_F(Partners, ExchangeSlotEffect) {
    IAudioEffect* other = volume->Clone(0x4);
    ASSERT_NE(nullptr, other);
    IAudioEffect* empty = nullptr;
    EXPECT_FALSE(ExchangeSlotEffect(nullptr, other, false));
    EXPECT_FALSE(ExchangeSlotEffect(&empty, other, false));
    EXPECT_FALSE(ExchangeSlotEffect(&slot, nullptr, false));
    // other is not released here: the slot now holds it, and TearDown releases it from there.
    EXPECT_TRUE(ExchangeSlotEffect(&slot, other, true));
    EXPECT_EQ(other, slot);
    EXPECT_EQ(1, volume->GetRefCount()) << "the old effect dropped the slot's reference";
}
