// Reading and writing the WAV files of the command-line host: 16-bit PCM or 32-bit float, mono or stereo.
#pragma once

#include <string>
#include <vector>

struct WavAudio {
    int sampleRate = 0;
    int channels = 0;
    bool isFloat = false;       // 32-bit float, else 16-bit PCM
    std::vector<float> samples; // interleaved, 16-bit samples scaled by 1/32768
};

// Answers an empty text on success, else what is wrong with the file.
std::string ReadWav(const std::string& path, WavAudio& audio);
std::string WriteWav(const std::string& path, const WavAudio& audio);
