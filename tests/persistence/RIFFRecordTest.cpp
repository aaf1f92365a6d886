/*
 * Writes effects as RIFF records, compares the bytes with hand-built ones, and loads good and
 * damaged records into fresh effects. A record is a LIST of type AFXE holding a 36-byte FXHD
 * header and then a LIST of type AFXD, with one AFXP chunk per stored parameter and one FXUL list
 * per buffer, itself made of FXUH (id, size, type) and FXUD (the bytes). Loads run from a file
 * and, where damage matters, from a memory stream too. A load that fails must leave parameters,
 * buffers and capabilities as they were.
 */
#include "tests/support/SettingsTestSupport.h"
#include "tests/support/SubstituteHost.h"
#include "source/audioeffects/effects/Volume.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Ends an effect through Release(true), as plain delete would bypass the effect's own release
// call; both pointer types below share it.
template <class T> struct Releaser {
    void operator()(T* e) const { e->Release(true); }
};
using EffectPtr = std::unique_ptr<CSettingsEffect, Releaser<CSettingsEffect>>;
using VolumePtr = std::unique_ptr<CVolume, Releaser<CVolume>>;

VolumePtr NewVolume() {
    return VolumePtr(new CVolume(1.0f, 1.0f, nullptr));
}

// Parameters 0 ("gain", -50..12), 1 (not stored), 2 (25-character name); buffers 31 (float) and 9 (text).
EffectPtr NewEffect() {
    EffectPtr e(new CSettingsEffect());
    e->AddParameter(0, "gain", -50.0f, 12.0f, 0.0f);
    e->AddParameter(1, "hidden", 0.0f, 1.0f, 0.5f, AE_PARAM_NOT_STORED);
    // 25 letters are more than the 20-byte name field of an AFXP chunk can hold, which lets the
    // writer and reader tests cover a cut name.
    e->AddParameter(2, "abcdefghijklmnopqrstuvwxy", 0.0f, 10.0f, 1.0f);
    // The defaults 1 to 4 differ from the 9, 8, 7, 6 the tests store, so the first float tells
    // whether a load replaced the block.
    const float defaults[4] = {1, 2, 3, 4};
    e->AddFloatParameterBuffer(31, "channel flags", 4, defaults, 4, 0);
    e->AddParameterBuffer(9, new CTestTextBuffer(9, "label", 8));
    return e;
}

std::uint32_t U32At(const std::vector<unsigned char>& b, size_t at) {
    // Puts the bytes together in little-endian order. The top byte is cast first because shifting
    // a promoted int by 24 could reach its sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

float F32At(const std::vector<unsigned char>& b, size_t at) {
    // Copies the bits with memcpy, since reading the float through a cast pointer would break the
    // aliasing and alignment rules.
    std::uint32_t v = U32At(b, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

std::vector<unsigned char> Concat(std::initializer_list<std::vector<unsigned char>> parts) {
    std::vector<unsigned char> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The host's steps of LoadRecordFile, on a memory stream exactly as long as the bytes.
int LoadRecordMemory(IAudioEffect* effect, std::vector<unsigned char> bytes) {
    MMIOINFO info = {};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = reinterpret_cast<char*>(bytes.data());
    info.cchBuffer = static_cast<LONG>(bytes.size());
    HMMIO h = mmioOpenA(nullptr, &info, MMIO_READ);
    if (!h) return -100;
    int result = -101;
    MMCKINFO record = {};
    record.fccType = mmioFOURCC('A', 'F', 'X', 'E');
    MMCKINFO head = {};
    AudioEffectRIFFHeader header = {};
    if (mmioDescend(h, &record, nullptr, MMIO_FINDLIST) == MMSYSERR_NOERROR &&
        mmioDescend(h, &head, &record, 0) == MMSYSERR_NOERROR &&
        mmioRead(h, reinterpret_cast<HPSTR>(&header), 36) == 36 &&
        mmioAscend(h, &head, 0) == MMSYSERR_NOERROR)
        result = effect->LoadRIFF(h, &record, &header);
    mmioClose(h, 0);
    return result;
}

// Overwrites four bytes in little-endian order, used below to falsify size fields. The position
// must leave four bytes in the vector.
void PutU32(std::vector<unsigned char>& b, size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

} // namespace

TEST(RIFFRecord, FreshVolumeGoldenBytes) {
    VolumePtr v = NewVolume();
    v->SetParameterValueByID(0, -6.0f, true, true, 0, 0);
    const std::vector<unsigned char> bytes = SaveRecordBytes(v.get(), "golden.fx", 9900);

    RiffBytes afxp0, afxp1;
    // An AFXP payload has 48 bytes: id (4), name (20), minimum, maximum, default and value (16),
    // tag and marks (8). Here -50, 12 and 0 are the range and default, -6 the value set above, and
    // -1 the tag of a parameter nobody tagged.
    afxp0.I32(0).Text("vol left dB", 20).F32(-50).F32(12).F32(0).F32(-6).I32(-1).I32(0);
    afxp1.I32(1).Text("vol right dB", 20).F32(-50).F32(12).F32(0).F32(0).I32(-1).I32(0);
    RiffBytes header;
    header.I32(9900)
        .I32(0)
        .I32(2)
        .I32(192)
        .U32(0)
        .U32(0x1803)
        .U32(0x80000000u)
        .U32(0x80000000u)
        .U32(0x01020316);
    RiffBytes body;
    body.Chunk("AFXP", afxp0.b).Chunk("AFXP", afxp1.b);
    const std::vector<unsigned char> expected = Record(header.b, body.b);

    // 12 bytes for the outer list, 44 for FXHD with its chunk header, 12 for the data list and
    // twice 56 for the parameters make 180.
    ASSERT_EQ(180u, expected.size());
    EXPECT_EQ(expected, bytes);
}

TEST(RIFFRecord, RoundTripThroughFileAndMemory) {
    EffectPtr source = NewEffect();
    source->SetParameterValueByID(0, -12.5f, true, true, 0, 0);
    source->SetParameterTagByID(0, 42);
    source->SetParameterMarksByID(0, 1);
    // Changed in the source only; the target must still show its default 0.5, because a parameter
    // with this flag does not travel.
    source->SetParameterValueByID(1, 0.9f, true, true, 0, 0);
    const float data[4] = {9, 8, 7, 6};
    source->SetParameterBufferData(31, data, 16, false);
    source->SetParameterBufferText("tagged", 9, false);

    const std::string path = TempPath("roundtrip.fx");
    ASSERT_EQ(1, SaveRecordFile(source.get(), path, 7));
    EffectPtr target = NewEffect();
    EXPECT_EQ(1, LoadRecordFile(target.get(), path));
    DeleteFileA(path.c_str());
    EXPECT_EQ(-12.5f, target->GetParameterValueByID(0, nullptr, 0, 0));
    EXPECT_EQ(42, target->GetParameterTagByID(0));
    EXPECT_EQ(1, target->GetParameterMarksByID(0));
    EXPECT_EQ(0.5f, target->GetParameterValueByID(1, nullptr, 0, 0)) << "flag 0x01: not stored";
    int size = 0, id = 0;
    const void* block = target->GetParameterBufferData(31, &size, 0, &id, nullptr, 0);
    ASSERT_EQ(16, size);
    EXPECT_EQ(0, std::memcmp(block, data, 16));
    char text[16] = {};
    target->GetParameterBufferText(text, 9, sizeof text);
    EXPECT_STREQ("tagged", text);

    // The same record through a memory stream.
    std::vector<char> memory(8192, 0);
    MMIOINFO info = {};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = memory.data();
    // The stream works directly in this vector, so the record has to fit its 8192 bytes. The bytes
    // remain there after mmioClose, ready for the second stream.
    info.cchBuffer = static_cast<LONG>(memory.size());
    HMMIO h = mmioOpenA(nullptr, &info, MMIO_CREATE | MMIO_READWRITE);
    ASSERT_NE(nullptr, h);
    ASSERT_EQ(1, source->SaveRIFF(h, false, 7));
    mmioClose(h, 0);
    EXPECT_EQ(0, std::memcmp(memory.data(), "LIST", 4));
    MMIOINFO readInfo = {};
    readInfo.fccIOProc = FOURCC_MEM;
    readInfo.pchBuffer = memory.data();
    readInfo.cchBuffer = static_cast<LONG>(memory.size());
    // A new handle starts at position 0, so the record is searched for from the beginning as a
    // host would do it.
    h = mmioOpenA(nullptr, &readInfo, MMIO_READ);
    ASSERT_NE(nullptr, h);
    MMCKINFO record = {};
    record.fccType = mmioFOURCC('A', 'F', 'X', 'E');
    ASSERT_EQ(0u, mmioDescend(h, &record, nullptr, MMIO_FINDLIST));
    MMCKINFO head = {};
    ASSERT_EQ(0u, mmioDescend(h, &head, &record, 0));
    AudioEffectRIFFHeader header = {};
    ASSERT_EQ(36, mmioRead(h, reinterpret_cast<HPSTR>(&header), 36));
    mmioAscend(h, &head, 0);
    EXPECT_EQ(7, header.version);
    // The count covers all three parameters, although parameter 1 has no AFXP chunk; it cannot be
    // used as the number of chunks to expect.
    EXPECT_EQ(3, header.count);
    EXPECT_EQ(77, header.effectId);
    EffectPtr fromMemory = NewEffect();
    EXPECT_EQ(1, fromMemory->LoadRIFF(h, &record, &header));
    mmioClose(h, 0);
    EXPECT_EQ(-12.5f, fromMemory->GetParameterValueByID(0, nullptr, 0, 0));
}

TEST(RIFFRecord, WriterRules) {
    EffectPtr e = NewEffect();
    const std::vector<unsigned char> bytes = SaveRecordBytes(e.get(), "rules.fx");
    // FXHD at 12; AFXD list at 56; children from 68.
    ASSERT_GE(bytes.size(), 68u + 2 * 56);
    EXPECT_EQ(0, std::memcmp(&bytes[68], "AFXP", 4));
    EXPECT_EQ(0u, U32At(bytes, 76)) << "first AFXP: id 0";
    EXPECT_EQ(0, std::memcmp(&bytes[124], "AFXP", 4));
    EXPECT_EQ(2u, U32At(bytes, 132)) << "id 1 (flag 0x01) wrote no chunk";
    EXPECT_EQ(0, std::memcmp(&bytes[136], "abcdefghijklmnopqr\0\0", 20)) << "25 characters stored as 18";
    // 164 is the chunk start 124 plus 8 for its header, 4 for the id, 20 for the name and 8 for
    // the range: the default value.
    EXPECT_EQ(1.0f, F32At(bytes, 164));
    EXPECT_EQ(0, std::memcmp(&bytes[180], "LIST", 4));

    // Capability 0x2000: nothing written, success.
    e->SetCapabilities(0x2000);
    EXPECT_TRUE(SaveRecordBytes(e.get(), "notsaved.fx").empty());
}

TEST(RIFFRecord, AlternateBlockIsSavedAndFreed) {
    EffectPtr e = NewEffect();
    const float alt[2] = {5, 5};
    // Gives buffer 31 an alternate block of 8 bytes beside its normal 16, so the size found after
    // a load tells which of the two was saved.
    EXPECT_EQ(0, e->SetParameterBufferDataEx(31, alt, 8, 0, 1, false, true));
    const std::string path = TempPath("alternate.fx");
    ASSERT_EQ(1, SaveRecordFile(e.get(), path, 1, true));
    EffectPtr target = NewEffect();
    EXPECT_EQ(1, LoadRecordFile(target.get(), path));
    EXPECT_EQ(8, target->GetParameterBufferSize(31)) << "the alternate data travelled";
    // The same save again, still asking for alternate data. As the first one used it up, the
    // normal 16 bytes are written.
    const std::vector<unsigned char> second = SaveRecordBytes(e.get(), "alternate2.fx", 1, true);
    DeleteFileA(path.c_str());
    EffectPtr third = NewEffect();
    EXPECT_EQ(1, LoadRecordBytes(third.get(), second, "alternate3.fx"));
    EXPECT_EQ(16, third->GetParameterBufferSize(31)) << "the alternate block was freed by the first save";
}

TEST(RIFFRecord, ReaderRules) {
    // The last argument is the capability word; 0 tells the reader to leave the effect's own bits
    // alone.
    const std::vector<unsigned char> header = HeaderPayload(1, 3, 77, 0);

    // Unknown id skipped, short chunk of 44 bytes (through the tag): marks read as 0, 25-character name is
    // harmless.
    {
        EffectPtr e = NewEffect();
        // Marks start at 1, so the 0 expected below shows that a chunk ending before the marks
        // field resets them.
        e->SetParameterMarksByID(2, 1);
        // 44 bytes reach through the tag: 4 + 20 + 16 + 4. The chunk for id 1 is complete, yet the
        // effect does not store that parameter, so neither its value 0.1 nor its tag 3 may arrive.
        const auto children = Concat({ParameterChunk(999, "unknown", 0, 1, 0, 1, 0, 0),
                                      ParameterChunk(2, "abcdefghijklmnopqrstuvwxy", 0, 10, 1, 7, 5, 1, 44),
                                      ParameterChunk(1, "hidden", 0, 1, 0.5f, 0.1f, 3, 1)});
        EXPECT_EQ(1, LoadRecordBytes(e.get(), Record(header, children), "rules1.fx"));
        EXPECT_EQ(7.0f, e->GetParameterValueByID(2, nullptr, 0, 0));
        EXPECT_EQ(5, e->GetParameterTagByID(2));
        EXPECT_EQ(0, e->GetParameterMarksByID(2));
        EXPECT_EQ(0.5f, e->GetParameterValueByID(1, nullptr, 0, 0)) << "flag 0x01 left untouched";
        EXPECT_EQ(-1, e->GetParameterTagByID(1));
    }
    // The 40-byte form (through the value): tag and marks read as 0. A chunk the reader does not know may
    // stand before the data list.
    {
        EffectPtr e = NewEffect();
        // Tag and marks are set to something other than 0 first, because a 40-byte chunk has
        // neither field and the load has to clear both.
        e->SetParameterTagByID(0, 8);
        e->SetParameterMarksByID(0, 1);
        RiffBytes content;
        content.Chunk("FXHD", header).Chunk("XTRA", {1, 2, 3, 4});
        content.List("AFXD", ParameterChunk(0, "gain", -50, 12, 0, -7, 5, 1, 40));
        EXPECT_EQ(1, LoadRecordBytes(e.get(), RiffBytes().List("AFXE", content.b).b, "rules40.fx"));
        EXPECT_EQ(-7.0f, e->GetParameterValueByID(0, nullptr, 0, 0));
        EXPECT_EQ(0, e->GetParameterTagByID(0));
        EXPECT_EQ(0, e->GetParameterMarksByID(0));
    }
    // A value that is not a number loads the default; an equal value calls no change hook.
    {
        EffectPtr e = NewEffect();
        e->SetParameterValueByID(0, -3.0f, false, false, 0, 0);
        // Setting -3 may have recorded a change; clearing the list leaves just those made by the
        // load.
        e->changes.clear();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        // Id 0 goes from -3 to its default 0 and reports a change. Id 2 gets the 1.0 it already
        // has and reports none, but its new tag 9 is still taken over.
        const auto children = Concat(
            {ParameterChunk(0, "gain", -50, 12, 0, nan, 0, 0), ParameterChunk(2, "x", 0, 10, 1, 1.0f, 9, 0)});
        EXPECT_EQ(1, LoadRecordBytes(e.get(), Record(header, children), "rules2.fx"));
        EXPECT_EQ(0.0f, e->GetParameterValueByID(0, nullptr, 0, 0));
        EXPECT_EQ(std::vector<int>{0}, e->changes) << "id 2 kept its value: no hook";
        EXPECT_EQ(9, e->GetParameterTagByID(2));
    }
    // Capability merge: 0 leaves them; a stored word replaces all but the kept bits.
    {
        EffectPtr e = NewEffect();
        const int before = e->GetCapabilities();
        EXPECT_EQ(1, LoadRecordBytes(e.get(), Record(header, {}), "caps0.fx"));
        EXPECT_EQ(before, e->GetCapabilities());
        EXPECT_EQ(1,
                  LoadRecordBytes(e.get(), Record(HeaderPayload(1, 3, 77, 0x1800 | 0x80000), {}), "caps.fx"));
        // The stored word lacks the bits 0x3, so their presence in the result shows that they come
        // from the effect itself.
        EXPECT_EQ(0x1800 | 0x80000 | 0x3, e->GetCapabilities()) << "bits 0x1 and 0x2 are kept";
    }
    // A user block of a buffer with the wrong type changes nothing; a text block loads.
    {
        EffectPtr e = NewEffect();
        const std::vector<unsigned char> text = {'h', 'i', 0};
        // The same three bytes of type 8 go to the float buffer 31, which ignores them and keeps
        // its 16 bytes, and to the text buffer 9, which shrinks to 3. Id 0 is no buffer added
        // here, and its block does not fail the load.
        const auto children =
            Concat({UserList(31, 3, 8, text), UserList(9, 3, 8, text), UserList(0, 3, 0, text)});
        EXPECT_EQ(1, LoadRecordBytes(e.get(), Record(header, children), "blocks.fx"));
        EXPECT_EQ(16, e->GetParameterBufferSize(31));
        EXPECT_EQ(3, e->GetParameterBufferSize(9));
        // An empty user block is still a block the effect accepts.
        EXPECT_EQ(1, LoadRecordBytes(e.get(), Record(header, UserList(1, 0, 0, {})), "emptyblock.fx"));
    }
}

TEST(RIFFRecord, DamagedRecordsFailAndChangeNothing) {
    EffectPtr source = NewEffect();
    source->SetParameterValueByID(0, -20.0f, true, true, 0, 0);
    const float data[4] = {9, 8, 7, 6};
    source->SetParameterBufferData(31, data, 16, false);
    const std::vector<unsigned char> good = SaveRecordBytes(source.get(), "good.fx");
    ASSERT_FALSE(good.empty());

    const std::vector<unsigned char> header = HeaderPayload(1, 3, 77, 0x1803);
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    // Cut in the middle of buffer 31's payload, after parameter 0 was read.
    ASSERT_EQ(0, std::memcmp(&good[212], "FXUD", 4));
    // The FXUD header ends at 220 and its payload at 236, so cutting at 228 leaves 8 of the 16
    // bytes it announces.
    std::vector<unsigned char> truncated(good.begin(), good.begin() + 228);
    std::vector<unsigned char> oversized = UserList(31, 4096, 2, std::vector<unsigned char>(16, 1));
    std::vector<unsigned char> negative = UserList(31, -5, 2, std::vector<unsigned char>(16, 1));
    std::vector<unsigned char> wrongFirst = RiffBytes().List("FXUL", RiffBytes().Chunk("FXUD", {1, 2}).b).b;
    const std::vector<unsigned char> gain = ParameterChunk(0, "gain", -50, 12, 0, -20, 0, 0);
    // Puts a valid parameter chunk with the value -20 in front of the damage. A reader that
    // applied chunks as it met them would leave -20 behind, which the value check in the loop
    // below would catch.
    auto withGain = [&](const std::vector<unsigned char>& damage) {
        return Record(header, Concat({gain, damage}));
    };
    // Chunks that claim more than they hold, and records without their data.
    std::vector<unsigned char> cutAfterHeader(good.begin(), good.begin() + 56);
    std::vector<unsigned char> cutAfterParameter(good.begin(), good.begin() + 68 + 56);
    std::vector<unsigned char> headerOnly = RiffBytes().List("AFXE", RiffBytes().Chunk("FXHD", header).b).b;
    std::vector<unsigned char> oversizedParameter = withGain(ParameterChunk(2, "x", 0, 10, 1, 3, 0, 0));
    // The last chunk takes 56 bytes and its size field sits 4 bytes in, so it lies 52 from the
    // end. The chunk now claims 400 bytes and holds 48.
    PutU32(oversizedParameter, oversizedParameter.size() - 52, 400);
    std::vector<unsigned char> oversizedList = withGain({});
    // 116 is the true size of the outer list, 124 bytes less its 8-byte header, and 60 that of the
    // data list inside. Raising both keeps them consistent with each other, so only the end of the
    // file shows the damage.
    PutU32(oversizedList, 4, 116 + 4096); // the record and its data list both claim 4096 bytes more
    PutU32(oversizedList, 60, 4 + 56 + 4096);
    std::vector<unsigned char> payloadPastList =
        withGain(UserList(31, 16, 2, std::vector<unsigned char>(16, 1)));
    // FXUD with its 16 bytes takes 24, so its size field is 20 from the end. It now claims 64
    // bytes, past the end of its list.
    PutU32(payloadPastList, payloadPastList.size() - 20, 64);
    RiffBytes shortHead;
    // Only id and size, 8 bytes, where a complete FXUH also has the type and takes 12.
    shortHead.I32(31).I32(16);
    const std::vector<unsigned char> shortFXUH =
        RiffBytes()
            .List("FXUL",
                  RiffBytes().Chunk("FXUH", shortHead.b).Chunk("FXUD", std::vector<unsigned char>(16, 1)).b)
            .b;
    RiffBytes announcing;
    announcing.I32(31).I32(16).I32(2);
    const std::vector<unsigned char> noFXUD =
        RiffBytes().List("FXUL", RiffBytes().Chunk("FXUH", announcing.b).b).b;
    const std::vector<Case> cases = {
        {"truncated", truncated},
        {"cut right after FXHD", cutAfterHeader},
        {"cut after the first AFXP", cutAfterParameter},
        {"AFXP past its list", oversizedParameter},
        {"AFXD past the file", oversizedList},
        {"AFXP without its value (36 bytes)", withGain(ParameterChunk(2, "x", 0, 10, 1, 3, 0, 0, 36))},
        {"empty AFXP", withGain(ParameterChunk(2, "x", 0, 10, 1, 3, 0, 0, 0))},
        {"FXUD past its list", payloadPastList},
        {"FXUH of 8 bytes", withGain(shortFXUH)},
        {"FXUH announcing a missing FXUD", withGain(noFXUD)},
        {"FXUH size above FXUD",
         Record(header, Concat({ParameterChunk(0, "gain", -50, 12, 0, -20, 0, 0), oversized}))},
        {"negative FXUH size",
         Record(header, Concat({ParameterChunk(0, "gain", -50, 12, 0, -20, 0, 0), negative}))},
        {"FXUL without FXUH",
         Record(header, Concat({ParameterChunk(0, "gain", -50, 12, 0, -20, 0, 0), wrongFirst}))},
    };
    {
        // A record without its data list, as other versions may write it: loads, changes no value.
        EffectPtr e = NewEffect();
        // Returns 1 where a cut right after FXHD returns 0: here the outer list's size matches the
        // bytes present, while in the cut record it still promises more.
        EXPECT_EQ(1, LoadRecordBytes(e.get(), headerOnly, "headeronly.fx"));
        EXPECT_EQ(1, LoadRecordMemory(e.get(), headerOnly));
        EXPECT_EQ(0.0f, e->GetParameterValueByID(0, nullptr, 0, 0));
    }
    for (const Case& c : cases) {
        EffectPtr e = NewEffect();
        const int caps = e->GetCapabilities();
        // File and memory are loaded into the same effect in turn, and the checks after them cover
        // both. On the memory stream the data really ends with the last byte, so nothing behind it
        // can hide a wrong size.
        EXPECT_EQ(0, LoadRecordBytes(e.get(), c.bytes, "damaged.fx")) << c.what;
        EXPECT_EQ(0, LoadRecordMemory(e.get(), c.bytes)) << c.what << " (memory)";
        EXPECT_EQ(0.0f, e->GetParameterValueByID(0, nullptr, 0, 0)) << c.what;
        EXPECT_EQ(16, e->GetParameterBufferSize(31)) << c.what;
        int size = 0, id = 0;
        const float* block =
            static_cast<const float*>(e->GetParameterBufferData(31, &size, 0, &id, nullptr, 0));
        ASSERT_NE(nullptr, block);
        // 1.0 is the first default float; a record that was partly applied would put other data
        // here.
        EXPECT_EQ(1.0f, block[0]) << c.what;
        EXPECT_EQ(caps, e->GetCapabilities()) << c.what;
    }
}

TEST(RIFFRecord, AsksHostServiceBeforeEachStep) {
    CSubstituteHost host;
    VolumePtr v = NewVolume();
    v->SetHost(&host);
    // Attaching the host may already have asked it something, so the counters are cleared to count
    // the save alone.
    host.ResetCalls();
    host.serviceQueries.clear();
    SaveRecordBytes(v.get(), "service.fx");
    EXPECT_EQ(3, host.serviceQueries[AE_HOST_SERVICE_RIFF]) << "record and two parameters";
}
