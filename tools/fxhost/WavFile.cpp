#include "tools/fxhost/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr long long kMaxDataBytes = 1LL << 30;

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::uint32_t U32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

} // namespace

std::string ReadWav(const std::string& path, WavAudio& audio) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return "cannot open \"" + path + "\"";
    unsigned char header[12];
    if (std::fread(header, 1, 12, file.get()) != 12 || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return "\"" + path + "\" is not a RIFF WAVE file";
    bool haveFormat = false;
    int bits = 0;
    std::uint16_t format = 0;
    std::uint32_t dataSize = 0;
    for (;;) {
        unsigned char chunk[8];
        if (std::fread(chunk, 1, 8, file.get()) != 8) return "\"" + path + "\" has no data chunk";
        const std::uint32_t size = U32(chunk + 4);
        if (size > kMaxDataBytes) return "\"" + path + "\" has a chunk too large";
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {};
            if (size < 16 || size > sizeof fmt || std::fread(fmt, 1, size, file.get()) != size)
                return "\"" + path + "\" has a damaged format chunk";
            format = U16(fmt);
            audio.channels = U16(fmt + 2);
            audio.sampleRate = static_cast<int>(U32(fmt + 4));
            bits = U16(fmt + 14);
            if (format == kFormatExtensible && size >= 26) format = U16(fmt + 24);
            if (size & 1) std::fseek(file.get(), 1, SEEK_CUR);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) return "\"" + path + "\" has its data before its format";
            dataSize = size != 0 ? size : static_cast<std::uint32_t>(kMaxDataBytes + 1); // 0: up to the end
            break;
        } else if (std::fseek(file.get(), static_cast<long>(size + (size & 1)), SEEK_CUR) != 0) {
            return "\"" + path + "\" ends inside a chunk";
        }
    }
    const bool pcm16 = format == kFormatPcm && bits == 16;
    const bool float32 = format == kFormatFloat && bits == 32;
    if (!pcm16 && !float32)
        return "\"" + path + "\": only 16-bit PCM and 32-bit float samples are supported (format " +
               std::to_string(format) + ", " + std::to_string(bits) + " bits)";
    if (audio.channels != 1 && audio.channels != 2)
        return "\"" + path + "\": only mono and stereo are supported (" + std::to_string(audio.channels) +
               " channels)";
    if (audio.sampleRate <= 0 || audio.sampleRate > 1000000)
        return "\"" + path + "\": bad sample rate " + std::to_string(audio.sampleRate);
    audio.isFloat = float32;

    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    size_t n;
    // Chunks after the data chunk are not samples.
    while (bytes.size() < dataSize &&
           (n = std::fread(buffer, 1, std::min<size_t>(sizeof buffer, dataSize - bytes.size()), file.get())) >
               0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (static_cast<long long>(bytes.size()) > kMaxDataBytes) return "\"" + path + "\" is too large";
    }
    const size_t sampleBytes = float32 ? 4 : 2;
    const size_t frameBytes = sampleBytes * audio.channels;
    const size_t frames = bytes.size() / frameBytes; // a declared size past the end counts what is there
    audio.samples.resize(frames * audio.channels);
    for (size_t i = 0; i < audio.samples.size(); ++i) {
        const unsigned char* p = bytes.data() + i * sampleBytes;
        if (float32) {
            std::uint32_t word = U32(p);
            float value;
            std::memcpy(&value, &word, sizeof value);
            audio.samples[i] = std::isfinite(value) ? value : 0.0f;
        } else {
            audio.samples[i] = static_cast<std::int16_t>(U16(p)) / 32768.0f;
        }
    }
    return "";
}

std::string WriteWav(const std::string& path, const WavAudio& audio) {
    const int sampleBytes = audio.isFloat ? 4 : 2;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(audio.samples.size() * sampleBytes);
    // Non-PCM data: the format chunk carries its extension size (18 bytes) and a "fact" chunk the frame
    // count.
    const std::uint32_t formatBytes = audio.isFloat ? 18 : 16;
    const std::uint32_t factBytes = audio.isFloat ? 8 + 4 : 0;
    std::vector<unsigned char> out;
    out.reserve(8 + 4 + 8 + formatBytes + factBytes + 8 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    Put32(out, 4 + 8 + formatBytes + factBytes + 8 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, formatBytes);
    Put16(out, audio.isFloat ? kFormatFloat : kFormatPcm);
    Put16(out, static_cast<std::uint16_t>(audio.channels));
    Put32(out, static_cast<std::uint32_t>(audio.sampleRate));
    Put32(out, static_cast<std::uint32_t>(audio.sampleRate * audio.channels * sampleBytes));
    Put16(out, static_cast<std::uint16_t>(audio.channels * sampleBytes));
    Put16(out, static_cast<std::uint16_t>(8 * sampleBytes));
    if (audio.isFloat) {
        Put16(out, 0); // no extension bytes
        out.insert(out.end(), {'f', 'a', 'c', 't'});
        Put32(out, 4);
        Put32(out,
              static_cast<std::uint32_t>(audio.channels > 0 ? audio.samples.size() / audio.channels : 0));
    }
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float s : audio.samples) {
        if (audio.isFloat) {
            std::uint32_t word;
            std::memcpy(&word, &s, sizeof word);
            Put32(out, word);
        } else {
            long v = std::lround(static_cast<double>(s) * 32768.0);
            v = v < -32768 ? -32768 : v > 32767 ? 32767 : v;
            Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
        }
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file || std::fwrite(out.data(), 1, out.size(), file.get()) != out.size())
        return "cannot write \"" + path + "\"";
    return "";
}
