// Runs the command-line host beside the plug-in and checks its output against gains in double precision.
#include "FxHostRun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

double Gain(double db) {
    return std::pow(10.0, db / 20.0);
}

} // namespace

TEST(FxHost, SixteenBitStereoMatchesTheReferenceGains) {
    const int frames = 3001; // not a whole number of blocks
    std::vector<unsigned char> data;
    std::vector<std::int16_t> in;
    for (int i = 0; i < frames * 2; ++i) {
        in.push_back(static_cast<std::int16_t>(std::lround(20000.0 * std::sin(i * 0.013) + (i % 7) * 31)));
        PutLittleEndian(data, static_cast<std::uint16_t>(in.back()), 2);
    }
    const std::string input = TempFile("in16.wav"), output = TempFile("out16.wav");
    WriteWav(input, 1, 16, 2, data);
    HostRun run = RunFxHost("-i \"" + input + "\" -o \"" + output +
                            "\" -p \"vol left dB=-6\" -p \"VOL RIGHT DB=2.5\" -b 256");
    ASSERT_EQ(0u, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("Volume")) << run.output;
    const std::vector<unsigned char> out = ReadData(output);
    ASSERT_EQ(data.size(), out.size());
    for (int i = 0; i < frames * 2; ++i) {
        const double expected = in[i] / 32768.0 * Gain(i % 2 ? 2.5 : -6.0) * 32768.0;
        const double clipped = std::fmax(-32768.0, std::fmin(32767.0, std::round(expected)));
        const auto got = static_cast<std::int16_t>(out[2 * i] | out[2 * i + 1] << 8);
        ASSERT_NEAR(clipped, got, 1.0) << "sample " << i;
    }
    DeleteFileA(input.c_str());
    DeleteFileA(output.c_str());
}

TEST(FxHost, FloatMonoThroughTheFillFunction) {
    const int frames = 1000;
    std::vector<unsigned char> data;
    std::vector<float> in;
    for (int i = 0; i < frames; ++i) {
        in.push_back(static_cast<float>(std::cos(i * 0.05) * 0.9));
        std::uint32_t word;
        std::memcpy(&word, &in.back(), 4);
        PutLittleEndian(data, word, 4);
    }
    const std::string input = TempFile("inf.wav"), output = TempFile("outf.wav");
    WriteWav(input, 3, 32, 1, data);
    HostRun run =
        RunFxHost("--pull -b 100 -i \"" + input + "\" -o \"" + output + "\" -p \"vol left dB=-12.5\"");
    ASSERT_EQ(0u, run.exitCode) << run.output;
    const std::vector<unsigned char> out = ReadData(output);
    ASSERT_EQ(data.size(), out.size());
    for (int i = 0; i < frames; ++i) {
        float got;
        std::memcpy(&got, &out[4 * i], 4);
        const double expected = in[i] * Gain(-12.5);
        ASSERT_NEAR(expected, got, 1e-6 * (std::fabs(expected) + 1e-3)) << "sample " << i;
    }
    DeleteFileA(input.c_str());
    DeleteFileA(output.c_str());
}

TEST(FxHost, BadInputGivesAMessageAndAnErrorExit) {
    const std::string eightBit = TempFile("in8.wav"), garbage = TempFile("garbage.wav"),
                      good = TempFile("ok.wav");
    WriteWav(eightBit, 1, 8, 1, std::vector<unsigned char>(100, 128));
    const char damaged[] = "RIFF\x10\0\0\0WAVEfmt \xff\xff\xff\x7f";
    std::ofstream(garbage, std::ios::binary).write(damaged, sizeof damaged - 1);
    WriteWav(good, 1, 16, 1, std::vector<unsigned char>(200, 0));
    const std::string out = " -o \"" + TempFile("bad_out.wav") + "\"";
    struct Case {
        std::string arguments;
        DWORD exitCode;
        const char* message;
    } cases[] = {
        {"-i \"" + TempFile("missing.wav") + "\"" + out, 2, "cannot open"},
        {"-i \"" + eightBit + "\"" + out, 2, "only 16-bit PCM and 32-bit float"},
        {"-i \"" + garbage + "\"" + out, 2, "chunk too large"},
        {"-i \"" + good + "\"" + out + " -p \"no such=1\"", 1, "unknown parameter \"no such\""},
        {"-i \"" + good + "\"" + out + " -p \"vol left dB=loud\"", 1, "is not a number"},
        {"-e 9999" + out, 3, "built no effect"},
        {"-b 0" + out, 1, "expects 1 to"},
        {"--frobnicate 1", 1, "unknown option"},
    };
    for (const Case& c : cases) {
        HostRun run = RunFxHost(c.arguments);
        EXPECT_EQ(c.exitCode, run.exitCode) << c.arguments << "\n" << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.message)) << c.arguments << "\n" << run.output;
    }
    DeleteFileA(eightBit.c_str());
    DeleteFileA(garbage.c_str());
    DeleteFileA(good.c_str());
    DeleteFileA(TempFile("bad_out.wav").c_str());
}

TEST(FxHost, ChunksAfterTheDataAreNoSamples) {
    const std::string input = TempFile("trailing.wav"), output = TempFile("trailing_out.wav");
    const std::vector<unsigned char> data(200, 0);
    WriteWav(input, 1, 16, 1, data);
    std::ofstream(input, std::ios::binary | std::ios::app).write("LIST\x08\0\0\0INFOabcd", 16);
    HostRun run = RunFxHost("-i \"" + input + "\" -o \"" + output + "\"");
    ASSERT_EQ(0u, run.exitCode) << run.output;
    EXPECT_EQ(data.size(), ReadData(output).size());
    DeleteFileA(input.c_str());
    DeleteFileA(output.c_str());
}
