// Runs the command-line host beside the plug-in and checks its output against gains in double precision.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string BinFolder() {
    char path[MAX_PATH] = {};
    std::string p(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return p.substr(0, p.find_last_of("\\/") + 1);
}

std::string TempFile(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "fxhost_test_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

struct HostRun {
    DWORD exitCode = 0xFFFFFFFF;
    std::string output; // stdout and stderr
};

HostRun RunFxHost(const std::string& arguments) {
    HostRun run;
    static int runs = 0;
    const std::string log = TempFile(("log" + std::to_string(++runs) + ".txt").c_str());
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE file =
        CreateFileA(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        run.output = "cannot create " + log + ": error " + std::to_string(GetLastError());
        return run;
    }
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = file;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + BinFolder() + "fxhost.exe\" " + arguments;
    std::vector<char> line(command.begin(), command.end());
    line.push_back(0);
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0)
            TerminateProcess(process.hProcess, 0xDEAD); // a hang must not outlive the test
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        run.output = "cannot start fxhost.exe: error " + std::to_string(GetLastError()) + "\n";
    }
    CloseHandle(file);
    std::ifstream in(log, std::ios::binary);
    run.output.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    DeleteFileA(log.c_str());
    return run;
}

void Put(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

// A canonical 44-byte-header WAV.
void WriteWav(const std::string& path, int format, int bits, int channels,
              const std::vector<unsigned char>& data) {
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    Put(out, 36 + static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put(out, 16, 4);
    Put(out, format, 2);
    Put(out, channels, 2);
    Put(out, 44100, 4);
    Put(out, 44100 * channels * bits / 8, 4);
    Put(out, channels * bits / 8, 2);
    Put(out, bits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put(out, static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

std::vector<unsigned char> ReadData(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.size() > 44 ? std::vector<unsigned char>(all.begin() + 44, all.end())
                           : std::vector<unsigned char>();
}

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
        Put(data, static_cast<std::uint16_t>(in.back()), 2);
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
        Put(data, word, 4);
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
