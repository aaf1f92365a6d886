// The command-line host's WAV reader on damaged copies of files its writer made and of hand-built ones:
// an error text, or audio whose shape fits the file and whose samples are finite and in range.
#include "MutationSupport.h"
#include "tools/fxhost/WavFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>

namespace {

// Appends the low `bytes` bytes of v, least significant first, as RIFF stores its integers:
// Put(out, 0xFFFE, 2) appends FE FF. `bytes` may be at most 4, because a shift of 32 or more on a
// 32-bit value is undefined.
void Put(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// Copies exactly four characters and no terminator, so the code must have at least four, which is
// why "fmt " carries its space.
void Code(Bytes& out, const char* code) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(code[i]));
}

// A WAV with a LIST chunk of odd size before an extensible format chunk, and a chunk after the data.
Bytes HandBuilt() {
    // The body is built first because the RIFF size counts everything after the first 8 bytes.
    // Here that is 4 + 14 + 48 + 72 + 12 = 150, giving a file of 158 bytes.
    Bytes body;
    Code(body, "WAVE");
    Code(body, "LIST");
    // The declared size is 5 although 6 bytes follow. A reader that forgets the pad byte looks for
    // the next chunk one byte early and misses "fmt ".
    Put(body, 5, 4);
    body.insert(body.end(), {'I', 'N', 'F', 'O', 'x', 0}); // 5 bytes and the pad byte
    Code(body, "fmt ");
    Put(body, 40, 4);
    Put(body, 0xFFFE, 2);
    Put(body, 2, 2);
    Put(body, 48000, 4);
    // Bytes per second: 48000 frames of 2 channels with 2 bytes each.
    Put(body, 48000 * 4, 4);
    Put(body, 4, 2);
    Put(body, 16, 2);
    // 22 bytes of extension follow: valid bits (2), channel mask (4) and subformat (16), which
    // with the 18 bytes up to here make the declared 40.
    Put(body, 22, 2);
    Put(body, 16, 2);
    Put(body, 3, 4);
    Put(body, 1, 2); // the subformat's first two bytes: PCM
    body.insert(body.end(), 14, 0);
    Code(body, "data");
    Put(body, 64, 4);
    // Runs from -16000 to 31 * 997 - 16000 = 14907, so no value wraps in the 16-bit cast. Negative
    // values sign-extend to 32 bits and Put keeps the low two bytes.
    for (int i = 0; i < 32; ++i)
        Put(body, static_cast<std::uint32_t>(static_cast<std::int16_t>(i * 997 - 16000)), 2);
    Code(body, "cue ");
    Put(body, 4, 4);
    Put(body, 0, 4);
    Bytes file;
    Code(file, "RIFF");
    Put(file, static_cast<std::uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// Writes 40 frames of a sine to path and returns the file's bytes. The peak of 0.9 stays inside
// the 16-bit range. The check is an EXPECT because a gtest ASSERT can't be used in a function that
// returns a value.
Bytes Written(bool isFloat, int channels, const std::string& path) {
    WavAudio audio;
    audio.sampleRate = 44100;
    audio.channels = channels;
    audio.isFloat = isFloat;
    for (int i = 0; i < 40 * channels; ++i)
        audio.samples.push_back(std::sin(0.3f * static_cast<float>(i)) * 0.9f);
    EXPECT_EQ("", WriteWav(path, audio));
    return ReadFileBytes(path);
}

// Empty when the read is an error, or audio the file can hold with finite samples in range.
std::string CheckRead(const std::string& path, size_t fileSize, bool& loaded) {
    WavAudio audio;
    const std::string error = ReadWav(path, audio);
    loaded = error.empty();
    if (!loaded) return "";
    std::ostringstream out;
    if (audio.channels != 1 && audio.channels != 2) out << audio.channels << " channels; ";
    // The upper limit catches a damaged rate field that was passed through as it stood.
    if (audio.sampleRate <= 0 || audio.sampleRate > 1000000) out << "rate " << audio.sampleRate << "; ";
    const size_t sampleBytes = audio.isFloat ? 4 : 2;
    if (audio.channels > 0 && audio.samples.size() % static_cast<size_t>(audio.channels) != 0)
        out << "a partial frame; ";
    // The whole file size, headers included, is a loose upper bound. It catches a sample count
    // taken from a damaged size field instead of from the bytes present.
    if (audio.samples.size() * sampleBytes > fileSize)
        out << audio.samples.size() << " samples from " << fileSize << " bytes; ";
    // 16-bit samples divided by 32768 reach -1 but not 1, hence the half-open range. Float samples
    // may exceed it and need only be finite. One bad sample is enough to report a file.
    for (float s : audio.samples)
        if (!std::isfinite(s) || (!audio.isFloat && (s < -1.0f || s >= 1.0f))) {
            out << "sample " << s << "; ";
            break;
        }
    return out.str();
}

// Each test gets a fresh fixture, so the fault list and the counters start empty. Faults are
// collected rather than asserted one by one, so a single run shows every kind of damage that went
// wrong.
class WavMutation : public ::testing::Test {
protected:
    void TearDown() override {
        DeleteFileA(path.c_str());
        DeleteFileA(source.c_str());
    }

    // With mustFail false either answer is accepted, but audio that does load must still pass
    // CheckRead.
    void Run(const Bytes& bytes, bool mustFail, const std::string& what) {
        WriteFileBytes(path, bytes);
        bool loaded = false;
        const std::string fault = CheckRead(path, bytes.size(), loaded);
        if (!fault.empty()) faults.push_back(what + ": " + fault);
        if (mustFail && loaded) faults.push_back(what + ": read a damaged file");
        ++(loaded ? accepted : refused);
    }

    // Empty when nothing went wrong, so tests compare it with "". With 13 faults it lists 12 and
    // then the total.
    std::string Faults() const {
        std::ostringstream out;
        for (size_t i = 0; i < faults.size() && i < 12; ++i)
            out << faults[i] << "\n";
        if (faults.size() > 12) out << "... " << faults.size() << " in all\n";
        return out.str();
    }

    std::string path = TempPath("mutated.wav");
    std::string source = TempPath("source.wav");
    std::vector<std::string> faults;
    int accepted = 0, refused = 0;
};

// Where the "data" chunk's header starts.
size_t DataChunk(const Bytes& bytes) {
    // Starts after "RIFF", the size and "WAVE" (12 bytes) and steps over header, content and the
    // pad byte of an odd size. In the hand-built file it visits 12, 26 and 74. The result 0 can't
    // be a chunk position, so it stands for "not found".
    for (size_t at = 12; at + 8 <= bytes.size();
         at += 8 + GetU32(bytes, at + 4) + (GetU32(bytes, at + 4) & 1))
        if (std::memcmp(&bytes[at], "data", 4) == 0) return at;
    return 0;
}

} // namespace

TEST_F(WavMutation, WrittenAndHandBuiltFilesRead) {
    WavAudio audio;
    WriteFileBytes(path, HandBuilt());
    ASSERT_EQ("", ReadWav(path, audio));
    EXPECT_EQ(2, audio.channels);
    EXPECT_EQ(48000, audio.sampleRate);
    ASSERT_EQ(32u, audio.samples.size());
    // Exact comparison is fine, since dividing by a power of two loses nothing here.
    EXPECT_EQ(-16000 / 32768.0f, audio.samples[0]);
    // The same audio object is read into again, so the count of 40 below also shows that ReadWav
    // replaces the 32 earlier samples.
    Written(true, 1, path);
    ASSERT_EQ("", ReadWav(path, audio));
    EXPECT_TRUE(audio.isFloat);
    EXPECT_EQ(40u, audio.samples.size());
}

// Float files carry the format chunk of non-PCM data (18 bytes, no extension) and a "fact" chunk.
TEST_F(WavMutation, FloatFilesCarryTheNonPcmFormatChunkAndAFactChunk) {
    const Bytes bytes = Written(true, 2, path);
    // Stops the test before the fixed offsets below could index past the end. The data header
    // starts at 12 + 26 + 12 = 50 and the samples at 58.
    ASSERT_GE(bytes.size(), 58u);
    EXPECT_EQ(0, std::memcmp(&bytes[12], "fmt ", 4));
    EXPECT_EQ(18u, GetU32(bytes, 16));
    EXPECT_EQ(3u, GetU32(bytes, 20) & 0xFFFF) << "IEEE float";
    // Only two of the four bytes read belong to the field. The others are the start of "fact", so
    // they are masked off.
    EXPECT_EQ(0u, GetU32(bytes, 36) & 0xFFFF) << "extension size";
    EXPECT_EQ(0, std::memcmp(&bytes[38], "fact", 4));
    EXPECT_EQ(4u, GetU32(bytes, 42));
    EXPECT_EQ(40u, GetU32(bytes, 46)) << "frames";
    EXPECT_EQ(50u, DataChunk(bytes));
    EXPECT_EQ(bytes.size() - 8, GetU32(bytes, 4)) << "RIFF size";
    EXPECT_EQ(bytes.size() - 58, GetU32(bytes, 54)) << "data size";

    const Bytes pcm = Written(false, 2, path);
    EXPECT_EQ(16u, GetU32(pcm, 16)) << "PCM keeps the 16-byte format chunk";
    EXPECT_EQ(36u, DataChunk(pcm));
}

TEST_F(WavMutation, CutSizedAndFlippedFiles) {
    // Both written files may share source, because Written reads the bytes back before the next
    // call overwrites it.
    const std::vector<Bytes> goods = {Written(false, 2, source), Written(true, 1, source), HandBuilt()};
    // A fixed seed repeats the same flips in each run, so a reported fault can be reproduced.
    CMutationRandom random(17);
    for (size_t g = 0; g < goods.size(); ++g) {
        const Bytes& good = goods[g];
        const size_t data = DataChunk(good);
        ASSERT_GT(data, 0u) << g;
        const std::string name = "file " + std::to_string(g) + " ";
        // A cut before the data chunk's header is whole leaves no samples to read.
        for (size_t cut = 0; cut < good.size(); cut += cut < data + 8 ? 1 : 5)
            Run(Bytes(good.begin(), good.begin() + static_cast<long>(cut)), cut < data + 8,
                name + "cut at " + std::to_string(cut));
        // Every size field, and the words of the format chunk.
        std::vector<size_t> sizes = {4};
        // Collects the offset of each chunk's size field. For the hand-built file the list becomes
        // 4, 16, 30, 78 and 150.
        for (size_t at = 12; at + 8 <= good.size();
             at += 8 + GetU32(good, at + 4) + (GetU32(good, at + 4) & 1))
            sizes.push_back(at + 4);
        const std::uint32_t fileSize = static_cast<std::uint32_t>(good.size());
        for (size_t at : sizes)
            for (std::uint32_t v :
                 {0u, 1u, 0xFFFFFFFFu, 0x7FFFFFFFu, 0x40000001u, fileSize + 1, fileSize * 2, 15u, 17u, 41u}) {
                Bytes bytes = good;
                PutU32(bytes, at, v);
                Run(bytes, false, name + "size at " + std::to_string(at) + " = " + std::to_string(v));
            }
        // Some values equal the byte already there, such as 0x02 in the channel count of a stereo
        // file, so loading can't be ruled out.
        for (size_t at = 12; at < data; ++at)
            for (unsigned char v : {0x00, 0x01, 0x02, 0x03, 0x7F, 0x80, 0xFE, 0xFF}) {
                Bytes bytes = good;
                bytes[at] = v;
                Run(bytes, false, name + "byte " + std::to_string(at) + " = " + std::to_string(v));
            }
        // One to four bit flips anywhere in the file. They may hit only samples, or cancel out on
        // the same bit, so neither answer is a fault.
        for (int n = 0; n < 120; ++n) {
            Bytes bytes = good;
            for (size_t k = 0, count = 1 + random.Below(4); k < count; ++k)
                bytes[random.Below(bytes.size())] ^= static_cast<unsigned char>(1u << random.Below(8));
            Run(bytes, false, name + "flips " + std::to_string(n));
        }
        // The format chunk twice, and the data chunk twice.
        Bytes twice(good.begin(), good.begin() + static_cast<long>(data));
        // Starts at 12 so that the RIFF header isn't repeated. The RIFF size keeps its old, now
        // too small value.
        twice.insert(twice.end(), good.begin() + 12, good.end());
        Run(twice, false, name + "chunks repeated");
    }
    EXPECT_EQ("", Faults());
    // Without these two, a reader that refused everything or accepted everything could pass.
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST_F(WavMutation, FloatSamplesThatAreNoNumbersBecomeSilence) {
    Bytes bytes = Written(true, 2, source);
    const size_t data = DataChunk(bytes) + 8;
    // A NaN, minus infinity, plus infinity and the largest finite float. The first three must read
    // as 0, while the last must merely stay finite.
    const std::uint32_t words[] = {0x7FC00000u, 0xFF800000u, 0x7F800000u, 0x7F7FFFFFu};
    for (size_t i = 0; i < 4; ++i)
        PutU32(bytes, data + 4 * i, words[i]);
    WriteFileBytes(path, bytes);
    WavAudio audio;
    ASSERT_EQ("", ReadWav(path, audio));
    EXPECT_EQ(0.0f, audio.samples[0]);
    EXPECT_EQ(0.0f, audio.samples[1]);
    EXPECT_EQ(0.0f, audio.samples[2]);
    EXPECT_TRUE(std::isfinite(audio.samples[3]));
}
