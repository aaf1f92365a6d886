// The drop-down menu of a 1,000-item combo box in menu mode, built as each opening builds it (entries
// from the items, owner-drawn, measured), beside plain AppendMenu of the same owner-drawn entries; the
// clearing after each opening; and the memory over ten more openings.
#include "bench/BenchClock.h"
#include "gui/controls/combo/VQ_ComboBox.h"
#include "platform/mfc/Mfc.h"

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kItems = 1000;

class CBenchCombo : public CVQ_ComboBox {
public:
    void Build() { FillDropMenu(); }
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
    // The same entries appended to a skinned menu directly: the menu's own share of the build.
    CVQ_Menu direct(NULL, VQM_FLG_OWNERDRAW | VQM_FLG_CUSTOMBKGND);
    // Best of five runs of 20 builds each; the clearing (and the plain menu's destruction) is timed apart.
    double build = 1e30, clear = 1e30, plain = 1e30, menuOnly = 1e30;
    for (int run = 0; run < 5; ++run) {
        double built = 0, cleared = 0, appended = 0, menu = 0;
        for (int r = 0; r < 20; ++r) {
            double t = Now();
            combo.Build();
            built += Now() - t;
            t = Now();
            combo.GetDropMenu()->Clear();
            cleared += Now() - t;
            t = Now();
            HMENU handle = ::CreatePopupMenu();
            for (int i = 0; i < kItems; ++i)
                ::AppendMenuA(handle, MF_OWNERDRAW, static_cast<UINT_PTR>(i + 1), reinterpret_cast<LPCSTR>(&texts[i]));
            appended += Now() - t;
            ::DestroyMenu(handle);
            t = Now();
            for (int i = 0; i < kItems; ++i)
                direct.AppendItem(0, static_cast<UINT_PTR>(i + 1), texts[i].c_str());
            menu += Now() - t;
            direct.Clear();
        }
        build = std::min(build, built / 20);
        clear = std::min(clear, cleared / 20);
        plain = std::min(plain, appended / 20);
        menuOnly = std::min(menuOnly, menu / 20);
    }
    for (int round = 0; round < 10; ++round)
        combo.Open();
    const size_t before = PrivateBytes();
    for (int round = 0; round < 10; ++round)
        combo.Open();
    const size_t after = PrivateBytes();
    std::printf("combo drop-down of %d items: build %.2f ms, plain owner-drawn AppendMenu %.2f ms, ratio %.2f; "
                "clearing %.2f ms\n",
                kItems, build * 1e3, plain * 1e3, build / plain, clear * 1e3);
    std::printf("the same entries appended to a skinned menu directly: %.2f ms, ratio %.2f\n", menuOnly * 1e3,
                menuOnly / plain);
    std::printf("private bytes after 10 more openings: %+lld KiB\n",
                (static_cast<long long>(after) - static_cast<long long>(before)) / 1024);
    combo.DestroyWindow();
    host.DestroyWindow();
    return 0;
}
