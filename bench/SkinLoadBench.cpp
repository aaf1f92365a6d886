// Load time of generated skins of 200 and 2000 template sections, against parsing the same files with the
// INI reader alone.
#include "bench/BenchClock.h"
#include "gui/core/VQIniReaderCache.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "tools/skin/SkinGenerator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

const int kRuns = 7;

template <class F> double Best(F run) {
    double best = 1e30;
    for (int i = 0; i < kRuns; ++i) {
        const double start = Now();
        if (!run()) return -1;
        best = std::min(best, Now() - start);
    }
    return best * 1000.0;
}

} // namespace

int main() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "vq-skinload-bench\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    if (!WriteSampleSkin(folder)) {
        std::printf("cannot write the sample images\n");
        return 1;
    }
    const int counts[2] = {200, 2000};
    for (int held = 0; held < 2; ++held) {
        // Held: another entry of the folder keeps the images decoded, so a load only finds them in the
        // image list; otherwise every load decodes its default images.
        std::unique_ptr<CVQControlTemplateCacheEntry> holder;
        if (held) {
            holder.reset(new CVQControlTemplateCacheEntry);
            std::ofstream(folder + "holder.skin", std::ios::binary | std::ios::trunc) << GeneratedSkinText(3);
            if (!holder->Load(folder.c_str(), "holder.skin")) return 1;
        }
        std::printf("%s\n", held ? "images already held by the image list:" : "images decoded by each load:");
        double load[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            const std::string file = "generated" + std::to_string(counts[i]) + ".skin";
            const std::string path = folder + file;
            std::ofstream(path, std::ios::binary | std::ios::trunc) << GeneratedSkinText(counts[i]);
            const double parse = Best([&] {
                CVQIniFileReader reader;
                return reader.Open(path.c_str());
            });
            const double reload = Best([&] { return GetIniFileReader(path.c_str(), true) != nullptr; });
            // The cached reader is parsed again for every load, so the load figure includes the parse.
            load[i] = Best([&] {
                if (!GetIniFileReader(path.c_str(), true)) return false;
                CVQControlTemplateCacheEntry entry;
                return entry.Load(folder.c_str(), file.c_str()) && entry.GetSectionCount() == counts[i];
            });
            std::printf("  %5d sections: INI parse %7.2f ms, cache reload %7.2f ms, template load %7.2f ms "
                        "(%.2fx the parse)\n",
                        counts[i], parse, reload, load[i], load[i] / parse);
        }
        std::printf("  2000-section load / 200-section load: %.2fx (goal: within 12x)\n", load[1] / load[0]);
    }
    return 0;
}
