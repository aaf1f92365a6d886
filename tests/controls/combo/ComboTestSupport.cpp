#include "ComboTestSupport.h"

#include "gui/graphics/VQ_DIB.h"

namespace combotest {

namespace {

std::vector<WORD> g_keys;
TrackedMenu* g_seen = nullptr;

void CALLBACK AnswerTimer(HWND, UINT, UINT_PTR id, DWORD) {
    HWND window = NULL;
    HMENU menu = AfxGetTrackingMenu(&window);
    if (menu == NULL) return; // not tracked yet
    ::KillTimer(NULL, id);
    if (g_seen != nullptr) {
        g_seen->count = ::GetMenuItemCount(menu);
        g_seen->states.clear();
        for (int i = 0; i < g_seen->count; ++i)
            g_seen->states.push_back(::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION));
    }
    for (WORD key : g_keys) {
        if (key == VK_RETURN) {
            ::PostMessageA(window, WM_KEYDOWN, VK_RETURN, 0);
        } else {
            ::PostMessageA(window, WM_KEYDOWN, key, 0);
        }
    }
    if (g_keys.empty()) ::EndMenu();
}

} // namespace

CHost::CHost(int width, int height) {
    LPCSTR cls = AfxRegisterWndClass(0, ::LoadCursorA(NULL, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                     reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    CreateEx(0, cls, "combo test", WS_POPUP | WS_CLIPCHILDREN, 760, 80, width, height, NULL, NULL);
    CWnd::ShowWindow(SW_SHOWNA);
}

CHost::~CHost() {
    DestroyWindow();
}

LRESULT CHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == kComboID) codes.push_back(HIWORD(wParam));
    if (message == VQCB_MSG_SELCHANGE) ++selChangeMessages;
    return CWnd::WindowProc(message, wParam, lParam);
}

bool MakeCombo(CVQ_ComboBox& combo, CHost& host, DWORD extraStyle, int width) {
    const RECT rect = {10, 10, 10 + width, 150};
    return combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | extraStyle, rect, &host,
                        kComboID) != FALSE;
}

void MakeComboSkin(CVQ_DIB& skin, int width, int height, int arrowWidth, COLORREF left, COLORREF middle,
                   COLORREF arrow) {
    skin.Create(width, height, 24, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetImagePixel(skin, x, y, x < 6 ? left : x >= width - arrowWidth ? arrow : middle);
}

void MakeComboSkins(CVQ_DIB& normal, CVQ_DIB& pressed) {
    MakeComboSkin(normal, 60, 20, 16, RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200));
    MakeComboSkin(pressed, 60, 20, 16, RGB(100, 0, 0), RGB(0, 100, 0), RGB(0, 0, 100));
}

void EnterMenuMode(CVQ_ComboBox& combo, CHost& host, UINT comboFlags) {
    CVQ_DIB normal, pressed;
    MakeComboSkins(normal, pressed);
    combo.SetSkin(&host, &normal, &pressed, RECT{0, 0, 44, 20}, RECT{44, 0, 60, 20}, kButtonID,
                  comboFlags | VQCB_STYLE_OTHER, 0, 0, 0);
}

void AnswerMenu(const std::vector<WORD>& keys, TrackedMenu* seen) {
    g_keys = keys;
    g_seen = seen;
    ::SetTimer(NULL, 0, 30, AnswerTimer);
}

} // namespace combotest
