// Building a 1,000-entry skinned menu (records, measuring, owner-drawn entries) beside plain AppendMenu
// of the same owner-drawn entries, and its memory over ten rebuilds.
#include "bench/BenchClock.h"
#include "gui/controls/menu/VQ_Menu.h"
#include "platform/mfc/Mfc.h"

#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kEntries = 1000;

// The plain menu stores the addresses of these strings as item data, so the vector must stay alive
// and unchanged in size while such a menu exists.
std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (int i = 0; i < kEntries; ++i)
        texts.push_back("Preset number " + std::to_string(i) + (i % 7 == 0 ? " with a longer name" : ""));
    return texts;
}

// PrivateUsage exists in the extended structure alone, and cb tells the call which size it was
// given. The structure starts zeroed.
size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters));
    return counters.PrivateUsage;
}

} // namespace

int main() {
    const std::vector<std::string> texts = Texts();
    CVQ_Menu menu(NULL, VQM_DEFAULT_FLAGS);
    const double skinned = BestSecondsPerCall(
        [&] {
            // Without this the entries of earlier calls would pile up, and a call would no longer
            // build a menu of 1,000.
            menu.Clear();
            for (int i = 0; i < kEntries; ++i)
                menu.AppendItem(MF_STRING, static_cast<UINT_PTR>(i + 1), texts[i].c_str());
        },
        0.5);
    const double plain = BestSecondsPerCall(
        [&] {
            // With MF_OWNERDRAW the last argument is item data, not text. Windows asks for item
            // sizes when a menu is shown, so no measuring is timed here.
            HMENU handle = ::CreatePopupMenu();
            for (int i = 0; i < kEntries; ++i)
                ::AppendMenuA(handle, MF_OWNERDRAW, static_cast<UINT_PTR>(i + 1),
                              reinterpret_cast<LPCSTR>(&texts[i]));
            ::DestroyMenu(handle);
        },
        0.5);
    size_t before = 0, after = 0;
    for (int round = 0; round < 20; ++round) {
        menu.Clear();
        for (int i = 0; i < kEntries; ++i)
            menu.AppendItem(MF_STRING, static_cast<UINT_PTR>(i + 1), texts[i].c_str());
        // Read after the tenth build, when first-time growth is past. The reading after the
        // twentieth build then spans exactly ten rebuilds.
        if (round == 9) before = PrivateBytes();
    }
    after = PrivateBytes();
    std::printf("menu of %d entries: skinned build %.2f ms, plain owner-drawn AppendMenu %.2f ms, ratio %.2f\n",
                kEntries, skinned * 1e3, plain * 1e3, skinned / plain);
    // Signed arithmetic lets a drop print as negative, where size_t would wrap. Division cuts
    // toward zero, so -1536 bytes prints as -1 KiB.
    std::printf("private bytes after 10 more rebuilds: %+lld KiB\n",
                (static_cast<long long>(after) - static_cast<long long>(before)) / 1024);
    return 0;
}
