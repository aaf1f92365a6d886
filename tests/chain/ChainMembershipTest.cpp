/*
 * Drives an effect chain through the ways its member list can change: insertion, removal,
 * exchange, replacement, id lists, copying and loading. ChainFixture supplies a chain with its
 * format record and host, and its probe members carry a tag that shows their order and report
 * their destruction to ProbeLog. Ownership runs through the tests: a successful insertion hands
 * the caller's reference to the chain, Clone(0) adds a reference to the same object, and a removed
 * member that the chain alone held is parked until GlobalPlayStop. GetEffectCountEx counts the
 * members, GetEffectCount the parked ones.
 */
#include "ChainTestSupport.h"

#include "source/audioeffects/effects/Volume.h"

TEST(ChainMembership, IdentityAndKind) {
    ChainFixture f;
    EXPECT_EQ(1, f.chain->GetEffectID(false));
    EXPECT_EQ(AE_KIND_CHAIN, f.chain->GetEffectKind());
    EXPECT_EQ(0, f.chain->GetEffectCountEx());
    EXPECT_EQ(AE_ERR_NOTAVAILABLE, static_cast<CAudioEffChain*>(f.chain)->ValidateGroups());
}

// Without an anchor, or with one that is no member, the after flag alone chooses the end or the
// front. With a member as anchor the new effect goes right beside it: anchor 1 with after false
// puts 3 ahead of 1 and gives 3, 1, 2.
TEST(ChainMembership, AnchorDecidesThePlace) {
    struct Case {
        int anchorTag; // -1 none, 99 an effect that is not a member
        bool after;
        std::vector<int> order;
    } cases[] = {
        {-1, true, {1, 2, 3}}, {-1, false, {3, 1, 2}}, {99, true, {1, 2, 3}}, {99, false, {3, 1, 2}},
        {1, true, {1, 3, 2}},  {2, false, {1, 3, 2}},  {1, false, {3, 1, 2}},
    };
    for (const Case& c : cases) {
        ChainFixture f;
        CProbeMember* one = f.Probe(1);
        CProbeMember* two = f.Probe(2);
        ASSERT_EQ(0, f.chain->AppendEffect(one));
        ASSERT_EQ(0, f.chain->AppendEffect(two));
        CProbeMember* outsider = f.Probe(99);
        IAudioEffect* anchor = c.anchorTag == 1    ? one
                               : c.anchorTag == 2  ? two
                               : c.anchorTag == 99 ? outsider
                                                   : nullptr;
        EXPECT_EQ(0, f.chain->InsertEffect(f.Probe(3), anchor, c.after, nullptr, false));
        EXPECT_EQ(c.order, f.Tags()) << "anchor " << c.anchorTag << " after " << c.after;
        EXPECT_EQ(1, outsider->GetRefCount()) << "the anchor's reference is given back";
        // The outsider did not join the chain, so its reference is still the test's to release.
        outsider->Release(true);
    }
}

TEST(ChainMembership, AdmissionAndBadArguments) {
    ChainFixture f;
    EXPECT_EQ(AE_ERR_ARGUMENT, f.chain->InsertEffect(nullptr, nullptr, true, nullptr, false));
    EXPECT_EQ(AE_ERR_VALUE, f.chain->RemoveEffect(nullptr, true));
    // A failed removal leaves the reference with the caller, who releases it here. A refused
    // append differs: it releases the member itself, so the caller must not touch that pointer
    // again.
    CProbeMember* stranger = f.Probe(5);
    EXPECT_EQ(AE_ERR_NOMEMBER, f.chain->RemoveEffect(stranger, true));
    stranger->Release(true);

    // A chain of more than one channel takes only members that handle several channels.
    f.chain->SetChainChannels(2);
    const int before = ProbeLog::destroyedCount;
    EXPECT_EQ(AE_ERR_FAILED, f.chain->AppendEffect(new CProbeMember(6, 1.0f, &f.record, 500, 0x3)));
    EXPECT_EQ(before + 1, ProbeLog::destroyedCount) << "a refused member is released";
    EXPECT_EQ(0, f.chain->AppendEffect(f.Probe(7)));
    EXPECT_EQ(1, f.chain->GetEffectCountEx());
    EXPECT_EQ(AE_ERR_ARGUMENT, f.chain->CreateAndInsertEffect(240, nullptr, true, nullptr, false));
}

TEST(ChainMembership, ANestedChainAppendedTwiceEndsUpLastOnce) {
    ChainFixture f;
    IAudioEffect* nested = CreateAudioEffect(1, &f.record, 0, &f.host);
    ASSERT_EQ(0, f.chain->AppendEffect(nested));
    ASSERT_EQ(0, f.chain->AppendEffect(f.Probe(1)));
    nested->Clone(0); // the second append hands over another reference
    // Appending a member again moves it instead of listing it twice: nested, probe becomes probe,
    // nested.
    ASSERT_EQ(0, f.chain->AppendEffect(nested));
    std::vector<IAudioEffect*> members = f.Members();
    ASSERT_EQ(2u, members.size());
    EXPECT_EQ(nested, members[1]);
}

TEST(ChainMembership, RemovedMembersStayParkedUntilGlobalPlayStop) {
    ChainFixture f;
    f.Play();
    CProbeMember* only = f.Probe(1);
    CProbeMember* shared = f.Probe(2);
    ASSERT_EQ(0, f.chain->AppendEffect(only));
    ASSERT_EQ(0, f.chain->AppendEffect(shared));
    shared->Clone(0); // the host keeps one reference

    // The two members differ in their reference count at removal: only has 1, shared has 2. That
    // decides whether the chain parks the member or just gives up its own reference.
    EXPECT_EQ(0, f.chain->RemoveEffect(only, true));
    EXPECT_EQ(0, f.chain->RemoveEffect(shared, true));
    EXPECT_EQ(0, f.chain->GetEffectCountEx());
    EXPECT_EQ(1, f.chain->GetEffectCount()) << "only the member the chain alone held is parked";
    EXPECT_EQ(0, ProbeLog::destroyedCount) << "nothing is freed while the chain plays";
    EXPECT_EQ(EFFECT_CLOSED, only->GetState());
    EXPECT_EQ(1, shared->GetRefCount())
        << "the chain's reference to an idle member the host holds goes at once";

    EXPECT_EQ(0, f.chain->GlobalPlayStop());
    EXPECT_EQ(0, f.chain->GetEffectCount());
    EXPECT_EQ(1, ProbeLog::destroyedCount);
    EXPECT_EQ(1, shared->GetRefCount());
    // The host held the last reference, so this release destroys shared and the count goes from 1
    // to 2.
    shared->Release(false);
    EXPECT_EQ(2, ProbeLog::destroyedCount);

    // Off the main thread the parked count is not available.
    CSubstituteHost::SetCurrentThreadIndex(3);
    EXPECT_EQ(-1, f.chain->GetEffectCount());
    CSubstituteHost::SetCurrentThreadIndex(0);
}

TEST(ChainMembership, ReleaseOfTheChainFreesItsMembers) {
    int destroyed = 0;
    {
        ChainFixture f;
        f.chain->AppendEffect(f.Probe(1));
        f.chain->AppendEffect(f.Probe(2));
        f.Play();
        f.chain->Release(false);
        // The pointer is cleared because the chain is gone and the fixture must not use it again.
        // The count is read inside the block, so it shows what Release freed, not what the end of
        // the fixture does.
        f.chain = nullptr;
        destroyed = ProbeLog::destroyedCount;
    }
    EXPECT_EQ(2, destroyed);
}

TEST(ChainMembership, MoveEffectExchangesPlaces) {
    ChainFixture f;
    CProbeMember* a = f.Probe(1);
    CProbeMember* b = f.Probe(2);
    CProbeMember* c = f.Probe(3);
    for (CProbeMember* m : {a, b, c})
        ASSERT_EQ(0, f.chain->AppendEffect(m));
    // The two swap places and the one between them stays: 1, 2, 3 becomes 3, 2, 1. Passing the
    // same member twice swaps it with the one behind it, so 3, 2, 1 becomes 2, 3, 1.
    EXPECT_EQ(0, f.chain->MoveEffect(c, a));
    EXPECT_EQ((std::vector<int>{3, 2, 1}), f.Tags());
    EXPECT_EQ(0, f.chain->MoveEffect(c, c)) << "with the next member";
    EXPECT_EQ((std::vector<int>{2, 3, 1}), f.Tags());
    EXPECT_EQ(AE_ERR_ARGUMENT, f.chain->MoveEffect(a, a)) << "the last member has no next one";
    EXPECT_EQ(AE_ERR_ARGUMENT, f.chain->MoveEffect(a, nullptr));
    EXPECT_EQ((std::vector<int>{2, 3, 1}), f.Tags());
    // Any other count would mean that an exchange, done or refused, had kept or lost a reference.
    for (CProbeMember* m : {a, b, c})
        EXPECT_EQ(1, m->GetRefCount());
}

TEST(ChainMembership, ReplaceAndFind) {
    ChainFixture f;
    CProbeMember* a = f.Probe(1, 1.0f, 500);
    CProbeMember* b = f.Probe(2, 1.0f, 501);
    f.chain->AppendEffect(a);
    f.chain->AppendEffect(b);
    EXPECT_EQ(a, f.chain->FindFirstEffect(500, 0));
    EXPECT_EQ(b, f.chain->FindFirstEffect(501, 0));
    EXPECT_EQ(nullptr, f.chain->FindFirstEffect(502, 0));
    // Neither member has the id 4, yet it matches both, in chain order. FindNextEffect is given no
    // member to start from: the chain itself remembers the last hit, and a call past the last
    // match gives null.
    EXPECT_EQ(a, f.chain->FindFirstEffect(4, 0));
    EXPECT_EQ(b, f.chain->FindNextEffect(4, 0));
    EXPECT_EQ(nullptr, f.chain->FindNextEffect(4, 0));

    CProbeMember* c = f.Probe(3, 1.0f, 502);
    EXPECT_EQ(c, f.chain->ReplaceEffect(a, c, true, true));
    EXPECT_EQ((std::vector<int>{3, 2}), f.Tags());
    EXPECT_EQ(1, f.chain->GetEffectCount());
    // The old member is parked, not freed, so its pointer can still be passed; being no member any
    // more, it is not found.
    EXPECT_EQ(nullptr, f.chain->ReplaceEffect(a, c, true, true)) << "old is gone";
    IAudioEffect* volume = f.chain->ReplaceEffectAt(1, AE_ID_VOLUME, true, true);
    ASSERT_NE(nullptr, volume);
    EXPECT_EQ(AE_ID_VOLUME, f.chain->GetEffectAt(1)->GetEffectID(false));
    EXPECT_EQ(nullptr, f.chain->ReplaceEffectAt(5, AE_ID_VOLUME, true, true));
}

TEST(ChainMembership, IdArrayCreatesListedEffectsInItsOrder) {
    ChainFixture f;
    EXPECT_EQ(AE_ERR_VALUE, f.chain->SetIDArray(nullptr, 2));
    // The array is a plan, not a list of members: an effect named in it is created when
    // FindFirstEffect asks for it and the chain lacks it.
    const int ids[] = {3, AE_ID_VOLUME};
    ASSERT_EQ(0, f.chain->SetIDArray(ids, 2));
    int copy[4] = {};
    EXPECT_EQ(2, f.chain->CopyIDArray(copy, 4));
    EXPECT_EQ(AE_ID_VOLUME, copy[1]);

    EXPECT_EQ(nullptr, f.chain->FindFirstEffect(AE_ID_VOLUME, 0x40)) << "0x40 never creates";
    // Volume is asked for first although it stands second in the array. The id 3 effect created
    // next must therefore go in ahead of it, not at the end.
    IAudioEffect* volume = f.chain->FindFirstEffect(AE_ID_VOLUME, 0);
    ASSERT_NE(nullptr, volume);
    IAudioEffect* pass = f.chain->FindFirstEffect(3, 0);
    ASSERT_NE(nullptr, pass);
    std::vector<IAudioEffect*> members = f.Members();
    ASSERT_EQ(2u, members.size());
    EXPECT_EQ(pass, members[0]) << "placed before the effect the array lists after it";
    EXPECT_EQ(volume, members[1]);
    EXPECT_EQ(0, f.chain->InsertChain(false, nullptr, 0)) << "already in order";

    // The exchange breaks the array's order, so the next InsertChain has work to do and answers
    // with something other than 0. The members are then read again and compared by id, which would
    // hold even if an effect had been rebuilt rather than moved.
    EXPECT_EQ(0, f.chain->MoveEffect(pass, volume));
    EXPECT_EQ(6, f.chain->InsertChain(false, nullptr, 0));
    members = f.Members();
    ASSERT_EQ(2u, members.size());
    EXPECT_EQ(3, members[0]->GetEffectID(false));
    EXPECT_EQ(AE_ID_VOLUME, members[1]->GetEffectID(false));

    const int onlyVolume[] = {AE_ID_VOLUME};
    // The new array leaves out id 3, so the rebuilt chain has the volume as its one member.
    EXPECT_EQ(1, f.chain->RebuildFromIDs(onlyVolume, 1));
    ASSERT_EQ(1, f.chain->GetEffectCountEx());
    EXPECT_EQ(AE_ID_VOLUME, f.chain->GetEffectAt(0)->GetEffectID(false));
}

TEST(ChainMembership, IdListOfTwoOneParameterMembers) {
    ChainFixture f;
    f.chain->AppendEffect(f.Probe(1));
    f.chain->AppendEffect(f.Probe(2));
    int count = 0;
    const int* list = f.chain->GetIDList(&count);
    ASSERT_NE(nullptr, list);
    // The list starts with its own length. Five header values are followed by two blocks of 8: the
    // member's index, then an entry that begins with its length 7 and the effect id. That makes 5
    // + 2 * 8 = 21, and puts the second block at 5 + 8 = 13.
    ASSERT_EQ(21, count);
    const int header[] = {21, 1, 0, 2, 14};
    EXPECT_EQ(0, std::memcmp(header, list, sizeof header));
    EXPECT_EQ(0, list[5]);
    EXPECT_EQ(7, list[6]);
    EXPECT_EQ(500, list[7]);
    EXPECT_EQ(1, list[13]);
    EXPECT_EQ(7, list[14]);
    EXPECT_EQ(nullptr, f.chain->GetIDList(nullptr));
}

TEST(ChainMembership, SetIDListRebuildsMembers) {
    ChainFixture source;
    IAudioEffect* left = CreateAudioEffect(AE_ID_VOLUME, &source.record, 0, &source.host);
    IAudioEffect* right = CreateAudioEffect(AE_ID_VOLUME, &source.record, 0, &source.host);
    left->SetParameterValueByID(VOLUME_ID_LEFT_DB, -6.0f, true, true, 0, 0);
    right->SetParameterValueByID(VOLUME_ID_RIGHT_DB, -12.0f, true, true, 0, 0);
    source.chain->AppendEffect(left);
    source.chain->AppendEffect(right);
    int count = 0;
    const int* list = source.chain->GetIDList(&count);
    ASSERT_NE(nullptr, list);
    // A volume's entry is 9 values long, two more than a probe's, so the total is 5 + 2 * (1 + 9)
    // = 25.
    ASSERT_EQ(25, count);
    // The copy lets each bad list below change one value of a list that is otherwise valid.
    std::vector<int> copy(list, list + count);

    ChainFixture target;
    ASSERT_EQ(0, target.chain->SetIDList(copy.data()));
    std::vector<IAudioEffect*> members = target.Members();
    ASSERT_EQ(2u, members.size());
    EXPECT_NEAR(-6.0f, members[0]->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0), 1e-3);
    EXPECT_NEAR(-12.0f, members[1]->GetParameterValueByID(VOLUME_ID_RIGHT_DB, nullptr, 0, 0), 1e-3);

    // Bad lists: none, too short, foreign id, a member entry that runs past the end.
    ChainFixture bad;
    EXPECT_EQ(AE_ERR_NULL, bad.chain->SetIDList(nullptr));
    const int shortList[] = {3, 1, 0};
    EXPECT_EQ(AE_ERR_ARGUMENT, bad.chain->SetIDList(shortList));
    std::vector<int> foreign = copy;
    foreign[1] = 192;
    EXPECT_EQ(AE_ERR_ARGUMENT, bad.chain->SetIDList(foreign.data()));
    std::vector<int> truncated = copy;
    // The first entry begins at index 6 and is 9 long, so it needs a list of at least 15 values.
    truncated[0] = 12; // the first member's entry no longer fits
    EXPECT_EQ(AE_ERR_ARGUMENT, bad.chain->SetIDList(truncated.data()));
    EXPECT_EQ(0, bad.chain->GetEffectCountEx());
    std::vector<int> unknown = copy;
    unknown[7] = 240; // a member id the factory builds nothing for
    EXPECT_EQ(AE_ERR_ARGUMENT, bad.chain->SetIDList(unknown.data()));
    // Unlike the lists before it, this one has the right lengths and fails at building a member;
    // the chain must still end up empty, not half built.
    EXPECT_EQ(0, bad.chain->GetEffectCountEx());
}

TEST(ChainMembership, CloneCopiesTheMembers) {
    ChainFixture f;
    IAudioEffect* volume = CreateAudioEffect(AE_ID_VOLUME, &f.record, 0, &f.host);
    volume->SetParameterValueByID(VOLUME_ID_LEFT_DB, -3.0f, true, true, 0, 0);
    f.chain->AppendEffect(volume);
    EXPECT_EQ(f.chain, f.chain->Clone(0));
    // Clone(0) returned the same chain with one more reference, which is given back here; Clone(4)
    // next builds a separate chain with members of its own.
    f.chain->Release(false);
    IAudioEffect* copy = f.chain->Clone(4);
    ASSERT_NE(nullptr, copy);
    ASSERT_NE(f.chain, copy);
    ASSERT_EQ(1, copy->GetEffectCountEx());
    IAudioEffect* member = copy->GetEffectAt(0);
    EXPECT_NE(volume, member);
    EXPECT_NEAR(-3.0f, member->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0), 1e-4);
    copy->Release(true);
}

TEST(ChainMembership, CopySettingsMergesByIdAndOwnParameters) {
    ChainFixture target;
    ChainFixture source;
    EXPECT_EQ(AE_ERR_NULL, target.chain->CopySettings(nullptr, 0));
    EXPECT_EQ(0, target.chain->CopySettings(target.chain, 0));
    IAudioEffect* mine = CreateAudioEffect(AE_ID_VOLUME, &target.record, 0, &target.host);
    target.chain->AppendEffect(mine);
    IAudioEffect* theirs = CreateAudioEffect(AE_ID_VOLUME, &source.record, 0, &source.host);
    theirs->SetParameterValueByID(VOLUME_ID_LEFT_DB, -9.0f, true, true, 0, 0);
    source.chain->AppendEffect(theirs);
    source.chain->AppendEffect(CreateAudioEffect(3, &source.record, 0, &source.host));

    // The merge pairs members by effect id: the target's volume takes over -9 dB, and id 3, which
    // the target lacks, is added behind it.
    EXPECT_EQ(0, target.chain->CopySettings(source.chain, 0));
    std::vector<IAudioEffect*> members = target.Members();
    ASSERT_EQ(2u, members.size());
    EXPECT_EQ(AE_ID_VOLUME, members[0]->GetEffectID(false));
    EXPECT_NEAR(-9.0f, members[0]->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0), 1e-4);
    EXPECT_EQ(3, members[1]->GetEffectID(false));
    EXPECT_NE(theirs, members[0]) << "the target holds copies, not the source's members";
}

TEST(ChainMembership, RIFFRecordWithNestedMembers) {
    ChainFixture source;
    IAudioEffect* volume = CreateAudioEffect(AE_ID_VOLUME, &source.record, 0, &source.host);
    volume->SetParameterValueByID(VOLUME_ID_RIGHT_DB, -4.5f, true, true, 0, 0);
    source.chain->AppendEffect(volume);
    source.chain->AppendEffect(CreateAudioEffect(3, &source.record, 0, &source.host));
    IAudioEffect* hidden = CreateAudioEffect(3, &source.record, 0, &source.host);
    hidden->SetCapabilities(0x2000); // not saved
    source.chain->AppendEffect(hidden);
    const std::vector<unsigned char> bytes = SaveToBytes(source.chain, 9900);
    ASSERT_FALSE(bytes.empty());
    // FXHD offset 8 counts the saved members.
    EXPECT_EQ(2, bytes[12 + 8 + 8]);

    ChainFixture target;
    EXPECT_EQ(1, LoadFromBytes(target.chain, bytes));
    std::vector<IAudioEffect*> members = target.Members();
    ASSERT_EQ(2u, members.size());
    EXPECT_EQ(AE_ID_VOLUME, members[0]->GetEffectID(false));
    EXPECT_NEAR(-4.5f, members[0]->GetParameterValueByID(VOLUME_ID_RIGHT_DB, nullptr, 0, 0), 1e-4);
    EXPECT_EQ(3, members[1]->GetEffectID(false));
}

TEST(ChainMembership, MembersThatFailToLoadAreLeftOutAndADamagedStreamFailsTheLoad) {
    ChainFixture source;
    IAudioEffect* volume = CreateAudioEffect(AE_ID_VOLUME, &source.record, 0, &source.host);
    volume->SetParameterValueByID(VOLUME_ID_RIGHT_DB, -4.5f, true, true, 0, 0);
    source.chain->AppendEffect(volume);
    source.chain->AppendEffect(CreateAudioEffect(3, &source.record, 0, &source.host));
    const std::vector<unsigned char> good = SaveToBytes(source.chain, 9900);
    ASSERT_FALSE(good.empty());
    // Where the n-th (0-based) four-character code stands.
    auto at = [&](const char* code, int n) {
        // The comparison is tested first, so n goes down on matches alone, and n = 1 finds the
        // second place of the code. The length of the stream stands for not found.
        for (size_t i = 0; i + 4 <= good.size(); ++i)
            if (std::memcmp(&good[i], code, 4) == 0 && n-- == 0) return i;
        return good.size();
    };
    // The first FXHD and AFXD belong to the chain itself, so the volume, saved as its first
    // member, has the second of each.
    const size_t volumeHeader = at("FXHD", 1), volumeData = at("AFXD", 1), volumeParameter = at("AFXP", 0);
    ASSERT_LT(volumeParameter, good.size());
    auto patched = [&](size_t where, const char* bytes) {
        std::vector<unsigned char> b = good;
        std::memcpy(&b[where], bytes, 4);
        return b;
    };

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        int result;
        std::vector<int> ids; // members afterwards
    };
    // The target already holds a probe of id 500, which comes first in each row because loaded
    // members go in behind it. Adding 8 to a chunk's place skips its code and size; adding 4
    // reaches the size. A load that returns 0 adds no member, even when the cut lies in the second
    // one and the first could be read whole.
    const Case cases[] = {
        {"good", good, 1, {500, AE_ID_VOLUME, 3}},
        {"member id the factory does not build",
         patched(volumeHeader + 8 + 12, "\xf0\xff\xff\x0f"),
         1,
         {500, 3}},
        {"member without its data list", patched(volumeData, "XXXX"), 1, {500, AE_ID_VOLUME, 3}},
        {"member without its header: left out", patched(volumeHeader, "XXXX"), 1, {500, 3}},
        {"member parameter cut short: the chunks behind it misread",
         patched(volumeParameter + 4, "\x24\0\0\0"),
         0,
         {500}},
        {"cut inside the second member", std::vector<unsigned char>(good.begin(), good.end() - 20), 0, {500}},
    };
    for (const Case& c : cases) {
        ChainFixture target;
        target.chain->AppendEffect(target.Probe(1));
        EXPECT_EQ(c.result, LoadFromBytes(target.chain, c.bytes)) << c.what;
        std::vector<int> ids;
        for (IAudioEffect* m : target.Members())
            ids.push_back(m->GetEffectID(false));
        EXPECT_EQ(c.ids, ids) << c.what;
    }
}

TEST(ChainMembership, ReformatDropsBypassedResetMembers) {
    ChainFixture f;
    CProbeMember* unused = f.Probe(1);
    CProbeMember* used = f.Probe(2);
    f.chain->AppendEffect(unused);
    f.chain->AppendEffect(used);
    // Both members are brought to the same state, so the changed flag set on one of them
    // afterwards is the only difference between them.
    for (CProbeMember* m : {unused, used}) {
        m->Reset();
        m->SetActive(false, true, false);
        m->TestChangedFlag(true, false);
    }
    used->SetStateFlags(EFFECT_CHANGED);
    // Being reset and inactive does not by itself get a member dropped: the changed flag saves the
    // second one, which moves up to index 0.
    EXPECT_EQ(1, f.chain->Reformat(0));
    EXPECT_EQ(used, f.chain->GetEffectAt(0));
}

TEST(ChainMembership, ChainChannelHintOfAPlainEffect) {
    ChainFixture f;
    IAudioEffect* volume = CreateAudioEffect(AE_ID_VOLUME, &f.record, 0, &f.host);
    ASSERT_NE(nullptr, volume);
    // A plain effect starts at 0 and gives back the hint it was set to; for a chain the value also
    // decides which members it admits.
    EXPECT_EQ(0, volume->GetChainChannels());
    volume->SetChainChannels(3);
    EXPECT_EQ(3, volume->GetChainChannels());
    volume->Release(true);
}

TEST(ChainMembership, CopiesKeepTheChannelHintAndWithItTheMembers) {
    // A two-channel record gives a chain the hint 2; the host processes interleaved blocks and sets 1.
    ChainFixture source;
    source.record.channels = 2;
    IAudioEffect* chain = CreateAudioEffect(AE_ID_CHAIN, &source.record, 0, &source.host);
    ASSERT_EQ(2, chain->GetChainChannels());
    chain->SetChainChannels(1);
    IAudioEffect* volume = CreateAudioEffect(AE_ID_VOLUME, &source.record, 0, &source.host);
    volume->SetParameterValueByID(VOLUME_ID_LEFT_DB, -5.0f, true, true, 0, 0);
    ASSERT_EQ(0, chain->AppendEffect(volume));

    // A copy that took 2 from the record again would apply the rule for several channels to its
    // members and could refuse the volume.
    IAudioEffect* copy = chain->Clone(4);
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(1, copy->GetChainChannels());
    ASSERT_EQ(1, copy->GetEffectCountEx());
    copy->Release(true);

    IAudioEffect* target = CreateAudioEffect(AE_ID_CHAIN, &source.record, 0, &source.host);
    target->SetChainChannels(1);
    ASSERT_EQ(0, target->AppendEffect(CreateAudioEffect(AE_ID_VOLUME, &source.record, 0, &source.host)));
    // Both chains hold one volume, so the merge must end with one member at -5 dB, not with two or
    // none.
    EXPECT_EQ(0, target->CopySettings(chain, 0));
    ASSERT_EQ(1, target->GetEffectCountEx()) << "the merge keeps the members";
    EXPECT_NEAR(-5.0f, target->GetEffectAt(0)->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0), 1e-4);
    target->Release(true);
    chain->Release(true);
}

TEST(ChainMembership, AMemberCannotReplaceItself) {
    ChainFixture f;
    CProbeMember* member = f.Probe(1);
    ASSERT_EQ(0, f.chain->AppendEffect(member));
    f.Play();
    member->Clone(0); // the host's reference, handed over with the call
    // The count going in is 2, one for the chain and one for the host. A refusal must use up
    // neither and must not park the member, or GlobalPlayStop would let go of an effect that is
    // still in the chain.
    EXPECT_EQ(nullptr, f.chain->ReplaceEffect(member, member, true, true));
    EXPECT_EQ(2, member->GetRefCount()) << "refused: the host keeps its reference";
    EXPECT_EQ(0, f.chain->GlobalPlayStop());
    EXPECT_EQ(member, f.chain->GetEffectAt(0));
    EXPECT_EQ(0, ProbeLog::destroyedCount) << "the member is still in the chain";
    member->Release(false);
}

// Replacing with release: the old member's play is stopped and the chain's reference dropped when the
// host still holds it; the chain's only reference parks it, closed, until global play stops.
TEST(ChainMembership, ReplaceWithReleaseStopsAndDropsTheOldMember) {
    ChainFixture f;
    f.Play();
    CProbeMember* shared = f.Probe(1);
    CProbeMember* only = f.Probe(2);
    ASSERT_EQ(0, f.chain->AppendEffect(shared));
    ASSERT_EQ(0, f.chain->AppendEffect(only));
    shared->Clone(0); // the host keeps one reference
    // A member appended to a playing chain starts its local play at once. Without this check, the
    // later one that play has stopped would also pass for a member that had not begun.
    ASSERT_TRUE(shared->GetStateFlags() & EFFECT_LOCAL_PLAYING);

    CProbeMember* first = f.Probe(3);
    EXPECT_EQ(first, f.chain->ReplaceEffect(shared, first, true, false));
    EXPECT_FALSE(shared->GetStateFlags() & EFFECT_LOCAL_PLAYING) << "its local play stopped";
    EXPECT_EQ(1, shared->GetRefCount()) << "only the host's reference is left";
    EXPECT_EQ(0, f.chain->GetEffectCount());

    CProbeMember* second = f.Probe(4);
    EXPECT_EQ(second, f.chain->ReplaceEffect(only, second, true, false));
    EXPECT_EQ(1, f.chain->GetEffectCount()) << "the chain was its only holder: parked";
    EXPECT_EQ(EFFECT_CLOSED, only->GetState());
    EXPECT_EQ(0, ProbeLog::destroyedCount);
    EXPECT_EQ(0, f.chain->GlobalPlayStop());
    EXPECT_EQ(1, ProbeLog::destroyedCount);
    // This was the last reference to shared, so both old members are now destroyed, while their
    // replacements stay in the chain.
    shared->Release(false);
    EXPECT_EQ(2, ProbeLog::destroyedCount);
}
