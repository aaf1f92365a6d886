// Throughput of Volume through Calc in place and CalcFloat, beside memcpy and a plain multiply loop.
#include "bench/BenchClock.h"
#include "source/audioeffects/effect/AudioEffect.h"
#include "source/audioeffects/effect/EffectFactory.h"
#include "dspdll/services/IAudioEffectHost.h"
#include "tools/fxhost/CommandLineHost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// FillFromSource finds its samples here, so this must be set before the first CalcFloat, and the
// buffer must live until that effect is closed.
const float* g_fillSource = nullptr;

// Copies from the start of the source on every call and keeps no position. A request must
// therefore not exceed the source buffer, which holds 8 bytes per frame of the block.
int FillFromSource(AudioEffectFillState* state) {
    std::memcpy(state->destination, g_fillSource, static_cast<size_t>(state->byteCount));
    return 1;
}

// Best frames per second of 15 runs of 2^22 frames each (the best run is the one least disturbed).
template <class F> double FramesPerSecond(int frames, F block) {
    // Keeps the work per run equal across block sizes: 65536 calls for 64 frames, 64 calls for
    // 65536 frames. Blocks above 2^22 frames would divide to 0, so at least one call is made.
    long long repeats = std::max(1LL, (1LL << 22) / frames);
    double best = 0;
    for (int run = 0; run < 15; ++run) {
        double start = Now();
        for (long long r = 0; r < repeats; ++r)
            block();
        double seconds = Now() - start;
        // A run too short for the clock to measure is skipped, not divided by zero. If that
        // happened to all of them, the result would stay 0.
        if (seconds > 0) best = std::max(best, static_cast<double>(frames) * repeats / seconds);
    }
    return best;
}

// The reference: one multiply per sample, kept scalar (the compiler would vectorise it at -O2).
__attribute__((noipa, optimize("no-tree-vectorize"))) void MultiplyLoop(float* data, int frames, float left,
                                                                        float right) {
    // noipa keeps the function from being inlined or specialised for its callers. Otherwise the
    // compiler might see that both gains are 1 and drop the multiplies being timed.
    for (int i = 0; i < frames; ++i) {
        data[2 * i] *= left;
        data[2 * i + 1] *= right;
    }
}

// The same loop as a user writes it, built with the project's flags (the compiler vectorises it).
__attribute__((noipa)) void PlainLoop(float* data, int frames, float left, float right) {
    // Samples are interleaved: frame i has its left sample at 2i and its right one at 2i + 1.
    for (int i = 0; i < frames; ++i) {
        data[2 * i] *= left;
        data[2 * i + 1] *= right;
    }
}

// Returns null if the effect cannot be created. Otherwise the effect comes back with global play
// started, and the caller must end it with Close.
IAudioEffect* OpenVolume(CCommandLineHost& host, std::uint32_t transport, int frames,
                         AudioEffectFormat& record) {
    // Clears the whole record first, so fields not set below are zero.
    std::memset(&record, 0, sizeof record);
    record.flags = transport;
    // A stereo frame is two 4-byte floats, so 64 frames make a block of 512 bytes.
    record.blockBytes = frames * 8;
    record.maxBlockBytes = -1;
    record.sampleRate = 48000;
    record.channels = 2;
    record.mode = 0;
    record.ownerWord = 1;
    record.host = &host;
    IAudioEffect* volume = CreateAudioEffect(192, &record, 0, &host);
    if (!volume) return nullptr;
    // 0 dB: the samples are multiplied all the same, and stay normal over millions of passes
    volume->SetParameterValueByID(0, 0.0f, true, true, 0, 0);
    volume->SetParameterValueByID(1, 0.0f, true, true, 0, 0);
    volume->SetProperty(4, 7);
    volume->SetProperty(5, 7);
    volume->GlobalPlayStart(&record);
    return volume;
}

// Release comes last because both stops are calls on the object itself.
void Close(IAudioEffect* volume) {
    volume->LocalPlayStop();
    volume->GlobalPlayStop();
    volume->Release(true);
}

} // namespace

int main() {
    // Declared outside the loop because the effects hold its address in their records, so it must
    // outlive them.
    CCommandLineHost host(0);
    std::printf("Volume throughput, stereo float (higher is faster). Ratios to the scalar loop, then the\n"
                "goal ratios: Calc in place to the vectorised loop, CalcFloat+fill to copy-then-multiply\n");
    std::printf("%7s %9s %8s %8s %9s %8s %10s | %9s %11s\n", "frames", "scalar", "memcpy", "vector",
                "copy+mul", "Calc", "CalcFloat", "Calc/vec", "CF/copy+mul");
    for (int frames : {64, 512, 4096, 65536}) {
        std::vector<float> source(2 * frames), data(2 * frames);
        for (size_t i = 0; i < source.size(); ++i)
            source[i] = static_cast<float>(std::sin(0.001 * i));
        data = source;
        // 0 dB gives a gain of exactly 1. The loops multiply the same buffer over and over, so a
        // gain of 0.5 would push the samples below the normal float range after about 126 passes
        // and distort the timing.
        const float left = std::pow(10.0f, 0.0f / 20.0f), right = std::pow(10.0f, 0.0f / 20.0f);

        const double loop = FramesPerSecond(frames, [&] { MultiplyLoop(data.data(), frames, left, right); });
        const double copy =
            FramesPerSecond(frames, [&] { std::memcpy(data.data(), source.data(), 8u * frames); });
        const double vector = FramesPerSecond(frames, [&] { PlainLoop(data.data(), frames, left, right); });
        // The counterpart of CalcFloat with its fill callback: the block is copied from the
        // source, then multiplied.
        const double copyMultiply = FramesPerSecond(frames, [&] {
            std::memcpy(data.data(), source.data(), 8u * frames);
            PlainLoop(data.data(), frames, left, right);
        });

        AudioEffectFormat record;
        IAudioEffect* inPlace = OpenVolume(host, AE_TRANSPORT_INPLACE, frames, record);
        // If an effect cannot be opened its figure stays 0, and the table still prints with 0.00
        // in those columns.
        double calc = 0, calcFloat = 0;
        if (inPlace) {
            unsigned char* bytes = reinterpret_cast<unsigned char*>(data.data());
            const int length = 8 * frames;
            calc = FramesPerSecond(frames,
                                   [&] { inPlace->Calc(bytes, length, length, nullptr, nullptr, nullptr); });
            Close(inPlace);
        }
        AudioEffectFormat pullRecord;
        IAudioEffect* pull = OpenVolume(host, AE_TRANSPORT_FLOAT, frames, pullRecord);
        if (pull) {
            AudioEffectFillSource fill = {0, nullptr, 0, nullptr};
            g_fillSource = source.data();
            // The callback is registered before local play starts and before the first CalcFloat,
            // which gets the same fill object.
            pull->SetAsynchFillFunc(&fill, 0, &FillFromSource);
            pull->LocalPlayStart(0);
            calcFloat =
                FramesPerSecond(frames, [&] { pull->CalcFloat(data.data(), 8 * frames, &fill, nullptr); });
            Close(pull);
        }
        // The scalar column is in millions of frames per second. The next five are multiples of
        // it, and the last two divide the effect by its own reference loop.
        std::printf("%7d %6.0fMf/s %8.2f %8.2f %9.2f %8.2f %10.2f | %9.2f %11.2f\n", frames, loop / 1e6,
                    copy / loop, vector / loop, copyMultiply / loop, calc / loop, calcFloat / loop,
                    calc / vector, calcFloat / copyMultiply);
    }
    std::printf("Goals: Calc/vec at least 0.90 at 4096 frames and 0.50 at 64 frames; CF/copy+mul at least "
                "0.80 at 4096 frames.\n");
    return 0;
}
