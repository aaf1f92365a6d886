/*
 * Saves effects to temporary INI files and loads them back, reading and writing the same keys
 * through the Windows profile functions to check the format from both sides. A section bears the
 * effect's name, with a suffix such as _G03 for group 3. P keys hold a parameter's value, tag and
 * name; B keys describe a buffer by size, mode and name, and numbered keys beside them hold its
 * data. Several tests first put odd values into the target, so that a value read, a default
 * restored and a value left alone can be told apart.
 */
#include "tests/support/SettingsTestSupport.h"
#include "source/audioeffects/effects/Volume.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <map>
#include <memory>

namespace {

// Lets unique_ptr end an effect through Release(true) instead of delete, also when a failed ASSERT
// leaves the test early.
template <class T> struct Releaser {
    void operator()(T* e) const { e->Release(true); }
};
using EffectPtr = std::unique_ptr<CSettingsEffect, Releaser<CSettingsEffect>>;

// Has to match the section CSettingsEffect uses for group -1, since the tests write keys there by
// hand and expect LoadINI to find them.
constexpr const char* kSection = "Test Effect";

// Parameters 0 ("gain") and 1 (not in INI); buffers 3 (100 floats' bytes), 7 (text), 8 (raw).
EffectPtr NewEffect() {
    EffectPtr e(new CSettingsEffect());
    e->AddParameter(0, "gain", -50.0f, 12.0f, 0.0f);
    e->AddParameter(1, "skip", 0.0f, 1.0f, 0.5f, AE_PARAM_NOT_IN_INI);
    // 25 floats take 100 bytes, which is why the blocks and descriptors for buffer 3 mostly use
    // the size 100.
    e->AddFloatParameterBuffer(3, "blob", 25, nullptr, 0, 0);
    // The text flag makes SaveINI store this buffer in mode 1, as readable text; buffer 3, without
    // it, is stored in mode 2, as compressed hex.
    e->AddParameterBuffer(7, new CTestTextBuffer(7, "label", 4, AE_BUFFER_INI_TEXT));
    return e;
}

// The default "<missing>" keeps an absent key apart from one that is present but empty. Values
// longer than 1023 characters come back cut.
std::string Key(const std::string& file, const char* key, const char* section = kSection) {
    char text[1024] = {};
    GetPrivateProfileStringA(section, key, "<missing>", text, sizeof text, file.c_str());
    return text;
}

// Every key of a section.
std::map<std::string, std::string> Section(const std::string& file, const char* section = kSection) {
    std::vector<char> text(32768, 0);
    GetPrivateProfileSectionA(section, text.data(), static_cast<DWORD>(text.size()), file.c_str());
    std::map<std::string, std::string> keys;
    // The API returns "key=value" strings, each closed by a zero, with an empty string after the
    // last, where the loop stops. For a missing section the first byte is already zero and the map
    // stays empty.
    for (const char* p = text.data(); *p; p += std::strlen(p) + 1) {
        const char* eq = std::strchr(p, '=');
        if (eq) keys[std::string(p, eq)] = eq + 1;
    }
    return keys;
}

std::vector<unsigned char> Block(IAudioEffect* e, int id) {
    // Copies the data out before the buffer is released, so the result does not depend on the
    // effect's memory. A null pointer or a size of 0 or less gives an empty vector, and the
    // release happens in either case.
    int size = -1, found = -1;
    const unsigned char* data =
        static_cast<const unsigned char*>(e->GetParameterBufferData(id, &size, 0, &found, nullptr, 0));
    std::vector<unsigned char> out;
    if (data && size > 0) out.assign(data, data + size);
    e->ReleaseParameterBuffer(id);
    return out;
}

std::vector<unsigned char> Pattern(size_t n, unsigned seed) {
    std::vector<unsigned char> bytes(n);
    unsigned x = seed;
    for (auto& b : bytes) {
        // A linear congruential generator: the same seed gives the same bytes on every run, and
        // unsigned overflow simply wraps. Bits 16 to 23 are taken because the lowest bits of such
        // a generator repeat after a few steps, which would let zlib shrink the data.
        x = x * 1103515245u + 12345u;
        b = static_cast<unsigned char>(x >> 16);
    }
    return bytes;
}

} // namespace

TEST(INISetup, VolumeParameterLines) {
    const std::string file = TempPath("volume.ini");
    std::unique_ptr<CVolume, Releaser<CVolume>> v(new CVolume(1.0f, 1.0f, nullptr));
    v->SetParameterValueByID(0, -6.0f, true, true, 0, 0);
    EXPECT_EQ(9900, v->GetINIVersion());
    ASSERT_EQ(1, v->SaveINI(file.c_str(), -1, 0));
    const auto keys = Section(file, "Volume");
    EXPECT_EQ("-6.000000,-1,vol left dB", keys.at("P0000"));
    EXPECT_EQ("0.000000,-1,vol right dB", keys.at("P0001"));
    // Only the two dB parameters get a key. The linear gain with id 2 is not stored, so after a
    // load it has to follow from the dB value: 10^(-6/20) is 0.501187.
    EXPECT_EQ(2u, keys.size());

    std::unique_ptr<CVolume, Releaser<CVolume>> w(new CVolume(1.0f, 1.0f, nullptr));
    EXPECT_EQ(1, w->LoadINI(file.c_str(), -1, 0));
    EXPECT_EQ(-6.0f, w->GetParameterValueByID(0, nullptr, 0, 0));
    EXPECT_NEAR(0.501187f, w->GetParameterValueByID(2, nullptr, 0, 0), 1e-5f) << "coupled linear gain";
    EXPECT_FALSE(w->TestStateFlags(EFFECT_ACQUIRED, 0, false, ""));

    // Group -1 uses the plain section name; group 3 adds its number in two digits.
    ASSERT_EQ(1, v->SaveINI(file.c_str(), 3, 0));
    EXPECT_EQ("-6.000000,-1,vol left dB", Key(file, "P0000", "Volume_G03"));
    DeleteFileA(file.c_str());
}

TEST(INISetup, ParameterKeysOnLoad) {
    const std::string file = TempPath("params.ini");
    struct Case {
        const char* value; // null: no key
        float expected;    // for parameter 5, whose default is 0.25
        int tag;
    };
    const Case cases[] = {
        {"-6.000000,-1,vol left dB", -6.0f, -1},
        {"3.5,7", 3.5f, 7},
        {"abc", 0.25f, 0},   // fails to parse: the default
        {",4", 0.25f, 0},    // no value: the default
        {"nan,4", 0.25f, 4}, // not a number: the default (tag 0 where "nan" does not parse)
        {"inf,2", 0.25f, 2}, // infinite: the default
        {"1.5,x", 1.5f, 0},  // a tag that does not parse is 0
        {nullptr, 0.25f, 0}, // missing: default and tag 0
        {"", 0.25f, 0},      // empty: as missing
        {"20,1", 20.0f, 1},  // stored unclamped
    };
    for (const Case& c : cases) {
        const char* what = c.value ? c.value : "(missing)";
        // A null value deletes the key, so the row with nullptr also removes what the row before
        // it wrote to the shared file.
        WritePrivateProfileStringA(kSection, "P0005", c.value, file.c_str());
        WritePrivateProfileStringA(kSection, "P0000", "-1,3", file.c_str());
        EffectPtr e = NewEffect();
        e->AddParameter(5, "mix", -50.0f, 12.0f, 0.25f);
        // -9 and 99 appear in no expected result, so a load that left value or tag alone would be
        // noticed.
        e->SetParameterValueByID(5, -9.0f, false, false, 0, 0);
        e->SetParameterTagByID(5, 99);
        EXPECT_EQ(1, e->LoadINI(file.c_str(), -1, 0)) << what;
        EXPECT_EQ(c.expected, e->GetParameterValueByID(5, nullptr, 0, 0)) << what;
        // Whether "nan" and "inf" parse at all depends on the C runtime, and the tag depends on
        // that, so these rows check only the value.
        if (!c.value || (std::strncmp(c.value, "nan", 3) != 0 && std::strncmp(c.value, "inf", 3) != 0)) {
            EXPECT_EQ(c.tag, e->GetParameterTagByID(5)) << what;
        }
        EXPECT_EQ(-1.0f, e->GetParameterValueByID(0, nullptr, 0, 0)) << what;
        EXPECT_EQ(0.5f, e->GetParameterValueByID(1, nullptr, 0, 0));
    }
    DeleteFileA(file.c_str());
}

TEST(INISetup, BufferModesRoundTrip) {
    const std::string file = TempPath("buffers.ini");
    EffectPtr e = NewEffect();
    std::vector<unsigned char> zeros(100, 0);
    e->SetParameterBufferData(3, zeros.data(), 100, false);
    e->SetParameterBufferText("abc", 7, false);
    ASSERT_EQ(1, e->SaveINI(file.c_str(), -1, 0));

    auto keys = Section(file);
    // The descriptor gives the unpacked size, the mode and the name. Data keys add the mode and a
    // line number counted from 1, as in B0003_2_1.
    EXPECT_EQ("100, 2, blob", keys.at("B0003"));
    ASSERT_EQ(1u, keys.count("B0003_2_1"));
    EXPECT_EQ(0u, keys.count("B0003_2_2")) << "100 zero bytes compress into one line";
    EXPECT_EQ(0u, keys.at("B0003_2_1").size() % 2);
    // Size 4 is "abc" with its closing zero, though the zero is not visible in the data line.
    EXPECT_EQ("4, 1, label", keys.at("B0007"));
    EXPECT_EQ("abc", keys.at("B0007_1_1"));
    EXPECT_EQ(0u, keys.count("P0001"));

    EffectPtr target = NewEffect();
    // Filled with 0x55 first, because a new block could hold zeros already and the comparison
    // below would then prove nothing.
    const std::vector<unsigned char> junk(100, 0x55);
    target->SetParameterBufferData(3, junk.data(), 100, true);
    ASSERT_EQ(1, target->LoadINI(file.c_str(), -1, 0));
    EXPECT_EQ(zeros, Block(target.get(), 3));
    const std::vector<unsigned char> text = Block(target.get(), 7);
    ASSERT_GE(text.size(), 4u);
    EXPECT_EQ(0, std::memcmp(text.data(), "abc", 4));

    // Large data that does not shrink: many compressed lines, whatever twice the old block was.
    const std::vector<unsigned char> noise = Pattern(5000, 7);
    e->SetParameterBufferData(3, noise.data(), 5000, true);
    ASSERT_EQ(1, e->SaveINI(file.c_str(), -1, 0));
    EXPECT_EQ("5000, 2, blob", Key(file, "B0003"));
    // This effect's block has 100 bytes, so the load has to enlarge it to the 5000 of the
    // descriptor.
    EffectPtr small = NewEffect();
    ASSERT_EQ(1, small->LoadINI(file.c_str(), -1, 0));
    EXPECT_EQ(noise, Block(small.get(), 3));
    ASSERT_EQ(1u, Section(file).count("B0003_2_100"));

    // A shorter save removes the lines the longer one left.
    e->SetParameterBufferData(3, zeros.data(), 100, true);
    ASSERT_EQ(1, e->SaveINI(file.c_str(), -1, 0));
    keys = Section(file);
    EXPECT_EQ(0u, keys.count("B0003_2_2"));
    EXPECT_EQ(0u, keys.count("B0003_2_100"));

    // Raw hex: 32 bytes a line, the last one shorter, written over the block from its start.
    WritePrivateProfileStringA(kSection, nullptr, nullptr, file.c_str());
    const std::vector<unsigned char> raw = Pattern(70, 3);
    for (int line = 1; line <= 4; ++line) {
        std::string hex;
        char pair[3];
        for (int i = (line - 1) * 32; i < std::min(70, line * 32); ++i) {
            std::snprintf(pair, sizeof pair, "%02x", raw[static_cast<size_t>(i)]);
            hex += pair;
        }
        WritePrivateProfileStringA(kSection, ("B0003_" + std::to_string(line)).c_str(),
                                   line == 4 ? "ffff" : hex.c_str(), file.c_str());
    }
    WritePrivateProfileStringA(kSection, "B0003", "70, 0, blob", file.c_str());
    EffectPtr fromRaw = NewEffect();
    ASSERT_EQ(1, fromRaw->LoadINI(file.c_str(), -1, 0));
    std::vector<unsigned char> expected = raw;
    expected.push_back(0xff);
    expected.push_back(0xff);
    expected.resize(100, 0); // the 100-byte block keeps its tail
    EXPECT_EQ(expected, Block(fromRaw.get(), 3)) << "every line read in order";
    const std::vector<unsigned char> longer = Pattern(140, 5);
    std::string hex;
    for (unsigned char b : longer) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", b);
        hex += pair;
    }
    // 256 digits make 128 bytes for the first line and leave 12 for the second, so a raw line may
    // be longer than the usual 32 bytes. The descriptor still says 70, yet all 140 bytes are
    // expected.
    WritePrivateProfileStringA(kSection, "B0003_1", hex.substr(0, 256).c_str(), file.c_str());
    WritePrivateProfileStringA(kSection, "B0003_2", hex.substr(256).c_str(), file.c_str());
    WritePrivateProfileStringA(kSection, "B0003_3", nullptr, file.c_str());
    WritePrivateProfileStringA(kSection, "B0003_4", nullptr, file.c_str());
    ASSERT_EQ(1, fromRaw->LoadINI(file.c_str(), -1, 0));
    EXPECT_EQ(longer, Block(fromRaw.get(), 3)) << "the block grows past its end";
    DeleteFileA(file.c_str());
}

TEST(INISetup, LongTextAndTextRules) {
    const std::string file = TempPath("text.ini");
    EffectPtr e = NewEffect();
    const std::string longText(600, 't');
    e->SetParameterBufferText(longText.c_str(), 7, false);
    ASSERT_EQ(1, e->SaveINI(file.c_str(), -1, 0));
    EffectPtr target = NewEffect();
    ASSERT_EQ(1, target->LoadINI(file.c_str(), -1, 0));
    std::vector<char> text(700, 0);
    target->GetParameterBufferText(text.data(), 7, 700);
    EXPECT_EQ(longText, std::string(text.data())) << "read with the stored size, not cut at 259";

    // Text without its zero is written up to the block's end; a line break is refused.
    EffectPtr raw = NewEffect();
    // Exactly four bytes without a closing zero: the writer has to stop at the block's size
    // instead of searching for a terminator.
    raw->SetParameterBufferData(7, "wxyz", 4, false);
    ASSERT_EQ(1, raw->SaveINI(file.c_str(), -1, 0));
    EXPECT_EQ("wxyz", Key(file, "B0007_1_1"));
    raw->SetParameterBufferText("two\nlines", 7, false);
    EXPECT_EQ(0, raw->SaveINI(file.c_str(), -1, 0));
    // The refused save left the earlier line in place. A line break inside a value would split it
    // into two INI lines.
    EXPECT_EQ("wxyz", Key(file, "B0007_1_1"));
    DeleteFileA(file.c_str());
}

TEST(INISetup, MissingAndDamagedBufferKeys) {
    const std::string file = TempPath("damaged.ini");
    const float defaults[2] = {4.0f, 5.0f};
    auto make = [&]() {
        EffectPtr e(new CSettingsEffect());
        e->AddFloatParameterBuffer(3, "blob", 25, defaults, 2, 0);
        // The marker differs from the default floats, so a block left alone and a block reset to
        // its defaults look different.
        const std::vector<unsigned char> marker(100, 0x11);
        e->SetParameterBufferData(3, marker.data(), 100, false);
        return e;
    };
    const std::vector<unsigned char> marker(100, 0x11);

    // No descriptor: back to the default data.
    WritePrivateProfileStringA(kSection, "P9999", "1", file.c_str());
    EffectPtr missing = make();
    EXPECT_EQ(1, missing->LoadINI(file.c_str(), -1, 0));
    const std::vector<unsigned char> block = Block(missing.get(), 3);
    float first = 0;
    std::memcpy(&first, block.data(), 4);
    EXPECT_EQ(4.0f, first);

    // Build a good compressed line, then damage it in several ways.
    std::vector<unsigned char> plain = Pattern(100, 9);
    uLongf packedSize = compressBound(100);
    std::vector<unsigned char> packed(packedSize);
    // compressBound gives the worst-case room, and compress2 then overwrites packedSize with the
    // length really used, so only that many bytes go into the hex line.
    compress2(packed.data(), &packedSize, plain.data(), 100, Z_DEFAULT_COMPRESSION);
    std::string hex;
    char pair[3];
    for (uLongf i = 0; i < packedSize; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", packed[i]);
        hex += pair;
    }
    struct Case {
        const char* what;
        std::string descriptor, line;
        int result;
        bool changed;
    };
    const std::string longName = "100, 2, " + std::string(400, 'n');
    // Damage must be found before the block is touched: failing rows expect the 0x11 marker
    // afterwards. The line of sevens already fails at the zlib header, as 0x77 has method 7 in its
    // low half where deflate is 8.
    const Case cases[] = {
        {"good", "100, 2, blob", hex, 1, true},
        {"long name in the descriptor", longName, hex, 1, true},
        {"corrupt deflate data", "100, 2, blob", std::string(hex.size(), '7'), 0, false},
        {"not hex", "100, 2, blob", "zz" + hex.substr(2), 0, false},
        {"size too small for the data", "50, 2, blob", hex, 0, false},
        {"unknown mode", "100, 5, blob", hex, 0, false},
        {"odd length loses its last character", "100, 2, blob", hex + "a", 1, true},
    };
    for (const Case& c : cases) {
        WritePrivateProfileStringA(kSection, nullptr, nullptr, file.c_str());
        WritePrivateProfileStringA(kSection, "B0003", c.descriptor.c_str(), file.c_str());
        WritePrivateProfileStringA(kSection, "B0003_2_1", c.line.c_str(), file.c_str());
        EffectPtr e = make();
        EXPECT_EQ(c.result, e->LoadINI(file.c_str(), -1, 0)) << c.what;
        EXPECT_EQ(c.changed ? plain : marker, Block(e.get(), 3)) << c.what;
    }
    DeleteFileA(file.c_str());
}

TEST(INISetup, NamesAndFileArguments) {
    EffectPtr e = NewEffect();
    EXPECT_EQ(0, e->SaveINI(nullptr, -1, 0));
    EXPECT_EQ(0, e->LoadINI("", -1, 0));
    const std::string file = TempPath("unknown.ini");
    // A parameter the effect cannot describe fails the section.
    class CBrokenRange : public CSettingsEffect {
    public:
        int GetParameterRangeByID(int, float*, float*, float*, int, int) override { return 0; }
    };
    std::unique_ptr<CBrokenRange, Releaser<CBrokenRange>> broken(new CBrokenRange());
    broken->AddParameter(0, "gain", -50.0f, 12.0f, 0.0f);
    EXPECT_EQ(0, broken->SaveINI(file.c_str(), -1, 0));
    WritePrivateProfileStringA(kSection, "P0000", "1,0", file.c_str());
    EXPECT_EQ(0, broken->LoadINI(file.c_str(), -1, 0));
    DeleteFileA(file.c_str());
}

TEST(INISetup, MissingFileOrSectionChangesNothing) {
    const std::string file = TempPath("sections.ini");
    const std::string absent = TempPath("absent.ini");
    // Neither this section nor the one of group 2 may be taken for the plain "Test Effect" section
    // that group -1 asks for.
    WritePrivateProfileStringA("Other Effect", "P0000", "5,1", file.c_str());
    WritePrivateProfileStringA("Test Effect_G02", "P0000", "5,1", file.c_str());
    struct Case {
        const char* what;
        const std::string& file;
        int group;
        int result;
        float value;
    };
    const Case cases[] = {
        {"missing file", absent, -1, 0, -9.0f},
        {"missing section", file, -1, 0, -9.0f},
        {"section of another group", file, 3, 0, -9.0f},
        {"own group's section", file, 2, 1, 5.0f},
    };
    for (const Case& c : cases) {
        EffectPtr e = NewEffect();
        e->SetParameterValueByID(0, -9.0f, false, false, 0, 0);
        e->SetParameterTagByID(0, 4);
        const std::vector<unsigned char> marker(100, 0x11);
        e->SetParameterBufferData(3, marker.data(), 100, false);
        EXPECT_EQ(c.result, e->LoadINI(c.file.c_str(), c.group, 0)) << c.what;
        EXPECT_EQ(c.value, e->GetParameterValueByID(0, nullptr, 0, 0)) << c.what;
        // Tag 1 comes from the file's "5,1"; tag 4 is the one set above and must survive a failed
        // load.
        EXPECT_EQ(c.result ? 1 : 4, e->GetParameterTagByID(0)) << c.what;
        if (!c.result) {
            EXPECT_EQ(marker, Block(e.get(), 3)) << c.what;
        }
    }
    // A section that is there but empty: every key is missing, so every default comes back.
    WritePrivateProfileStringA("Test Effect", "P0000", "1,1", file.c_str());
    // Deleting the only key leaves the bare section header behind, which counts as a section that
    // is present.
    WritePrivateProfileStringA("Test Effect", "P0000", nullptr, file.c_str());
    EffectPtr e = NewEffect();
    e->SetParameterValueByID(0, -9.0f, false, false, 0, 0);
    EXPECT_EQ(1, e->LoadINI(file.c_str(), -1, 0));
    EXPECT_EQ(0.0f, e->GetParameterValueByID(0, nullptr, 0, 0));
    // An effect that stores nothing has no section to find.
    EffectPtr bare(new CSettingsEffect());
    EXPECT_EQ(1, bare->LoadINI(absent.c_str(), -1, 0));
    DeleteFileA(file.c_str());
}
