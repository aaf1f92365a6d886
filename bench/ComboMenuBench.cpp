// The drop-down menu of a 1,000-item combo box in menu mode, built as each opening builds it (entries
// from the items, owner-drawn, measured) and cleared, beside plain AppendMenu of the same owner-drawn
// entries; and its memory over ten more openings.
#include "bench/BenchClock.h"
#include "gui/controls/combo/VQ_ComboBox.h"
#include "platform/mfc/Mfc.h"

#include <psapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kItems = 1000;

class CBenchCombo : public CVQ_ComboBox {
public:
    void Open() {
        FillDropMenu();
        GetDropMenu()->Clear();
    }
};

size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    ::GetProcessMemoryInfo(::GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof(counters));
    return counters.PrivateUsage;
}

} // namespace

int main() {
    CWnd host;
    LPCSTR cls = AfxRegisterWndClass(0, NULL, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    if (!host.CreateEx(0, cls, "bench", WS_POPUP, 0, 0, 300, 200, NULL, NULL)) return 1;
    CBenchCombo combo;
    if (!combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, RECT{0, 0, 150, 200}, &host, 1000))
        return 1;
    std::vector<std::string> texts;
    for (int i = 0; i < kItems; ++i) {
        texts.push_back("Preset number " + std::to_string(i) + (i % 7 == 0 ? " with a longer name" : ""));
        combo.AddString(texts.back().c_str());
    }
    CVQ_DIB normal, pressed;
    normal.Create(64, 22, 24, 0);
    pressed.Create(64, 22, 24, 0);
    combo.SetSkin(&host, &normal, &pressed, RECT{0, 0, 46, 22}, RECT{46, 0, 64, 22}, 1001,
                  VQCB_STYLE_OTHER | VQCB_STYLE_ENABLE_DISABLE, 0, 0, 0);
    if (combo.GetDropMenu() == nullptr) return 1;
    const double skinned = BestSecondsPerCall([&] { combo.Open(); }, 0.5);
    const double plain = BestSecondsPerCall(
        [&] {
            HMENU handle = ::CreatePopupMenu();
            for (int i = 0; i < kItems; ++i)
                ::AppendMenuA(handle, MF_OWNERDRAW, static_cast<UINT_PTR>(i + 1), reinterpret_cast<LPCSTR>(&texts[i]));
            ::DestroyMenu(handle);
        },
        0.5);
    for (int round = 0; round < 10; ++round)
        combo.Open();
    const size_t before = PrivateBytes();
    for (int round = 0; round < 10; ++round)
        combo.Open();
    const size_t after = PrivateBytes();
    std::printf("combo drop-down of %d items: build and clear %.2f ms, plain owner-drawn AppendMenu %.2f ms, "
                "ratio %.2f\n",
                kItems, skinned * 1e3, plain * 1e3, skinned / plain);
    std::printf("private bytes after 10 more openings: %+lld KiB\n",
                (static_cast<long long>(after) - static_cast<long long>(before)) / 1024);
    combo.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
