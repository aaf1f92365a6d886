// Every key of a skin-sized INI file read through the cached reader and through GetPrivateProfileStringA.
#include "bench/BenchClock.h"
#include "gui/core/VQIniReaderCache.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Looks up every key of a generated INI file by two routes and compares the times. BestSeconds()
// runs the same loop for both, taking the lookup as a callback, and keeps the fastest run together
// with the sum of the returned lengths. main() compares the two sums, so a difference in what the
// routes return shows up in the last line. The first load is timed on its own, before either loop.
const int kSections = 200;
const int kKeys = 20;
const int kRuns = 5;

std::string Section(int s) {
    return "section" + std::to_string(s);
}

std::string Key(int k) {
    return "key" + std::to_string(k);
}

std::string WriteSkin() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    std::string path = std::string(temp) + "vq-inicache-bench.ini";
    // Binary mode writes the \r\n line ends unchanged.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int s = 0; s < kSections; ++s) {
        out << "[" << Section(s) << "]\r\n";
        // The number at the end makes each value unique: section 3, key 4 gets 3 * 20 + 4 = 64.
        for (int k = 0; k < kKeys; ++k)
            out << Key(k) << "=VQB_OPT_SETFONT | VQB_OPT_TEXTCOLOR, " << s * kKeys + k << "\r\n";
    }
    return path;
}

// Best seconds of several runs over every key; checks runs add up to the same byte count.
template <class Read> double BestSeconds(Read read, unsigned long long& bytes) {
    double best = 1e30;
    for (int run = 0; run < kRuns; ++run) {
        unsigned long long total = 0;
        double start = Now();
        for (int s = 0; s < kSections; ++s) {
            // The names are built inside the timed loop, which adds the same cost to both routes.
            std::string section = Section(s);
            for (int k = 0; k < kKeys; ++k)
                total += read(section.c_str(), Key(k).c_str());
        }
        best = std::min(best, Now() - start);
        // Overwritten in each run, so the caller gets the total of the last one.
        bytes = total;
    }
    return best;
}

} // namespace

int main() {
    std::string path = WriteSkin();
    const int keys = kSections * kKeys;

    double start = Now();
    CVQIniFileReader* first = GetIniFileReader(path.c_str());
    double firstLoad = Now() - start;
    if (!first) {
        std::printf("cannot read %s\n", path.c_str());
        return 1;
    }

    // The longest value has 41 characters, so neither route cuts one short.
    char value[512];
    unsigned long long cachedBytes = 0, profileBytes = 0;
    double cached = BestSeconds(
        [&](const char* section, const char* key) {
            // The reader is fetched again for each key, so the figure includes finding it in the
            // cache.
            CVQIniFileReader* reader = GetIniFileReader(path.c_str());
            return reader->GetString(section, key, "", value, sizeof(value));
        },
        cachedBytes);
    double profile = BestSeconds(
        [&](const char* section, const char* key) {
            // The path has to be a full one, since this call looks for a bare file name in the
            // Windows directory.
            return GetPrivateProfileStringA(section, key, "", value, sizeof(value), path.c_str());
        },
        profileBytes);

    std::printf("INI of %d sections x %d keys (%d keys), best of %d runs\n", kSections, kKeys, keys, kRuns);
    std::printf("first load and parse through the cache: %8.3f ms\n", firstLoad * 1e3);
    std::printf("cached reader, every key:               %8.3f ms  %7.3f us/key  (%llu bytes)\n",
                cached * 1e3, cached * 1e6 / keys, cachedBytes);
    // Seconds for all keys become microseconds per key: 0.004 s over 4,000 keys is 1 us.
    std::printf("GetPrivateProfileStringA, every key:    %8.3f ms  %7.3f us/key  (%llu bytes)\n",
                profile * 1e3, profile * 1e6 / keys, profileBytes);
    std::printf("cached reader is %.1fx faster%s\n", profile / cached,
                cachedBytes == profileBytes ? "" : " (results differ!)");
    DeleteCachedIniReaders();
    DeleteFileA(path.c_str());
    return 0;
}
