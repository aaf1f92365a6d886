// INI setup sections written by the system, damaged line by line and byte by byte: a section that fails
// to load leaves the effect as it was, and one that loads holds finite values.
#include "RobustnessFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

#include <psapi.h>

namespace {

// Finite values for every parameter; in range where the effect clamps what it is given (an INI value
// of a plain effect is stored unclamped).
std::string CheckFinite(IAudioEffect* effect) {
    if (effect->GetEffectID(false) == AE_ID_VOLUME) return CheckParameters(effect);
    std::ostringstream out;
    for (int index = 0, count = effect->GetParameterCount(0, 0); index < count; ++index) {
        const int id = effect->GetParameterID(index);
        const float value = effect->GetParameterValueByID(id, nullptr, 0, 0);
        if (!std::isfinite(value)) out << "parameter " << id << " is " << value << "; ";
    }
    return out.str();
}

// Loads through the INI file the run owns.
class CIniRun : public CLoadRun {
public:
    CIniRun(const Subject& subject, const std::string& file) : CLoadRun(subject, CheckFinite), m_file(file) {}

    // The order matters: the bytes must be on disk before the profile cache is flushed, and the
    // flush must come before LoadINI, or a load could still see the section of the previous case
    // under the same path. Judge gets the answer of LoadINI together with what the case expects of
    // it.
    void Load(const Bytes& bytes, bool mustFail, const std::string& what) {
        WriteFileBytes(m_file, bytes);
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, m_file.c_str()); // no cached copy
        Judge(Target()->LoadINI(m_file.c_str(), -1, 0), mustFail, what);
    }
    void Load(const Lines& lines, bool mustFail, const std::string& what) {
        Load(JoinLines(lines), mustFail, what);
    }

private:
    std::string m_file;
};

// Saves, damages and reloads through one path, so cases must run one after another, and Subjects
// must be called before damaged files are written: Saved deletes and rewrites that same file. The
// path is also the same for each test in the process, which is why TearDown removes it.
class IniSetupMutation : public ::testing::Test {
protected:
    void TearDown() override {
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
        DeleteFileA(file.c_str());
    }

    // Starts without a file, so that the result holds only what this effect writes and no keys
    // left by an earlier subject. The flush comes before the raw read, which bypasses the profile
    // functions. EXPECT is used because an ASSERT cannot leave a function that returns a value.
    Bytes Saved(IAudioEffect* effect) {
        DeleteFileA(file.c_str());
        EXPECT_EQ(1, effect->SaveINI(file.c_str(), -1, 0));
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
        return ReadFileBytes(file);
    }

    // Tests pick the effect with buffers by index 1, so the order is fixed. Each target is built
    // with values other than the stored ones (3 and 1 against -6 and -3 for Volume), so a load
    // that changes something, in full or in part, shows in the effect's state.
    std::vector<Subject> Subjects() {
        std::vector<Subject> subjects;
        subjects.push_back(
            {"Volume", Saved(NewVolume(-6.0f, -3.0f).get()), [] { return NewVolume(3.0f, 1.0f); }});
        subjects.push_back({"effect with buffers",
                            Saved(NewBufferedEffect(-6.0f, 1.5f, "stored label").get()),
                            [] { return NewBufferedEffect(2.0f, -1.0f, "old"); }});
        return subjects;
    }

    std::string file = TempPath("setup.ini");
};

bool StartsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Where the line's value starts, or npos for a line without '='.
size_t ValueStart(const std::string& line) {
    // For "B0003=256, 2, curve" the result is 6. A line that ends in '=' gives its own length, an
    // empty value rather than npos.
    const size_t equals = line.find('=');
    return equals == std::string::npos ? equals : equals + 1;
}

} // namespace

// Groundwork for the damage tests: the undamaged section must load, and the lines those tests aim
// at must exist in the form they expect. Otherwise a refusal there could come from the section
// itself and not from the damage.
TEST_F(IniSetupMutation, StoredSectionsLoadBack) {
    const std::vector<Subject> subjects = Subjects();
    const Lines buffered = SplitLines(subjects[1].good);
    bool compressed = false, text = false;
    for (const std::string& line : buffered) {
        compressed = compressed || StartsWith(line, "B0003=256, 2,");
        text = text || line == "B0007_1_1=stored label";
    }
    EXPECT_TRUE(compressed) << "the curve is stored compressed";
    EXPECT_TRUE(text);
    ASSERT_TRUE(WriteFileBytes(file, subjects[1].good));
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
    EffectPtr e = subjects[1].target();
    ASSERT_EQ(1, e->LoadINI(file.c_str(), -1, 0));
    EXPECT_EQ(CaptureState(NewBufferedEffect(-6.0f, 1.5f, "stored label").get()).buffers,
              CaptureState(e.get()).buffers);
    EXPECT_EQ(-6.0f, e->GetParameterValueByID(0, nullptr, 0, 0));
}

// No case here is required to fail, because a section with a missing, doubled or shortened line
// may still be readable.
TEST_F(IniSetupMutation, CutFilesAndLines) {
    for (const Subject& s : Subjects()) {
        CIniRun run(s, file);
        for (size_t cut = 0; cut < s.good.size(); cut += (s.good.size() > 400 ? 3 : 1))
            run.Load(Bytes(s.good.begin(), s.good.begin() + static_cast<long>(cut)), false,
                     "file cut at " + std::to_string(cut));
        const Lines lines = SplitLines(s.good);
        for (size_t i = 0; i < lines.size(); ++i) {
            Lines without = lines;
            without.erase(without.begin() + static_cast<long>(i));
            run.Load(without, false, "line " + std::to_string(i) + " removed");
            Lines twice = lines;
            twice.insert(twice.begin() + static_cast<long>(i), lines[i]);
            run.Load(twice, false, "line " + std::to_string(i) + " twice");
            // Half the line, all but its last character, and the name with '=' but no value.
            // "B0007_1_1=stored label" has 22 characters and is cut to 11, 21 and 10.
            for (size_t keep : {lines[i].size() / 2, lines[i].size() - 1, ValueStart(lines[i])}) {
                // Also drops the impossible lengths: npos for a line without '=', and for an empty
                // line size() - 1, which wraps to the largest size_t.
                if (keep >= lines[i].size()) continue;
                Lines cut = lines;
                cut[i].resize(keep);
                run.Load(cut, false, "line " + std::to_string(i) + " cut to " + std::to_string(keep));
            }
            Lines noEquals = lines;
            if (ValueStart(lines[i]) != std::string::npos) {
                noEquals[i].erase(ValueStart(lines[i]) - 1, 1);
                run.Load(noEquals, false, "line " + std::to_string(i) + " without '='");
            }
        }
        EXPECT_EQ("", run.Faults()) << s.name;
    }
}

TEST_F(IniSetupMutation, AbsurdValues) {
    // Chosen by how they convert: 1e39 and 1e308 fit a double but not a float, 3.4e38 just fits a
    // float, 1e-45 rounds to the smallest float above zero, and 4294967296 becomes 0 when cut to
    // 32 bits. The strings with commas also add fields to the value.
    const char* const values[] = {"1e39",
                                  "-1e39",
                                  "nan",
                                  "-nan",
                                  "inf",
                                  "-inf",
                                  "1e308",
                                  "3.4e38",
                                  "-3.4e38",
                                  "99999999999999999999999",
                                  "-0",
                                  "0x7fffffff",
                                  "",
                                  " ",
                                  ",",
                                  ",,,",
                                  "1,2,3,4",
                                  "-2147483648",
                                  "2147483647",
                                  "4294967296",
                                  "-1",
                                  "0",
                                  "2",
                                  "5",
                                  "abc",
                                  "1e-45",
                                  "00000000000000000000000000000000000000001",
                                  "ffff",
                                  "zz",
                                  "0g",
                                  "\"quoted\""};
    const std::string longValue(1000, '7');
    for (const Subject& s : Subjects()) {
        CIniRun run(s, file);
        const Lines lines = SplitLines(s.good);
        for (size_t i = 0; i < lines.size(); ++i) {
            const size_t start = ValueStart(lines[i]);
            if (start == std::string::npos) continue;
            const std::string value = lines[i].substr(start);
            std::vector<std::string> replacements(std::begin(values), std::end(values));
            replacements.push_back(longValue);
            // Every comma-separated field of the value in turn.
            std::vector<size_t> fields = {0};
            for (size_t at = value.find(','); at != std::string::npos; at = value.find(',', at + 1))
                fields.push_back(at + 1);
            for (size_t f = 0; f < fields.size(); ++f) {
                // With the value "256, 2, curve" fields is {0, 4, 7}. For f = 1 the end is 6, the
                // comma itself, so the result is "256," + r + ", curve": separators stay, and the
                // blank after a comma is replaced with its field.
                const size_t end = f + 1 < fields.size() ? fields[f + 1] - 1 : value.size();
                for (const std::string& r : replacements) {
                    Lines changed = lines;
                    changed[i] =
                        lines[i].substr(0, start) + value.substr(0, fields[f]) + r + value.substr(end);
                    run.Load(changed, false,
                             "line " + std::to_string(i) + " field " + std::to_string(f) + " = " +
                                 r.substr(0, 20));
                }
            }
        }
        EXPECT_EQ("", run.Faults()) << s.name;
        // Without this the test would also pass if LoadINI refused everything it is given.
        EXPECT_GT(run.Accepted(), 0) << s.name;
    }
}

TEST_F(IniSetupMutation, DamagedBufferLinesAreRefusedWhole) {
    const Subject s = Subjects()[1];
    const Lines lines = SplitLines(s.good);
    CIniRun run(s, file);
    int damaged = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(lines[i], "B0003_2_")) continue;
        const size_t start = ValueStart(lines[i]);
        const std::string hex = lines[i].substr(start);
        // Hex lines cut by whole bytes, with a byte that is no hex digit, or with their bytes changed:
        // zlib's checksum tells every one of them.
        for (size_t keep = 0; keep + 2 <= hex.size(); keep += 6) {
            Lines cut = lines;
            cut[i] = lines[i].substr(0, start) + hex.substr(0, keep);
            run.Load(cut, true, "hex line " + std::to_string(i) + " cut to " + std::to_string(keep));
            ++damaged;
        }
        for (size_t at = 0; at < hex.size(); at += 5) {
            Lines bad = lines;
            bad[i][start + at] = 'x';
            run.Load(bad, true, "hex line " + std::to_string(i) + " with x at " + std::to_string(at));
            Lines changed = lines;
            // The replacement is a hex digit that differs from the old one ('0' becomes '1', 'a'
            // becomes '0'), so the line still parses and only the decoded data is wrong.
            changed[i][start + at] = hex[at] == '0' ? '1' : '0';
            run.Load(changed, true, "hex line " + std::to_string(i) + " changed at " + std::to_string(at));
            damaged += 2;
        }
        Lines gone = lines;
        gone.erase(gone.begin() + static_cast<long>(i));
        run.Load(gone, true, "hex line " + std::to_string(i) + " missing");
        ++damaged;
    }
    // Descriptors whose sizes or modes do not fit the lines.
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(lines[i], "B0003=")) continue;
        // The first five keep mode 2 and break the size, the last three keep the size of 256 and
        // break the mode. 99999999999 does not even fit in 32 bits.
        for (const char* descriptor :
             {"0, 2, curve", "-1, 2, curve", "1, 2, curve", "2147483647, 2, curve", "99999999999, 2, curve",
              "256, 3, curve", "256, -1, curve", "256, 9, curve"}) {
            Lines changed = lines;
            changed[i] = std::string("B0003=") + descriptor;
            run.Load(changed, true, std::string("descriptor ") + descriptor);
            ++damaged;
        }
    }
    // Shows that the loops found their lines: with no hex line matched, one descriptor line would
    // bring the count to just 8.
    EXPECT_GT(damaged, 20);
    EXPECT_EQ("", run.Faults());
    EXPECT_EQ(0, run.Accepted());
}

TEST_F(IniSetupMutation, FlippedBytes) {
    std::uint64_t seed = 11;
    for (const Subject& s : Subjects()) {
        CIniRun run(s, file);
        CMutationRandom random(seed++);
        for (int n = 0; n < 250; ++n) {
            Bytes bytes = s.good;
            const size_t count = 1 + random.Below(3);
            for (size_t k = 0; k < count; ++k) {
                const size_t at = random.Below(bytes.size());
                // Odd cases flip one bit per hit, even ones overwrite the byte. A random byte may
                // equal the old one and two flips may cancel out, so a case can leave the file
                // intact; hence mustFail is false.
                bytes[at] = n % 2 ? static_cast<unsigned char>(bytes[at] ^ (1u << random.Below(8)))
                                  : static_cast<unsigned char>(random.Next());
            }
            run.Load(bytes, false, "damage " + std::to_string(n));
        }
        EXPECT_EQ("", run.Faults()) << s.name;
        EXPECT_GT(run.Accepted(), 0) << s.name;
    }
}

TEST_F(IniSetupMutation, HugeTextSizesReadNoMoreThanTheFile) {
    // A text descriptor that claims nearly 2 GB: the line is read in a buffer the size of the file, not
    // in one of the claimed size.
    for (const char* descriptor : {"2000000000, 1, label", "2147483646, 1, label", "300000000, 1, label"}) {
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
        DeleteFileA(file.c_str());
        WritePrivateProfileStringA("Buffered", "B0007", descriptor, file.c_str());
        WritePrivateProfileStringA("Buffered", "B0007_1_1", "short", file.c_str());
        WritePrivateProfileStringA(nullptr, nullptr, nullptr, file.c_str());
        PROCESS_MEMORY_COUNTERS before = {}, after = {};
        // The peak working set does not fall while the process lives, so the limit is set against
        // a reading taken just before each load.
        ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before));
        EffectPtr e = NewBufferedEffect(2.0f, -1.0f, "old");
        EXPECT_EQ(1, e->LoadINI(file.c_str(), -1, 0)) << descriptor;
        ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after));
        EXPECT_LT(after.PeakWorkingSetSize, before.PeakWorkingSetSize + (64u << 20)) << descriptor;
        char text[64] = {};
        // text starts zeroed, so a call that writes nothing fails the comparison. Getting "short"
        // shows that the real length of the line counts, not the claimed one, and that "old" was
        // replaced.
        e->GetParameterBufferText(text, 7, sizeof text);
        EXPECT_STREQ("short", text) << descriptor;
    }
}
