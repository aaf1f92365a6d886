// The dialog designer on generated dialog INI files of 1,000 and 10,000 control sections with alignment
// rules: LoadDialogIni without creation against reading every key with the INI reader alone, and
// WriteDialogIni, each at both sizes.
#include "bench/BenchClock.h"
#include "foundation/VQIniFileReader.h"
#include "gui/core/VQIniReaderCache.h"
#include "gui/dialogs/VQ_BeautyDialogDesigner.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Generates a dialog INI in the temporary folder and times reading its keys, loading it and
// writing it back. Measure() does this for one section count and returns seconds per call in
// Figures; main() runs it for two sizes and prints milliseconds and growth ratios. Key reads and
// loads share one reader, so their ratio compares the designer's work with plain key access on the
// same data. The keys listed here are those WriteDialogFile() puts in each control section, and
// the two must be kept in step.
const char* const kKeys[] = {"create", "type", "template", "style", "styleEx", "position", "text"};

// GetTempPathA() returns a path ending in a backslash, so callers append the file name directly.
std::string Folder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return temp;
}

std::string WriteDialogFile(int sections) {
    const std::string path = Folder() + "vq-designer-bench-" + std::to_string(sections) + ".ini";
    // Binary mode keeps the explicit \r\n as written; text mode would turn it into \r\r\n.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "[dialog]\r\nname=bench\r\ntext=Bench\r\ntemplate=Dialog\r\nposition=0,0,640,480\r\n";
    // Each control is 40 wide and 20 high, at a place that wraps: s = 1234 gives the position 34,
    // 34, 74, 54.
    for (int s = 0; s < sections; ++s) {
        out << "[control" << s << "]\r\ncreate=create\r\ntype=CVQ_Static\r\ntemplate=Static\r\n"
            << "style=WS_CHILD|WS_VISIBLE\r\nstyleEx=WS_EX_TRANSPARENT\r\nposition=" << s % 600 << ", " << s % 400
            << ", " << s % 600 + 40 << ", " << s % 400 + 20 << "\r\ntext=Control number " << s << "\r\n";
    }
    out << "[ALIGNMENT1]\r\n";
    // One rule for every ten sections, tying control s to control s + 1: 1,000 sections give rule0
    // to rule99, which name control0 to control100.
    for (int s = 0; s < sections / 10; ++s)
        out << "rule" << s << "=control" << s << ",control" << s + 1
            << ",VQGUI_LEFT,VQGUI_TOP,VQGUI_LEFT,VQGUI_TOP,VQGUI_NONE,0,0,0,0\r\n";
    return path;
}

// Seconds per call; all three stay 0 if no reader could be obtained.
struct Figures {
    double readKeys = 0;
    double load = 0;
    double write = 0;
};

Figures Measure(int sections) {
    Figures f;
    const std::string path = WriteDialogFile(sections);
    CVQIniFileReader* reader = GetIniFileReader(path.c_str(), true);
    if (!reader) return f;
    // The raw reader pointer is used through all the key reads and loads, so the reader stays
    // pinned until both are done.
    PinIniFileReader(reader, true);
    std::vector<std::string> names;
    // Section names are built beforehand to keep that work out of the key-read figure.
    for (int s = 0; s < sections; ++s) names.push_back("control" + std::to_string(s));
    // Slow calls get longer runs so that more repeats fit: at 0.3 s a call, 1.0 s allows three
    // repeats and 0.5 s only one.
    const double run = sections >= 10000 ? 1.0 : 0.5;
    size_t bytes = 0;
    f.readKeys = BestSecondsPerCall(
        [&] {
            // One call reads 1 + 7 * sections + sections / 10 keys, which is 7,101 for 1,000
            // sections.
            CVqString value;
            reader->GetString("dialog", "name", "", value);
            for (const std::string& name : names)
                for (const char* key : kKeys) {
                    reader->GetString(name.c_str(), key, "", value);
                    bytes += static_cast<size_t>(value.GetLength());
                }
            for (int s = 0; s < sections / 10; ++s) {
                reader->GetString("ALIGNMENT1", ("rule" + std::to_string(s)).c_str(), "", value);
                bytes += static_cast<size_t>(value.GetLength());
            }
        },
        run);
    CVQ_BeautyDialogDesigner designer;
    designer.SetDialogIniPath(path.c_str());
    f.load = BestSecondsPerCall([&] { designer.LoadDialogIni(reader); }, run);
    PinIniFileReader(reader, false);
    std::vector<std::string> backups;
    f.write = BestSecondsPerCall(
        [&] {
            // The backup named by WriteDialogIni() is deleted within the timed call, so files
            // don't pile up, but the deletion counts towards the write time.
            char backup[MAX_PATH] = {};
            if (designer.WriteDialogIni(nullptr, backup)) DeleteFileA(backup);
        },
        run);
    DeleteFileA(path.c_str());
    if (bytes == 0) std::printf("(no keys read)\n");
    return f;
}

} // namespace

int main() {
    const Figures small = Measure(1000);
    const Figures large = Measure(10000);
    std::printf("dialog INI with alignment rules, LoadDialogIni without creation and WriteDialogIni\n");
    std::printf("%-8s %14s %14s %10s %14s\n", "sections", "keys read ms", "load ms", "load/keys", "write ms");
    for (const auto& row : {std::make_pair(1000, small), std::make_pair(10000, large)})
        std::printf("%-8d %14.2f %14.2f %10.2f %14.2f\n", row.first, row.second.readKeys * 1e3,
                    row.second.load * 1e3, row.second.load / row.second.readKeys, row.second.write * 1e3);
    std::printf("10,000 / 1,000 sections: load %.1fx (target under 12x), write %.1fx (linear: about 10x)\n",
                large.load / small.load, large.write / small.write);
    return 0;
}
