// fxhost: plays a WAV file (or a generated test signal) through one effect of the plug-in.
#include "EffectPlayer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kExitUsage = 1;
constexpr int kExitInput = 2;
constexpr int kExitPlugin = 3;
constexpr int kExitProcessing = 4;
constexpr double kPi = 3.14159265358979323846;

struct Options {
    int effectId = 192;
    std::string input, output = "fxhost-out.wav";
    std::vector<std::pair<std::string, std::string>> parameters;
    int blockFrames = 512;
    PlayMode mode = PlayMode::InPlace;
    int rate = 48000, channels = 2;
    double seconds = 1.0;
};

void Usage() {
    std::fprintf(stderr,
                 "usage: fxhost [-e id] [-p \"name=value\"]... [-i in.wav] [-o out.wav] [-b frames]\n"
                 "              [--pull] [--rate hz] [--channels 1|2] [--seconds s]\n"
                 "Plays in.wav (16-bit PCM or 32-bit float, mono or stereo) through effect id (default 192,\n"
                 "Volume) in blocks and writes out.wav. Without -i a 440 Hz test tone is generated.\n"
                 "--pull processes through CalcFloat with a fill function instead of Calc in place.\n");
}

bool ParseInt(const char* text, int low, int high, int* out) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < low || v > high) return false;
    *out = static_cast<int>(v);
    return true;
}

bool ParseNumber(const std::string& text, double* out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

// Answers false with a message for a bad command line.
bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        auto bad = [&](const char* what) {
            std::fprintf(stderr, "fxhost: %s: %s\n", a.c_str(), what);
            return false;
        };
        if (a == "-h" || a == "--help") {
            Usage();
            std::exit(0);
        } else if (a == "--pull") {
            o.mode = PlayMode::Pull;
        } else if (!hasValue) {
            return bad("unknown option or missing value");
        } else if (a == "-e") {
            if (!ParseInt(argv[++i], 0, 1 << 30, &o.effectId)) return bad("expects an effect id");
        } else if (a == "-p") {
            const std::string spec = argv[++i];
            const size_t eq = spec.find('=');
            if (eq == std::string::npos || eq == 0) return bad("expects \"name=value\"");
            o.parameters.emplace_back(spec.substr(0, eq), spec.substr(eq + 1));
        } else if (a == "-i") {
            o.input = argv[++i];
        } else if (a == "-o") {
            o.output = argv[++i];
        } else if (a == "-b") {
            if (!ParseInt(argv[++i], 1, 1 << 20, &o.blockFrames)) return bad("expects 1 to 1048576 frames");
        } else if (a == "--rate") {
            if (!ParseInt(argv[++i], 1000, 384000, &o.rate)) return bad("expects 1000 to 384000");
        } else if (a == "--channels") {
            if (!ParseInt(argv[++i], 1, 2, &o.channels)) return bad("expects 1 or 2");
        } else if (a == "--seconds") {
            if (!ParseNumber(argv[++i], &o.seconds) || o.seconds <= 0 || o.seconds > 600)
                return bad("expects more than 0 and at most 600");
        } else {
            return bad("unknown option");
        }
    }
    return true;
}

void GenerateTone(const Options& o, WavAudio& audio) {
    audio.sampleRate = o.rate;
    audio.channels = o.channels;
    audio.isFloat = true;
    const size_t frames = static_cast<size_t>(o.seconds * o.rate);
    audio.samples.resize(frames * o.channels);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < o.channels; ++c)
            audio.samples[f * o.channels + c] =
                static_cast<float>(0.5 * std::sin(2 * kPi * 440.0 * f / o.rate));
}

void Peaks(const WavAudio& audio, double peak[2]) {
    peak[0] = peak[1] = 0.0;
    for (size_t i = 0; i < audio.samples.size(); ++i)
        peak[i % audio.channels] = std::fmax(peak[i % audio.channels], std::fabs(audio.samples[i]));
}

std::string Decibels(double v) {
    char text[32];
    if (v <= 0) return "-inf dB";
    std::snprintf(text, sizeof text, "%.2f dB", 20 * std::log10(v));
    return text;
}

std::string ModuleFolder() {
    char path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder(path, n);
    size_t slash = folder.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!ParseOptions(argc, argv, o)) {
        Usage();
        return kExitUsage;
    }
    WavAudio audio;
    if (o.input.empty()) {
        GenerateTone(o, audio);
        std::printf("input:      generated 440 Hz tone, %.2f s, %d Hz, %s, float\n", o.seconds, o.rate,
                    o.channels == 2 ? "stereo" : "mono");
    } else {
        std::string error = ReadWav(o.input, audio);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitInput;
        }
        std::printf("input:      %s, %zu frames, %d Hz, %s, %s\n", o.input.c_str(),
                    audio.samples.size() / audio.channels, audio.sampleRate,
                    audio.channels == 2 ? "stereo" : "mono", audio.isFloat ? "32-bit float" : "16-bit PCM");
    }
    std::vector<std::pair<std::string, float>> values;
    for (const auto& p : o.parameters) {
        double v;
        if (!ParseNumber(p.second, &v)) {
            std::fprintf(stderr, "fxhost: parameter \"%s\": \"%s\" is not a number\n", p.first.c_str(),
                         p.second.c_str());
            return kExitUsage;
        }
        values.emplace_back(p.first, static_cast<float>(v));
    }

    CEffectPlayer player(o.blockFrames);
    const std::string dll = ModuleFolder() + "volume_x64.dll";
    std::string error = player.Load(dll);
    if (error.empty()) error = player.Create(o.effectId, audio.sampleRate, audio.channels, o.mode);
    if (!error.empty()) {
        std::fprintf(stderr, "fxhost: %s\n", error.c_str());
        return kExitPlugin;
    }
    std::printf("effect:     %d \"%s\" from %s\n", o.effectId, player.EffectName(), dll.c_str());
    for (const auto& v : values) {
        float stored = 0;
        error = player.SetParameter(v.first, v.second, &stored);
        if (!error.empty()) {
            std::fprintf(stderr, "fxhost: %s\n", error.c_str());
            return kExitUsage;
        }
        std::printf("set:        %s = %g%s\n", v.first.c_str(), stored,
                    stored != v.second ? " (limited)" : "");
    }
    for (const auto& p : player.Parameters())
        std::printf("parameter:  %s = %g\n", p.first.c_str(), p.second);

    double before[2], after[2];
    Peaks(audio, before);
    int blocks = 0;
    error = player.Play(audio, &blocks);
    if (!error.empty()) {
        std::fprintf(stderr, "fxhost: %s\n", error.c_str());
        return kExitProcessing;
    }
    Peaks(audio, after);
    std::printf("played:     %zu frames in %d blocks of %d frames through %s\n",
                audio.samples.size() / audio.channels, blocks, o.blockFrames,
                o.mode == PlayMode::InPlace ? "Calc in place" : "CalcFloat with a fill function");
    for (int c = 0; c < audio.channels; ++c)
        std::printf("peak %s: %s -> %s (gain %s)\n",
                    audio.channels == 1 ? "mono "
                    : c                 ? "right"
                                        : "left ",
                    Decibels(before[c]).c_str(), Decibels(after[c]).c_str(),
                    before[c] > 0 && after[c] > 0 ? Decibels(after[c] / before[c]).c_str() : "n/a");
    error = WriteWav(o.output, audio);
    if (!error.empty()) {
        std::fprintf(stderr, "fxhost: %s\n", error.c_str());
        return kExitInput;
    }
    std::printf("output:     %s\n", o.output.c_str());
    return 0;
}
