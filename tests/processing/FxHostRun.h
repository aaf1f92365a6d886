// Runs fxhost.exe beside the test program and reads and writes the small WAV files it plays.
#pragma once

#include "tests/support/RecordFiles.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct HostRun {
    DWORD exitCode = 0xFFFFFFFF;
    std::string output; // stdout and stderr
};

HostRun RunFxHost(const std::string& arguments);

// A file name in the temporary folder, unique to this test process.
std::string TempFile(const char* name);
std::string Quote(const std::string& path);

void PutLittleEndian(std::vector<unsigned char>& out, std::uint32_t v, int bytes);
// A canonical 44-byte-header WAV at 44100 Hz.
void WriteWav(const std::string& path, int format, int bits, int channels,
              const std::vector<unsigned char>& data);
// The bytes of the "data" chunk.
std::vector<unsigned char> ReadData(const std::string& path);
