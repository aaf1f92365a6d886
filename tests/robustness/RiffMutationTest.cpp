// RIFF effect records written by the system, damaged in seeded ways and loaded through memory streams
// and files: a damaged record is refused whole, and whatever loads holds finite values in range.
#include "RobustnessFixtures.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// mmioFOURCC puts the first letter in the lowest byte, the same value GetU32 reads from the bytes,
// so these compare directly with RiffChunk::id.
const std::uint32_t kFXHD = mmioFOURCC('F', 'X', 'H', 'D');
const std::uint32_t kAFXP = mmioFOURCC('A', 'F', 'X', 'P');

// Loads through a memory stream or a file.
class CMutationRun : public CLoadRun {
public:
    using CLoadRun::CLoadRun;

    // The file is written anew and deleted for each case before the verdict, so nothing of one
    // case is left for the next.
    void Load(const Bytes& bytes, bool mustFail, const std::string& what, bool viaFile = false) {
        int result;
        if (viaFile) {
            const std::string path = TempPath("mutated.fx");
            WriteFileBytes(path, bytes);
            result = LoadRecordFile(Target(), path);
            DeleteFileA(path.c_str());
        } else {
            result = LoadRecordMemory(Target(), bytes);
        }
        Judge(result, mustFail, what + (viaFile ? " (file)" : " (memory)"));
    }
};

// The enclosing lists of the chunk at offset, outermost first.
std::vector<RiffChunk> Parents(const std::vector<RiffChunk>& chunks, size_t offset) {
    // ListChunks lists a parent before its children, which gives the order. The strict comparison
    // leaves out the chunk itself.
    std::vector<RiffChunk> parents;
    for (const RiffChunk& c : chunks)
        if (c.list && c.offset < offset && offset < c.offset + 8 + c.size) parents.push_back(c);
    return parents;
}

// The chunk at index i repeated right after itself, the lists around it grown to hold both.
Bytes Repeated(const Bytes& good, const std::vector<RiffChunk>& chunks, size_t i, bool fixSizes) {
    const RiffChunk& c = chunks[i];
    // Header, data and pad byte: a size of 5 makes 14.
    const size_t length = 8 + c.size + (c.size & 1);
    // First everything up to the end of the chunk, then everything from its start on, so the chunk
    // appears twice and what followed it moves back by length.
    Bytes bytes(good.begin(), good.begin() + static_cast<long>(c.offset + length));
    bytes.insert(bytes.end(), good.begin() + static_cast<long>(c.offset), good.end());
    // Parents start before the chunk, so their size fields sit at the same offsets in the new
    // bytes. Without the new sizes the lists end where they did, and the last length bytes of
    // their content fall outside them.
    if (fixSizes)
        for (const RiffChunk& p : Parents(chunks, c.offset))
            PutU32(bytes, p.offset + 4, p.size + static_cast<std::uint32_t>(length));
    return bytes;
}

// Keeps the grouper world and the message box hook alive for a whole test. The grouper factory
// captures this, so a Subject from here may not outlive the fixture.
class RiffMutation : public ::testing::Test {
protected:
    void SetUp() override { CSubstituteHost::SetCurrentThreadIndex(0); }

    // StoredRecordsLoadBack picks subjects by index 0 to 3, so their order is fixed. Targets
    // differ from the records in values and, for the containers, in member count (one against two,
    // two against three), so that a partial load can be told from none.
    std::vector<Subject> Subjects() {
        std::vector<Subject> subjects;
        subjects.push_back(
            {"Volume", SaveRecord(NewVolume(-6.0f, -3.0f).get()), [] { return NewVolume(3.0f, 1.0f); }});
        subjects.push_back({"chain of two Volumes", SaveRecord(NewVolumeChain({-6.0f, -12.0f}).get()),
                            [] { return NewVolumeChain({1.0f}); }});
        subjects.push_back(
            {"grouper of three channels",
             SaveRecord(world.NewGrouper({0, 0, 2}, {AE_CHANNEL_SELECTED, AE_CHANNEL_SELECTED, 0}).get()),
             [this] {
                 return world.NewGrouper({0, 1}, {0, AE_CHANNEL_SELECTED});
             }});
        subjects.push_back({"effect with buffers",
                            SaveRecord(NewBufferedEffect(-6.0f, 1.5f, "stored label").get()),
                            [] { return NewBufferedEffect(2.0f, -1.0f, "old"); }});
        // SaveRecord answers a failed save with empty bytes, and a loop over the bytes of such a
        // record would run no case at all.
        for (const Subject& s : subjects)
            EXPECT_FALSE(s.good.empty()) << s.name;
        return subjects;
    }

    GrouperWorld world;
    CQuietBoxes boxes;
};

} // namespace

TEST_F(RiffMutation, StoredRecordsLoadBack) {
    const std::vector<Subject> subjects = Subjects();
    EffectPtr volume = subjects[0].target();
    ASSERT_EQ(1, LoadRecordMemory(volume.get(), subjects[0].good));
    EXPECT_EQ(-6.0f, volume->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));
    EXPECT_EQ(-3.0f, volume->GetParameterValueByID(VOLUME_ID_RIGHT_DB, nullptr, 0, 0));

    EffectPtr chain = NewVolumeChain({});
    ASSERT_EQ(1, LoadRecordMemory(chain.get(), subjects[1].good));
    ASSERT_EQ(2, chain->GetEffectCountEx());
    EXPECT_EQ(-12.0f, chain->GetEffectAt(1)->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));

    EffectPtr grouper = world.NewGrouper({}, {});
    ASSERT_EQ(1, LoadRecordMemory(grouper.get(), subjects[2].good));
    ASSERT_EQ(3, grouper->GetEffectCountEx());
    EXPECT_EQ(2, grouper->GetChannelMap()->channels[2].group);
    EXPECT_EQ(0, grouper->GetChannelMap()->channels[1].group);
    EXPECT_EQ(-3.0f, grouper->GetEffectAt(2)->GetParameterValueByID(VOLUME_ID_LEFT_DB, nullptr, 0, 0));

    EffectPtr buffered = subjects[3].target();
    const std::string path = TempPath("good.fx");
    ASSERT_TRUE(WriteFileBytes(path, subjects[3].good));
    ASSERT_EQ(1, LoadRecordFile(buffered.get(), path));
    DeleteFileA(path.c_str());
    // Compares the whole state, value bits and buffer bytes included, with an effect built
    // directly from the stored values.
    EXPECT_EQ(CaptureState(NewBufferedEffect(-6.0f, 1.5f, "stored label").get()),
              CaptureState(buffered.get()));
}

TEST_F(RiffMutation, EveryTruncationIsRefusedWhole) {
    for (const Subject& s : Subjects()) {
        CMutationRun run(s);
        // Starts at 1 because an empty vector opens no memory stream, and stops short of the full
        // size, which would be the valid record.
        for (size_t cut = 1; cut < s.good.size(); ++cut) {
            const Bytes bytes(s.good.begin(), s.good.begin() + static_cast<long>(cut));
            run.Load(bytes, true, "cut at " + std::to_string(cut));
            if (cut % 7 == 0) run.Load(bytes, true, "cut at " + std::to_string(cut), true);
        }
        EXPECT_EQ("", run.Faults()) << s.name;
        EXPECT_EQ(0, run.Accepted()) << s.name;
    }
}

// A stream that cannot take the whole record (a full disk, a host's fixed block) must not report a save.
TEST_F(RiffMutation, SaveIntoAStreamTooSmallForTheRecordFails) {
    for (const Subject& s : Subjects()) {
        EffectPtr effect = s.target();
        const size_t full = SaveRecord(effect.get()).size();
        ASSERT_GT(full, 12u) << s.name;
        std::vector<size_t> reported;
        // Every size from nothing to one byte short. The stream is built anew inside the loop,
        // since CLimitedStream allows one open at a time.
        for (size_t room = 0; room < full; ++room) {
            CLimitedStream stream(room);
            ASSERT_NE(nullptr, stream.Handle());
            if (effect->SaveRIFF(stream.Handle(), false, 9900) == 1) reported.push_back(room);
        }
        EXPECT_TRUE(reported.empty())
            << s.name << ": " << reported.size() << " short streams reported saved, the first of "
            << (reported.empty() ? 0 : reported[0]) << " bytes";
    }
}

// Containers with nothing in them still have a record to save.
TEST_F(RiffMutation, EmptyContainersSave) {
    EXPECT_FALSE(SaveRecord(NewVolumeChain({}).get()).empty());
    EXPECT_FALSE(SaveRecord(world.NewGrouper({}, {}).get()).empty());
}

TEST_F(RiffMutation, SizeFieldsThatRunPastTheFileAreRefused) {
    for (const Subject& s : Subjects()) {
        const std::vector<RiffChunk> chunks = ListChunks(s.good);
        ASSERT_GE(chunks.size(), 3u) << s.name;
        CMutationRun run(s);
        for (size_t i = 0; i < chunks.size(); ++i) {
            const RiffChunk& c = chunks[i];
            const std::uint32_t fileSize = static_cast<std::uint32_t>(s.good.size());
            // Values around three edges: 32-bit overflow (0xFFFFFFF8 plus the 8 header bytes wraps
            // to 0), the end of the file, and the chunk's true size. The condition on c.size - 2
            // keeps a size of 0 or 1 from wrapping.
            const std::uint32_t values[] = {
                0u,           0xFFFFFFFFu, 0xFFFFFFF8u, 0x7FFFFFFFu,
                fileSize + 1, c.size + 1,  c.size + 2,  c.size >= 2 ? c.size - 2 : 1u,
                c.size / 2};
            for (std::uint32_t v : values) {
                Bytes bytes = s.good;
                PutU32(bytes, c.offset + 4, v);
                // The header chunk of the record is the host's to read; every other chunk that now ends
                // past the file breaks the record.
                const bool pastFile =
                    static_cast<std::int64_t>(c.offset) + 8 + v > static_cast<std::int64_t>(fileSize);
                // Index 1 is the first chunk inside the outermost list, the record's own header.
                // An FXHD of a chain member comes later and is not exempt.
                const bool hostsHeader = c.id == kFXHD && i == 1;
                std::ostringstream what;
                what << "chunk " << i << " at " << c.offset << " size " << v;
                run.Load(bytes, pastFile && !hostsHeader, what.str());
                if (v == 0 || v == fileSize + 1) run.Load(bytes, pastFile && !hostsHeader, what.str(), true);
            }
        }
        EXPECT_EQ("", run.Faults()) << s.name;
    }
}

TEST_F(RiffMutation, FlippedBitsAndBytesLoadSaneValuesOrNothing) {
    std::uint64_t seed = 1;
    for (const Subject& s : Subjects()) {
        CMutationRun run(s);
        CMutationRandom random(seed++);
        // Every bit of the small records, a seeded choice of the large ones.
        const size_t bits = s.good.size() * 8;
        // 4000 bits are 500 bytes. Up to there n is the bit itself; beyond it 3000 bits are drawn
        // and may repeat.
        const size_t flips = bits <= 4000 ? bits : 3000;
        for (size_t n = 0; n < flips; ++n) {
            const size_t bit = bits <= 4000 ? n : random.Below(bits);
            Bytes bytes = s.good;
            // Bit 13 is byte 1, mask 0x20.
            bytes[bit / 8] ^= static_cast<unsigned char>(1u << (bit % 8));
            run.Load(bytes, false, "bit " + std::to_string(bit));
        }
        // Bytes set to values that make absurd numbers, sizes and ids.
        const unsigned char values[] = {0x00, 0xFF, 0x7F, 0x80};
        for (size_t at = 0; at < s.good.size(); at += (s.good.size() > 600 ? 3 : 1))
            for (unsigned char v : values) {
                // Would be the undamaged record, which tests nothing.
                if (s.good[at] == v) continue;
                Bytes bytes = s.good;
                bytes[at] = v;
                run.Load(bytes, false, "byte " + std::to_string(at) + " = " + std::to_string(v));
            }
        // A few bytes at once.
        for (int n = 0; n < 300; ++n) {
            Bytes bytes = s.good;
            const size_t count = 2 + random.Below(7);
            for (size_t k = 0; k < count; ++k)
                bytes[random.Below(bytes.size())] = static_cast<unsigned char>(random.Next());
            run.Load(bytes, false, "scramble " + std::to_string(n), n % 20 == 0);
        }
        EXPECT_EQ("", run.Faults()) << s.name;
        EXPECT_GT(run.Accepted(), 0) << s.name << ": some flips leave a valid record";
        // Together with the check above this rules out a loader that takes everything or nothing.
        EXPECT_LT(run.Accepted(), run.Loads()) << s.name;
    }
}

TEST_F(RiffMutation, RepeatedChunks) {
    for (const Subject& s : Subjects()) {
        const std::vector<RiffChunk> chunks = ListChunks(s.good);
        CMutationRun run(s);
        // Index 0 is the outermost list, whose copy would merely follow the record.
        for (size_t i = 1; i < chunks.size(); ++i) {
            const std::string what = "chunk " + std::to_string(i) + " at " + std::to_string(chunks[i].offset);
            run.Load(Repeated(s.good, chunks, i, true), false, what + " twice");
            run.Load(Repeated(s.good, chunks, i, false), false, what + " twice, lists not grown");
        }
        EXPECT_EQ("", run.Faults()) << s.name;
        // A parameter stored twice is a valid record: the second one counts.
        for (size_t i = 1; i < chunks.size(); ++i) {
            if (chunks[i].id != kAFXP) continue;
            // A fresh target for each chunk, so a value left by the previous load cannot pass for
            // one from this record.
            EffectPtr e = s.target();
            EXPECT_EQ(1, LoadRecordMemory(e.get(), Repeated(s.good, chunks, i, true))) << s.name << " " << i;
            EXPECT_EQ("", CheckParameters(e.get()));
        }
    }
}

namespace {

void Put(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void PutCode(Bytes& out, const char* code) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(code[i]));
}

// Chains nested depth deep around a stored record: each level a chain record holding the next one.
Bytes NestedChains(const Bytes& inner, size_t depth) {
    // 12 bytes for the LIST with its type, 8 + 36 for the FXHD and 12 for the inner LIST make 68.
    constexpr std::uint32_t kLevel = 68; // LIST "AFXE", its "FXHD" and the LIST "AFXD" header
    Bytes out;
    out.reserve(depth * kLevel + inner.size());
    for (size_t level = 0; level < depth; ++level) {
        // Bytes that follow this level's own 68. With depth 2 and an inner record of 100 they are
        // 168 for level 0 and 100 for level 1.
        const std::uint32_t below = static_cast<std::uint32_t>(inner.size() + (depth - 1 - level) * kLevel);
        PutCode(out, "LIST");
        // A size leaves out the 8 bytes of its own header, so 68 - 8 = 60; level 0 of that example
        // gets 228, and the whole is 236 bytes.
        Put(out, 60 + below);
        PutCode(out, "AFXE");
        PutCode(out, "FXHD");
        Put(out, 36);
        const std::uint32_t header[9] = {9900, 0, 1, AE_ID_CHAIN, 0, 3, 0x80000000u, 0x80000000u, 0};
        for (std::uint32_t word : header)
            Put(out, word);
        PutCode(out, "LIST");
        Put(out, 4 + below);
        PutCode(out, "AFXD");
    }
    // Lists have no end mark, so one copy of the inner record closes all levels at once.
    out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

// Counts chains with exactly one member on the way down and stops at the first effect that is
// something else, so a Volume inside 32 chains gives 32. It is a loop, not a recursion, so depth
// costs no stack.
int Depth(IAudioEffect* effect) {
    int depth = 0;
    while (effect && effect->GetEffectKind() == AE_KIND_CHAIN && effect->GetEffectCountEx() == 1) {
        effect = effect->GetEffectAt(0);
        ++depth;
    }
    return depth;
}

} // namespace

TEST_F(RiffMutation, DeeplyNestedChainsAreRefusedWithoutExhaustingTheStack) {
    const Bytes volume = SaveRecord(NewVolume(-6.0f, -3.0f).get());
    // Nesting far deeper than hosts build loads as before.
    EffectPtr shallow = NewVolumeChain({});
    ASSERT_EQ(1, LoadRecordMemory(shallow.get(), NestedChains(volume, 32)));
    EXPECT_EQ(32, Depth(shallow.get()));
    EXPECT_EQ("", CheckParameters(shallow.get()));

    // A record nested many thousand levels deep is refused whole, not followed until the stack ends.
    EffectPtr deep = NewVolumeChain({-1.0f});
    // The target has a member, so a load that cleared it before refusing would show. 50000 levels
    // of 68 bytes make a record of about 3.4 MB.
    const EffectState before = CaptureState(deep.get());
    EXPECT_EQ(0, LoadRecordMemory(deep.get(), NestedChains(volume, 50000)));
    EXPECT_EQ(before, CaptureState(deep.get()));
}
