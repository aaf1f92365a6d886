// The command-line host's chains and settings files: a chain against gains in double precision, saves
// that a second run loads to the same output, and bad files and arguments.
#include "FxHostRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Exit codes expected from the command-line host: 1 for refused arguments, 3 for an effect the
// plug-in cannot build, 5 for settings that cannot be read, matched or written. They have to stay
// equal to the codes the host returns.
constexpr DWORD kExitUsage = 1;
constexpr DWORD kExitPlugin = 3;
constexpr DWORD kExitSettings = 5;

// Decibels to an amplitude factor: 20 dB give 10, -6 dB about 0.501. Adding decibels multiplies
// factors, which is why a chain can be checked against the sum of its members' settings.
double Gain(double db) {
    return std::pow(10.0, db / 20.0);
}

// A stereo 32-bit float input of frames frames; in holds its samples.
std::string MakeStereoInput(const char* name, int frames, std::vector<float>* in) {
    // i runs over interleaved samples, even ones left and odd ones right, so the two channels
    // differ and a swap would show. The peak stays below 0.9.
    std::vector<unsigned char> data;
    in->clear();
    for (int i = 0; i < frames * 2; ++i) {
        in->push_back(static_cast<float>(0.8 * std::sin(i * 0.021) + 0.1 * std::cos(i * 0.37)));
        std::uint32_t word;
        // Copying the bits avoids reading a float through an integer pointer, which the aliasing
        // rules forbid.
        std::memcpy(&word, &in->back(), 4);
        PutLittleEndian(data, word, 4);
    }
    const std::string path = TempFile(name);
    WriteWav(path, 3, 32, 2, data);
    return path;
}

// Bytes beyond the last whole float are dropped. An output without data gives an empty vector,
// which the callers notice by its size; the copy is skipped then because data() may be null.
std::vector<float> ReadFloats(const std::string& path) {
    const std::vector<unsigned char> data = ReadData(path);
    std::vector<float> samples(data.size() / 4);
    if (!samples.empty()) std::memcpy(samples.data(), data.data(), samples.size() * 4);
    return samples;
}

// Each output sample against the input times the channel's gain, computed in double precision.
void ExpectGains(const std::vector<float>& in, const std::vector<float>& out, double leftDB, double rightDB,
                 const std::string& what) {
    // A failed ASSERT leaves just this helper, and the calling test goes on. The sizes must agree
    // first, as the loop indexes out by the length of in.
    ASSERT_EQ(in.size(), out.size()) << what;
    for (size_t i = 0; i < in.size(); ++i) {
        const double expected = in[i] * Gain(i % 2 ? rightDB : leftDB);
        // The tolerance is relative with a small floor: about 5e-7 for an expected 0.5, and 1e-9
        // at silence, where a purely relative one would demand an exact match.
        ASSERT_NEAR(expected, out[i], 1e-6 * (std::fabs(expected) + 1e-3)) << what << ", sample " << i;
    }
}

std::string WriteBytes(const char* name, const std::vector<unsigned char>& bytes) {
    const std::string path = TempFile(name);
    WriteFileBytes(path, bytes);
    return path;
}

} // namespace

TEST(FxHostChain, TwoVolumesGiveTheSumOfTheirGains) {
    std::vector<float> in;
    const std::string input = MakeStereoInput("chain_in.wav", 2049, &in), output = TempFile("chain_out.wav");
    const std::string io = " -b 300 -i " + Quote(input) + " -o " + Quote(output);
    // Both modes must give the same gains: left -6 - 6 = -12 dB, right 2 - 5 = -3 dB. The
    // arguments also mix -p with --param and upper with lower case. 2049 frames are no multiple of
    // 300, so the run does not end on a full block.
    for (const char* mode : {"", " --pull"}) {
        HostRun chain = RunFxHost("--chain 192,192" + io + mode +
                                  " -p \"1:vol left dB=-6\" --param \"2:vol left dB=-6\""
                                  " -p \"1:vol right dB=2\" -p \"2:VOL RIGHT DB=-5\"");
        ASSERT_EQ(0u, chain.exitCode) << chain.output;
        EXPECT_NE(std::string::npos, chain.output.find("member 2:   192 \"Volume\"")) << chain.output;
        // Compared before the next run, which writes to the same output file.
        ExpectGains(in, ReadFloats(output), -12.0, -3.0, std::string("chain") + mode);

        HostRun single = RunFxHost(io + mode + " -p \"vol left dB=-12\" -p \"vol right dB=-3\"");
        ASSERT_EQ(0u, single.exitCode) << single.output;
        ExpectGains(in, ReadFloats(output), -12.0, -3.0, std::string("one Volume") + mode);
    }
    DeleteFileA(input.c_str());
    DeleteFileA(output.c_str());
}

TEST(FxHostSettings, ASecondRunLoadsWhatTheFirstSaved) {
    std::vector<float> in;
    const std::string input = MakeStereoInput("set_in.wav", 1500, &in);
    const std::string first = TempFile("set_first.wav"), second = TempFile("set_second.wav");
    struct Case {
        const char* name;
        const char* effect;
        const char* parameters;
        const char* save;
        const char* load;
    } cases[] = {
        {"one.riff", "", " -p \"vol left dB=-7.5\" -p \"vol right dB=3\"", "--save-riff", "--load-riff"},
        {"one.ini", "", " -p \"vol left dB=-7.5\" -p \"vol right dB=3\"", "--save-ini", "--load-ini"},
        {"chain.riff", " --chain 192,192", " -p \"1:vol left dB=-4\" -p \"2:vol right dB=-9.25\"",
         "--save-riff", "--load-riff"},
        {"chain.ini", " --chain 192,192", " -p \"1:vol left dB=-4\" -p \"2:vol right dB=-9.25\"",
         "--save-ini", "--load-ini"},
    };
    for (const Case& c : cases) {
        const std::string settings = TempFile(c.name);
        const std::string io = " -b 256 -i " + Quote(input) + c.effect;
        HostRun save =
            RunFxHost(io + c.parameters + " -o " + Quote(first) + " " + c.save + " " + Quote(settings));
        ASSERT_EQ(0u, save.exitCode) << c.name << "\n" << save.output;
        // The parameters are left out here, so the output can match the first one only through the
        // settings file.
        HostRun load = RunFxHost(io + " -o " + Quote(second) + " " + c.load + " " + Quote(settings));
        ASSERT_EQ(0u, load.exitCode) << c.name << "\n" << load.output;
        const std::vector<float> saved = ReadFloats(first), loaded = ReadFloats(second);
        ASSERT_EQ(in.size(), saved.size()) << c.name;
        EXPECT_NE(in, saved) << c.name << ": the parameters changed nothing";
        // Compared without tolerance: the reloaded parameters must give back the same samples to
        // the bit, from the text form as well as from the binary one. The check before it rules
        // out that two unchanged outputs agree.
        EXPECT_EQ(saved, loaded) << c.name;
        DeleteFileA(settings.c_str());
    }
    DeleteFileA(input.c_str());
    DeleteFileA(first.c_str());
    DeleteFileA(second.c_str());
}

TEST(FxHostSettings, ParametersOnTheCommandLineFollowTheLoadedOnes) {
    std::vector<float> in;
    const std::string input = MakeStereoInput("over_in.wav", 700, &in), output = TempFile("over_out.wav");
    const std::string settings = TempFile("over.riff");
    const std::string io = " --chain 192,192 -i " + Quote(input) + " -o " + Quote(output);
    HostRun save =
        RunFxHost(io + " -p \"1:vol left dB=-6\" -p \"2:vol left dB=-6\" -p \"2:vol right dB=-2\"" +
                  " --save-riff " + Quote(settings));
    ASSERT_EQ(0u, save.exitCode) << save.output;
    // The loaded file sets member 2 left to -6 dB and the command line then replaces it with 1, so
    // left is -6 + 1 = -5 dB. Were the file applied last, it would be -12. Right keeps the loaded
    // -2, which shows that one parameter does not reset the others.
    HostRun load = RunFxHost(io + " --load-riff " + Quote(settings) + " -p \"2:vol left dB=1\"");
    ASSERT_EQ(0u, load.exitCode) << load.output;
    ExpectGains(in, ReadFloats(output), -5.0, -2.0, "loaded, then member 2 changed");
    DeleteFileA(input.c_str());
    DeleteFileA(output.c_str());
    DeleteFileA(settings.c_str());
}

TEST(FxHostSettings, BadFilesGiveAMessageAndAnErrorExit) {
    const std::string out = " --seconds 0.05 -o " + Quote(TempFile("bad_set_out.wav"));
    const std::string single = TempFile("good.riff"), chain = TempFile("good_chain.riff"),
                      ini = TempFile("good.ini");
    // The damaged files below are cut or patched from settings that the host itself has just
    // written, so each differs from a valid one in a known way.
    const HostRun saved = RunFxHost(out + " --save-riff " + Quote(single) + " --save-ini " + Quote(ini));
    ASSERT_EQ(0u, saved.exitCode) << saved.output;
    const HostRun savedChain = RunFxHost(out + " --chain 192,192 --save-riff " + Quote(chain));
    ASSERT_EQ(0u, savedChain.exitCode) << savedChain.output;
    const std::vector<unsigned char> record = ReadFileBytes(single);
    // Makes sure that the cuts at 30 and 100 bytes really shorten the record.
    ASSERT_GT(record.size(), 100u);
    // Fixed bytes, the same in each run. They start with 7, so neither a LIST header nor a section
    // name opens the file.
    std::vector<unsigned char> noise(600);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<unsigned char>(i * 151 + 7);
    const std::string garbage = WriteBytes("garbage.riff", noise);
    const std::string cutHeader =
        WriteBytes("cut30.riff", std::vector<unsigned char>(record.begin(), record.begin() + 30));
    const std::string cutData =
        WriteBytes("cut100.riff", std::vector<unsigned char>(record.begin(), record.begin() + 100));
    // A record size that wraps around when added to its offset.
    std::vector<unsigned char> wrapped = record;
    ASSERT_EQ(0, std::memcmp(wrapped.data(), "LIST", 4));
    // 0xFFFFFFF8, low byte first, goes into the size field behind the four letters. Added to the 8
    // header bytes in 32 bits it gives 0, so a plain comparison of the end with the file length
    // would accept it.
    const unsigned char huge[] = {0xF8, 0xFF, 0xFF, 0xFF};
    std::memcpy(wrapped.data() + 4, huge, 4);
    const std::string wrapping = WriteBytes("wrapped.riff", wrapped);
    // The folder is never created, so a save into it has to fail.
    const std::string missingFolder = TempFile("no_such_folder") + "\\settings";
    // A chain is stored as effect 1 and a single Volume as effect 192, so neither loads the
    // other's record. Two chains must also agree in their members: 192,192 does not load into 192.
    // In the text form the section names differ, [Volume] against [Volume_G00].
    struct Case {
        std::string arguments;
        const char* message;
    } cases[] = {
        {"--load-riff " + Quote(TempFile("missing.riff")), "cannot open the settings file"},
        {"--load-ini " + Quote(TempFile("missing.ini")), "cannot open the settings file"},
        {"--load-riff " + Quote(garbage), "no effect record (LIST \"AFXE\")"},
        {"--load-riff " + Quote(cutHeader), "cut short"},
        {"--load-riff " + Quote(cutData), "cut short"},
        {"--load-riff " + Quote(wrapping), "cut short"},
        {"--load-riff " + Quote(chain), "settings of effect 1, not of effect 192"},
        {"--chain 192 --load-riff " + Quote(chain), "holds 192,192, not 192 as --chain asks"},
        {"--chain 192,192 --load-riff " + Quote(single), "settings of effect 192, not of effect 1"},
        {"--load-ini " + Quote(garbage), "no section [Volume]"},
        {"--chain 192,192 --load-ini " + Quote(ini), "no section [Volume_G00]"},
        {"--save-riff " + Quote(missingFolder + ".riff"), "cannot create the settings file"},
        {"--save-ini " + Quote(missingFolder + ".ini"), "cannot save the settings"},
    };
    for (const Case& c : cases) {
        HostRun run = RunFxHost(c.arguments + out);
        // The message is checked along with the code, as code 5 alone does not tell the cases
        // apart.
        EXPECT_EQ(kExitSettings, run.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.message)) << c.arguments << "\n" << run.output;
    }
    for (const std::string& f : {single, chain, ini, garbage, cutHeader, cutData, wrapping})
        DeleteFileA(f.c_str());
    DeleteFileA(TempFile("bad_set_out.wav").c_str());
}

TEST(FxHostChain, BadChainArgumentsGiveAMessageAndAnErrorExit) {
    const std::string out = " --seconds 0.05 -o " + Quote(TempFile("bad_chain_out.wav"));
    // Member numbers start at 1, so 3 is out of range in a chain of two. A chain demands the
    // number before a parameter, and a single effect refuses it. The unknown id 9999 is
    // well-formed and fails later, when the plug-in is asked to build it, hence another exit code.
    struct Case {
        const char* arguments;
        DWORD exitCode;
        const char* message;
    } cases[] = {
        {"--chain 192,9999", kExitPlugin, "member 2: the plug-in builds no effect 9999"},
        {"--chain 192,,192", kExitUsage, "expects effect ids separated by commas"},
        {"-e 192 --chain 192", kExitUsage, "exclude each other"},
        {"--chain 192,192 -p \"3:vol left dB=1\"", kExitUsage, "no member 3; the chain has 2"},
        {"--chain 192 -p \"vol left dB=1\"", kExitUsage, "need a member number"},
        {"-p \"1:vol left dB=1\"", kExitUsage, "need --chain"},
        {"--chain 192 -p \"1:no such=1\"", kExitUsage, "unknown parameter \"no such\""},
    };
    for (const Case& c : cases) {
        HostRun run = RunFxHost(c.arguments + out);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.message)) << c.arguments << "\n" << run.output;
    }
    DeleteFileA(TempFile("bad_chain_out.wav").c_str());
}
