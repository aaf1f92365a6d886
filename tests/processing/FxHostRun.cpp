#include "FxHostRun.h"

#include <cstring>
#include <fstream>

namespace {

std::string BinFolder() {
    char path[MAX_PATH] = {};
    std::string p(path, GetModuleFileNameA(nullptr, path, MAX_PATH));
    return p.substr(0, p.find_last_of("\\/") + 1);
}

} // namespace

std::string TempFile(const char* name) {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    return std::string(folder) + "fxhost_test_" + std::to_string(GetCurrentProcessId()) + "_" + name;
}

std::string Quote(const std::string& path) {
    return "\"" + path + "\"";
}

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

void PutLittleEndian(std::vector<unsigned char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void WriteWav(const std::string& path, int format, int bits, int channels,
              const std::vector<unsigned char>& data) {
    std::vector<unsigned char> out = {'R', 'I', 'F', 'F'};
    PutLittleEndian(out, 36 + static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, format, 2);
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, 44100, 4);
    PutLittleEndian(out, 44100 * channels * bits / 8, 4);
    PutLittleEndian(out, channels * bits / 8, 2);
    PutLittleEndian(out, bits, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLittleEndian(out, static_cast<std::uint32_t>(data.size()), 4);
    out.insert(out.end(), data.begin(), data.end());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out.data()), out.size());
}

std::vector<unsigned char> ReadData(const std::string& path) {
    const std::vector<unsigned char> all = ReadFileBytes(path);
    auto u32 = [&](size_t at) {
        return static_cast<size_t>(all[at] | all[at + 1] << 8 | all[at + 2] << 16 | all[at + 3] << 24);
    };
    for (size_t at = 12; at + 8 <= all.size(); at += 8 + u32(at + 4) + (u32(at + 4) & 1))
        if (std::memcmp(&all[at], "data", 4) == 0)
            return std::vector<unsigned char>(all.begin() + at + 8, all.end());
    return std::vector<unsigned char>();
}
